"""What of a 1920x1080 game picture each screen shape shows, and where the corner buttons cover it.

The game fits its camera to the picture: a screen narrower than 16:9 shows the
picture's full height and cuts its sides, a wider one shows its full width and
cuts its top and bottom. The back button (top left) and the timer button (top
right) sit on a canvas that scales with the screen's height. Boxes here are
(left, top, right, bottom) in picture pixels, y down.
"""

W, H = 1920, 1080
SHAPES = [("4:3", 1024, 768), ("16:10", 1280, 800), ("16:9", 1920, 1080), ("19.5:9", 1950, 900)]
HOP = 200           # a right drop hops the piece 2 world units (of 100 picture pixels) up and back
BACK = (120, 120, 140)     # the back button: its middle from the top-left corner, and its size (canvas units)
TIMER = (95, 95, 130)      # the timer button, from the top-right corner


# Where a drag scene's cast stands so that every figure is wholly on screen at every shape and
# clear of every piece: the onlookers in the bottom corners of the 4:3 view, their feet on the
# 19.5:9 view's bottom edge, the visitor rising there right of the waiting pieces, and the
# pieces' three spots sharing the rest of the bottom row.
ONLOOKER_FEET = ((362, 976), (1558, 976))   # room for a cow's ears inside the 4:3 view
ONLOOKER_HEIGHT = 240
VISITOR_X = (1292, 1312)          # the visitor comes up anywhere between these
VISITOR_FEET_Y = 976
VISITOR_HEIGHT = 220
SPOT_X = (589, 817, 1045)

# The figures as the game draws them (every part of their skeletons: ears, horns and tails too),
# per unit of their height: half their width, whichever way they face, and how far above their
# feet they reach; measured on what the game draws, with a little room for their idle sway.
FIGURES = {"Bear": (0.3, 1.03), "Cat": (0.35, 1.14), "Cow1": (0.48, 1.13), "Cow2": (0.47, 1.06),
           "DadBull": (0.47, 1.19), "Dog": (0.38, 1.01), "Lisa": (0.44, 1.14), "MomCow": (0.48, 1.13),
           "Pig": (0.35, 1.11), "Rabbit": (0.3, 1.31)}
WIDEST = (max(w for w, _ in FIGURES.values()), max(r for _, r in FIGURES.values()))
JUMPERS = ("Bear", "Cow2", "MomCow", "Dog")   # who visits while onlookers stand at the sides
# A figure's touch box, as the kit gives it: 120 x 150 skeleton units with its middle 72 above
# the feet, on a skeleton of the height below (the calves' rig is smaller, so at the same
# height their box is larger).
BODY = (120, 150, 72)
SKELETON_HEIGHT = {"Cow1": 126, "Cow2": 126, "DadBull": 159}


def body_box(feet_x, feet_y, height, who=None):
    s = height / SKELETON_HEIGHT.get(who, 150)
    w, h, middle = BODY
    return (feet_x - w * s / 2, feet_y - (middle + h / 2) * s, feet_x + w * s / 2, feet_y - (middle - h / 2) * s)


def figure_box(who, feet_x, feet_y, height):
    """A member of the cast (None: any of them) as the game draws it, its feet at (feet_x, feet_y)."""
    half, reach = FIGURES.get(who, WIDEST)
    return (feet_x - half * height, feet_y - reach * height, feet_x + half * height, feet_y + 0.02 * height)


def union(boxes):
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


def visible(width, height, view=None):
    """What a screen shows of the picture. A scene with a view (its layout's "view", the part every
    screen shows whole) has that part fill the screen along its tighter side and more of the
    picture along the other."""
    aspect = width / height
    if view:
        vw, vh = view
        half_h = max(vh / 2, vw / 2 / aspect)
        half_w = half_h * aspect
    else:
        half_w, half_h = min(W / 2, H / 2 * aspect), min(H / 2, W / 2 / aspect)
    return (W / 2 - half_w, H / 2 - half_h, W / 2 + half_w, H / 2 + half_h)


def corner_buttons(width, height, view=None):
    left, top, right, _ = visible(width, height, view)
    unit = (visible(width, height, view)[3] - top) / 1080     # picture pixels per canvas unit
    bx, by, bs = BACK
    tx, ty, ts = TIMER
    return {"back button": (left + (bx - bs / 2) * unit, top + (by - bs / 2) * unit,
                            left + (bx + bs / 2) * unit, top + (by + bs / 2) * unit),
            "timer button": (right - (tx + ts / 2) * unit, top + (ty - ts / 2) * unit,
                             right - (tx - ts / 2) * unit, top + (ty + ts / 2) * unit)}


