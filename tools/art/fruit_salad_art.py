"""Cooking, the fruit salad: a glass bowl on a picnic table in the orchard, and the
salad's fruit waiting on little plates. The fruit hops into the bowl; yoghurt,
honey and juice are poured over it; a coconut and a walnut crack open as the
egg does (small skeletons with their "Crack"), letting the flakes and the
kernel fall in.

build() returns (pictures, layout, files) in the dish layout format: files maps
a path under assets/pictures/ to its text (the two skeletons). Positions are
offsets from the middle of the 1920x1080 picture, y up.
"""

import json
import math

import layouts
import screen_shapes
from cooking_art import centred, ingredient, pour_over, poured, shell_skeleton
from scenery import butterfly, cloud, fence, flower, sun, tree
from svgkit import (Picture, round_star_d, circle, darken, ellipse, group, highlight, line, path, rect, num, OUTLINE, LINE, THIN,
                    WHITE, CREAM, SKY, SKY_LIGHT, SUN, SUN_LIGHT, CORAL, PINK, LILAC, MEADOW,
                    MEADOW_LIGHT, WOOD_DARK)

W, H = 1920, 1080
FOLDER = "cooking/fruit_salad"
BOWL = (960, 506)               # middle of the bowl's opening
RIM_RX, RIM_RY = 248, 48
GLASS, GLASS_EDGE = "#BFE6F7", "#7FBFDF"
CLOTH_RED = "#F0605A"
SPOTS = [(x, 890) for x in screen_shapes.SPOT_X]   # the cast stands either side, wholly on screen
# where a right drop puts each spot's kind of thing, all in the bowl's middle
# (seen through its glass) so that a drop anywhere on the bowl counts: the shells
# crack a little right of the middle (the cherries that share their spot drop in
# there), the fruit a little left, the poured things are carried up from here along POUR
TARGETS = [(975, 600), (960, 600), (945, 600)]
# a drop anywhere on the bowl counts
DROP_TOLERANCE = (270, 178)
# the cooks stand behind the table either side of the bowl, above the onlookers' heads (the Pig,
# who stands 40 px higher than the other onlookers, its ears too)
COOKS = [("Lisa", (400, 660)), ("Cow1", (1520, 660))]
IDLE_SECONDS = 6
SETS = 3
# who visits; two of them stand in the bottom corners, the visitor comes up right of the waiting things
# and of the bowl's foot, left of the right onlooker
CAST = screen_shapes.wholly_seen_cast(["Pig", "Cat", "Bear", "Cow2", "Dog"], visitor_x=(1336, 1350))
COOK_HEIGHT = 300
POUR = [(1130, 350), (1070, 335), (1010, 345)]       # where a pouring thing's middle travels
SHELL_BROWN, SHELL_DARK = "#8A5A36", "#5E3A22"
NUT, NUT_DARK = "#D59A5E", "#A86E3A"


# ------------------------------------------------------------ the orchard

