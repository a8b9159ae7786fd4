"""The kitchen of the Place room game: a stove, a counter with a sink under the window,
a shelf and a laid table, with free spots where twelve kitchen things go.

Every thing function returns (picture, hull) as props.py does; build_room() returns the
room_art.Room and layout() its layout file.
"""

import layouts
import room_kit
from room_kit import stroke_d, curve_points
from scenery import cloud, tree
from svgkit import (Picture, circle, ellipse, rect, path, line, highlight, circle_d, ellipse_d, rect_d, round_star_d,
                    darken, OUTLINE, LINE, THIN, WHITE, CREAM, SUN, SUN_LIGHT, CORAL, CORAL_LIGHT, SKY, SKY_LIGHT,
                    LILAC, LILAC_LIGHT, MEADOW, MEADOW_LIGHT, ORANGE, PINK, WOOD, WOOD_LIGHT, WOOD_DARK)

# who may visit; two of them stand in the bottom corners (room_kit says where)
CAST = ["Bear", "Pig", "Cow2", "Cat", "Dog", "Rabbit"]
PICTURE_NAME = "Kitchen"
H = LINE / 2          # half an outline: hulls reach the outer edge of the stroke
FOLDER = "placeroom/kitchen"
W, HEIGHT = 1920, 1080
FLOOR = 720           # where the back wall meets the floor
TOP = 600             # the counter's and the stove's top: things stand on it
SILL = 444            # the window sill's top
SHELF = 392           # the wall shelf's top
TABLE = 650           # the table's top

STEEL = "#8D8A99"
STEEL_LIGHT = "#B9B6C6"
STEEL_DARK = "#5F5B6B"
CRUST = "#D98E44"
CRUMB = "#F6C987"
MINT = "#7ED3BE"
MINT_LIGHT = "#B8EBDD"
HONEY = "#F5B52E"
RIND = "#4FA64A"
FLESH = "#F2545B"
PUPIL = "#3A2620"


# ------------------------------------------------------------ the things

def frying_pan(name):
    """Hanging by its handle, a fried egg still in it."""
    pic = Picture(name, 130, 240)
    pic.add(rect(52, 8, 26, 118, 11, WOOD_DARK))
    pic.add(circle(65, 26, 6, darken(WOOD_DARK, 0.35), None))
    pic.add(rect(56, 110, 18, 24, 4, STEEL_DARK, OUTLINE, THIN))
    pic.add(circle(65, 174, 60, STEEL_DARK))
    pic.add(circle(65, 174, 46, STEEL, OUTLINE, THIN))
    pic.add(path("M36 170 Q30 142 58 144 Q72 130 88 146 Q104 154 96 176 Q100 200 76 200 Q56 210 44 194 "
                 "Q28 188 36 170 Z", WHITE, OUTLINE, THIN))
    pic.add(circle(66, 172, 15, SUN, OUTLINE, THIN))
    pic.add(highlight(61, 167, 5, 3, 0.8, -30))
    pic.add(line("M30 140 Q40 126 56 122", 5, WHITE, stroke_opacity=0.35))
    hull = [rect_d(49, 5, 32, 124, 13), rect_d(53, 107, 24, 30, 6), circle_d(65, 174, 60 + H)]
    return pic, hull


def kettle(name):
    pic = Picture(name, 160, 150)
    handle = curve_points((42, 66), (80, -6), (118, 66))
    pic.add(line("M42 66 Q80 -6 118 66", 16), line("M42 66 Q80 -6 118 66", 7, darken(CORAL, 0.25)))
    pic.add(path("M34 104 L8 70 Q4 62 14 62 L44 86 Z", CORAL))
    body = "M36 142 Q18 140 20 120 Q24 70 80 60 Q136 70 140 120 Q142 140 124 142 Z"
    pic.add(path(body, CORAL))
    pic.add(path("M22 124 Q80 134 138 124 L140 132 Q140 142 124 142 H36 Q20 142 20 132 Z", darken(CORAL, 0.2),
                 OUTLINE, THIN))
    for x, y in ((56, 98), (80, 88), (104, 98), (68, 114), (92, 114)):
        pic.add(circle(x, y, 5, CREAM, None, opacity=0.9))
    pic.add(ellipse(80, 62, 32, 9, darken(CORAL, 0.18), OUTLINE, THIN))
    pic.add(circle(80, 48, 9, SUN, OUTLINE, THIN))
    pic.add(highlight(44, 96, 6, 15, 0.55, 20))
    hull = ([body.replace("M36 142", "M36 145"), "M31 106 L5 72 Q-1 58 16 59 L47 84 Z", circle_d(80, 48, 9 + H),
             ellipse_d(80, 140, 62, 5)] + stroke_d(handle, 16))
    return pic, hull


