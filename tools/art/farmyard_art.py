"""The Food game's farmyard: the cow family and the dog at a red barn, with the farm's own sixteen foods.

MomCow eats from the meadow (hay, grass, a sunflower, a corn cob), DadBull from
the vegetable patch (a pumpkin, the turnip, a watermelon, a beetroot), the calf
Cow1 drinks its bottle and nibbles (grapes, peas, a cucumber) and the dog gets
its bowl and the farmer's leftovers. The foods wait on a blue checked cloth
spread on the grass, so every yellow, green and brown one stands out.
"""

from scenery import cloud, tree, bush, flower, grass_tuft, sun, butterfly, fence
from svgkit import (Picture, circle, ellipse, rect, path, line, polygon, group, highlight, darken, OUTLINE,
                    LINE, THIN, WHITE, CREAM, SUN, SUN_LIGHT, CORAL, CORAL_LIGHT, PINK, LILAC, MEADOW,
                    MEADOW_DARK, MEADOW_LIGHT, ORANGE, WOOD, WOOD_LIGHT, WOOD_DARK, SKY, SKY_LIGHT)
import food_kit

W, H = 1920, 1080
S = food_kit.FOOD
FOLDER = "food/farmyard"
LAYOUT = f"{FOLDER}/layout.json"

STRAW = "#F2D36B"
STRAW_DARK = "#D4AE45"
TWINE = "#C0633A"
BARN_RED = "#E0564A"
BARN_DARK = "#B8413A"
PURPLE = "#8E4FB8"
BEET = "#B8346A"
KERNEL = "#FFD447"


def _pic(name):
    return Picture(f"{FOLDER}/{name}", S, S)


# ------------------------------------------------------------ MomCow's meadow

def hay():
    """A bale of hay: a straw block tied with two red bands, straws sticking out."""
    pic = _pic("hay")
    pic.add(path("M18 62 L40 38 H146 L140 62 Z", "#F8E08E"))                     # the top
    pic.add(path("M140 62 L146 38 V112 L140 134 Z", STRAW_DARK))                  # the side
    pic.add(rect(14, 60, 128, 76, 12, STRAW))
    for y in (78, 96, 116):
        pic.add(line(f"M28 {y} Q60 {y - 5} 86 {y} T128 {y}", 3.5, STRAW_DARK))
    for x in (50, 104):
        pic.add(rect(x - 7, 58, 14, 80, 4, TWINE, OUTLINE, 3))
        pic.add(path(f"M{x - 5} 60 L{x + 19} 36 H{x + 33} L{x + 9} 60 Z", TWINE, OUTLINE, 3))
    for d in ("M24 58 L10 44", "M66 38 L60 22", "M120 38 L128 20", "M146 60 L158 52", "M16 128 L4 138"):
        pic.add(line(d, 4, STRAW_DARK))
    pic.add(highlight(34, 74, 10, 5, 0.55, -10))
    return pic


def grass():
    """A bunch of fresh grass with two pink clover heads, tied with a string."""
    pic = _pic("grass")
    blades = [(-58, 40, MEADOW_DARK), (-40, 20, MEADOW), (-20, 8, MEADOW_DARK), (0, 2, MEADOW), (20, 8, MEADOW_DARK),
              (40, 20, MEADOW), (58, 40, MEADOW_DARK), (-30, 30, MEADOW_LIGHT), (30, 30, MEADOW_LIGHT)]
    for dx, top, colour in blades:
        tip = 80 + dx
        pic.add(path(f"M{70 + dx * 0.1:.0f} 128 Q{64 + dx * 0.6:.0f} 80 {tip} {top} "
                     f"Q{92 + dx * 0.6:.0f} 80 {90 + dx * 0.1:.0f} 128 Z", colour, OUTLINE, THIN))
    for cx, cy in ((50, 46), (114, 40)):
        pic.add(circle(cx, cy, 14, "#F08CB6", OUTLINE, THIN))
        for dx, dy in ((-6, -4), (5, -6), (0, 5), (-7, 6), (7, 4)):
            pic.add(circle(cx + dx, cy + dy, 3, "#FFC2DA", None))
    pic.add(path("M58 118 Q80 110 102 118 L98 134 Q80 128 62 134 Z", TWINE, OUTLINE, THIN))
    pic.add(path("M74 136 Q66 148 58 152 M86 136 Q94 148 102 150", "none", OUTLINE, 3.5))
    return pic


