#!/usr/bin/env bash
# CPU of the game whose window nobody sees, next to the same game in view, on
# one virtual display (Xvfb 1280x800) in one run; with an older binary the
# two take turns round by round, so that a busy machine weighs on each alike.
#
# For each binary and round, on the idle, animated menu at 1280x800:
#   shown      CPU % of one core with the window in view
#   hidden     ... with the window unmapped (another workspace, a withdrawn window)
#   minimised  ... with the window's _NET_WM_STATE at _NET_WM_STATE_HIDDEN, as a
#              window manager sets it on minimising (Xvfb has none of its own)
#   back       ... in view again (the game must have come back)
# each over SECONDS, after WARM seconds in that state.
#
# Usage: bench/window_suspend.sh [BUILD_DIR] [BEFORE_BINARY]
#   BUILD_DIR       the build with the polyanka binary (default: build)
#   BEFORE_BINARY   an older polyanka to show as "before" in the same run
# Environment: ROUNDS (2), SECONDS_EACH (8), WARM (2).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
before="${2:-}"
bin="$build/polyanka"
rounds="${ROUNDS:-2}" each="${SECONDS_EACH:-8}" warm="${WARM:-2}"
[ -x "$bin" ] || { echo "no game binary at $bin" >&2; exit 1; }
[ -z "$before" ] || [ -x "$before" ] || { echo "no binary at $before" >&2; exit 1; }
for tool in Xvfb xdotool xprop; do command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }; done

source "$(dirname "$0")/virtual_display.sh" 75
export XDG_CACHE_HOME="$tmp/cache"
tck=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# cpu PID: CPU % of one core over $each seconds, after $warm.
cpu() {
  sleep "$warm"
  local a b
  a=$(cpu_ticks "$1")
  sleep "$each"
  b=$(cpu_ticks "$1")
  awk -v a="$a" -v b="$b" -v t="$tck" -v s="$each" 'BEGIN { printf "%.1f", (b - a) / t / s * 100 }'
}

# measure NAME BINARY: prints "NAME shown hidden minimised back"
measure() {
  local name="$1" game="$2" pid window shown hidden minimised back
  local data="$tmp/data_$name"
  rm -rf "$data"
  SDL_AUDIODRIVER=dummy "$game" --size 1280x800 --data-dir "$data" >/dev/null 2>&1 &
  pid=$!
  window=""
  for _ in $(seq 600); do
    window="$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)" && [ -n "$window" ] && break
    sleep 0.05
  done
  [ -n "$window" ] || { echo "$name: no window appeared" >&2; kill "$pid"; return 1; }
  # Past the splash and the start-up film to the idle menu.
  sleep 12
  shown=$(cpu "$pid")
  xdotool windowunmap --sync "$window"
  hidden=$(cpu "$pid")
  xdotool windowmap --sync "$window"
  xprop -id "$window" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN
  minimised=$(cpu "$pid")
  xprop -id "$window" -remove _NET_WM_STATE
  back=$(cpu "$pid")
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$name $shown $hidden $minimised $back"
}

results="$tmp/results"
: >"$results"
for round in $(seq "$rounds"); do
  [ -n "$before" ] && measure before "$before" >>"$results"
  measure after "$bin" >>"$results"
done

echo "CPU % of one core, idle menu at 1280x800 under Xvfb, ${each} s each, $rounds round(s)"
printf '%-8s %8s %8s %10s %8s\n' run shown hidden minimised back
awk '{ n[$1]++; for (i = 2; i <= 5; ++i) s[$1, i] += $i; print }
     END { for (k in n) printf "%-8s %8.1f %8.1f %10.1f %8.1f  (mean)\n", k, s[k,2]/n[k], s[k,3]/n[k], s[k,4]/n[k], s[k,5]/n[k] }' \
  "$results" | awk '{ if (NF == 5) printf "%-8s %8s %8s %10s %8s\n", $1, $2, $3, $4, $5; else print }'
