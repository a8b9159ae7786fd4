"""The Sizes game's garden: two white shelves on the garden fence and a long garden bench carry one
row of places per set; the sets are flower pots, watering cans, pumpkins and birdhouses. The rows
are level and their place marks round, so a row turned for the right-to-left layout stands the same.
"""

import random

import layouts
import sizes_bath_art
from sizes_bath_art import screen
from scenery import cloud, sun, tree, bush, flower, grass_tuft, butterfly
from sizes_art import STEPS, asset, sizes_of
from svgkit import (Picture, circle, ellipse, rect, path, line, group, highlight, darken, OUTLINE, THIN, WHITE,
                    SUN, SUN_LIGHT, CORAL, SKY, LILAC, PINK, MEADOW, MEADOW_DARK, WOOD, WOOD_DARK)

W, H = 1920, 1080
NAME = "sizes/garden"
WIN_SCORE = 20
DROP_TOLERANCE = (60, 80)
IDLE_SECONDS = 6
PLACE_SPACING = 130
# the rows' middles, design pixels from the middle, y up: two shelves on the fence, then the
# bench; low enough that a right drop's hop (200 up and back) stays on every screen shape
COLUMNS = (-345, 345)
ROWS = (10, -190)
# where a set's objects wait, on the stepping stones; place i belongs to the i-th size
SPOTS = [(0, -400), (390, -392), (-390, -392), (195, -408), (-195, -408)]
# Nobody stands at the sides (the bench's row reaches the corners); a visitor peeks in at the
# bottom right corner, clear of the stones; none of them cheers in the win window.
CAST = {**layouts.cast(["Cow1", "DadBull", "Dog"], onlookers=False, visitor_height=300), "peekAt": [640, -590]}
FENCE = "#F1D2A6"
FENCE_SHADE = "#E2BC88"
PAINT = "#FBF7F0"
STONE = "#D9D3CC"
TERRACOTTA = "#D9774E"


# ----------------------------------------------------------------- garden

def garden():
    pic = Picture(NAME + "/garden", W, H)
    sky = pic.linear([(0, "#86CDF2"), (0.7, "#C9EDFB"), (1, "#E6F7FC")], 0, 0, 0, 420, user=True)
    pic.add(rect(0, 0, W, 440, 0, sky, None))
    pic.add(sun(pic, 1500, 130, 52))
    pic.add(cloud(520, 150, 0.7), cloud(1020, 100, 0.55, 0.85), cloud(1780, 190, 0.5, 0.8))
    pic.add(tree(260, 380, 1.1, fruit=CORAL), tree(1700, 360, 1.0, "#8ACF62", "#B7E58E", fruit=SUN))
    fence(pic)
    lawn = pic.linear([(0, "#A6DC7C"), (1, "#7CC458")], 0, 760, 0, H, user=True)
    pic.add(path(f"M0 770 C400 752 800 764 1100 758 C1400 752 1700 766 {W} 758 V{H} H0 Z", lawn, OUTLINE, 5,
                 stroke_opacity=0.25))
    for x, y in ((120, 800), (430, 840), (780, 790), (1180, 800), (1560, 830), (1840, 790), (300, 1040),
                 (1700, 1040)):
        pic.add(grass_tuft(x, y, 1.0, "#6CB84E"))
    # flowers at the fence's foot beside the bench, and a bush at each end
    for i, (x, y) in enumerate(((60, 700), (120, 724), (1800, 706), (1860, 728))):
        pic.add(flower(x, y, 0.7, (CORAL, SUN, LILAC, PINK)[i % 4]))
    pic.add(bush(90, 800, 0.8), bush(1830, 800, 0.8, "#62B24E", MEADOW))
    for cx in COLUMNS:
        shelf(pic, cx, ROWS[0])
    bench(pic)
    stones(pic)
    pic.add(butterfly(980, 300, 0.9), butterfly(1240, 220, 0.75, SUN, CORAL))
    return pic


def fence(pic):
    top, bottom = 250, 770
    pic.add(rect(0, top + 60, W, 26, 0, FENCE_SHADE, OUTLINE, 4))
    pic.add(rect(0, bottom - 150, W, 26, 0, FENCE_SHADE, OUTLINE, 4))
    for x in range(-20, W + 40, 64):
        pic.add(path(f"M{x} {bottom} V{top + 24} L{x + 28} {top} L{x + 56} {top + 24} V{bottom} Z", FENCE, OUTLINE, 4))
        pic.add(line(f"M{x + 14} {top + 50} V{bottom - 20}", 3, FENCE_SHADE))


def shelf(pic, cx, row_y):
    x, y = screen(cx, row_y)
    left, right = x - 335, x + 335
    pic.add(rect(left, y, right - left, 24, 8, PAINT, OUTLINE, 5))
    for bx in (left + 46, right - 46):
        pic.add(path(f"M{bx - 16} {y + 24} H{bx + 16} L{bx} {y + 66} Z", PAINT, OUTLINE, 4))


def bench(pic):
    _, seat = screen(0, ROWS[1])
    left, right = 180, 1740
    # the backrest behind the seat, the seat the row stands on, and the legs
    for y in (seat - 120, seat - 70):
        pic.add(rect(left + 40, y, right - left - 80, 30, 10, PAINT, OUTLINE, 5))
    for x in (left + 70, right - 90):
        pic.add(rect(x, seat - 140, 20, 150, 6, PAINT, OUTLINE, 4))
    for x in (left + 60, left + 770, right - 100):
        pic.add(rect(x, seat + 20, 40, 110, 8, PAINT, OUTLINE, 4))
    pic.add(rect(left, seat, right - left, 30, 12, PAINT, OUTLINE, 6))
    pic.add(line(f"M{left + 30} {seat + 12} H{left + 500}", 4, "#E6DCCB"))