def sunflower():
    pic = _pic("sunflower")
    pic.add(path("M80 100 Q84 130 78 156", "none", MEADOW_DARK, 9))
    pic.add(path("M80 136 Q106 112 130 122 Q110 144 80 136 Z", MEADOW, OUTLINE, THIN))
    for i in range(14):
        pic.add(group(ellipse(80, 30, 11, 24, SUN, OUTLINE, THIN), f"rotate({i * 360 / 14:.1f} 80 68)"))
    pic.add(circle(80, 68, 27, "#8A5A36"))
    for dx, dy in ((-10, -8), (4, -13), (13, -2), (-13, 6), (0, 2), (10, 12), (-4, 15)):
        pic.add(circle(80 + dx, 68 + dy, 3.2, "#5E3A22", None))
    pic.add(highlight(70, 56, 8, 4, 0.4, -30))
    return pic


def corn():
    """A corn cob, its husk peeled back."""
    pic = _pic("corn")
    body = group(
        path("M80 8 Q106 10 108 60 Q110 104 80 132 Q50 104 52 60 Q54 10 80 8 Z", KERNEL) +
        "".join(ellipse(x, y, 6.5, 5.5, "#FFE98C", "#E0A800", 2)
                for y in range(22, 120, 13) for x in ((66, 80, 94) if 20 < y < 110 else (73, 87))) +
        path("M80 8 Q106 10 108 60 Q110 104 80 132 Q50 104 52 60 Q54 10 80 8 Z", "none"),
        "rotate(18 80 80)")
    pic.add(body)
    pic.add(path("M84 150 Q40 130 34 66 Q60 100 88 128 Z", MEADOW))
    pic.add(path("M84 150 Q130 130 136 70 Q108 104 78 128 Z", MEADOW_DARK))
    pic.add(line("M50 96 Q64 122 82 140 M120 100 Q104 126 86 142", 3, MEADOW_LIGHT))
    pic.add(highlight(72, 40, 5, 14, 0.55, 18))
    return pic


# --------------------------------------------------------- DadBull's patch

def pumpkin():
    pic = _pic("pumpkin")
    pic.add(path("M84 48 Q82 26 94 14 L106 20 Q94 32 96 50 Z", "#7A9A3A"))
    pic.add(path("M100 28 Q124 12 142 30 Q124 40 104 34 Z", MEADOW, OUTLINE, THIN))
    for cx, rx in ((46, 34), (114, 34), (80, 34)):
        pic.add(ellipse(cx, 96, rx, 50, ORANGE))
    pic.add(ellipse(80, 96, 22, 50, "#FFB65C"))
    pic.add(line("M60 52 Q52 96 60 140 M100 52 Q108 96 100 140", 3.5, darken(ORANGE, 0.25)))
    pic.add(highlight(40, 78, 7, 16, 0.5, 12))
    return pic


def turnip():
    """The turnip of the tale: a round yellow root with a thin tail and a tuft of leaves."""
    pic = _pic("turnip")
    for d, colour in (("M80 56 Q48 40 40 8 Q68 20 84 52 Z", MEADOW), ("M80 56 Q110 36 124 6 Q96 18 76 52 Z",
                                                                           MEADOW_DARK),
                      ("M80 56 Q78 30 90 4 Q98 30 86 56 Z", MEADOW)):
        pic.add(path(d, colour, OUTLINE, THIN))
    pic.add(path("M80 52 Q134 52 134 100 Q132 138 86 146 L80 158 L74 146 Q28 138 26 100 Q26 52 80 52 Z", "#FFCF3A"))
    pic.add(path("M40 76 Q80 60 120 76 Q100 66 80 66 Q60 66 40 76 Z", "#F6E07A", None))
    pic.add(line("M52 112 Q58 120 66 122 M102 104 Q108 112 116 112", 3, darken("#FFCF3A", 0.3)))
    pic.add(highlight(52, 86, 10, 16, 0.55, 20))
    return pic


