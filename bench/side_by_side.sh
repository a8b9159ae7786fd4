#!/usr/bin/env bash
# Polyanka next to GCompris on one virtual display (Xvfb 1280x800), in one run,
# the programs taking turns round by round so that a busy machine weighs on
# each alike. GCompris runs from a home in which it has started once (its
# first-run dialog, which keeps every core busy, is gone).
#
# For each program and round:
#   window   seconds from process start to its window being mapped (xdotool)
#   first    seconds from process start to the first presented frame (Polyanka's own figure)
#   idle     CPU % of one core over IDLE seconds of the idle, animated menu
#   RSS      MB after that
#   p99      99th percentile of the interval between presented frames (Polyanka)
# and, for Polyanka, CPU % and frame p99 in the Place room, next to GCompris's
# babymatch (drag the objects onto their places), each for PLAY seconds.
#
# Usage: bench/side_by_side.sh [BUILD_DIR] [BEFORE_BINARY]
#   BUILD_DIR       the build with the polyanka binary (default: build)
#   BEFORE_BINARY   an older polyanka to show as "before" in the same run
# Environment: ROUNDS (1), IDLE (30), PLAY (20), WARM (3).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
before="${2:-}"
bin="$build/polyanka"
rounds="${ROUNDS:-1}" idle="${IDLE:-30}" play="${PLAY:-20}" warm="${WARM:-3}"
[ -x "$bin" ] || { echo "no game binary at $bin" >&2; exit 1; }
[ -z "$before" ] || [ -x "$before" ] || { echo "no binary at $before" >&2; exit 1; }
for tool in Xvfb xdotool python3; do command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }; done
gc="$(command -v gcompris-qt || { [ -x /usr/games/gcompris-qt ] && echo /usr/games/gcompris-qt; } || true)"
[ -n "$gc" ] || echo "gcompris-qt is not installed: Polyanka alone (apt-get install gcompris-qt)" >&2

source "$(dirname "$0")/virtual_display.sh" 70
# A picture cache of the run's own: empty at the first start, warm after it,
# and never the user's.
export XDG_CACHE_HOME="$tmp/cache"
tck=$(getconf CLK_TCK)

