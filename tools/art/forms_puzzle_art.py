"""Forms, the animal puzzle: a painted wooden puzzle tray with nine animal-shaped
holes, standing in a nursery at dusk, and the nine animal pieces that fit them
waiting on the round rug.

Each animal's outline is the union of a few simple shapes traced into one path,
so the hole and the piece have exactly the same silhouette. build() returns
(pictures, layout) in the shape board's layout format: positions are offsets
from the middle of the 1920x1080 picture, y up.
"""

import math
import re
from functools import lru_cache

import forms_art
import screen_shapes
from forms_art import PIECE, R, hole, rounded_polygon_d, wooden_piece
from hull_trace import outline
from svgkit import (Picture, circle, circle_d, darken, ellipse, ellipse_d, highlight, line, path, rect,
                    rect_d, round_star_d, num, OUTLINE, LINE, THIN, WHITE, CREAM, WOOD, WOOD_LIGHT, WOOD_DARK,
                    MEADOW, PINK, CORAL, SUN, SUN_LIGHT, SKY)

W, H = 1920, 1080
FOLDER = "forms/animal_puzzle"
TRAY = (360, 318, 1560, 772)          # the puzzle's frame: left, top, right, bottom
UPPER, LOWER = 442, 638               # the rows of holes: the upper one low enough for the hop
SPOTS = [(x, 896) for x in screen_shapes.SPOT_X]   # the cast stands either side, wholly on screen
# a shape let go within 80 px of its hole's middle is meant for it (the holes stand over 200 apart)
DROP_TOLERANCE = (80, 80)
IDLE_SECONDS = 6
# who visits; two of them stand in the bottom corners, the visitor comes up right of the waiting shapes
CAST = screen_shapes.wholly_seen_cast(["Cat", "Cow2", "Cow1", "Bear", "Dog"])
PUPIL = "#3A2620"
CHEEK = "#FF8FA3"


def poly(cx, cy, r, pts):
    return rounded_polygon_d([(cx + x * r, cy + y * r) for x, y in pts], 0.2)


def oval(cx, cy, r, x, y, rx, ry):
    return ellipse_d(cx + x * r, cy + y * r, rx * r, ry * r)


def round_(cx, cy, r, x, y, rr):
    return circle_d(cx + x * r, cy + y * r, rr * r)


def bar(cx, cy, r, x, y, w, h):
    return rect_d(cx + x * r, cy + y * r, w * r, h * r, min(w, h) * r / 2)


