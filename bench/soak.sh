#!/usr/bin/env bash
# Soak: plays the game headless with random input for DURATION seconds
# (default 3600) against bench/flaky_service.py in flaky mode, kills it with
# SIGKILL at random moments (and now and then lets it quit), restarts it on
# the same data folder, and at the end runs it once more against a working
# service until its cache is empty. Prints crashes, sanitizer reports, RSS
# over time, and events made / delivered / rejected / lost / duplicated.
#   bench/soak.sh [BINARY] [DURATION]
# An event counts as made when it was seen in a cache file of the data folder
# (sampled every 0.2 s) or by the service; it is lost when the service never
# accepted it and it is not among the events the client set aside as refused.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bin="${1:-$here/../build/polyanka}"
duration="${2:-3600}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 - "$bin" "$duration" "$work" "$here/flaky_service.py" <<'PY'
import glob, json, os, random, signal, subprocess, sys, threading, time, urllib.request
binary, duration, work, service = sys.argv[1], float(sys.argv[2]), sys.argv[3], sys.argv[4]
rng = random.Random(int(os.environ.get("SOAK_SEED", str(int(time.time())))))
srv = subprocess.Popen([sys.executable, service, "0", "flaky"], stdout=subprocess.PIPE, text=True)
port = int(srv.stdout.readline())
data = os.path.join(work, "data")
config = os.path.join(work, "deploy.json")
with open(config, "w") as f:
    json.dump({"analytics_api_key": "K", "analytics_base_uri": f"http://127.0.0.1:{port}/c/{{API_KEY}}"}, f)

def set_mode(m):
    urllib.request.urlopen(urllib.request.Request(f"http://127.0.0.1:{port}/mode/{m}", data=b"", method="POST")).read()
def stats():
    with urllib.request.urlopen(f"http://127.0.0.1:{port}/stats") as r:
        return json.load(r)

made = set()
def sample_cache():
    for path in glob.glob(os.path.join(data, "EventsCache", "*.events")):
        try:
            with open(path, errors="replace") as f:
                for line in f:
                    if ":" in line and line.endswith("\n"):
                        made.add(line.split(":", 1)[0])
        except OSError:
            pass

SANITIZER = ("ERROR: AddressSanitizer", "runtime error:", "WARNING: ThreadSanitizer", "ERROR: LeakSanitizer")
report = {"runs": 0, "kills": 0, "quits": 0, "crashes": 0, "sanitizer": 0, "errors": 0, "commands": 0}
rss = []  # (elapsed s, kB)
crash_notes = []

def start_game(extra_env=None):
    err = open(os.path.join(work, f"stderr_{report['runs']}.txt"), "w")
    env = dict(os.environ, **(extra_env or {}))
    g = subprocess.Popen([binary, "--headless", "--automation", "-", "--data-dir", data, "--config", config,
                          "--seed", str(rng.randrange(1 << 30))],
                         stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=err, text=True, bufsize=1, env=env)
    # A parent accepted the privacy terms: before that nothing is sent.
    g.stdin.write("setprefs IsPrivacyAgree int 1\n")
    g.stdin.flush()
    out = {"lines": 0, "errors": 0}
    def read():
        for line in g.stdout:
            out["lines"] += 1
            if '"ev":"error"' in line:
                out["errors"] += 1
    threading.Thread(target=read, daemon=True).start()
    report["runs"] += 1
    return g, err, out

LEVELS = ["PlaceRoom", "Colors", "Forms", "Food", "Search", "Cooking", "Sorting", "Sizes", "Memory"]
def random_command():
    r = rng.random()
    if r < 0.35:
        x, y = rng.randrange(1920), rng.randrange(1080)
        return f"press {x} {y}\nmove {x + rng.randrange(-200, 200)} {y + rng.randrange(-200, 200)}\nrelease {x} {y}"
    if r < 0.50:
        return f"tap Menu/LevelButtons/{rng.choice(LEVELS)}"
    if r < 0.58:
        return "tap Game/BackButton"
    if r < 0.62:
        return rng.choice(["focus lost\nfocus gained", "pause\nresume", "focus lost\npause\nresume\nfocus gained"])
    if r < 0.64:
        return f"clock +{rng.randrange(0, 90000)}"
    if r < 0.66:
        return rng.choice(["setprefs x\xff int 1", "setprefs f float 1e39", "frames 4294967296", "wait 1e9",
                           f"setprefs k{rng.randrange(9)} string v{rng.randrange(1000)}"])
    return f"frames {rng.randrange(1, 30)}"

def check_stderr(err, note):
    err.flush()
    with open(err.name, errors="replace") as f:
        text = f.read()
    n = sum(text.count(s) for s in SANITIZER)
    if n:
        report["sanitizer"] += n
        crash_notes.append(f"{note}: sanitizer report(s):\n" + text[:2000])

