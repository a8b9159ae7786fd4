"""Cooking, the soup: a red pot on the stove of a log-cabin kitchen, and the soup's
vegetables waiting on a big cutting board. The vegetables hop into the pot;
water, noodles and peas are poured in.

build() returns (pictures, layout) in the dish layout format: positions are
offsets from the middle of the 1920x1080 picture, y up; pour paths and spouts
are pixels from the target and from the piece's middle, y up.
"""

import layouts
import screen_shapes
from cooking_art import centred, ingredient, pour_over, poured
from scenery import cloud, grass_tuft
from svgkit import (Picture, circle, darken, ellipse, group, highlight, line, path, rect, num, OUTLINE, LINE, THIN,
                    WHITE, SKY, SUN, SUN_LIGHT, CORAL, MEADOW, MEADOW_DARK, MEADOW_LIGHT, WOOD, WOOD_LIGHT,
                    WOOD_DARK)

W, H = 1920, 1080
FOLDER = "cooking/soup"
POT = (960, 512)                 # middle of the pot's opening
RIM_RX, RIM_RY = 232, 46
POT_DEPTH = 218                  # from the rim's middle down to the pot's bottom
POT_RED, POT_LIGHT = "#E8484A", "#FF8A80"
BROTH = "#F7CF6A"
SPOTS = [(x, 892) for x in screen_shapes.SPOT_X]   # the cast stands either side, wholly on screen
# where a right drop puts each spot's kind of ingredient, all in the pot's middle
# so that a drop anywhere on the pot counts: the vegetables sink in left and
# right of the middle, the poured things are carried up from here along POUR
TARGETS = [(935, 560), (960, 560), (985, 560)]
# a drop anywhere on the pot, its handles included, counts
DROP_TOLERANCE = (330, 170)
# the cooks stand either side of the pot, above the onlookers' heads
COOKS = [("DadBull", (400, 680)), ("Pig", (1520, 680))]
IDLE_SECONDS = 6
SETS = 3
# who visits; two of them stand in the bottom corners, the visitor comes up right of the waiting things;
# a little smaller than in the other scenes, so that the visitor's head (the calf's ears, the widest
# of them) stays below the pot's right handle (with onlookers the game shows the visitor at their height)
CAST = screen_shapes.wholly_seen_cast(["Cat", "Bear", "Cow2", "Dog", "Lisa"], onlooker_height=222,
                                      visitor_height=222)
COOK_HEIGHT = 300
POUR = [(1130, 370), (1070, 355), (1010, 365)]       # where a pouring thing's middle travels
LOG, LOG_LIGHT, LOG_DARK = "#D99A5B", "#EDB97C", "#A8683A"


# ------------------------------------------------------------ the kitchen

def log_wall(pic):
    pic.add(rect(0, 0, W, 700, 0, LOG_DARK, None))
    for i, y in enumerate(range(-30, 700, 76)):
        log = pic.linear([(0, LOG_LIGHT), (0.55, LOG), (1, darken(LOG, 0.12))], 0, y, 0, y + 72, user=True)
        pic.add(rect(-30, y, W + 60, 72, 36, log, OUTLINE, 4))
        for x in ((i * 290) % 700 + 150, (i * 290) % 700 + 1050):
            pic.add(line(f"M{x} {y + 24} Q{x + 50} {y + 16} {x + 100} {y + 26}", 3, LOG_DARK, stroke_opacity=0.5))