def from_layout(point):
    """A layout's point (from the picture's middle, y up) in picture pixels (y down)."""
    return W / 2 + point[0], H / 2 - point[1]


def box_at(x, y, w, h):
    return (x - w / 2, y - h / 2, x + w / 2, y + h / 2)


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def inside(a, b):
    return a[0] >= b[0] and a[1] >= b[1] and a[2] <= b[2] and a[3] <= b[3]


def problems(things, view=None):
    """things: (what, box) pairs that must be wholly on screen and clear of the corner buttons;
    view: the scene's layout's "view", when it has one."""
    out = []
    for name, width, height in SHAPES:
        screen = visible(width, height, view)
        buttons = corner_buttons(width, height, view)
        for what, box in things:
            if not overlaps(box, screen):
                out.append(f"{what} is out of sight on a {name} screen")
            elif not inside(box, screen):
                out.append(f"{what} is cut by the {name} screen's edge")
            for button, button_box in buttons.items():
                if overlaps(box, button_box):
                    out.append(f"{what} is under the {button} on a {name} screen")
    return out


def drag_scene_things(layout):
    """The boxes a drag game's layout puts on screen: every piece at its spot, at its target, in its
    hop and along its pour. Layout positions are offsets from the picture's middle, y up."""

    things = []
    spots = layout["spots"]
    if "shapes" in layout:                     # a shape board: every shape has its own hole
        for shape in layout["shapes"]:
            w, h = shape["size"]
            things.append((f"{shape['name']} on its spot", box_at(*from_layout(spots[shape["spot"]]), w, h)))
            x, y = from_layout(shape["hole"])
            things.append((f"{shape['name']} in its hole", box_at(x, y, w, h)))
            things.append((f"{shape['name']} hopping in its hole", box_at(x, y - HOP, w, h)))
    for item in layout.get("ingredients", []):   # a dish: every spot's things go to one target
        w, h = item["size"]
        things.append((f"{item['name']} on its spot", box_at(*from_layout(spots[item["spot"]]), w, h)))
        x, y = from_layout(layout["targets"][item["spot"]])
        if item["kind"] == "hop":
            things.append((f"{item['name']} hopping in", box_at(x, y - HOP, w, h)))
        elif item["kind"] == "pour":
            for px, py in item["path"]:
                things.append((f"{item['name']} pouring", box_at(x + px, y - py, w, h)))
        else:
            things.append((f"{item['name']} cracking", box_at(x, y, w, h)))
    return things


def drop_box_problems(layout, margin=12):
    """A right drop is tested within the layout's drop tolerance of the target and anywhere on the
    target as drawn (the game gives every hole and the dish a drop area of their own): the two
    together must cover what a child sees as the target (a shape's hole, the whole dish), all but
    `margin` pixels of its edge."""
    tolerance = layout.get("dropTolerance")
    if tolerance is None:
        return []
    tx, ty = tolerance
    out = []

    def covers(target, box, area=None):
        x, y = from_layout(target)
        drop = (x - tx, y - ty, x + tx, y + ty)
        if area:
            drop = union([drop, area])
        return (drop[0] <= box[0] + margin and drop[2] >= box[2] - margin and
                drop[1] <= box[1] + margin and drop[3] >= box[3] - margin)

    for shape in layout.get("shapes", []):
        x, y = shape["hole"]
        w, h = shape["size"]
        hole = box_at(W / 2 + x, H / 2 - y, w, h)
        if not covers(shape["hole"], hole, hole):
            out.append(f"the drop box of {shape['name']}'s hole is smaller than the hole")
    if "bowl" in layout:
        bowl = layout["bowl"]
        fx, fy = bowl["frontAt"]
        dish = box_at(W / 2 + fx, H / 2 - fy, *bowl["frontSize"])
        for k, target in enumerate(layout["targets"]):
            if not covers(target, dish, dish):
                out.append(f"the drop box of target {k} does not cover the dish")
    return out


