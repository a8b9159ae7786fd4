"""Memory in a kitchen: a painted dresser whose open shelf holds each set of kitchen things,
and a table with a checked cloth in front where the choices appear on round placemats.

The ten things (a mug, a kettle, a jam jar, a pot, a frying pan with an egg, a milk carton,
a toaster, a loaf, a porridge bowl and a cheese) each have their own colour, none of them the
mint of the dresser's back or the cream of the placemats. build() returns (pictures, layout).
"""

import memory_kit
from memory_kit import SHELF_TOP, SLOT_XS, SLOT_Y
from svgkit import (Picture, circle, ellipse, rect, path, line, group, highlight, darken, num, round_star_d,
                    OUTLINE, LINE, THIN, WHITE, CREAM, SUN, SUN_LIGHT, CORAL, CORAL_LIGHT, SKY, SKY_LIGHT,
                    LILAC, LILAC_LIGHT, MEADOW, MEADOW_DARK, MEADOW_LIGHT, ORANGE, PINK, WOOD, WOOD_LIGHT,
                    WOOD_DARK)

W, H = 1920, 1080
FOLDER = "memory/kitchen"
FLOOR = 700
DRESSER_X = (440, 1480)
DRESSER_TOP = 190
PANEL = "#E2F4EC"           # the dresser's back, behind the things
FRAME = "#5DB89E"
FRAME_LIGHT = "#8CD3BD"
WALL = "#FFF0C4"
MAT = "#FFF6E4"
MATS = [(x, SLOT_Y, 134, 110) for x in SLOT_XS]
CLOTH = "#F46F62"
SCALE = 1.15               # the things are drawn a little smaller than they stand on the shelf
METAL = "#6A6272"
TOAST = "#E9A85A"
CRUST = "#C77A36"
BERRY = "#D6334F"
MILK_BLUE = "#3F8FE8"
CHEESE = "#FFCC33"
# onlookers Pig and Cat peek at the sides; Bear, MomCow or Dog visit
CAST = ["Pig", "Bear", "MomCow", "Dog", "Cat"]
SETS = [
    ("Breakfast", ["Bowl", "Milk", "Bread"]),
    ("Tea", ["Kettle", "Cup"]),
    ("Stove", ["Pot", "Pan", "Cheese"]),
    ("Sandwich", ["Toaster", "Jam", "Cheese"]),
    ("Supper", ["Pot", "Cup", "Bread"]),
    ("Toast", ["Toaster"]),
]


def _pic(name, w, h):
    return Picture(f"{FOLDER}/{name}", w, h)


# --------------------------------------------------------------- the things

def cup():
    """A red mug with white dots, cocoa inside and a wisp of steam."""
    pic = _pic("cup", 200, 200)
    pic.add(line("M80 52 Q66 36 80 22 Q92 10 82 0", 7, "#B9A9C9", stroke_opacity=0.9))
    pic.add(line("M112 52 Q100 38 112 26", 7, "#B9A9C9", stroke_opacity=0.9))
    pic.add(path("M140 86 Q192 82 190 126 Q188 168 136 166", "none", OUTLINE, 30))
    pic.add(path("M140 86 Q192 82 190 126 Q188 168 136 166", "none", CORAL, 18))
    body = "M30 70 H150 V164 Q150 192 122 192 H58 Q30 192 30 164 Z"
    pic.add(path(body, CORAL))
    for x, y in ((56, 104), (98, 96), (132, 120), (70, 150), (114, 164), (48, 176)):
        pic.add(circle(x, y, 9, WHITE, None))
    pic.add(ellipse(90, 70, 60, 16, darken(CORAL, 0.1)))
    pic.add(ellipse(90, 72, 48, 10, "#8A4E32", None))
    pic.add(path(body, "none"))
    pic.add(highlight(44, 120, 6, 26, 0.5, 0))
    return pic


