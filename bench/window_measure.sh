#!/usr/bin/env bash
# Process-level figures of the game in a real window under Xvfb, next to
# gcompris-qt started the same way (a different program; a reference point):
#   - frame times of the idle menu at 1280x800 (median, 99th percentile of the
#     interval between presented frames, and of the drawing work per frame),
#     with SDL's software renderer and with the default one;
#   - CPU use over 10 s of the idle menu, RSS after those 10 s;
#   - time from process start to the first presented frame (our own figure)
#     and to the window being mapped (measured from outside, for both programs).
# Usage: bench/window_measure.sh [BUILD_DIR]   (default: build-sdl)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-sdl}"
bin="$build/polyanka"
idle=10
warm=2
[ -x "$bin" ] || { echo "no game binary at $bin" >&2; exit 1; }
for tool in Xvfb xdotool; do command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }; done

source "$(dirname "$0")/virtual_display.sh" 80
tck=$(getconf CLK_TCK)

now() { date +%s.%N; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }

# measure NAME -- COMMAND...: prints "name visible_s cpu_percent rss_mb"
measure() {
  local name="$1"; shift; shift
  local start pid visible c0 c1 rss
  start=$(now)
  "$@" >/dev/null 2>&1 &
  pid=$!
  visible=""
  for _ in $(seq 600); do
    if xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; then visible=$(now); break; fi
    sleep 0.05
  done
  [ -n "$visible" ] || { echo "$name: no window appeared" >&2; kill "$pid" 2>/dev/null; return 1; }
  sleep "$warm"
  c0=$(cpu_ticks "$pid")
  sleep "$idle"
  c1=$(cpu_ticks "$pid")
  rss=$(rss_kb "$pid")
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v n="$name" -v s="$start" -v v="$visible" -v a="$c0" -v b="$c1" -v t="$tck" -v i="$idle" -v r="$rss" \
    'BEGIN { printf "%s %.3f %.1f %.1f\n", n, v - s, (b - a) / t / i * 100, r / 1024 }'
}

results="$tmp/results"
: >"$results"
for renderer in default software; do
  stats="$tmp/stats_$renderer.json"
  envs=(env SDL_AUDIODRIVER=dummy)
  [ "$renderer" = software ] && envs+=(SDL_RENDER_DRIVER=software)
  measure "polyanka_$renderer" -- "${envs[@]}" "$bin" --size 1280x800 --data-dir "$tmp/data_$renderer" \
    --frame-stats "$stats" >>"$results"
  echo "polyanka_$renderer frames $(cat "$stats")" >>"$results"
done
if command -v gcompris-qt >/dev/null || [ -x /usr/games/gcompris-qt ]; then
  gc="$(command -v gcompris-qt || echo /usr/games/gcompris-qt)"
  measure gcompris_default -- env HOME="$tmp/gc_home" XDG_RUNTIME_DIR="$tmp" "$gc" -w -m >>"$results" || true
  measure gcompris_software -- env HOME="$tmp/gc_home" XDG_RUNTIME_DIR="$tmp" "$gc" -w -m --software-renderer \
    >>"$results" || true
fi

python3 - "$results" <<'PY'
import json, sys
rows, frames = {}, {}
for line in open(sys.argv[1]):
    parts = line.split(None, 2)
    if len(parts) == 3 and parts[1] == "frames":
        frames[parts[0]] = json.loads(parts[2])
    elif len(parts) >= 2:
        n, v, c, r = line.split()
        rows[n] = (float(v), float(c), float(r))
print("Idle menu at 1280x800 under Xvfb")
print(f"{'run':22} {'window (s)':>10} {'CPU %':>7} {'RSS MB':>8} {'first frame (s)':>16} "
      f"{'frame med/p99 (ms)':>19} {'draw med/p99 (ms)':>18}")
for n, (v, c, r) in rows.items():
    f = frames.get(n)
    ff = f"{f['first_present_s']:.3f}" if f else "-"
    fi = f"{f['interval_median_ms']:.2f}/{f['interval_p99_ms']:.2f}" if f else "-"
    fw = f"{f['work_median_ms']:.2f}/{f['work_p99_ms']:.2f}" if f else "-"
    print(f"{n:22} {v:10.3f} {c:7.1f} {r:8.1f} {ff:>16} {fi:>19} {fw:>18}")
for mode in ("default", "software"):
    a, b = rows.get("polyanka_" + mode), rows.get("gcompris_" + mode)
    if a and b:
        ratio = lambda x, y: f"{x / y:.2f}" if y else "-"
        print(f"ratio polyanka/gcompris ({mode}): window {ratio(a[0], b[0])}, CPU {ratio(a[1], b[1])}, "
              f"RSS {ratio(a[2], b[2])}")
PY
