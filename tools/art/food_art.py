"""The Food game: a picnic glade, the sixteen foods, the speech bubble and the layout.

Four guests stand on the glade, each with its own four foods (the rabbit's
carrot, the dog's bone ...); the foods wait on the blanket in front of them.
"""

import layouts
from svgkit import (Picture, circle, ellipse, rect, path, line, polygon, highlight, num, OUTLINE, THIN, WHITE,
                    CREAM, SUN, SUN_LIGHT, CORAL, CORAL_LIGHT, PINK, LILAC, MEADOW, MEADOW_DARK,
                    MEADOW_LIGHT, ORANGE, WOOD, WOOD_LIGHT, WOOD_DARK, SKY_LIGHT)
from scenery import cloud, tree, bush, flower, grass_tuft, sun, butterfly

W, H = 1920, 1080
S = 160  # every food is drawn on a 160 x 160 square

# Guests from left to right: (type, foods), in design pixels from the centre, y up.
# The bubbles float clear above the guests' ears, and the outer ones clear of the corners
# where the game pins its buttons.
GUEST_X = [-615, -205, 205, 615]
GUEST_FEET_Y = -195
GUEST_HEIGHT = 330
BUBBLE_Y = 365
BUBBLE_SHIFT = 30
START_Y = -415
START_X = [-570, -190, 190, 570]
# a food counts as given when let go this close to the guest's middle; a wrong drop lands on
# the guest within GUEST_REACH of its feet, up to its head
DROP_TOLERANCE = (130, 170)
GUEST_REACH = (150, 320)
IDLE_SECONDS = 6


# ------------------------------------------------------------------ foods

def _pic(name):
    return Picture(f"food/{name}", S, S)


def carrot():
    pic = _pic("carrot")
    pic.add(path("M62 40 Q48 12 60 4 Q70 18 72 36 Z", MEADOW, OUTLINE, THIN))
    pic.add(path("M78 36 Q84 6 100 6 Q96 24 86 40 Z", MEADOW_DARK, OUTLINE, THIN))
    pic.add(path("M46 48 Q80 30 108 46 Q100 90 72 150 Q58 100 46 48 Z", ORANGE))
    pic.add(line("M58 70 H72 M64 96 H78 M68 120 H76", 3.5))
    pic.add(highlight(60, 60, 6, 12, 0.5, -10))
    return pic


def cabbage():
    pic = _pic("cabbage")
    pic.add(circle(80, 88, 60, MEADOW_LIGHT))
    pic.add(path("M30 92 Q40 40 80 36 Q120 40 130 92 Q110 70 80 72 Q50 70 30 92 Z", MEADOW))
    pic.add(path("M80 40 V140 M56 60 Q70 100 60 136 M104 60 Q90 100 100 136", "none", MEADOW_DARK, THIN))
    pic.add(highlight(58, 60, 12, 7, 0.5, -30))
    return pic


def apple():
    pic = _pic("apple")
    pic.add(path("M80 48 Q58 30 36 50 Q16 78 34 116 Q52 150 80 136 Q108 150 126 116 Q144 78 124 50 "
                 "Q102 30 80 48 Z", "#F0605A"))
    pic.add(line("M80 48 Q82 28 90 18", 5))
    pic.add(path("M88 30 Q108 14 124 24 Q108 40 88 30 Z", MEADOW, OUTLINE, THIN))
    pic.add(highlight(52, 72, 10, 16, 0.6, 20))
    return pic


def pear():
    pic = _pic("pear")
    pic.add(path("M80 30 Q62 32 62 62 Q62 78 46 96 Q30 120 50 140 Q80 160 110 140 Q130 120 114 96 "
                 "Q98 78 98 62 Q98 32 80 30 Z", "#C8DB5A"))
    pic.add(line("M80 32 Q80 16 86 10", 5))
    pic.add(path("M84 20 Q98 6 112 14 Q98 28 84 20 Z", MEADOW, OUTLINE, THIN))
    pic.add(highlight(60, 112, 8, 14, 0.55, 15))
    return pic


def bone():
    pic = _pic("bone")
    d = ("M40 58 Q22 40 34 28 Q48 18 58 38 L102 82 Q122 72 130 88 Q140 104 124 112 Q132 132 116 136 "
         "Q100 140 98 122 L54 78 Q34 88 26 72 Q18 56 40 58 Z")
    pic.add(path(d, CREAM))
    pic.add(line("M62 56 L100 94", 4, "#E8D8B0"))
    return pic


def sausage():
    pic = _pic("sausage")
    pic.add(path("M30 104 Q20 70 50 54 Q90 34 124 52 Q142 62 134 78 Q126 90 110 82 Q84 72 60 86 "
                 "Q48 94 50 110 Q48 126 36 122 Q30 118 30 104 Z", "#D9735A"))
    pic.add(line("M124 52 L138 42 M36 120 L28 134", 5))
    pic.add(highlight(70, 62, 18, 5, 0.5, -18))
    return pic


