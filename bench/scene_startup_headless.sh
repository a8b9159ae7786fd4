#!/usr/bin/env bash
# How long a game scene takes to start, headless: from the level button's tap
# on the menu (two menu frames) to the scene's "scene" line (building it:
# layout, pictures, skeletons, characters) and to the end of its first frame,
# in wall time.
# Usage: scene_startup_headless.sh [MODE] [BINARY]; MODE defaults to Food.
# Prints medians of RUNS runs (default 15).
set -euo pipefail
mode="${1:-Food}"
bin="${2:-$(dirname "$0")/../build/polyanka}"
runs="${RUNS:-15}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
python3 - "$bin" "$runs" "$data" "$mode" <<'PY'
import json, statistics, subprocess, sys, time
binary, runs, data, mode = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]

def until(proc, test):
    while True:
        line = proc.stdout.readline()
        if not line:
            break
        event = json.loads(line)
        if test(event):
            return event
    raise SystemExit("the game ended early")

loads, firsts, wholes = [], [], []
for _ in range(runs):
    t0 = time.perf_counter()
    p = subprocess.Popen([binary, "--headless", "--automation", "-", "--data-dir", data],
                         stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
    p.stdin.write("echo menu\n"); p.stdin.flush()
    until(p, lambda e: e.get("ev") == "echo")
    tap = time.perf_counter()
    # The tap takes two menu frames; the registry loads the scene in the next.
    p.stdin.write(f"tap Menu/LevelButtons/{mode}\nframes 3\n"); p.stdin.flush()
    scene = until(p, lambda e: e.get("ev") == "scene" and e.get("scene", 0) != 0)
    loaded = time.perf_counter()
    p.stdin.write("frames 1\necho first\n"); p.stdin.flush()
    until(p, lambda e: e.get("ev") == "echo" and e.get("text") == "first")
    first = time.perf_counter()
    p.stdin.write("quit\n"); p.stdin.flush()
    p.wait()
    loads.append((loaded - tap) * 1000)
    firsts.append((first - tap) * 1000)
    wholes.append((first - t0) * 1000)
print(f"{mode} (scene {scene['scene']}), headless, median of {runs} runs: "
      f"tap to scene loaded {statistics.median(loads):.1f} ms, "
      f"tap to end of first frame {statistics.median(firsts):.1f} ms "
      f"(min {min(firsts):.1f}, max {max(firsts):.1f}); "
      f"process start to first frame of the scene {statistics.median(wholes):.1f} ms")
PY
