#!/usr/bin/env bash
# What a dead or failing collection service costs the game: the game runs
# headless at 60 frames a second of real time for SECONDS (default 60)
# against bench/flaky_service.py in MODE (down: connections closed at once;
# e500; busy: 429 with Retry-After), and prints requests per second, the
# game's CPU use, and the warning lines and log bytes it wrote per second.
#   bench/analytics_service_down.sh [BINARY] [SECONDS] [MODE]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bin="${1:-$here/../build/polyanka}"
seconds="${2:-60}"
mode="${3:-down}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
python3 - "$bin" "$seconds" "$mode" "$data" "$here/flaky_service.py" <<'PY'
import json, os, subprocess, sys, threading, time, urllib.request
binary, seconds, mode, data, service = sys.argv[1], float(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5]
srv = subprocess.Popen([sys.executable, service, "0", mode], stdout=subprocess.PIPE, text=True)
port = int(srv.stdout.readline())
config = os.path.join(data, "deploy.json")
with open(config, "w") as f:
    json.dump({"analytics_api_key": "K", "analytics_base_uri": f"http://127.0.0.1:{port}/c/{{API_KEY}}"}, f)
game = subprocess.Popen([binary, "--headless", "--automation", "-", "--data-dir", os.path.join(data, "d"),
                         "--config", config], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                        stderr=subprocess.DEVNULL, text=True, bufsize=1)
stats = {"lines": 0, "bytes": 0, "warnings": 0, "warning_bytes": 0}
def reader():
    for line in game.stdout:
        stats["lines"] += 1
        stats["bytes"] += len(line)
        if '"ev":"log"' in line:
            stats["log_bytes"] = stats.get("log_bytes", 0) + len(line)
            if '"level":"warning"' in line:
                stats["warnings"] += 1
                stats["warning_bytes"] += len(line)
t = threading.Thread(target=reader, daemon=True); t.start()
# Consent given: the client sends only after it.
game.stdin.write("setprefs IsPrivacyAgree int 1\n"); game.stdin.flush()
def cpu():
    with open(f"/proc/{game.pid}/stat") as f:
        parts = f.read().rsplit(")", 1)[1].split()
    return (int(parts[11]) + int(parts[12])) / os.sysconf("SC_CLK_TCK")
def requests():
    with urllib.request.urlopen(f"http://127.0.0.1:{port}/stats") as r:
        return json.load(r)["requests"]
# The menu's start-up events are made in the first seconds of play.
warmup = 5.0
start = time.monotonic()
frame = 1 / 60
next_frame = start
measured = None
while True:
    now = time.monotonic()
    if measured is None and now - start >= warmup:
        measured = (now, cpu(), requests(), dict(stats))
    if now - start >= warmup + seconds:
        break
    game.stdin.write("frames 1\n"); game.stdin.flush()
    next_frame += frame
    time.sleep(max(0, next_frame - time.monotonic()))
t1, c1, r1, s1 = time.monotonic(), cpu(), requests(), dict(stats)
t0, c0, r0, s0 = measured
game.stdin.write("quit\n"); game.stdin.flush(); game.stdin.close()
game.wait(timeout=30)
srv.terminate()
span = t1 - t0
print(f"{binary} mode={mode} over {span:.0f} s: "
      f"{(r1 - r0) / span:.2f} requests/s, CPU {100 * (c1 - c0) / span:.1f} % of a core, "
      f"{(s1['warnings'] - s0['warnings']) / span:.2f} warning lines/s, "
      f"{(s1.get('log_bytes', 0) - s0.get('log_bytes', 0)) / span:.0f} log bytes/s "
      f"({(s1.get('log_bytes', 0) - s0.get('log_bytes', 0)) / span * 3600 / 1e6:.1f} MB/hour)")
PY