# Each animal as overlapping simple shapes, in units of the piece's reach, y down, facing the way it is drawn.
def hull(kind, cx, cy, r):
    if kind == "fish":
        return [oval(cx, cy, r, -0.18, 0.02, 0.74, 0.54), poly(cx, cy, r, [(0.4, 0.02), (1.06, -0.52), (1.06, 0.56)]),
                oval(cx, cy, r, -0.1, -0.48, 0.34, 0.17)]
    if kind == "bird":
        return [round_(cx, cy, r, -0.12, 0.16, 0.62), round_(cx, cy, r, 0.42, -0.38, 0.38),
                poly(cx, cy, r, [(0.7, -0.52), (1.08, -0.34), (0.7, -0.18)]),
                poly(cx, cy, r, [(-0.5, -0.02), (-1.06, -0.42), (-0.96, 0.22)])]
    if kind == "snail":
        return [round_(cx, cy, r, -0.12, -0.12, 0.6), bar(cx, cy, r, -1.0, 0.3, 1.92, 0.4),
                round_(cx, cy, r, 0.7, 0.2, 0.3),
                poly(cx, cy, r, [(0.58, 0.0), (0.66, -0.62), (0.78, -0.62), (0.74, 0.0)]),
                poly(cx, cy, r, [(0.78, 0.04), (0.98, -0.5), (1.08, -0.44), (0.9, 0.1)]),
                round_(cx, cy, r, 0.72, -0.66, 0.12), round_(cx, cy, r, 1.04, -0.52, 0.12)]
    if kind == "turtle":
        dome = (f"M{num(cx - 0.78 * r)} {num(cy + 0.22 * r)} A{num(0.78 * r)} {num(0.78 * r)} 0 0 1 "
                f"{num(cx + 0.78 * r)} {num(cy + 0.22 * r)} Z")
        return [dome, bar(cx, cy, r, -0.86, 0.1, 1.72, 0.28), round_(cx, cy, r, 0.86, 0.0, 0.26),
                oval(cx, cy, r, -0.5, 0.44, 0.2, 0.2), oval(cx, cy, r, 0.46, 0.44, 0.2, 0.2),
                poly(cx, cy, r, [(-0.8, 0.12), (-1.08, 0.3), (-0.78, 0.34)])]
    if kind == "butterfly":
        return [oval(cx, cy, r, -0.5, -0.36, 0.5, 0.42), oval(cx, cy, r, 0.5, -0.36, 0.5, 0.42),
                oval(cx, cy, r, -0.4, 0.42, 0.36, 0.32), oval(cx, cy, r, 0.4, 0.42, 0.36, 0.32),
                oval(cx, cy, r, 0, 0.02, 0.15, 0.62)]
    if kind == "cat":
        return [oval(cx, cy, r, -0.08, 0.4, 0.52, 0.56), round_(cx, cy, r, -0.08, -0.42, 0.42),
                poly(cx, cy, r, [(-0.5, -0.5), (-0.44, -1.04), (-0.08, -0.74)]),
                poly(cx, cy, r, [(0.34, -0.5), (0.28, -1.04), (-0.08, -0.74)]),
                poly(cx, cy, r, [(0.3, 0.84), (0.86, 0.7), (1.0, 0.26), (0.86, 0.24), (0.76, 0.56), (0.3, 0.64)])]
    if kind == "rabbit":
        return [oval(cx, cy, r, 0, 0.5, 0.52, 0.48), round_(cx, cy, r, 0, -0.16, 0.38),
                oval(cx, cy, r, -0.18, -0.74, 0.14, 0.36), oval(cx, cy, r, 0.18, -0.74, 0.14, 0.36),
                round_(cx, cy, r, 0.52, 0.78, 0.16)]
    if kind == "elephant":
        return [oval(cx, cy, r, 0.18, 0.02, 0.72, 0.5), round_(cx, cy, r, -0.5, -0.22, 0.4),
                poly(cx, cy, r, [(-0.84, -0.14), (-1.04, 0.44), (-0.92, 0.7), (-0.74, 0.66), (-0.76, 0.4),
                                 (-0.56, 0.02)]),
                bar(cx, cy, r, -0.22, 0.2, 0.3, 0.7), bar(cx, cy, r, 0.48, 0.2, 0.3, 0.7),
                poly(cx, cy, r, [(0.86, -0.1), (1.06, 0.2), (0.96, 0.26), (0.82, 0.04)])]
    if kind == "mouse":
        return [oval(cx, cy, r, -0.12, 0.22, 0.66, 0.46), oval(cx, cy, r, 0.46, 0.12, 0.46, 0.32),
                round_(cx, cy, r, 0.24, -0.34, 0.3),
                poly(cx, cy, r, [(-0.7, 0.36), (-1.06, 0.12), (-1.02, -0.2), (-0.9, -0.18), (-0.92, 0.08),
                                 (-0.66, 0.2)])]
    raise ValueError(kind)


NUMBER = re.compile(r"-?\d+\.?\d*")


@lru_cache(maxsize=None)
def traced(kind, r):
    """The animal's outline at reach r, traced around (0, 0)."""
    margin = math.ceil(r * 1.25)
    d = outline(hull(kind, margin, margin, r), 2 * margin, 2 * margin, scale=3.0, tolerance=0.3)
    return d, margin


def animal_d(kind, cx, cy, r):
    """The animal's outline at reach r around (cx, cy)."""
    d, margin = traced(kind, r)
    out = []
    for cmd, args in re.findall(r"([MLZ])([^MLZ]*)", d):
        nums = [float(v) for v in NUMBER.findall(args)]
        out.append(cmd + " ".join(f"{num(round(nums[i] - margin + cx, 1))} {num(round(nums[i + 1] - margin + cy, 1))}"
                                  for i in range(0, len(nums), 2)))
    return " ".join(out)