def saucepan(name):
    pic = Picture(name, 190, 130)
    pot = "M32 52 H158 V104 Q158 126 136 126 H54 Q32 126 32 104 Z"
    for x in (8, 152):
        pic.add(rect(x, 58, 30, 16, 8, darken(SKY, 0.3)))
    pic.add(path(pot, SKY))
    pic.add(line("M44 70 H146", 5, WHITE, stroke_opacity=0.45))
    pic.add(path(round_star_d(95, 94, 15, 8, soft=0.35), SUN_LIGHT, OUTLINE, 3))
    pic.add(path("M24 52 Q28 28 95 26 Q162 28 166 52 Z", SKY_LIGHT))
    pic.add(rect(80, 8, 30, 18, 8, CORAL, OUTLINE, THIN))
    pic.add(highlight(50, 92, 5, 14, 0.5, 0))
    hull = [pot.replace("M32 52", "M29 52").replace("H158", "H161").replace("V104", "V104"),
            rect_d(29, 49, 132, 80, 24), rect_d(5, 55, 36, 22, 11), rect_d(149, 55, 36, 22, 11),
            "M21 55 Q25 25 95 23 Q165 25 169 55 Z", rect_d(77, 5, 36, 24, 10)]
    return pic, hull


def toaster(name):
    pic = Picture(name, 170, 140)
    for x in (40, 90):
        pic.add(path(f"M{x} 56 V18 Q{x} 6 {x + 20} 6 Q{x + 40} 6 {x + 40} 18 V56 Z", CRUST))
        pic.add(path(f"M{x + 7} 56 V22 Q{x + 7} 14 {x + 20} 14 Q{x + 33} 14 {x + 33} 22 V56 Z", CRUMB, None))
    pic.add(rect(14, 40, 142, 94, 28, MINT))
    pic.add(rect(30, 38, 110, 10, 5, darken(MINT, 0.35), None))
    pic.add(rect(150, 64, 16, 30, 6, CORAL, OUTLINE, THIN))
    pic.add(line("M28 110 H142", 5, darken(MINT, 0.2)))
    pic.add(circle(52, 86, 8, WHITE, OUTLINE, 3), circle(118, 86, 8, WHITE, OUTLINE, 3))
    pic.add(highlight(36, 66, 8, 14, 0.6, 0))
    hull = [rect_d(11, 37, 148, 100, 30), rect_d(37, 3, 46, 56, 20), rect_d(87, 3, 46, 56, 20),
            rect_d(147, 61, 22, 36, 8)]
    return pic, hull


def bread(name):
    pic = Picture(name, 190, 110)
    loaf = "M18 94 Q8 44 52 34 Q95 12 138 34 Q182 44 172 94 Q170 102 160 102 H30 Q20 102 18 94 Z"
    pic.add(path(loaf, CRUST))
    pic.add(path("M26 60 Q40 42 60 40 Q96 20 132 40 Q152 42 164 60 Q150 52 132 52 Q96 34 60 52 Q40 52 26 60 Z",
                 CRUMB, None, opacity=0.8))
    for x in (62, 95, 128):
        pic.add(line(f"M{x - 12} {46 if x == 95 else 52} Q{x} {36 if x == 95 else 42} {x + 12} "
                     f"{46 if x == 95 else 52}", 5, darken(CRUST, 0.3)))
    pic.add(line("M30 84 Q95 92 160 84", 4, darken(CRUST, 0.2)))
    pic.add(highlight(50, 62, 12, 6, 0.5, -20))
    hull = [loaf.replace("M18 94", "M15 94").replace("Q8 44", "Q5 42").replace("Q182 44", "Q185 42"),
            rect_d(15, 60, 160, 45, 10)]
    return pic, hull


