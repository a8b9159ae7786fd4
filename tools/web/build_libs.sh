#!/usr/bin/env bash
# Builds SDL2, SDL2_image, SDL2_mixer, SDL2_ttf and FreeType for WebAssembly
# from Debian's own source packages, with Debian's emscripten, and installs
# them into one prefix under the user's cache. Nothing comes from anywhere but
# the Debian archive: emscripten's "ports" are never used.
#
# The prefix is keyed by the source versions, the emscripten version and this
# script's flags, so a second run with nothing changed only prints the path.
# Prints the prefix on the last line of standard output.
#
# Needs: emscripten, cmake, dpkg-dev and a deb-src line for the running suite
# (web.sh adds one when run as root).
set -euo pipefail

PACKAGES=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype)
# Every library is compiled with threads (the analytics client has its
# workers) and for size; a change here makes a new prefix.
FLAGS="-O2 -pthread"

# Debian's emscripten runs its JavaScript tools with node and Debian's
# node-acorn; a node from elsewhere does not look in Debian's module folder.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

CACHE="${POLYANKA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/polyanka-web}"
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
[ "$JOBS" -gt 5 ] && JOBS=5

source_version() {
    # The version apt-get source would fetch: the candidate of the source package.
    apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ {print $2; exit}'
}

versions=""
for p in "${PACKAGES[@]}"; do
    v="$(source_version "$p")"
    if [ -z "$v" ]; then
        echo "build_libs: no source package $p; add a deb-src line for this suite and run apt-get update" >&2
        exit 1
    fi
    versions+="$p=$v "
done
emver="$(emcc --version | sed -n 1p)"
key="$(printf '%s|%s|%s|%s' "$versions" "$emver" "$FLAGS" "$(sha256sum "$0" | cut -c1-16)" | sha256sum | cut -c1-16)"
PREFIX="$CACHE/libs-$key"
if [ -f "$PREFIX/.complete" ]; then
    echo "$PREFIX"
    exit 0
fi

WORK="$CACHE/work-$key"
# Builds of other versions (or stopped halfway) are of no further use.
rm -rf "$CACHE"/work-* "$CACHE"/libs-*
rm -rf "$WORK" "$PREFIX"
mkdir -p "$WORK" "$PREFIX"
echo "build_libs: building into $PREFIX (${versions% })" >&2

fetch() {
    # apt-get source as root drops to _apt, which cannot write into a private
    # folder; the download is the same either way.
    (cd "$WORK" && apt-get source -qq -o APT::Sandbox::User=root "$1" >/dev/null)
    find "$WORK" -maxdepth 1 -mindepth 1 -type d -name "$2*" | head -n1
}

cmake_build() {
    local src="$1"; shift
    local bld="$src/build-web"
    emcmake cmake -S "$src" -B "$bld" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
        -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
        -DCMAKE_C_FLAGS="$FLAGS" -DCMAKE_CXX_FLAGS="$FLAGS" \
        -DBUILD_SHARED_LIBS=OFF "$@" >"$bld.log" 2>&1 || { tail -n 40 "$bld.log" >&2; return 1; }
    cmake --build "$bld" -j "$JOBS" >>"$bld.log" 2>&1 || { tail -n 40 "$bld.log" >&2; return 1; }
    cmake --install "$bld" >>"$bld.log" 2>&1 || { tail -n 40 "$bld.log" >&2; return 1; }
}

src="$(fetch freetype freetype-)"
# FreeType's configure-time probe for the POSIX headers fails under emscripten,
# though they are there; its file reader needs them, so the answers are given.
cmake_build "$src" -DHAVE_UNISTD_H=1 -DHAVE_FCNTL_H=1 -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

src="$(fetch libsdl2 libsdl2-)"
cmake_build "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=ON -DSDL_THREADS=ON

# Pictures: PNG through stb_image and miniz, SVG through the built-in rasteriser.
src="$(fetch libsdl2-image libsdl2-image-)"
cmake_build "$src" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_SVG=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF

# Sounds are Ogg Vorbis; SDL_mixer decodes them with its built-in stb_vorbis.
src="$(fetch libsdl2-mixer libsdl2-mixer-)"
cmake_build "$src" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF

src="$(fetch libsdl2-ttf libsdl2-ttf-)"
cmake_build "$src" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF

printf '%s\n' "$versions" >"$PREFIX/.complete"
rm -rf "$WORK"
echo "$PREFIX"
