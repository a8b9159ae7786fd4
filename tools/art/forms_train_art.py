"""Forms, the train: a wooden toy train on a meadow railway, a locomotive and two
wagons with three shaped cargo holes each, and the nine shapes that fit them
waiting on the station platform in front.

build() returns (pictures, layout) in the shape board's layout format: positions
are offsets from the middle of the 1920x1080 picture, y up.
"""

import math

import forms_art
import screen_shapes
from forms_art import PIECE, R, hole, regular, rounded_polygon_d, wooden_piece
from scenery import cloud, flower, sun, tree
from svgkit import (Picture, circle, circle_d, darken, ellipse, highlight, line, path, rect, rect_d, num,
                    OUTLINE, LINE, THIN, WHITE, WOOD, WOOD_LIGHT, WOOD_DARK, MEADOW,
                    MEADOW_LIGHT, PINK, LILAC, CORAL, SUN)

W, H = 1920, 1080
FOLDER = "forms/train"
RAIL_Y = 790                 # top of the rail the wheels stand on
UPPER, LOWER = 425, 615      # the two rows of cargo holes: the upper one low enough for the hop
# the cars from the back of the train to its front: left, right, colour, roof colour, the dark of its holes
WAGONS = [(300, 720, "#4DA3E8", SUN, "#1F4F80"), (760, 1180, "#FFCE2E", CORAL, "#8A561E")]
CAB = (1220, 1440)
BOILER = (1440, 1640)
LOCO, LOCO_ROOF, LOCO_HOLE = "#E8484A", "#FFCE2E", "#7A1F28"
SPOTS = [(x, 896) for x in screen_shapes.SPOT_X]   # the cast stands either side, wholly on screen
# a shape let go within 80 px of its hole's middle is meant for it (the holes stand over 200 apart)
DROP_TOLERANCE = (80, 80)
IDLE_SECONDS = 6
# who visits; two of them stand in the bottom corners, the visitor comes up right of the waiting shapes
CAST = screen_shapes.wholly_seen_cast(["Lisa", "Cow2", "Bear", "Dog", "Pig"])
PLATFORM = (330, 842, 1590, 990)


def semicircle_d(cx, cy, r):
    base, radius = cy + r * 0.48, r * 1.08
    return (f"M{num(cx - radius)} {num(base)} A{num(radius)} {num(radius)} 0 0 1 {num(cx + radius)} {num(base)} "
            f"Q{num(cx + radius)} {num(base + 6)} {num(cx + radius - 6)} {num(base + 6)} H{num(cx - radius + 6)} "
            f"Q{num(cx - radius)} {num(base + 6)} {num(cx - radius)} {num(base)} Z")


def drop_d(cx, cy, r):
    tip, cy0, rr = cy - r * 1.08, cy + r * 0.32, r * 0.72
    return (f"M{num(cx)} {num(tip)} C{num(cx + r * 0.22)} {num(cy - r * 0.72)} {num(cx + rr)} {num(cy - r * 0.18)} "
            f"{num(cx + rr)} {num(cy0)} A{num(rr)} {num(rr)} 0 0 1 {num(cx - rr)} {num(cy0)} "
            f"C{num(cx - rr)} {num(cy - r * 0.18)} {num(cx - r * 0.22)} {num(cy - r * 0.72)} {num(cx)} {num(tip)} Z")


def cloud_d(cx, cy, r):
    d = ""
    for dx, dy, rr in ((-0.62, 0.2, 0.42), (-0.18, -0.2, 0.56), (0.42, -0.06, 0.5), (0.72, 0.3, 0.34)):
        d += circle_d(cx + dx * r, cy + dy * r, rr * r) + " "
    return d + rect_d(cx - r * 0.62, cy + r * 0.12, r * 1.34, r * 0.5, r * 0.25)


def points(cx, cy, r, pts):
    return [(cx + x * r, cy + y * r) for x, y in pts]


CROSS = [(-0.3, -1.0), (0.3, -1.0), (0.3, -0.3), (1.0, -0.3), (1.0, 0.3), (0.3, 0.3), (0.3, 1.0), (-0.3, 1.0),
         (-0.3, 0.3), (-1.0, 0.3), (-1.0, -0.3), (-0.3, -0.3)]
