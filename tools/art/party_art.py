"""The Food game's birthday party: Lisa, the pig, the cat and the bear at a party room's table.

Each guest has its own four party foods (Lisa a pizza, a sandwich, cherries and
an ice lolly; the pig a doughnut, a cupcake, a slice of cake and a jelly; the
cat an ice cream, a lollipop, a juice and a sweet; the bear chocolate, a
croissant, pancakes and a waffle). The foods wait on white plates along the
low table in front of the guests; balloons, bunting and presents dress the room.
"""

from svgkit import (Picture, circle, ellipse, rect, path, line, polygon, group, highlight, darken, OUTLINE,
                    LINE, THIN, WHITE, CREAM, SUN, SUN_LIGHT, CORAL, CORAL_LIGHT, PINK, LILAC, LILAC_LIGHT,
                    MEADOW, MEADOW_DARK, MEADOW_LIGHT, ORANGE, WOOD, WOOD_LIGHT, WOOD_DARK, SKY, SKY_LIGHT)
import fit_check
import food_kit

W, H = 1920, 1080
S = food_kit.FOOD
FOLDER = "food/party"

CHERRY = "#E23B4E"
CHOCOLATE = "#8A5236"
CHOCOLATE_DARK = "#5E3A22"
DOUGH = "#EDB86E"
DOUGH_DARK = "#C98A45"
BLUE = "#4D8FE0"
JELLY = "#58C26A"


def _pic(name):
    return Picture(f"{FOLDER}/{name}", S, S)


# -------------------------------------------------------------------- Lisa

def pizza():
    pic = _pic("pizza")
    pic.add(path("M22 36 Q80 12 138 36 L84 152 Q80 158 76 152 Z", SUN))
    pic.add(path("M16 38 Q80 8 144 38 Q146 50 136 52 Q80 30 24 52 Q14 50 16 38 Z", DOUGH_DARK))
    for x, y, r in ((62, 66, 13), (100, 64, 12), (80, 100, 11), (82, 130, 7)):
        pic.add(circle(x, y, r, "#E0503E", OUTLINE, THIN))
        pic.add(circle(x - 3, y - 3, r * 0.3, WHITE, None, opacity=0.45))
    pic.add(path("M104 90 Q112 86 116 94 Q110 100 104 90 Z", MEADOW_DARK, OUTLINE, 2.5))
    pic.add(path("M56 92 Q64 88 66 96 Q58 100 56 92 Z", MEADOW_DARK, OUTLINE, 2.5))
    return pic


def sandwich():
    pic = _pic("sandwich")
    pic.add(path("M16 104 H144 V128 Q144 138 134 138 H26 Q16 138 16 128 Z", DOUGH))
    pic.add(path("M14 98 Q30 88 44 98 Q58 88 72 98 Q86 88 100 98 Q114 88 128 98 Q140 90 148 100 L146 110 H14 Z",
                 MEADOW, OUTLINE, THIN))
    pic.add(rect(20, 82, 120, 16, 6, "#FFD25A", OUTLINE, THIN))
    for x in (48, 90, 128):
        pic.add(ellipse(x, 80, 18, 8, "#E0503E", OUTLINE, 3))
    pic.add(path("M16 76 Q10 30 50 28 Q66 16 80 26 Q96 16 112 28 Q150 30 144 76 Z", DOUGH))
    pic.add(path("M24 70 Q20 38 52 36 Q66 26 80 34 Q94 26 108 36 Q140 38 136 70 Z", "#FFF1DA", None))
    pic.add(highlight(46, 46, 12, 5, 0.6, -12))
    return pic


def cherries():
    pic = _pic("cherries")
    pic.add(line("M48 100 Q60 50 92 22 M112 104 Q100 60 92 22", 5, WOOD_DARK))
    pic.add(path("M92 22 Q118 4 140 16 Q120 36 92 22 Z", MEADOW, OUTLINE, THIN))
    for x, y in ((48, 112), (112, 114)):
        pic.add(circle(x, y, 30, CHERRY))
        pic.add(highlight(x - 10, y - 12, 8, 5, 0.6, -30))
    return pic