t_start = time.monotonic()
next_rss = 0
while time.monotonic() - t_start < duration:
    g, err, out = start_game()
    life = rng.uniform(5, 60)
    born = time.monotonic()
    ended = None
    while time.monotonic() - born < life and time.monotonic() - t_start < duration:
        try:
            g.stdin.write(random_command() + "\n")
            g.stdin.flush()
            report["commands"] += 1
        except (BrokenPipeError, OSError):
            break
        time.sleep(rng.uniform(0.002, 0.03))
        if g.poll() is not None:
            break
        now = time.monotonic() - t_start
        if now >= next_rss:
            try:
                with open(f"/proc/{g.pid}/status") as f:
                    for l in f:
                        if l.startswith("VmRSS:"):
                            rss.append((now, int(l.split()[1]), time.monotonic() - born))
            except OSError:
                pass
            next_rss = now + 10
        sample_cache()
    sample_cache()
    if g.poll() is not None:
        report["crashes"] += 1
        crash_notes.append(f"run {report['runs']} ended by itself with status {g.returncode}")
    elif rng.random() < 0.8:
        g.send_signal(signal.SIGKILL)
        g.wait()
        report["kills"] += 1
    else:
        try:
            g.stdin.write("quit\n"); g.stdin.flush(); g.stdin.close()
        except OSError:
            pass
        try:
            rc = g.wait(timeout=30)
        except subprocess.TimeoutExpired:
            g.kill(); g.wait(); rc = "hung at quit"
        if rc != 0:
            report["crashes"] += 1
            crash_notes.append(f"run {report['runs']} quit with status {rc}")
        report["quits"] += 1
    report["errors"] += out["errors"]
    check_stderr(err, f"run {report['runs']}")
    err.close()
    sample_cache()

# Final run: the service works; play until the cache holds nothing.
set_mode("up")
g, err, out = start_game()
deadline = time.monotonic() + 120
while time.monotonic() < deadline:
    g.stdin.write("frames 10\n"); g.stdin.flush()
    time.sleep(0.05)
    sample_cache()
    files = glob.glob(os.path.join(data, "EventsCache", "*.events"))
    pending = 0
    for p in files:
        with open(p) as f:
            ids = {l.split(":", 1)[0] for l in f if ":" in l}
        sent_path = p[:-len(".events")] + ".sent"
        try:
            with open(sent_path) as f:
                ids -= {l.strip() for l in f}
        except OSError:
            pass
        pending += len(ids)
    if pending == 0 and time.monotonic() - (deadline - 120) > 5:
        break
g.stdin.write("quit\n"); g.stdin.flush(); g.stdin.close()
rc = g.wait(timeout=30)
if rc != 0:
    report["crashes"] += 1; crash_notes.append(f"final run quit with status {rc}")
check_stderr(err, "final run")

s = stats()
srv.terminate()
accepted = s["accepted"]
made |= set(s["attempted"])
rejected = set()
try:
    with open(os.path.join(data, "RejectedEvents.txt")) as f:
        rejected = {l.split(":", 1)[0] for l in f if ":" in l}
except OSError:
    pass
delivered = set(accepted)
lost = made - delivered - rejected
dups = {i: n for i, n in accepted.items() if n > 1}
elapsed = time.monotonic() - t_start
print(f"soak: {elapsed / 60:.1f} min, {report['runs']} runs ({report['kills']} killed with SIGKILL, "
      f"{report['quits']} quit), {report['commands']} random commands, {report['errors']} error lines (refused input)")
print(f"crashes: {report['crashes']}, sanitizer reports: {report['sanitizer']}")
print(f"service: {s['requests']} requests, answers {json.dumps(s['answers'], sort_keys=True)}")
print(f"events: made {len(made)}, delivered {len(delivered)}, rejected (set aside) {len(rejected)}, "
      f"lost {len(lost)}, duplicated {len(dups)} (extra copies {sum(n - 1 for n in dups.values())})")
if rss:
    print("RSS over time (kB; wall minute: min/max of the samples, by age of the run):")
    by_min = {}
    for t, kb, age in rss:
        by_min.setdefault(int(t // 60), []).append(kb)
    for m in sorted(by_min):
        print(f"  minute {m:3d}: {min(by_min[m])} / {max(by_min[m])}")
    old = [kb for t, kb, age in rss if age > 40]
    young = [kb for t, kb, age in rss if age <= 15]
    if old and young:
        print(f"  runs <=15 s old: max {max(young)} kB; runs >40 s old: max {max(old)} kB")
for n in crash_notes[:10]:
    print(n)
for i in list(lost)[:10]:
    print("lost:", i)
PY