def kettle():
    """A round blue kettle with a spout, a lid with a knob and a dark handle over the top."""
    pic = _pic("kettle", 240, 220)
    pic.add(path("M66 100 Q60 18 122 16 Q184 18 178 100", "none", OUTLINE, 22))
    pic.add(path("M66 100 Q60 18 122 16 Q184 18 178 100", "none", METAL, 12))
    pic.add(path("M56 150 Q30 132 10 84 Q8 74 18 74 Q30 76 38 98 Q50 118 70 124 Z", SKY))
    body = "M40 158 Q36 88 122 82 Q208 88 204 158 Q204 206 170 210 H74 Q40 206 40 158 Z"
    pic.add(path(body, SKY))
    pic.add(path("M52 186 Q122 202 192 186", "none", WHITE, 6, stroke_opacity=0.7))
    pic.add(ellipse(122, 86, 46, 12, SKY_LIGHT))
    pic.add(circle(122, 68, 12, METAL))
    pic.add(path(round_star_d(122, 146, 24, 11, soft=0.4), SUN_LIGHT, OUTLINE, THIN))
    pic.add(rect(60, 208, 124, 10, 5, darken(SKY, 0.25), OUTLINE, THIN))
    pic.add(highlight(76, 120, 10, 22, 0.6, 30))
    return pic


def jam():
    """A glass jar of strawberry jam under a checked cloth tied with string."""
    pic = _pic("jam", 180, 220)
    jar = "M34 74 H146 Q160 74 160 90 V184 Q160 212 132 212 H48 Q20 212 20 184 V90 Q20 74 34 74 Z"
    pic.add(path(jar, "#F3E6EC"))
    pic.add(path("M28 104 H152 V182 Q152 204 130 204 H50 Q28 204 28 182 Z", BERRY, None))
    pic.add(ellipse(90, 150, 40, 30, CREAM, OUTLINE, THIN))
    pic.add(path("M90 134 Q110 134 108 152 Q104 170 90 176 Q76 170 72 152 Q70 134 90 134 Z", "#F04A5C",
                 OUTLINE, 3))
    pic.add(path("M80 136 L90 128 L100 136 Q90 142 80 136 Z", MEADOW, OUTLINE, 2.5))
    for x, y in ((84, 150), (96, 148), (90, 162)):
        pic.add(circle(x, y, 2.2, SUN_LIGHT, None))
    pic.add(path(jar, "none"))
    # the cloth over the lid, scalloped, red checks on white
    cloth = "M14 64 Q90 30 166 64 L170 92 Q156 100 146 90 Q132 102 118 92 Q104 104 90 94 Q76 104 62 92 " \
            "Q48 102 34 90 Q22 100 10 92 Z"
    pic.add(path(cloth, WHITE))
    for x in (38, 70, 102, 134):
        pic.add(rect(x, 44, 14, 52, 0, CORAL, None, opacity=0.75))
    pic.add(path("M14 66 Q90 40 166 66 L168 78 Q90 56 12 78 Z", CORAL, None, opacity=0.75))
    pic.add(path(cloth, "none"))
    pic.add(line("M22 82 Q90 66 158 82", 5, WOOD_DARK))
    pic.add(highlight(38, 128, 6, 22, 0.6, 0))
    return pic


def pot():
    """An orange cooking pot with a lid, a knob and two ear handles."""
    pic = _pic("pot", 250, 190)
    for x in (14, 196):
        pic.add(rect(x, 92, 40, 22, 11, darken(ORANGE, 0.25)))
    body = "M38 84 H212 V152 Q212 186 178 186 H72 Q38 186 38 152 Z"
    pic.add(path(body, ORANGE))
    pic.add(rect(38, 126, 174, 16, 0, WHITE, None, opacity=0.85))
    pic.add(path(body, "none"))
    pic.add(path("M30 86 Q34 40 125 38 Q216 40 220 86 Z", darken(ORANGE, 0.08)))
    pic.add(rect(26, 80, 198, 14, 7, darken(ORANGE, 0.18)))
    pic.add(ellipse(125, 30, 22, 12, WOOD_DARK))
    pic.add(highlight(84, 54, 22, 7, 0.5, -8))
    pic.add(highlight(58, 112, 6, 14, 0.45, 0))
    return pic


