"""What the Colors scenes beyond the meadow share: their layout file, the eyes their
creatures have, and the checks that keep a scene playable on every screen shape.

A scene module gives its background, its three containers as Container records (the
front picture is drawn over whatever lands inside) and its nine things as
(name, drawing, container index); build() turns them into (pictures, layout) in the
format colors_art.build() writes. The checks refuse a scene where a container, a thing
waiting on its spot or a thing landed in its container reaches out of what every screen
shape shows, under a corner button, or where one of the cast stands (room_kit places the
onlookers in the bottom corners; the visitor comes up right of the spots).
"""

import math
from dataclasses import dataclass

import layouts
import room_kit
from svgkit import Picture, circle, WHITE

THING = 160           # things are drawn in a 160 px box
IDLE_SECONDS = 6
SETS = 3
VISITOR_HEIGHT = 300
JUMP_IN_X = (1260, 1285)         # the visitor comes up right of the spots, left of the right onlooker
PUPIL = "#3A2620"


@dataclass
class Container:
    Name: str
    X: float            # the middle of its opening (the rim's line), room pixels, y down
    Y: float
    Front: Picture
    FrontRim: float     # how far below the front picture's top edge its rim line lies
    Land: float = 24    # a thing lands this far above the middle of the opening


def eyes(pic, x, y, gap=22, r=7):
    """A pair of the cast's eyes (one when gap is 0): dark pupils with a white shine."""
    for ex in ((x,) if gap == 0 else (x - gap / 2, x + gap / 2)):
        pic.add(circle(ex, y, r, PUPIL, None), circle(ex - r * 0.3, y - r * 0.36, r * 0.34, WHITE, None))


def front_box(c):
    top = c.Y - c.FrontRim
    return (c.X - c.Front.Width / 2, top, c.X + c.Front.Width / 2, top + c.Front.Height)


def thing_box(x, y):
    return (x - THING / 2, y - THING / 2, x + THING / 2, y + THING / 2)


def check_scene(name, containers, spots):
    safe = room_kit.seen_everywhere()
    boxes = [(f"the {c.Name} container", front_box(c)) for c in containers]
    boxes += [(f"a thing in the {c.Name} container", thing_box(c.X, c.Y - c.Land)) for c in containers]
    boxes += [(f"the thing on spot {i}", thing_box(x, y)) for i, (x, y) in enumerate(spots)]
    problems = []
    for what, box in boxes:
        if box[0] < safe[0] or box[1] < safe[1] or box[2] > safe[2] or box[3] > safe[3]:
            problems.append(f"{what} reaches out of the part every screen shows")
        if room_kit.under_buttons(box):
            problems.append(f"{what} reaches under a corner button")
    # a right drop hops the thing up from where it lands and back
    for c in containers:
        if thing_box(c.X, c.Y - c.Land)[1] - room_kit.HOP < safe[1]:
            problems.append(f"a thing hopping into the {c.Name} container leaves the top of the widest screen")
    problems += room_kit.cast_problems(boxes, room_kit.visitor_box(VISITOR_HEIGHT, JUMP_IN_X))
    if problems:
        raise ValueError(f"{name}: " + "; ".join(problems))


def drop_tolerance(containers):
    """So that a drop anywhere on a container or on the thing standing in it counts: the
    farthest edge of either from where the thing lands, rounded up to ten pixels."""
    reach_x = reach_y = THING / 2
    for c in containers:
        left, top, right, bottom = front_box(c)
        target = c.Y - c.Land
        reach_x = max(reach_x, c.X - left, right - c.X)
        reach_y = max(reach_y, target - top, bottom - target)
    return (int(math.ceil(reach_x / 10) * 10), int(math.ceil(reach_y / 10) * 10))


def build(folder, background, picture_name, containers, things, spots, characters):
    """(pictures, layout) of a Colors scene; things are (name, drawing, container index), and
    characters who may visit (two stand in the bottom corners)."""
    check_scene(folder, containers, spots)
    tolerance = drop_tolerance(containers)
    for i, a in enumerate(containers):
        for b in containers[i + 1:]:
            if abs(a.X - b.X) <= 2 * tolerance[0] and abs(a.Y - b.Y) <= 2 * tolerance[1]:
                raise ValueError(f"{folder}: the {a.Name} and {b.Name} containers' drop boxes overlap")
    pictures = [background]
    baskets = []
    for c in containers:
        pictures.append(c.Front)
        target = (c.X, c.Y - c.Land)
        fy = c.Y - c.FrontRim + c.Front.Height / 2
        baskets.append({"name": c.Name, "target": layouts.from_room(*target), "front": f"pictures/{c.Front.Name}.svg",
                        "frontSize": [c.Front.Width, c.Front.Height],
                        "frontOffset": [0, round(target[1] - fy)]})
    items = []
    for name, draw, container in things:
        pic = draw(f"{folder}/{name.lower()}")
        pictures.append(pic)
        items.append({"name": name, "sprite": f"pictures/{pic.Name}.svg", "size": [pic.Width, pic.Height],
                      "basket": container})
    cast = room_kit.cast(characters, VISITOR_HEIGHT, JUMP_IN_X)
    layout = {**layouts.scene_keys(background, picture_name, idle=IDLE_SECONDS, drop=tolerance, sets=SETS,
                                   cast=cast),
              "baskets": baskets, "spots": [layouts.from_room(x, y) for x, y in spots], "things": items}
    return pictures, layout