def watermelon():
    pic = _pic("watermelon")
    pic.add(path("M10 62 H150 Q146 140 80 142 Q14 140 10 62 Z", "#4FA04A"))
    pic.add(path("M20 62 H140 Q136 126 80 128 Q24 126 20 62 Z", "#E8F5D0", None))
    pic.add(path("M28 62 H132 Q128 116 80 118 Q32 116 28 62 Z", "#F2555F", None))
    pic.add(line("M12 62 H148", LINE))
    pic.add(path("M10 62 H150 Q146 140 80 142 Q14 140 10 62 Z", "none"))
    for x, y in ((54, 78), (80, 82), (106, 78), (66, 98), (94, 98), (80, 106)):
        pic.add(ellipse(x, y, 4, 6.5, "#3A2620", None))
    pic.add(highlight(48, 70, 14, 4, 0.5))
    return pic


def beetroot():
    pic = _pic("beetroot")
    for d, angle in (("M80 62 Q54 40 52 10 Q78 24 84 58 Z", 0), ("M80 62 Q106 40 112 10 Q84 26 76 58 Z", 0)):
        pic.add(path(d, MEADOW, OUTLINE, THIN))
    pic.add(line("M80 60 Q64 40 56 16 M80 60 Q98 40 108 16", 3, BEET))
    pic.add(path("M80 56 Q128 58 128 100 Q126 132 88 140 Q82 150 76 158 Q74 148 72 140 Q34 132 32 100 "
                 "Q32 58 80 56 Z", BEET))
    pic.add(line("M52 96 Q60 104 72 104 M90 118 Q100 116 108 108", 3, darken(BEET, 0.3)))
    pic.add(highlight(56, 80, 10, 14, 0.45, 24))
    return pic


# ------------------------------------------------------------- Cow1's treats

def bottle():
    """The calf's big milk bottle with its teat."""
    pic = _pic("bottle")
    pic.add(path("M72 30 Q72 8 80 6 Q88 8 88 30 Z", "#F5B48E"))
    pic.add(rect(56, 26, 48, 20, 8, SKY))
    pic.add(path("M50 46 H110 V136 Q110 150 96 150 H64 Q50 150 50 136 Z", WHITE))
    pic.add(path("M52 74 H108 V136 Q108 148 96 148 H64 Q52 148 52 136 Z", "#FFF8EC", None))
    for y in (88, 108, 128):
        pic.add(line(f"M92 {y} H106", 3.5, SKY))
    pic.add(path("M50 46 H110 V136 Q110 150 96 150 H64 Q50 150 50 136 Z", "none"))
    pic.add(line("M52 74 H108", 3, "#C9DCE8"))
    pic.add(highlight(62, 96, 5, 22, 0.7))
    return pic


def grapes():
    pic = _pic("grapes")
    pic.add(line("M80 40 Q78 20 90 8", 6, WOOD_DARK))
    pic.add(path("M84 22 Q110 4 132 18 Q112 36 84 22 Z", MEADOW, OUTLINE, THIN))
    for x, y in ((58, 50), (80, 46), (102, 50), (48, 74), (70, 72), (92, 72), (114, 74), (58, 96), (80, 96),
                 (102, 96), (68, 118), (92, 118), (80, 140)):
        pic.add(circle(x, y, 14, PURPLE, OUTLINE, THIN))
        pic.add(circle(x - 5, y - 5, 3.5, WHITE, None, opacity=0.55))
    return pic


def peas():
    """An open pea pod, its round peas in a row."""
    pic = _pic("peas")
    pic.add(path("M14 110 Q30 40 130 26 Q150 24 146 36 Q120 110 30 124 Q12 126 14 110 Z", "#6CBF4A"))
    pic.add(path("M26 108 Q44 58 132 36 Q112 98 32 116 Z", "#C8EBA0", OUTLINE, THIN))
    for x, y in ((44, 100), (66, 86), (88, 70), (110, 54)):
        pic.add(circle(x, y, 12, "#8ED460", OUTLINE, THIN))
        pic.add(circle(x - 4, y - 4, 3, WHITE, None, opacity=0.6))
    pic.add(path("M138 30 Q146 16 156 14", "none", MEADOW_DARK, 5))
    return pic