def pan():
    """A frying pan seen from above at a slant, a fried egg in it, its wooden handle to the right."""
    pic = _pic("pan", 270, 160)
    pic.add(path("M176 70 L250 46 Q266 42 268 56 Q270 68 256 74 L186 100 Z", WOOD))
    pic.add(circle(252, 58, 5, darken(WOOD, 0.35), None))
    pic.add(ellipse(100, 92, 94, 62, METAL))
    pic.add(ellipse(100, 86, 78, 48, "#8D8796", OUTLINE, THIN))
    pic.add(path("M50 84 Q46 56 82 58 Q100 44 124 58 Q154 60 148 88 Q150 114 118 112 Q96 124 74 112 "
                 "Q46 110 50 84 Z", WHITE, OUTLINE, THIN))
    pic.add(circle(100, 84, 20, "#FFB52E", OUTLINE, THIN))
    pic.add(highlight(93, 78, 6, 4, 0.8, -30))
    pic.add(highlight(40, 70, 16, 6, 0.35, -35))
    return pic


def milk():
    """A blue and white milk carton with a gable top, a red cap and a white splash on its front."""
    pic = _pic("milk", 150, 240)
    pic.add(path("M28 66 L52 22 H98 L122 66 Z", WHITE))
    pic.add(path("M52 22 L62 66 M98 22 L88 66", "none", OUTLINE, THIN))
    pic.add(rect(44, 10, 62, 14, 5, WHITE))
    pic.add(ellipse(108, 44, 12, 8, CORAL, OUTLINE, THIN))
    box = "M24 66 H126 V222 Q126 232 116 232 H34 Q24 232 24 222 Z"
    pic.add(path(box, MILK_BLUE))
    pic.add(path("M24 120 Q44 100 64 118 Q84 136 104 114 Q118 100 126 110 V200 H24 Z", WHITE, None))
    pic.add(path("M75 142 Q92 166 92 178 Q92 196 75 196 Q58 196 58 178 Q58 166 75 142 Z", SKY_LIGHT, OUTLINE, 3))
    pic.add(path(box, "none"))
    pic.add(line("M24 66 H126", THIN))
    pic.add(highlight(38, 92, 6, 16, 0.55, 0))
    return pic


def toaster():
    """A pink toaster with two slices of toast popping up and a lever at its side."""
    pic = _pic("toaster", 240, 200)
    for x in (62, 124):
        pic.add(path(f"M{x} 80 V40 Q{x} 14 {x + 27} 14 Q{x + 54} 14 {x + 54} 40 V80 Z", TOAST))
        pic.add(path(f"M{x + 10} 80 V44 Q{x + 10} 26 {x + 27} 26 Q{x + 44} 26 {x + 44} 44 V80 Z", "#F8D9A4",
                     None))
    body = "M24 92 Q24 66 52 66 H188 Q216 66 216 92 V164 Q216 184 196 184 H44 Q24 184 24 164 Z"
    pic.add(path(body, PINK))
    pic.add(rect(24, 130, 192, 20, 0, "#E9E6EE", None))
    pic.add(line("M24 130 H216 M24 150 H216", THIN))
    pic.add(path(body, "none"))
    pic.add(rect(212, 96, 22, 12, 6, METAL))
    for x in (46, 176):
        pic.add(rect(x, 182, 22, 14, 5, METAL))
    pic.add(circle(120, 106, 10, WHITE, OUTLINE, THIN))
    pic.add(highlight(50, 86, 14, 6, 0.6, -15))
    return pic


def bread():
    """A round-topped loaf with three slashes."""
    pic = _pic("bread", 250, 150)
    loaf = "M18 122 Q6 60 70 34 Q125 14 180 34 Q244 60 232 122 Q230 140 208 140 H42 Q20 140 18 122 Z"
    pic.add(path(loaf, TOAST))
    pic.add(path("M30 124 Q125 136 220 124 V130 Q218 138 206 138 H44 Q32 138 30 130 Z", CRUST, None))
    for x in (76, 124, 172):
        pic.add(path(f"M{x - 18} {70} Q{x} {54} {x + 18} {46}", "none", OUTLINE, 12))
        pic.add(path(f"M{x - 18} {70} Q{x} {54} {x + 18} {46}", "none", "#FBE2B8", 6))
    pic.add(path(loaf, "none"))
    pic.add(highlight(62, 56, 22, 8, 0.45, -25))
    return pic