def cast_members(layout, drawn=False):
    """Every figure a drag scene's layout may put on screen, as the game places it: (where, who, box)
    for each of the roster at each side, each visitor at either end of where it comes up (with
    onlookers at the sides the game shows it at their height), and the cooks of a dish. The box is
    its touch box (the visitor at its layout's height, as the scenes were laid out), or with drawn
    what the game draws of it (the visitor at the onlookers' height when they stand at the sides,
    as the game shows it)."""
    def figure(who, x, y, height):
        return figure_box(who, x, y, height) if drawn else body_box(x, y, height, who)

    cast = layout.get("cast", {})
    roster = cast.get("characters", []) or [None]
    onlookers = cast.get("onlookers", True)
    out = []
    height = cast.get("visitorHeight", 340)
    if onlookers:
        side_height = cast.get("onlookerHeight", 260)
        for side, default in (("leftOnlooker", (-835, -500)), ("rightOnlooker", (835, -500))):
            x, y = from_layout(cast.get(side, default))
            out += [(f"the {side[:-8]} onlooker", who, figure(who, x, y - SIDE_LIFT.get(who, 0), side_height))
                    for who in roster]
        if drawn:
            height = side_height
    feet_y = H / 2 - cast.get("jumpInY", -600)
    visitors = [who for who in roster if not onlookers or who in JUMPERS] or [None]
    for x in cast.get("jumpInX", (-550, 550)):
        out += [("the visitor", who, figure(who, W / 2 + x, feet_y, height)) for who in visitors]
    for cook in layout.get("cooks", []):
        out.append((f"the cook {cook['type']}", cook["type"],
                    figure(cook["type"], *from_layout(cook["feet"]), cook.get("height", 300))))
    return out


def cast_things(layout):
    """The touch boxes of a drag scene's figures: where each stands, the box that holds whichever
    of the cast may stand there."""
    places = {}
    for where, _, box in cast_members(layout):
        places.setdefault(where, []).append(box)
    return [(where, union(boxes)) for where, boxes in places.items()]


# how much higher than the side point an onlooker stands (the character controller's rule)
SIDE_LIFT = {"MomCow": -100, "Pig": 40}


def cast_problems(layout):
    """Every figure wholly on screen at every shape, clear of the corner buttons, of every piece;
    as drawn, clear of the dish and of every other figure that may stand there with it (one member
    of the cast is in one place at a time); no cook twice. (The win window cheers with a member of
    the cast who is not on the screen.)"""
    figures = cast_things(layout)
    out = problems(figures, layout.get("view"))
    cooks = [cook["type"] for cook in layout.get("cooks", [])]
    roster = layout.get("cast", {}).get("characters", [])
    for who in cooks:
        if cooks.count(who) + roster.count(who) > 1:
            out.append(f"{who} is on screen twice")
    pieces = drag_scene_things(layout)
    for who, box in figures:
        for what, piece in pieces:
            if overlaps(box, piece):
                out.append(f"{who} covers {what}")
    members = cast_members(layout, drawn=True)
    if "bowl" in layout:
        fx, fy = layout["bowl"]["frontAt"]
        dish = box_at(W / 2 + fx, H / 2 - fy, *layout["bowl"]["frontSize"])
        out += [f"{where} ({who}) covers the dish" for where, who, box in members if overlaps(box, dish)]
    for i, (where, who, box) in enumerate(members):
        for other_where, other, other_box in members[i + 1:]:
            if where != other_where and who != other and overlaps(box, other_box):
                out.append(f"{where} ({who}) and {other_where} ({other}) cover each other")
    return out


def wholly_seen_cast(characters, visitor_x=VISITOR_X, visitor_height=VISITOR_HEIGHT, onlooker_height=ONLOOKER_HEIGHT):
    """A layout's "cast" (layouts.cast) standing where the constants above say, positions from the
    picture's middle, y up; a scene whose dish reaches further down or right may have a smaller cast
    (visitor_height, onlooker_height) or bring its visitor up further right (visitor_x, picture pixels)."""
    import layouts
    out = layouts.cast(characters, visitor_height=visitor_height, jump_in_x=[x - W // 2 for x in visitor_x])
    out.update({"jumpInY": H // 2 - VISITOR_FEET_Y,
                "leftOnlooker": [ONLOOKER_FEET[0][0] - W // 2, H // 2 - ONLOOKER_FEET[0][1]],
                "rightOnlooker": [ONLOOKER_FEET[1][0] - W // 2, H // 2 - ONLOOKER_FEET[1][1]],
                "onlookerHeight": onlooker_height})
    return out