def garden_window(pic):
    x0, y0, x1, y1 = 470, 96, 830, 392
    pic.add(rect(x0 - 22, y0 - 22, x1 - x0 + 44, y1 - y0 + 44, 20, WOOD_LIGHT))
    glass = pic.linear([(0, "#8CD2F4"), (1, "#DDF4FD")], 0, y0, 0, y1, user=True)
    pic.add(rect(x0, y0, x1 - x0, y1 - y0, 10, glass, OUTLINE, 4))
    pic.add(cloud(600, 170, 0.45, 0.95, 4))
    pic.add(path(f"M{x0 + 2} 300 Q560 270 650 290 Q740 270 {x1 - 2} 290 V{y1 - 2} H{x0 + 2} Z", MEADOW, OUTLINE, 4))
    # the vegetable beds outside: carrot tops and a cabbage
    for x in range(500, 820, 44):
        pic.add(grass_tuft(x, 340, 0.6, MEADOW_DARK))
    pic.add(circle(760, 352, 24, MEADOW_LIGHT, OUTLINE, 3), circle(760, 352, 12, MEADOW, None))
    pic.add(path(f"M{x0} 372 H{x1} V{y1} H{x0} Z", "#A8683A", None, opacity=0.8))
    pic.add(rect(644, y0, 14, y1 - y0, 0, WOOD_LIGHT, OUTLINE, 4))
    pic.add(rect(x0, 236, x1 - x0, 12, 0, WOOD_LIGHT, OUTLINE, 4))
    pic.add(rect(x0 - 40, y1 + 10, x1 - x0 + 80, 26, 10, WOOD))


def shelf(pic):
    pic.add(rect(1180, 268, 470, 24, 10, WOOD))
    # a blue saucepan, a kettle and a jar on it
    pic.add(rect(1210, 196, 130, 72, 16, SKY), line("M1340 214 H1392", 10, darken(SKY, 0.3)))
    pic.add(rect(1200, 186, 150, 18, 8, darken(SKY, 0.15)))
    pic.add(path("M1440 268 Q1420 206 1470 190 H1530 Q1580 206 1560 268 Z", SUN))
    pic.add(path("M1440 232 L1404 204 L1412 196 L1452 214 Z", SUN, OUTLINE, 4))
    pic.add(line("M1468 186 Q1500 150 1532 186", 7), circle(1500, 184, 8, CORAL, OUTLINE, 3))
    pic.add(rect(1580, 206, 54, 62, 14, MEADOW_LIGHT), rect(1576, 194, 62, 18, 7, CORAL))
    # a ladle and a wooden spoon hanging under it
    for x in (1260, 1330):
        pic.add(circle(x, 306, 6, "#6A5A66", None))
    pic.add(line("M1260 306 V420", 8, "#B8B2C0"), path("M1232 420 Q1260 470 1288 420 Z", "#B8B2C0"))
    pic.add(line("M1330 306 V410", 8, WOOD_DARK), ellipse(1330, 440, 22, 32, WOOD_LIGHT))
    # a string of onions
    pic.add(line("M1110 20 V300", 4, WOOD_DARK))
    for i, y in enumerate(range(76, 300, 52)):
        x = 1110 + (20 if i % 2 else -20)
        bulb = (f"M{x} {y - 28} Q{x + 6} {y - 14} {x + 20} {y - 6} Q{x + 30} {y + 8} {x + 20} {y + 20} "
                f"Q{x} {y + 30} {x - 20} {y + 20} Q{x - 30} {y + 8} {x - 20} {y - 6} Q{x - 6} {y - 14} {x} {y - 28} Z")
        pic.add(path(bulb, "#E9A24A", OUTLINE, 4), line(f"M{x} {y - 20} Q{x - 10} {y + 4} {x} {y + 26}", 2.5,
                                                          darken("#E9A24A", 0.3)))


