"""The Forms game: a wooden shape board with nine holes and nine bright shapes
that fit them. The holes are part of the board picture; each shape is a
picture of its own.

build() returns (pictures, layout); layout positions are offsets from the
centre of the 1920x1080 picture, y up, as the game places things.
"""

import math

import layouts
from scenery import cloud, bush, flower, sun
from svgkit import (Picture, circle, ellipse, rect, path, line, highlight, darken, num,
                    round_star_d, circle_d, rect_d, OUTLINE, LINE, WHITE, CREAM, WOOD, WOOD_LIGHT,
                    WOOD_DARK, MEADOW, PINK, LILAC, CORAL, SUN)

W, H = 1920, 1080
PIECE = 150           # each shape is drawn in a 150 px box
R = 62                # its reach from the middle
# the board stands low enough that a shape hopping up out of a top hole (200 px, the game's
# right-drop hop) stays on the screen
BOARD = (560, 165, 800, 610)   # x, y, width, height
HOLES_X = (740, 960, 1180)
HOLES_Y = (275, 470, 665)
SPOTS = [(600, 905), (960, 915), (1320, 905)]
# the holes stand 210 px apart: a shape let go within 80 px of its hole's middle is meant for it;
# onlookers at the sides of the board, the visitor comes up right of the waiting shapes, its feet
# on the bottom edge
DROP_TOLERANCE = (80, 80)
IDLE_SECONDS = 6
CAST = layouts.cast(["Dog", "Pig", "Bear", "Lisa", "Cow2"], visitor_height=260, jump_in_x=(570, 580), jump_in_y=-530)

# (name, kind, colour, which spot's queue it waits in)
SHAPES = [("Circle", "circle", "#E8484A", 0), ("Square", "square", "#3F8FE8", 1),
          ("Triangle", "triangle", "#FFCE2E", 2), ("Star", "star", "#FFA23F", 0),
          ("Heart", "heart", "#FF6FA5", 1), ("Moon", "moon", "#9B7BE0", 2),
          ("Diamond", "diamond", "#58B84A", 0), ("Hexagon", "hexagon", "#2EC4C4", 1),
          ("Flower", "flower", "#F06AC8", 2)]
# where each shape's hole is on the board, row by row
BOARD_ORDER = ["Star", "Square", "Moon", "Heart", "Circle", "Diamond", "Triangle", "Hexagon", "Flower"]


def polygon_d(points):
    return "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points) + " Z"


def rounded_polygon_d(points, soft=0.18):
    """A polygon whose corners are rounded off, as a child's wooden shape is."""
    n = len(points)
    d = ""
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        a = (p1[0] + (p0[0] - p1[0]) * soft, p1[1] + (p0[1] - p1[1]) * soft)
        b = (p1[0] + (p2[0] - p1[0]) * soft, p1[1] + (p2[1] - p1[1]) * soft)
        d += ("M" if i == 0 else "L") + f"{num(a[0])} {num(a[1])} Q{num(p1[0])} {num(p1[1])} {num(b[0])} {num(b[1])} "
    return d + "Z"


def regular(cx, cy, r, count, turn):
    return [(cx + r * math.cos(math.radians(turn + i * 360 / count)),
             cy + r * math.sin(math.radians(turn + i * 360 / count))) for i in range(count)]


