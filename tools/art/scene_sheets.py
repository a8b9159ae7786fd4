"""Preview sheets of the Food, Sorting and Memory scenes as the game lays them out.

Each sheet is the scene's picture with its pieces where they wait (and, for
Sorting, its targets open or shut), the figures' boxes in grey, and the frames
of the 4:3 and 19.5:9 screens with their corner buttons, so that a cut edge or
a covered piece shows at a glance. The cast itself is drawn by the game: see
it in the game's own screenshots.
"""

import fit_check
import food_art
import sorting_kit
from preview import compose
from svgkit import Picture, rect, path, num

FRAME = {"4:3": "#E5484D", "19.5:9": "#3F8FE8"}


def _overlay(name, boxes):
    """Frames of two screen shapes, their corner buttons, and grey boxes where figures stand."""
    pic = Picture(name, fit_check.W, fit_check.H)
    for what, (l, t, r, b) in boxes:
        pic.add(rect(l, t, r - l, b - t, 16, "#5A4A6A", None, opacity=0.22))
    for shape, width, height in fit_check.SHAPES:
        if shape not in FRAME:
            continue
        l, t, r, b = fit_check.visible(width, height)
        pic.add(rect(l + 2, t + 2, r - l - 4, b - t - 4, 0, "none", FRAME[shape], 4, stroke_dasharray="18 10"))
        for l, t, r, b in fit_check.corner_buttons(width, height).values():
            pic.add(path(f"M{num(l)} {num(t)} H{num(r)} V{num(b)} H{num(l)} Z", FRAME[shape], None, opacity=0.35))
    return pic


def _at(pic, point, scale=1.0):
    x, y = fit_check.from_layout(point)
    return (pic, x, y, scale, 0)


def food_sheet(name, layout, pictures):
    """The scene with one set of foods waiting and every bubble showing a food."""
    by_asset = {f"pictures/{p.Name}.svg": p for p in pictures}
    placements = [(by_asset[layout["picture"]], fit_check.W / 2, fit_check.H / 2, 1, 0)]
    bubble = food_art.bubble()
    figures = []
    for i, guest in enumerate(layout["guests"]):
        food = by_asset[guest["foods"][0]["sprite"]]
        placements.append(_at(food, guest["spot"]))
        placements.append(_at(bubble, guest["bubble"]))
        bx, by = guest["bubble"]
        ox, oy = layout["bubbleFoodOffset"]
        placements.append(_at(food, (bx + ox, by + oy), layout["bubbleFoodSize"][0] / food.Width))
        x, y = fit_check.from_layout(guest["feet"])
        figures.append((guest["type"], fit_check.body_box(x, y, guest["height"])))
    figures += fit_check.cast_things(layout.get("cast", {}))
    placements.append((_overlay(name + "_frames", figures), fit_check.W / 2, fit_check.H / 2, 1, 0))
    return compose(name, fit_check.W, fit_check.H, placements)


def sorting_sheet(name, layout, pictures, held):
    """The scene with the first food waiting; held: the targets as they are while a food is held."""
    by_asset = {f"pictures/{p.Name}.svg": p for p in pictures}
    placements = [(by_asset[layout["picture"]], fit_check.W / 2, fit_check.H / 2, 1, 0)]
    for target in layout["targets"]:
        parts = ["body", "inside", "doorOpen"] if held else ["body", "doorClosed", "sign"]
        for part in parts:
            entry = target[part]
            placements.append(_at(by_asset[entry["sprite"]], entry["pos"]))
    first = by_asset[layout["foods"][0]["sprite"]]
    placements.append(_at(first, layout["spots"][0], 1.3 if not held else 1.0))
    if held:
        # the food hovering over its target
        target = layout["targets"][layout["foods"][0]["target"]]
        placements.append(_at(first, target["pos"], 1.3))
    figures = sorting_kit.figures(layout)
    placements.append((_overlay(name + "_frames", figures), fit_check.W / 2, fit_check.H / 2, 1, 0))
    return compose(name, fit_check.W, fit_check.H, placements)


def memory_sheet(name, layout, pictures, set_index, vanished):
    """The scene with one of its sets on the shelf; vanished: the set's first thing gone and its
    choices on their mats, as the child sees them when the question is asked."""
    import memory_kit
    by_asset = {f"pictures/{p.Name}.svg": p for p in pictures}
    placements = [(by_asset[layout["picture"]], fit_check.W / 2, fit_check.H / 2, 1, 0)]
    chosen = layout["sets"][set_index]["objects"]
    for k, thing in enumerate(chosen):
        if not (vanished and k == 0):
            placements.append(_at(by_asset[thing["sprite"]], thing["pos"]))
    if vanished:
        box_w, box_h = layout["choiceBox"]
        for choice, slot in zip(chosen[0]["choices"], layout["choiceSlots"]):
            pic = by_asset[choice["sprite"]]
            placements.append(_at(pic, slot, min(box_w / pic.Width, box_h / pic.Height)))
    figures = memory_kit.figures(layout["cast"])
    placements.append((_overlay(name + "_frames", figures), fit_check.W / 2, fit_check.H / 2, 1, 0))
    return compose(name, fit_check.W, fit_check.H, placements)


def contact(name, pictures, background="#E8E4EC"):
    from preview import contact_sheet
    return contact_sheet(name, pictures, cell=200, columns=8, background=background)

