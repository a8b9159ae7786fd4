"""The Cooking game: a kitchen table with a big mixing bowl, the ingredients of
a pancake batter, and the egg as a small skeleton whose "Crack" animation
splits the shell and lets the yolk fall.

build() returns (pictures, layout, files): files maps a path under
assets/pictures/ to its text (the egg's skeleton). Layout positions are offsets
from the centre of the 1920x1080 picture, y up, as the game places things.
"""

import json

import layouts
from svgkit import (Picture, circle, ellipse, rect, path, line, highlight, darken, num, OUTLINE, THIN,
                    WHITE, CREAM, SKY, SUN, SUN_LIGHT, CORAL, MEADOW, WOOD, WOOD_LIGHT, WOOD_DARK,
                    LILAC_LIGHT)

W, H = 1920, 1080
BOWL = (960, 500)          # middle of the bowl's opening
RIM_RX, RIM_RY = 270, 52
SPOTS = [(585, 905), (960, 915), (1335, 905)]
# where a right drop puts each spot's kind of ingredient (screen pixels): the
# eggs crack over the middle, the fruit lands in the left of the bowl, the
# pourable things are carried from here along their path
TARGETS = [(1000, 420), (960, 440), (880, 470)]
# the landing places lie within the bowl's middle: an ingredient let go anywhere over the
# bowl's opening counts; three sets of one ingredient per spot
DROP_TOLERANCE = (200, 140)
IDLE_SECONDS = 6
SETS = 3
# onlookers at the sides, the visitor right of the waiting ingredients; the cooks stand behind
# the table either side of the bowl, above the waiting ingredients
CAST = layouts.cast(["Bear", "Cow2", "Pig", "Dog", "Lisa"], visitor_height=260, jump_in_x=(575, 580), jump_in_y=-530)
COOKS = [("MomCow", (-560, -200)), ("Cat", (560, -200))]
COOK_HEIGHT = 300
BOWL_COLOUR, BOWL_LIGHT = "#5FB7E8", "#A8DCF8"
SHELL, SHELL_SHADE = "#FFF6E6", "#F2DDBE"
YOLK = "#FFC02E"
PUPIL = "#3A2620"


# ------------------------------------------------------------ the kitchen

def bowl_back(pic):
    cx, cy = BOWL
    pic.add(ellipse(cx, cy + 250, 300, 34, darken(WOOD, 0.35), None, opacity=0.45))
    pic.add(ellipse(cx, cy, RIM_RX, RIM_RY, BOWL_LIGHT))
    inside = pic.linear([(0, darken(CREAM, 0.12)), (1, CREAM)], 0, 0, 0, 1)
    pic.add(ellipse(cx, cy + 6, RIM_RX - 20, RIM_RY - 14, inside, None))


def bowl_front(name):
    """The bowl's body from the rim down: drawn over what falls into it."""
    w, h = 2 * RIM_RX + 30, 300
    pic = Picture(name, w, h)
    cx, top = w / 2, 40
    body = (f"M{num(cx - RIM_RX)} {top} Q{num(cx - RIM_RX + 10)} {top + 200} {num(cx - 120)} {top + 240} "
            f"Q{num(cx)} {top + 256} {num(cx + 120)} {top + 240} Q{num(cx + RIM_RX - 10)} {top + 200} "
            f"{num(cx + RIM_RX)} {top} Q{num(cx)} {top + RIM_RY * 2} {num(cx - RIM_RX)} {top} Z")
    shade = pic.linear([(0, BOWL_LIGHT), (0.45, BOWL_COLOUR), (1, darken(BOWL_COLOUR, 0.15))], 0, 0, 1, 0)
    pic.add(path(body, shade))
    for i, x in enumerate(range(int(cx) - 170, int(cx) + 190, 85)):
        pic.add(circle(x, top + 120 + (i % 2) * 28, 16, WHITE, None, opacity=0.7))
    rim = f"M{num(cx - RIM_RX - 6)} {top} Q{num(cx)} {top + RIM_RY * 2 + 8} {num(cx + RIM_RX + 6)} {top}"
    pic.add(path(rim, "none", darken(BOWL_COLOUR, 0.25), 16), path(rim, "none", BOWL_LIGHT, 8))
    pic.add(highlight(cx - 190, top + 90, 16, 34, 0.45, 15))
    return pic