def cheese():
    pic = _pic("cheese")
    pic.add(polygon([(20, 110), (132, 60), (140, 110), (140, 132), (20, 132)], SUN))
    pic.add(polygon([(20, 110), (132, 60), (140, 110)], SUN_LIGHT, OUTLINE, THIN))
    for x, y, r in ((50, 122, 6), (92, 120, 8), (124, 124, 5), (104, 96, 6)):
        pic.add(circle(x, y, r, "#E8B634", None))
    return pic


def bread():
    pic = _pic("bread")
    pic.add(path("M16 112 Q10 64 80 52 Q150 64 144 112 Q144 130 124 130 H36 Q16 130 16 112 Z", WOOD_LIGHT))
    for x in (48, 80, 112):
        pic.add(line(f"M{x - 8} 78 Q{x} 68 {x + 8} 76", 4, WOOD_DARK))
    pic.add(highlight(52, 66, 18, 6, 0.5, -12))
    return pic


def milk():
    pic = _pic("milk")
    pic.add(path("M58 12 H102 V34 Q122 52 122 76 V140 Q122 150 112 150 H48 Q38 150 38 140 V76 "
                 "Q38 52 58 34 Z", WHITE))
    pic.add(rect(54, 6, 52, 16, 5, "#5AA7E0"))
    pic.add(rect(38, 88, 84, 36, 0, "#8FD3F4", OUTLINE, THIN))
    pic.add(path("M58 106 Q80 92 102 106 Q80 120 58 106 Z", WHITE, None))
    pic.add(highlight(52, 70, 5, 14, 0.6))
    return pic


def fish():
    pic = _pic("fish")
    pic.add(path("M116 80 L148 54 Q140 80 148 106 Z", "#7FB8E8"))
    pic.add(path("M14 80 Q44 38 90 44 Q120 52 124 80 Q120 108 90 116 Q44 122 14 80 Z", "#9CCBF0"))
    pic.add(line("M70 52 Q82 80 70 108", THIN))
    pic.add(circle(40, 74, 6, OUTLINE, None), circle(38, 72, 2, WHITE, None))
    pic.add(highlight(88, 62, 14, 5, 0.55, -8))
    return pic


def egg():
    pic = _pic("egg")
    pic.add(ellipse(80, 118, 56, 20, WOOD_LIGHT))
    pic.add(path("M80 20 Q122 24 122 88 Q122 128 80 128 Q38 128 38 88 Q38 24 80 20 Z", CREAM))
    pic.add(path("M36 110 Q80 138 124 110 L118 132 Q80 146 42 132 Z", WOOD))
    pic.add(highlight(62, 54, 8, 16, 0.65, 20))
    return pic


def cream():
    pic = _pic("cream")
    pic.add(path("M26 76 H134 Q130 128 80 136 Q30 128 26 76 Z", "#F2A0B5"))
    pic.add(ellipse(80, 76, 54, 14, WHITE))
    pic.add(path("M56 72 Q64 44 82 52 Q92 34 104 62 Q96 74 56 72 Z", WHITE))
    pic.add(circle(86, 40, 10, CORAL))
    pic.add(line("M86 30 Q90 20 98 16", 3.5))
    return pic


def honey():
    pic = _pic("honey")
    pic.add(path("M34 54 Q20 100 40 134 Q80 150 120 134 Q140 100 126 54 Z", ORANGE))
    pic.add(rect(30, 34, 100, 24, 10, CORAL_LIGHT))
    pic.add(path("M30 46 Q40 70 50 46 Q62 74 74 46", "none", "#E07E22", 5))
    pic.add(rect(52, 84, 56, 34, 8, CREAM, OUTLINE, THIN))
    pic.add(highlight(46, 84, 6, 16, 0.5))
    return pic


def raspberry():
    pic = _pic("raspberry")
    for x, y in ((60, 60), (80, 56), (100, 60), (52, 82), (72, 80), (92, 80), (110, 84), (62, 104), (82, 104),
                 (100, 104), (72, 124), (90, 124)):
        pic.add(circle(x, y, 13, "#E8506E", OUTLINE, THIN))
        pic.add(circle(x - 4, y - 4, 3, WHITE, None, opacity=0.6))
    pic.add(path("M60 46 Q80 26 100 46 Q80 40 60 46 Z", MEADOW, OUTLINE, THIN))
    return pic


def banana():
    pic = _pic("banana")
    pic.add(path("M26 44 Q30 120 104 132 Q138 134 144 118 Q104 120 76 98 Q48 76 44 40 Z", SUN))
    pic.add(path("M26 44 L22 30 L38 28 L44 40 Z", WOOD_DARK, OUTLINE, THIN))
    pic.add(line("M40 60 Q56 104 110 124", THIN, "#E0A820"))
    return pic


def cookie():
    pic = _pic("cookie")
    pic.add(circle(80, 84, 58, WOOD_LIGHT))
    for x, y in ((60, 64), (96, 60), (74, 96), (108, 98), (52, 104), (88, 122)):
        pic.add(circle(x, y, 7, WOOD_DARK, None))
    pic.add(highlight(58, 52, 14, 6, 0.5, -20))
    return pic


