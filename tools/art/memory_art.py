"""The Memory game's playroom: a long shelf where each set of toys stands and a
rug with three round mats, one under each choice picture; plus its layout.

The toys themselves are the Place room's pictures (props.py), shown again here.
"""

import random

import layouts
from layouts import from_room, to_json
from svgkit import (Picture, circle, ellipse, rect, path, line, darken, num, OUTLINE, WHITE, SUN, CORAL,
                    SKY, LILAC, MEADOW, WOOD, WOOD_LIGHT, WOOD_DARK)

W, H = 1920, 1080
FLOOR = 720
SHELF_TOP = 500            # the board the toys stand on (y down)
SHELF_X = (380, 1540)
MAT_XS = (600, 960, 1320)
CHOICE_Y = 860             # the middle of the row of choices
MAT = "#D4F0E0"
MATS = [(x, CHOICE_Y, 134, 110) for x in MAT_XS]
CHOICE_BOX = (190, 190)    # a choice picture is fitted into this box
TOY_SCALE = 1.3
WIN_SCORE = 5
# onlookers at the sides of the room; the visitor comes up right of the three choices
CAST = layouts.cast(["Cow2", "Bear", "Cat", "Dog", "Lisa"], visitor_height=300, jump_in_x=(590, 610))

# each toy: picture and size in the Place room's art
TOYS = {
    "Ball": ("placeroom/ball", (120, 120)), "Teddy": ("placeroom/teddy", (150, 170)),
    "Books": ("placeroom/books", (150, 130)), "Clock": ("placeroom/clock", (140, 180)),
    "Plant": ("placeroom/plant", (130, 180)), "Car": ("placeroom/car", (170, 100)),
    "Pillow": ("placeroom/pillow", (170, 100)), "Rocket": ("placeroom/rocket", (110, 190)),
    "Drum": ("placeroom/drum", (150, 130)), "Lamp": ("placeroom/lamp", (120, 190)),
}
# the sets, one per step; one set has a single toy, which then always vanishes
SETS = [
    ("Playtime", ["Ball", "Teddy", "Drum"]),
    ("Journey", ["Car", "Rocket"]),
    ("Reading", ["Books", "Clock", "Plant"]),
    ("Bedtime", ["Lamp", "Pillow", "Teddy"]),
    ("Music", ["Drum", "Rocket", "Ball"]),
    ("Garden", ["Plant"]),
]


def wall(pic):
    x0, y0, x1, _ = layouts.SCENE_BOX
    paper = pic.linear([(0, "#E9F6FF"), (1, "#D6EEFB")], 0, y0, 0, FLOOR, user=True)
    pic.add(rect(x0, y0, x1 - x0, FLOOR - y0, 0, paper, None))
    for col in range(-1, 14):
        x = 80 + col * 160
        pic.add(line(f"M{x} {y0 + 26} V{FLOOR - 20}", 14, WHITE, stroke_opacity=0.45))
    # the ceiling's edge at the top of the picture: a tall screen sees more of the wall below it
    pic.add(rect(x0 - 10, y0, x1 - x0 + 20, 26, 0, "#BFE3F5", OUTLINE, 5))
    # a garland of little flags across the top
    pic.add(line("M200 60 Q960 170 1720 60", 4, WOOD_DARK))
    for i in range(11):
        x = 280 + i * 136
        t = (x - 200) / 1520
        y = 60 + 440 * t * (1 - t) * 0.5
        colour = (CORAL, SUN, SKY, MEADOW, LILAC)[i % 5]
        pic.add(path(f"M{num(x - 26)} {num(y - 4)} L{num(x + 26)} {num(y + 4)} L{num(x - 2)} {num(y + 54)} Z",
                     colour, OUTLINE, 4))


