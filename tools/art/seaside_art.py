"""The Colors game at the seaside: a pink, a brown and a white bucket on the sand, a
striped beach towel where the things wait, and nine things of those colours.

build() returns (pictures, layout) in the format colors_art.build() writes.
"""

import colors_kit
from colors_kit import Container, eyes, THING
from scenery import cloud, sun
from svgkit import (Picture, circle, ellipse, rect, path, line, group, highlight, darken, num, round_star_d, OUTLINE,
                    THIN, WHITE, CREAM, SUN, SUN_LIGHT, CORAL, SKY, SKY_LIGHT, MEADOW, MEADOW_DARK, ORANGE,
                    WOOD_DARK)

# who may visit; two of them stand in the bottom corners (room_kit says where)
CAST = ["Cat", "Dog", "Bear", "Cow2", "Pig"]
PICTURE_NAME = "Seaside"
FOLDER = "colors/seaside"
W, H = 1920, 1080
PINK, PINK_LIGHT = "#FF6FAE", "#FFB3D4"
BROWN, BROWN_LIGHT = "#8E5530", "#C48A5C"
WHITE_SHADE = "#D9E3EC"
SAND, SAND_DARK = "#F7E2AC", "#E9C987"
SEA, SEA_DARK = "#4FB8E8", "#2F93CC"
TOWEL_A, TOWEL_B = "#2FA7D8", "#FFD447"

# the middle of each bucket's opening (its rim) and where the things wait
BUCKETS = [("Pink", 470, 450, PINK, PINK_LIGHT), ("Brown", 960, 420, BROWN, BROWN_LIGHT),
           ("White", 1450, 450, WHITE, WHITE_SHADE)]
RX, RY = 128, 26      # the rim's half width and half height
DEPTH = 132           # the bucket's height below the rim
BOTTOM = 100          # half its width at the bottom
LAND = 34             # a thing lands this far above the rim
# where the things wait: left of the middle, so that the visitor comes up between them and
# the onlooker at the right
SPOTS = [(585, 870), (810, 886), (1035, 870)]


# ------------------------------------------------------------ the buckets

def bucket_back(cx, cy, colour, light):
    """The far half of the rim, the dark inside and the handle, drawn behind what lands inside."""
    inside = darken(colour, 0.3) if colour != WHITE else "#B9C7D4"
    out = ellipse(cx, cy + DEPTH + 4, RX + 30, 18, darken(SAND, 0.3), None, opacity=0.5)
    out += path(f"M{cx - RX + 6} {cy} Q{cx - RX + 2} {cy - 170} {cx} {cy - 172} Q{cx + RX - 2} {cy - 170} "
                f"{cx + RX - 6} {cy}", "none", OUTLINE, 14)
    out += path(f"M{cx - RX + 6} {cy} Q{cx - RX + 2} {cy - 170} {cx} {cy - 172} Q{cx + RX - 2} {cy - 170} "
                f"{cx + RX - 6} {cy}", "none", SKY if colour == WHITE else light, 6)
    out += ellipse(cx, cy, RX, RY, light if colour != WHITE else WHITE)
    out += ellipse(cx, cy + 4, RX - 14, RY - 8, inside, None)
    return out


