#!/usr/bin/env bash
# Whole-process time from start to the first frame of scene 0, headless: the
# game runs one frame and quits. Prints the median of RUNS runs (default 15).
set -euo pipefail
bin="${1:-$(dirname "$0")/../build/polyanka}"
runs="${RUNS:-15}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
python3 - "$bin" "$runs" "$data" <<'PY'
import statistics, subprocess, sys, time
binary, runs, data = sys.argv[1], int(sys.argv[2]), sys.argv[3]
times = []
for _ in range(runs):
    t0 = time.perf_counter()
    p = subprocess.run([binary, "--headless", "--automation", "-", "--data-dir", data],
                       input="frames 1\nquit\n", capture_output=True, text=True)
    times.append((time.perf_counter() - t0) * 1000)
    assert p.returncode == 0, p.stderr
    assert '"scene":0' in p.stdout
print(f"start to first frame, headless: median {statistics.median(times):.1f} ms "
      f"(min {min(times):.1f}, max {max(times):.1f}, {runs} runs)")
PY