def kitchen():
    pic = layouts.scene_picture("cooking/kitchen")
    x0, y0, x1, y1 = layouts.SCENE_BOX
    wall = pic.linear([(0, "#FFF3DE"), (1, "#FFE6C4")], 0, y0, 0, 700, user=True)
    pic.add(rect(x0, y0, x1 - x0, 700 - y0, 0, wall, None))
    for row in range(-2, 6):
        for col in range(-2, 19):
            pic.add(rect(col * 120 - 20 + (60 if row % 2 else 0), 40 + row * 110, 104, 94, 14, "#FFFAF0",
                         "#F2D7B0", 3))
    # a window with a little view
    pic.add(rect(1260, 70, 420, 330, 24, WHITE))
    glass = pic.linear([(0, "#8CD2F4"), (1, "#DDF4FD")], 0, 90, 0, 380, user=True)
    pic.add(rect(1282, 92, 376, 286, 12, glass, OUTLINE, 4))
    pic.add(circle(1580, 160, 34, SUN, OUTLINE, 4))
    pic.add(path("M1284 320 Q1400 270 1520 300 Q1600 280 1656 296 V368 Q1656 376 1648 376 H1292 "
                 "Q1284 376 1284 368 Z", "#A6DC7C", OUTLINE, 4))
    pic.add(rect(1460, 92, 18, 286, 0, WHITE, OUTLINE, 4))
    pic.add(rect(1240, 390, 460, 26, 10, "#FFF6E8"))
    # a shelf with jars on the left
    pic.add(rect(240, 250, 520, 26, 10, WOOD))
    for x, colour, lid in ((300, CORAL, SUN), (420, SUN, CORAL), (540, MEADOW, SKY), (660, SKY, SUN)):
        pic.add(rect(x - 42, 150, 84, 100, 22, colour), rect(x - 46, 136, 92, 24, 10, lid))
        pic.add(highlight(x - 20, 184, 8, 18, 0.5, 0))
    # hanging spoon and whisk
    pic.add(line("M860 40 V160", 8, WOOD_DARK), ellipse(860, 200, 30, 44, WOOD_LIGHT))
    pic.add(line("M960 40 V140", 8, "#B8B2C0"))
    pic.add(ellipse(960, 190, 28, 54, "none", "#B8B2C0", 7), ellipse(960, 190, 12, 54, "none", "#B8B2C0", 6))
    # the table
    top = pic.linear([(0, WOOD_LIGHT), (1, WOOD)], 0, 700, 0, y1, user=True)
    pic.add(rect(x0 - 10, 690, x1 - x0 + 20, y1 - 690 + 10, 0, top, OUTLINE, 6))
    for y in (800, 930, 1060, 1190):
        pic.add(line(f"M{x0} {y} H{x1}", 4, darken(WOOD, 0.18), stroke_opacity=0.6))
    pic.add(rect(x0 - 10, 680, x1 - x0 + 20, 28, 0, darken(WOOD_LIGHT, 0.05), OUTLINE, 5))
    # a checked cloth under the waiting ingredients
    pic.add(path("M330 830 H1590 L1640 1060 H280 Z", LILAC_LIGHT))
    for i in range(1, 12):
        x = 330 + i * 105
        pic.add(line(f"M{x} 832 L{x + 4 * (i - 6)} 1058", 20, WHITE, stroke_opacity=0.45))
    pic.add(line("M318 900 H1604 M306 980 H1620", 20, WHITE, stroke_opacity=0.45))
    pic.add(path("M330 830 H1590 L1640 1060 H280 Z", "none"))
    for x, y in SPOTS:
        pic.add(ellipse(x, y + 70, 78, 14, darken(LILAC_LIGHT, 0.2), None, opacity=0.8))
    bowl_back(pic)
    return pic


def drop():
    """One drop or grain of a stream, tinted by the stream; its rim keeps it seen on a pale wall."""
    pic = Picture("cooking/drop", 32, 32)
    pic.add(circle(16, 16, 12, WHITE, "#8FA9BC", 3.5))
    pic.add(circle(12, 12, 3.5, WHITE, None))
    return pic


# ------------------------------------------------------------ the ingredients

def egg_d(cx, cy, rx, ry):
    return (f"M{num(cx)} {num(cy - ry)} C{num(cx + rx * 1.1)} {num(cy - ry)} {num(cx + rx * 1.05)} {num(cy + ry)} "
            f"{num(cx)} {num(cy + ry)} C{num(cx - rx * 1.05)} {num(cy + ry)} {num(cx - rx * 1.1)} {num(cy - ry)} "
            f"{num(cx)} {num(cy - ry)} Z")


EGG_W, EGG_H = 110, 140
ZIGZAG = [(6, 74), (22, 60), (38, 76), (55, 60), (72, 76), (88, 60), (104, 74)]


