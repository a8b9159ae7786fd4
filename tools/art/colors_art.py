"""The Colors game: a meadow with a red, a yellow and a blue basket, a picnic rug
where the things wait, and nine things of those three colours.

build() returns (pictures, layout); the layout positions are offsets from the
centre of the 1920x1080 picture, y up, as the game places things.
"""

import layouts
from scenery import cloud, tree, bush, flower, grass_tuft, sun, butterfly
from svgkit import (Picture, circle, ellipse, rect, path, line, highlight, darken, num, OUTLINE,
                    THIN, WHITE, CREAM, MEADOW, LILAC, PINK, CORAL, SUN)

W, H = 1920, 1080
RED, RED_LIGHT = "#E8484A", "#FF8A80"
YELLOW, YELLOW_LIGHT = "#FFCE2E", "#FFE88A"
BLUE, BLUE_LIGHT = "#3F8FE8", "#8CC4FF"
PUPIL = "#3A2620"

# basket opening centres (screen pixels, y down) and where the things wait on the rug
BASKETS = [("Red", 470, 430, RED), ("Yellow", 960, 400, YELLOW), ("Blue", 1450, 430, BLUE)]
RIM_RX, RIM_RY = 150, 34
# where the things in a basket rest in turn, from where they land: side by side in the opening
RESTS = [[-72, -6], [72, -6], [0, 10]]
SPOTS = [(600, 880), (960, 900), (1320, 880)]
THING = 160  # pictures are drawn in a 160 px box
# a thing counts when let go about over a basket's opening; three sets of one thing per colour;
# onlookers at the sides, the visitor comes up right of the waiting things, below the right basket
DROP_TOLERANCE = (130, 110)
IDLE_SECONDS = 6
SETS = 3
CAST = layouts.cast(["Bear", "Cow2", "Rabbit", "Dog", "Cat"], visitor_height=300, jump_in_x=(590, 610))


def basket_back(cx, cy, colour):
    """The rim and the dark inside, drawn in the meadow behind whatever lands in the basket."""
    out = ellipse(cx, cy, RIM_RX, RIM_RY, darken(colour, 0.25))
    out += ellipse(cx, cy + 6, RIM_RX - 18, RIM_RY - 10, darken(colour, 0.45), None)
    return out


def basket_front(name, colour, light):
    """The basket's body from the rim down: drawn over the things inside it."""
    w, h = 2 * RIM_RX + 24, 230
    pic = Picture(name, w, h)
    cx, top = w / 2, 40  # the rim's middle sits at y = top
    body = (f"M{num(cx - RIM_RX)} {top} Q{num(cx - RIM_RX + 6)} {top + 150} {num(cx - 100)} {top + 176} "
            f"Q{num(cx)} {top + 190} {num(cx + 100)} {top + 176} Q{num(cx + RIM_RX - 6)} {top + 150} "
            f"{num(cx + RIM_RX)} {top} Q{num(cx)} {top + RIM_RY * 2} {num(cx - RIM_RX)} {top} Z")
    shade = pic.linear([(0, light), (0.45, colour), (1, darken(colour, 0.15))], 0, 0, 1, 0)
    pic.add(path(body, shade))
    # the weave: two rows of soft bands
    for k, y in enumerate((top + 70, top + 118)):
        pic.add(line(f"M{num(cx - RIM_RX + 10)} {y} Q{num(cx)} {y + 30} {num(cx + RIM_RX - 10)} {y}", 5,
                     darken(colour, 0.3), stroke_opacity=0.6))
        for i in range(7):
            x = cx - 105 + i * 35 + (17 if k else 0)
            pic.add(line(f"M{num(x)} {y - 16} V{y + 12}", 4, WHITE, stroke_opacity=0.35))
    pic.add(path(f"M{num(cx - RIM_RX - 8)} {top} Q{num(cx)} {top + RIM_RY * 2 + 14} {num(cx + RIM_RX + 8)} {top}",
                 "none", darken(colour, 0.3), 16))
    pic.add(path(f"M{num(cx - RIM_RX - 8)} {top} Q{num(cx)} {top + RIM_RY * 2 + 14} {num(cx + RIM_RX + 8)} {top}",
                 "none", light, 8))
    pic.add(highlight(cx - 90, top + 70, 14, 26, 0.45, 10))
    return pic