def orchard(pic):
    sky = pic.linear([(0, "#8FD3F4"), (1, "#E2F5FD")], 0, 0, 0, 640, user=True)
    pic.add(rect(0, 0, W, 700, 0, sky, None))
    pic.add(sun(pic, 1250, 250, 48))
    pic.add(cloud(680, 300, 0.75, 0.95), cloud(1560, 340, 0.55, 0.85), cloud(260, 380, 0.55, 0.85))
    pic.add(path("M-20 560 Q300 470 640 540 Q980 460 1320 540 Q1640 470 1940 540 V700 H-20 Z", MEADOW_LIGHT,
                 OUTLINE, 4))
    pic.add(path("M-20 620 Q480 560 960 610 Q1440 560 1940 620 V700 H-20 Z", MEADOW, OUTLINE, 5))
    pic.add(fence(-20, 1960, 690, 1.0))
    for x, ground, s in ((150, 660, 1.15), (1770, 660, 1.2), (430, 600, 0.6), (1500, 600, 0.62)):
        pic.add(tree(x, ground, s, fruit=CORAL))
    for x, y, s, c in ((300, 640, 0.6, PINK), (1640, 636, 0.6, SUN), (560, 650, 0.5, LILAC), (1380, 650, 0.5, CORAL)):
        pic.add(flower(x, y, s, c))
    pic.add(butterfly(520, 420, 1.1), butterfly(1420, 250, 0.9, SUN_LIGHT, CORAL))
    # paper flags strung across the orchard
    pic.add(line("M470 60 Q960 180 1450 60", 3))
    for i in range(11):
        t = (i + 0.5) / 11
        x = 470 + 980 * t
        y = 60 + 240 * t * (1 - t) + 2
        colour = (CORAL, SUN, SKY, MEADOW_LIGHT, PINK)[i % 5]
        pic.add(path(f"M{num(x - 26)} {num(y)} H{num(x + 26)} L{num(x)} {num(y + 48)} Z", colour, OUTLINE, 4))


def table(pic):
    cloth = "M-10 690 H1930 V1090 H-10 Z"
    pic.add(path(cloth, WHITE, OUTLINE, 6))
    # a red gingham: stripes across and along, darker where they cross
    for y in range(700, 1080, 64):
        pic.add(rect(-10, y, W + 20, 30, 0, CLOTH_RED, None, opacity=0.45))
    for i, x in enumerate(range(-40, W + 80, 64)):
        lean = (x - 960) * 0.16
        pic.add(path(f"M{x} 690 H{x + 30} L{num(x + 30 + lean)} 1090 H{num(x + lean)} Z", CLOTH_RED, None,
                     opacity=0.45))
    pic.add(rect(-10, 680, W + 20, 26, 0, "#FFE0D8", OUTLINE, 5))
    for x, y in SPOTS:     # little plates for the waiting fruit
        pic.add(ellipse(x, y + 56, 112, 32, darken(SKY_LIGHT, 0.12)))
        pic.add(ellipse(x, y + 50, 112, 30, WHITE))
        pic.add(ellipse(x, y + 50, 80, 19, "none", SKY, 5))


def bowl_back(pic):
    cx, cy = BOWL
    pic.add(ellipse(cx, cy + 262, 200, 28, darken(CLOTH_RED, 0.3), None, opacity=0.3))
    pic.add(ellipse(cx, cy, RIM_RX, RIM_RY, GLASS, GLASS_EDGE, LINE, fill_opacity=0.5))
    pic.add(ellipse(cx, cy + 8, RIM_RX - 22, RIM_RY - 16, WHITE, None, opacity=0.35))


def bowl_front(name):
    """The glass bowl from the rim down, on its foot: drawn over what falls in, which shows through."""
    w, h = 2 * RIM_RX + 30, 320
    pic = Picture(name, w, h)
    cx, top = w / 2, 40
    body = (f"M{num(cx - RIM_RX)} {top} Q{num(cx - RIM_RX + 6)} {top + 190} {num(cx - 70)} {top + 214} "
            f"Q{num(cx)} {top + 224} {num(cx + 70)} {top + 214} Q{num(cx + RIM_RX - 6)} {top + 190} "
            f"{num(cx + RIM_RX)} {top} Q{num(cx)} {top + RIM_RY * 2} {num(cx - RIM_RX)} {top} Z")
    # the foot first, so the bowl stands on it
    pic.add(path(f"M{num(cx - 40)} {top + 212} Q{num(cx - 30)} {top + 238} {num(cx - 104)} {top + 256} "
                 f"H{num(cx + 104)} Q{num(cx + 30)} {top + 238} {num(cx + 40)} {top + 212} Z", GLASS, OUTLINE, LINE))
    pic.add(ellipse(cx, top + 258, 110, 18, darken(GLASS, 0.08)))
    pic.add(path(body, GLASS, None, opacity=0.42))
    pic.add(path(body, "none", OUTLINE, LINE))
    rim = f"M{num(cx - RIM_RX - 4)} {top} Q{num(cx)} {top + RIM_RY * 2 + 6} {num(cx + RIM_RX + 4)} {top}"
    pic.add(path(rim, "none", GLASS_EDGE, 14), path(rim, "none", WHITE, 6))
    # shine on the glass
    pic.add(path(f"M{num(cx - RIM_RX + 40)} {top + 60} Q{num(cx - RIM_RX + 52)} {top + 140} {num(cx - 120)} "
                 f"{top + 188}", "none", WHITE, 16, stroke_opacity=0.75))
    pic.add(path(f"M{num(cx + RIM_RX - 60)} {top + 70} Q{num(cx + RIM_RX - 66)} {top + 120} {num(cx + RIM_RX - 96)} "
                 f"{top + 160}", "none", WHITE, 9, stroke_opacity=0.6))
    return pic


