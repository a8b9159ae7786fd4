"""The Sizes game's playroom: a shelf with one row of places per set, a rug, and the sets.

Each set is one picture drawn at its largest size; the game shows it at five
sizes. Objects stand on their foot (the bottom of the picture), so the layout
gives the foot points of the places and start places.
"""

import layouts
import props
from svgkit import (Picture, circle, ellipse, rect, path, line, highlight, darken, num, OUTLINE, THIN, WHITE,
                    CREAM, SUN, SUN_LIGHT, CORAL, CORAL_LIGHT, SKY, SKY_LIGHT, LILAC, LILAC_LIGHT, MEADOW,
                    MEADOW_LIGHT, ORANGE, PINK, WOOD, WOOD_LIGHT, WOOD_DARK)

W, H = 1920, 1080
FLOOR = 740
SHELF_LEFT, SHELF_RIGHT = 190, 1730
SHELF_TOP = 120
PLANKS = (390, 650)                     # the top surfaces the rows stand on
COLUMNS = (580, 1340)
PLACE_SPACING = 140
STEPS = (0.45, 0.58, 0.72, 0.86, 1.0)   # the five sizes, smallest first
# foot points on the rug; place i belongs to the i-th size, so they are not in size order
START_PLACES = [(960, 950), (1380, 935), (540, 935), (1170, 955), (750, 955)]
WIN_SCORE = 20
DROP_TOLERANCE = (60, 80)
IDLE_SECONDS = 6
# onlookers at the sides, below the shelves' ends; the visitor comes up between the waiting row
# and the right onlooker
CAST = layouts.cast(["Bear", "Lisa", "Dog", "Cow2", "Pig"], visitor_height=240, jump_in_x=(600, 605),
                    left=(-835, -500), right=(835, -500), onlooker_height=240)


# ----------------------------------------------------------------- playroom

def playroom():
    pic = layouts.scene_picture("sizes/playroom")
    x0, y0, x1, y1 = layouts.SCENE_BOX
    paper = pic.linear([(0, "#EAF6FF"), (1, "#D9EEFB")], 0, y0, 0, FLOOR, user=True)
    pic.add(rect(x0, y0, x1 - x0, FLOOR - y0, 0, paper, None))
    for row in range(-2, 8):
        for col in range(-3, 24):
            x = col * 96 + (48 if row % 2 else 0)
            pic.add(circle(x, 60 + row * 90, 7, "#C6E4F7", None, opacity=0.8))
    # the ceiling's edge at the top of the picture: a tall screen sees more of the wall below it
    pic.add(rect(x0 - 10, y0, x1 - x0 + 20, 24, 0, SKY_LIGHT, OUTLINE, 5))
    boards = pic.linear([(0, "#E9BA84"), (1, "#D89C60")], 0, FLOOR, 0, y1, user=True)
    pic.add(rect(x0, FLOOR, x1 - x0, y1 - FLOOR, 0, boards, None))
    seam = darken("#DFAA70", 0.14)
    for y in (800, 880, 980, 1090, 1200):
        pic.add(line(f"M{x0} {y} H{x1}", 4, seam))
    pic.add(rect(x0 - 10, FLOOR - 14, x1 - x0 + 20, 28, 0, "#FFF6E8", OUTLINE, 5))
    shelf(pic)
    rug(pic)
    return pic


def shelf(pic):
    left, right = SHELF_LEFT, SHELF_RIGHT
    body = pic.linear([(0, WOOD_LIGHT), (1, WOOD)], 0, 0, 1, 0)
    for x in (left + 30, right - 70):
        pic.add(rect(x, 690, 40, 46, 8, WOOD_DARK))
    pic.add(rect(left, SHELF_TOP, right - left, 580, 22, body))
    back = pic.linear([(0, "#F8E3C4"), (1, "#EDCB9C")])
    for top, bottom in ((SHELF_TOP + 30, PLANKS[0]), (PLANKS[0] + 24, PLANKS[1])):
        for cx in COLUMNS:
            pic.add(rect(cx - 370, top, 740, bottom - top, 12, back, OUTLINE, 4))
    for y in PLANKS:
        pic.add(rect(left + 6, y, right - left - 12, 24, 8, WOOD, OUTLINE, 5))
        pic.add(line(f"M{left + 30} {y + 8} H{left + 400}", 4, WOOD_LIGHT))
    pic.add(rect(left - 14, SHELF_TOP - 16, right - left + 28, 36, 14, WOOD_DARK))
    pic.add(rect(left + 10, PLANKS[1] + 30, right - left - 20, 30, 10, WOOD_DARK, OUTLINE, 4))
    for x, colour in ((330, CORAL), (540, SUN), (760, MEADOW), (1140, SKY), (1380, LILAC), (1600, PINK)):
        pic.add(circle(x, PLANKS[1] + 45, 8, colour, OUTLINE, 3))


def rug(pic):
    pic.add(ellipse(960, 945, 620, 92, "#9FD3A8"))
    pic.add(ellipse(960, 945, 560, 70, "none", WHITE, 6, stroke_dasharray="22 16", stroke_opacity=0.8))
    pic.add(ellipse(960, 945, 420, 44, MEADOW_LIGHT, None, opacity=0.8))


