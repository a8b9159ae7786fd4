"""The Colors game in the vegetable garden: a green, an orange and a purple crate on the
beds, stepping stones on the path where the things wait, and nine things of those colours.

build() returns (pictures, layout) in the format colors_art.build() writes.
"""

import colors_kit
from colors_kit import Container, eyes, THING
from scenery import cloud, tree, flower, grass_tuft, sun, fence
from svgkit import (Picture, circle, ellipse, rect, path, line, group, highlight, darken, num, OUTLINE, THIN, WHITE,
                    SUN, CORAL, PINK, WOOD)

# who may visit; two of them stand in the bottom corners (room_kit says where)
CAST = ["Rabbit", "Bear", "Cow2", "Dog", "Lisa"]
PICTURE_NAME = "Garden"
FOLDER = "colors/garden"
W, H = 1920, 1080
GREEN, GREEN_LIGHT = "#45B23C", "#9BE08A"
ORANGE, ORANGE_LIGHT = "#FF8A1C", "#FFC27A"
PURPLE, PURPLE_LIGHT = "#8C52D6", "#C9A6F4"
LEAF = "#3E9E3A"
SOIL, SOIL_DARK = "#A8744C", "#845636"

# the middle of each crate's opening (its front rim) and where the things wait; the middle one
# stands a little further back, yet low enough that a thing hopping in stays on the widest screen
CRATES = [("Green", 470, 440, GREEN, GREEN_LIGHT), ("Orange", 960, 430, ORANGE, ORANGE_LIGHT),
          ("Purple", 1450, 440, PURPLE, PURPLE_LIGHT)]
RX = 140              # half the crate's front width
DEPTH = 118           # the front board's height below the rim
BACK = 34             # how far above the rim the back boards' top edge shows
INSET = 16            # the back boards are this much narrower on each side
LAND = 44             # a thing lands this far above the rim: a crate is shallow, so most of it shows
# where the things wait: left of the middle, so that the visitor comes up between them and
# the onlooker at the right
SPOTS = [(585, 870), (810, 886), (1035, 870)]


# ------------------------------------------------------------ the crates

def crate_back(cx, cy, colour):
    """The crate's sides and its inside, drawn in the garden behind whatever lands in it."""
    dark = darken(colour, 0.35)
    out = ellipse(cx, cy + DEPTH + 6, RX + 30, 20, darken(SOIL, 0.25), None, opacity=0.45)
    out += path(f"M{cx - RX} {cy} L{cx - RX + INSET} {cy - BACK} H{cx + RX - INSET} L{cx + RX} {cy} "
                f"V{cy + DEPTH} H{cx - RX} Z", darken(colour, 0.15))
    out += path(f"M{cx - RX + INSET + 8} {cy - BACK + 8} H{cx + RX - INSET - 8} L{cx + RX - 10} {cy + 6} "
                f"H{cx - RX + 10} Z", dark, None)
    out += line(f"M{cx - RX + INSET + 8} {cy - BACK + 24} H{cx + RX - INSET - 8}", 4, darken(colour, 0.5),
                stroke_opacity=0.6)
    return out


def crate_front(name, colour, light):
    """The front boards from the rim down: drawn over what lands in the crate."""
    w, h = 2 * RX + 12, DEPTH + 52
    pic = Picture(name, w, h)
    cx, top = w / 2, 40              # the rim's line sits at y = top
    left, right = cx - RX, cx + RX
    pic.add(rect(left, top, 2 * RX, DEPTH, 12, colour))
    pic.add(rect(left + 6, top + DEPTH * 0.5 - 5, 2 * RX - 12, 10, 4, darken(colour, 0.35), None))
    for y in (top + 14, top + DEPTH * 0.5 + 14):
        pic.add(line(f"M{left + 30} {y} H{right - 30}", 4, light, stroke_opacity=0.8))
    for x in (left, right - 26):
        pic.add(rect(x, top - 4, 26, DEPTH + 8, 8, darken(colour, 0.12)))
        pic.add(circle(x + 13, top + 14, 4, darken(colour, 0.45), None),
                circle(x + 13, top + DEPTH - 14, 4, darken(colour, 0.45), None))
    pic.add(rect(left - 6, top - 8, 2 * RX + 12, 18, 9, light))
    pic.add(rect(cx - 34, top + 32, 68, 26, 13, darken(colour, 0.4), OUTLINE, 3))
    pic.add(highlight(left + 44, top + 30, 12, 6, 0.45, 0))
    return pic