def picnic():
    pic = Picture(f"{FOLDER}/orchard", W, H)
    orchard(pic)
    table(pic)
    bowl_back(pic)
    return pic


# ------------------------------------------------------------ things that crack

def coconut_whole():
    pic = Picture(f"{FOLDER}/coconut_whole", 120, 120)
    pic.add(circle(60, 62, 52, SHELL_BROWN))
    # its hairy husk: short fibres all over, and the three dark dots at its top
    for i in range(22):
        x, y = 60 + 40 * math.cos(i * 2.4) * ((i % 5) / 5 + 0.2), 62 + 40 * math.sin(i * 2.4) * ((i % 5) / 5 + 0.2)
        pic.add(group(line(f"M{num(x - 7)} {num(y)} H{num(x + 7)}", 3, SHELL_DARK, stroke_opacity=0.8),
                      f"rotate({(i * 47) % 180} {num(x)} {num(y)})"))
    for x, y in ((50, 24), (70, 24), (60, 38)):
        pic.add(circle(x, y, 6.5, SHELL_DARK, OUTLINE, 2))
    pic.add(highlight(36, 40, 10, 16, 0.4, 25))
    return pic


def coconut_half(name, upper):
    """A half of the shell: brown outside, the white flesh along the cut."""
    pic = Picture(name, 120, 70)
    if upper:
        pic.add(path("M8 62 A52 52 0 0 1 112 62 Z", SHELL_BROWN))
        pic.add(path("M12 62 H108", "none", WHITE, 10), path("M8 62 H112", "none", OUTLINE, 3))
        for x, y in ((50, 20), (70, 20)):
            pic.add(circle(x, y, 6, SHELL_DARK, None))
    else:
        pic.add(path("M8 8 A52 52 0 0 0 112 8 Z", SHELL_BROWN))
        pic.add(ellipse(60, 10, 50, 8, WHITE, OUTLINE, 3))
    return pic


def coconut_flakes():
    pic = Picture(f"{FOLDER}/coconut_flakes", 110, 66)
    pic.add(path("M10 40 Q8 18 36 16 Q54 4 74 14 Q102 14 100 40 Q104 60 72 58 Q54 64 36 58 Q8 60 10 40 Z",
                 WHITE, OUTLINE, THIN))
    for x, y, a in ((34, 34, 20), (56, 26, -30), (76, 38, 50), (50, 46, 0), (70, 24, 80)):
        pic.add(group(rect(x - 7, y - 3, 14, 6, 3, CREAM, "#C8B89A", 1.5), f"rotate({a} {x} {y})"))
    return pic