def cucumber():
    pic = _pic("cucumber")
    body = ("M22 116 Q14 96 34 84 L112 36 Q136 24 144 42 Q150 60 128 72 L52 124 Q32 136 22 116 Z")
    pic.add(path(body, "#4FA04A"))
    pic.add(path("M34 104 L118 50", "none", "#8ED460", 7, stroke_opacity=0.8))
    for x, y in ((48, 96), (72, 86), (92, 66), (116, 58), (62, 110), (100, 86)):
        pic.add(circle(x, y, 3, "#2F7A3A", None))
    pic.add(path(body, "none"))
    for i in range(5):
        pic.add(group(ellipse(150, 26, 5, 9, SUN, OUTLINE, 2.5), f"rotate({i * 72} 150 34)"))
    pic.add(circle(150, 34, 4, ORANGE, None))
    return pic


# ---------------------------------------------------------------- Dog's bowl

def drumstick():
    pic = _pic("drumstick")
    pic.add(path("M92 90 L122 120", "none", OUTLINE, 24))
    pic.add(path("M92 90 L122 120", "none", CREAM, 15))
    pic.add(circle(122, 132, 13, CREAM), circle(134, 120, 13, CREAM))
    pic.add(path("M120 119 L133 132", "none", CREAM, 16))
    pic.add(path("M26 60 Q30 20 70 18 Q110 20 106 66 Q102 96 86 104 Q60 116 40 100 Q22 86 26 60 Z", "#C8763A"))
    pic.add(path("M40 44 Q60 30 84 38", "none", "#E6A15E", 8))
    pic.add(highlight(48, 46, 14, 7, 0.45, -20))
    return pic


def dogbowl():
    """The dog's red bowl heaped with biscuits, a bone on its side."""
    pic = _pic("dog_bowl")
    for x, y in ((52, 72), (72, 62), (94, 64), (112, 74), (64, 80), (86, 78), (104, 84), (80, 56)):
        pic.add(circle(x, y, 11, "#B07040", OUTLINE, THIN))
        pic.add(circle(x - 3, y - 3, 3, "#D8A070", None))
    pic.add(path("M14 84 H146 L130 138 Q128 144 120 144 H40 Q32 144 30 138 Z", "#E5484D"))
    pic.add(ellipse(80, 84, 66, 10, "#F27A7E"))
    pic.add(path("M60 112 H100 M56 106 Q50 112 56 118 M104 106 Q110 112 104 118", "none", WHITE, 6))
    pic.add(highlight(36, 104, 5, 12, 0.5, -14))
    return pic


def hotdog():
    """A sausage in a bun, mustard along it."""
    pic = _pic("hot_dog")
    pic.add(path("M22 78 Q20 50 50 50 H110 Q140 50 138 78 Z", "#E9B06A"))                 # the bun's back
    pic.add(path("M12 86 Q4 68 22 64 H138 Q156 68 148 86 Q142 98 128 96 H32 Q18 98 12 86 Z", "#D9634E"))
    pic.add(path("M30 76 L42 68 L54 78 L66 68 L78 78 L90 68 L102 78 L114 68 L126 76", "none", SUN, 6))
    pic.add(path("M18 88 Q80 104 142 88 Q144 120 110 126 H50 Q16 120 18 88 Z", "#F1C07E"))   # and its front
    pic.add(highlight(50, 108, 18, 4, 0.5))
    return pic


def friedegg():
    pic = _pic("fried_egg")
    pic.add(path("M22 84 Q14 48 48 40 Q70 18 100 34 Q140 34 142 74 Q152 108 118 122 Q92 142 62 128 "
                 "Q24 126 22 84 Z", WHITE))
    pic.add(circle(78, 80, 26, "#FFB42E"))
    pic.add(highlight(70, 70, 8, 5, 0.7, -30))
    pic.add(highlight(44, 60, 10, 5, 0.9, -30))
    return pic


# Each guest with its height (design pixels) and its foods, in the order its container lists them.
GUESTS = [
    ("MomCow", 300, [hay, grass, sunflower, corn]),
    ("DadBull", 305, [pumpkin, turnip, watermelon, beetroot]),
    ("Cow1", 265, [bottle, grapes, peas, cucumber]),
    ("Dog", 290, [drumstick, dogbowl, hotdog, friedegg]),
]
# the cast not at the meal, none of whom cheers in the win window
VISITORS = ["Bear", "Cat", "Lisa", "Pig"]


# ------------------------------------------------------------------ the yard

