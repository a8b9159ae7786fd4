#!/usr/bin/env bash
# Polyanka next to GCompris on one virtual display (Xvfb 1280x800), in one run,
# the programs taking turns round by round so that a busy machine weighs on
# each alike. GCompris runs from a home in which it has started once (its
# first-run dialog, which keeps every core busy, is gone). With BEFORE_BINARY,
# an older Polyanka takes its turn too, as "before".
#
# For each program and round:
#   window   seconds from process start to its window being mapped (xdotool)
#   first    seconds from process start to the first presented frame (Polyanka's own figure)
#   idle     CPU % of one core over IDLE seconds of the idle, animated menu,
#            WARM seconds after the window came (past Polyanka's start-up film)
#   RSS      MB after that
#   consent  CPU % of the first start's consent panel over the menu (Polyanka)
#   p99      99th percentile of the interval between frames, and of the time
#            drawing and showing a frame (Polyanka, the whole run)
#   redrawn / changed   the mean share of the screen drawn again per drawn
#            frame, and of those frames counted, the share drawn again and the
#            share whose pixels came out different (builds that count it)
# and CPU % and frame p99 while playing, PLAY seconds each: Polyanka's Place
# room next to GCompris's babymatch, Polyanka's Food next to its babyshapes.
#
# Usage: bench/side_by_side.sh [BUILD_DIR] [BEFORE_BINARY]
#   BUILD_DIR       the build with the polyanka binary (default: build)
#   BEFORE_BINARY   an older polyanka to show as "before" in the same run
# Environment: ROUNDS (3), IDLE (30), PLAY (20), WARM (12).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
before="${2:-}"
bin="$build/polyanka"
rounds="${ROUNDS:-3}" idle="${IDLE:-30}" play="${PLAY:-20}" warm="${WARM:-12}"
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
wait_window() {  # PID: seconds since START until its window is mapped, or nothing (60 s)
  for _ in $(seq 3000); do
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
# fresh_data BINARY DIR [consent]: a data folder as a family's is after the
# first start, the privacy consent given (GCompris too has started once), so
# that the menu measured is the menu and not the consent panel over it; with
# "consent", as at the very first start.
fresh_data() {
  rm -rf "$2"
  mkdir -p "$2"
  [ "${3:-}" = consent ] && return 0
  printf 'setprefs IsPrivacyAgree int 1\nquit\n' | "$1" --headless --automation - --data-dir "$2" >/dev/null 2>&1 || true
}
results="$tmp/results"
: >"$results"
row() { echo "$*" >>"$results"; }
load() { cut -d' ' -f1 /proc/loadavg; }

# measure_polyanka NAME BINARY ROUND [consent]: the idle menu (or the consent panel).
measure_polyanka() {
  local name="$1" binary="$2" kind="${4:-menu}" pid window cpu rss
  local stats="$tmp/${name}_${kind}_$3.json" log="$tmp/${name}_${kind}_$3.log"
  fresh_data "$binary" "$tmp/data_$name" "${4:-}"
  start=$(now)
  SDL_AUDIODRIVER=dummy "$binary" --size 1280x800 --data-dir "$tmp/data_$name" --frame-stats "$stats" >"$log" 2>&1 &
  pid=$!
  window=$(wait_window "$pid") || { echo "$name: no window" >&2; stop "$pid"; return 0; }
  sleep "$warm"
  cpu=$(cpu_over "$pid" "$idle")
  rss=$(rss_kb "$pid")
  stop "$pid"
  row "$name $kind window=$window cpu=$cpu rss=$((rss / 1024)) stats=$stats log=$log load=$(load)"
}

# play_polyanka NAME BINARY ROUND BUTTON: a game, entered through its menu button.
play_polyanka() {
  local name="$1" binary="$2" button="$4" stats="$tmp/$1_$4_$3.json" script="$tmp/play.txt" pid cpu
  # Past the splash, the start-up film and the buttons coming in, then the button.
  printf 'wait 11\ntap Menu/LevelButtons/%s\nwait %s\nquit\n' "$button" "$((play + warm + 5))" >"$script"
  fresh_data "$binary" "$tmp/data_$name"
  start=$(now)
  SDL_AUDIODRIVER=dummy "$binary" --size 1280x800 --data-dir "$tmp/data_$name" --frame-stats "$stats" \
    --automation "$script" >/dev/null 2>&1 &
  pid=$!
  wait_window "$pid" >/dev/null || { stop "$pid"; return 0; }
  sleep $((warm + 3))
  cpu=$(cpu_over "$pid" "$play")
  stop "$pid"
  row "$name $button cpu=$cpu stats=$stats load=$(load)"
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
  "${gcompris_env[@]}" "$gc" -w -m >"$tmp/gcompris.log" 2>&1 &
  pid=$!
  window=$(wait_window "$pid") || {
    echo "gcompris: no window; its log ends:" >&2
    tail -n 5 "$tmp/gcompris.log" >&2
    stop "$pid"
    return 0
  }
  sleep "$warm"
  cpu=$(cpu_over "$pid" "$idle")
  rss=$(rss_kb "$pid")
  stop "$pid"
  row "gcompris menu window=$window cpu=$cpu rss=$((rss / 1024)) load=$(load)"
}
# play_gcompris ACTIVITY SLOT: the activity in place of Polyanka's game SLOT.
play_gcompris() {
  local pid cpu
  start=$(now)
  "${gcompris_env[@]}" "$gc" -w -m --launch "$1" >/dev/null 2>&1 &
  pid=$!
  wait_window "$pid" >/dev/null || { stop "$pid"; return 0; }
  sleep $((warm + 3))
  cpu=$(cpu_over "$pid" "$play")
  stop "$pid"
  row "gcompris $2 cpu=$cpu activity=$1 load=$(load)"
}

[ -n "$gc" ] && prime_gcompris
for r in $(seq "$rounds"); do
  [ -n "$before" ] && measure_polyanka before "$before" "$r"
  measure_polyanka polyanka "$bin" "$r"
  [ -n "$gc" ] && measure_gcompris
  [ -n "$before" ] && measure_polyanka before "$before" "$r" consent
  measure_polyanka polyanka "$bin" "$r" consent
  for game in PlaceRoom Food; do
    [ -n "$before" ] && play_polyanka before "$before" "$r" "$game"
    play_polyanka polyanka "$bin" "$r" "$game"
    [ -n "$gc" ] && play_gcompris "$([ "$game" = PlaceRoom ] && echo babymatch || echo babyshapes)" "$game"
  done
done
gl="$(command -v glxinfo >/dev/null && glxinfo -B 2>/dev/null | sed -n 's/.*OpenGL renderer string: //p' || true)"

python3 - "$results" "$rounds" "${gl:-OpenGL of the display}" "$(nproc)" <<'PY'
import json, re, statistics, sys
rows, rounds, gl, cores = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
runs = {}
loads = []
for line in open(rows):
    name, kind, *fields = line.split()
    f = dict(x.split("=", 1) for x in fields)
    runs.setdefault(name, {}).setdefault(kind, []).append(f)
    if "load" in f:
        loads.append(float(f["load"]))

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

def field(name, kind, key, conv=float):
    return med([conv(r[key]) for r in runs.get(name, {}).get(kind, []) if key in r])

def stat(name, kind, key, scale=1):
    vals = [stats(r["stats"]).get(key) for r in runs.get(name, {}).get(kind, []) if "stats" in r]
    return med([v * scale for v in vals if v is not None])

table = {}
for name in runs:
    t = {
        "window (s)": field(name, "menu", "window"),
        "first frame (s)": stat(name, "menu", "first_present_s"),
        "idle menu CPU %": field(name, "menu", "cpu"),
        "consent CPU %": field(name, "consent", "cpu"),
        "RSS MB": field(name, "menu", "rss"),
        "menu frame p99 (ms)": stat(name, "menu", "interval_p99_ms"),
        "menu draw p99 (ms)": stat(name, "menu", "work_p99_ms"),
        "consent frame p99 (ms)": stat(name, "consent", "interval_p99_ms"),
        "Place room CPU %": field(name, "PlaceRoom", "cpu"),
        "Place room p99 (ms)": stat(name, "PlaceRoom", "interval_p99_ms"),
        "Food CPU %": field(name, "Food", "cpu"),
        "Food p99 (ms)": stat(name, "Food", "interval_p99_ms"),
        "menu redrawn %": stat(name, "menu", "redrawn_mean", 100),
        "counted redrawn %": stat(name, "menu", "counted_redrawn_mean", 100),
        "counted changed %": stat(name, "menu", "changed_mean", 100),
    }
    menu = runs[name].get("menu", [])
    t["renderer"] = renderer(menu[0]["log"]) if menu and "log" in menu[0] else f"Qt Quick on {gl}"
    table[name] = t
names = list(table)
print(f"Side by side under Xvfb 1280x800, {rounds} round(s), medians; playing: Polyanka's Place room "
      "and Food, GCompris's babymatch and babyshapes")
print(f"machine: {cores} cores, load average during the run {min(loads):.1f} to {max(loads):.1f}"
      if loads else "")
keys = [k for k in next(iter(table.values())) if k != "renderer"] if table else []
print(f"{'':26}" + "".join(f"{n:>14}" for n in names))
for k in keys:
    cells = "".join(f"{'-' if table[n][k] is None else format(table[n][k], '.3f' if '(s)' in k else '.1f'):>14}"
                    for n in names)
    print(f"{k:26}{cells}")
for n in names:
    print(f"renderer of {n}: {table[n]['renderer']}")

def ratio(a, b):
    return f"{a / b:.2f}x" if a is not None and b else "-"

if "gcompris" in table:
    g = table["gcompris"]
    for n in names:
        if n == "gcompris":
            continue
        parts = [f"{k.split(' (')[0]} {ratio(table[n][k], g[k])}"
                 for k in ("window (s)", "idle menu CPU %", "RSS MB", "Place room CPU %", "Food CPU %")]
        print(f"{n} / gcompris: " + ", ".join(parts))
for n in names:
    t = table[n]
    if t["consent CPU %"] is not None:
        print(f"{n}: consent / idle menu CPU {ratio(t['consent CPU %'], t['idle menu CPU %'])}", end="")
        if t["counted changed %"]:
            print(f", redrawn / changed {ratio(t['counted redrawn %'], t['counted changed %'])}", end="")
        print()
PY
