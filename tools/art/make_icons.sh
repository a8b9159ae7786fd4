#!/usr/bin/env bash
# Draws the application icon (tools/art/icon_art.py) and rasterises it to the
# hicolor sizes with the game's own SVG renderer, so the PNGs look exactly like
# the game draws the SVG. Needs a built game: BUILD=build-dir (default build).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
game="${BUILD:-$root/build}/polyanka"
[ -x "$game" ] || { echo "build the game first (cmake --build build --target polyanka)"; exit 1; }
python3 "$here/icon_art.py" >/dev/null
mkdir -p "$root/assets/icons/png"
for size in 16 24 32 48 64 128 192 256 512; do
  "$game" --render-picture "$root/assets/icons/polyanka.svg" "$size" "$root/assets/icons/png/$size.png"
done
# The browser's app manifest names a full-bleed one too, for launchers that cut icons to a shape.
for size in 192 512; do
  "$game" --render-picture "$root/assets/icons/polyanka-maskable.svg" "$size" "$root/assets/icons/png/maskable-$size.png"
done
echo "icons written under $root/assets/icons"
