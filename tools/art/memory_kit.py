"""What every further Memory scene shares: where its things stand and its choices appear,
where its cast stands, its layout file and its screen check.

A Memory scene shows one set of things at a time on a long shelf (or a bench);
one of them hops, flies up out of sight and vanishes, and three choices appear
in a row below, each on a mat of its own drawn in the picture. The choices of
a thing are other things of the scene that are not in its set, and the thing
itself on the right mat.

The cast stands clear of both rows on every screen shape: the two onlookers a
little further back, at the ends of the shelf, and the visitor comes up from
below in the front left corner (a MomCow onlooker, who stands 100 px lower,
only ever stands on the right; a Pig stands 40 px higher).

Drawing coordinates are SVG pixels of the 1920 x 1080 picture (y down); the
layout file takes points from the picture's middle, y up (layouts.from_room).
"""

import random

import fit_check
import layouts
import screen_shapes

SHELF_TOP = 540               # the board the things stand on
THING_XS = (620, 960, 1300)   # where three things stand; two stand at PAIR_XS, one in the middle
PAIR_XS = (740, 1180)
SLOT_Y = 850                  # the middle of the row of choices
SLOT_XS = (660, 960, 1260)
CHOICE_BOX = (190, 190)
WIN_SCORE = 5
FLOWN = 750                   # a vanished thing waits this far above its place, out of sight

# the cast: onlookers' feet at the ends of the shelf, the visitor's in the front left corner
ONLOOKER_FEET = ((362, 716), (1558, 716))
ONLOOKER_HEIGHT = 210
VISITOR_X = 362
VISITOR_FEET_Y = 976
VISITOR_HEIGHT = 240


def places(count):
    """Where the things of a set of `count` stand along the shelf."""
    return {1: (960,), 2: PAIR_XS, 3: THING_XS}[count]


def cast(characters):
    x = VISITOR_X - fit_check.W // 2
    return {**layouts.cast(characters, visitor_height=VISITOR_HEIGHT, jump_in_x=(x - 10, x + 10)),
            "jumpInY": fit_check.H // 2 - VISITOR_FEET_Y,
            "leftOnlooker": layouts.from_room(*ONLOOKER_FEET[0]),
            "rightOnlooker": layouts.from_room(*ONLOOKER_FEET[1]), "onlookerHeight": ONLOOKER_HEIGHT}


def layout(picture, picture_name, things, sets, characters, seed, scale=1.0):
    """things: name -> Picture, shown on the shelf `scale` times the size it is drawn at; sets: (name, [thing names]) in
    the order the scene holds them. Each thing's wrong choices are other things of the scene, drawn
    at random (seeded, so that the file is the same at every run) from those not in its set."""
    rng = random.Random(seed)
    names = list(things)
    out_sets = []
    for set_name, members in sets:
        objects = []
        for name, x in zip(members, places(len(members))):
            pic = things[name]
            w, h = round(pic.Width * scale), round(pic.Height * scale)
            others = [n for n in names if n not in members]
            rng.shuffle(others)
            right = rng.randrange(len(SLOT_XS))
            shown = [name if j == right else others.pop() for j in range(len(SLOT_XS))]
            objects.append({"name": name, "sprite": layouts.asset(pic), "size": [w, h],
                            "pos": layouts.from_room(x, SHELF_TOP - h / 2),
                            "choices": [{"sprite": layouts.asset(things[n])} for n in shown], "right": right})
        out_sets.append({"name": set_name, "objects": objects})
    # the game keeps its own wait before the hint: no idle seconds here
    return {**layouts.scene_keys(picture, picture_name, win_score=WIN_SCORE, cast=cast(characters)),
            "choiceSlots": [layouts.from_room(x, SLOT_Y) for x in SLOT_XS], "choiceBox": list(CHOICE_BOX),
            "sets": out_sets}