# ------------------------------------------------------------ painted faces

def eye(x, y, s=1.0):
    return circle(x, y, 7.5 * s, PUPIL, None) + circle(x - 2.4 * s, y - 2.6 * s, 2.6 * s, WHITE, None)


def smile(x, y, w=9):
    return line(f"M{num(x - w)} {num(y)} Q{num(x)} {num(y + w * 0.8)} {num(x + w)} {num(y)}", 3.2)


def cheek(x, y, rx=8, ry=5):
    return ellipse(x, y, rx, ry, CHEEK, None, opacity=0.55)


def face(kind, colour):
    deep = darken(colour, 0.28)

    def paint(cx, cy, r):
        def at(x, y):
            return cx + x * r, cy + y * r

        out = ""
        if kind == "fish":
            for x in (0.08, 0.3):
                sx, sy = at(x, -0.36)
                ex, ey = at(x, 0.38)
                out += line(f"M{num(sx)} {num(sy)} Q{num(sx + 0.14 * r)} {num(cy)} {num(ex)} {num(ey)}", 5, deep)
            out += eye(*at(-0.52, -0.1)) + smile(*at(-0.62, 0.2), 7) + cheek(*at(-0.34, 0.16))
        elif kind == "bird":
            out += path(f"M{num(at(-0.5, 0.1)[0])} {num(at(-0.5, 0.1)[1])} Q{num(at(-0.1, 0.56)[0])} "
                        f"{num(at(-0.1, 0.56)[1])} {num(at(0.22, 0.12)[0])} {num(at(0.22, 0.12)[1])} Q"
                        f"{num(at(-0.14, 0.0)[0])} {num(at(-0.14, 0.0)[1])} {num(at(-0.5, 0.1)[0])} "
                        f"{num(at(-0.5, 0.1)[1])} Z", deep, OUTLINE, THIN)
            out += path(f"M{num(at(0.72, -0.5)[0])} {num(at(0.72, -0.5)[1])} L{num(at(1.02, -0.34)[0])} "
                        f"{num(at(1.02, -0.34)[1])} L{num(at(0.72, -0.2)[0])} {num(at(0.72, -0.2)[1])} Z",
                        SUN, OUTLINE, THIN)
            out += eye(*at(0.48, -0.46)) + cheek(*at(0.42, -0.18))
        elif kind == "snail":
            sx, sy = at(-0.12, -0.12)
            spiral = f"M{num(sx)} {num(sy)}"
            for i in range(1, 22):
                a = i * 0.55
                rr = 0.023 * r * i
                spiral += f" L{num(sx + rr * math.cos(a))} {num(sy + rr * math.sin(a))}"
            out += line(spiral, 6, deep)
            out += eye(*at(0.76, 0.16), 0.9) + smile(*at(0.8, 0.36), 6)
        elif kind == "turtle":
            for dx in (-0.36, 0.0, 0.36):
                hx, hy = at(dx, -0.16 if dx == 0 else -0.02)
                out += path(round_star_d(hx, hy, 0.2 * r, 0.17 * r, 6, 0, 0.3), deep, None, opacity=0.75)
            out += line(f"M{num(at(-0.8, 0.12)[0])} {num(at(-0.8, 0.12)[1])} H{num(at(0.8, 0.12)[0])}", 4, deep)
            out += eye(*at(0.9, -0.04), 0.8) + smile(*at(0.94, 0.1), 5)
        elif kind == "butterfly":
            for x, y, rr in ((-0.52, -0.4, 0.2), (0.52, -0.4, 0.2), (-0.4, 0.44, 0.14), (0.4, 0.44, 0.14)):
                out += circle(*at(x, y), rr * r, SUN_LIGHT, OUTLINE, THIN)
            out += path(ellipse_d(*at(0, 0.02), 0.15 * r, 0.62 * r), deep, OUTLINE, THIN)
            out += eye(*at(-0.07, -0.42), 0.55) + eye(*at(0.09, -0.42), 0.55)
        elif kind == "cat":
            ex, ey = at(-0.08, -0.42)
            out += eye(ex - 0.17 * r, ey - 0.02 * r, 0.85) + eye(ex + 0.17 * r, ey - 0.02 * r, 0.85)
            out += path(f"M{num(ex - 5)} {num(ey + 0.14 * r)} H{num(ex + 5)} L{num(ex)} {num(ey + 0.14 * r + 5)} Z",
                        CORAL, OUTLINE, 2.5)
            out += smile(ex - 5, ey + 0.24 * r, 5) + smile(ex + 5, ey + 0.24 * r, 5)
            for side in (-1, 1):
                for dy in (-3, 5):
                    out += line(f"M{num(ex + side * 0.22 * r)} {num(ey + 0.18 * r + dy)} "
                                f"L{num(ex + side * 0.44 * r)} {num(ey + 0.14 * r + dy * 1.6)}", 2.5)
            out += cheek(ex - 0.26 * r, ey + 0.14 * r, 6, 4) + cheek(ex + 0.26 * r, ey + 0.14 * r, 6, 4)
            out += oval_fill(at(-0.08, 0.5), 0.28 * r, 0.3 * r, lighten(colour, 0.45))
        elif kind == "rabbit":
            for x in (-0.18, 0.18):
                out += path(ellipse_d(*at(x, -0.72), 0.06 * r, 0.25 * r), PINK, None)
            ex, ey = at(0, -0.16)
            out += eye(ex - 0.15 * r, ey - 0.04 * r, 0.8) + eye(ex + 0.15 * r, ey - 0.04 * r, 0.8)
            out += circle(ex, ey + 0.12 * r, 4.5, PINK, OUTLINE, 2.5) + smile(ex, ey + 0.22 * r, 6)
            out += cheek(ex - 0.24 * r, ey + 0.12 * r, 6, 4) + cheek(ex + 0.24 * r, ey + 0.12 * r, 6, 4)
        elif kind == "elephant":
            out += path(ellipse_d(*at(-0.22, -0.16), 0.26 * r, 0.32 * r), deep, OUTLINE, THIN)
            out += eye(*at(-0.6, -0.3), 0.8) + cheek(*at(-0.62, -0.06), 6, 4)
            for y in (0.26, 0.42):
                out += line(f"M{num(at(-0.98, y)[0])} {num(at(-0.98, y)[1])} L{num(at(-0.8, y - 0.04)[0])} "
                            f"{num(at(-0.8, y - 0.04)[1])}", 3, deep)
        elif kind == "mouse":
            out += circle(*at(0.24, -0.34), 0.17 * r, PINK, None)
            out += eye(*at(0.52, 0.02), 0.8) + circle(*at(0.9, 0.1), 5, PUPIL, None)
            out += cheek(*at(0.5, 0.24), 6, 4)
            for dy in (0.04, 0.18):
                out += line(f"M{num(at(0.8, dy)[0])} {num(at(0.8, dy)[1])} L{num(at(1.04, dy - 0.08)[0])} "
                            f"{num(at(1.04, dy - 0.08)[1])}", 2)
        return out

    return paint


