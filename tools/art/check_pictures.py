"""Checks the pictures against what the game's small SVG reader can draw, and the layouts against the files.

python3 tools/art/check_pictures.py [GAME...]   -> prints problems, exits 1 if there are any
(GAME: forms, cooking, food, sorting, placeroom, colors, memory; only their scenes are held to the
screen shapes)
"""

import json
import math
import os
import re
import sys
import xml.etree.ElementTree as ET

import screen_shapes

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
PICTURES = os.path.join(ASSETS, "pictures")

NS = "{http://www.w3.org/2000/svg}"
ALLOWED = {"svg", "defs", "g", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon",
           "linearGradient", "radialGradient", "stop"}
FORBIDDEN_ATTRS = {"style", "filter", "clip-path", "mask", "href", "{http://www.w3.org/1999/xlink}href"}
URL = re.compile(r"url\(#([^)]+)\)")
MIN_TARGET_GAP = 140
HOP = 200  # a right drop hops the thing 2 world units (of 100 design pixels) up and back


def check_svg(file):
    problems = []
    root = ET.parse(file).getroot()
    if root.tag != NS + "svg":
        return [f"{file}: root is not <svg>"]
    for key in ("width", "height", "viewBox"):
        if key not in root.attrib:
            problems.append(f"{file}: no {key}")
    seen_ids = set()
    for element in root.iter():
        tag = element.tag.replace(NS, "")
        if tag not in ALLOWED:
            problems.append(f"{file}: <{tag}> is not drawn by the game")
        for key, value in element.attrib.items():
            if key in FORBIDDEN_ATTRS:
                problems.append(f"{file}: attribute {key} on <{tag}>")
            for ref in URL.findall(value):
                if ref not in seen_ids:     # the reader resolves references as it goes
                    problems.append(f"{file}: {ref} used before it is defined")
        if tag in ("linearGradient", "radialGradient"):
            if element.get("gradientUnits") != "userSpaceOnUse":
                for key in ("x1", "y1", "x2", "y2", "cx", "cy", "r"):
                    if key in element.attrib and not element.get(key).endswith("%"):
                        problems.append(f"{file}: {key} of a bounding-box gradient must be a percentage")
            seen_ids.add(element.get("id"))
    return problems


def size_of(relative):
    root = ET.parse(os.path.join(ASSETS, relative)).getroot()
    return [float(root.get("width")), float(root.get("height"))]


def check_file_ref(relative, where, size=None):
    path = os.path.join(ASSETS, relative)
    if not os.path.isfile(path):
        return [f"{where}: {relative} does not exist"]
    if size is not None and [float(v) for v in size] != size_of(relative):
        return [f"{where}: size {size} differs from {relative} ({size_of(relative)})"]
    return []