def place_mark():
    pic = Picture("sizes/place_mark", 140, 30)
    pic.add(ellipse(70, 15, 66, 12, "#7A5A40", None, opacity=0.5))
    pic.add(ellipse(70, 15, 62, 9, "none", WHITE, 4, stroke_opacity=0.85, stroke_dasharray="12 8"))
    return pic


# --------------------------------------------------------------------- sets

def doll():
    pic = Picture("sizes/doll", 110, 150)
    body = "M55 6 Q86 6 88 40 Q88 56 80 64 Q104 86 102 116 Q100 146 55 146 Q10 146 8 116 Q6 86 30 64 " \
           "Q22 56 22 40 Q24 6 55 6 Z"
    pic.add(path(body, CORAL))
    pic.add(path("M20 94 Q55 80 90 94 Q98 120 90 134 Q55 146 20 134 Q12 120 20 94 Z", CORAL_LIGHT, OUTLINE, THIN))
    for x, y, c in ((40, 108, SUN), (70, 108, SKY), (55, 124, MEADOW)):
        pic.add(circle(x, y, 7, c, OUTLINE, 3))
    pic.add(ellipse(55, 40, 25, 24, CREAM, OUTLINE, THIN))
    pic.add(path("M31 34 Q55 10 79 34 Q70 24 55 24 Q40 24 31 34 Z", "#8A4A2E", None))
    pic.add(circle(46, 40, 3.5, OUTLINE, None), circle(64, 40, 3.5, OUTLINE, None))
    pic.add(ellipse(41, 50, 5, 3, PINK, None, opacity=0.8), ellipse(69, 50, 5, 3, PINK, None, opacity=0.8))
    pic.add(line("M50 54 Q55 58 60 54", 3))
    pic.add(highlight(32, 80, 5, 12, 0.45, 20))
    return pic


def pyramid():
    pic = Picture("sizes/pyramid", 120, 150)
    pic.add(rect(54, 14, 12, 120, 5, WOOD, OUTLINE, 3))
    rings = [(112, 26, CORAL), (96, 24, ORANGE), (80, 22, SUN), (64, 20, MEADOW), (48, 18, SKY)]
    y = 144
    for width, height, colour in rings:
        y -= height
        pic.add(rect(60 - width / 2, y, width, height, height / 2, colour))
        pic.add(line(f"M{num(60 - width / 2 + 12)} {num(y + 7)} H{num(60 - width / 8)}", 3, WHITE,
                     stroke_opacity=0.55))
    pic.add(circle(60, y - 8, 12, LILAC, OUTLINE))
    pic.add(rect(14, 140, 92, 8, 4, WOOD_DARK, OUTLINE, 3))
    return pic


def ball():
    pic = Picture("sizes/ball", 130, 130)
    c, r = 65, 58
    pic.add(circle(c, c, r, SKY))
    pic.add(path(f"M{c - r + 4} {c - 14} Q{c} {c - 40} {c + r - 4} {c - 14} V{c + 14} Q{c} {c - 12} "
                 f"{c - r + 4} {c + 14} Z", SUN, None))
    pic.add(path(f"M{c - r + 10} {c + 30} Q{c} {c + 8} {c + r - 10} {c + 30} Q{c + 30} {c + 56} {c} {c + 58} "
                 f"Q{c - 30} {c + 56} {c - r + 10} {c + 30} Z", CORAL, None))
    pic.add(circle(c, c, r, "none"))
    for i in range(5):
        pic.add(circle(28 + i * 18, c + 2 - (8 if i % 2 else 0), 4, WHITE, None, opacity=0.8))
    pic.add(highlight(c - 24, c - 30, 14, 7, 0.7, -35))
    return pic


def bear():
    teddy = props.teddy(name="sizes/bear")[0]
    return teddy


SETS = [("Dolls", "Doll", doll), ("Pyramids", "Pyramid", pyramid), ("Balls", "Ball", ball),
        ("Bears", "Bear", bear)]
BOX = 148   # the tallest object's height at full size


# ------------------------------------------------------------------- layout

def from_room(x, y):
    return [round(x - W / 2), round(H / 2 - y)]


def asset(pic):
    return f"pictures/{pic.Name}.svg"


def sizes_of(pic):
    scale = min(1.0, BOX / pic.Height, 132 / pic.Width)
    w, h = pic.Width * scale, pic.Height * scale
    return [[round(w * s), round(h * s)] for s in STEPS]


def build():
    """(pictures, layout) of the whole game."""
    room, mark = playroom(), place_mark()
    sets = [(name, item, draw()) for name, item, draw in SETS]
    pictures = [room, mark] + [pic for _, _, pic in sets]
    holders = [from_room(cx, y) for y in PLANKS for cx in COLUMNS]
    layout = {
        **layouts.scene_keys(room, "Playroom", idle=IDLE_SECONDS, drop=DROP_TOLERANCE, win_score=WIN_SCORE,
                             cast=CAST),
        "holders": holders,
        "placeOffsets": [[PLACE_SPACING * (j - 2), 0] for j in range(5)],
        "placeMark": asset(mark),
        "placeMarkSizes": [[round(132 * s) + 12, 26] for s in STEPS],
        "spots": [from_room(x, y) for x, y in START_PLACES],
        "sets": [{"name": name, "item": item, "sprite": asset(pic), "sizes": sizes_of(pic)}
                 for name, item, pic in sets],
    }
    return pictures, layout