def bucket_front(name, colour, light):
    """The bucket's body from the rim down, with its front rim: drawn over what lands inside."""
    w, h = 2 * RX + 24, DEPTH + 60
    pic = Picture(name, w, h)
    cx, top = w / 2, 40              # the rim's line sits at y = top
    shade = darken(colour, 0.12) if colour != WHITE else WHITE_SHADE
    body = (f"M{num(cx - RX)} {top} L{num(cx - BOTTOM)} {top + DEPTH - 10} Q{num(cx - BOTTOM + 2)} {top + DEPTH} "
            f"{num(cx - BOTTOM + 14)} {top + DEPTH + 2} Q{num(cx)} {top + DEPTH + 12} {num(cx + BOTTOM - 14)} "
            f"{top + DEPTH + 2} Q{num(cx + BOTTOM - 2)} {top + DEPTH} {num(cx + BOTTOM)} {top + DEPTH - 10} "
            f"L{num(cx + RX)} {top} Q{num(cx)} {top + RY * 2} {num(cx - RX)} {top} Z")
    fill = pic.linear([(0, light), (0.45, colour), (1, shade)], 0, 0, 1, 0)
    pic.add(path(body, fill))
    # a band and a star printed on the front
    pic.add(path(f"M{num(cx - RX + 14)} {top + 46} Q{num(cx)} {top + 70} {num(cx + RX - 14)} {top + 46} "
                 f"L{num(cx + RX - 20)} {top + 64} Q{num(cx)} {top + 88} {num(cx - RX + 20)} {top + 64} Z",
                 light if colour != WHITE else SKY_LIGHT, OUTLINE, 3))
    pic.add(path(round_star_d(cx, top + 104, 18, 9, soft=0.35), SUN, OUTLINE, 3))
    pic.add(path(f"M{num(cx - RX - 8)} {top} Q{num(cx)} {top + RY * 2 + 10} {num(cx + RX + 8)} {top}", "none",
                 OUTLINE, 18))
    pic.add(path(f"M{num(cx - RX - 8)} {top} Q{num(cx)} {top + RY * 2 + 10} {num(cx + RX + 8)} {top}", "none",
                 light if colour != WHITE else WHITE, 9))
    for x in (cx - RX + 4, cx + RX - 4):
        pic.add(circle(x, top + 6, 9, SUN, OUTLINE, 3))
    pic.add(highlight(cx - 80, top + 64, 10, 26, 0.45, 14))
    return pic


# ------------------------------------------------------------ the things

def octopus(name):
    pic = Picture(name, THING, THING)
    for i in range(6):
        x = 30 + i * 20
        bend = 12 if i % 2 else -12
        pic.add(path(f"M{x} 92 Q{x + bend} 124 {x - bend} 146", "none", OUTLINE, 20))
        pic.add(path(f"M{x} 92 Q{x + bend} 124 {x - bend} 146", "none", PINK, 11))
    pic.add(path("M22 96 Q16 26 80 22 Q144 26 138 96 Q110 108 80 104 Q50 108 22 96 Z", PINK))
    eyes(pic, 80, 66, 34, 9)
    pic.add(path("M68 86 Q80 96 92 86", "none", OUTLINE, 4))
    pic.add(ellipse(50, 82, 8, 5, "#FF8FA3", None, opacity=0.7), ellipse(110, 82, 8, 5, "#FF8FA3", None, opacity=0.7))
    for x, y in ((60, 36), (100, 40), (42, 56)):
        pic.add(circle(x, y, 5, PINK_LIGHT, None))
    pic.add(highlight(50, 40, 10, 6, 0.55, -30))
    return pic


def swim_ring(name):
    pic = Picture(name, THING, THING)
    ring = ("M80 16 A64 64 0 1 1 79.9 16 Z M80 52 A28 28 0 1 0 80.1 52 Z")
    pic.add(path(ring, PINK, OUTLINE, 6, fill_rule="evenodd"))
    for a in (0, 90, 180, 270):
        pic.add(group(path("M72 16 Q80 14 88 16 L86 52 Q80 51 74 52 Z", PINK_LIGHT, OUTLINE, 3.5),
                      f"rotate({a + 45} 80 80)"))
    pic.add(path(ring, "none", OUTLINE, 6))
    pic.add(highlight(46, 46, 12, 6, 0.6, -45))
    return pic