def barn(pic, x, ground):
    """The red barn, its big door crossed white, a hay loft above; x is its middle."""
    w, wall = 430, 300
    left = x - w / 2
    roof = f"M{left - 34} {ground - wall + 4} L{x} {ground - wall - 176} L{left + w + 34} {ground - wall + 4} Z"
    pic.add(path(roof, BARN_DARK))
    pic.add(rect(left, ground - wall, w, wall, 0, BARN_RED))
    for i in range(1, 9):
        pic.add(line(f"M{left + i * w / 9:.0f} {ground - wall + 6} V{ground - 4}", 3, BARN_DARK))
    pic.add(line(f"M{left - 14} {ground - wall - 8} L{x} {ground - wall - 152} L{left + w + 14} {ground - wall - 8}",
                 14, WHITE))
    pic.add(path(roof, "none"))
    # the loft window with hay in it
    pic.add(rect(x - 50, ground - wall - 120, 100, 84, 10, WHITE))
    pic.add(rect(x - 38, ground - wall - 108, 76, 62, 6, "#7A4A2A", OUTLINE, THIN))
    pic.add(path(f"M{x - 38} {ground - wall - 60} Q{x} {ground - wall - 90} {x + 38} {ground - wall - 60} V"
                 f"{ground - wall - 46} H{x - 38} Z", STRAW, OUTLINE, 3))
    # the big door
    door_w, door_h = 200, 200
    dl = x - door_w / 2
    pic.add(rect(dl - 12, ground - door_h - 12, door_w + 24, door_h + 12, 6, WHITE))
    pic.add(rect(dl, ground - door_h, door_w, door_h, 0, BARN_DARK, OUTLINE, THIN))
    for a, b in (((dl, ground - door_h), (dl + door_w / 2, ground)), ((dl + door_w / 2, ground - door_h), (dl, ground)),
                 ((dl + door_w / 2, ground - door_h), (dl + door_w, ground)),
                 ((dl + door_w, ground - door_h), (dl + door_w / 2, ground))):
        pic.add(line(f"M{a[0]:.0f} {a[1]:.0f} L{b[0]:.0f} {b[1]:.0f}", 12, WHITE))
    pic.add(line(f"M{x} {ground - door_h} V{ground}", 10, WHITE))
    pic.add(rect(left, ground - wall, w, wall, 0, "none"))


def silo(pic, x, ground):
    pic.add(rect(x - 60, ground - 380, 120, 380, 0, "#D8DCE6"))
    for y in range(40, 380, 60):
        pic.add(line(f"M{x - 58} {ground - y} H{x + 58}", 3, "#A3ADC2"))
    pic.add(path(f"M{x - 66} {ground - 378} Q{x} {ground - 470} {x + 66} {ground - 378} Z", "#A3ADC2"))
    pic.add(highlight(x - 34, ground - 250, 8, 60, 0.5))


def haystack(pic, x, ground, s=1.0):
    d = (f"M{x - 110 * s} {ground} Q{x - 120 * s} {ground - 90 * s} {x - 60 * s} {ground - 150 * s} "
         f"Q{x} {ground - 200 * s} {x + 60 * s} {ground - 150 * s} Q{x + 120 * s} {ground - 90 * s} {x + 110 * s} {ground} Z")
    pic.add(path(d, STRAW))
    for dx, dy in ((-60, -60), (10, -110), (50, -50), (-20, -30), (70, -100), (-70, -120)):
        pic.add(line(f"M{x + dx * s} {ground + dy * s} l{14 * s} {-8 * s}", 3.5, STRAW_DARK))


def hen(pic, x, ground, facing=1):
    f = facing
    pic.add(ellipse(x, ground - 26, 26, 20, WHITE, OUTLINE, THIN))
    pic.add(path(f"M{x - 22 * f} {ground - 32} Q{x - 40 * f} {ground - 54} {x - 30 * f} {ground - 26} Z", WHITE,
                 OUTLINE, THIN))
    pic.add(circle(x + 20 * f, ground - 48, 12, WHITE, OUTLINE, THIN))
    pic.add(path(f"M{x + 16 * f} {ground - 60} Q{x + 20 * f} {ground - 70} {x + 26 * f} {ground - 60} Z", CORAL,
                 OUTLINE, 2.5))
    pic.add(path(f"M{x + 31 * f} {ground - 50} L{x + 40 * f} {ground - 46} L{x + 31 * f} {ground - 43} Z", ORANGE,
                 OUTLINE, 2))
    pic.add(circle(x + 22 * f, ground - 50, 2.5, OUTLINE, None))
    pic.add(line(f"M{x - 6} {ground - 8} V{ground} M{x + 6} {ground - 8} V{ground}", 3, ORANGE))