def lighten(colour, amount):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#" + "".join(f"{int(c + (255 - c) * amount):02X}" for c in (r, g, b))


def oval_fill(at, rx, ry, colour):
    return ellipse(at[0], at[1], rx, ry, colour, None, opacity=0.7)


SHINE = {"fish": (-0.45, -0.3), "bird": (-0.4, -0.1), "snail": (-0.4, -0.45), "turtle": (-0.35, -0.4),
         "butterfly": (-0.6, -0.5), "cat": (-0.35, -0.6), "rabbit": (-0.22, -0.32), "elephant": (0.2, -0.3),
         "mouse": (-0.35, 0.0)}

# (name, kind, colour, which spot's queue it waits in)
ANIMALS = [("Fish", "fish", "#FFA23F", 0), ("Bird", "bird", "#E8484A", 1), ("Snail", "snail", "#FFCE2E", 2),
           ("Turtle", "turtle", "#58B84A", 0), ("Butterfly", "butterfly", "#FF6FA5", 1),
           ("Cat", "cat", "#9B7BE0", 2), ("Rabbit", "rabbit", "#F6F2EC", 0),
           ("Elephant", "elephant", "#6FA3E6", 1), ("Mouse", "mouse", "#B8B2C0", 2)]
# where each animal's hole is in the tray: five in the upper row, four below
HOLES = [("Bird", 510, UPPER), ("Turtle", 735, UPPER), ("Cat", 960, UPPER), ("Fish", 1185, UPPER),
         ("Rabbit", 1410, UPPER), ("Snail", 622, LOWER), ("Elephant", 847, LOWER), ("Butterfly", 1072, LOWER),
         ("Mouse", 1297, LOWER)]


