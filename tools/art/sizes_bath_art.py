"""The Sizes game's bathroom: two wall shelves and the bathtub's rim carry one row of places per
set; the sets are toy boats, rubber ducks, toy fish and stacking cups. The rows are level and
their place marks round, so a row turned for the right-to-left layout stands the same.
"""

import random

import layouts
from beach_art import duck
from sizes_art import STEPS, asset, from_room, sizes_of
from svgkit import (Picture, circle, ellipse, rect, path, line, highlight, darken, OUTLINE, THIN, WHITE,
                    SUN, SUN_LIGHT, CORAL, CORAL_LIGHT, SKY, SKY_LIGHT, LILAC, MEADOW, MEADOW_LIGHT, ORANGE, PINK,
                    WOOD, WOOD_LIGHT, WOOD_DARK)

W, H = 1920, 1080
NAME = "sizes/bath"
WIN_SCORE = 20
DROP_TOLERANCE = (60, 80)
IDLE_SECONDS = 6
PLACE_SPACING = 130
HOP = 200
# the rows' middles, design pixels from the middle, y up: two wall shelves, then the tub's rim;
# low enough that a right drop's hop (200 up and back) stays on every screen shape
COLUMNS = (-345, 345)
ROWS = (10, -190)
# where a set's objects wait, on the bath mat; place i belongs to the i-th size
SPOTS = [(0, -405), (390, -395), (-390, -395), (195, -410), (-195, -410)]
# Nobody stands at the sides: onlookers in the bottom corners would cover the tub's row, and
# that row cannot rise without the top row's hop leaving the screen. A visitor peeks in at the
# bottom right corner, clear of the mat; none of them cheers in the win window.
CAST = {**layouts.cast(["Cat", "Lisa", "Pig"], onlookers=False, visitor_height=300), "peekAt": [640, -590]}
TILE = "#DDF1FA"
TUB = "#FFFFFF"
TUB_SHADE = "#D8ECF6"


def screen(x, y):
    return x + W / 2, H / 2 - y


# --------------------------------------------------------------- bathroom

def bathroom():
    pic = Picture(NAME + "/bathroom", W, H)
    pic.add(rect(0, 0, W, H, 0, TILE, None))
    for x in range(0, W + 1, 96):
        pic.add(line(f"M{x} 0 V800", 3, "#C3E2F1"))
    for y in range(0, 801, 96):
        pic.add(line(f"M0 {y} H{W}", 3, "#C3E2F1"))
    # a border of coloured tiles
    for i, x in enumerate(range(0, W, 96)):
        pic.add(rect(x + 4, 196, 88, 40, 6, (SKY, SUN_LIGHT, PINK, MEADOW_LIGHT)[i % 4], None, opacity=0.75))
    # the floor
    floor = pic.linear([(0, "#F3E3CF"), (1, "#E6CDAE")], 0, 760, 0, H, user=True)
    pic.add(rect(0, 800, W, H - 800, 0, floor, None))
    for x in range(-60, W, 160):
        pic.add(line(f"M{x} 800 L{x - 80} {H}", 3, "#DCC1A0"))
    pic.add(rect(-10, 788, W + 20, 20, 0, "#FFF6E8", OUTLINE, 5))
    # a round window with a little cloud, a towel on its hook
    pic.add(circle(960, 120, 82, "#BFE7FA", OUTLINE, 8))
    pic.add(path("M920 130 Q920 104 944 106 Q954 88 974 98 Q996 96 996 122 Q1000 138 980 138 H932 Q918 138 920 130 Z",
                 WHITE, OUTLINE, 3, stroke_opacity=0.5))
    pic.add(line("M878 120 H1042 M960 38 V202", 6))
    for cx in COLUMNS:
        shelf(pic, cx, ROWS[0])
    tub(pic)
    mat(pic)
    # soap bubbles by the window, clear of the rows
    rng = random.Random(3)
    for _ in range(7):
        x, y, r = rng.choice((rng.randint(640, 860), rng.randint(1060, 1280))), rng.randint(50, 170), rng.randint(10, 22)
        pic.add(circle(x, y, r, WHITE, "#8FCBE6", 3, fill_opacity=0.6))
        pic.add(circle(x - r * 0.35, y - r * 0.35, r * 0.25, WHITE, None))
    return pic