def egg_whole():
    pic = Picture("cooking/egg_whole", EGG_W, EGG_H)
    pic.add(path(egg_d(55, 70, 47, 64), SHELL))
    pic.add(ellipse(70, 100, 22, 26, SHELL_SHADE, None, opacity=0.7))
    pic.add(highlight(36, 40, 10, 18, 0.8, 20))
    return pic


def egg_half(name, upper):
    """One half of the shell, cut along the zigzag line."""
    pic = Picture(name, EGG_W, 80)
    zig = " ".join(f"L{x} {y - (0 if upper else 56)}" for x, y in ZIGZAG)
    if upper:
        d = f"M6 74 C6 30 30 6 55 6 C80 6 104 30 104 74 " + " ".join(
            f"L{x} {y}" for x, y in reversed(ZIGZAG)) + " Z"
    else:
        d = f"M6 {ZIGZAG[0][1] - 56} {zig} C104 50 80 74 55 74 C30 74 6 50 6 {ZIGZAG[0][1] - 56} Z"
    pic.add(path(d, SHELL))
    if upper:
        pic.add(highlight(34, 34, 9, 15, 0.8, 20))
    return pic


def egg_yolk():
    pic = Picture("cooking/egg_yolk", 110, 66)
    pic.add(path("M10 36 Q8 12 40 12 Q56 2 76 10 Q104 12 100 36 Q104 58 72 58 Q54 64 36 58 Q8 60 10 36 Z",
                 WHITE, OUTLINE, THIN))
    pic.add(circle(56, 34, 18, YOLK, OUTLINE, THIN))
    pic.add(circle(50, 28, 5, SUN_LIGHT, None))
    return pic


def shell_skeleton(name, height, whole, top, bottom, inner, inner_name="yolk", top_y=30, bottom_y=-28,
                   top_off=(-34, 30, 38), bottom_off=(30, -4, -34), fall=-100):
    """A small skeleton whose "Crack" splits a shell in two and lets what was inside fall.

    whole shows at rest; at the crack it gives way to the two halves, which fly
    apart (top_off and bottom_off: x, y and turn) and fade, while the inner
    part drops by `fall` and stays. Units are design pixels, y up.
    """
    def part(part_name, bone, pic, y, order, alpha):
        return {"name": part_name, "bone": bone, "picture": f"pictures/{pic.Name}.svg", "x": 0, "y": y,
                "size": [pic.Width, pic.Height], "pivot": [0.5, 0.5], "order": order, "alpha": alpha}

    def keys(*pairs, curve=None):
        out = []
        for t, v in pairs:
            key = {"time": t, "value": v}
            if curve:
                key["curve"] = curve
            out.append(key)
        return out

    def fly(dx, dy, turn):
        return {"translate": [{"time": 0.2, "x": 0, "y": 0, "curve": "easeOut"}, {"time": 0.55, "x": dx, "y": dy}],
                "rotate": [{"time": 0.2, "value": 0, "curve": "easeOut"}, {"time": 0.55, "value": turn}]}

    return {
        "skeleton": name, "height": height,
        "bones": [{"name": "root"}, {"name": "top", "parent": "root", "y": 2},
                  {"name": "bottom", "parent": "root", "y": -2}, {"name": inner_name, "parent": "root"}],
        "parts": [part(inner_name, inner_name, inner, 0, 5, 0), part("bottom", "bottom", bottom, bottom_y, 10, 0),
                  part("top", "top", top, top_y, 11, 0), part("whole", "root", whole, 0, 12, 1)],
        "animations": {"Crack": {
            "duration": 1.0,
            "bones": {
                "root": {"rotate": keys((0, 0), (0.06, -9), (0.12, 9), (0.18, 0))},
                "top": fly(*top_off),
                "bottom": fly(*bottom_off),
                inner_name: {"translate": [{"time": 0.2, "x": 0, "y": 0, "curve": "easeIn"},
                                           {"time": 0.6, "x": 0, "y": fall}]},
            },
            "parts": {
                "whole": {"alpha": keys((0, 1), (0.2, 0), curve="stepped")},
                "top": {"alpha": keys((0, 0), (0.2, 1), (0.7, 1), (1.0, 0))},
                "bottom": {"alpha": keys((0, 0), (0.2, 1), (0.7, 1), (1.0, 0))},
                inner_name: {"alpha": keys((0, 0), (0.2, 1), curve="stepped")},
            },
        }},
    }