def counter(pic):
    top = pic.linear([(0, "#E6ECF4"), (1, "#C9D4E4")], 0, 690, 0, H, user=True)
    pic.add(rect(-10, 686, W + 20, 404, 0, top, OUTLINE, 6))
    for x in range(-60, W + 60, 160):
        pic.add(line(f"M{x} 700 L{x + (x - 960) * 0.12} {H}", 3, "#AEBBD0", stroke_opacity=0.7))
    pic.add(line(f"M0 850 H{W}", 3, "#AEBBD0", stroke_opacity=0.7))
    pic.add(rect(-10, 676, W + 20, 26, 0, "#F2F5FA", OUTLINE, 5))
    # the hob the pot stands on, with its knobs
    pic.add(path("M650 704 H1270 L1300 800 H620 Z", "#5E5866"))
    pic.add(ellipse(960, 740, 200, 30, "#3E3A46", None))
    # little flames peeping out under the pot
    for x in range(800, 1130, 50):
        tongue = f"M{x - 13} 766 Q{x - 14} 748 {x} 734 Q{x + 14} 748 {x + 13} 766 Q{x} 772 {x - 13} 766 Z"
        pic.add(path(tongue, "#FF9A3C", OUTLINE, 3), ellipse(x, 758, 5, 7, SUN_LIGHT, None))
    for x in (700, 760, 1160, 1220):
        pic.add(circle(x, 778, 14, WHITE, OUTLINE, 4), line(f"M{x} 768 V778", 4))
    # the big cutting board under the waiting vegetables
    board = pic.linear([(0, WOOD_LIGHT), (1, WOOD)], 0, 0, 0, 1)
    x0, x1 = SPOTS[0][0] - 110, SPOTS[-1][0] + 135
    pic.add(rect(x0 - 10, 826, x1 - x0 + 20, 202, 40, darken(WOOD, 0.25)))
    pic.add(rect(x0, 816, x1 - x0, 196, 38, board))
    pic.add(circle(x1 - 32, 916, 18, "#C9D4E4", OUTLINE, 4))
    for x, y in ((x0 + 60, 860), (x0 + 330, 980), (x0 + 560, 850)):
        pic.add(line(f"M{x} {y} q60 -10 120 0", 4, WOOD_DARK, stroke_opacity=0.3))
    for x, y in SPOTS:
        pic.add(ellipse(x, y + 66, 76, 13, WOOD_DARK, None, opacity=0.3))


def pot_back(pic):
    cx, cy = POT
    pic.add(ellipse(cx, cy, RIM_RX, RIM_RY, POT_LIGHT))
    inside = pic.linear([(0, darken(POT_RED, 0.45)), (1, darken(POT_RED, 0.25))], 0, 0, 0, 1)
    pic.add(ellipse(cx, cy + 4, RIM_RX - 16, RIM_RY - 10, inside, None))
    broth = pic.linear([(0, darken(BROTH, 0.1)), (1, BROTH)], 0, 0, 0, 1)
    pic.add(ellipse(cx, cy + 14, RIM_RX - 26, RIM_RY - 20, broth, None))
    for x, y, r in ((cx - 80, cy + 12, 9), (cx + 40, cy + 18, 7), (cx + 120, cy + 10, 6)):
        pic.add(circle(x, y, r, SUN_LIGHT, None, opacity=0.8))
    # curls of steam rising from the pot
    for x in (cx - 120, cx, cx + 120):
        pic.add(line(f"M{x} {cy - 50} q-28 -44 0 -88 t0 -88", 12, WHITE, stroke_opacity=0.55))


