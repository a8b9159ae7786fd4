#!/usr/bin/env bash
# Builds what is missing and starts the game. Extra arguments go to the game
# (for example: ./play.sh --fullscreen).
source "$(dirname "$0")/scripts/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}"
echo "Building the game (the first time takes a few minutes)..."
mkdir -p "$ROOT/build"
# Without the tests and benchmarks, so playing needs neither GoogleTest nor
# Google Benchmark; ./test.sh switches them on again in the same folder.
if ! build "$ROOT/build" polyanka -DPOLYANKA_TESTS=OFF -DPOLYANKA_BENCH=OFF > "$ROOT/build/play-build.log" 2>&1; then
  tail -n 30 "$ROOT/build/play-build.log"
  echo "The build failed; the whole log is in build/play-build.log"
  exit 1
fi
exec "$ROOT/build/polyanka" "$@"