def rug(pic):
    """The picnic blanket the things wait on, checked in cream and coral."""
    pic.add(ellipse(960, 1000, 720, 70, darken(MEADOW, 0.25), None, opacity=0.35))
    d = "M330 800 Q960 770 1590 800 L1680 1010 Q960 1050 240 1010 Z"
    pic.add(path(d, CREAM))
    for i in range(1, 9):
        x0, x1 = 330 + i * 140, 240 + i * 160
        pic.add(line(f"M{x0} {796 - 3 * (4 - abs(i - 4.5))} L{x1} {1018}", 26, CORAL, stroke_opacity=0.35))
    for y, dx in ((860, 22), (930, 48)):
        pic.add(line(f"M{330 - dx / 1.3} {y} Q960 {y - 22} {1590 + dx / 1.3} {y}", 26, CORAL, stroke_opacity=0.35))
    pic.add(path(d, "none"))
    for x, y in SPOTS:
        pic.add(ellipse(x, y + 62, 80, 16, darken(CREAM, 0.18), None, opacity=0.8))


def meadow():
    pic = layouts.scene_picture("colors/meadow")
    x0, y0, x1, y1 = layouts.SCENE_BOX
    sky = pic.linear([(0, "#86CDF2"), (0.6, "#C4EBFB"), (1, "#E6F7FC")], 0, y0, 0, 600, user=True)
    far = pic.linear([(0, "#BDE59A"), (1, "#A4DA80")], 0, 420, 0, 700, user=True)
    grass = pic.linear([(0, "#A6DC7C"), (1, "#80C95C")], 0, 560, 0, y1, user=True)
    pic.add(rect(x0, y0, x1 - x0, y1 - y0, 0, sky, None))
    pic.add(sun(pic, 1760, 130, 62))
    pic.add(cloud(300, 220, 0.9), cloud(1300, 170, 0.7, 0.85), cloud(760, 110, 0.55, 0.7))
    pic.add(cloud(-60, 60, 0.6, 0.8), cloud(2020, 250, 0.65, 0.8), cloud(1080, -60, 0.6, 0.75))
    pic.add(path(f"M{x0} 490 C-100 470 -40 455 0 470 C300 410 600 450 900 480 C1200 440 1500 420 1920 460 "
                 f"C2000 470 2060 455 {x1} 465 V760 H{x0} Z", far, OUTLINE, 5, stroke_opacity=0.25))
    pic.add(path(f"M{x0} 575 C-120 560 -60 550 0 560 C380 520 720 560 960 565 C1240 570 1560 520 1920 550 "
                 f"C2010 560 2070 545 {x1} 555 V{y1} H{x0} Z", grass, OUTLINE, 5, stroke_opacity=0.25))
    pic.add(tree(-90, 610, 1.1, "#8ACF62", "#B7E58E"), tree(2040, 600, 1.05, fruit=SUN))
    pic.add(tree(110, 640, 1.25, fruit=CORAL), tree(1815, 650, 1.2, "#8ACF62", "#B7E58E"))
    pic.add(bush(190, 1010, 1.1), bush(1740, 1020, 1.1, "#62B24E", MEADOW))
    pic.add(bush(-120, 1150, 1.2, "#62B24E", MEADOW), bush(2050, 1160, 1.2), bush(980, 1230, 1.3))
    for x, y, s, colour in ((-60, 860, 0.8, SUN), (2000, 880, 0.8, PINK), (400, 1160, 0.8, LILAC),
                            (1500, 1180, 0.8, CORAL), (700, 1230, 0.7, PINK), (1300, 1220, 0.7, SUN)):
        pic.add(flower(x, y, s, colour))
    for x, y, s, colour in ((90, 900, 0.8, PINK), (300, 960, 0.7, LILAC), (1650, 930, 0.8, LILAC),
                            (1860, 900, 0.7, PINK), (220, 760, 0.6, SUN), (1720, 770, 0.6, CORAL)):
        pic.add(flower(x, y, s, colour))
    for x, y in ((700, 640), (1230, 660), (960, 700), (380, 700), (1560, 700)):
        pic.add(grass_tuft(x, y, 0.8, "#6CB84E"))
    pic.add(butterfly(640, 250, 0.8), butterfly(1600, 360, 0.7, SUN, CORAL))
    for name, cx, cy, colour in BASKETS:
        pic.add(ellipse(cx, cy + 200, 170, 26, darken(MEADOW, 0.3), None, opacity=0.35))
        pic.add(basket_back(cx, cy, colour))
    rug(pic)
    return pic