def pot_front(name):
    """The pot's body from the rim down: drawn over what falls into it."""
    w, h = 2 * RIM_RX + 150, POT_DEPTH + 48
    pic = Picture(name, w, h)
    cx, top = w / 2, 40
    left, right, bottom = cx - RIM_RX, cx + RIM_RX, top + POT_DEPTH
    dark = darken(POT_RED, 0.3)
    # the handles stick out either side
    for side in (-1, 1):
        x = cx + side * RIM_RX
        d = f"M{num(x)} {top + 34} Q{num(x + side * 70)} {top + 30} {num(x + side * 62)} {top + 60} " \
            f"Q{num(x + side * 56)} {top + 84} {num(x)} {top + 80}"
        pic.add(line(d, 26, OUTLINE), line(d, 14, dark))
    body = (f"M{num(left)} {top} V{bottom - 40} Q{num(left)} {bottom} {num(left + 50)} {bottom} "
            f"H{num(right - 50)} Q{num(right)} {bottom} {num(right)} {bottom - 40} V{top} "
            f"Q{num(cx)} {top + RIM_RY * 2} {num(left)} {top} Z")
    shade = pic.linear([(0, POT_LIGHT), (0.35, POT_RED), (1, darken(POT_RED, 0.22))], 0, 0, 1, 0)
    pic.add(path(body, shade))
    band = (f"M{num(left + 3)} {top + 62} Q{num(cx)} {top + 62 + RIM_RY * 2} {num(right - 3)} {top + 62} "
            f"V{top + 92} Q{num(cx)} {top + 92 + RIM_RY * 2} {num(left + 3)} {top + 92} Z")
    pic.add(path(band, WHITE, None, opacity=0.95))
    for i, x in enumerate(range(int(cx) - 160, int(cx) + 200, 80)):
        pic.add(circle(x, top + 168 + (i % 2) * 16, 14, WHITE, None, opacity=0.85))
    rim = f"M{num(left - 6)} {top} Q{num(cx)} {top + RIM_RY * 2 + 8} {num(right + 6)} {top}"
    pic.add(path(rim, "none", dark, 16), path(rim, "none", POT_LIGHT, 8))
    pic.add(path(body, "none"))
    pic.add(highlight(left + 40, top + 130, 14, 40, 0.45, 0))
    return pic


def kitchen():
    pic = Picture(f"{FOLDER}/kitchen", W, H)
    log_wall(pic)
    garden_window(pic)
    shelf(pic)
    counter(pic)
    pot_back(pic)
    return pic


# ------------------------------------------------------------ the ingredients

def carrot():
    pic = Picture(f"{FOLDER}/carrot", 110, 150)
    for angle in (-28, 0, 28):
        leaf = path("M55 44 Q40 24 48 4 Q62 18 58 44 Z", MEADOW, OUTLINE, THIN)
        pic.add(group(leaf, f"rotate({angle} 55 44)"))
    body = "M26 46 Q55 34 84 46 Q84 88 60 142 Q55 148 50 142 Q26 88 26 46 Z"
    pic.add(path(body, "#FF8A2A"))
    for y, w in ((68, 18), (92, 14), (116, 9)):
        pic.add(line(f"M{55 - w} {y} q{w * 0.6} 4 {w} 0", 4, darken("#FF8A2A", 0.25)))
    pic.add(highlight(40, 70, 6, 16, 0.5, 10))
    return pic


def potato():
    pic = Picture(f"{FOLDER}/potato", 140, 110)
    pic.add(path("M18 58 Q14 22 58 16 Q104 8 122 38 Q136 70 108 92 Q70 106 34 94 Q18 84 18 58 Z", "#DDAE68"))
    for x, y in ((48, 40), (92, 34), (104, 70), (60, 78), (34, 64)):
        pic.add(path(f"M{x - 7} {y} Q{x} {y - 6} {x + 7} {y}", "none", "#8A5A2A", 3.5))
    pic.add(highlight(50, 32, 16, 6, 0.5, -10))
    return pic


def onion():
    pic = Picture(f"{FOLDER}/onion", 120, 140)
    pic.add(path("M54 34 Q52 12 62 2 Q68 16 66 34 Z", MEADOW, OUTLINE, THIN))
    bulb = "M60 28 Q66 44 86 58 Q110 78 102 106 Q94 130 60 132 Q26 130 18 106 Q10 78 34 58 Q54 44 60 28 Z"
    pic.add(path(bulb, "#E9A24A"))
    for d in ("M60 34 Q30 70 44 128", "M60 34 Q90 70 76 128", "M60 34 V130"):
        pic.add(line(d, 3.5, darken("#E9A24A", 0.3)))
    for x in (48, 60, 72):
        pic.add(line(f"M{x} 131 L{x + (x - 60) * 0.4} 140", 3))
    pic.add(highlight(36, 84, 6, 16, 0.5, 15))
    return pic


