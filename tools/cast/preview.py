#!/usr/bin/env python3
"""Looks at a skeleton pose while the cast is being made (a developer tool; the
game draws with its own renderer).

    preview.py assets/characters/bear/bear.json Happy 0.5 -o /tmp/bear.png
    preview.py --sheet /tmp/cast.png [--scale 2]      every character, several moments
    preview.py --strip assets/characters/pig/pig.json Eat -o /tmp/pig_eat.png   8 moments of one animation

Poses are evaluated the way the game runtime does it (setup + timelines,
T * R * S per bone, parts on their bones) and composed into one SVG of nested
<g transform> groups, then turned into PNG with rsvg-convert (or ImageMagick).
"""

import argparse
import json
import math
import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

CHARACTER_FILES = ["bear", "cow2", "mom_cow", "dog", "rabbit", "cat", "cow1", "dad_bull", "lisa", "pig"]
SHEET_MOMENTS = [("Idle", 0.0), ("Idle", None), ("Happy", 0.5), ("No", 0.15), ("Eat", 0.15),
                 ("Ugol_1", 0.4), ("Ugol_Idle", 0.9), ("Ugol_2", 0.3)]
HAND_MOMENTS = [("Idle", 0.0), ("One Click2", 0.25), ("One Click2", 0.5), ("Click_1", 0.33), ("Click_2", 0.167)]


# ---------------------------------------------------------------- pose

def ease(curve, u):
    return {"linear": u, "stepped": 0.0, "eased": 0.5 - 0.5 * math.cos(math.pi * u), "easeIn": u * u,
            "easeOut": 1 - (1 - u) ** 2}[curve]


def sample(keys, t, names, fallback):
    if not keys:
        return fallback
    def val(k):
        return [k.get(n, f) for n, f in zip(names, fallback)]
    if t <= keys[0]["time"]:
        return val(keys[0])
    for a, b in zip(keys, keys[1:]):
        if a["time"] <= t < b["time"]:
            span = b["time"] - a["time"]
            u = ease(a.get("curve", "linear"), (t - a["time"]) / span) if span > 0 else 1
            return [x + (y - x) * u for x, y in zip(val(a), val(b))]
    return val(keys[-1])


def mul(m, n):
    a, b, c, d, e, f = m
    A, B, C, D, E, F = n
    return (a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D, a * E + c * F + e, b * E + d * F + f)


def trs(x, y, deg, sx, sy):
    r = math.radians(deg)
    cs, sn = math.cos(r), math.sin(r)
    return (cs * sx, sn * sx, -sn * sy, cs * sy, x, y)


def pose(skel, anim_name, t):
    anim = skel["animations"].get(anim_name, {}) if anim_name else {}
    t = max(0.0, min(t, anim.get("duration", 0)))
    world = {}
    for bone in skel["bones"]:
        tl = anim.get("bones", {}).get(bone["name"], {})
        dx, dy = sample(tl.get("translate"), t, ("x", "y"), (0, 0))
        dr, = sample(tl.get("rotate"), t, ("value",), (0,))
        sx, sy = sample(tl.get("scale"), t, ("x", "y"), (1, 1))
        local = trs(bone.get("x", 0) + dx, bone.get("y", 0) + dy, bone.get("rotation", 0) + dr,
                    bone.get("scaleX", 1) * sx, bone.get("scaleY", 1) * sy)
        world[bone["name"]] = mul(world[bone["parent"]], local) if "parent" in bone else local
    out = []
    for i, p in enumerate(skel["parts"]):
        tl = anim.get("parts", {}).get(p["name"], {})
        alpha = sample(tl.get("alpha"), t, ("value",), (p.get("alpha", 1),))[0]  # a timeline sets it
        picture = p["picture"]
        for k in tl.get("attachment", []):
            if k["time"] <= t:
                picture = {"default": p["picture"], "none": None}.get(k["name"], p.get("attachments", {}).get(k["name"]))
        if picture is None:
            continue
        m = mul(world[p["bone"]], trs(p.get("x", 0), p.get("y", 0), p.get("rotation", 0), 1, 1))
        out.append((p.get("order", 0), i, picture, m, p["size"], p.get("pivot", [0.5, 0.5]), max(0, min(1, alpha))))
    out.sort(key=lambda e: (e[0], e[1]))
    return out


# ---------------------------------------------------------------- SVG

_cache = {}


def picture_markup(path, prefix):
    if path not in _cache:
        with open(os.path.join(ASSETS, path)) as f:
            text = f.read()
        m = re.search(r'<svg[^>]*viewBox="([^"]+)"[^>]*>(.*)</svg>', text, re.S)
        _cache[path] = ([float(v) for v in m.group(1).split()], m.group(2))
    box, inner = _cache[path]
    inner = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', inner)
    inner = re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#{prefix}{m.group(1)})', inner)
    return box, inner