# ------------------------------------------------------------ the things

def eyes(pic, x, y, gap=22, r=7):
    for ex in (x - gap / 2, x + gap / 2):
        pic.add(circle(ex, y, r, PUPIL, None), circle(ex - 2, y - 2.5, 2.4, WHITE, None))


def apple(name):
    pic = Picture(name, THING, THING)
    pic.add(path("M80 44 Q98 28 122 40 Q150 60 138 104 Q126 146 96 142 Q88 138 80 142 Q72 138 64 142 "
                 "Q34 146 22 104 Q10 60 38 40 Q62 28 80 44 Z", RED))
    pic.add(line("M80 46 Q80 28 90 16", 7))
    pic.add(path("M88 26 Q108 8 128 18 Q112 38 88 26 Z", MEADOW, OUTLINE, THIN))
    pic.add(highlight(48, 68, 12, 20, 0.55, 20))
    return pic


def strawberry(name):
    pic = Picture(name, THING, THING)
    pic.add(path("M80 150 Q26 110 28 66 Q32 40 80 44 Q128 40 132 66 Q134 110 80 150 Z", RED))
    for x, y in ((58, 70), (80, 66), (102, 70), (66, 94), (94, 94), (80, 118), (50, 96), (110, 96)):
        pic.add(ellipse(x, y, 3, 5, CREAM, None))
    pic.add(path("M46 48 L62 26 L74 42 L80 20 L86 42 L98 26 L114 48 Q80 62 46 48 Z", MEADOW, OUTLINE, THIN))
    pic.add(highlight(52, 80, 8, 16, 0.5, 15))
    return pic


def ladybug(name):
    pic = Picture(name, THING, THING)
    for dx in (-1, 1):
        for dy in (0, 26, 52):
            pic.add(line(f"M{80 + dx * 40} {70 + dy} L{80 + dx * 62} {60 + dy}", 6))
    pic.add(circle(80, 40, 24, PUPIL))
    pic.add(line("M70 20 Q62 6 52 8 M90 20 Q98 6 108 8", 5))
    pic.add(ellipse(80, 96, 54, 50, RED))
    pic.add(line("M80 48 V144", 5))
    for x, y, r in ((58, 80, 9), (102, 80, 9), (60, 114, 8), (100, 114, 8)):
        pic.add(circle(x, y, r, PUPIL, None))
    pic.add(circle(72, 36, 4, WHITE, None), circle(88, 36, 4, WHITE, None))
    pic.add(highlight(52, 70, 8, 14, 0.5, 30))
    return pic


def banana(name):
    pic = Picture(name, THING, THING)
    pic.add(path("M28 58 Q40 130 110 126 Q140 122 148 100 Q120 112 92 104 Q54 92 44 50 Q36 42 28 58 Z",
                 YELLOW))
    pic.add(line("M44 66 Q64 108 120 112", 4, darken(YELLOW, 0.25)))
    pic.add(path("M28 58 Q26 44 34 40 L44 50 Z", "#8A6A3A", OUTLINE, THIN))
    pic.add(highlight(62, 96, 6, 16, 0.55, -50))
    return pic


def duckling(name):
    pic = Picture(name, THING, THING)
    pic.add(path("M30 92 Q30 140 86 142 Q138 142 140 100 Q142 84 130 76 Q118 92 96 88 Q70 84 30 92 Z", YELLOW))
    pic.add(circle(74, 58, 32, YELLOW))
    pic.add(path("M100 60 Q124 56 128 64 Q122 74 100 72 Z", "#FF9A3C", OUTLINE, THIN))
    eyes(pic, 78, 52, 0, 6)
    pic.add(path("M60 104 Q80 96 100 108 Q84 124 60 104 Z", YELLOW_LIGHT, OUTLINE, THIN))
    pic.add(highlight(60, 40, 8, 5, 0.6, -30))
    return pic