def shape_d(kind, cx, cy, r):
    if kind == "circle":
        return circle_d(cx, cy, r)
    if kind == "square":
        return rect_d(cx - r * 0.86, cy - r * 0.86, r * 1.72, r * 1.72, r * 0.22)
    if kind == "triangle":
        return rounded_polygon_d(regular(cx, cy + r * 0.12, r * 1.05, 3, -90), 0.16)
    if kind == "star":
        return round_star_d(cx, cy + r * 0.06, r * 1.02, r * 0.5, soft=0.22)
    if kind == "heart":
        return (f"M{num(cx)} {num(cy + r * 0.9)} C{num(cx - r * 1.3)} {num(cy + r * 0.05)} {num(cx - r * 0.95)} "
                f"{num(cy - r * 1.05)} {num(cx)} {num(cy - r * 0.45)} C{num(cx + r * 0.95)} {num(cy - r * 1.05)} "
                f"{num(cx + r * 1.3)} {num(cy + r * 0.05)} {num(cx)} {num(cy + r * 0.9)} Z")
    if kind == "moon":
        # the outer circle less a circle of 0.8 r set 0.5 r to the right; they cross at x = 0.61 r
        top, bottom = (cx + r * 0.61, cy - r * 0.792), (cx + r * 0.61, cy + r * 0.792)
        return (f"M{num(top[0])} {num(top[1])} A{num(r)} {num(r)} 0 1 0 {num(bottom[0])} {num(bottom[1])} "
                f"A{num(r * 0.8)} {num(r * 0.8)} 0 1 1 {num(top[0])} {num(top[1])} Z")
    if kind == "diamond":
        return rounded_polygon_d([(cx, cy - r * 1.05), (cx + r * 0.8, cy), (cx, cy + r * 1.05),
                                  (cx - r * 0.8, cy)], 0.14)
    if kind == "hexagon":
        return rounded_polygon_d(regular(cx, cy, r, 6, 0), 0.14)
    if kind == "flower":
        d = ""
        for i in range(4):
            a = math.radians(i * 90)
            d += circle_d(cx + r * 0.48 * math.cos(a), cy + r * 0.48 * math.sin(a), r * 0.52) + " "
        return d + circle_d(cx, cy, r * 0.5)
    raise ValueError(kind)


SHINE = {"circle": (-0.4, -0.45), "square": (-0.45, -0.45), "triangle": (-0.2, -0.1), "star": (-0.2, -0.25),
         "heart": (-0.45, -0.4), "moon": (-0.55, -0.3), "diamond": (-0.2, -0.45), "hexagon": (-0.4, -0.45),
         "flower": (-0.5, -0.5)}


def wooden_piece(name, outline_d, colour, shine, decorate=None, size=PIECE, reach=R):
    """A bright wooden shape: a thicker edge below its face and one shine.

    outline_d(cx, cy, r) gives the shape's path; decorate(cx, cy, r), when
    given, adds what is painted on the face.
    """
    pic = Picture(name, size, size)
    c = size / 2
    # a thicker wooden edge below the face
    pic.add(path(outline_d(c, c + 6, reach), darken(colour, 0.3), OUTLINE, LINE))
    pic.add(path(outline_d(c, c, reach), colour, OUTLINE, LINE))
    if decorate:
        pic.add(decorate(c, c, reach))
    sx, sy = shine
    pic.add(highlight(c + sx * reach, c + sy * reach, reach * 0.2, reach * 0.11, 0.6, -35))
    return pic


def hole(outline_d, x, y, r=R, colour="#6B4226", inner="#8A5A36"):
    """A hole cut into a board at (x, y), a little larger than its shape, with a lit lower lip."""
    out = path(outline_d(x, y, r + 8), colour, OUTLINE, 5)
    out += path(outline_d(x, y, r + 8), colour, None)  # no seams inside shapes drawn as unions
    out += path(outline_d(x + 4, y + 8, r + 2), inner, None, opacity=0.7)
    return out


def piece(name, kind, colour):
    def flower_middle(cx, cy, r):
        return path(shape_d(kind, cx, cy, r), colour, None) + circle(cx, cy, r * 0.26, SUN, OUTLINE, 4)

    return wooden_piece(f"forms/{name.lower()}", lambda x, y, r: shape_d(kind, x, y, r), colour, SHINE[kind],
                        flower_middle if kind == "flower" else None)