def milk(name):
    """A carton with cow spots, so it reads as milk from across the room."""
    pic = Picture(name, 104, 170)
    pic.add(rect(32, 6, 40, 20, 4, WHITE))
    pic.add(path("M14 58 L30 22 H74 L90 58 Z", SKY_LIGHT))
    pic.add(rect(14, 56, 76, 108, 8, WHITE))
    pic.add(path("M28 74 Q40 66 48 76 Q52 90 38 92 Q24 90 28 74 Z", "#6B4A3C", None))
    pic.add(path("M64 100 Q80 94 84 108 Q82 122 68 120 Q58 112 64 100 Z", "#6B4A3C", None))
    pic.add(path("M20 140 Q30 134 40 140", "none", "#6B4A3C", 0))
    pic.add(rect(14, 126, 76, 24, 0, SKY, None))
    pic.add(path("M52 128 Q60 138 60 142 Q60 148 52 148 Q44 148 44 142 Q44 138 52 128 Z", WHITE, OUTLINE, 3))
    pic.add(rect(14, 56, 76, 108, 8, "none"))
    pic.add(line("M30 22 L40 58 M74 22 L64 58", 3.5, darken(SKY_LIGHT, 0.25)))
    pic.add(highlight(24, 100, 4, 16, 0.0 + 0.4, 0))
    hull = [rect_d(29, 3, 46, 26, 6), "M10 60 L28 19 H76 L94 60 Z", rect_d(11, 53, 82, 114, 10)]
    return pic, hull


def mug(name):
    pic = Picture(name, 140, 116)
    pic.add(line("M96 34 Q132 30 130 60 Q128 90 96 86", 18), line("M96 34 Q132 30 130 60 Q128 90 96 86", 8, LILAC))
    body = "M14 16 H104 V88 Q104 108 84 108 H34 Q14 108 14 88 Z"
    pic.add(path(body, LILAC))
    pic.add(ellipse(59, 16, 45, 8, LILAC_LIGHT))
    pic.add(path("M59 92 Q34 74 38 60 Q42 48 52 50 Q57 52 59 58 Q61 52 66 50 Q76 48 80 60 Q84 74 59 92 Z",
                 CORAL, OUTLINE, THIN))
    pic.add(highlight(26, 54, 5, 16, 0.55, 0))
    hull = ([rect_d(11, 5, 96, 106, 20), ellipse_d(59, 16, 48, 11)]
            + stroke_d(curve_points((96, 34), (132, 30), (130, 60), 6)
                       + curve_points((130, 60), (128, 90), (96, 86), 6)[1:], 18))
    return pic, hull