def shelf(pic, cx, row_y):
    x, y = screen(cx, row_y)
    left, right = x - 335, x + 335
    pic.add(rect(left, y, right - left, 22, 8, WOOD_LIGHT, OUTLINE, 5))
    pic.add(line(f"M{left + 20} {y + 8} H{left + 200}", 4, "#F4D3A4"))
    for bx in (left + 40, right - 40):
        pic.add(path(f"M{bx - 14} {y + 22} H{bx + 14} L{bx} {y + 58} Z", WOOD, OUTLINE, 4))


def tub(pic):
    _, rim = screen(0, ROWS[1])
    left, right = 200, 1720
    body = pic.linear([(0, TUB), (1, TUB_SHADE)], 0, rim, 0, rim + 260, user=True)
    pic.add(path(f"M{left + 10} {rim + 20} H{right - 10} Q{right - 20} {rim + 190} {right - 160} {rim + 210} "
                 f"H{left + 160} Q{left + 20} {rim + 190} {left + 10} {rim + 20} Z", body))
    pic.add(rect(left, rim, right - left, 26, 13, TUB, OUTLINE, 6))
    # foam spilling over the front, its feet, a tap on the wall
    for i, x in enumerate(range(left + 80, right - 60, 120)):
        pic.add(circle(x, rim + 44 + (i % 2) * 8, 16 + (i % 3) * 4, WHITE, "#A8D8EE", 3))
    for x in (left + 150, right - 150):
        pic.add(path(f"M{x - 30} {rim + 206} H{x + 30} L{x + 20} {rim + 240} H{x - 20} Z", SUN, OUTLINE, 4))
    pic.add(rect(left - 60, rim - 120, 30, 80, 10, "#B8C4D0", OUTLINE, 4))
    pic.add(path(f"M{left - 45} {rim - 100} H{left + 30} Q{left + 50} {rim - 100} {left + 50} {rim - 80} V{rim - 56}",
                 "none", OUTLINE, 18))
    pic.add(path(f"M{left - 45} {rim - 100} H{left + 30} Q{left + 50} {rim - 100} {left + 50} {rim - 80} V{rim - 56}",
                 "none", "#D2DCE6", 10))
    pic.add(ellipse(left + 50, rim - 52, 10, 6, SKY, OUTLINE, 3))


def mat(pic):
    _, y = screen(0, -420)
    pic.add(rect(400, y - 60, 1120, 130, 60, "#A7D8F0", OUTLINE, 5))
    pic.add(rect(430, y - 38, 1060, 86, 43, "none", WHITE, 6, stroke_dasharray="20 14", stroke_opacity=0.8))


def place_mark():
    pic = Picture(NAME + "/place_mark", 140, 30)
    pic.add(ellipse(70, 15, 66, 12, "#3E8FB8", None, opacity=0.35))
    pic.add(ellipse(70, 15, 62, 9, "none", WHITE, 4, stroke_opacity=0.9, stroke_dasharray="10 8"))
    return pic


# ------------------------------------------------------------------- sets

def boat():
    pic = Picture(NAME + "/boat", 140, 130)
    pic.add(rect(78, 20, 22, 46, 6, CORAL))
    pic.add(rect(74, 14, 30, 12, 6, OUTLINE, None))
    pic.add(rect(30, 46, 70, 40, 10, SUN_LIGHT))
    pic.add(circle(50, 66, 9, SKY_LIGHT, OUTLINE, THIN), circle(78, 66, 9, SKY_LIGHT, OUTLINE, THIN))
    pic.add(path("M6 84 H134 Q124 124 100 126 H36 Q14 122 6 84 Z", SKY))
    pic.add(line("M16 100 H124", 5, WHITE))
    pic.add(circle(112, 108, 6, WHITE, OUTLINE, 3))
    pic.add(highlight(30, 96, 10, 4, 0.5))
    return pic