def flamingo(name):
    pic = Picture(name, THING, THING)
    pic.add(line("M76 104 V152 M76 126 L92 118 V150", 5))
    pic.add(line("M76 104 V152 M76 126 L92 118 V150", 2.5, PINK_LIGHT))
    pic.add(path("M40 84 Q40 56 78 58 Q112 60 120 80 Q122 104 84 108 Q50 110 40 84 Z", PINK))
    pic.add(path("M62 74 Q88 62 108 80 Q88 96 62 86 Z", PINK_LIGHT, OUTLINE, 3))
    pic.add(path("M104 68 Q96 40 104 24", "none", OUTLINE, 16))
    pic.add(path("M104 68 Q96 40 104 24", "none", PINK, 8))
    pic.add(circle(108, 24, 14, PINK))
    pic.add(path("M118 20 Q136 22 138 38 Q130 34 120 32 Z", OUTLINE, OUTLINE, 3))
    pic.add(path("M118 20 Q130 20 134 28 L121 30 Z", WHITE, None))
    eyes(pic, 108, 20, 0, 4)
    return pic


def coconut(name):
    pic = Picture(name, THING, THING)
    pic.add(circle(80, 84, 60, BROWN))
    for x, y in ((50, 60), (70, 100), (104, 76), (96, 116), (48, 106), (116, 104)):
        pic.add(line(f"M{x - 8} {y} Q{x} {y - 6} {x + 8} {y + 2}", 4, BROWN_LIGHT))
    for x, y in ((66, 46), (86, 44), (76, 62)):
        pic.add(circle(x, y, 6, darken(BROWN, 0.45), None))
    pic.add(line("M80 24 Q94 8 118 10", 5, MEADOW_DARK))
    pic.add(path("M96 14 Q120 -2 140 14 Q118 26 96 14 Z", MEADOW, OUTLINE, THIN))
    pic.add(highlight(52, 70, 8, 16, 0.4, 20))
    return pic


def ice_cream(name):
    """Chocolate ice cream in a waffle cone, both brown."""
    pic = Picture(name, THING, THING)
    cone = "M46 80 H114 L84 150 Q80 156 76 150 Z"
    pic.add(path(cone, BROWN_LIGHT))
    for k in range(4):
        pic.add(line(f"M{52 + k * 18} 82 L{78 + k * 6} 138", 3, darken(BROWN_LIGHT, 0.3)))
        pic.add(line(f"M{108 - k * 18} 82 L{82 - k * 6} 138", 3, darken(BROWN_LIGHT, 0.3)))
    pic.add(path(cone, "none"))
    pic.add(path("M38 84 Q30 60 50 50 Q48 24 80 22 Q112 24 110 50 Q130 60 122 84 Q110 94 100 84 Q90 96 80 86 "
                 "Q70 96 60 86 Q50 96 38 84 Z", BROWN))
    pic.add(circle(80, 18, 10, "#E8484A"))
    pic.add(line("M82 8 Q86 0 94 -2", 3.5))
    for x, y in ((60, 56), (96, 44), (76, 70), (104, 66)):
        pic.add(rect(x - 5, y - 2, 10, 4, 2, SUN, None, transform=f"rotate({(x * 13) % 90 - 45} {x} {y})"))
    pic.add(highlight(58, 40, 10, 6, 0.4, -30))
    return pic


def guitar(name):
    pic = Picture(name, THING, THING)
    pic.add(group(rect(74, 6, 14, 80, 5, darken(BROWN, 0.25)) + rect(70, 2, 22, 26, 6, darken(BROWN, 0.4))
                  + circle(66, 10, 4, SUN_LIGHT, OUTLINE, 2) + circle(96, 10, 4, SUN_LIGHT, OUTLINE, 2)
                  + circle(66, 22, 4, SUN_LIGHT, OUTLINE, 2) + circle(96, 22, 4, SUN_LIGHT, OUTLINE, 2),
                  "rotate(30 80 110)"))
    body = ("M80 62 Q110 58 112 84 Q112 96 104 102 Q130 112 126 134 Q120 158 80 156 Q40 158 34 134 Q30 112 56 102 "
            "Q48 96 48 84 Q50 58 80 62 Z")
    pic.add(group(path(body, BROWN) + circle(80, 102, 12, darken(BROWN, 0.5), OUTLINE, 3)
                  + rect(66, 130, 28, 8, 3, darken(BROWN, 0.45), OUTLINE, 2.5)
                  + line("M76 20 V132 M84 20 V132", 1.5, CREAM)
                  + highlight(56, 120, 6, 14, 0.35, 15), "rotate(30 80 110)"))
    return pic