def stones(pic):
    rng = random.Random(6)
    for dx, dy in SPOTS:
        x, y = screen(dx, dy)
        w = 150 + rng.randint(-10, 14)
        pic.add(ellipse(x, y + 8, w / 2, 30, STONE, OUTLINE, 4))
        pic.add(ellipse(x - w / 6, y, w / 7, 7, WHITE, None, opacity=0.5))
    for x in (180, 1740):
        pic.add(ellipse(x, 950, 60, 22, STONE, OUTLINE, 4))


def place_mark():
    pic = Picture(NAME + "/place_mark", 140, 30)
    pic.add(ellipse(70, 15, 66, 12, "#7A5A40", None, opacity=0.3))
    pic.add(ellipse(70, 15, 62, 9, "none", OUTLINE, 4, stroke_opacity=0.55, stroke_dasharray="10 8"))
    return pic


# ------------------------------------------------------------------- sets

def flower_pot():
    pic = Picture(NAME + "/pot", 120, 150)
    pic.add(line("M60 74 Q58 50 60 34", 6, MEADOW_DARK))
    pic.add(path("M60 66 Q30 60 24 36 Q48 40 60 62 Z", MEADOW))
    pic.add(path("M60 62 Q88 52 96 30 Q72 34 60 58 Z", MEADOW))
    for angle in range(0, 360, 60):
        pic.add(group(ellipse(60, 14, 10, 14, CORAL), f"rotate({angle} 60 28)"))
    pic.add(circle(60, 28, 10, SUN, OUTLINE, THIN))
    pic.add(path("M20 88 H100 L90 146 H30 Z", TERRACOTTA))
    pic.add(rect(12, 74, 96, 22, 8, "#E8936A"))
    pic.add(highlight(34, 112, 5, 14, 0.45, 8))
    return pic


def watering_can():
    pic = Picture(NAME + "/can", 150, 120)
    blue = "#4DA3E8"
    pic.add(path("M100 26 Q130 14 128 54 Q126 80 106 86", "none", OUTLINE, 14))
    pic.add(path("M100 26 Q130 14 128 54 Q126 80 106 86", "none", blue, 7))
    pic.add(path("M30 64 L8 30 L18 24 L46 56 Z", blue))
    pic.add(path("M0 22 Q10 10 24 16 L18 34 Q6 34 0 22 Z", SKY, OUTLINE, THIN))
    pic.add(rect(36, 34, 74, 82, 14, blue))
    pic.add(rect(30, 28, 86, 16, 8, darken(blue, 0.15)))
    pic.add(path("M52 70 Q62 56 72 70 Q62 84 52 70 Z", SUN, OUTLINE, THIN))
    pic.add(circle(84, 84, 7, SUN, OUTLINE, THIN))
    pic.add(highlight(48, 62, 5, 16, 0.5, 6))
    return pic


def pumpkin():
    pic = Picture(NAME + "/pumpkin", 140, 124)
    orange, light = "#FF9A2E", "#FFC06E"
    pic.add(path("M70 30 Q66 12 78 4 L84 10 Q76 18 78 30 Z", "#7A9A3A", OUTLINE, THIN))
    pic.add(path("M78 12 Q100 0 112 14 Q96 22 80 18 Z", MEADOW, OUTLINE, THIN))
    for dx, rx in ((-38, 30), (38, 30), (-16, 32), (16, 32)):
        pic.add(ellipse(70 + dx, 76, rx, 44, orange))
    pic.add(ellipse(70, 76, 26, 46, orange))
    pic.add(ellipse(70, 76, 24, 44, light, None, opacity=0.6))
    pic.add(highlight(34, 60, 6, 14, 0.5, 15))
    return pic


def birdhouse():
    pic = Picture(NAME + "/birdhouse", 120, 150)
    pic.add(rect(52, 104, 16, 44, 5, WOOD))
    pic.add(rect(30, 140, 60, 10, 5, WOOD_DARK, OUTLINE, THIN))
    pic.add(path("M18 50 L60 18 L102 50 V110 H18 Z", SUN_LIGHT))
    pic.add(circle(60, 68, 13, OUTLINE, None))
    pic.add(rect(56, 88, 8, 16, 3, WOOD_DARK, OUTLINE, 2.5))
    pic.add(path("M6 56 L60 6 L114 56 L104 64 L60 24 L16 64 Z", CORAL))
    pic.add(circle(60, 10, 6, SUN, OUTLINE, THIN))
    pic.add(highlight(32, 80, 5, 12, 0.5, 6))
    return pic


SETS = [("Pots", "Pot", flower_pot), ("Cans", "Can", watering_can), ("Pumpkins", "Pumpkin", pumpkin),
        ("Birdhouses", "Birdhouse", birdhouse)]


def build():
    """(pictures, layout) of the garden scene."""
    scene, mark = garden(), place_mark()
    sets = [(name, item, draw()) for name, item, draw in SETS]
    holders = [[cx, y] for y in ROWS for cx in COLUMNS]
    layout = {
        **layouts.scene_keys(scene, "Garden", idle=IDLE_SECONDS, drop=DROP_TOLERANCE, win_score=WIN_SCORE,
                             cast=CAST),
        "holders": holders,
        "placeOffsets": [[PLACE_SPACING * (j - 2), 0] for j in range(5)],
        "placeMark": asset(mark),
        "placeMarkSizes": [[round(124 * s) + 10, 24] for s in STEPS],
        "spots": [list(p) for p in SPOTS],
        "sets": [{"name": name, "item": item, "sprite": asset(pic), "sizes": sizes_of(pic)}
                 for name, item, pic in sets],
    }
    sizes_bath_art.check(layout, "garden")
    return [scene, mark] + [pic for _, _, pic in sets], layout