def popsicle():
    """An ice lolly on its stick: grape at the top, orange below, a bite taken."""
    pic = _pic("popsicle")
    pic.add(rect(70, 104, 20, 50, 9, WOOD_LIGHT))
    pic.add(path("M40 46 Q40 8 80 8 Q120 8 120 46 V104 Q120 118 106 118 H54 Q40 118 40 104 Z", "#A76BD8"))
    pic.add(path("M40 78 H120 V104 Q120 118 106 118 H54 Q40 118 40 104 Z", ORANGE, OUTLINE, THIN))
    pic.add(path("M40 46 Q40 8 80 8 Q120 8 120 46 V104 Q120 118 106 118 H54 Q40 118 40 104 Z", "none"))
    pic.add(highlight(56, 40, 6, 18, 0.55))
    return pic


# --------------------------------------------------------------------- Pig

def donut():
    pic = _pic("donut")
    ring = "M14 84 A66 58 0 1 1 146 84 A66 58 0 1 1 14 84 Z M56 84 A24 18 0 1 0 104 84 A24 18 0 1 0 56 84 Z"
    pic.add(path(ring, DOUGH, OUTLINE, LINE, fill_rule="evenodd"))
    pic.add(path("M22 76 Q20 36 80 32 Q140 36 138 76 Q132 104 112 96 Q102 74 80 70 Q56 72 48 96 Q28 104 22 76 Z",
                 "#FF8FB8", OUTLINE, THIN))
    for x, y, colour, a in ((44, 58, SKY, 30), (70, 44, SUN, -20), (104, 46, MEADOW, 40), (120, 66, WHITE, -40),
                            (34, 80, SUN, 60), (92, 58, LILAC, 10), (126, 86, SKY, 70)):
        pic.add(group(rect(x - 7, y - 2.5, 14, 5, 2.5, colour, None), f"rotate({a} {x} {y})"))
    pic.add(highlight(50, 46, 12, 5, 0.5, -20))
    return pic


def cupcake():
    pic = _pic("cupcake")
    pic.add(path("M34 86 H126 L112 148 Q111 152 106 152 H54 Q49 152 48 148 Z", SKY))
    for x in (58, 80, 102):
        pic.add(line(f"M{x} 90 L{x - 2 + (x - 80) * 0.1:.0f} 148", 3.5, darken(SKY, 0.25)))
    pic.add(path("M28 88 Q20 62 48 58 Q46 30 80 32 Q114 30 112 58 Q140 62 132 88 Q80 100 28 88 Z", "#FFB3CE"))
    pic.add(path("M50 60 Q80 50 110 60", "none", OUTLINE, 3))
    pic.add(circle(80, 26, 13, CHERRY))
    pic.add(line("M80 14 Q84 4 94 2", 3.5))
    pic.add(highlight(54, 70, 10, 5, 0.6, -15))
    return pic


def cake():
    """A slice of birthday cake: sponge, two pink layers, cream on top and a strawberry."""
    pic = _pic("cake")
    pic.add(path("M14 96 L112 54 L146 86 L146 138 L48 146 L14 132 Z", "#FFE3B0"))
    pic.add(path("M14 96 L48 108 L48 146 L14 132 Z", "#FFF1DA", OUTLINE, THIN))
    pic.add(path("M48 108 L146 86 V100 L48 122 Z", "#FF8FB8", OUTLINE, 3))
    pic.add(path("M14 110 L48 122 V108 L14 96 Z", "#FF8FB8", OUTLINE, 3))
    pic.add(path("M10 94 Q30 84 48 104 Q96 92 148 82 L114 48 Q60 70 10 94 Z", WHITE, OUTLINE, THIN))
    pic.add(path("M90 52 Q92 30 108 34 Q124 38 116 58 Q108 70 90 52 Z", CHERRY, OUTLINE, THIN))
    pic.add(path("M100 36 L104 26 L110 34 Z", MEADOW, OUTLINE, 2.5))
    for x, y in ((98, 46), (108, 50), (104, 58)):
        pic.add(circle(x, y, 1.8, SUN, None))
    return pic


