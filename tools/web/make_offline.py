#!/usr/bin/env python3
"""Puts the page's own files beside a linked browser build and writes its
service worker.

Copies the app manifest, its icons and the turn-the-device picture into the
build folder, then writes polyanka-sw.js from app/web/service_worker.js with
every file of the build and its SHA-256. The version is the game's version
and a digest of all of them, so any change to any file makes a new worker,
which browsers then install in the background.

usage: make_offline.py --source REPO --out BUILD_DIR --version 1.0.0
"""
import argparse
import hashlib
import json
import os
import shutil
import sys

# What the page loads, and so what a start without a network needs.
BUILD_FILES = ["polyanka.html", "polyanka.js", "polyanka.worker.js", "polyanka.wasm", "polyanka.data"]
# Page files from the repository: (source, name in the build folder).
PAGE_FILES = [
    ("app/web/index.html", "index.html"),
    ("app/web/polyanka.webmanifest", "polyanka.webmanifest"),
    ("app/web/turn_device.svg", "turn_device.svg"),
    ("assets/icons/png/192.png", "icons/192.png"),
    ("assets/icons/png/512.png", "icons/512.png"),
    ("assets/icons/png/maskable-192.png", "icons/maskable-192.png"),
    ("assets/icons/png/maskable-512.png", "icons/maskable-512.png"),
]
WORKER = "polyanka-sw.js"


def digest(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            h.update(block)
    return h.hexdigest()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--source", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--version", required=True)
    a = ap.parse_args()
    for src, name in PAGE_FILES:
        target = os.path.join(a.out, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copyfile(os.path.join(a.source, src), target)
    files = {}
    for name in BUILD_FILES + [name for _, name in PAGE_FILES]:
        path = os.path.join(a.out, name)
        if not os.path.isfile(path):
            print(f"make_offline: {path} is missing", file=sys.stderr)
            return 1
        files[name] = {"sha256": digest(path), "bytes": os.path.getsize(path)}
    whole = hashlib.sha256(json.dumps(files, sort_keys=True).encode()).hexdigest()[:16]
    version = f"{a.version}-{whole}"
    with open(os.path.join(a.source, "app", "web", "service_worker.js"), encoding="utf-8") as f:
        template = f.read()
    if "'@VERSION@'" not in template or "@FILES@" not in template:
        print("make_offline: the worker template lost its placeholders", file=sys.stderr)
        return 1
    text = template.replace("'@VERSION@'", json.dumps(version)).replace(
        "@FILES@", json.dumps(files, indent=2, sort_keys=True))
    tmp = os.path.join(a.out, WORKER + ".tmp")
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, os.path.join(a.out, WORKER))
    print(f"make_offline: version {version}, {len(files)} files")
    return 0


if __name__ == "__main__":
    sys.exit(main())