now() { date +%s.%N; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }
cpu_over() {  # PID SECONDS: CPU % of one core over that time
  local a b
  a=$(cpu_ticks "$1"); sleep "$2"; b=$(cpu_ticks "$1")
  awk -v a="$a" -v b="$b" -v t="$tck" -v s="$2" 'BEGIN { printf "%.1f", (b - a) / t / s * 100 }'
}
wait_window() {  # PID: seconds since START until its window is mapped, or nothing
  for _ in $(seq 1500); do
    if xdotool search --onlyvisible --pid "$1" >/dev/null 2>&1; then
      awk -v s="$start" -v v="$(now)" 'BEGIN { printf "%.3f", v - s }'; return 0
    fi
    sleep 0.02
  done
  return 1
}
stop() {
  kill -TERM "$1" 2>/dev/null || true
  for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
# fresh_data BINARY DIR: a data folder as a family's is after the first
# start, the privacy consent given (GCompris too has started once), so that
# the menu measured is the menu and not the consent panel over it.
fresh_data() {
  rm -rf "$2"
  printf 'setprefs IsPrivacyAgree int 1\nquit\n' | "$1" --headless --automation - --data-dir "$2" >/dev/null 2>&1 || true
}
results="$tmp/results"
: >"$results"
row() { echo "$*" >>"$results"; }

# measure_polyanka NAME BINARY ROUND: the idle menu.
measure_polyanka() {
  local name="$1" binary="$2" stats="$tmp/$1_$3.json" log="$tmp/$1_$3.log" pid window cpu rss
  fresh_data "$binary" "$tmp/data_$name"
  start=$(now)
  SDL_AUDIODRIVER=dummy "$binary" --size 1280x800 --data-dir "$tmp/data_$name" --frame-stats "$stats" >"$log" 2>&1 &
  pid=$!
  window=$(wait_window "$pid") || { echo "$name: no window" >&2; stop "$pid"; return 0; }
  sleep "$warm"
  cpu=$(cpu_over "$pid" "$idle")
  rss=$(rss_kb "$pid")
  stop "$pid"
  row "$name menu window=$window idle=$cpu rss=$((rss / 1024)) stats=$stats log=$log"
}

# play_polyanka NAME BINARY ROUND: the Place room, entered through the menu button.
play_polyanka() {
  local name="$1" binary="$2" stats="$tmp/$1_play_$3.json" script="$tmp/play.txt" pid cpu
  # Past the splash, the start-up film and the buttons coming in, then the button.
  printf 'wait 11\ntap Menu/LevelButtons/PlaceRoom\nwait %s\nquit\n' "$((play + warm + 5))" >"$script"
  fresh_data "$binary" "$tmp/data_$name"
  start=$(now)
  SDL_AUDIODRIVER=dummy "$binary" --size 1280x800 --data-dir "$tmp/data_$name" --frame-stats "$stats" \
    --automation "$script" >/dev/null 2>&1 &
  pid=$!
  wait_window "$pid" >/dev/null || { stop "$pid"; return 0; }
  sleep $((warm + 12))
  cpu=$(cpu_over "$pid" "$play")
  stop "$pid"
  row "$name play cpu=$cpu stats=$stats"
}

gc_home="$tmp/gc_home"
# A command, not a function: a function put in the background is a subshell, and $! its pid.
gcompris_env=(env HOME="$gc_home" XDG_RUNTIME_DIR="$tmp" XDG_CONFIG_HOME="$gc_home/.config")
prime_gcompris() {
  # Started once, as a child's tablet would have it; the first-run dialog is then marked seen.
  mkdir -p "$gc_home"
  start=$(now)
  "${gcompris_env[@]}" "$gc" -w -m >/dev/null 2>&1 &
  local pid=$!
  wait_window "$pid" >/dev/null || true
  sleep 10
  stop "$pid"
  local conf="$gc_home/.config/gcompris/gcompris-qt.conf"
  if [ -f "$conf" ] && ! grep -q '^isFirstRun=' "$conf"; then
    sed -i 's/^\[%General\]$/[%General]\nisFirstRun=false/' "$conf"
  fi
}
measure_gcompris() {
  local pid window cpu rss
  start=$(now)
  "${gcompris_env[@]}" "$gc" -w -m >/dev/null 2>&1 &
  pid=$!
  window=$(wait_window "$pid") || { echo "gcompris: no window" >&2; stop "$pid"; return 0; }
  sleep "$warm"
  cpu=$(cpu_over "$pid" "$idle")
  rss=$(rss_kb "$pid")
  stop "$pid"
  row "gcompris menu window=$window idle=$cpu rss=$((rss / 1024))"
}
play_gcompris() {
  local pid cpu
  start=$(now)
  "${gcompris_env[@]}" "$gc" -w -m --launch babymatch >/dev/null 2>&1 &
  pid=$!
  wait_window "$pid" >/dev/null || { stop "$pid"; return 0; }
  sleep $((warm + 2))
  cpu=$(cpu_over "$pid" "$play")
  stop "$pid"
  row "gcompris play cpu=$cpu"
}

[ -n "$gc" ] && prime_gcompris
for r in $(seq "$rounds"); do
  [ -n "$before" ] && measure_polyanka before "$before" "$r"
  measure_polyanka polyanka "$bin" "$r"
  [ -n "$gc" ] && measure_gcompris
  [ -n "$before" ] && play_polyanka before "$before" "$r"
  play_polyanka polyanka "$bin" "$r"
  [ -n "$gc" ] && play_gcompris
done
gl="$(command -v glxinfo >/dev/null && glxinfo -B 2>/dev/null | sed -n 's/.*OpenGL renderer string: //p' || true)"

python3 - "$results" "$rounds" "${gl:-OpenGL of the display}" <<'PY'
import json, re, statistics, sys
rows, rounds, gl = sys.argv[1], int(sys.argv[2]), sys.argv[3]
menu, play = {}, {}
for line in open(rows):
    name, kind, *fields = line.split()
    f = dict(x.split("=", 1) for x in fields)
    (menu if kind == "menu" else play).setdefault(name, []).append(f)

def stats(path):
    try:
        return json.load(open(path))
    except (OSError, ValueError):
        return {}

def renderer(log):
    try:
        m = re.search(r"Drawing with the (\S+) renderer[^:\n]*(?:: (.*))?", open(log).read())
    except OSError:
        m = None
    return (m.group(1) + (f" ({m.group(2)})" if m.group(2) else "")) if m else "?"

def med(vals):
    vals = [v for v in vals if v is not None]
    return statistics.median(vals) if vals else None

table = {}
for name, runs in menu.items():
    st = [stats(r["stats"]) for r in runs if "stats" in r]
    p = [stats(r["stats"]) for r in play.get(name, []) if "stats" in r]
    table[name] = {
        "window (s)": med([float(r["window"]) for r in runs]),
        "first frame (s)": med([s.get("first_present_s") for s in st]),
        "idle menu CPU %": med([float(r["idle"]) for r in runs]),
        "RSS MB": med([float(r["rss"]) for r in runs]),
        "menu frame p99 (ms)": med([s.get("interval_p99_ms") for s in st]),
        "playing CPU %": med([float(r["cpu"]) for r in play.get(name, [])]),
        "playing frame p99 (ms)": med([s.get("interval_p99_ms") for s in p]),
        "renderer": renderer(runs[0]["log"]) if "log" in runs[0] else f"Qt Quick on {gl}",
    }
names = list(table)
print(f"Side by side under Xvfb 1280x800, {rounds} round(s), medians; playing: Polyanka's Place room, "
      "GCompris's babymatch")
keys = [k for k in next(iter(table.values())) if k != "renderer"] if table else []
print(f"{'':24}" + "".join(f"{n:>14}" for n in names))
for k in keys:
    cells = "".join(f"{'-' if table[n][k] is None else format(table[n][k], '.3f' if '(s)' in k else '.1f'):>14}"
                    for n in names)
    print(f"{k:24}{cells}")
for n in names:
    print(f"renderer of {n}: {table[n]['renderer']}")
if "gcompris" in table:
    g = table["gcompris"]
    for n in names:
        if n == "gcompris":
            continue
        parts = []
        for k in ("window (s)", "idle menu CPU %", "RSS MB", "playing CPU %"):
            a, b = table[n][k], g[k]
            parts.append(f"{k.split(' (')[0]} {a / b:.2f}x" if a is not None and b else f"{k}: -")
        print(f"{n} / gcompris: " + ", ".join(parts))
PY