def figures(cast_keys):
    """The cast as the game places it, each figure as drawn and as touched (a calf's touch box is
    the larger): the onlookers on their points, a MomCow (only ever on the right) lower and a Pig
    higher; the visitor at either end of where it comes up."""
    names = cast_keys["characters"]

    def box(x, y, height, who):
        return screen_shapes.union([fit_check.body_box(x, y, height), screen_shapes.body_box(x, y, height, who)])

    out = []
    height = cast_keys.get("onlookerHeight", 260)
    for side, key, default in (("left", "leftOnlooker", (-835, -500)), ("right", "rightOnlooker", (835, -500))):
        x, y = fit_check.from_layout(cast_keys.get(key, default))
        for who in names:
            if who == "MomCow" and side == "left":
                continue
            out.append((f"the {side} onlooker", box(x, y - screen_shapes.SIDE_LIFT.get(who, 0), height, who)))
    feet_y = fit_check.H / 2 - cast_keys.get("jumpInY", -600)
    for x in cast_keys.get("jumpInX", (-550, 550)):
        for who in [n for n in names if n in screen_shapes.JUMPERS]:
            out.append(("the visitor", box(fit_check.W / 2 + x, feet_y, cast_keys.get("visitorHeight", 340), who)))
    return out


def things(layout_keys):
    """Every thing where it stands, and every choice slot (a choice fills its box)."""
    out = []
    for s in layout_keys["sets"]:
        for o in s["objects"]:
            out.append((f"{s['name']}/{o['name']}", fit_check.box_at(*fit_check.from_layout(o["pos"]), *o["size"])))
    return out


def slots(layout_keys):
    w, h = layout_keys.get("choiceBox", CHOICE_BOX)
    return [(f"choice {j + 1}", fit_check.box_at(*fit_check.from_layout(p), w, h))
            for j, p in enumerate(layout_keys["choiceSlots"])]


def mat_problems(layout_keys, mats):
    """mats: (cx, cy, rx, ry) ellipses drawn under the choice slots, SVG pixels. Each choice lies
    wholly on its mat (a choice whose picture reaches past its mat can vanish on what lies around)."""
    out = []
    w, h = layout_keys.get("choiceBox", CHOICE_BOX)
    for j, point in enumerate(layout_keys["choiceSlots"]):
        x, y = fit_check.from_layout(point)
        under = [(cx, cy, rx, ry) for cx, cy, rx, ry in mats if abs(cx - x) + w / 2 <= rx and abs(cy - y) + h / 2 <= ry]
        if not under:
            out.append(f"choice {j + 1} reaches past its mat")
    return out


def problems(layout_keys, mats, with_cast=True):
    """Every thing and choice wholly on screen at every shape (of the layout's view, when it has
    one), clear of the corner buttons and of each other (the things of one set, the choices of one
    row); a vanished thing out of sight; each choice on its mat; with_cast: every figure on screen,
    clear of the things, the choices and the other figures, and a cast that always leaves a visitor."""
    on_shelf, row = things(layout_keys), slots(layout_keys)
    view = layout_keys.get("view")
    out = fit_check.problems(on_shelf + row, view)
    for s in layout_keys["sets"]:
        members = [t for t in on_shelf if t[0].startswith(s["name"] + "/")]
        out += fit_check.clashes(members, members, same_list=True)
    out += fit_check.clashes(row, row, same_list=True)
    out += fit_check.clashes(on_shelf, row)
    for what, (l, t, r, b) in on_shelf:
        for shape, width, height in fit_check.SHAPES:
            if fit_check.overlaps((l, t - FLOWN, r, b - FLOWN), fit_check.visible(width, height, view)):
                out.append(f"{what} is still seen on a {shape} screen when it has flown away")
    out += mat_problems(layout_keys, mats)
    if with_cast:
        cast_keys = layout_keys["cast"]
        cast_boxes = figures(cast_keys)
        out += fit_check.problems(cast_boxes, view)
        out += fit_check.clashes(cast_boxes, on_shelf) + fit_check.clashes(cast_boxes, row)
        out += fit_check.clashes(cast_boxes, cast_boxes, same_list=True)
        if len(set(screen_shapes.JUMPERS) & set(cast_keys["characters"])) < 3:
            out.append("the cast leaves no visitor when two of its jumpers stand at the sides")
    return sorted(set(out), key=out.index)