BOLT = [(0.02, -1.08), (0.66, -1.08), (0.22, -0.22), (0.66, -0.22), (-0.36, 1.1), (-0.08, 0.14), (-0.56, 0.14)]
ARROW = [(-1.0, -0.3), (0.12, -0.3), (0.12, -0.82), (1.06, 0), (0.12, 0.82), (0.12, 0.3), (-1.0, 0.3)]


def shape_d(kind, cx, cy, r):
    if kind == "oval":
        return (f"M{num(cx - r * 1.1)} {num(cy)} A{num(r * 1.1)} {num(r * 0.7)} 0 1 1 {num(cx + r * 1.1)} {num(cy)} "
                f"A{num(r * 1.1)} {num(r * 0.7)} 0 1 1 {num(cx - r * 1.1)} {num(cy)} Z")
    if kind == "rectangle":
        return rect_d(cx - r * 1.1, cy - r * 0.58, r * 2.2, r * 1.16, r * 0.2)
    if kind == "pentagon":
        return rounded_polygon_d(regular(cx, cy + r * 0.08, r * 1.04, 5, -90), 0.14)
    if kind == "semicircle":
        return semicircle_d(cx, cy, r)
    if kind == "cross":
        return rounded_polygon_d(points(cx, cy, r, CROSS), 0.12)
    if kind == "drop":
        return drop_d(cx, cy, r)
    if kind == "cloud":
        return cloud_d(cx, cy, r)
    if kind == "bolt":
        return rounded_polygon_d(points(cx, cy, r, BOLT), 0.1)
    if kind == "arrow":
        return rounded_polygon_d(points(cx, cy, r, ARROW), 0.1)
    raise ValueError(kind)


SHINE = {"oval": (-0.55, -0.3), "rectangle": (-0.7, -0.25), "pentagon": (-0.35, -0.4), "semicircle": (-0.5, -0.2),
         "cross": (-0.05, -0.65), "drop": (-0.25, 0.05), "cloud": (-0.3, -0.45), "bolt": (0.3, -0.85),
         "arrow": (-0.6, -0.12)}
UNIONS = {"cloud"}           # drawn as overlapping parts: the face is filled again to hide the inner arcs

# (name, kind, colour, which spot's queue it waits in)
SHAPES = [("Oval", "oval", "#E8484A", 0), ("Rectangle", "rectangle", "#3F8FE8", 1),
          ("Pentagon", "pentagon", "#58B84A", 2), ("Semicircle", "semicircle", "#FFA23F", 0),
          ("Cross", "cross", "#9B7BE0", 1), ("Drop", "drop", "#2EC4C4", 2),
          ("Cloud", "cloud", "#F4F8FF", 0), ("Bolt", "bolt", "#FFCE2E", 1), ("Arrow", "arrow", "#FF6FA5", 2)]
# which shape rides in which hole, back of the train to its front
HOLES = [("Cloud", 510, UPPER), ("Oval", 405, LOWER), ("Bolt", 615, LOWER),
         ("Pentagon", 970, UPPER), ("Cross", 865, LOWER), ("Semicircle", 1075, LOWER),
         ("Drop", 1330, UPPER), ("Rectangle", 1330, LOWER), ("Arrow", 1545, LOWER)]


def kind_of(name):
    return next(k for n, k, _, _ in SHAPES if n == name)


def piece(name, kind, colour):
    def refill(cx, cy, r):
        return path(shape_d(kind, cx, cy, r), colour, None)

    edge = "#9FB4D8" if kind == "cloud" else None
    pic = wooden_piece(f"{FOLDER}/{name.lower()}", lambda x, y, r: shape_d(kind, x, y, r), colour, SHINE[kind],
                       refill if kind in UNIONS else None)
    if edge:   # a white cloud keeps a blue-grey edge rather than a grey one
        pic._body[0] = path(shape_d(kind, PIECE / 2, PIECE / 2 + 6, R), edge, OUTLINE, LINE)
    return pic


# ------------------------------------------------------------ the meadow and the railway