def jelly():
    pic = _pic("jelly")
    pic.add(ellipse(80, 140, 66, 14, WHITE))
    pic.add(path("M34 138 L40 60 Q42 40 62 40 H98 Q118 40 120 60 L126 138 Q80 150 34 138 Z", JELLY))
    pic.add(path("M36 110 Q80 120 124 110", "none", darken(JELLY, 0.25), 4))
    pic.add(path("M38 84 Q80 94 122 84", "none", darken(JELLY, 0.25), 4))
    pic.add(path("M44 46 Q80 32 116 46 Q118 30 80 28 Q42 30 44 46 Z", WHITE, OUTLINE, THIN))
    pic.add(circle(80, 22, 11, CHERRY))
    pic.add(highlight(54, 80, 6, 26, 0.55))
    return pic


# --------------------------------------------------------------------- Cat

def icecream():
    pic = _pic("icecream")
    pic.add(path("M46 86 H114 L84 154 Q80 160 76 154 Z", DOUGH))
    pic.add(line("M56 96 L92 140 M76 90 L104 120 M104 96 L68 140 M84 90 L58 118", 3, DOUGH_DARK))
    pic.add(path("M46 86 H114 L84 154 Q80 160 76 154 Z", "none"))
    pic.add(circle(80, 50, 30, "#8FE0C4"))
    pic.add(path("M42 90 Q40 66 62 68 Q80 56 98 68 Q120 66 118 90 Q80 98 42 90 Z", WHITE))
    pic.add(circle(80, 18, 10, CHERRY))
    pic.add(highlight(68, 40, 9, 5, 0.6, -25))
    return pic


def lollipop():
    pic = _pic("lollipop")
    pic.add(rect(74, 98, 12, 58, 6, WHITE))
    pic.add(circle(80, 62, 50, "#FF6F8E"))
    pic.add(path("M80 62 m0 -5 a5 5 0 1 1 -5 5 a10 10 0 1 1 10 10 a15 15 0 1 1 -15 -15 a20 20 0 1 1 20 20 "
                 "a25 25 0 1 1 -25 -25 a30 30 0 1 1 30 30", "none", WHITE, 7))
    pic.add(circle(80, 62, 50, "none"))
    pic.add(highlight(56, 38, 12, 6, 0.6, -35))
    return pic


def juice():
    """A glass of orange juice with a striped straw and a slice on the rim."""
    pic = _pic("juice")
    pic.add(line("M92 60 L110 8 L126 8", 9, OUTLINE))
    pic.add(line("M92 60 L110 8 L126 8", 5, WHITE))
    pic.add(line("M96 48 L100 38 M104 26 L107 17", 5, CORAL))
    pic.add(path("M38 40 H122 L112 146 Q111 152 104 152 H56 Q49 152 48 146 Z", "#E8F6FD"))
    pic.add(path("M42 62 H118 L112 144 Q111 148 104 148 H56 Q49 148 48 144 Z", "#FFA53A", None))
    pic.add(path("M38 40 H122 L112 146 Q111 152 104 152 H56 Q49 152 48 146 Z", "none"))
    pic.add(line("M42 62 H118", 3, OUTLINE))
    pic.add(circle(42, 46, 20, "#FFC25A", OUTLINE, THIN))
    pic.add(line("M42 30 V62 M28 38 L56 54 M28 54 L56 38", 2.5, "#F39A2A"))
    pic.add(highlight(58, 100, 5, 24, 0.6))
    return pic