def egg_skeleton(whole, top, bottom, yolk):
    return shell_skeleton("Egg", EGG_H, whole, top, bottom, yolk)


def spout_after_tilt(x, y, degrees=60):
    """Where a point of a piece (px from its middle, y up) is once the pour has tipped it over."""
    import math
    a = math.radians(degrees)
    return [round(x * math.cos(a) - y * math.sin(a)), round(x * math.sin(a) + y * math.cos(a))]


def milk():
    pic = Picture("cooking/milk", 120, 170)
    pic.add(path("M20 56 L40 20 H80 L100 56 V156 Q100 164 92 164 H28 Q20 164 20 156 Z", WHITE))
    pic.add(rect(44, 6, 32, 18, 5, SKY, OUTLINE, THIN))
    pic.add(rect(20, 84, 80, 48, 0, SKY, None))
    pic.add(path("M20 56 L40 20 H80 L100 56 V156 Q100 164 92 164 H28 Q20 164 20 156 Z", "none"))
    pic.add(line("M20 56 H100", THIN))
    pic.add(path("M44 118 Q46 96 60 94 Q74 96 76 118 Z", WHITE, OUTLINE, 3))   # a drop on the label
    pic.add(highlight(34, 110, 5, 18, 0.5, 0))
    return pic


def sack(name, colour, label, sparkle=False):
    pic = Picture(name, 130, 170)
    d = "M22 40 Q18 24 30 18 L40 28 L54 14 L66 26 L80 12 L92 26 L104 18 Q114 26 108 42 Q122 110 110 152 Q106 164 90 164 H40 Q24 164 20 152 Q8 110 22 40 Z"
    pic.add(path(d, colour))
    pic.add(line("M26 48 Q66 60 106 48", 5, darken(colour, 0.25)))
    pic.add(ellipse(65, 106, 34, 30, label, OUTLINE, THIN))
    if sparkle:
        for x, y in ((55, 98), (74, 112), (62, 120), (78, 94)):
            pic.add(rect(x - 5, y - 5, 10, 10, 2, WHITE, OUTLINE, 2.5))
    else:
        pic.add(path("M48 118 Q52 88 65 84 Q78 88 82 118 Z", "#F2C36B", OUTLINE, 3))   # an ear of wheat
        pic.add(line("M65 86 V124", 3))
    pic.add(highlight(34, 80, 6, 20, 0.5, 5))
    return pic


def butter():
    pic = Picture("cooking/butter", 150, 110)
    pic.add(path("M12 70 L40 40 H140 L112 70 Z", "#FFE79A"))
    pic.add(path("M12 70 H112 V100 H12 Z", "#FFD95C"))
    pic.add(path("M112 70 L140 40 V70 L112 100 Z", "#F2C84A"))
    pic.add(rect(4, 88, 142, 18, 8, WHITE, OUTLINE, THIN))
    pic.add(highlight(50, 56, 18, 5, 0.6, -10))
    return pic


def strawberry():
    pic = Picture("cooking/strawberry", 120, 120)
    pic.add(path("M60 112 Q16 82 18 50 Q22 30 60 32 Q98 30 102 50 Q104 82 60 112 Z", "#F0605A"))
    for x, y in ((44, 54), (60, 50), (76, 54), (50, 74), (70, 74), (60, 92)):
        pic.add(ellipse(x, y, 2.5, 4, CREAM, None))
    pic.add(path("M34 36 L46 18 L56 30 L60 12 L64 30 L74 18 L86 36 Q60 46 34 36 Z", MEADOW, OUTLINE, THIN))
    pic.add(highlight(40, 60, 6, 12, 0.5, 15))
    return pic


def banana():
    pic = Picture("cooking/banana", 140, 120)
    pic.add(path("M20 40 Q30 104 92 104 Q122 102 132 80 Q104 90 80 82 Q46 70 36 32 Q28 24 20 40 Z", SUN))
    pic.add(line("M36 48 Q54 84 104 90", 4, darken(SUN, 0.25)))
    pic.add(path("M20 40 Q18 26 26 22 L36 32 Z", "#8A6A3A", OUTLINE, THIN))
    pic.add(highlight(54, 78, 5, 13, 0.55, -50))
    return pic


def blueberries():
    pic = Picture("cooking/blueberries", 130, 110)
    for x, y in ((40, 70), (88, 72), (64, 40), (64, 82)):
        pic.add(circle(x, y, 26, "#5B6FD8"))
        pic.add(path(f"M{x - 6} {y - 18} L{x} {y - 12} L{x + 6} {y - 18}", "none", PUPIL, 3))
        pic.add(circle(x - 10, y - 6, 5, WHITE, None, opacity=0.6))
    pic.add(path("M62 14 Q80 0 100 8 Q86 24 62 14 Z", MEADOW, OUTLINE, THIN))
    return pic


