#!/usr/bin/env bash
# Memory of the game with a backlog of undelivered events left by earlier
# runs (the service gone for good), side by side for one or more builds in
# one run: each binary starts headless on a copy of the same data folder,
# holding EVENTS events in its cache (default 100000, each like a real one,
# about 700 bytes), with the service down, and plays frames for SECONDS of
# real time (default 8) while its resident memory is sampled. A run with an
# empty cache is the baseline. Prints peak and final RSS for each.
#   bench/analytics_backlog_memory.sh "BINARY..." [EVENTS] [SECONDS]
set -euo pipefail
bins="${1:?binaries to compare}"
events="${2:-100000}"
seconds="${3:-8}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 - "$work" "$events" "$seconds" $bins <<'PY'
import json, os, shutil, socket, subprocess, sys, time, uuid
work, events, seconds, bins = sys.argv[1], int(sys.argv[2]), float(sys.argv[3]), sys.argv[4:]
# A port nothing listens on: every send is refused at once.
s = socket.socket(); s.bind(("127.0.0.1", 0)); port = s.getsockname()[1]; s.close()
config = os.path.join(work, "down.json")
with open(config, "w") as f:
    json.dump({"analytics_api_key": "K", "analytics_base_uri": f"http://127.0.0.1:{port}/c/{{API_KEY}}"}, f)
settings = {"version": 1, "values": {"IsPrivacyAgree": {"type": "int", "value": 1},
                                     "first_launch": {"type": "int", "value": 1}}}
def seed(folder, n):
    os.makedirs(os.path.join(folder, "EventsCache"))
    with open(os.path.join(folder, "settings.json"), "w") as f:
        json.dump(settings, f)
    base = os.path.join(folder, "EventsCache", "2026-12-01_" + uuid.uuid4().hex.upper())
    with open(base + ".events", "w") as f:
        for i in range(n):
            eid = uuid.uuid4().hex.upper()
            e = {"match_id": "PlaceRoom", "match_type": "free", "match_count": str(i),
                 "session_id": "5E55" + eid[4:], "user_id": "7C1D2E3F4A5B6C7D8E9F0A1B2C3D4E5F",
                 "event_name": "level_start", "dp_event_id": eid, "event_timestamp": str(1764547200 + i),
                 "event_date": "26-12-01", "event_time": "2026-12-01T08:05:09.1234567Z",
                 "client_version": "1.0.0", "app_version": "1.0.0",
                 "user_pseudo_id": "0A1B2C3D4E5F60718293A4B5C6D7E8F9", "app_bundle_id": "org.polyanka.kids",
                 "device_OS": "Linux 6.1.0-18-amd64 #1 SMP PREEMPT_DYNAMIC Debian 6.1.76-1 (2024-02-01) x86_64",
                 "device_hw_model": "PC x86_64", "device_langauge": "RU", "platform": "android"}
            f.write(eid + ":" + json.dumps(e, separators=(",", ":"), ensure_ascii=False) + "\n")
    open(base + ".sent", "w").close()
backlog = os.path.join(work, "backlog"); seed(backlog, events)
empty = os.path.join(work, "empty"); seed(empty, 0)
size_mb = sum(os.path.getsize(os.path.join(backlog, "EventsCache", n)) for n in os.listdir(os.path.join(backlog, "EventsCache"))) / 1e6

def status(pid):
    out = {}
    with open(f"/proc/{pid}/status") as f:
        for l in f:
            if l.startswith(("VmRSS:", "VmHWM:")):
                out[l.split(":")[0]] = int(l.split()[1])
    return out

def measure(binary, folder):
    data = os.path.join(work, "run")
    shutil.rmtree(data, ignore_errors=True)
    shutil.copytree(folder, data)
    g = subprocess.Popen([binary, "--headless", "--automation", "-", "--data-dir", data, "--config", config,
                          "--cache-dir", "none"], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL, text=True, bufsize=1)
    peak = last = 0
    start = time.monotonic()
    while time.monotonic() - start < seconds:
        g.stdin.write("frames 2\n"); g.stdin.flush()
        time.sleep(0.03)
        st = status(g.pid)
        last = st.get("VmRSS", 0); peak = max(peak, st.get("VmHWM", 0))
    g.stdin.write("quit\n"); g.stdin.flush(); g.stdin.close()
    g.wait(timeout=60)
    return peak, last

print(f"backlog: {events} events, {size_mb:.1f} MB on disk; {seconds:.0f} s of play each, service down")
print(f"{'binary':60s} {'empty peak':>11s} {'empty end':>10s} {'backlog peak':>13s} {'backlog end':>12s}  (MB)")
results = {b: [] for b in bins}
for round in range(2):  # taking turns, so that neither gets a warmer machine
    for b in bins:
        results[b].append(measure(b, empty) + measure(b, backlog))
for b in bins:
    ep, ee, bp, be = (min(r[i] for r in results[b]) / 1024 for i in range(4))
    print(f"{b[-60:]:60s} {ep:11.1f} {ee:10.1f} {bp:13.1f} {be:12.1f}")
PY