def landscape(pic):
    sky = pic.linear([(0, "#8FD3F4"), (1, "#E2F5FD")], 0, 0, 0, 660, user=True)
    pic.add(rect(0, 0, W, 700, 0, sky, None))
    pic.add(sun(pic, 820, 150, 54))
    pic.add(cloud(240, 300, 0.7), cloud(1190, 210, 0.8, 0.9), cloud(1780, 330, 0.6, 0.85))
    # far hills, then near ones, with a few round trees
    pic.add(path("M-20 640 Q200 520 460 600 Q700 500 980 590 Q1260 500 1500 590 Q1720 520 1940 600 V720 H-20 Z",
                 MEADOW_LIGHT, OUTLINE, 4))
    for x, s in ((140, 0.45), (1760, 0.5), (1880, 0.38)):
        pic.add(tree(x, 640, s, fruit=None))
    pic.add(path("M-20 690 Q400 630 900 680 Q1400 620 1940 680 V1100 H-20 Z", MEADOW, OUTLINE, 5))
    ground = pic.linear([(0, "#8ED06C"), (1, "#6DBB55")], 0, 700, 0, H, user=True)
    pic.add(rect(0, 720, W, H - 720, 0, ground, None))


def railway(pic):
    pic.add(rect(-10, RAIL_Y - 8, W + 20, 52, 10, "#D8C8B0", OUTLINE, 4))           # the gravel bed
    for x in range(-20, W + 40, 64):
        pic.add(rect(x, RAIL_Y + 6, 40, 26, 5, WOOD, OUTLINE, 3))                   # sleepers
    pic.add(rect(-10, RAIL_Y - 4, W + 20, 14, 4, "#A9B2C6", OUTLINE, 4))            # the rail
    pic.add(line(f"M0 {RAIL_Y} H{W}", 3, WHITE, stroke_opacity=0.6))


def platform(pic):
    x0, y0, x1, y1 = PLATFORM
    pic.add(path(f"M{x0 + 30} {y0} H{x1 - 30} L{x1} {y1} H{x0} Z", darken(WOOD_LIGHT, 0.05)))
    for i in range(1, 6):
        y = y0 + (y1 - y0) * i / 6
        inset = 30 * (1 - i / 6)
        pic.add(line(f"M{num(x0 + inset)} {num(y)} H{num(x1 - inset)}", 3, WOOD_DARK, stroke_opacity=0.35))
    pic.add(rect(x0 - 6, y1 - 4, x1 - x0 + 12, 26, 8, WOOD, OUTLINE, 5))
    pic.add(path(f"M{x0 + 30} {y0} H{x1 - 30} L{x1} {y1} H{x0} Z", "none"))
    for x, y in SPOTS:
        pic.add(ellipse(x, y + 70, 80, 13, WOOD_DARK, None, opacity=0.25))


def wheel(x, y, r, colour):
    out = circle(x, y, r, colour, OUTLINE, LINE)
    out += circle(x, y, r * 0.62, darken(colour, 0.18), OUTLINE, THIN)
    for a in range(0, 180, 60):
        dx, dy = math.cos(math.radians(a)) * r * 0.6, math.sin(math.radians(a)) * r * 0.6
        out += line(f"M{num(x - dx)} {num(y - dy)} L{num(x + dx)} {num(y + dy)}", 5, OUTLINE)
    out += circle(x, y, r * 0.2, SUN, OUTLINE, THIN)
    return out


def car_body(pic, x0, x1, top, colour, roof):
    face = pic.linear([(0, colour), (1, darken(colour, 0.12))], 0, 0, 0, 1)
    pic.add(rect(x0 + 20, 700, x1 - x0 - 40, 26, 8, "#6A5A66", OUTLINE, 5))        # the frame under the box
    pic.add(rect(x0, top, x1 - x0, 700 - top, 26, face))
    pic.add(rect(x0 + 16, top + 18, x1 - x0 - 32, 700 - top - 36, 18, "none", darken(colour, 0.3), 4,
                 stroke_opacity=0.45))
    pic.add(rect(x0 - 16, top - 26, x1 - x0 + 32, 44, 20, roof))
    pic.add(highlight(x0 + 60, top - 8, 36, 7, 0.45, 0))
    pic.add(highlight(x0 + 34, top + 80, 7, 36, 0.35, 0))