def water_jug():
    pic = Picture(f"{FOLDER}/water", 150, 170)
    body = "M40 34 L14 22 Q20 42 32 56 Q26 100 30 150 Q30 162 42 162 H100 Q112 162 112 150 Q116 100 108 34 Z"
    pic.add(path("M108 58 Q146 62 142 100 Q138 132 110 134", "none", OUTLINE, 18))
    pic.add(path("M108 58 Q146 62 142 100 Q138 132 110 134", "none", "#D6EEF8", 8))
    pic.add(path(body, "#EAF7FD"))
    pic.add(path("M31 84 Q70 96 111 84 Q114 120 112 150 Q112 162 100 162 H42 Q30 162 30 150 Q28 120 31 84 Z",
                 "#6EC3EE", None))
    pic.add(path("M31 84 Q70 96 111 84", "none", WHITE, 4))
    pic.add(path(body, "none"))
    pic.add(highlight(46, 110, 6, 26, 0.7, 0))
    return pic


def noodles():
    pic = Picture(f"{FOLDER}/noodles", 130, 170)
    box = "M18 30 L32 12 H98 L112 30 V154 Q112 164 102 164 H28 Q18 164 18 154 Z"
    pic.add(path(box, "#5B8FE0"))
    pic.add(path("M18 30 H112", "none", OUTLINE, THIN))
    pic.add(rect(32, 60, 66, 76, 26, "#FFF6DA", OUTLINE, THIN))
    # pasta spirals in the window
    for x, y in ((50, 82), (78, 80), (62, 108), (86, 116), (44, 118)):
        pic.add(path(f"M{x - 12} {y} Q{x - 6} {y - 10} {x} {y} T{x + 12} {y}", "none", "#E9A82A", 7))
        pic.add(path(f"M{x - 12} {y} Q{x - 6} {y - 10} {x} {y} T{x + 12} {y}", "none", "#FFD66A", 3))
    pic.add(rect(34, 40, 62, 10, 5, SUN, None))
    pic.add(highlight(28, 96, 5, 20, 0.5, 0))
    return pic


def peas():
    pic = Picture(f"{FOLDER}/peas", 160, 110)
    pod = "M10 56 Q30 26 80 28 Q130 26 152 50 Q132 88 80 88 Q30 90 10 56 Z"
    pic.add(path(pod, "#7CC85A"))
    pic.add(path("M16 56 Q40 40 80 42 Q122 40 146 52 Q124 76 80 76 Q38 78 16 56 Z", "#B8E49A", None))
    for i, x in enumerate(range(36, 140, 24)):
        pic.add(circle(x, 58 - (1 if i % 2 else 0), 12, "#58B84A", OUTLINE, THIN))
        pic.add(circle(x - 4, 54, 3.5, WHITE, None, opacity=0.6))
    pic.add(path(pod, "none"))
    pic.add(line("M150 50 Q158 38 154 26", 4, darken(MEADOW, 0.3)))
    return pic


def tomato():
    pic = Picture(f"{FOLDER}/tomato", 120, 120)
    pic.add(path("M60 24 Q104 20 108 66 Q108 110 60 112 Q12 110 12 66 Q16 20 60 24 Z", "#F0504A"))
    star = "M60 30 L44 22 L52 34 L34 38 L54 42 L60 54 L66 42 L86 38 L68 34 L76 22 Z"
    pic.add(path(star, MEADOW, OUTLINE, THIN), line("M60 30 Q62 16 70 10", 5, MEADOW_DARK))
    pic.add(highlight(36, 56, 8, 16, 0.55, 20))
    return pic