# ------------------------------------------------------------ the things

def cucumber(name):
    pic = Picture(name, THING, THING)
    body = "M24 118 Q14 102 30 88 L104 30 Q122 18 136 32 Q146 48 130 62 L54 126 Q36 136 24 118 Z"
    pic.add(path(body, GREEN))
    for x, y in ((46, 104), (66, 86), (86, 70), (106, 54), (60, 112), (80, 96), (100, 80), (120, 62),
                 (40, 94), (94, 50)):
        pic.add(circle(x, y, 3, GREEN_LIGHT, None))
    pic.add(path("M130 32 Q140 20 150 22 Q146 30 138 38 Z", LEAF, OUTLINE, THIN))
    pic.add(highlight(68, 76, 6, 24, 0.45, 52))
    return pic


def cabbage(name):
    pic = Picture(name, THING, THING)
    pic.add(path("M16 100 Q8 60 40 52 Q30 30 60 34 Q80 16 100 34 Q130 30 122 52 Q152 60 144 100 Q140 140 80 142 "
                 "Q20 140 16 100 Z", GREEN))
    pic.add(circle(80, 92, 40, GREEN_LIGHT))
    pic.add(path("M80 58 Q64 76 66 104 M80 58 Q96 76 94 104 M80 58 V122", "none", GREEN, 4))
    pic.add(path("M22 100 Q40 80 52 104 Q40 126 26 118", "none", darken(GREEN, 0.25), 4))
    pic.add(path("M138 100 Q120 80 108 104 Q120 126 134 118", "none", darken(GREEN, 0.25), 4))
    pic.add(highlight(64, 74, 8, 12, 0.5, 20))
    return pic


def frog(name):
    pic = Picture(name, THING, THING)
    pic.add(ellipse(42, 136, 28, 12, GREEN), ellipse(118, 136, 28, 12, GREEN))
    pic.add(path("M22 104 Q22 60 80 58 Q138 60 138 104 Q138 140 80 140 Q22 140 22 104 Z", GREEN))
    pic.add(ellipse(80, 114, 34, 22, GREEN_LIGHT, None))
    for x in (50, 110):
        pic.add(circle(x, 50, 22, GREEN))
        pic.add(circle(x, 50, 14, WHITE, OUTLINE, 3))
    eyes(pic, 50, 51, 0, 8)
    eyes(pic, 110, 51, 0, 8)
    pic.add(path("M52 92 Q80 114 108 92", "none", OUTLINE, 5))
    pic.add(ellipse(40, 90, 8, 5, "#FF8FA3", None, opacity=0.55), ellipse(120, 90, 8, 5, "#FF8FA3", None, opacity=0.55))
    pic.add(highlight(40, 40, 6, 4, 0.6, -30))
    return pic


def carrot(name):
    pic = Picture(name, THING, THING)
    for angle in (-28, 0, 28):
        pic.add(group(path("M80 44 Q66 24 72 6 Q86 14 86 32 Q88 40 80 44 Z", LEAF, OUTLINE, THIN),
                      f"rotate({angle} 80 46)"))
    body = "M48 50 Q80 36 112 50 Q118 60 108 80 L86 148 Q80 158 74 148 L52 80 Q42 60 48 50 Z"
    pic.add(path(body, ORANGE))
    for y, side in ((72, -1), (96, 1), (118, -1)):
        x = 80 + side * 16
        pic.add(line(f"M{x} {y} L{x - side * 14} {y + 4}", 4, darken(ORANGE, 0.3)))
    pic.add(highlight(64, 70, 5, 16, 0.5, -15))
    return pic