def candy():
    """A sweet in a blue twisted wrapper."""
    pic = _pic("candy")
    pic.add(path("M46 80 L8 52 Q4 80 8 108 Z", SKY_LIGHT))
    pic.add(path("M114 80 L152 52 Q156 80 152 108 Z", SKY_LIGHT))
    pic.add(line("M12 64 L40 78 M12 96 L40 82 M148 64 L120 78 M148 96 L120 82", 3, darken(SKY, 0.2)))
    pic.add(ellipse(80, 80, 42, 36, BLUE))
    for x in (62, 80, 98):
        pic.add(path(f"M{x} 48 Q{x + 10} 80 {x} 112", "none", WHITE, 6, stroke_opacity=0.8))
    pic.add(ellipse(80, 80, 42, 36, "none"))
    pic.add(highlight(64, 62, 10, 5, 0.6, -25))
    return pic


# -------------------------------------------------------------------- Bear

def chocolate():
    """A bar of chocolate, its gold foil peeled back from the squares."""
    pic = _pic("chocolate")
    bar = group(
        rect(30, 16, 100, 128, 8, CHOCOLATE) +
        "".join(rect(38 + c * 31, 24 + r * 28, 25, 22, 4, "#A0643F", CHOCOLATE_DARK, 3)
                for r in range(3) for c in range(3)) +
        path("M26 96 L134 80 V140 Q134 148 126 148 H34 Q26 148 26 140 Z", SUN) +
        path("M26 96 L134 80 L130 92 L30 108 Z", SUN_LIGHT, OUTLINE, 3) +
        rect(66, 112, 32, 22, 6, CORAL, OUTLINE, 3),
        "rotate(-10 80 80)")
    pic.add(bar)
    pic.add(highlight(52, 40, 6, 14, 0.35, -10))
    return pic


def croissant():
    pic = _pic("croissant")
    pieces = [("M16 110 Q6 80 32 70 Q44 92 40 116 Z", 0), ("M36 74 Q50 44 80 40 Q96 70 80 110 Q58 112 40 116 Q44 92 36 74 Z", 0),
              ("M80 40 Q110 44 124 74 Q116 92 120 116 Q102 112 80 110 Q96 70 80 40 Z", 0),
              ("M124 74 Q150 80 144 110 L120 116 Q116 92 124 74 Z", 0)]
    for d, _ in pieces:
        pic.add(path(d, DOUGH))
    pic.add(line("M60 60 Q70 80 64 104 M100 60 Q90 80 96 104", 3.5, DOUGH_DARK))
    pic.add(highlight(70, 56, 10, 5, 0.6, -20))
    return pic


def pancakes():
    """A stack of pancakes with butter on top and honey running down."""
    pic = _pic("pancakes")
    pic.add(ellipse(80, 134, 68, 16, WHITE))
    for y in (118, 100, 82, 64):
        pic.add(ellipse(80, y, 60, 16, DOUGH))
        pic.add(path(f"M22 {y + 2} Q80 {y + 22} 138 {y + 2}", "none", DOUGH_DARK, 3))
    pic.add(path("M36 60 Q80 40 124 60 Q122 74 112 72 Q110 96 102 96 Q96 96 98 76 Q80 80 62 76 Q60 88 54 88 "
                 "Q48 88 48 72 Q34 72 36 60 Z", "#F2A41E", OUTLINE, THIN))
    pic.add(rect(66, 38, 30, 18, 5, "#FFF1A0", OUTLINE, THIN))
    pic.add(highlight(60, 56, 10, 3, 0.6))
    return pic


