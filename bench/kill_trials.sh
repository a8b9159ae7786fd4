#!/usr/bin/env bash
# Kill trials: the game is started on one data folder again and again, played
# headless (level buttons, back button, waits) against bench/flaky_service.py
# and killed with SIGKILL at a random moment, TRIALS times per service mode
# (down, up, flaky, slow; default 50 each). Each mode then gets one run
# against a working service that plays until its cache is empty. Prints, per
# mode: events made, delivered, set aside as refused, lost and duplicated.
#   bench/kill_trials.sh [BINARY] [TRIALS] [MODES]
#
# An event counts as made in two ways, and the larger count is taken:
#  - by acknowledgement: every command that the game answered before its kill
#    (a tap on a level button: "click_button" and "level_start"; on the back
#    button: "click_button" and "level_end"; every run: "inicialisacion" once
#    its start-up events are due) must be delivered;
#  - by sight: every event id seen in a whole line of a cache file (sampled
#    as the game runs) or sent to the service.
# Lost: made by either count and never accepted, and not set aside in
# RejectedEvents.txt. Duplicated: accepted more than once (a kill between the
# service's answer and the game's record of it makes one; they are counted,
# not hidden).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bin="${1:-$here/../build/polyanka}"
trials="${2:-50}"
modes="${3:-down up flaky slow}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 - "$bin" "$trials" "$modes" "$work" "$here/flaky_service.py" <<'PY'
import collections, glob, json, os, random, signal, subprocess, sys, threading, time, urllib.request
binary, trials, modes, work, service = sys.argv[1], int(sys.argv[2]), sys.argv[3].split(), sys.argv[4], sys.argv[5]
rng = random.Random(int(os.environ.get("KILL_SEED", str(int(time.time())))))

class Game:
    def __init__(self, data, config):
        self.err = open(os.path.join(work, "stderr.txt"), "a")
        self.p = subprocess.Popen([binary, "--headless", "--automation", "-", "--data-dir", data, "--config", config,
                                   "--cache-dir", "none", "--seed", str(rng.randrange(1 << 30))],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.err, text=True, bufsize=1)
        self.lines = collections.deque()
        self.cv = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()
        self.echo = 0

    def _read(self):
        for line in self.p.stdout:
            with self.cv:
                self.lines.append(line)
                self.cv.notify_all()
        with self.cv:
            self.lines.append(None)
            self.cv.notify_all()

    def send(self, command):
        self.p.stdin.write(command + "\n")
        self.p.stdin.flush()

    # Runs a command and waits for it to finish; True when it printed no error.
    def run(self, command, timeout=30):
        self.echo += 1
        mark = f"m{self.echo}"
        self.send(command)
        self.send("echo " + mark)
        ok = True
        deadline = time.monotonic() + timeout
        with self.cv:
            while True:
                while not self.lines:
                    if not self.cv.wait(max(0, deadline - time.monotonic())):
                        raise RuntimeError(f"no answer to {command}")
                line = self.lines.popleft()
                if line is None:
                    raise RuntimeError(f"the game ended during {command}")
                if '"ev":"error"' in line:
                    ok = False
                if '"ev":"echo"' in line and f'"{mark}"' in line:
                    return ok

    def kill(self):
        self.p.send_signal(signal.SIGKILL)
        self.p.wait()
        self.err.close()

    def quit(self):
        try:
            self.send("quit")
            self.p.stdin.close()
        except OSError:
            pass
        rc = self.p.wait(timeout=60)
        self.err.close()
        return rc

def sample(data, seen):
    for path in glob.glob(os.path.join(data, "EventsCache", "*.events")):
        try:
            with open(path, errors="replace") as f:
                for line in f:
                    if ":" in line and line.endswith("\n"):
                        seen.add(line.split(":", 1)[0])
        except OSError:
            pass

def pending(data):
    n = 0
    for p in glob.glob(os.path.join(data, "EventsCache", "*.events")):
        with open(p, errors="replace") as f:
            ids = {l.split(":", 1)[0] for l in f if ":" in l and l.endswith("\n")}
        try:
            with open(p[:-len(".events")] + ".sent") as f:
                ids -= {l.strip() for l in f}
        except OSError:
            pass
        n += len(ids)
    return n

