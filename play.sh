#!/usr/bin/env bash
# Builds what is missing and starts the game. Extra arguments go to the game
# (for example: ./play.sh --fullscreen).
source "$(dirname "$0")/scripts/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}"
build "$ROOT/build" -DPOLYANKA_TESTS=OFF -DPOLYANKA_BENCH=OFF >/dev/null
exec "$ROOT/build/polyanka" "$@"