def lemon(name):
    pic = Picture(name, THING, THING)
    pic.add(path("M18 84 Q24 70 40 64 Q80 34 120 64 Q136 70 142 84 Q136 98 120 104 Q80 134 40 104 "
                 "Q24 98 18 84 Z", YELLOW))
    pic.add(path("M100 44 Q118 24 140 34 Q124 54 100 44 Z", MEADOW, OUTLINE, THIN))
    pic.add(highlight(56, 70, 16, 8, 0.55, -15))
    return pic


def balloon(name):
    pic = Picture(name, THING, THING)
    pic.add(line("M80 118 Q70 134 84 146 Q94 154 86 160", 4))
    pic.add(path("M80 122 Q30 110 32 62 Q36 16 80 14 Q124 16 128 62 Q130 110 80 122 Z", BLUE))
    pic.add(path("M72 120 L88 120 L84 128 L76 128 Z", BLUE, OUTLINE, THIN))
    pic.add(highlight(58, 46, 10, 20, 0.6, 20))
    return pic


def fish(name):
    pic = Picture(name, THING, THING)
    pic.add(path("M112 80 L150 52 Q144 80 150 108 Z", BLUE_LIGHT))
    pic.add(path("M14 80 Q40 36 88 40 Q120 44 124 80 Q120 116 88 120 Q40 124 14 80 Z", BLUE))
    pic.add(path("M62 44 Q76 22 98 30 L96 44 Z", BLUE_LIGHT, OUTLINE, THIN))
    for x in (74, 92):
        pic.add(line(f"M{x} 56 Q{x + 10} 80 {x} 104", 4, darken(BLUE, 0.3)))
    eyes(pic, 44, 72, 0, 7)
    pic.add(line("M22 92 Q30 96 36 92", 4))
    return pic


def cup(name):
    pic = Picture(name, THING, THING)
    pic.add(path("M112 62 Q146 62 146 88 Q146 114 108 112", "none", OUTLINE, 20))
    pic.add(path("M112 62 Q146 62 146 88 Q146 114 108 112", "none", BLUE, 9))
    pic.add(path("M22 44 H122 L114 126 Q112 140 96 140 H48 Q32 140 30 126 Z", BLUE))
    pic.add(ellipse(72, 44, 50, 12, BLUE_LIGHT))
    for x, y in ((52, 86), (76, 104), (98, 80)):
        pic.add(circle(x, y, 8, WHITE, None, opacity=0.85))
    pic.add(highlight(40, 84, 5, 20, 0.5, 0))
    return pic


# (name, drawing, basket index): three things of each colour
THINGS = [("Apple", apple, 0), ("Strawberry", strawberry, 0), ("Ladybug", ladybug, 0),
          ("Banana", banana, 1), ("Duckling", duckling, 1), ("Lemon", lemon, 1),
          ("Balloon", balloon, 2), ("Fish", fish, 2), ("Cup", cup, 2)]


def centred(x, y):
    return [round(x - W / 2), round(H / 2 - y)]


def build():
    pictures = [meadow()]
    baskets = []
    for name, cx, cy, colour in BASKETS:
        light = {RED: RED_LIGHT, YELLOW: YELLOW_LIGHT, BLUE: BLUE_LIGHT}[colour]
        front = basket_front(f"colors/basket_{name.lower()}_front", colour, light)
        pictures.append(front)
        # the front picture's rim line sits 40 px below its top edge
        fx, fy = cx, cy - 40 + front.Height / 2
        baskets.append({"name": name, "target": centred(cx, cy - 24), "front": f"pictures/{front.Name}.svg",
                        "frontSize": [front.Width, front.Height],
                        "frontOffset": [round(fx - cx), round((cy - 24) - fy)], "rests": RESTS})
    things = []
    for name, draw, basket in THINGS:
        pic = draw(f"colors/{name.lower()}")
        pictures.append(pic)
        things.append({"name": name, "sprite": f"pictures/{pic.Name}.svg", "size": [pic.Width, pic.Height],
                       "basket": basket})
    layout = {**layouts.scene_keys(pictures[0], "Meadow", idle=IDLE_SECONDS, drop=DROP_TOLERANCE,
                                   sets=SETS, cast=CAST),
              "baskets": baskets, "spots": [centred(x, y) for x, y in SPOTS], "things": things}
    return pictures, layout