def pumpkin(name):
    pic = Picture(name, THING, THING)
    pic.add(path("M76 40 Q74 22 84 12 L94 18 Q86 26 88 42 Z", "#8A6A3A", OUTLINE, THIN))
    for cx, rx in ((44, 34), (116, 34), (80, 40)):
        pic.add(ellipse(cx, 94, rx, 52, ORANGE if cx == 80 else darken(ORANGE, 0.06)))
    pic.add(path("M96 34 Q116 20 130 30 Q118 44 100 40 Z", LEAF, OUTLINE, THIN))
    pic.add(highlight(66, 76, 6, 18, 0.5, 10))
    return pic


def watering_can(name):
    pic = Picture(name, THING, THING)
    pic.add(line("M44 54 Q60 18 96 30 Q116 38 114 62", 16), line("M44 54 Q60 18 96 30 Q116 38 114 62", 7, ORANGE))
    pic.add(path("M112 104 L146 62 Q152 56 156 62 L124 118 Z", ORANGE))
    pic.add(rect(140, 50, 18, 16, 4, darken(ORANGE, 0.2), OUTLINE, 3, transform="rotate(-50 149 58)"))
    body = "M24 64 H120 V130 Q120 146 104 146 H40 Q24 146 24 130 Z"
    pic.add(path(body, ORANGE))
    pic.add(ellipse(72, 64, 48, 10, ORANGE_LIGHT))
    pic.add(line("M30 112 H116", 5, darken(ORANGE, 0.2)))
    pic.add(highlight(40, 96, 5, 16, 0.5, 0))
    return pic


def eggplant(name):
    pic = Picture(name, THING, THING)
    body = "M60 42 Q96 30 110 60 Q120 82 132 98 Q148 130 116 144 Q86 154 60 126 Q46 110 40 86 Q32 54 60 42 Z"
    pic.add(path(body, PURPLE))
    pic.add(path("M38 60 Q40 36 62 34 Q70 22 80 32 Q92 30 90 44 Q76 58 58 56 Q48 62 38 60 Z", LEAF, OUTLINE, THIN))
    pic.add(path("M58 36 Q50 22 40 20", "none", OUTLINE, 8), path("M58 36 Q50 22 40 20", "none", LEAF, 3))
    pic.add(highlight(74, 84, 8, 22, 0.45, -30))
    return pic


def grapes(name):
    pic = Picture(name, THING, THING)
    pic.add(line("M80 34 Q82 18 92 10", 6))
    pic.add(path("M86 26 Q106 8 130 18 Q114 40 86 26 Z", LEAF, OUTLINE, THIN))
    for x, y in ((52, 50), (80, 46), (108, 50), (38, 76), (66, 74), (94, 74), (122, 76), (52, 100), (80, 100),
                 (108, 100), (66, 124), (94, 124), (80, 146)):
        pic.add(circle(x, y, 15, PURPLE))
        pic.add(circle(x - 5, y - 5, 4, PURPLE_LIGHT, None, opacity=0.9))
    return pic


def butterfly(name):
    pic = Picture(name, THING, THING)
    for side in (-1, 1):
        top = (f"M80 72 Q{80 + side * 20} 20 {80 + side * 60} 22 Q{80 + side * 78} 30 {80 + side * 70} 62 "
               f"Q{80 + side * 60} 84 80 80 Z")
        low = (f"M80 84 Q{80 + side * 56} 84 {80 + side * 60} 112 Q{80 + side * 56} 138 {80 + side * 30} 130 "
               f"Q{80 + side * 10} 120 80 90 Z")
        pic.add(path(top, PURPLE), path(low, darken(PURPLE, 0.08)))
        pic.add(circle(80 + side * 48, 48, 10, PURPLE_LIGHT, None), circle(80 + side * 36, 110, 7, PURPLE_LIGHT, None))
    pic.add(ellipse(80, 86, 9, 32, OUTLINE, None))
    pic.add(circle(80, 54, 12, OUTLINE, None))
    pic.add(line("M76 44 Q66 26 56 24 M84 44 Q94 26 104 24", 4))
    pic.add(circle(56, 24, 4, OUTLINE, None), circle(104, 24, 4, OUTLINE, None))
    pic.add(circle(76, 52, 2.5, WHITE, None), circle(84, 52, 2.5, WHITE, None))
    return pic