# Each guest's foods, in the order its container lists them.
GUESTS = [
    ("Rabbit", [carrot, cabbage, apple, pear]),
    ("Dog", [bone, sausage, cheese, bread]),
    ("Cat", [milk, fish, egg, cream]),
    ("Bear", [honey, raspberry, banana, cookie]),
]


# ------------------------------------------------------------------ scene

def bubble():
    pic = Picture("food/bubble", 240, 230)
    pic.add(path("M120 10 Q226 10 228 100 Q228 186 140 188 L128 222 L104 188 Q12 186 12 100 Q14 10 120 10 Z",
                 WHITE))
    pic.add(highlight(66, 44, 26, 9, 0.7, -14))
    return pic


def glade():
    pic = layouts.scene_picture("food/glade")
    x0, y0, x1, y1 = layouts.SCENE_BOX
    sky = pic.linear([(0, "#86CDF2"), (0.6, "#C4EBFB"), (1, "#E6F7FC")], 0, y0, 0, 560, user=True)
    meadow = pic.linear([(0, "#A6DC7C"), (1, "#7CC85A")], 0, 520, 0, y1, user=True)
    pic.add(rect(x0, y0, x1 - x0, y1 - y0, 0, sky, None))
    pic.add(sun(pic, 1780, 130, 60))
    pic.add(cloud(420, 220, 0.9), cloud(1320, 170, 0.7, 0.85), cloud(-80, 90, 0.6, 0.8), cloud(2030, 260, 0.6, 0.8),
            cloud(880, -70, 0.6, 0.75))
    pic.add(tree(-110, 540, 1.05, "#8ACF62", "#B7E58E"), tree(2050, 545, 1.05))
    pic.add(tree(130, 560, 1.2, fruit=CORAL), tree(1790, 560, 1.15, fruit=SUN))
    pic.add(path(f"M{x0} 530 C-120 520 -50 515 0 520 C320 480 640 500 960 510 C1280 520 1600 480 1920 500 "
                 f"C2000 505 2070 495 {x1} 500 V{y1} H{x0} Z", meadow, OUTLINE, 5, stroke_opacity=0.25))
    pic.add(bush(-130, 1180, 1.2, "#62B24E", MEADOW), bush(2060, 1170, 1.2), bush(960, 1240, 1.3))
    for x, y, s, colour in ((-60, 760, 0.7, LILAC), (1990, 780, 0.7, PINK), (420, 1180, 0.8, SUN),
                            (1500, 1190, 0.8, CORAL), (700, 1240, 0.7, LILAC), (1250, 1230, 0.7, PINK)):
        pic.add(flower(x, y, s, colour))
    for x, y in ((300, 600), (820, 560), (1500, 590), (1150, 640)):
        pic.add(grass_tuft(x, y, 0.8, "#6CB84E"))
    # the picnic blanket the foods wait on
    pic.add(path("M180 830 L1740 830 L1860 1060 L60 1060 Z", CORAL_LIGHT, OUTLINE, 5))
    for i in range(1, 8):
        x0, x1 = 180 + i * 195, 60 + i * 225
        pic.add(line(f"M{x0} 830 L{x1} 1060", 10, WHITE, stroke_opacity=0.7))
    pic.add(line("M150 890 H1770 M110 970 H1810", 10, WHITE, stroke_opacity=0.7))
    pic.add(bush(40, 870, 1.0), bush(1880, 880, 1.05, "#62B24E", MEADOW))
    for x, y, s, colour in ((120, 1000, 0.7, PINK), (1820, 1010, 0.7, LILAC), (260, 760, 0.6, SUN),
                            (1660, 770, 0.6, CORAL)):
        pic.add(flower(x, y, s, colour))
    pic.add(butterfly(760, 130, 0.8), butterfly(1560, 330, 0.7, SUN, CORAL))
    return pic


def all_pictures():
    foods = [draw() for _, draws in GUESTS for draw in draws]
    return [glade(), bubble()] + foods


# a visitor now and then from the cast not at the picnic, no onlookers (the guests fill the
# glade); jumpers come up at the right edge, peekers at the left
CAST = layouts.cast(["Cow2", "MomCow", "Pig", "Lisa", "Cow1", "DadBull"], onlookers=False, visitor_height=320,
                    jump_in_x=(800, 860))


def layout():
    guests = []
    for i, (kind, draws) in enumerate(GUESTS):
        guests.append({
            "type": kind,
            "feet": [GUEST_X[i], GUEST_FEET_Y],
            "height": GUEST_HEIGHT,
            "bubble": [GUEST_X[i] + BUBBLE_SHIFT, BUBBLE_Y],
            "spot": [START_X[i], START_Y],
            "foods": [{"name": d.__name__.capitalize(), "sprite": f"pictures/food/{d.__name__}.svg",
                       "size": [S, S]} for d in draws],
        })
    return {
        **layouts.scene_keys(glade(), "Glade", idle=IDLE_SECONDS, drop=DROP_TOLERANCE, cast=CAST),
        "guestReach": list(GUEST_REACH),
        "bubble": "pictures/food/bubble.svg", "bubbleSize": [240, 230], "bubbleFoodSize": [150, 150],
        "bubbleFoodOffset": [0, 12],
        "guests": guests,
    }