def waffle():
    pic = _pic("waffle")
    pic.add(rect(22, 22, 116, 116, 22, "#F1B65C"))
    for i in range(1, 4):
        pic.add(line(f"M{22 + i * 29} 26 V134 M26 {22 + i * 29} H134", 6, "#C98A3A"))
    pic.add(rect(22, 22, 116, 116, 22, "none"))
    pic.add(path("M98 30 Q108 28 112 38 L118 36 Q124 44 114 48 Q104 50 98 30 Z", WHITE, OUTLINE, 3))
    pic.add(circle(110, 38, 9, CHERRY))
    pic.add(highlight(44, 44, 10, 5, 0.55, -30))
    return pic


GUESTS = [
    ("Lisa", 285, [pizza, sandwich, cherries, popsicle]),
    ("Pig", 280, [donut, cupcake, cake, jelly]),
    ("Cat", 285, [icecream, lollipop, juice, candy]),
    ("Bear", 300, [chocolate, croissant, pancakes, waffle]),
]
# the cast not at the party, none of whom cheers in the win window
VISITORS = ["MomCow", "Dog", "Cow1", "DadBull"]


# ------------------------------------------------------------------ the room

WALL = "#FCE8EE"
STRIPE = "#F8D6E2"
FLOOR_TOP = 690


def balloon(pic, x, y, colour, string_to):
    sx, sy = string_to
    pic.add(line(f"M{x} {y + 62} Q{x + 14} {(y + sy) / 2:.0f} {sx} {sy}", 3, OUTLINE))
    pic.add(ellipse(x, y, 44, 54, colour))
    pic.add(path(f"M{x - 8} {y + 64} L{x} {y + 52} L{x + 8} {y + 64} Z", colour, OUTLINE, 3))
    pic.add(highlight(x - 16, y - 20, 9, 15, 0.55, 20))


def bunting(pic, x0, x1, y, sag, colours):
    pic.add(line(f"M{x0} {y} Q{(x0 + x1) / 2} {y + sag * 2} {x1} {y}", 4))
    n = len(colours)
    for i, colour in enumerate(colours):
        t = (i + 0.5) / n
        # a point on the quadratic string
        px = (1 - t) ** 2 * x0 + 2 * t * (1 - t) * (x0 + x1) / 2 + t * t * x1
        py = (1 - t) ** 2 * y + 2 * t * (1 - t) * (y + sag * 2) + t * t * y
        pic.add(polygon([(px - 30, py), (px + 30, py), (px, py + 62)], colour, OUTLINE, THIN))


def present(pic, x, ground, w, h, box, ribbon):
    pic.add(rect(x - w / 2, ground - h, w, h, 8, box))
    pic.add(rect(x - w / 2 - 8, ground - h - 10, w + 16, 30, 8, box))
    pic.add(rect(x - 10, ground - h - 10, 20, h + 10, 0, ribbon, OUTLINE, 3))
    pic.add(path(f"M{x} {ground - h - 10} Q{x - 40} {ground - h - 56} {x - 44} {ground - h - 20} Z", ribbon,
                 OUTLINE, THIN))
    pic.add(path(f"M{x} {ground - h - 10} Q{x + 40} {ground - h - 56} {x + 44} {ground - h - 20} Z", ribbon,
                 OUTLINE, THIN))


def window(pic, x, y, w, h):
    glass = pic.linear([(0, "#7FC8F0"), (1, "#D2F0FC")], 0, y, 0, y + h, user=True)
    pic.add(rect(x - 20, y - 20, w + 40, h + 40, 24, WHITE))
    pic.add(rect(x, y, w, h, 12, glass, OUTLINE, 4))
    pic.add(path(f"M{x + 4} {y + h - 70} Q{x + w * 0.3} {y + h - 120} {x + w * 0.6} {y + h - 80} Q{x + w * 0.8} "
                 f"{y + h - 100} {x + w - 4} {y + h - 76} V{y + h - 4} H{x + 4} Z", MEADOW_LIGHT, OUTLINE, 4))
    pic.add(rect(x + w / 2 - 9, y, 18, h, 0, WHITE, OUTLINE, 4))
    pic.add(rect(x - 34, y + h + 14, w + 68, 24, 10, WHITE))