def seagull(name):
    pic = Picture(name, THING, THING)
    pic.add(path("M70 78 Q40 46 10 54 Q30 70 40 92 Z", WHITE_SHADE))
    pic.add(path("M32 60 Q22 56 10 54 Q18 62 22 66 Z", "#8A96A8", None))
    body = "M28 98 Q30 72 70 74 Q92 52 112 58 Q134 64 132 86 Q128 112 96 120 Q60 128 28 98 Z"
    pic.add(path(body, WHITE))
    pic.add(path("M60 92 Q86 82 108 96 Q86 110 60 104 Z", WHITE_SHADE, OUTLINE, 3))
    pic.add(path("M128 72 L152 78 L128 88 Z", SUN, OUTLINE, 3))
    eyes(pic, 116, 70, 0, 5)
    pic.add(line("M86 120 V140 M100 118 V138", 4, ORANGE))
    pic.add(line("M80 140 H92 M94 138 H106", 4, ORANGE))
    return pic


def sailboat(name):
    pic = Picture(name, THING, THING)
    pic.add(line("M80 16 V112", 6, WOOD_DARK))
    pic.add(path("M86 22 Q128 60 134 104 H86 Z", WHITE))
    pic.add(path("M74 38 Q44 72 34 104 H74 Z", WHITE))
    pic.add(line("M98 60 Q116 78 120 100", 3, WHITE_SHADE))
    pic.add(path("M80 16 L104 22 L80 30 Z", "#E8484A", OUTLINE, 3))
    hull = "M18 112 H142 Q134 144 110 146 H50 Q26 144 18 112 Z"
    pic.add(path(hull, WHITE))
    pic.add(line("M28 126 H132", 5, SKY_LIGHT))
    for x in (56, 80, 104):
        pic.add(circle(x, 130, 3, SKY, None))
    return pic


def sun_hat(name):
    pic = Picture(name, THING, THING)
    pic.add(ellipse(80, 104, 72, 30, WHITE))
    pic.add(ellipse(80, 100, 52, 16, WHITE_SHADE, None))
    pic.add(path("M34 100 Q30 42 80 40 Q130 42 126 100 Q80 114 34 100 Z", WHITE))
    pic.add(path("M34 88 Q80 102 126 88 L126 100 Q80 114 34 100 Z", SKY))
    pic.add(path("M118 96 Q140 110 136 134 Q126 120 114 104 Z", SKY, OUTLINE, 3))
    pic.add(path(round_star_d(62, 70, 9, 5, soft=0.4), SUN, OUTLINE, 2.5))
    pic.add(highlight(56, 58, 10, 6, 0.6, -30))
    return pic


# (name, drawing, bucket index): three things of each colour
THINGS = [("Octopus", octopus, 0), ("SwimRing", swim_ring, 0), ("Flamingo", flamingo, 0),
          ("Coconut", coconut, 1), ("IceCream", ice_cream, 1), ("Guitar", guitar, 1),
          ("Seagull", seagull, 2), ("Sailboat", sailboat, 2), ("SunHat", sun_hat, 2)]


# ------------------------------------------------------------ the beach

