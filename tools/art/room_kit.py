"""What the Place room's rooms share beyond the bedroom's own module: hull pieces for
stroked parts, the tiled surfaces, and putting a room together from its things.

A room module lists its things as (name, drawing, place) where the drawing returns
(picture, hull) as props.py does and the place is the centre of the thing's picture in
room pixels (y down). A room's picture is a scene picture (layouts.scene_picture): its
1920 x 1080 part, the view, shows whole on every screen shape from 4:3 to 19.5:9 and the
wall and the floor reach beyond it. The rules that keep a room playable on every screen
shape are checked here, when the room is built, so a room that breaks one is never written:

- every place lies wholly inside the view;
- none reaches under the back or the timer button at any of those shapes;
- none lies where the onlookers stand in the bottom corners, nor where the visitor comes up
  between the tray and the right onlooker, as the game draws them (ears and all);
- none covers the tray slot where each new thing waits;
- a right drop hops the thing 200 px up, so no top edge is nearer than that to the top;
- the drop box (the same for every thing of a room) covers each place's whole silhouette,
  and no place lies within another's.

The Colors scenes beyond the meadow share the cast's rules and the frames of the screen
shapes; their pictures are 1920 x 1080 and the camera covers them (no view), so what they
hold to is the middle 1440 x 886 px that every shape shows.
"""

import math

import layouts
import room_art
import screen_shapes
from svgkit import (place_silhouette, num, rect, ellipse, path, line, circle_d, darken, OUTLINE, WHITE, WOOD_DARK,
                    WOOD_LIGHT)

W, H = 1920, 1080
VIEW = (W, H)                          # a room's part that every screen shape shows whole
# The cast of these scenes stands inside what every shape shows: the two onlookers in the
# bottom corners, the visitor coming up from the bottom edge between the tray and the right
# onlooker. A visitor comes up with its feet below the bottom edge, so only its upper part
# shows. The Colors scenes hold their cast by its tap area, its body and head: for the calves,
# the widest of the cast, 0.96 of its height wide and reaching 1.17 of its height above its feet.
ONLOOKER_HEIGHT = 260
LEFT_ONLOOKER = (366, 975)             # where the Colors scenes' onlookers' feet stand, room pixels
RIGHT_ONLOOKER = (1554, 975)
WIDTH_PER_HEIGHT = 0.96
REACH_PER_HEIGHT = 1.17
# A room's onlookers stand in the view's bottom corners, in front of the furniture there, low
# enough that the tallest of them as the game draws them (the Rabbit's ears, the Pig who stands
# 40 px higher) stay below what stands on the counters and tables behind them.
ROOM_LEFT_ONLOOKER = (150, 1050)
ROOM_RIGHT_ONLOOKER = (1770, 1050)
ROOM_VISITOR_HEIGHT = 340
JUMP_IN_FEET = 1140                    # a visitor's feet stay below the bottom edge
ROOM_JUMP_IN_X = (1250, 1266)          # the visitor's middle comes up somewhere in here
HOP = 200
# the tray where each new thing waits: high enough that a thing shown on it (shrunk to
# SLOT_BOX) stays above the bottom edge of a 19.5:9 screen
SLOT_Y = 898
START_SLOTS = [(960, SLOT_Y)]           # the game brings every thing to one slot
# the screen shapes a scene must hold at, narrowest to widest (width / height)
SHAPES = {name: width / height for name, width, height in screen_shapes.SHAPES}
MARGIN = 12                            # kept clear round each corner button


def visible(aspect, view=None):
    """The part of the picture a screen of this shape shows (of a picture with a view: more than it)."""
    return screen_shapes.visible(aspect * H, H, view)


def corner_buttons(aspect, view=None):
    """Where the back and the timer button cover the picture on a screen of this shape, with a margin."""
    return [(x0 - MARGIN, y0 - MARGIN, x1 + MARGIN, y1 + MARGIN)
            for x0, y0, x1, y1 in screen_shapes.corner_buttons(aspect * H, H, view).values()]