def shelf(pic):
    x0, x1 = SHELF_X
    for x in (x0 + 90, (x0 + x1) // 2, x1 - 90):
        pic.add(path(f"M{x - 14} {SHELF_TOP + 26} H{x + 14} V{SHELF_TOP + 52} "
                     f"Q{x + 14} {SHELF_TOP + 86} {x - 14} {SHELF_TOP + 110} Z", WOOD_DARK, OUTLINE, 5))
    pic.add(ellipse((x0 + x1) / 2, SHELF_TOP + 40, (x1 - x0) / 2, 16, darken("#D6EEFB", 0.12), None))
    pic.add(rect(x0, SHELF_TOP, x1 - x0, 30, 12, WOOD))
    pic.add(line(f"M{x0 + 20} {SHELF_TOP + 9} H{x0 + 520}", 5, WOOD_LIGHT))


def floor(pic):
    x0, _, x1, y1 = layouts.SCENE_BOX
    boards = pic.linear([(0, "#E9BA84"), (1, "#D89C60")], 0, FLOOR, 0, y1, user=True)
    pic.add(rect(x0, FLOOR, x1 - x0, y1 - FLOOR, 0, boards, None))
    seam = darken("#DFAA70", 0.14)
    for y in (800, 900, 1010, 1120, 1230):
        pic.add(line(f"M{x0} {y} H{x1}", 4, seam))
    pic.add(rect(x0 - 10, FLOOR - 14, x1 - x0 + 20, 30, 0, "#FFF6E8", OUTLINE, 5))


def rug(pic):
    # a long lilac rug; each choice lies wholly on a mint mat of its own, so that no choice (the
    # lilac pillow, the cream rocket) meets a colour of its own around it
    x0, x1, y0, y1 = 330, 1590, 742, 1068
    r = (y1 - y0) / 2
    pic.add(rect(x0, y0, x1 - x0, y1 - y0, r, "#C9B5F0"))
    pic.add(rect(x0 + 26, y0 + 22, x1 - x0 - 52, y1 - y0 - 44, r - 24, "none", WHITE, 6, stroke_dasharray="22 16",
                 stroke_opacity=0.8))
    for cx, cy, rx, ry in MATS:
        pic.add(ellipse(cx, cy + 14, rx, ry, darken("#C9B5F0", 0.2), None, opacity=0.6))
        pic.add(ellipse(cx, cy, rx, ry, MAT, OUTLINE, 5))
        pic.add(ellipse(cx, cy, rx - 16, ry - 14, "none", darken(MAT, 0.12), 4))


def side_pieces(pic):
    # a window with the garden outside and a toy box below it, right (the back
    # button keeps the top left corner)
    x = 1600
    glass = pic.linear([(0, "#8CD2F4"), (1, "#DDF4FD")], 0, 150, 0, 420, user=True)
    pic.add(rect(x, 140, 250, 300, 22, WHITE))
    pic.add(rect(x + 20, 160, 210, 260, 10, glass, OUTLINE, 4))
    pic.add(path(f"M{x + 22} 360 Q{x + 120} 320 {x + 228} 350 V410 Q{x + 228} 418 {x + 220} 418 H{x + 30} "
                 f"Q{x + 22} 418 {x + 22} 410 Z", MEADOW, OUTLINE, 4))
    pic.add(circle(x + 176, 214, 26, SUN, OUTLINE, 4))
    pic.add(rect(x + 116, 160, 16, 260, 0, WHITE, OUTLINE, 4))
    pic.add(rect(1640, 560, 220, 170, 18, CORAL))
    pic.add(rect(1626, 540, 248, 40, 14, darken(CORAL, 0.15)))
    pic.add(circle(1750, 645, 26, SUN, OUTLINE, 4))
    pic.add(line("M1670 610 H1700 M1800 610 H1830", 5, WHITE, stroke_opacity=0.6))


def room_picture():
    pic = layouts.scene_picture("memory/room")
    wall(pic)
    floor(pic)
    side_pieces(pic)
    shelf(pic)
    rug(pic)
    return pic


def toy_places(count):
    x0, x1 = SHELF_X
    span = (x1 - x0) - 300
    if count == 1:
        return [(x0 + x1) / 2]
    return [x0 + 150 + span * i / (count - 1) for i in range(count)]


def memory_layout():
    rng = random.Random(9)
    names = list(TOYS)
    sets = []
    for set_name, toys in SETS:
        objects = []
        for toy, x in zip(toys, toy_places(len(toys))):
            picture, (w, h) = TOYS[toy]
            size = [round(w * TOY_SCALE), round(h * TOY_SCALE)]
            others = [n for n in names if n not in toys]
            rng.shuffle(others)
            right = rng.randrange(len(MAT_XS))
            choices = []
            for j in range(len(MAT_XS)):
                # the right mat's own picture is replaced by the vanished toy's
                shown = toy if j == right else others.pop()
                choices.append({"sprite": f"pictures/{TOYS[shown][0]}.svg"})
            objects.append({"name": toy, "sprite": f"pictures/{picture}.svg", "size": size,
                            "pos": from_room(x, SHELF_TOP - size[1] / 2 + 4), "choices": choices,
                            "right": right})
        sets.append({"name": set_name, "objects": objects})
    # the game keeps its own wait before the hint: no idle seconds here
    return {**layouts.scene_keys(room_picture(), "Room", win_score=WIN_SCORE, cast=CAST),
            "choiceSlots": [from_room(x, CHOICE_Y) for x in MAT_XS], "choiceBox": list(CHOICE_BOX),
            "sets": sets}


def write_all(write_text, write_picture):
    """Writes the room and the layout; returns the files written."""
    if len(SETS) < WIN_SCORE:
        raise ValueError("the Memory game needs at least as many sets as its win score")
    return [write_picture(room_picture()),
            write_text("memory/layout.json", to_json(memory_layout()))]