def table(pic, top, front, plates):
    """The low party table across the front: its white cloth from the back edge `top` to the front
    edge `front`, a scalloped pink hem below, and a plate under every spot."""
    left, right, spread = 170, 1750, 70
    pic.add(path(f"M{left} {top} H{right} L{right + spread} {front} H{left - spread} Z", "#E3F4EC"))
    hem_left, hem_right = left - spread, right + spread
    scallops = 24
    step = (hem_right - hem_left) / scallops
    hem = f"M{hem_left} {front}"
    for i in range(scallops):
        x = hem_left + i * step
        hem += f" Q{x + step / 2:.0f} {front + 70} {x + step:.0f} {front}"
    pic.add(path(hem + " Z", "#FFD6E4"))
    for i in range(0, scallops, 2):
        pic.add(circle(hem_left + step * (i + 0.5), front + 22, 7, SKY, None))
    pic.add(path(hem, "none", OUTLINE, 5))
    pic.add(path(f"M{left} {top} H{right} L{right + spread} {front} H{left - spread} Z", "none"))
    pic.add(line(f"M{left + 40} {top + 24} H{right - 40}", 6, "#F2FAF6"))
    for px, py in plates:
        pic.add(ellipse(px, py + 50, 104, 30, "#E8EEF4"))
        pic.add(ellipse(px, py + 48, 76, 18, WHITE, "#C9D6DE", 3))


def room(plates):
    pic = Picture(f"{FOLDER}/room", W, H)
    pic.add(rect(0, 0, W, FLOOR_TOP, 0, WALL, None))
    for x in range(0, W, 120):
        pic.add(rect(x, 0, 60, FLOOR_TOP, 0, STRIPE, None))
    pic.add(rect(-10, FLOOR_TOP - 60, W + 20, 70, 0, "#FFF6E8", OUTLINE, 5))
    floor = pic.linear([(0, "#F3C99A"), (1, "#E4AD72")], 0, FLOOR_TOP, 0, H, user=True)
    pic.add(rect(-10, FLOOR_TOP + 10, W + 20, H - FLOOR_TOP, 0, floor, OUTLINE, 5))
    for i in range(14):
        x0 = -300 + i * 180
        pic.add(line(f"M{x0 + 120} {FLOOR_TOP + 10} L{x0 - 60 + i * 16} {H}", 4, darken("#EDBB86", 0.12)))
    window(pic, 820, 150, 300, 300)
    bunting(pic, 0, 980, 70, 40, [CORAL, SUN, SKY, MEADOW, PINK, LILAC, ORANGE, SKY, CORAL, SUN])
    bunting(pic, 960, 1920, 70, 40, [MEADOW, PINK, LILAC, ORANGE, SKY, CORAL, SUN, MEADOW, PINK, LILAC])
    balloon(pic, 180, 330, CORAL, (250, 620))
    balloon(pic, 280, 250, SKY, (250, 620))
    balloon(pic, 1620, 300, SUN, (1590, 620))
    balloon(pic, 1720, 350, LILAC, (1590, 620))
    present(pic, 1470, 720, 120, 100, LILAC_LIGHT, CORAL)
    present(pic, 1600, 740, 90, 80, SUN_LIGHT, SKY)
    present(pic, 1800, 730, 140, 120, MEADOW_LIGHT, PINK)
    table(pic, 790, 1000, plates)
    return pic


def build():
    """(pictures, layout) of the party room."""
    plates = [fit_check.from_layout((x, food_kit.SPOT_Y)) for x in food_kit.GUEST_X]
    scene = room(plates)
    guests = [(kind, height, [draw() for draw in foods]) for kind, height, foods in GUESTS]
    foods = [pic for _, _, pics in guests for pic in pics]
    return [scene] + foods, food_kit.layout(scene, "Room", guests, VISITORS)