def seen_everywhere(view=None):
    """The part of the picture that every shape shows."""
    boxes = [visible(a, view) for a in SHAPES.values()]
    return (max(b[0] for b in boxes), max(b[1] for b in boxes), min(b[2] for b in boxes), min(b[3] for b in boxes))


def _steps(count=40):
    low, high = min(SHAPES.values()), max(SHAPES.values())
    return [low + (high - low) * i / count for i in range(count + 1)]


def under_buttons(box, view=None):
    """True when the box reaches under a corner button at some shape between the narrowest and the widest."""
    return any(screen_shapes.overlaps(box, button) for aspect in _steps() for button in corner_buttons(aspect, view))


def stroke_d(points, width):
    """Hull sub-paths covering a polyline stroked `width` wide with round joins and caps."""
    r = width / 2
    out = []
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        length = math.hypot(bx - ax, by - ay) or 1e-9
        nx, ny = -(by - ay) / length * r, (bx - ax) / length * r
        out.append(f"M{num(ax + nx)} {num(ay + ny)} L{num(bx + nx)} {num(by + ny)} "
                   f"L{num(bx - nx)} {num(by - ny)} L{num(ax - nx)} {num(ay - ny)} Z")
    out += [circle_d(x, y, r) for x, y in points]
    return out


def curve_points(p0, control, p1, steps=10):
    """Points along a quadratic curve, for stroke_d."""
    return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * control[0] + t * t * p1[0],
             (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * control[1] + t * t * p1[1])
            for t in (k / steps for k in range(steps + 1))]


