"""What of a 1920x1080 scene picture each screen shape shows, and what covers what there.

The game fits its camera to the picture: a screen narrower than 16:9 shows the
picture's full height and cuts its sides, a wider one shows its full width and
cuts its top and bottom. The back button (top left) and the timer button (top
right) sit on a canvas that scales with the screen's height.

Boxes are (left, top, right, bottom) in picture pixels, y down, origin at the
picture's top left; layout files give points from the picture's middle, y up
(`from_layout` turns one into the other).
"""

W, H = 1920, 1080
SHAPES = [("4:3", 1024, 768), ("16:10", 1280, 800), ("16:9", 1920, 1080), ("19.5:9", 1950, 900)]
BACK = (120, 120, 140)      # the back button: its middle from the top-left corner and its size, canvas units
TIMER = (95, 95, 130)       # the timer button, from the top-right corner
BODY_WIDTH = 0.8            # a standing figure is a box this part of its height wide, on its feet


def from_layout(point):
    return W / 2 + point[0], H / 2 - point[1]


def to_layout(x, y):
    return [round(x - W / 2), round(H / 2 - y)]


def box_at(x, y, w, h):
    return (x - w / 2, y - h / 2, x + w / 2, y + h / 2)


def body_box(feet_x, feet_y, height):
    return (feet_x - BODY_WIDTH * height / 2, feet_y - height, feet_x + BODY_WIDTH * height / 2, feet_y)


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def inside(a, b):
    return a[0] >= b[0] and a[1] >= b[1] and a[2] <= b[2] and a[3] <= b[3]


def visible(width, height):
    aspect = width / height
    half_w, half_h = min(W / 2, H / 2 * aspect), min(H / 2, W / 2 / aspect)
    return (W / 2 - half_w, H / 2 - half_h, W / 2 + half_w, H / 2 + half_h)


def seen_by_all():
    """The part of the picture every screen shape shows."""
    boxes = [visible(w, h) for _, w, h in SHAPES]
    return (max(b[0] for b in boxes), max(b[1] for b in boxes), min(b[2] for b in boxes), min(b[3] for b in boxes))


def corner_buttons(width, height):
    left, top, right, bottom = visible(width, height)
    unit = (bottom - top) / 1080     # picture pixels per canvas unit
    bx, by, bs = BACK
    tx, ty, ts = TIMER
    return {"back button": (left + (bx - bs / 2) * unit, top + (by - bs / 2) * unit,
                            left + (bx + bs / 2) * unit, top + (by + bs / 2) * unit),
            "timer button": (right - (tx + ts / 2) * unit, top + (ty - ts / 2) * unit,
                             right - (tx - ts / 2) * unit, top + (ty + ts / 2) * unit)}


def problems(things):
    """things: (what, box) pairs that must be wholly on screen and clear of the corner buttons."""
    out = []
    for name, width, height in SHAPES:
        screen = visible(width, height)
        buttons = corner_buttons(width, height)
        for what, box in things:
            if not inside(box, screen):
                out.append(f"{what} is cut by the {name} screen's edge")
            for button, button_box in buttons.items():
                if overlaps(box, button_box):
                    out.append(f"{what} is under the {button} on a {name} screen")
    return out


def clashes(first, second, same_list=False):
    """Every pair of a box of `first` and one of `second` that overlap (pairs of one name are one thing)."""
    out = []
    for i, (a, box_a) in enumerate(first):
        for b, box_b in (second[i + 1:] if same_list else second):
            if a != b and overlaps(box_a, box_b):
                out.append(f"{a} and {b} cover each other")
    return out


def covers(centre, tolerance, box, margin=12):
    """A drop tested within `tolerance` (x, y) of `centre` reaches every part of `box` but a `margin` rim."""
    x, y = centre
    tx, ty = tolerance
    return (x - tx <= box[0] + margin and x + tx >= box[2] - margin and
            y - ty <= box[1] + margin and y + ty >= box[3] - margin)


def cast_things(cast):
    """The figures a layout's "cast" puts on screen as the game places them: the two onlookers
    and the visitor at either end of where it jumps up and where it peeks in."""
    out = []
    if cast.get("onlookers", True):
        height = cast.get("onlookerHeight", 260)
        for side, default in (("leftOnlooker", (-835, -500)), ("rightOnlooker", (835, -500))):
            out.append((f"the {side[:-8]} onlooker", body_box(*from_layout(cast.get(side, default)), height)))
    height = cast.get("visitorHeight", 340)
    feet_y = H / 2 - cast.get("jumpInY", -600)
    jumpers = {"Bear", "Cow2", "MomCow", "Dog", "Rabbit"}
    names = cast.get("characters", [])
    if any(n in jumpers for n in names):
        for x in cast.get("jumpInX", (-550, 550)):
            out.append(("the visitor", body_box(W / 2 + x, feet_y, height)))
    # with onlookers at the sides only a jumper visits; without them anyone may, and the others peek in
    if not cast.get("onlookers", True) and any(n not in jumpers for n in names):
        out.append(("the visitor", body_box(*from_layout(cast.get("peekAt", (-890, -560))), height)))
    return out