def cake(name):
    pic = Picture(name, 170, 160)
    pic.add(path("M64 154 H106 L98 138 H72 Z", SKY_LIGHT))
    pic.add(ellipse(85, 136, 76, 10, SKY_LIGHT))
    sponge = "M26 66 H144 V118 Q144 130 130 130 H40 Q26 130 26 118 Z"
    pic.add(path(sponge, "#FFE0B2"))
    pic.add(line("M28 98 H142", 7, CORAL_LIGHT))
    pic.add(path("M22 68 Q22 50 40 50 H130 Q148 50 148 68 V76 Q140 88 132 76 Q124 96 114 78 Q104 92 96 76 "
                 "Q86 96 76 78 Q66 92 58 76 Q48 96 40 78 Q30 90 22 76 Z", PINK))
    for x, y in ((44, 60), (70, 58), (100, 62), (126, 58)):
        pic.add(rect(x - 4, y - 2, 9, 4, 2, [SUN, SKY, WHITE, MEADOW_LIGHT][(x // 10) % 4], None,
                     transform=f"rotate({(x * 7) % 60 - 30} {x} {y})"))
    pic.add(line("M86 28 Q90 14 102 8", 4))
    pic.add(circle(84, 36, 14, "#E8484A"))
    pic.add(highlight(79, 31, 4, 3, 0.8, -30))
    pic.add(highlight(40, 106, 4, 10, 0.45, 0))
    hull = ["M60 157 H110 L100 135 H70 Z", ellipse_d(85, 136, 79, 13), rect_d(19, 47, 132, 86, 20),
            circle_d(84, 36, 14 + H)] + stroke_d([(86, 28), (92, 16), (102, 8)], 9)
    return pic, hull


def fruit_bowl(name):
    pic = Picture(name, 180, 130)
    pic.add(circle(60, 58, 30, ORANGE))
    pic.add(circle(60, 58, 3, darken(ORANGE, 0.3), None))
    pic.add(circle(118, 56, 28, "#E8484A"))
    pic.add(line("M118 30 Q120 20 126 14", 4))
    pic.add(path("M122 22 Q134 10 146 16 Q136 28 122 22 Z", MEADOW, OUTLINE, 3))
    pic.add(path("M30 44 Q58 70 104 56 Q132 48 148 26 Q152 36 146 44 Q126 72 96 76 Q54 82 26 54 Q24 46 30 44 Z",
                 SUN))
    pic.add(path("M24 50 Q22 42 28 40 L32 46 Z", "#8A6A3A", OUTLINE, 3))
    bowl = "M12 72 H168 Q166 112 130 122 H50 Q14 112 12 72 Z"
    pic.add(path(bowl, SKY))
    pic.add(line("M24 84 Q90 96 156 84", 6, WHITE, stroke_opacity=0.5))
    pic.add(rect(8, 66, 164, 14, 7, SKY_LIGHT))
    pic.add(highlight(46, 48, 7, 4, 0.7, -30), highlight(106, 46, 6, 4, 0.7, -30))
    hull = [rect_d(5, 63, 170, 20, 10), "M9 72 H171 Q169 115 131 125 H49 Q11 115 9 72 Z", circle_d(60, 58, 30 + H),
            circle_d(118, 56, 28 + H), "M125 25 Q134 6 150 14 Q138 32 122 26 Z",
            "M20 52 Q22 36 32 38 L40 48 Z", "M104 52 Q132 44 146 22 Q156 34 150 46 Q132 70 104 72 Z"]
    return pic, hull


def stool(name):
    pic = Picture(name, 160, 200)
    legs = [((42, 70), (20, 190)), ((118, 70), (140, 190))]
    pic.add(line("M80 70 L80 176", 14), line("M80 70 L80 176", 6, darken(WOOD, 0.2)))
    pic.add(line("M34 140 H126", 12), line("M34 140 H126", 5, WOOD_LIGHT))
    for a, b in legs:
        d = f"M{a[0]} {a[1]} L{b[0]} {b[1]}"
        pic.add(line(d, 18), line(d, 10, WOOD))
    pic.add(path("M12 44 V60 Q12 78 80 80 Q148 78 148 60 V44 Z", darken(CORAL, 0.15)))
    pic.add(ellipse(80, 44, 68, 22, CORAL))
    pic.add(ellipse(80, 42, 46, 12, CORAL_LIGHT, None, opacity=0.8))
    pic.add(highlight(50, 38, 12, 5, 0.6, -8))
    hull = ([ellipse_d(80, 44, 71, 25), rect_d(9, 44, 142, 38, 20)] + stroke_d([(42, 70), (20, 190)], 18)
            + stroke_d([(118, 70), (140, 190)], 18) + stroke_d([(80, 70), (80, 176)], 14)
            + stroke_d([(34, 140), (126, 140)], 12))
    return pic, hull


def honey(name):
    """A pot of honey with a checked cloth tied over its lid, a bee on its label."""
    pic = Picture(name, 130, 124)
    pot = "M30 48 Q10 76 24 104 Q32 118 50 118 H80 Q98 118 106 104 Q120 76 100 48 Z"
    pic.add(path(pot, HONEY))
    pic.add(path("M30 50 Q24 60 28 66 Q34 70 36 60 Q44 74 52 62 Q62 72 70 58 Q80 74 88 60 Q96 70 102 62 "
                 "Q106 56 100 50 Z", "#FFD45E", None))
    pic.add(path("M18 32 Q65 14 112 32 L104 52 Q65 40 26 52 Z", CORAL))
    for x in (40, 65, 90):
        pic.add(line(f"M{x} {27 if x == 65 else 29} L{x - 2} {47 if x == 65 else 48}", 5, CORAL_LIGHT))
    pic.add(line("M24 46 Q65 36 106 46", 5, SUN))
    pic.add(ellipse(65, 84, 26, 18, CREAM, OUTLINE, 3))
    pic.add(ellipse(65, 86, 10, 7, SUN, OUTLINE, 2.5))
    pic.add(line("M61 80 V92 M68 80 V92", 2.5))
    pic.add(ellipse(58, 78, 6, 4, WHITE, OUTLINE, 2), ellipse(72, 78, 6, 4, WHITE, OUTLINE, 2))
    pic.add(highlight(36, 84, 5, 12, 0.55, 10))
    hull = [pot.replace("M30 48", "M28 45").replace("Q10 76", "Q6 76").replace("Q120 76", "Q124 76")
            .replace("Q32 118 50 118 H80 Q98 118", "Q33 121 50 121 H80 Q97 121"),
            "M14 31 Q65 11 116 31 L106 55 Q65 43 24 55 Z"]
    return pic, hull


def watermelon(name):
    """Half a watermelon, its red face turned to the room."""
    pic = Picture(name, 190, 120)
    pic.add(path("M10 110 Q10 12 95 12 Q180 12 180 110 Z", RIND))
    pic.add(path("M22 110 Q22 24 95 24 Q168 24 168 110 Z", "#E9F7D2", None))
    pic.add(path("M32 110 Q32 34 95 34 Q158 34 158 110 Z", FLESH, None))
    for x, y in ((62, 70), (95, 56), (128, 70), (78, 92), (112, 92), (50, 98), (140, 98)):
        pic.add(ellipse(x, y, 4, 6.5, PUPIL, None))
    pic.add(path("M10 110 Q10 12 95 12 Q180 12 180 110 Z", "none"))
    pic.add(line("M40 44 Q60 24 90 20", 5, WHITE, stroke_opacity=0.45))
    hull = ["M7 113 Q7 9 95 9 Q183 9 183 113 Z"]
    return pic, hull


# (name, drawing, place: centre of the picture in room pixels, y down), as a game would offer them
THINGS = [
    ("Kettle", kettle, (385, 525)),
    ("Saucepan", saucepan, (565, 535)),
    ("FryingPan", frying_pan, (470, 352)),
    ("Toaster", toaster, (728, 530)),
    ("Honey", honey, (1040, 382)),
    ("Bread", bread, (1165, 545)),
    ("Milk", milk, (1238, 307)),
    ("Mug", mug, (1436, 334)),
    ("Cake", cake, (1385, 570)),
    ("FruitBowl", fruit_bowl, (1575, 585)),
    ("Stool", stool, (580, 835)),
    ("Watermelon", watermelon, (768, 800)),
]


# ------------------------------------------------------------ the room

def wall(pic):
    x0, y0, x1, _ = layouts.SCENE_BOX
    paper = pic.linear([(0, "#E3F5EA"), (1, "#CDEEDB")], 0, y0, 0, FLOOR, user=True)
    pic.add(rect(x0, y0, x1 - x0, FLOOR - y0, 0, paper, None))
    for row in range(-2, 8):
        for col in range(-3, 24):
            x = col * 96 + (48 if row % 2 else 0)
            y = 64 + row * 86
            pic.add(circle(x, y, 7, WHITE, None, opacity=0.55))
    room_kit.moulding(pic, "#BFE6CE")


def backsplash(pic):
    room_kit.tiles(pic, 280, 430, 1290, TOP - 8, 54, WHITE, "#BFDCE8", SKY_LIGHT)
    pic.add(rect(280, 430, 1010, TOP - 438, 0, "none", OUTLINE, 4))


def fridge(pic):
    """Beside the stove; its left half lies outside a narrow screen, so nothing goes on it."""
    body = pic.linear([(0, "#F4FBFF"), (1, "#D7EBF5")], 0, 0, 1, 0)
    pic.add(rect(20, 150, 246, 620, 30, body))
    pic.add(line("M20 372 H266", LINE))
    pic.add(rect(228, 230, 14, 100, 7, STEEL_LIGHT, OUTLINE, THIN),
            rect(228, 410, 14, 140, 7, STEEL_LIGHT, OUTLINE, THIN))
    pic.add(path(round_star_d(120, 300, 22, 11, soft=0.4), SUN, OUTLINE, 3))
    pic.add(circle(170, 470, 14, CORAL, OUTLINE, 3), circle(90, 520, 12, SKY, OUTLINE, 3))
    pic.add(rect(70, 420, 70, 86, 4, WHITE, OUTLINE, 3, transform="rotate(-6 105 463)"))
    pic.add(path("M86 488 L100 448 L114 470 L124 456 L132 488 Z", MEADOW_LIGHT, OUTLINE, 2.5,
                 transform="rotate(-6 105 463)"))
    pic.add(circle(120, 438, 7, SUN, None, transform="rotate(-6 105 463)"))
    pic.add(rect(34, 764, 40, 14, 4, STEEL_DARK), rect(212, 764, 40, 14, 4, STEEL_DARK))


def stove(pic):
    """The cooker: hob with two rings on top, the oven below with its glowing window."""
    pic.add(rect(290, TOP + 14, 360, 160, 14, WHITE))
    for x in (330, 400, 470, 540, 610):
        pic.add(circle(x, TOP + 38, 9, STEEL_LIGHT, OUTLINE, 3))
    glow = pic.linear([(0, "#FFB45C"), (1, "#F07A3C")])
    pic.add(rect(320, TOP + 62, 300, 90, 14, STEEL_DARK, OUTLINE, 4))
    pic.add(rect(336, TOP + 74, 268, 66, 10, glow, None, opacity=0.75))
    pic.add(rect(350, TOP + 60, 240, 8, 4, STEEL_LIGHT, OUTLINE, 3))
    pic.add(rect(280, TOP - 10, 380, 28, 10, STEEL))
    for x in (385, 565):
        pic.add(ellipse(x, TOP - 6, 62, 7, STEEL_DARK, None))
    pic.add(line(f"M296 {TOP - 2} H420", 4, STEEL_LIGHT))


def utensil_rail(pic):
    """A rail above the stove; the pan's hook in the middle, a ladle and a spatula beside it."""
    pic.add(rect(300, 222, 340, 12, 6, STEEL))
    pic.add(circle(300, 228, 10, STEEL_DARK), circle(640, 228, 10, STEEL_DARK))
    pic.add(line("M470 228 Q480 240 470 250", 4))
    pic.add(line("M350 228 Q360 240 350 250", 4), line("M592 228 Q602 240 592 250", 4))
    pic.add(rect(343, 246, 14, 110, 7, WOOD_LIGHT))
    pic.add(path("M322 356 H378 Q380 396 350 398 Q320 396 322 356 Z", STEEL_LIGHT))
    pic.add(rect(585, 246, 14, 100, 7, WOOD_LIGHT))
    pic.add(rect(568, 344, 48, 60, 10, MEADOW_LIGHT))
    pic.add(line("M580 360 V392 M592 360 V392 M604 360 V392", 3, darken(MEADOW_LIGHT, 0.3)))


def counter(pic):
    """Cupboards with the worktop over them; the sink under the window, the board for the bread."""
    pic.add(rect(650, TOP + 14, 640, 150, 0, SKY_LIGHT))
    for i, x in enumerate(range(664, 1280, 154)):
        pic.add(rect(x, TOP + 30, 140, 122, 14, "#BEE6F6", OUTLINE, 4))
        pic.add(circle(x + (120 if i % 2 == 0 else 20), TOP + 90, 8, SUN, OUTLINE, 3))
    pic.add(rect(650, TOP + 158, 640, 20, 0, darken(SKY_LIGHT, 0.25)))
    pic.add(rect(640, TOP - 10, 662, 28, 10, WOOD_LIGHT))
    pic.add(line(f"M656 {TOP - 2} H900", 4, "#F6D4A6"))
    # the sink's rim and its tap
    pic.add(ellipse(955, TOP - 6, 96, 7, STEEL_DARK, None))
    pic.add(path(f"M940 {TOP - 8} V{TOP - 62} Q940 {TOP - 90} 968 {TOP - 90} Q996 {TOP - 90} 996 {TOP - 62} "
                 f"V{TOP - 50} H984 V{TOP - 62} Q984 {TOP - 78} 968 {TOP - 78} Q952 {TOP - 78} 952 {TOP - 62} "
                 f"V{TOP - 8} Z", STEEL_LIGHT))
    pic.add(rect(924, TOP - 30, 16, 14, 4, CORAL, OUTLINE, 3), rect(952, TOP - 30, 16, 14, 4, SKY, OUTLINE, 3))
    # the bread board
    pic.add(rect(1060, TOP - 16, 214, 16, 8, WOOD))
    pic.add(circle(1262, TOP - 8, 4, WOOD_DARK, None))


def window(pic):
    glass = pic.linear([(0, "#8CD2F4"), (1, "#DDF4FD")], 0, 140, 0, SILL, user=True)
    pic.add(rect(786, 128, 338, SILL - 116, 24, WHITE))
    pic.add(rect(806, 148, 298, SILL - 160, 10, glass, OUTLINE, 4))
    pic.add(cloud(900, 240, 0.45, width=4))
    pic.add(path(f"M808 360 Q900 320 980 350 Q1040 330 1102 344 V{SILL - 22} H808 Z", MEADOW_LIGHT, OUTLINE, 4))
    pic.add(tree(1040, 372, 0.42, fruit=CORAL))
    pic.add(path(f"M808 {SILL - 50} Q950 {SILL - 74} 1102 {SILL - 56} V{SILL - 22} H808 Z", MEADOW, None))
    pic.add(rect(946, 148, 18, SILL - 160, 0, WHITE, OUTLINE, 4))
    pic.add(line("M826 178 L862 158 M826 214 L898 176", 6, WHITE, stroke_opacity=0.6))
    pic.add(rect(772, SILL, 366, 22, 10, "#FFF6E8"))
    # a checked valance and two half curtains
    for side in (-1, 1):
        x = 955 + side * 150
        d = (f"M{955 + side * 168} 140 Q{955 + side * 160} 250 {955 + side * 176} 330 "
             f"Q{955 + side * 140} 344 {955 + side * 110} 330 Q{955 + side * 120} 230 {955 + side * 96} 140 Z")
        pic.add(path(d, CORAL_LIGHT))
        pic.add(line(f"M{x} 150 Q{x + side * 2} 240 {x + side * 10} 322", 4, darken(CORAL_LIGHT, 0.15)))
    pic.add(path("M770 112 H1140 V170 Q1110 188 1080 170 Q1048 188 1017 170 Q986 188 955 170 Q924 188 893 170 "
                 "Q862 188 831 170 Q800 188 770 170 Z", WHITE))
    for x in range(786, 1140, 36):
        pic.add(rect(x, 116, 18, 18, 0, CORAL_LIGHT, None, opacity=0.9))
        pic.add(rect(x + 18, 134, 18, 18, 0, CORAL_LIGHT, None, opacity=0.9))
    pic.add(path("M770 112 H1140 V170 Q1110 188 1080 170 Q1048 188 1017 170 Q986 188 955 170 Q924 188 893 170 "
                 "Q862 188 831 170 Q800 188 770 170 Z", "none"))
    pic.add(rect(756, 100, 398, 16, 8, WOOD_DARK))


def wall_shelf(pic):
    room_kit.shelf_board(pic, 1170, 1510, SHELF, WOOD, WOOD_DARK, WOOD_LIGHT)
    # a plate stood on its edge between the milk and the mug
    pic.add(ellipse(1338, SHELF - 42, 34, 42, WHITE))
    pic.add(ellipse(1338, SHELF - 42, 22, 28, "none", SKY, 4))


def picture_frame(pic):
    """A child's drawing of a pear, pinned where the toaster's wall is free."""
    pic.add(rect(660, 268, 130, 150, 8, WHITE, OUTLINE, 4, transform="rotate(-4 725 343)"))
    pic.add(path("M725 300 Q742 300 740 330 Q758 350 752 376 Q744 396 725 396 Q706 396 698 376 Q692 350 710 330 "
                 "Q708 300 725 300 Z", MEADOW_LIGHT, OUTLINE, 3, transform="rotate(-4 725 343)"))
    pic.add(line("M725 300 Q726 290 732 284", 3, transform="rotate(-4 725 343)"))
    pic.add(rect(712, 262, 30, 12, 2, SUN_LIGHT, None, opacity=0.9, transform="rotate(-4 725 343)"))


def table(pic):
    """The laid table at the right: a checked cloth with a scalloped edge, two legs, a chair behind."""
    # a chair behind the table, its back above the table top
    pic.add(rect(1690, 430, 150, 260, 26, WOOD_LIGHT))
    pic.add(rect(1712, 452, 106, 90, 16, SUN_LIGHT, OUTLINE, 4))
    for x in (1700, 1816):
        pic.add(rect(x, 680, 16, 200, 6, WOOD))
    pic.add(rect(1680, 670, 176, 26, 10, WOOD))
    for x in (1320, 1626):
        pic.add(rect(x, TABLE + 40, 22, 200, 8, WOOD_DARK))
    pic.add(rect(1290, TABLE + 150, 384, 14, 6, WOOD))
    cloth = (f"M1270 {TABLE - 4} H1690 V{TABLE + 54} Q1669 {TABLE + 80} 1648 {TABLE + 54} "
             + " ".join(f"Q{1648 - 21 - 42 * k} {TABLE + 80} {1648 - 42 * (k + 1)} {TABLE + 54}" for k in range(9))
             + f" Q1249 {TABLE + 80} 1270 {TABLE + 54} Z")
    pic.add(path(cloth, WHITE))
    for x in range(1276, 1690, 40):
        pic.add(rect(x, TABLE + 4, 20, 52, 0, "#9FD7F2", None, opacity=0.6))
    for y in (TABLE + 10, TABLE + 36):
        pic.add(rect(1274, y, 412, 14, 0, "#9FD7F2", None, opacity=0.6))
    pic.add(path(cloth, "none"))
    pic.add(line(f"M1272 {TABLE + 2} H1688", 4, WHITE))


def mat(pic):
    """A round rag rug in front of the sink."""
    pic.add(ellipse(1000, 850, 190, 46, "#FFD27A"))
    pic.add(ellipse(1000, 850, 150, 32, "none", CORAL_LIGHT, 8))
    pic.add(ellipse(1000, 850, 104, 20, "none", SKY_LIGHT, 8))


def room_picture():
    pic = room_kit.room_picture(f"{FOLDER}/room")
    wall(pic)
    room_kit.checker_floor(pic, FLOOR, "#FFF1DB", "#F7D6B8", 96)
    backsplash(pic)
    window(pic)
    picture_frame(pic)
    wall_shelf(pic)
    utensil_rail(pic)
    fridge(pic)
    counter(pic)
    stove(pic)
    table(pic)
    mat(pic)
    room_kit.tray(pic, "#FFF1DB")
    return pic


def build_room():
    return room_kit.build_room(room_picture(), THINGS, FOLDER, CAST)


def layout(room):
    return room_kit.scene_layout(room, PICTURE_NAME, CAST)