def wrinkles(cx, cy):
    """The walnut's wavy furrows either side of its seam."""
    out = ""
    for side in (-1, 1):
        x = cx + side * 24
        out += line(f"M{x} {cy - 26} Q{x - side * 12} {cy - 14} {x} {cy} Q{x - side * 12} {cy + 12} {x} {cy + 26}",
                    3, NUT_DARK)
        out += line(f"M{cx + side * 9} {cy - 36} Q{cx + side * 2} {cy - 28} {cx + side * 9} {cy - 20}", 3, NUT_DARK)
        out += line(f"M{cx + side * 9} {cy + 20} Q{cx + side * 2} {cy + 28} {cx + side * 9} {cy + 36}", 3, NUT_DARK)
    return out


def walnut_whole():
    pic = Picture(f"{FOLDER}/walnut_whole", 110, 110)
    pic.add(path(round_star_d(55, 57, 48, 43, 13, -90, 0.5), NUT))     # round, with a knobbly edge
    pic.add(line("M55 10 Q60 57 55 104", 4, NUT_DARK))
    pic.add(wrinkles(55, 57))
    pic.add(highlight(34, 36, 7, 13, 0.45, 20))
    return pic


def walnut_half(name, upper):
    pic = Picture(name, 110, 64)
    if upper:
        pic.add(path("M14 56 C14 0 96 0 96 56 Z", NUT))
        pic.add(path("M18 56 H92", "none", CREAM, 8), path("M14 56 H96", "none", OUTLINE, 3))
        pic.add(line("M40 24 Q50 34 40 44 M70 24 Q60 34 70 44", 3, NUT_DARK))
    else:
        pic.add(path("M14 8 C14 64 96 64 96 8 Z", NUT))
        pic.add(ellipse(55, 10, 41, 7, CREAM, OUTLINE, 3))
        pic.add(line("M40 24 Q50 34 40 44 M70 24 Q60 34 70 44", 3, NUT_DARK))
    return pic


def walnut_kernel():
    pic = Picture(f"{FOLDER}/walnut_kernel", 90, 70)
    d = ("M14 36 Q10 14 30 14 Q40 4 48 14 Q60 4 70 16 Q84 18 80 38 Q86 56 66 58 Q54 66 44 58 Q30 66 22 56 "
         "Q8 52 14 36 Z")
    pic.add(path(d, "#EBC58E"))
    pic.add(line("M45 16 V58", 3, "#B88A52"))
    for y in (28, 42):
        pic.add(line(f"M22 {y} Q32 {y - 6} 40 {y} M50 {y} Q60 {y - 6} 70 {y}", 2.5, "#B88A52"))
    return pic


# ------------------------------------------------------------ things that pour

def yoghurt():
    pic = Picture(f"{FOLDER}/yoghurt", 120, 150)
    cup = "M16 34 H104 L94 140 Q93 146 86 146 H34 Q27 146 26 140 Z"
    pic.add(path(cup, WHITE))
    pic.add(path("M20 76 H100 L96 116 H24 Z", PINK, None))
    pic.add(path(cup, "none"))
    pic.add(path("M60 108 Q40 94 44 84 Q52 76 60 86 Q68 76 76 84 Q80 94 60 108 Z", CORAL, OUTLINE, 3))  # a heart
    pic.add(rect(10, 24, 100, 16, 7, "#E8EEF6", OUTLINE, THIN))
    pic.add(path("M86 26 Q104 6 116 14 Q110 30 96 28 Z", "#D6E0EE", OUTLINE, THIN))   # the foil peeled back
    pic.add(highlight(32, 60, 5, 14, 0.6, 0))
    return pic