def tiles(pic, x0, y0, x1, y1, size, fill, grout, shine=None):
    """A tiled surface: a flat fill, grout lines every `size` px, a soft shine on each tile."""
    pic.add(rect(x0, y0, x1 - x0, y1 - y0, 0, fill, None))
    if shine:
        for y in range(int(y0), int(y1) - size // 2, size):
            for x in range(int(x0), int(x1) - size // 2, size):
                pic.add(rect(x + 10, y + 10, size * 0.3, 6, 3, shine, None, opacity=0.7))
    for y in range(int(y0) + size, int(y1), size):
        pic.add(line(f"M{x0} {y} H{x1}", 3, grout))
    for x in range(int(x0) + size, int(x1), size):
        pic.add(line(f"M{x} {y0} V{y1}", 3, grout))


def checker_floor(pic, top, light, dark, size=120):
    """Floor tiles in two colours from the wall to the picture's bottom edge, a skirting board
    along the wall."""
    x0, _, x1, y1 = layouts.SCENE_BOX
    pic.add(rect(x0, top, x1 - x0, y1 - top, 0, light, None))
    first = -size // 2 - size * math.ceil((size // 2 - x0) / size)
    for r, y in enumerate(range(top, y1, size)):
        for x in range(first, x1, size):
            if (r + (x + size // 2) // size) % 2:
                pic.add(rect(x, y, size, size, 0, dark, None))
    pic.add(rect(x0 - 10, top - 12, x1 - x0 + 20, 24, 0, "#FFF6E8", OUTLINE, 5))


def moulding(pic, colour):
    """The band along the ceiling, at the top of the picture: a taller screen sees more wall below it."""
    x0, y0, x1, _ = layouts.SCENE_BOX
    pic.add(rect(x0 - 10, y0, x1 - x0 + 20, 26, 0, colour, OUTLINE, 5))


def shelf_board(pic, x0, x1, y, wood, wood_dark, wood_light):
    """A wall shelf whose board's top is at y, on two brackets."""
    for x in (x0 + 40, x1 - 40):
        pic.add(path(f"M{x - 12} {y + 18} H{x + 12} V{y + 40} Q{x + 12} {y + 66} {x - 12} {y + 90} Z",
                     wood_dark, OUTLINE, 5))
    pic.add(rect(x0, y, x1 - x0, 22, 10, wood))
    pic.add(line(f"M{x0 + 16} {y + 8} H{x0 + (x1 - x0) // 2}", 4, wood_light))


def tray(pic, floor_colour):
    """The wooden tray on the floor at the bottom edge where each new thing waits to be picked up;
    a taller screen sees its front edge below the view."""
    top = SLOT_Y + 28
    bottom = H + 40
    pic.add(ellipse(960, bottom - 14, 380, 34, darken(floor_colour, 0.25), None, opacity=0.5))
    pic.add(path(f"M610 {top + 14} Q610 {top} 626 {top} H1294 Q1310 {top} 1310 {top + 14} L1298 {bottom - 16} "
                 f"Q1296 {bottom} 1280 {bottom} H640 Q624 {bottom} 622 {bottom - 16} Z", WOOD_DARK))
    pic.add(path(f"M640 {top + 28} Q640 {top + 18} 652 {top + 18} H1268 Q1280 {top + 18} 1280 {top + 28} "
                 f"L1272 {bottom - 30} Q1270 {bottom - 20} 1258 {bottom - 20} H662 Q650 {bottom - 20} "
                 f"648 {bottom - 30} Z", WOOD_LIGHT, OUTLINE, 4))
    for x, _ in START_SLOTS:
        pic.add(ellipse(x, top + 48, 90, 16, darken(WOOD_LIGHT, 0.12), None))
    pic.add(line(f"M660 {top + 32} H1000", 5, WHITE, stroke_opacity=0.45))


def onlooker_boxes():
    """Where the Colors scenes' onlookers stand: their tap areas."""
    half = ONLOOKER_HEIGHT * WIDTH_PER_HEIGHT / 2
    return [(x - half, y - ONLOOKER_HEIGHT * REACH_PER_HEIGHT, x + half, y + 6)
            for x, y in (LEFT_ONLOOKER, RIGHT_ONLOOKER)]


def visitor_box(height, jump_in_x):
    half = height * WIDTH_PER_HEIGHT / 2
    return (jump_in_x[0] - half, JUMP_IN_FEET - height * REACH_PER_HEIGHT, jump_in_x[1] + half, H)


def room_onlooker_boxes(characters):
    """Where a room's onlookers stand as the game draws them: at each side, the box that holds
    whichever of the cast stands there (the Pig 40 px higher, MomCow 100 px lower than the point)."""
    out = []
    for x, y in (ROOM_LEFT_ONLOOKER, ROOM_RIGHT_ONLOOKER):
        out.append(screen_shapes.union([screen_shapes.figure_box(who, x, y - screen_shapes.SIDE_LIFT.get(who, 0),
                                                                 ONLOOKER_HEIGHT) for who in characters]))
    return out


def room_visitor_box(characters):
    """Where a room's visitor comes up as the game draws it: whichever jumper of the cast, at either end
    of its way in; with onlookers at the sides the game shows it at their height."""
    jumpers = [who for who in characters if who in screen_shapes.JUMPERS] or [None]
    return screen_shapes.union([screen_shapes.figure_box(who, x, JUMP_IN_FEET, ONLOOKER_HEIGHT)
                                for who in jumpers for x in ROOM_JUMP_IN_X])


def cast_problems(boxes, visitor, onlookers=None, view=None):
    """What of the given (name, box) list an onlooker or the visitor would stand over, and
    whether the cast itself stands out of what every shape shows or over each other."""
    problems = []
    safe = seen_everywhere(view)
    onlookers = onlookers or onlooker_boxes()
    for what, box in boxes:
        if any(screen_shapes.overlaps(box, o) for o in onlookers):
            problems.append(f"{what} stands where an onlooker stands")
        if screen_shapes.overlaps(box, visitor):
            problems.append(f"{what} stands where the visitor comes up")
    for o in onlookers + [visitor]:
        if o[0] < safe[0] or o[2] > safe[2]:
            problems.append("the cast stands out of what every screen shape shows")
        if under_buttons(o, view):
            problems.append("the cast stands under a corner button")
    for o in onlookers:
        if o[3] > safe[3]:
            problems.append("an onlooker's feet stand below what every screen shape shows")
    if any(screen_shapes.overlaps(visitor, o) for o in onlookers):
        problems.append("the visitor comes up over an onlooker")
    return problems


def cast(characters, visitor_height, jump_in_x, left=LEFT_ONLOOKER, right=RIGHT_ONLOOKER):
    """The layout's cast: who may visit, the onlookers in the bottom corners, the visitor's
    height and where it comes up (room pixels here, design pixels from the middle there)."""
    out = layouts.cast(characters, visitor_height=visitor_height,
                       jump_in_x=[round(x - W / 2) for x in jump_in_x])
    out["leftOnlooker"] = layouts.from_room(*left)
    out["rightOnlooker"] = layouts.from_room(*right)
    out["onlookerHeight"] = ONLOOKER_HEIGHT
    return out


def drop_tolerance(room):
    """So that a drop anywhere on a place's silhouette counts: half the largest thing's
    width and height, rounded up to ten pixels."""
    half_w = max(o.Sprite.Width for o in room.Objects) / 2
    half_h = max(o.Sprite.Height for o in room.Objects) / 2
    return (int(math.ceil(half_w / 10) * 10), int(math.ceil(half_h / 10) * 10))


def scene_layout(room, picture_name, characters):
    """The room's layout file: the bedroom's format with the room's own drop tolerance and cast."""
    out = layouts.room_layout(room)
    out["pictureName"] = picture_name
    out["dropTolerance"] = list(drop_tolerance(room))
    out["cast"] = cast(characters, ROOM_VISITOR_HEIGHT, ROOM_JUMP_IN_X, ROOM_LEFT_ONLOOKER, ROOM_RIGHT_ONLOOKER)
    return out


def box_of(item):
    x, y = item.Target
    w, h = item.Sprite.Width, item.Sprite.Height
    return x - w / 2, y - h / 2, x + w / 2, y + h / 2


def check_room(room, characters):
    """Refuses a room whose places break the rules in the module's note; characters: its cast."""
    problems = []
    safe = seen_everywhere(VIEW)
    slot_w, slot_h = room.SlotBox
    sx, sy = room.StartSlots[len(room.StartSlots) // 2]
    slot = (sx - slot_w / 2, sy - slot_h / 2, sx + slot_w / 2, sy + slot_h / 2)
    for item in room.Objects:
        box = box_of(item)
        if box[0] < safe[0] or box[1] < safe[1] or box[2] > safe[2] or box[3] > safe[3]:
            problems.append(f"{item.Name} reaches out of the part every screen shows: {box}")
        if under_buttons(box, VIEW):
            problems.append(f"{item.Name} reaches under a corner button")
        if screen_shapes.overlaps(box, slot):
            problems.append(f"{item.Name} covers the slot where the things wait")
        if box[1] - HOP < safe[1]:
            problems.append(f"{item.Name} hops off the top of the screen on a right drop")
    problems += cast_problems([(item.Name, box_of(item)) for item in room.Objects] + [("the tray's thing", slot)],
                              room_visitor_box(characters), room_onlooker_boxes(characters), VIEW)
    # a thing let go on another thing's place must not count as placed
    tx, ty = drop_tolerance(room)
    for i, a in enumerate(room.Objects):
        for b in room.Objects[i + 1:]:
            if abs(a.Target[0] - b.Target[0]) <= tx and abs(a.Target[1] - b.Target[1]) <= ty:
                problems.append(f"{a.Name} and {b.Name} places lie within one drop box")
    if problems:
        raise ValueError(f"{room.Room.Name}: " + "; ".join(problems))


def room_picture(name):
    """A room's picture: its view drawn in room pixels, the wall and the floor reaching beyond."""
    return layouts.scene_picture(name)


def build_room(picture, things, folder, characters):
    """A room_art.Room from its picture, its (name, drawing, place) list and its cast."""
    room = room_art.Room(picture, StartSlots=list(START_SLOTS))
    for name, draw, target in things:
        sprite, hull = draw(f"{folder}/{name.lower()}")
        place = place_silhouette(sprite.Name + "_place", sprite.Width, sprite.Height, hull)
        room.Objects.append(room_art.RoomObject(name, sprite, place, target))
    check_room(room, characters)
    return room