def umbrella(pic, x, ground):
    """A striped beach umbrella at the left edge, where narrow screens do not reach."""
    cx, cy = x + 40, ground - 390          # the middle of the canopy's rim
    pic.add(ellipse(x, ground + 6, 60, 12, SAND_DARK, None, opacity=0.7))
    pic.add(line(f"M{x} {ground} L{cx} {cy - 110}", 12, WOOD_DARK))
    rx, top = 230, cy - 130
    dome = f"M{cx - rx} {cy} Q{cx - rx} {top} {cx} {top} Q{cx + rx} {top} {cx + rx} {cy} Z"
    pic.add(path(dome, SUN_LIGHT))
    for i in (1, 3):
        x0, x1 = cx - rx + i * rx / 2, cx - rx + (i + 1) * rx / 2
        pic.add(path(f"M{num(cx)} {top} Q{num(x0 - 10)} {top + 20} {num(x0)} {cy} H{num(x1)} "
                     f"Q{num(x1 + 10 if i == 1 else x1 - 10)} {top + 20} {num(cx)} {top} Z", CORAL, None))
    pic.add(path(dome, "none"))
    for k in range(4):
        x0 = cx - rx + k * rx / 2
        pic.add(path(f"M{num(x0)} {cy} Q{num(x0 + rx / 4)} {cy + 26} {num(x0 + rx / 2)} {cy} Z",
                     CORAL if k % 2 else SUN_LIGHT))
    pic.add(circle(cx, top - 8, 10, CORAL))


def sandcastle(pic, x, ground):
    """A sandcastle at the right edge."""
    sand = darken(SAND, 0.08)
    pic.add(rect(x - 110, ground - 110, 220, 110, 10, sand))
    for dx in (-80, 0, 80):
        h = 170 if dx == 0 else 140
        pic.add(rect(x + dx - 34, ground - h, 68, h - 60, 6, sand))
        for k in range(3):
            pic.add(rect(x + dx - 34 + k * 26, ground - h - 16, 16, 20, 4, sand))
    pic.add(path(f"M{x - 24} {ground} V{ground - 50} Q{x} {ground - 76} {x + 24} {ground - 50} V{ground} Z",
                 darken(SAND, 0.3)))
    pic.add(line(f"M{x} {ground - 186} V{ground - 240}", 4, WOOD_DARK))
    pic.add(path(f"M{x} {ground - 240} L{x + 40} {ground - 228} L{x} {ground - 214} Z", SKY, OUTLINE, 3))


def starfish(x, y, s, colour=ORANGE):
    return path(round_star_d(x, y, 30 * s, 13 * s, soft=0.45), colour, OUTLINE, THIN) + \
        circle(x, y, 4 * s, darken(colour, 0.25), None)


def towel(pic):
    """The beach towel the things wait on: blue with yellow stripes, so white things show on it."""
    cx = SPOTS[1][0]
    top_y, bottom_y, top_half, bottom_half, sag = 806, 972, 360, 410, 14
    pic.add(ellipse(cx, bottom_y - 6, bottom_half + 40, 40, SAND_DARK, None, opacity=0.6))
    # the long edges are quadratic curves whose control point lies midway, so x runs evenly along them
    def edge(x, half, y, bulge):
        t = (x - (cx - half)) / (2 * half)
        return y - bulge * 4 * t * (1 - t)
    d = (f"M{cx - top_half} {top_y} Q{cx} {top_y - 2 * sag} {cx + top_half} {top_y} "
         f"L{cx + bottom_half} {bottom_y} Q{cx} {bottom_y + 2 * sag} {cx - bottom_half} {bottom_y} Z")
    pic.add(path(d, TOWEL_A))
    stripes = 7
    for i in range(1, stripes, 2):
        x0, x1 = (cx - top_half + k * 2 * top_half / stripes for k in (i, i + 1))
        b0, b1 = (cx - bottom_half + k * 2 * bottom_half / stripes for k in (i, i + 1))
        pic.add(path(f"M{num(x0)} {num(edge(x0, top_half, top_y, sag) + 2)} "
                     f"L{num(x1)} {num(edge(x1, top_half, top_y, sag) + 2)} "
                     f"L{num(b1)} {num(edge(b1, bottom_half, bottom_y, -sag) - 2)} "
                     f"L{num(b0)} {num(edge(b0, bottom_half, bottom_y, -sag) - 2)} Z", TOWEL_B, None))
    for y, half in ((top_y + 26, top_half + 6), (bottom_y - 22, bottom_half - 6)):
        pic.add(line(f"M{cx - half} {y} Q{cx} {y - 2 * sag} {cx + half} {y}", 8, WHITE, stroke_opacity=0.7))
    pic.add(path(d, "none"))
    for x, y in SPOTS:
        pic.add(ellipse(x, y + 62, 80, 16, darken(WHITE, 0.2), None, opacity=0.5))