def bowl():
    """A lilac bowl of porridge with berries and a spoon in it."""
    pic = _pic("bowl", 240, 190)
    pic.add(path("M150 86 L196 14 Q204 4 212 10 Q218 18 210 26 L164 92 Z", "#C9C4D2"))
    pic.add(ellipse(206, 14, 12, 16, "#C9C4D2", transform="rotate(35 206 14)"))
    pic.add(ellipse(120, 88, 104, 26, CREAM))
    for x, y, c in ((90, 84, BERRY), (112, 90, "#5A4A9A"), (136, 82, BERRY), (104, 78, "#5A4A9A")):
        pic.add(circle(x, y, 8, c, OUTLINE, 3))
    body = "M14 90 Q20 176 120 180 Q220 176 226 90 Q170 112 120 112 Q70 112 14 90 Z"
    pic.add(path(body, LILAC))
    for x, y in ((54, 128), (96, 146), (144, 146), (186, 128), (120, 124)):
        pic.add(circle(x, y, 7, WHITE, None, opacity=0.9))
    pic.add(rect(84, 176, 72, 10, 5, darken(LILAC, 0.25), OUTLINE, THIN))
    pic.add(ellipse(120, 88, 106, 28, "none"))
    pic.add(highlight(44, 118, 8, 16, 0.5, -30))
    return pic


def cheese():
    """A wedge of yellow cheese with holes."""
    pic = _pic("cheese", 230, 170)
    pic.add(path("M14 74 L168 16 Q196 10 212 40 L216 62 Z", "#FFE37A"))
    front = "M14 74 L216 62 V146 Q216 158 204 158 H26 Q14 158 14 146 Z"
    pic.add(path(front, CHEESE))
    for x, y, r in ((56, 108, 14), (110, 128, 10), (160, 100, 16), (196, 138, 8), (92, 90, 7)):
        pic.add(circle(x, y, r, "#E8A800", OUTLINE, 3))
    pic.add(ellipse(130, 42, 12, 5, "#E8B400", None))
    pic.add(path(front, "none"))
    pic.add(highlight(40, 94, 5, 12, 0.5, 0))
    return pic


THINGS = [("Cup", cup), ("Kettle", kettle), ("Jam", jam), ("Pot", pot), ("Pan", pan), ("Milk", milk),
          ("Toaster", toaster), ("Bread", bread), ("Bowl", bowl), ("Cheese", cheese)]


# --------------------------------------------------------------- the kitchen

def wall(pic):
    paper = pic.linear([(0, WALL), (1, "#FBE2A6")], 0, 0, 0, FLOOR, user=True)
    pic.add(rect(0, 0, W, FLOOR, 0, paper, None))
    # little lemons and leaves sprinkled over the wallpaper
    for row in range(5):
        for col in range(13):
            x, y = 40 + col * 160 + (80 if row % 2 else 0), 60 + row * 140
            pic.add(ellipse(x, y, 12, 9, SUN_LIGHT, None, opacity=0.8))
            pic.add(ellipse(x + 12, y - 8, 7, 4, MEADOW_LIGHT, None, opacity=0.8))
    pic.add(rect(-10, FLOOR - 20, W + 20, 26, 0, WHITE, OUTLINE, 5))


def floor(pic):
    """Tiles in two warm colours, their rows deeper and their seams wider apart toward the front."""
    tiles = ("#F2C7A2", "#FBE6CF")
    vanish = 160                     # where the seams between the columns meet, above the floor

    def x_at(column, y):
        return 960 + (column * 150 - 960) * (y - vanish) / (FLOOR - vanish)

    rows = [FLOOR, 760, 840, 940, 1070, H + 10]
    for r in range(len(rows) - 1):
        y0, y1 = rows[r], rows[r + 1]
        for c in range(-12, 26):
            pic.add(path(f"M{num(x_at(c, y0))} {y0} L{num(x_at(c + 1, y0))} {y0} L{num(x_at(c + 1, y1))} {y1} "
                         f"L{num(x_at(c, y1))} {y1} Z", tiles[(c + r) % 2], None))