def honey():
    pic = Picture(f"{FOLDER}/honey", 130, 150)
    jar = "M30 34 Q8 60 12 100 Q18 144 65 146 Q112 144 118 100 Q122 60 100 34 Z"
    pic.add(path(jar, "#F5B52E"))
    pic.add(rect(26, 18, 78, 24, 9, SUN_LIGHT, OUTLINE, THIN))
    pic.add(path("M32 42 Q30 60 40 62 Q48 62 46 48 Q60 64 70 50 Q78 66 88 54 Q96 62 98 42 Z", SUN_LIGHT,
                 OUTLINE, 3))           # honey dripping from the rim
    # a honeycomb cell pattern on the label
    pic.add(ellipse(65, 100, 34, 26, CREAM, OUTLINE, THIN))
    for x, y in ((54, 94), (76, 94), (65, 108)):
        pic.add(path(f"M{x - 8} {y} L{x - 4} {y - 7} H{x + 4} L{x + 8} {y} L{x + 4} {y + 7} H{x - 4} Z",
                     "#F5B52E", OUTLINE, 2.5))
    pic.add(highlight(30, 90, 6, 18, 0.5, 10))
    return pic


def juice():
    pic = Picture(f"{FOLDER}/juice", 120, 170)
    carton = "M22 46 L40 14 H80 L98 46 V158 Q98 166 90 166 H30 Q22 166 22 158 Z"
    pic.add(path(carton, "#FFA23F"))
    pic.add(path("M22 46 H98", "none", OUTLINE, THIN))
    pic.add(rect(34, 2, 22, 18, 5, MEADOW, OUTLINE, THIN))         # the cap on the carton's top
    # an orange cut in half on the front
    pic.add(circle(60, 106, 28, "#FFD66A", OUTLINE, THIN), circle(60, 106, 21, "#FF9A2A", None))
    for a in range(0, 360, 60):
        pic.add(group(line("M60 106 V86", 3, "#FFD66A"), f"rotate({a} 60 106)"))
    pic.add(path("M60 60 Q74 50 86 58 Q74 68 60 60 Z", MEADOW, OUTLINE, 3))
    pic.add(highlight(34, 110, 5, 22, 0.5, 0))
    return pic


# ------------------------------------------------------------ fruit that hops in

def cherries():
    pic = Picture(f"{FOLDER}/cherries", 120, 120)
    pic.add(line("M40 80 Q44 40 70 14 M84 82 Q80 44 70 14", 5, "#6A8A3A"))
    pic.add(path("M70 14 Q92 4 106 18 Q88 30 70 14 Z", MEADOW, OUTLINE, THIN))
    for x, y in ((38, 86), (84, 88)):
        pic.add(circle(x, y, 24, "#D62840"), circle(x - 8, y - 8, 6, WHITE, None, opacity=0.65))
    return pic


def apple():
    pic = Picture(f"{FOLDER}/apple", 120, 120)
    pic.add(path("M60 34 Q84 18 102 40 Q116 66 98 94 Q82 116 60 104 Q38 116 22 94 Q4 66 18 40 Q36 18 60 34 Z",
                 "#F0504A"))
    pic.add(line("M60 36 Q58 20 64 8", 5, WOOD_DARK))
    pic.add(path("M64 20 Q80 4 96 12 Q84 28 64 20 Z", MEADOW, OUTLINE, THIN))
    pic.add(highlight(36, 54, 7, 14, 0.6, 20))
    return pic


def pear():
    pic = Picture(f"{FOLDER}/pear", 110, 140)
    pic.add(path("M55 24 Q72 24 72 52 Q72 66 88 82 Q104 104 90 122 Q74 138 55 134 Q36 138 20 122 Q6 104 22 82 "
                 "Q38 66 38 52 Q38 24 55 24 Z", "#F2D24A"))
    pic.add(line("M55 26 Q56 12 62 4", 5, WOOD_DARK))
    pic.add(path("M58 14 Q70 2 84 8 Q74 20 58 14 Z", MEADOW, OUTLINE, THIN))
    pic.add(highlight(34, 96, 7, 16, 0.55, 15))
    return pic