def board_picture():
    pic = layouts.scene_picture("forms/playroom")
    x0, y0, x1, y1 = layouts.SCENE_BOX
    wall = pic.linear([(0, "#DDF1FB"), (1, "#C6E7F7")], 0, y0, 0, 760, user=True)
    pic.add(rect(x0, y0, x1 - x0, 760 - y0, 0, wall, None))
    for row in range(-2, 8):
        for col in range(-3, 23):
            x, y = col * 100 + (50 if row % 2 else 0), 40 + row * 96
            pic.add(circle(x, y, 9, WHITE, None, opacity=0.55))
    carpet = pic.linear([(0, "#B6E39A"), (1, "#8ED06C")], 0, 740, 0, y1, user=True)
    pic.add(rect(x0, 740, x1 - x0, y1 - 740, 0, carpet, None))
    pic.add(rect(x0 - 10, 728, x1 - x0 + 20, 24, 0, CREAM, OUTLINE, 5))
    pic.add(sun(pic, 1700, 160, 56))
    pic.add(cloud(330, 330, 0.8), cloud(1520, 380, 0.55, 0.8), cloud(1760, 560, 0.6, 0.8))
    pic.add(cloud(-60, 120, 0.6, 0.8), cloud(2010, 300, 0.55, 0.8), cloud(900, -70, 0.6, 0.8))
    pic.add(bush(150, 1060, 1.0), bush(1780, 1060, 1.05, "#62B24E", MEADOW))
    pic.add(bush(-110, 960, 1.1, "#62B24E", MEADOW), bush(2040, 970, 1.1), bush(700, 1240, 1.2),
            bush(1300, 1250, 1.15, "#62B24E", MEADOW))
    for x, y, s, colour in ((-40, 1150, 0.7, SUN), (1990, 1140, 0.7, PINK), (400, 1200, 0.7, CORAL),
                            (1560, 1190, 0.7, LILAC)):
        pic.add(flower(x, y, s, colour))
    for x, y, s, colour in ((80, 930, 0.7, PINK), (300, 1010, 0.6, LILAC), (1640, 960, 0.7, CORAL),
                            (1860, 900, 0.6, SUN)):
        pic.add(flower(x, y, s, colour))
    # the board: a thick wooden tray
    x, y, w, h = BOARD
    face = pic.linear([(0, WOOD_LIGHT), (1, WOOD)], 0, 0, 0, 1)
    pic.add(rect(x - 8, y + 18, w + 16, h, 40, darken(WOOD_DARK, 0.1)))
    pic.add(rect(x, y, w, h, 36, face))
    pic.add(rect(x + 22, y + 22, w - 44, h - 44, 26, "none", WOOD_DARK, 4, stroke_opacity=0.5))
    for gx in (x + 60, x + 300, x + 520):
        pic.add(line(f"M{gx} {y + 40} Q{gx + 60} {y + 60} {gx + 120} {y + 44}", 4, WOOD_DARK, stroke_opacity=0.3))
    pic.add(highlight(x + 70, y + 40, 40, 10, 0.35, 0))
    for name, (hx, hy) in hole_positions().items():
        kind = next(k for n, k, _, _ in SHAPES if n == name)
        pic.add(hole(lambda x, y, r: shape_d(kind, x, y, r), hx, hy))
    # the rug where the shapes wait
    pic.add(ellipse(960, 915, 560, 110, "#FFE7A8", OUTLINE, 5))
    pic.add(ellipse(960, 915, 500, 86, "none", WHITE, 6, stroke_dasharray="18 14", stroke_opacity=0.8))
    return pic


def hole_positions():
    out = {}
    for i, name in enumerate(BOARD_ORDER):
        out[name] = (HOLES_X[i % 3], HOLES_Y[i // 3])
    return out


def centred(x, y):
    return [round(x - W / 2), round(H / 2 - y)]


def board_layout(picture, picture_name, pieces, holes, spots, cast, idle, drop):
    """A shape board's layout file. pieces: (name, picture, spot) of each shape; holes: each shape's
    hole by name and spots where the shapes wait, in SVG pixels."""
    shapes = [{"name": name, "sprite": f"pictures/{pic.Name}.svg", "size": [pic.Width, pic.Height],
               "hole": centred(*holes[name]), "spot": spot} for name, pic, spot in pieces]
    return {**layouts.scene_keys(picture, picture_name, idle=idle, drop=drop, cast=cast),
            "spots": [centred(x, y) for x, y in spots], "shapes": shapes}


def build():
    board = board_picture()
    pieces = [(name, piece(name, kind, colour), spot) for name, kind, colour, spot in SHAPES]
    layout = board_layout(board, "Playroom", pieces, hole_positions(), SPOTS, CAST, IDLE_SECONDS, DROP_TOLERANCE)
    return [board] + [pic for _, pic, _ in pieces], layout