def window(pic):
    """A window with the garden outside and checked curtains, left of the dresser."""
    x0, x1, y0, y1 = 120, 400, 250, 470
    glass = pic.linear([(0, "#8CD2F4"), (1, "#DDF4FD")], 0, y0, 0, y1, user=True)
    pic.add(rect(x0 - 16, y0 - 16, x1 - x0 + 32, y1 - y0 + 32, 18, WHITE))
    pic.add(rect(x0, y0, x1 - x0, y1 - y0, 8, glass, OUTLINE, 4))
    pic.add(path(f"M{x0 + 2} {y1 - 60} Q{x0 + 120} {y1 - 110} {x1 - 2} {y1 - 70} V{y1 - 4} H{x0 + 2} Z",
                 MEADOW, OUTLINE, 4))
    pic.add(circle(x1 - 70, y0 + 60, 26, SUN, OUTLINE, 4))
    pic.add(rect((x0 + x1) / 2 - 7, y0, 14, y1 - y0, 0, WHITE, OUTLINE, 4))
    pic.add(rect(x0 - 30, y1 + 10, x1 - x0 + 60, 20, 8, WHITE))
    # a curtain at each side, tied back at the middle of the window
    for outer, inner, tie in ((x0 - 70, x0 + 40, x0 - 20), (x1 + 70, x1 - 40, x1 + 20)):
        low = y1 + 24
        d = (f"M{outer} {y0 - 34} H{inner} Q{num((inner + tie) / 2)} {y0 + 90} {tie} {y0 + 140} "
             f"Q{num(tie + (inner - tie) * 0.4)} {y0 + 190} {num((inner + tie) / 2)} {low} H{outer} Z")
        pic.add(path(d, CORAL_LIGHT))
        for k in (0.3, 0.6):
            x = outer + (tie - outer) * k
            pic.add(line(f"M{num(x)} {y0 - 20} V{low - 8}", 4, WHITE, stroke_opacity=0.7))
        pic.add(ellipse(tie + (outer - tie) * 0.35, y0 + 140, 26, 11, SUN, OUTLINE, THIN))
    pic.add(rect(x0 - 60, y0 - 40, x1 - x0 + 120, 14, 7, WOOD_DARK))


def utensils(pic):
    """A rail with a ladle, a whisk and a spatula hanging right of the dresser."""
    pic.add(rect(1530, 300, 300, 14, 7, METAL))
    for x in (1575, 1680, 1785):
        pic.add(line(f"M{x} 306 V330", 4))
    # ladle
    pic.add(rect(1569, 330, 12, 120, 6, "#C9C4D2"))
    pic.add(path("M1545 446 Q1575 440 1605 446 Q1605 486 1575 488 Q1545 486 1545 446 Z", "#C9C4D2"))
    # whisk
    pic.add(rect(1673, 330, 14, 60, 6, WOOD))
    for dx in (-22, -8, 8, 22):
        pic.add(line(f"M1680 390 Q{1680 + dx * 1.6} 430 1680 476", 3.5, "#A9A3B4"))
    # spatula
    pic.add(rect(1779, 330, 12, 90, 6, WOOD))
    pic.add(rect(1762, 414, 46, 62, 12, WOOD_LIGHT))
    pic.add(line("M1776 430 V462 M1792 430 V462", 3, WOOD_DARK))


