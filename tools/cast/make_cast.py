#!/usr/bin/env python3
"""Writes the cast into assets/characters/: one folder per character (and the
tutorial hand) with its part pictures and its skeleton file.

    python3 tools/cast/make_cast.py            # everything
    python3 tools/cast/make_cast.py Bear Pig   # some of it
"""

import json
import os
import re
import sys

import cast_rig
import hand_rig

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "characters")


def folder_name(name):
    return re.sub(r"(?<=[a-z])(?=[A-Z])", "_", name).lower()


def dump(obj, indent=0):
    """JSON with one key per line, except small flat objects (keys) on one line."""
    pad = "  " * indent
    if isinstance(obj, dict):
        if all(not isinstance(v, (dict, list)) or (isinstance(v, list) and all(isinstance(x, (int, float)) for x in v))
               for v in obj.values()) and len(obj) <= 12:
            return "{" + ", ".join(f"{json.dumps(k)}: {json.dumps(v)}" for k, v in obj.items()) + "}"
        inner = ",\n".join(f"{pad}  {json.dumps(k)}: {dump(v, indent + 1)}" for k, v in obj.items())
        return "{\n" + inner + "\n" + pad + "}"
    if isinstance(obj, list):
        if all(not isinstance(v, (dict, list)) for v in obj):
            return json.dumps(obj)
        inner = ",\n".join(f"{pad}  {dump(v, indent + 1)}" for v in obj)
        return "[\n" + inner + "\n" + pad + "]"
    return json.dumps(obj)


def rename_pictures(parts, folder):
    # pictures are generated under characters/<lower-case name>; the folder is snake_case
    for p in parts:
        p["picture"] = re.sub(r"^characters/[^/]+/", f"characters/{folder}/", p["picture"])
        for k, v in p.get("attachments", {}).items():
            p["attachments"][k] = re.sub(r"^characters/[^/]+/", f"characters/{folder}/", v)


def write(name, folder, skeleton, pictures):
    directory = os.path.join(OUT, folder)
    os.makedirs(directory, exist_ok=True)
    for old in os.listdir(directory):
        if old.endswith(".svg") and old not in pictures:
            os.remove(os.path.join(directory, old))
    for file, text in pictures.items():
        with open(os.path.join(directory, file), "w") as f:
            f.write(text)
    with open(os.path.join(directory, folder + ".json"), "w") as f:
        f.write(dump(cast_rig.round_all(skeleton)) + "\n")
    print(f"{name}: {len(pictures)} pictures, " +
          ", ".join(f"{a} {v['duration']:g}s" for a, v in skeleton["animations"].items()))


def make_character(name):
    c = cast_rig.CHARACTERS[name]
    pictures = {}
    bones, parts = cast_rig.build_rig(name, c, pictures)
    folder = folder_name(name)
    rename_pictures(parts, folder)
    skeleton = {"skeleton": name, "height": round(150 * c.get("scale", 1.0)), "bones": bones, "parts": parts,
                "animations": cast_rig.animations(name, c)}
    write(name, folder, skeleton, pictures)


def make_hand():
    pictures = {}
    bones, parts = hand_rig.build(pictures)
    skeleton = {"skeleton": "TutorHand", "height": 110, "bones": bones, "parts": parts,
                "animations": hand_rig.animations()}
    write("TutorHand", "hand", skeleton, pictures)


def main(names):
    wanted = names or list(cast_rig.CHARACTERS) + ["TutorHand"]
    for n in wanted:
        if n == "TutorHand":
            make_hand()
        else:
            make_character(n)


if __name__ == "__main__":
    main(sys.argv[1:])
