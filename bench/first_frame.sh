#!/usr/bin/env bash
# Time from process start to the first presented frame of the menu, in a real
# window under Xvfb (1280x800, SDL's software renderer), as the game itself
# records it with --frame-stats. Each binary is started RUNS times with an
# empty picture cache and RUNS times with a warm one (filled by one run
# before); the median, lowest and highest of each are printed.
#
# Usage: bench/first_frame.sh BINARY [BINARY...]
#   A binary without --cache-dir (an older build) is measured once per run
#   with no cache option: its "empty" and "warm" rows are the same thing.
# Environment: RUNS (7), SECONDS_UP (1.5: how long each run stays up).
set -euo pipefail
runs="${RUNS:-7}" up="${SECONDS_UP:-1.5}"
[ $# -ge 1 ] || { echo "usage: $0 BINARY [BINARY...]" >&2; exit 2; }
for tool in Xvfb python3; do command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }; done

source "$(dirname "$0")/virtual_display.sh" 60

# A real-time script: the menu stays up for a moment, then the game quits.
script="$tmp/script.txt"
printf 'wait %s\nquit\n' "$up" >"$script"

# one BINARY STATS CACHE_ARGS...: one start of the game.
one() {
  local binary="$1" stats="$2"; shift 2
  rm -rf "$tmp/data"
  SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software "$binary" --renderer software --size 1280x800 \
    --data-dir "$tmp/data" --frame-stats "$stats" --automation "$script" "$@" >/dev/null 2>&1 || true
}

results="$tmp/results"
: >"$results"
for b in "$@"; do
  name="$(basename "$(dirname "$b")")/$(basename "$b")"
  has_cache=no
  "$b" --help 2>/dev/null | grep -q -- '--cache-dir' && has_cache=yes
  for r in $(seq "$runs"); do
    if [ "$has_cache" = yes ]; then
      rm -rf "$tmp/cache"
      one "$b" "$tmp/empty_$r.json" --cache-dir "$tmp/cache"
      echo "$name empty $tmp/empty_$r.json" >>"$results"
      # The cache the run above left is now warm.
      one "$b" "$tmp/warm_$r.json" --cache-dir "$tmp/cache"
      echo "$name warm $tmp/warm_$r.json" >>"$results"
    else
      one "$b" "$tmp/plain_$r.json"
      echo "$name no-cache $tmp/plain_$r.json" >>"$results"
    fi
  done
done

python3 - "$results" "$runs" <<'PY'
import json, statistics, sys
rows = {}
for line in open(sys.argv[1]):
    name, kind, path = line.split()
    try:
        v = json.load(open(path)).get("first_present_s")
    except (OSError, ValueError):
        v = None
    if v is not None and v >= 0:
        rows.setdefault((name, kind), []).append(v)
print(f"First presented frame after process start, Xvfb 1280x800, software renderer, {sys.argv[2]} runs")
print(f"{'binary':36} {'cache':9} {'median (s)':>10} {'min':>7} {'max':>7}")
for (name, kind), v in rows.items():
    print(f"{name:36} {kind:9} {statistics.median(v):10.3f} {min(v):7.3f} {max(v):7.3f}")
PY