FRESH = ["setprefs IsPrivacyAgree int 1", "wait 3", "tap Menu/Privacy/Block/Panel/Yes", "wait 8"]
LEVELS = ["PlaceRoom", "Colors", "Forms", "Food", "Sorting", "Sizes", "Memory"]
totals = {}
for mode in modes:
    srv = subprocess.Popen([sys.executable, service, "0", mode], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                           text=True)
    port = int(srv.stdout.readline())
    data = os.path.join(work, mode)
    config = os.path.join(work, mode + ".json")
    with open(config, "w") as f:
        json.dump({"analytics_api_key": "K", "analytics_base_uri": f"http://127.0.0.1:{port}/c/{{API_KEY}}"}, f)
    acked = collections.Counter()
    seen = set()
    stop = threading.Event()
    def sampler():
        while not stop.is_set():
            sample(data, seen)
            time.sleep(0.05)
    th = threading.Thread(target=sampler, daemon=True); th.start()
    for trial in range(trials):
        g = Game(data, config)
        try:
            for c in FRESH:
                g.run(c)
            # 1 s + 3 s after the controller starts; the fresh start waits 11 s.
            acked["inicialisacion"] += 1
            acked["user_in_mw"] += 1
            life = time.monotonic() + rng.uniform(0.2, 4.0)
            while time.monotonic() < life:
                level = rng.choice(LEVELS)
                if g.run(f"tap Menu/LevelButtons/{level}"):
                    acked["level_start"] += 1
                    acked["click_button"] += 1
                g.run(f"frames {rng.randrange(1, 40)}")
                time.sleep(rng.uniform(0.005, 0.05))
                if g.run("tap Game/BackButton"):
                    acked["level_end"] += 1
                    acked["click_button"] += 1
                g.run(f"frames {rng.randrange(1, 40)}")
                time.sleep(rng.uniform(0.005, 0.05))
            # One more round trip, killed wherever it has got to.
            g.send(f"tap Menu/LevelButtons/{rng.choice(LEVELS)}")
            g.send("frames 5")
            g.send("tap Game/BackButton")
            time.sleep(rng.uniform(0, 0.05))
        finally:
            g.kill()
        sample(data, seen)
    stop.set(); th.join()
    # The service works now: play until the cache holds nothing.
    urllib.request.urlopen(urllib.request.Request(f"http://127.0.0.1:{port}/mode/up", data=b"", method="POST")).read()
    g = Game(data, config)
    g.run("setprefs IsPrivacyAgree int 1")
    deadline = time.monotonic() + 180
    calm = 0
    while time.monotonic() < deadline:
        g.run("frames 10")
        time.sleep(0.02)
        calm = calm + 1 if pending(data) == 0 else 0
        if calm >= 50:
            break
    # The final run's own start-up events: made, delivered before quit or kept.
    rc = g.quit()
    with urllib.request.urlopen(f"http://127.0.0.1:{port}/stats") as r:
        s = json.load(r)
    srv.terminate(); srv.wait()
    accepted = s["accepted"]
    names = s["names"]
    made = seen | set(s["attempted"])
    rejected = {}
    try:
        with open(os.path.join(data, "RejectedEvents.txt")) as f:
            for l in f:
                if ":" in l:
                    i, text = l.split(":", 1)
                    try:
                        rejected[i] = json.loads(text).get("event_name", "")
                    except ValueError:
                        rejected[i] = ""
    except OSError:
        pass
    delivered_names = collections.Counter(names.get(i, "") for i in accepted)
    rejected_names = collections.Counter(rejected.values())
    lost_seen = made - set(accepted) - set(rejected)
    left = pending(data)
    lost_ack = 0
    for name, n in acked.items():
        lost_ack = lost_ack + max(0, n - delivered_names[name] - rejected_names[name])
    dups = sum(n - 1 for n in accepted.values() if n > 1)
    made_count = max(len(made), sum(acked.values()))
    print(f"{mode:6s}: {trials} kills, events made {made_count} (seen {len(made)}, acknowledged {sum(acked.values())}), "
          f"delivered {len(accepted)}, set aside {len(rejected)}, lost {max(len(lost_seen), lost_ack)} "
          f"(by sight {len(lost_seen)}, by acknowledgement {lost_ack}), duplicated {dups}, "
          f"left in cache {left}, final run exit {rc}", flush=True)
    for i in list(lost_seen)[:5]:
        print("   lost:", i, names.get(i, "?"))
    totals[mode] = (made_count, max(len(lost_seen), lost_ack), dups)
m = sum(t[0] for t in totals.values()); l = sum(t[1] for t in totals.values()); d = sum(t[2] for t in totals.values())
print(f"all   : {trials * len(modes)} kills, events made {m}, lost {l}, duplicated {d}")
PY