def centred(x, y):
    return [round(x - W / 2), round(H / 2 - y)]


def pour_path(points):
    """Way points in pixels relative to the target slot (y up), for the game to scale."""
    return [[x, y] for x, y in points]


def pour_over(target, points):
    """A pour path through points of the picture (pixels, y down), relative to a target there."""
    tx, ty = target
    return pour_path([(x - tx, ty - y) for x, y in points])


def ingredient(name, spot, kind, pic, sound, **extra):
    """One entry of a dish's ingredients; pic: its picture, None for one drawn by a skeleton (in extra)."""
    entry = {"name": name, "spot": spot, "kind": kind, "sound": sound}
    if pic is not None:
        entry.update({"sprite": f"pictures/{pic.Name}.svg", "size": [pic.Width, pic.Height]})
    entry.update(extra)
    return entry


def poured(pour, spout, colour):
    """The keys of a poured ingredient: its path, and its stream from spout (where the stream leaves
    the upright piece, pixels from its middle, y up) once the piece has tipped."""
    return {"path": pour, "stream": {"at": spout_after_tilt(*spout), "colour": colour}}


def build():
    whole, top, bottom, yolk = (egg_whole(), egg_half("cooking/egg_top", True),
                                egg_half("cooking/egg_bottom", False), egg_yolk())
    front = bowl_front("cooking/bowl_front")
    pieces = {"milk": milk(), "flour": sack("cooking/flour", "#F4EBDD", "#FFFFFF"),
              "sugar": sack("cooking/sugar", "#F7C6D4", "#FFFFFF", sparkle=True), "butter": butter(),
              "strawberry": strawberry(), "banana": banana(), "blueberries": blueberries()}
    pictures = [kitchen(), front, drop(), whole, top, bottom, yolk] + list(pieces.values())
    skeleton = "cooking/egg.json"

    # the pourable things start above the right of the bowl and drift left while they tip
    pour = pour_path([(170, 100), (110, 115), (50, 105)])
    # where each stream comes out: the spout once the piece has tipped over, from the thing's middle
    spout = [-70, 36]

    egg = {"skeleton": f"pictures/{skeleton}", "size": [EGG_W, EGG_H]}
    ingredients = [
        ingredient("Egg", 0, "egg", None, "ShellFall4", **egg),
        ingredient("Butter", 0, "hop", pieces["butter"], "NONE"),
        ingredient("Egg2", 0, "egg", None, "ShellFall4", **egg),
        ingredient("Milk", 1, "pour", pieces["milk"], "Pour", path=pour, stream={"at": spout,
                                                                              "colour": {"r": 1, "g": 1, "b": 1}}),
        ingredient("Flour", 1, "pour", pieces["flour"], "DirtRicePouringGravelDebris05", path=pour,
                   stream={"at": spout, "colour": {"r": 0.98, "g": 0.95, "b": 0.86}}),
        ingredient("Sugar", 1, "pour", pieces["sugar"], "DirtRicePouringGravelDebris05", path=pour,
                   stream={"at": spout, "colour": {"r": 1, "g": 0.9, "b": 0.95}}),
        ingredient("Strawberry", 2, "hop", pieces["strawberry"], "Color"),
        ingredient("Banana", 2, "hop", pieces["banana"], "Color"),
        ingredient("Blueberries", 2, "hop", pieces["blueberries"], "Color"),
    ]
    fx, fy = BOWL[0], BOWL[1] - 40 + front.Height / 2
    layout = {
        **layouts.scene_keys(pictures[0], "Kitchen", idle=IDLE_SECONDS, drop=DROP_TOLERANCE,
                             sets=SETS, cast=CAST),
        "cooks": [{"type": kind, "feet": list(feet), "height": COOK_HEIGHT} for kind, feet in COOKS],
        "bowl": {"at": centred(*BOWL), "front": f"pictures/{front.Name}.svg", "frontSize": [front.Width, front.Height],
                 "frontAt": centred(fx, fy)},
        "targets": [centred(x, y) for x, y in TARGETS],
        "spots": [centred(x, y) for x, y in SPOTS],
        "stream": "pictures/cooking/drop.svg",
        "ingredients": ingredients,
    }
    files = {skeleton: json.dumps(egg_skeleton(whole, top, bottom, yolk), indent=1) + "\n"}
    return pictures, layout, files
