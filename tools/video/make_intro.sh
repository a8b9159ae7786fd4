#!/usr/bin/env bash
# Makes the start-up clip assets/video/intro.webm from the game's own start-up
# film (scenes/intro_film.cpp): the built game plays the film and draws every
# frame with its own offscreen renderer, and ffmpeg encodes the frames.
# VP8 in WebM, 960x540 at 25 frames per second, no sound (the menu greets).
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
"$game" --assets "$root/assets" --intro-frames "$frames" --fps "$fps" --size 960x540
mkdir -p "$(dirname "$out")"
ffmpeg -hide_banner -loglevel error -y -framerate "$fps" -i "$frames/frame_%04d.png" \
  -c:v libvpx -b:v 500k -crf 12 -auto-alt-ref 0 -pix_fmt yuv420p -an "$out"
echo "wrote $out ($(stat -c %s "$out") bytes, $(ls "$frames" | wc -l) frames)"
