#!/usr/bin/env bash
# Makes the start-up clip assets/video/intro.webm from the game's own start-up
# film (scenes/intro_film.cpp): the built game plays the film and draws every
# frame with its own offscreen renderer, and ffmpeg encodes the frames.
# VP8 in WebM at the design size, 1920x1080, 25 frames per second, no sound
# (the menu greets); a quality that a 1080p screen shows cleanly and under 2 MB.
#
#   tools/video/make_intro.sh [BUILD_DIR] [OUT.webm]
#
# Needs a built game (cmake; ninja) and ffmpeg with libvpx (Debian: ffmpeg).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$here/../.."
build="${1:-$root/build}"
out="${2:-$root/assets/video/intro.webm}"
game="$build/polyanka"
[ -x "$game" ] || { echo "no game at $game: build it first" >&2; exit 1; }
command -v ffmpeg > /dev/null || { echo "ffmpeg is needed" >&2; exit 1; }
fps=25
frames="$(mktemp -d)"
trap 'rm -rf "$frames"' EXIT
"$game" --assets "$root/assets" --intro-frames "$frames" --fps "$fps" --size 1920x1080
mkdir -p "$(dirname "$out")"
ffmpeg -hide_banner -loglevel error -y -framerate "$fps" -i "$frames/frame_%04d.png" \
  -c:v libvpx -b:v 1800k -maxrate 2400k -crf 8 -qmin 2 -qmax 36 -g 50 -auto-alt-ref 0 -deadline good -cpu-used 0 \
  -pix_fmt yuv420p -an "$out"
size="$(stat -c %s "$out")"
[ "$size" -lt 2000000 ] || { echo "$out is $size bytes, more than 2 MB" >&2; exit 1; }
echo "wrote $out ($size bytes, $(ls "$frames" | wc -l) frames)"