def figure(skel, anim, t, serial):
    out = []
    for n, (order, i, picture, m, size, pivot, alpha) in enumerate(pose(skel, anim, t)):
        box, inner = picture_markup(picture, f"p{serial}_{n}_")
        w, h = size
        fit = f"scale({w / box[2]:g},{h / box[3]:g}) translate({-box[0]:g},{-box[1]:g})"
        out.append(f'<g transform="matrix({" ".join(f"{v:.4f}" for v in m)})" opacity="{alpha:.3f}">'
                   f'<g transform="translate({-pivot[0] * w:g},{pivot[1] * h:g}) scale(1,-1) {fit}">{inner}</g></g>')
    return "\n".join(out)


def cell(skel, anim, t, x, y, serial, label):
    # characters: the skeleton origin (the feet) near the bottom of the cell on a
    # ground line; the hand: its origin in the middle, with a target dot under
    # the fingertip
    hand = skel["skeleton"] == "TutorHand"
    oy = 125 if hand else 205
    mark = (f'<circle cx="{x + 100 - 38:g}" cy="{y + oy + 38:g}" r="5" fill="#E5484D"/>\n' if hand else
            f'<path d="M{x + 30} {y + oy} L{x + 170} {y + oy}" stroke="#8FBF6A" stroke-width="2"/>\n')
    return (mark + f'<g transform="translate({x + 100:g},{y + oy:g}) scale(1,-1)">{figure(skel, anim, t, serial)}</g>\n'
            f'<!-- {label} -->\n')


def render(svg_text, png, scale=1.0):
    src = png[:-4] + ".svg" if png.endswith(".png") else png + ".svg"
    with open(src, "w") as f:
        f.write(svg_text)
    if shutil.which("rsvg-convert"):
        subprocess.run(["rsvg-convert", "-z", str(scale), "-o", png, src], check=True)
    else:
        subprocess.run(["convert", "-density", str(int(96 * scale)), src, png], check=True)
    print(png)


def load(path):
    with open(path if os.path.isabs(path) else os.path.join(ROOT, path)) as f:
        return json.load(f)


def blink_time(skel):
    for k in skel["animations"]["Idle"].get("parts", {}).get("eyes", {}).get("attachment", []):
        if k["name"] == "closed":
            return k["time"] + 0.02
    return 0.5


def sheet(out, scale, moments=SHEET_MOMENTS, files=CHARACTER_FILES):
    cells = []
    for r, name in enumerate(files):
        skel = load(f"assets/characters/{name}/{name}.json")
        for col, (anim, t) in enumerate(moments):
            t = blink_time(skel) if t is None else t
            cells.append(cell(skel, anim, t, col * 200, r * 250, r * 100 + col, f"{name} {anim} {t}"))
    w, h = 200 * len(moments), 250 * len(files)
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<rect width="{w}" height="{h}" fill="#DFF3FF"/>\n' + "".join(cells) + "</svg>\n")
    render(text, out, scale)


def strip(path, anim, out, scale, count=8):
    skel = load(path)
    d = skel["animations"][anim]["duration"]
    cells = [cell(skel, anim, d * i / (count - 1), i * 200, 0, i, f"{anim} {i}") for i in range(count)]
    w = 200 * count
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="250" viewBox="0 0 {w} 250">\n'
            f'<rect width="{w}" height="250" fill="#DFF3FF"/>\n' + "".join(cells) + "</svg>\n")
    render(text, out, scale)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("skeleton", nargs="?")
    ap.add_argument("animation", nargs="?", default="Idle")
    ap.add_argument("time", nargs="?", type=float, default=0.0)
    ap.add_argument("-o", "--out", default="/tmp/cast_preview.png")
    ap.add_argument("--sheet", metavar="PNG")
    ap.add_argument("--hand", metavar="PNG", help="the tutorial hand at its key moments")
    ap.add_argument("--strip", action="store_true", help="eight moments of one animation")
    ap.add_argument("--scale", type=float, default=1.0)
    a = ap.parse_args()
    if a.sheet:
        sheet(a.sheet, a.scale)
    elif a.hand:
        sheet(a.hand, a.scale, HAND_MOMENTS, ["hand"])
    elif a.strip:
        strip(a.skeleton, a.animation, a.out, a.scale)
    elif a.skeleton:
        skel = load(a.skeleton)
        text = ('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="250" viewBox="0 0 200 250">\n'
                '<rect width="200" height="250" fill="#DFF3FF"/>\n' + cell(skel, a.animation, a.time, 0, 0, 0, "")
                + "</svg>\n")
        render(text, a.out, a.scale)
    else:
        ap.error("give a skeleton, --sheet or --hand")


if __name__ == "__main__":
    sys.exit(main())