# (name, drawing, crate index): three things of each colour
THINGS = [("Cucumber", cucumber, 0), ("Cabbage", cabbage, 0), ("Frog", frog, 0),
          ("Carrot", carrot, 1), ("Pumpkin", pumpkin, 1), ("WateringCan", watering_can, 1),
          ("Eggplant", eggplant, 2), ("Grapes", grapes, 2), ("Butterfly", butterfly, 2)]


# ------------------------------------------------------------ the garden

def sprout(x, y, s=1.0):
    out = line(f"M{num(x)} {num(y)} V{num(y - 16 * s)}", 4 * s, LEAF)
    out += path(f"M{num(x)} {num(y - 14 * s)} Q{num(x - 20 * s)} {num(y - 30 * s)} {num(x - 22 * s)} {num(y - 14 * s)} "
                f"Q{num(x - 10 * s)} {num(y - 8 * s)} {num(x)} {num(y - 14 * s)} Z", "#7CC85A", OUTLINE, 2.5)
    out += path(f"M{num(x)} {num(y - 14 * s)} Q{num(x + 20 * s)} {num(y - 30 * s)} {num(x + 22 * s)} {num(y - 14 * s)} "
                f"Q{num(x + 10 * s)} {num(y - 8 * s)} {num(x)} {num(y - 14 * s)} Z", "#7CC85A", OUTLINE, 2.5)
    return out


def sunflower(x, ground, s):
    out = line(f"M{num(x)} {num(ground)} Q{num(x + 6 * s)} {num(ground - 120 * s)} {num(x)} {num(ground - 200 * s)}",
               8 * s, LEAF)
    out += path(f"M{num(x + 2 * s)} {num(ground - 90 * s)} Q{num(x + 40 * s)} {num(ground - 120 * s)} "
                f"{num(x + 50 * s)} {num(ground - 100 * s)} Q{num(x + 30 * s)} {num(ground - 80 * s)} "
                f"{num(x + 2 * s)} {num(ground - 90 * s)} Z", "#7CC85A", OUTLINE, THIN * s)
    for i in range(12):
        out += group(ellipse(x, ground - 236 * s, 11 * s, 22 * s, SUN, OUTLINE, 3 * s),
                     f"rotate({i * 30} {num(x)} {num(ground - 204 * s)})")
    out += circle(x, ground - 204 * s, 22 * s, "#8A5A36", OUTLINE, THIN * s)
    out += circle(x - 6 * s, ground - 210 * s, 5 * s, "#B07A4E", None)
    return out


def shed(pic):
    """A little garden shed at the left edge, where narrow screens do not reach."""
    pic.add(rect(20, 330, 230, 300, 10, "#F3C98B"))
    for x in range(44, 240, 34):
        pic.add(line(f"M{x} 336 V624", 3, darken("#F3C98B", 0.2)))
    pic.add(path("M0 346 L135 236 L270 346 Z", CORAL))
    pic.add(rect(92, 430, 86, 200, 8, WOOD))
    pic.add(circle(164, 534, 6, SUN, OUTLINE, 3))
    pic.add(rect(40, 390, 44, 44, 6, "#BFE6F6", OUTLINE, 4))


def bee(x, y, s):
    out = ellipse(x - 6 * s, y - 14 * s, 10 * s, 8 * s, WHITE, OUTLINE, 2.5 * s, opacity=0.9)
    out += ellipse(x + 8 * s, y - 16 * s, 10 * s, 8 * s, WHITE, OUTLINE, 2.5 * s, opacity=0.9)
    out += ellipse(x, y, 16 * s, 11 * s, SUN, OUTLINE, 3 * s)
    out += line(f"M{num(x - 4 * s)} {num(y - 10 * s)} V{num(y + 10 * s)} M{num(x + 5 * s)} {num(y - 10 * s)} "
                f"V{num(y + 10 * s)}", 4 * s)
    return out