def seaside():
    pic = Picture(f"{FOLDER}/seaside", W, H)
    sky = pic.linear([(0, "#86CDF2"), (0.7, "#C4EBFB"), (1, "#E6F7FC")], 0, 0, 0, 330, user=True)
    sea = pic.linear([(0, SEA_DARK), (1, SEA)], 0, 320, 0, 540, user=True)
    sand = pic.linear([(0, SAND), (1, "#F3D594")], 0, 520, 0, 1080, user=True)
    pic.add(rect(0, 0, W, H, 0, sky, None))
    # the sun between the brown and the white bucket, below where the corner buttons come
    pic.add(sun(pic, 1215, 200, 52))
    pic.add(cloud(580, 190, 0.8), cloud(1600, 230, 0.55, 0.85), cloud(820, 110, 0.45, 0.7))
    pic.add(rect(0, 318, W, 240, 0, sea, None))
    pic.add(line(f"M0 320 H{W}", 5, OUTLINE, stroke_opacity=0.25))
    # a little island with a palm far out
    pic.add(path("M1010 324 Q1080 288 1150 324 Z", "#F2D79A", OUTLINE, 4))
    pic.add(path("M1080 312 Q1074 270 1090 236", "none", WOOD_DARK, 8))
    for angle in (-60, -20, 20, 60):
        pic.add(group(ellipse(1090, 216, 10, 30, MEADOW, OUTLINE, 3), f"rotate({angle} 1090 240)"))
    for y, dx in ((360, 0), (400, 90), (440, 40), (480, 130)):
        for k in range(7):
            x = 60 + k * 290 + dx
            pic.add(line(f"M{x} {y} Q{x + 24} {y - 12} {x + 48} {y} Q{x + 72} {y + 12} {x + 96} {y}", 5, WHITE,
                         stroke_opacity=0.6))
    # the wet sand and the foam of the waves
    pic.add(path("M0 540 Q240 510 480 536 Q720 560 960 532 Q1200 508 1440 534 Q1680 560 1920 530 V1080 H0 Z",
                 "#EBD29A", None))
    pic.add(path("M0 570 Q240 540 480 566 Q720 590 960 562 Q1200 538 1440 564 Q1680 590 1920 560 V1080 H0 Z",
                 sand, OUTLINE, 5, stroke_opacity=0.2))
    pic.add(path("M0 540 Q240 510 480 536 Q720 560 960 532 Q1200 508 1440 534 Q1680 560 1920 530", "none", WHITE,
                 12, stroke_opacity=0.9))
    umbrella(pic, 90, 800)
    sandcastle(pic, 1810, 780)
    for x, y, s, colour in ((150, 950, 1.0, ORANGE), (1780, 940, 0.9, CORAL), (330, 720, 0.6, SUN),
                            (1640, 700, 0.6, ORANGE)):
        pic.add(starfish(x, y, s, colour))
    for x, y in ((720, 680), (1220, 690), (300, 640), (1620, 630)):
        pic.add(ellipse(x, y, 10, 4, SAND_DARK, None), ellipse(x + 24, y + 8, 6, 3, SAND_DARK, None))
    for name, cx, cy, colour, light in BUCKETS:
        pic.add(bucket_back(cx, cy, colour, light))
    towel(pic)
    return pic


def build():
    containers = []
    for name, cx, cy, colour, light in BUCKETS:
        front = bucket_front(f"{FOLDER}/bucket_{name.lower()}_front", colour, light)
        containers.append(Container(name, cx, cy, front, 40, LAND))
    return colors_kit.build(FOLDER, seaside(), PICTURE_NAME, containers, THINGS, SPOTS, CAST)