def fish():
    pic = Picture(NAME + "/fish", 150, 110)
    body = "M24 56 Q40 10 92 14 Q130 18 140 56 Q130 96 92 98 Q40 102 24 56 Z"
    pic.add(path("M30 56 L6 24 Q2 56 6 88 Z", CORAL))
    pic.add(path(body, ORANGE))
    for x in (62, 86):
        pic.add(path(f"M{x} 18 Q{x + 14} 56 {x} 96 L{x + 12} 96 Q{x + 26} 56 {x + 12} 16 Z", WHITE, None))
    pic.add(path(body, "none"))
    pic.add(path("M78 14 Q92 -2 108 16 Z", CORAL, OUTLINE, THIN))
    pic.add(circle(116, 46, 9, WHITE, OUTLINE, THIN), circle(118, 47, 4.5, OUTLINE, None))
    pic.add(line("M124 70 Q130 74 136 68", 3.5))
    pic.add(highlight(52, 36, 10, 5, 0.55, -20))
    return pic


def cup():
    pic = Picture(NAME + "/cup", 130, 130)
    colours = (LILAC, MEADOW, SUN, CORAL)
    pic.add(path("M12 14 H118 L104 124 H26 Z", colours[0]))
    pic.add(path("M18 44 H112 L108 74 H22 Z", colours[1], None))
    pic.add(path("M22 74 H108 L104 104 H26 Z", colours[2], None))
    pic.add(path("M12 14 H118 L104 124 H26 Z", "none"))
    pic.add(rect(6, 6, 118, 18, 9, darken(colours[0], 0.08)))
    pic.add(highlight(36, 60, 6, 20, 0.5, 8))
    return pic


SETS = [("Boats", "Boat", boat), ("Ducks", "Duck", lambda: duck(NAME + "/duck", "#FFE14A")),
        ("Fish", "Fish", fish), ("Cups", "Cup", cup)]


def build():
    """(pictures, layout) of the bathroom scene."""
    room, mark = bathroom(), place_mark()
    sets = [(name, item, draw()) for name, item, draw in SETS]
    holders = [[cx, y] for y in ROWS for cx in COLUMNS]
    layout = {
        **layouts.scene_keys(room, "Bathroom", idle=IDLE_SECONDS, drop=DROP_TOLERANCE, win_score=WIN_SCORE,
                             cast=CAST),
        "holders": holders,
        "placeOffsets": [[PLACE_SPACING * (j - 2), 0] for j in range(5)],
        "placeMark": asset(mark),
        "placeMarkSizes": [[round(124 * s) + 10, 24] for s in STEPS],
        "spots": [list(p) for p in SPOTS],
        "sets": [{"name": name, "item": item, "sprite": asset(pic), "sizes": sizes_of(pic)}
                 for name, item, pic in sets],
    }
    check(layout)
    return [room, mark] + [pic for _, _, pic in sets], layout


def check(layout, name="bathroom"):
    """Every place and waiting spot wholly on every screen shape and clear of the corner buttons."""
    view, corners = (-710, -440, 710, 440), [(-670, 365, -530, 540), (560, 380, 690, 540)]
    tallest = max(h for s in layout["sets"] for _, h in s["sizes"])
    widest = max(w for s in layout["sets"] for w, _ in s["sizes"])
    feet = [(hx + ox, hy + oy) for hx, hy in layout["holders"] for ox, oy in layout["placeOffsets"]]
    for x, y in feet + [tuple(p) for p in layout["spots"]]:
        # a placed object hops 200 up on its right drop
        box = (x - widest / 2, y - 14, x + widest / 2, y + tallest + (HOP if (x, y) in feet else 0))
        inside = view[0] <= box[0] and box[2] <= view[2] and view[1] <= box[1] and box[3] <= view[3]
        covered = any(box[0] < c[2] and c[0] < box[2] and box[1] < c[3] and c[1] < box[3] for c in corners)
        if not inside or covered:
            raise ValueError(f"{name}: a place or spot at {x, y} is cut by a screen shape or a corner button")
