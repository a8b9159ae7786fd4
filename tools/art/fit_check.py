"""What covers what on a scene's picture, on top of screen_shapes' frames of the screen shapes.

Boxes are (left, top, right, bottom) in picture pixels, y down, origin at the
picture's top left; layout files give points from the picture's middle, y up
(`from_layout` turns one into the other).
"""

from screen_shapes import (W, H, SHAPES, box_at, corner_buttons, from_layout, inside, overlaps,  # noqa: F401
                           problems, visible)

BODY_WIDTH = 0.8            # a standing figure as drawn: a box this part of its height wide, on its feet


def body_box(feet_x, feet_y, height):
    """The whole drawn figure (ears and horns aside), wider than the touch box the game gives it."""
    return (feet_x - BODY_WIDTH * height / 2, feet_y - height, feet_x + BODY_WIDTH * height / 2, feet_y)


# Each figure as the game draws it standing in its idle: how far it reaches left and right of its
# feet and above them, in parts of its height (ears, horns and tails included; measured on the
# figures the game draws). Mirrored, left and right trade places.
FIGURE_EXTENTS = {
    "Bear": (0.29, 0.29, 1.02), "Cat": (0.30, 0.34, 1.12), "Cow1": (0.463, 0.463, 1.11),
    "Cow2": (0.457, 0.457, 1.05), "Dog": (0.37, 0.37, 1.0), "Lisa": (0.316, 0.427, 1.12),
    "MomCow": (0.463, 0.463, 1.11), "Pig": (0.318, 0.328, 1.09), "Rabbit": (0.29, 0.29, 1.3),
}
# a figure's outline is soft: boxes that meet by this much or less do not cover each other
FIGURE_TOUCH = 2


def figure_box(who, feet_x, feet_y, height, mirrored=False):
    """The box a figure of `who` fills as drawn, standing on its feet (picture pixels, y down),
    less FIGURE_TOUCH at every side."""
    left, right, top = FIGURE_EXTENTS[who]
    if mirrored:
        left, right = right, left
    t = FIGURE_TOUCH
    return (feet_x - left * height + t, feet_y - top * height + t, feet_x + right * height - t, feet_y - t)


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