def piece(name, kind, colour):
    def paint(cx, cy, r):
        return path(animal_d(kind, cx, cy, r), colour, None) + face(kind, colour)(cx, cy, r)

    pic = wooden_piece(f"{FOLDER}/{name.lower()}", lambda x, y, r: animal_d(kind, x, y, r), colour, SHINE[kind],
                       paint)
    if kind == "rabbit":   # a white piece keeps a blue-grey edge rather than a grey one
        pic._body[0] = path(animal_d(kind, PIECE / 2, PIECE / 2 + 6, R), "#B9C3DA", OUTLINE, LINE)
    return pic


# ------------------------------------------------------------ the nursery

def nursery(pic):
    wall = pic.linear([(0, "#7F79CF"), (1, "#ABA4E6")], 0, 0, 0, 780, user=True)
    pic.add(rect(0, 0, W, 790, 0, wall, None))
    for row in range(7):
        for col in range(14):
            x, y = col * 150 + (75 if row % 2 else 0) - 20, 60 + row * 110
            if row % 2:
                pic.add(circle(x, y, 7, WHITE, None, opacity=0.35))
            else:
                pic.add(path(round_star_d(x, y, 12, 5.5), "#FFF3C4", None))
    # the window onto the evening sky, with its curtains
    night = pic.linear([(0, "#2E3A7A"), (1, "#5C5FB0")], 0, 70, 0, 300, user=True)
    pic.add(rect(720, 58, 480, 250, 26, WHITE))
    pic.add(rect(740, 78, 440, 210, 14, night, OUTLINE, 4))
    pic.add(path(forms_art.shape_d("moon", 1110, 160, 46), SUN_LIGHT, OUTLINE, 4))
    for x, y, s in ((800, 120, 12), (880, 200, 9), (960, 110, 10), (1040, 240, 8), (1160, 250, 9)):
        pic.add(path(round_star_d(x, y, s, s * 0.45), SUN, OUTLINE, 2.5))
    pic.add(rect(952, 78, 16, 210, 0, WHITE, OUTLINE, 4))
    pic.add(path("M700 40 Q760 180 690 320 H650 Q640 180 660 40 Z", CORAL_LIGHT_CURTAIN))
    pic.add(path("M1220 40 Q1160 180 1230 320 H1270 Q1280 180 1260 40 Z", CORAL_LIGHT_CURTAIN))
    pic.add(rect(620, 26, 680, 22, 10, WOOD))
    # a string of paper stars across the wall
    garland = "M380 150 Q520 250 660 160 M1260 160 Q1400 250 1540 150"
    pic.add(line(garland, 3))
    for x, y, colour in ((430, 188, SUN), (520, 210, CORAL), (610, 186, SKY), (1310, 186, SUN),
                         (1400, 210, MEADOW), (1490, 188, CORAL)):
        pic.add(path(round_star_d(x, y + 18, 22, 10), colour, OUTLINE, 4))
    # the floor
    floor = pic.linear([(0, WOOD_LIGHT), (1, WOOD)], 0, 780, 0, H, user=True)
    pic.add(rect(0, 780, W, H - 780, 0, floor, None))
    for y in (840, 920, 1010):
        pic.add(line(f"M0 {y} H{W}", 3, WOOD_DARK, stroke_opacity=0.3))
    pic.add(rect(-10, 770, W + 20, 22, 0, CREAM, OUTLINE, 5))