def mushroom():
    pic = Picture(f"{FOLDER}/mushroom", 120, 130)
    pic.add(path("M40 62 Q34 100 40 120 Q60 128 80 120 Q86 100 80 62 Z", "#FFF1DA"))
    pic.add(path("M10 66 Q12 12 60 10 Q108 12 110 66 Q60 80 10 66 Z", "#B86B3A"))
    pic.add(path("M18 62 Q60 74 102 62", "none", darken("#B86B3A", 0.25), 4))
    pic.add(highlight(40, 32, 16, 7, 0.5, -20))
    return pic


def broccoli():
    pic = Picture(f"{FOLDER}/broccoli", 120, 140)
    pic.add(path("M46 70 Q48 110 40 130 H80 Q72 110 74 70 Z", "#A8DE7E"))
    d = ""
    for x, y, r in ((36, 56, 26), (60, 38, 30), (86, 56, 26), (60, 68, 24)):
        d += (f"M{x - r} {y} A{r} {r} 0 1 1 {x + r} {y} A{r} {r} 0 1 1 {x - r} {y} Z ")
    pic.add(path(d, "#4FA845", OUTLINE, LINE), path(d, "#4FA845", None))
    for x, y in ((40, 50), (60, 30), (82, 52), (58, 62), (72, 40)):
        pic.add(circle(x, y, 5, "#7CC85A", None))
    pic.add(line("M52 96 L46 80 M68 96 L74 80", 3, darken("#A8DE7E", 0.3)))
    return pic


def build():
    front = pot_front(f"{FOLDER}/pot_front")
    things = {"carrot": carrot(), "potato": potato(), "onion": onion(), "water": water_jug(),
              "noodles": noodles(), "peas": peas(), "tomato": tomato(), "mushroom": mushroom(),
              "broccoli": broccoli()}
    pictures = [kitchen(), front] + list(things.values())

    # the poured things start above the right of the pot and drift left while they tip
    pour = pour_over(TARGETS[1], POUR)

    ingredients = [
        ingredient("Carrot", 0, "hop", things["carrot"], "Color"),
        ingredient("Potato", 0, "hop", things["potato"], "Color"),
        ingredient("Onion", 0, "hop", things["onion"], "Color"),
        ingredient("Water", 1, "pour", things["water"], "Pour",
                   **poured(pour, (-58, 62), {"r": 0.55, "g": 0.82, "b": 1})),
        ingredient("Noodles", 1, "pour", things["noodles"], "DirtRicePouringGravelDebris05",
                   **poured(pour, (0, 80), {"r": 1, "g": 0.86, "b": 0.42})),
        ingredient("Peas", 1, "pour", things["peas"], "DirtRicePouringGravelDebris05",
                   **poured(pour, (-66, 6), {"r": 0.42, "g": 0.78, "b": 0.3})),
        ingredient("Tomato", 2, "hop", things["tomato"], "Color"),
        ingredient("Mushroom", 2, "hop", things["mushroom"], "Color"),
        ingredient("Broccoli", 2, "hop", things["broccoli"], "Color"),
    ]
    fx, fy = POT[0], POT[1] - 40 + front.Height / 2
    layout = {
        **layouts.scene_keys(f"pictures/{FOLDER}/kitchen.svg", "Kitchen", idle=IDLE_SECONDS, drop=DROP_TOLERANCE,
                             sets=SETS, cast=CAST),
        "cooks": [{"type": kind, "feet": centred(*feet), "height": COOK_HEIGHT} for kind, feet in COOKS],
        "bowl": {"at": centred(*POT), "front": f"pictures/{front.Name}.svg", "frontSize": [front.Width, front.Height],
                 "frontAt": centred(fx, fy)},
        "targets": [centred(x, y) for x, y in TARGETS],
        "spots": [centred(x, y) for x, y in SPOTS],
        "stream": "pictures/cooking/drop.svg",
        "ingredients": ingredients,
    }
    return pictures, layout