def check_menu(layout):
    problems = []
    expected = ["Colors", "Forms", "PlaceRoom", "Food", "Search", "Cooking", "Sorting", "Sizes", "Memory"]
    buttons = layout["buttons"]
    if sorted(buttons) != sorted(expected):
        problems.append(f"menu: buttons {sorted(buttons)}")
    minimum_positions = {"PlaceRoom": 2, "Search": 3, "Cooking": 2, "Sorting": 4, "Memory": 2}
    minimum_parts = {"Colors": 2, "Forms": 4, "PlaceRoom": 1, "Food": 4, "Search": 1, "Cooking": 1,
                     "Sorting": 2, "Sizes": 3, "Memory": 1}
    cells = set()
    for index, mode in enumerate(expected):
        entry = buttons.get(mode)
        if entry is None:
            continue
        if entry["grid"] != [index % 3, index // 3]:
            problems.append(f"menu {mode}: grid {entry['grid']}")
        cells.add(tuple(entry["grid"]))
        problems += check_file_ref(entry["base"], f"menu {mode}", layout["buttonSize"])
        if len(entry["parts"]) < minimum_parts[mode]:
            problems.append(f"menu {mode}: {len(entry['parts'])} parts")
        if len(entry["positions"]) < minimum_positions.get(mode, 0):
            problems.append(f"menu {mode}: {len(entry['positions'])} positions")
        for part in entry["parts"]:
            problems += check_file_ref(part["sprite"], f"menu {mode}", part["size"])
            if any(abs(v) > layout["buttonSize"][0] / 2 for v in part["pos"]):
                problems.append(f"menu {mode}: part at {part['pos']} is off the card")
    if len(cells) != 9:
        problems.append("menu: two buttons share a grid cell")
    return problems


def check_room(layout):
    problems = check_file_ref(layout["picture"], "room", layout["size"])
    objects = layout["objects"]
    if len(objects) < 10:
        problems.append(f"room: only {len(objects)} objects")
    # what every screen shows whole: the view, or without one the picture
    half_w, half_h = [v / 2 for v in layout.get("view", layout["size"])]
    for item in objects:
        problems += check_file_ref(item["sprite"], f"room {item['name']}", item["size"])
        problems += check_file_ref(item["place"], f"room {item['name']}", item["size"])
        x, y = item["target"]
        w, h = item["size"]
        if abs(x) + w / 2 > half_w or abs(y) + h / 2 > half_h:
            problems.append(f"room {item['name']}: place reaches off the room")
        elif y + HOP + h / 2 > half_h:
            problems.append(f"room {item['name']}: its hop on a right drop leaves the top of the screen")
    for i, a in enumerate(objects):
        for b in objects[i + 1:]:
            gap = math.dist(a["target"], b["target"])
            if gap < MIN_TARGET_GAP:
                problems.append(f"room: {a['name']} and {b['name']} places are {gap:.0f} px apart")
    tx, ty = layout["tray"]
    if abs(tx) > half_w or abs(ty) > half_h:
        problems.append(f"room: the tray at {layout['tray']} is off the room")
    return problems


def check_food_and_sorting_scenes(games=("food", "sorting")):
    """The Sorting scenes and the further Food scenes (a folder each under their game's): every picture their
    layout names exists at its size, and every guest, bubble, target, piece and figure fits every
    screen shape clear of the corner buttons and of each other, with drop boxes covering the targets."""
    import food_kit
    import sorting_kit
    problems = []
    # the kitchen, the first Sorting scene, holds to the same checks
    for game, kit, first in (("food", food_kit, False), ("sorting", sorting_kit, True)):
        if game not in games:
            continue
        for scene in [""] * first + sorted(os.listdir(os.path.join(PICTURES, game))):
            file = os.path.join(PICTURES, game, scene, "layout.json")
            if not os.path.isfile(file):
                continue
            where = f"{game}/{scene}".rstrip("/")
            with open(file, encoding="utf-8") as f:
                layout = json.load(f)
            problems += check_file_ref(layout["picture"], where, layout["size"])
            entries = [f for g in layout.get("guests", []) for f in g["foods"]] + layout.get("foods", [])
            entries += [t[part] for t in layout.get("targets", [])
                        for part in ("body", "inside", "sign", "doorClosed", "doorOpen")]
            for entry in entries:
                problems += check_file_ref(entry["sprite"], where, entry["size"])
            problems += [f"{where}: {p}" for p in kit.problems(layout)]
    return problems


def check_colors(layout, where):
    problems = check_file_ref(layout["picture"], where, layout["size"])
    baskets, things = layout["baskets"], layout["things"]
    if len(baskets) != 3 or len(layout["spots"]) != len(baskets):
        problems.append(f"{where}: {len(baskets)} containers, {len(layout['spots'])} spots")
    for basket in baskets:
        problems += check_file_ref(basket["front"], f"{where} {basket['name']}", basket["frontSize"])
    for index in range(len(baskets)):
        count = sum(1 for t in things if t["basket"] == index)
        if count != 3:
            problems.append(f"{where}: container {index} has {count} things, a game of three sets needs 3")
    for item in things:
        problems += check_file_ref(item["sprite"], f"{where} {item['name']}", item["size"])
    return problems


def layouts_under(game):
    """The game's layout files: its own, and one in each folder of another scene."""
    found = []
    for folder, _, files in sorted(os.walk(os.path.join(PICTURES, game))):
        if "layout.json" in files:
            found.append(os.path.join(folder, "layout.json"))
    return found


def check_memory_scenes():
    """The Memory scenes: every picture their layout names exists, every thing on its shelf and
    every choice fits every screen shape clear of the corner buttons and of each other, a vanished
    thing is out of sight, and each choice lies wholly on the mat drawn under it; the further
    scenes' cast as well."""
    import memory_art
    import memory_garden_art
    import memory_kit
    import memory_kitchen_art
    problems = []
    for folder, mats, with_cast in (("memory", memory_art.MATS, False),
                                    (memory_kitchen_art.FOLDER, memory_kitchen_art.MATS, True),
                                    (memory_garden_art.FOLDER, memory_garden_art.MATS, True)):
        with open(os.path.join(PICTURES, folder, "layout.json"), encoding="utf-8") as f:
            layout = json.load(f)
        problems += check_file_ref(layout["picture"], folder, layout["size"])
        for s in layout["sets"]:
            for o in s["objects"]:
                problems += check_file_ref(o["sprite"], f"{folder} {s['name']}/{o['name']}")
                for c in o["choices"]:
                    problems += check_file_ref(c["sprite"], f"{folder} {s['name']}/{o['name']}")
        problems += [f"{folder}: {p}" for p in memory_kit.problems(layout, mats, with_cast)]
    return problems


def check_drag_scenes(games=("forms", "cooking")):
    """Every shape board and dish on every screen shape: pieces, holes, hops, pours and the cast
    wholly on screen and clear of the corner buttons and of each other, every drop box covering
    its target."""
    problems = []
    for game in ("forms", "cooking"):
        if game not in games:
            continue
        for file in layouts_under(game):
            where = os.path.relpath(os.path.dirname(file), PICTURES)
            with open(file, encoding="utf-8") as f:
                layout = json.load(f)
            problems += check_file_ref(layout["picture"], where, layout["size"])
            for entry in layout.get("shapes", []) + layout.get("ingredients", []):
                if "sprite" in entry:
                    problems += check_file_ref(entry["sprite"], f"{where} {entry['name']}", entry["size"])
                else:
                    problems += check_file_ref(entry["skeleton"], f"{where} {entry['name']}")
            problems += [f"{where}: {p}" for p in screen_shapes.problems(screen_shapes.drag_scene_things(layout),
                                                                          layout.get("view"))]
            problems += [f"{where}: {p}" for p in screen_shapes.drop_box_problems(layout)]
            problems += [f"{where}: {p}" for p in sorted(set(screen_shapes.cast_problems(layout)))]
    return problems


def main(games):
    """games: whose scenes to hold to the screen shapes (every one of them when none are named); every
    picture is checked against the SVG subset whatever is named."""
    games = games or ("forms", "cooking", "food", "sorting", "placeroom", "colors", "memory")
    problems = check_drag_scenes(games) + check_food_and_sorting_scenes(games)
    if "memory" in games:
        problems += check_memory_scenes()
    count = 0
    for folder, _, files in os.walk(PICTURES):
        for name in sorted(files):
            if name.endswith(".svg"):
                count += 1
                problems += check_svg(os.path.join(folder, name))
    with open(os.path.join(PICTURES, "menu", "layout.json"), encoding="utf-8") as f:
        problems += check_menu(json.load(f))
    for file in layouts_under("placeroom") if "placeroom" in games else []:
        with open(file, encoding="utf-8") as f:
            problems += [f"{os.path.relpath(file, PICTURES)}: {p}" for p in check_room(json.load(f))]
    for file in layouts_under("colors") if "colors" in games else []:
        with open(file, encoding="utf-8") as f:
            problems += check_colors(json.load(f), os.path.relpath(file, PICTURES))
    for problem in problems:
        print(problem)
    print(f"{count} pictures checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