def bed(pic):
    # the foot of a bed on the left and a night lamp on its little table on the right
    pic.add(rect(-40, 520, 300, 110, 40, WHITE))                                   # the pillow
    hem = "M-40 600 H262 V820 " + " ".join(f"Q{x + 18} 852 {x} 820" for x in range(226, -60, -36)) + " Z"
    pic.add(path(hem, "#FFB6C9"))
    for x, y in ((30, 660), (120, 700), (210, 650), (60, 770), (170, 780)):
        pic.add(circle(x, y, 12, WHITE, None, opacity=0.85))
    pic.add(rect(250, 470, 44, 420, 18, WOOD))
    pic.add(circle(272, 468, 26, WOOD_LIGHT))
    pic.add(rect(1640, 650, 230, 200, 20, WOOD_LIGHT))
    pic.add(rect(1660, 690, 190, 60, 12, WOOD, OUTLINE, 4))
    pic.add(rect(1740, 560, 30, 92, 10, WHITE))
    glow = pic.radial([(0, "#FFF6C8", 0.85), (1, "#FFF6C8", 0)])
    pic.add(circle(1755, 520, 150, glow, None))
    pic.add(path("M1690 560 L1720 460 H1790 L1820 560 Z", SUN_LIGHT))


CORAL_LIGHT_CURTAIN = "#FFC4B8"


def tray(pic):
    x0, y0, x1, y1 = TRAY
    pic.add(ellipse((x0 + x1) / 2, y1 + 12, (x1 - x0) / 2 + 20, 24, darken(WOOD, 0.4), None, opacity=0.35))
    frame = pic.linear([(0, "#6FD3B6"), (1, "#3FB08E")], 0, 0, 0, 1)
    pic.add(rect(x0 - 6, y0 + 14, x1 - x0 + 12, y1 - y0, 40, darken("#3FB08E", 0.25)))
    pic.add(rect(x0, y0, x1 - x0, y1 - y0, 38, frame))
    inner = pic.linear([(0, "#F6DDB6"), (1, WOOD_LIGHT)], 0, 0, 0, 1)
    pic.add(rect(x0 + 34, y0 + 32, x1 - x0 - 68, y1 - y0 - 64, 24, inner, OUTLINE, 5))
    for gx in (x0 + 120, x0 + 560, x0 + 900):
        pic.add(line(f"M{gx} {y0 + 52} Q{gx + 70} {y0 + 68} {gx + 140} {y0 + 54}", 4, WOOD_DARK,
                     stroke_opacity=0.25))
    for x, y in ((x0 + 18, y0 + 18), (x1 - 18, y0 + 18), (x0 + 18, y1 - 18), (x1 - 18, y1 - 18)):
        pic.add(circle(x, y, 7, "#2E8C70", None))
    pic.add(highlight(x0 + 90, y0 + 16, 46, 8, 0.45, 0))
    kinds = {name: kind for name, kind, _, _ in ANIMALS}
    for name, x, y in HOLES:
        pic.add(hole(lambda hx, hy, r, k=kinds[name]: animal_d(k, hx, hy, r), x, y))


def rug(pic):
    pic.add(ellipse(960, 905, 600, 112, "#F7A8C4", OUTLINE, 5))
    pic.add(ellipse(960, 905, 540, 88, "none", WHITE, 6, stroke_dasharray="18 14", stroke_opacity=0.8))
    for x, y in SPOTS:
        pic.add(ellipse(x, y + 68, 78, 13, darken("#F7A8C4", 0.25), None, opacity=0.6))


def board_picture():
    pic = Picture(f"{FOLDER}/nursery", W, H)
    nursery(pic)
    bed(pic)
    rug(pic)
    tray(pic)
    return pic


def build():
    board = board_picture()
    pieces = [(name, piece(name, kind, colour), spot) for name, kind, colour, spot in ANIMALS]
    layout = forms_art.board_layout(f"pictures/{FOLDER}/nursery.svg", "Nursery", pieces,
                                    {name: (x, y) for name, x, y in HOLES}, SPOTS, CAST, IDLE_SECONDS, DROP_TOLERANCE)
    return [board] + [pic for _, pic, _ in pieces], layout