def grapes():
    pic = Picture(f"{FOLDER}/grapes", 120, 140)
    pic.add(line("M60 30 Q60 14 70 6", 5, WOOD_DARK))
    pic.add(path("M62 20 Q40 2 20 14 Q36 32 62 20 Z", MEADOW, OUTLINE, THIN))
    for x, y in ((36, 44), (60, 42), (84, 44), (48, 66), (72, 66), (96, 64), (24, 66), (36, 88), (60, 88),
                 (84, 88), (48, 110), (72, 110), (60, 130)):
        pic.add(circle(x, y, 14, "#8E5BC8"), circle(x - 4, y - 5, 3.5, WHITE, None, opacity=0.6))
    return pic


def build():
    front = bowl_front(f"{FOLDER}/bowl_front")
    coconut = (coconut_whole(), coconut_half(f"{FOLDER}/coconut_top", True),
               coconut_half(f"{FOLDER}/coconut_bottom", False), coconut_flakes())
    walnut = (walnut_whole(), walnut_half(f"{FOLDER}/walnut_top", True),
              walnut_half(f"{FOLDER}/walnut_bottom", False), walnut_kernel())
    things = {"cherries": cherries(), "yoghurt": yoghurt(), "honey": honey(), "juice": juice(), "apple": apple(),
              "pear": pear(), "grapes": grapes()}
    pictures = [picnic(), front] + list(coconut) + list(walnut) + list(things.values())
    skeletons = {f"{FOLDER}/coconut.json": shell_skeleton("Coconut", 120, *coconut, inner_name="flakes", top_y=24,
                                                          bottom_y=-26),
                 f"{FOLDER}/walnut.json": shell_skeleton("Walnut", 110, *walnut, inner_name="kernel", top_y=22,
                                                         bottom_y=-24, fall=-96)}

    pour = pour_over(TARGETS[1], POUR)

    def cracks(skeleton, whole):
        return {"skeleton": f"pictures/{skeleton}", "size": [whole.Width, whole.Height]}

    ingredients = [
        ingredient("Coconut", 0, "egg", None, "ShellFall4", **cracks(f"{FOLDER}/coconut.json", coconut[0])),
        ingredient("Cherries", 0, "hop", things["cherries"], "Color"),
        ingredient("Walnut", 0, "egg", None, "ShellFall4", **cracks(f"{FOLDER}/walnut.json", walnut[0])),
        ingredient("Yoghurt", 1, "pour", things["yoghurt"], "Pour",
                   **poured(pour, (0, 66), {"r": 1, "g": 0.97, "b": 0.97})),
        ingredient("Honey", 1, "pour", things["honey"], "Pour",
                   **poured(pour, (-20, 62), {"r": 1, "g": 0.74, "b": 0.2})),
        ingredient("Juice", 1, "pour", things["juice"], "Pour",
                   **poured(pour, (-15, 80), {"r": 1, "g": 0.62, "b": 0.2})),
        ingredient("Apple", 2, "hop", things["apple"], "Color"),
        ingredient("Pear", 2, "hop", things["pear"], "Color"),
        ingredient("Grapes", 2, "hop", things["grapes"], "Color"),
    ]
    fx, fy = BOWL[0], BOWL[1] - 40 + front.Height / 2
    layout = {
        **layouts.scene_keys(f"pictures/{FOLDER}/orchard.svg", "Orchard", idle=IDLE_SECONDS, drop=DROP_TOLERANCE,
                             sets=SETS, cast=CAST),
        "cooks": [{"type": kind, "feet": centred(*feet), "height": COOK_HEIGHT} for kind, feet in COOKS],
        "bowl": {"at": centred(*BOWL), "front": f"pictures/{front.Name}.svg", "frontSize": [front.Width, front.Height],
                 "frontAt": centred(fx, fy)},
        "targets": [centred(x, y) for x, y in TARGETS],
        "spots": [centred(x, y) for x, y in SPOTS],
        "stream": "pictures/cooking/drop.svg",
        "ingredients": ingredients,
    }
    files = {name: json.dumps(skeleton, indent=1) + "\n" for name, skeleton in skeletons.items()}
    return pictures, layout, files