def dresser(pic):
    """The painted dresser: a crown with a scalloped edge, a mint back behind the shelf, the shelf
    board the things stand on, and a cupboard with two doors below."""
    x0, x1 = DRESSER_X
    pic.add(rect(x0, DRESSER_TOP + 30, x1 - x0, SHELF_TOP - DRESSER_TOP - 20, 0, PANEL))
    for x in range(x0 + 80, x1, 80):
        pic.add(line(f"M{x} {DRESSER_TOP + 60} V{SHELF_TOP - 4}", 3, darken(PANEL, 0.08)))
    # the scalloped valance under the crown
    d = f"M{x0 + 30} {DRESSER_TOP + 40}"
    n = 13
    step = (x1 - x0 - 60) / n
    for i in range(n):
        d += f" Q{num(x0 + 30 + step * (i + 0.5))} {DRESSER_TOP + 84} {num(x0 + 30 + step * (i + 1))} {DRESSER_TOP + 40}"
    pic.add(path(d + " Z", FRAME_LIGHT))
    pic.add(rect(x0 - 30, DRESSER_TOP - 20, x1 - x0 + 60, 60, 16, FRAME))
    pic.add(path(f"M{(x0 + x1) / 2 - 90} {DRESSER_TOP - 20} Q{(x0 + x1) / 2} {DRESSER_TOP - 80} "
                 f"{(x0 + x1) / 2 + 90} {DRESSER_TOP - 20} Z", FRAME))
    pic.add(path(round_star_d((x0 + x1) / 2, DRESSER_TOP - 26, 20, 9, soft=0.4), SUN, OUTLINE, THIN))
    # the sides
    for x in (x0, x1 - 34):
        pic.add(rect(x, DRESSER_TOP + 30, 34, FLOOR - DRESSER_TOP - 30, 8, FRAME))
    # the shelf board, then the cupboard below it
    pic.add(rect(x0 + 30, SHELF_TOP + 36, x1 - x0 - 60, FLOOR - SHELF_TOP - 36, 0, FRAME_LIGHT))
    mid = (x0 + x1) / 2
    for dx0, dx1 in ((x0 + 50, mid - 8), (mid + 8, x1 - 50)):
        pic.add(rect(dx0, SHELF_TOP + 54, dx1 - dx0, FLOOR - SHELF_TOP - 70, 14, FRAME, OUTLINE, 5))
        pic.add(rect(dx0 + 24, SHELF_TOP + 74, dx1 - dx0 - 48, FLOOR - SHELF_TOP - 110, 10, FRAME_LIGHT,
                     OUTLINE, 4))
    pic.add(circle(mid - 36, SHELF_TOP + 96, 10, SUN, OUTLINE, THIN))
    pic.add(circle(mid + 36, SHELF_TOP + 96, 10, SUN, OUTLINE, THIN))
    pic.add(rect(x0 - 16, SHELF_TOP, x1 - x0 + 32, 38, 12, WOOD))
    pic.add(line(f"M{x0 + 10} {SHELF_TOP + 11} H{x0 + 560}", 5, WOOD_LIGHT))
    pic.add(rect(x0 - 30, FLOOR - 12, x1 - x0 + 60, 20, 8, darken(FRAME, 0.2)))


def table(pic):
    """The table in front: a cloth of red checks hanging over its front, a cream placemat at each choice."""
    top, bottom = 740, H + 10
    (tl, tr), (bl, br) = (510, 1410), (440, 1480)

    def edges(y):
        u = (y - top) / (bottom - top)
        return tl + (bl - tl) * u, tr + (br - tr) * u

    cloth = f"M{tl} {top} H{tr} L{br} {bottom} H{bl} Z"
    pic.add(path(cloth, WHITE))
    # the checks: stripes that run down the cloth and across it, both drawn inside its edges
    n = 13
    for i in range(n):
        if i % 2:
            continue
        a, b = i / n, (i + 1) / n
        pic.add(path(f"M{num(tl + (tr - tl) * a)} {top} L{num(tl + (tr - tl) * b)} {top} "
                     f"L{num(bl + (br - bl) * b)} {bottom} L{num(bl + (br - bl) * a)} {bottom} Z",
                     CLOTH, None, opacity=0.55))
    for y0, y1 in ((top + 40, top + 76), (top + 126, top + 166), (top + 226, top + 272)):
        (l0, r0), (l1, r1) = edges(y0), edges(y1)
        pic.add(path(f"M{num(l0)} {y0} L{num(r0)} {y0} L{num(r1)} {y1} L{num(l1)} {y1} Z", CLOTH, None,
                     opacity=0.45))
    pic.add(path(cloth, "none"))
    for cx, cy, rx, ry in MATS:
        pic.add(ellipse(cx, cy + 12, rx, ry, darken(CLOTH, 0.35), None, opacity=0.35))
        pic.add(ellipse(cx, cy, rx, ry, MAT, OUTLINE, 5))
        pic.add(ellipse(cx, cy, rx - 16, ry - 14, "none", "#F2C9A0", 4, stroke_dasharray="14 10"))


def kitchen_picture():
    pic = Picture(f"{FOLDER}/kitchen", W, H)
    wall(pic)
    floor(pic)
    window(pic)
    utensils(pic)
    dresser(pic)
    table(pic)
    return pic


def build():
    things = {name: draw() for name, draw in THINGS}
    picture = kitchen_picture()
    layout = memory_kit.layout(picture, "Kitchen", things, SETS, CAST, seed=30, scale=SCALE)
    return [picture] + list(things.values()), layout
