#!/usr/bin/env bash
# The game in a browser. `./web.sh` builds what is missing (the WebAssembly
# SDL libraries from Debian's sources the first time, then the game) and serves
# it on 127.0.0.1, printing the address; `./web.sh test` builds it and plays it
# in headless Chromium (tools/web/browser_test.py), exiting non-zero on failure.
# PORT=8080 by default.
source "$(dirname "$0")/scripts/common.sh"

mode="${1:-serve}"
case "$mode" in
  serve | test) ;;
  *) echo "usage: ./web.sh [test]"; exit 2 ;;
esac

WEB_PACKAGES=(emscripten node-acorn cmake ninja-build pkg-config dpkg-dev python3 nlohmann-json3-dev)
[ "$mode" = test ] && WEB_PACKAGES+=(chromium)
ensure_packages "${WEB_PACKAGES[@]}"

# The libraries are built from Debian's source packages, which apt knows only
# with a deb-src line for the suite the machine runs.
if [ -z "$(apt-cache showsrc libsdl2 2>/dev/null | head -n1)" ]; then
  suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  if [ "$(id -u)" -ne 0 ]; then
    echo "The SDL source packages are not known to apt. Add this line to /etc/apt/sources.list, then run"
    echo "sudo apt-get update and start again:"
    echo "  deb-src http://deb.debian.org/debian $suite main"
    exit 1
  fi
  echo "Adding the source packages of $suite to apt"
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$suite" "$suite" > /etc/apt/sources.list.d/polyanka-src.sources
  apt-get update -qq
fi

export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
echo "Building the SDL libraries for the browser (the first time takes several minutes)..."
libs="$("$ROOT/tools/web/build_libs.sh" | tail -n 1)"

out="$ROOT/build-web"
mkdir -p "$out"
echo "Building the web version..."
if ! { emcmake cmake -S "$ROOT" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOLYANKA_WEB=ON \
         -DPOLYANKA_TESTS=OFF -DPOLYANKA_BENCH=OFF -DPOLYANKA_WEB_LIBS="$libs" &&
       cmake --build "$out" -j "$(( $(jobs) > 5 ? 5 : $(jobs) ))" --target polyanka; } > "$out/web-build.log" 2>&1; then
  tail -n 30 "$out/web-build.log"
  echo "The build failed; the whole log is in build-web/web-build.log"
  exit 1
fi

if [ "$mode" = test ]; then
  exec python3 "$ROOT/tools/web/browser_test.py" "$out"
fi
exec python3 "$ROOT/tools/web/serve.py" "$out" "${PORT:-8080}"
