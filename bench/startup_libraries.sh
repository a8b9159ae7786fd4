#!/usr/bin/env bash
# What a start costs in shared libraries, time and memory, for one or more
# builds of the game measured in one run (round by round, so a busy machine
# weighs on each alike):
#   ldd        shared objects the dynamic linker maps at start (ldd | wc -l)
#   menu libs  shared objects mapped at the idle menu, headless, fresh data
#   RSS        resident memory at that idle menu (VmRSS)
#   --version  median wall time of `polyanka --version`
#   to menu    median wall time of a headless run from start through the
#              splash, the consent and the start-up clip to the menu, quit
# Usage: bench/startup_libraries.sh BINARY... ; RUNS (20) repeats the timings.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 BINARY..." >&2; exit 1; }
runs="${RUNS:-20}"
python3 - "$runs" "$@" <<'PY'
import os, statistics, subprocess, sys, tempfile, time
runs, binaries = int(sys.argv[1]), sys.argv[2:]
to_menu = "wait 3\ntap Menu/Privacy/Block/Panel/Yes\nwait 8\n"

def timed(args, stdin=""):
    t0 = time.perf_counter()
    p = subprocess.run(args, input=stdin, capture_output=True, text=True)
    assert p.returncode == 0, p.stderr
    return (time.perf_counter() - t0) * 1000

def idle_menu(binary):
    with tempfile.TemporaryDirectory() as data:
        p = subprocess.Popen([binary, "--headless", "--automation", "-", "--data-dir", data],
                             stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        p.stdin.write(to_menu + "echo at-menu\n"); p.stdin.flush()
        for line in p.stdout:
            if "at-menu" in line: break
        time.sleep(0.5)
        maps = open(f"/proc/{p.pid}/maps").read().splitlines()
        libs = {l.split()[-1] for l in maps if ".so" in l.split()[-1]}
        rss = next(int(l.split()[1]) for l in open(f"/proc/{p.pid}/status") if l.startswith("VmRSS"))
        p.stdin.write("quit\n"); p.stdin.close(); p.wait()
        return len(libs), rss / 1024

res = {b: {"version": [], "menu": [], "libs": [], "rss": []} for b in binaries}
for _ in range(runs):
    for b in binaries:
        res[b]["version"].append(timed([b, "--version"]))
        with tempfile.TemporaryDirectory() as data:
            res[b]["menu"].append(timed([b, "--headless", "--automation", "-", "--data-dir", data],
                                        to_menu + "quit\n"))
for _ in range(3):
    for b in binaries:
        n, rss = idle_menu(b)
        res[b]["libs"].append(n); res[b]["rss"].append(rss)
for b in binaries:
    ldd = len(subprocess.run(["ldd", b], capture_output=True, text=True).stdout.splitlines())
    r = res[b]
    print(f"{b}\n  ldd {ldd} | menu libs {statistics.median(r['libs']):.0f} | "
          f"RSS {statistics.median(r['rss']):.1f} MB | --version {statistics.median(r['version']):.1f} ms "
          f"(min {min(r['version']):.1f}) | to menu {statistics.median(r['menu']):.1f} ms "
          f"(min {min(r['menu']):.1f}), {runs} runs")
PY