def train(pic):
    # couplings first, so the cars stand over them
    for x0, x1 in ((720, 760), (1180, 1220)):
        pic.add(rect(x0 - 20, 676, x1 - x0 + 40, 18, 8, "#6A5A66", OUTLINE, 4))
    for x0, x1, colour, roof, _ in WAGONS:
        car_body(pic, x0, x1, 330, colour, roof)
        for wx in (x0 + 95, x1 - 95):
            pic.add(wheel(wx, RAIL_Y - 42, 42, "#6A5A66"))
    # the locomotive: a tall cab behind a long boiler with its chimney
    bx0, bx1 = BOILER
    pic.add(rect(bx0 - 30, 700, bx1 - bx0 + 40, 26, 8, "#6A5A66", OUTLINE, 5))
    pic.add(path(f"M{bx1 - 6} 700 L{bx1 + 34} 748 H{bx1 - 20} Z", SUN, OUTLINE, 5))     # the cow-catcher
    pic.add(path(f"M{bx1 - 76} 512 L{bx1 - 88} 400 H{bx1 - 14} L{bx1 - 26} 512 Z", "#6A5A66"))   # chimney
    pic.add(rect(bx1 - 100, 380, 98, 34, 12, "#6A5A66"))
    pic.add(ellipse(bx0 + 48, 506, 34, 26, SUN))                                    # steam dome
    boiler = pic.linear([(0, darken(LOCO, 0.1)), (0.35, LOCO), (1, darken(LOCO, 0.2))], 0, 0, 0, 1)
    pic.add(rect(bx0 - 20, 500, bx1 - bx0 + 20, 200, 40, boiler))
    for x in (bx0 + 90, bx1 - 36):
        pic.add(line(f"M{x} 506 V694", 8, SUN))
        pic.add(line(f"M{x - 5} 506 V694 M{x + 5} 506 V694", 2.5, OUTLINE, stroke_opacity=0.6))
    pic.add(rect(bx1 - 10, 520, 24, 150, 10, "#6A5A66"))                            # the smoke box's face
    pic.add(circle(bx1 + 8, 540, 18, SUN, OUTLINE, 4), circle(bx1 + 4, 535, 6, WHITE, None))  # the lamp
    car_body(pic, CAB[0], CAB[1], 322, LOCO, LOCO_ROOF)
    pic.add(wheel(1275, RAIL_Y - 56, 56, "#6A5A66"), wheel(1400, RAIL_Y - 56, 56, "#6A5A66"))
    pic.add(wheel(1530, RAIL_Y - 36, 36, "#6A5A66"), wheel(1615, RAIL_Y - 36, 36, "#6A5A66"))
    pic.add(line("M1275 734 H1400", 10, SUN), line("M1275 734 H1400", 3, OUTLINE, stroke_opacity=0.6))
    # puffs of steam drifting back from the chimney
    for x, y, s in ((1596, 374, 0.3), (1540, 330, 0.38), (1466, 290, 0.46)):
        pic.add(cloud(x, y, s, 0.9, 4))
    # the cargo holes, each in the dark of the car it is cut into
    for name, x, y in HOLES:
        dark = LOCO_HOLE if x > CAB[0] else next(d for x0, x1, _, _, d in WAGONS if x0 < x < x1)
        kind = kind_of(name)
        pic.add(hole(lambda hx, hy, r, k=kind: shape_d(k, hx, hy, r), x, y, colour=dark,
                     inner=darken(dark, -0.25)))


def board_picture():
    pic = Picture(f"{FOLDER}/railway", W, H)
    landscape(pic)
    railway(pic)
    train(pic)
    platform(pic)
    for x, y, s, colour in ((272, 900, 0.6, PINK), (262, 1000, 0.55, LILAC), (1652, 960, 0.6, CORAL),
                            (1650, 880, 0.5, SUN)):
        pic.add(flower(x, y, s, colour))
    return pic


def build():
    board = board_picture()
    pieces = [(name, piece(name, kind, colour), spot) for name, kind, colour, spot in SHAPES]
    layout = forms_art.board_layout(f"pictures/{FOLDER}/railway.svg", "Railway", pieces,
                                    {name: (x, y) for name, x, y in HOLES}, SPOTS, CAST, IDLE_SECONDS, DROP_TOLERANCE)
    return [board] + [pic for _, pic, _ in pieces], layout
