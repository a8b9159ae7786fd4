#!/usr/bin/env bash
# The pictures two builds draw, side by side: the menu, Place room and Food,
# headless (the offscreen software drawing a window without a graphics driver
# uses too), at 16:9 and 4:3, the same seed and the same game time for both,
# and how far apart each pair is: the mean and the largest difference of a
# channel (of 255), and the share of pixels where some channel is off by more
# than 8 and by more than 32. The screenshots are kept in OUT_DIR.
#
# Usage: bench/compare_pictures.sh BEFORE_BINARY [BUILD_DIR] [OUT_DIR]
#   BUILD_DIR  the build with the polyanka binary and picture_difference (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
before="${1:?usage: bench/compare_pictures.sh BEFORE_BINARY [BUILD_DIR] [OUT_DIR]}"
build="${2:-$root/build}"
out="${3:-$(mktemp -d)}"
after="$build/polyanka"
compare="$build/bench/picture_difference"
for f in "$before" "$after" "$compare"; do [ -x "$f" ] || { echo "no program at $f" >&2; exit 1; }; done
mkdir -p "$out"

# shot BINARY NAME SIZE SCENE: a screenshot of SCENE (Menu or a menu button's name).
shot() {
  local data="$out/data_$2"
  rm -rf "$data"
  printf 'setprefs IsPrivacyAgree int 1\nquit\n' | "$1" --headless --automation - --data-dir "$data" >/dev/null 2>&1
  local script="wait 12"
  [ "$4" != Menu ] && script="$script
tap Menu/LevelButtons/$4
wait 6"
  printf '%s\nscreenshot %s\nquit\n' "$script" "$out/$2_$3_$4.png" |
    "$1" --headless --size "$3" --seed 7 --data-dir "$data" --cache-dir none --automation - >/dev/null
}

printf '%-10s %-10s %s\n' size scene "difference (before / after)"
for size in 1920x1080 1024x768; do
  for scene in Menu PlaceRoom Food; do
    shot "$before" before "$size" "$scene"
    shot "$after" after "$size" "$scene"
    printf '%-10s %-10s %s\n' "$size" "$scene" \
      "$("$compare" "$out/before_${size}_$scene.png" "$out/after_${size}_$scene.png" "$out/difference_${size}_$scene.png")"
  done
done
echo "screenshots and differences in $out"