def checked_cloth(pic, top, bottom, base, band, columns=14, rows=4, inset=(180, 40)):
    """A checked cloth spread on the ground in front of the guests, in perspective: bands of `band`
    both ways over `base`, darker where they cross."""
    lt, lb = inset
    rt, rb = W - lt, W - lb
    d = f"M{lt} {top} L{rt} {top} L{rb} {bottom} L{lb} {bottom} Z"
    pic.add(path(d, base, OUTLINE, 5))

    def at(u, v):   # u across, v down, both 0..1
        left, right = lt + (lb - lt) * v, rt + (rb - rt) * v
        return left + (right - left) * u, top + (bottom - top) * v

    for c in range(0, columns, 2):
        u0, u1 = c / columns, (c + 1) / columns
        pic.add(polygon([at(u0, 0), at(u1, 0), at(u1, 1), at(u0, 1)], band, None, opacity=0.5))
    for r in range(0, rows, 2):
        v0, v1 = r / rows, (r + 1) / rows
        pic.add(polygon([at(0, v0), at(1, v0), at(1, v1), at(0, v1)], band, None, opacity=0.5))
    pic.add(path(d, "none", OUTLINE, 5))


def farmyard():
    pic = Picture(f"{FOLDER}/farmyard", W, H)
    sky = pic.linear([(0, "#7FC8F0"), (0.65, "#C4EBFB"), (1, "#EAF8FD")], 0, 0, 0, 600, user=True)
    pic.add(rect(0, 0, W, H, 0, sky, None))
    pic.add(sun(pic, 820, 150, 52))
    pic.add(cloud(470, 200, 0.8), cloud(1180, 150, 0.65, 0.9), cloud(1560, 250, 0.55, 0.85))
    # far hills and fields
    pic.add(path("M0 560 Q300 440 640 520 Q960 430 1300 510 Q1620 450 1920 520 V700 H0 Z", "#9BD47A", OUTLINE, 4,
                 stroke_opacity=0.3))
    silo(pic, 1800, 640)
    barn(pic, 1540, 650)
    pic.add(tree(140, 640, 1.05, fruit=CORAL))
    haystack(pic, 1170, 650, 0.75)
    # the yard
    yard = pic.linear([(0, "#A6DC7C"), (1, "#7CC85A")], 0, 620, 0, 1080, user=True)
    pic.add(path("M0 640 C400 620 800 650 1200 640 C1500 632 1700 646 1920 640 V1080 H0 Z", yard, OUTLINE, 5,
                 stroke_opacity=0.25))
    pic.add(fence(0, 1310, 690, 1.0))
    pic.add(path("M1320 690 Q1400 720 1460 780 Q1520 860 1500 1080 H1620 Q1640 860 1580 760 Q1540 700 1500 660 Z",
                 "#E9CF98", None, opacity=0.9))
    for x, y in ((300, 760), (620, 740), (1120, 760), (860, 720), (1700, 800), (1400, 840)):
        pic.add(grass_tuft(x, y, 0.8, "#6CB84E"))
    hen(pic, 1700, 760, -1)
    hen(pic, 1800, 790, -1)
    checked_cloth(pic, 820, 1060, "#EAF6FD", "#7FBFEA")
    pic.add(bush(40, 860, 1.0), bush(1885, 1000, 0.9, "#62B24E", MEADOW))
    for x, y, s, colour in ((90, 1010, 0.7, PINK), (1830, 880, 0.6, SUN), (230, 760, 0.6, LILAC)):
        pic.add(flower(x, y, s, colour))
    pic.add(butterfly(620, 300, 0.8), butterfly(1380, 380, 0.7, SUN, CORAL))
    return pic


def build():
    """(pictures, layout) of the farmyard."""
    scene = farmyard()
    guests = [(kind, height, [draw() for draw in foods]) for kind, height, foods in GUESTS]
    foods = [pic for _, _, pics in guests for pic in pics]
    return [scene] + foods, food_kit.layout(scene, "Farmyard", guests, VISITORS)
