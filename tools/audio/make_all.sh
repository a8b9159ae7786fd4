#!/usr/bin/env bash
# Regenerates every sound of the game: voices (espeak-ng + sox), effects and music
# (stdlib Python synthesis + sox), then assets/audio/audio.json and tools/audio/REPORT.md.
# Deterministic: fixed seeds and sox -R, so a rerun reproduces the committed files.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
audio="$root/assets/audio"

missing=()
command -v python3 >/dev/null || missing+=(python3)
command -v espeak-ng >/dev/null || missing+=(espeak-ng)
if ! command -v sox >/dev/null; then
    missing+=(sox libsox-fmt-all)
elif ! sox -h 2>/dev/null | grep -q -w vorbis; then
    missing+=(libsox-fmt-all)
fi
if command -v espeak-ng >/dev/null && ! espeak-ng --voices=ru | grep -q -w ru; then
    missing+=(espeak-ng-data)
fi
if ((${#missing[@]})); then
    echo "make_all: missing tools; install them with:" >&2
    echo "  apt-get install -y ${missing[*]}" >&2
    exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/voices" "$work/effects" "$work/music"

# Start from empty folders so a clip removed from a table does not linger in the assets.
rm -rf "$audio/voices" "$audio/effects" "$audio/music" "$audio/timer"
mkdir -p "$audio"

cd "$here"
# Keep the source folder free of bytecode caches.
export PYTHONDONTWRITEBYTECODE=1
echo "make_all: voices"
python3 make_voices.py voices.tsv voice_styles.tsv "$audio" "$work/voices" >"$work/voices.list"
echo "make_all: effects"
python3 make_effects.py "$audio" "$work/effects" >"$work/effects.list"
echo "make_all: music"
python3 make_music.py "$audio" "$work/music" >"$work/music.list"
echo "make_all: manifest and report"
python3 build_manifest.py groups.tsv "$work/voices.list" "$work/effects.list" "$work/music.list" \
    "$audio" "$here/REPORT.md"
echo "make_all: done: $(find "$audio" -name '*.ogg' | wc -l) clips, $(du -sh "$audio" | cut -f1)"