def garden():
    pic = Picture(f"{FOLDER}/garden", W, H)
    sky = pic.linear([(0, "#86CDF2"), (0.6, "#C4EBFB"), (1, "#E6F7FC")], 0, 0, 0, 460, user=True)
    far = pic.linear([(0, "#BDE59A"), (1, "#A4DA80")], 0, 300, 0, 480, user=True)
    grass = pic.linear([(0, "#A6DC7C"), (1, "#88CC62")], 0, 660, 0, 1080, user=True)
    soil = pic.linear([(0, SOIL), (1, darken(SOIL, 0.1))], 0, 460, 0, 700, user=True)
    pic.add(rect(0, 0, W, H, 0, sky, None))
    # the sun between the orange and the purple crate, below where the corner buttons come
    pic.add(sun(pic, 1215, 200, 52))
    pic.add(cloud(580, 200, 0.8), cloud(1560, 230, 0.55, 0.85), cloud(900, 120, 0.45, 0.7))
    pic.add(path("M0 330 C300 290 620 320 900 340 C1200 300 1500 290 1920 320 V520 H0 Z", far, OUTLINE, 5,
                 stroke_opacity=0.25))
    pic.add(tree(1830, 470, 0.88, "#8ACF62", "#B7E58E", fruit=CORAL))
    pic.add(fence(0, W, 470, 1.0))
    for x, s in ((330, 0.95), (700, 1.05), (1650, 0.95)):
        pic.add(sunflower(x, 470, s))
    shed(pic)
    # the beds: brown soil with furrows and seedlings
    pic.add(path("M0 462 H1920 V700 Q960 730 0 700 Z", soil, OUTLINE, 5))
    for y in (520, 580, 640):
        pic.add(line(f"M20 {y} Q960 {y + 18} 1900 {y}", 10, SOIL_DARK, stroke_opacity=0.6))
        for k in range(15):
            x = 70 + k * 128 + (64 if y == 580 else 0)
            if not any(abs(x - cx) < RX + 30 for _, cx, _, _, _ in CRATES) or y == 640 and False:
                pic.add(sprout(x, y + 2, 1.1))
    for name, cx, cy, colour, light in CRATES:
        pic.add(crate_back(cx, cy, colour))
    # the lawn and the path with its stepping stones
    pic.add(path("M0 690 Q960 740 1920 690 V1080 H0 Z", grass, OUTLINE, 5, stroke_opacity=0.35))
    # a gravel patch under the stones, its path running off to the bottom right
    pic.add(path("M380 1080 Q330 900 520 870 Q810 850 1100 870 Q1260 890 1290 960 Q1310 1040 1380 1080 Z",
                 "#E8D7B4", OUTLINE, 4, stroke_opacity=0.3))
    for x, y in ((480, 1000), (700, 1010), (930, 990), (1160, 1000), (1280, 1050), (560, 1050)):
        pic.add(circle(x, y, 8, "#D2BF98", None), circle(x + 30, y + 14, 5, "#D2BF98", None))
    for x, y in SPOTS:
        pic.add(ellipse(x, y + 66, 92, 30, darken("#C9C2B8", 0.15), None))
        pic.add(ellipse(x, y + 60, 88, 26, "#D8D2C8"))
        pic.add(ellipse(x - 30, y + 54, 30, 8, WHITE, None, opacity=0.5))
    for x, y, s, colour in ((90, 880, 0.8, PINK), (260, 760, 0.6, SUN), (1680, 770, 0.6, CORAL),
                            (1860, 880, 0.8, PINK), (130, 1000, 0.7, CORAL)):
        pic.add(flower(x, y, s, colour))
    for x, y in ((380, 760), (1540, 760), (820, 770), (1120, 775)):
        pic.add(grass_tuft(x, y, 0.8, "#6CB84E"))
    pic.add(bee(700, 250, 1.2), bee(1560, 300, 1.0))
    return pic


def build():
    containers = []
    for name, cx, cy, colour, light in CRATES:
        front = crate_front(f"{FOLDER}/crate_{name.lower()}_front", colour, light)
        containers.append(Container(name, cx, cy, front, 40, LAND))
    return colors_kit.build(FOLDER, garden(), PICTURE_NAME, containers, THINGS, SPOTS, CAST)
