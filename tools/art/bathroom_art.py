"""The bathroom of the Place room game: a bathtub with a shelf over it, a washbasin under
its mirror, a towel rail and the toilet, with free spots where twelve bathroom things go.

Every thing function returns (picture, hull) as props.py does; build_room() returns the
room_art.Room and layout() its layout file.
"""

import math

import layouts
import room_kit
from room_kit import stroke_d, curve_points
from svgkit import (Picture, circle, ellipse, rect, path, line, group, highlight, circle_d, ellipse_d, rect_d,
                    round_star_d, darken, num, OUTLINE, LINE, THIN, WHITE, CREAM, SUN, SUN_LIGHT, CORAL, CORAL_LIGHT,
                    SKY, SKY_LIGHT, LILAC, LILAC_LIGHT, MEADOW, MEADOW_LIGHT, PINK)

# who may visit; two of them stand in the bottom corners (room_kit says where)
CAST = ["Dog", "Rabbit", "Cow2", "Lisa", "Bear", "Pig"]
PICTURE_NAME = "Bathroom"
H = LINE / 2          # half an outline: hulls reach the outer edge of the stroke
FOLDER = "placeroom/bathroom"
W, HEIGHT = 1920, 1080
FLOOR = 720           # where the back wall meets the floor
RIM = 592             # the bathtub's rim: the bath toys stand on it
BASIN = 600           # the washbasin's rim
TILE_TOP = 300        # the tiles reach up to here; painted wall above

PUPIL = "#3A2620"
BEAK = "#FF9A3C"
PORCELAIN = "#FFFFFF"
PORCELAIN_SHADE = "#DCEAF2"
STEEL = "#B9B6C6"
STEEL_DARK = "#8D8A99"
WICKER = "#E3B46E"
WICKER_DARK = "#B98440"
TEAL = "#3FC1C9"
TEAL_LIGHT = "#9BE3E6"


# ------------------------------------------------------------ the things

def duck(name):
    """The rubber duck: round body, a big orange beak, one wing."""
    pic = Picture(name, 150, 136)
    body = "M14 86 Q10 60 34 62 Q58 66 70 76 Q84 60 110 66 Q142 72 140 96 Q138 130 84 130 Q18 130 14 86 Z"
    pic.add(path(body, SUN))
    pic.add(circle(52, 48, 34, SUN))
    pic.add(path("M76 50 Q104 42 112 54 Q104 68 78 64 Z", BEAK, OUTLINE, THIN))
    pic.add(line("M80 58 Q96 58 108 56", 3))
    pic.add(circle(58, 38, 6.5, PUPIL, None), circle(56, 35.5, 2.4, WHITE, None))
    pic.add(ellipse(40, 58, 7, 4, "#FF8FA3", None, opacity=0.55))
    pic.add(path("M62 96 Q86 82 116 90 Q104 112 76 110 Q64 106 62 96 Z", SUN_LIGHT, OUTLINE, THIN))
    pic.add(highlight(36, 34, 8, 5, 0.6, -30))
    hull = [body.replace("M14 86", "M11 86").replace("Q10 60", "Q7 57").replace("Q142 72", "Q145 72")
            .replace("Q138 130 84 130 Q18 130", "Q141 133 84 133 Q15 133"), circle_d(52, 48, 34 + H),
            "M73 50 Q104 38 116 54 Q104 72 76 67 Z"]
    return pic, hull


def whale(name):
    """A blue bath-toy whale blowing a little fountain."""
    pic = Picture(name, 180, 130)
    pic.add(path("M142 84 Q156 66 172 60 Q170 78 160 88 Q174 96 176 112 Q158 108 142 98 Z", darken(SKY, 0.12)))
    body = "M10 94 Q10 44 70 42 Q128 42 146 84 Q150 102 140 112 Q120 126 76 126 Q10 126 10 94 Z"
    pic.add(path(body, SKY))
    pic.add(path("M14 102 Q40 116 80 116 Q124 116 142 104 Q138 120 110 124 Q90 128 70 126 Q26 124 14 102 Z",
                 SKY_LIGHT, OUTLINE, THIN))
    pic.add(circle(52, 80, 7, PUPIL, None), circle(50, 77.5, 2.5, WHITE, None))
    pic.add(line("M28 98 Q40 106 52 100", 4))
    pic.add(ellipse(66, 96, 8, 5, "#FF8FA3", None, opacity=0.55))
    # the fountain on its head
    pic.add(line("M70 42 V24", 5, TEAL))
    pic.add(path("M70 26 Q52 6 40 20 M70 26 Q88 6 100 20", "none", TEAL, 6))
    pic.add(circle(38, 22, 6, TEAL_LIGHT, OUTLINE, 3), circle(102, 22, 6, TEAL_LIGHT, OUTLINE, 3))
    pic.add(highlight(40, 58, 12, 6, 0.55, -20))
    hull = [body.replace("M10 94", "M7 94").replace("Q10 44 70 42", "Q7 41 70 39").replace("Q10 126", "Q7 129")
            .replace("Q120 126 76 126", "Q120 129 76 129"),
            "M139 84 Q154 62 176 56 Q174 80 164 88 Q178 96 180 116 Q156 112 139 100 Z",
            circle_d(38, 22, 6 + H + 1), circle_d(102, 22, 6 + H + 1)] + stroke_d(
        curve_points((40, 20), (52, 6), (70, 26), 6) + curve_points((70, 26), (88, 6), (100, 20), 6)[1:], 10) + [
        rect_d(65, 20, 10, 26, 4)]
    return pic, hull


def shampoo(name):
    pic = Picture(name, 96, 176)
    pic.add(rect(38, 8, 20, 30, 4, WHITE))
    pic.add(path("M58 14 H78 Q84 14 84 20 V24 H58 Z", WHITE, OUTLINE, THIN))
    pic.add(rect(30, 34, 36, 22, 6, CORAL))
    bottle = "M24 56 H72 Q88 70 88 96 V150 Q88 168 70 168 H26 Q8 168 8 150 V96 Q8 70 24 56 Z"
    pic.add(path(bottle, LILAC))
    pic.add(rect(18, 96, 60, 46, 10, WHITE, OUTLINE, 3))
    for x, y, r in ((36, 112, 8), (56, 118, 11), (42, 130, 5)):
        pic.add(circle(x, y, r, SKY_LIGHT, OUTLINE, 2.5))
    pic.add(highlight(20, 84, 4, 12, 0.55, 0))
    hull = [rect_d(35, 5, 26, 36, 6), rect_d(55, 11, 32, 16, 6), rect_d(27, 31, 42, 28, 8),
            "M23 53 H73 Q91 68 91 96 V150 Q91 171 70 171 H26 Q5 171 5 150 V96 Q5 68 23 53 Z"]
    return pic, hull


def mirror(name):
    """An oval mirror in a golden frame; the glass shows only two shine streaks."""
    pic = Picture(name, 200, 236)
    pic.add(rect(92, 6, 16, 22, 6, SUN, OUTLINE, THIN))
    pic.add(ellipse(100, 126, 90, 104, SUN))
    glass = pic.linear([(0, "#E6F7FF"), (1, "#B6E2F6")])
    pic.add(ellipse(100, 126, 72, 86, glass, OUTLINE, THIN))
    pic.add(line("M62 92 L96 58 M62 128 L120 70", 9, WHITE, stroke_opacity=0.8))
    for a in range(0, 360, 45):
        pic.add(group(circle(100, 26, 6, SUN_LIGHT, OUTLINE, 3), f"rotate({a} 100 126)"))
    hull = [ellipse_d(100, 126, 90 + H, 104 + H), rect_d(89, 3, 22, 28, 8)]
    return pic, hull


def toothbrushes(name):
    """A cup with two toothbrushes, bristles up."""
    pic = Picture(name, 116, 156)
    for x, angle, colour in ((42, -12, SKY), (74, 12, PINK)):
        brush = (rect(x - 6, 18, 12, 90, 6, colour) + rect(x - 10, 2, 20, 30, 6, WHITE)
                 + line(f"M{x - 4} 8 V26 M{x} 8 V26 M{x + 4} 8 V26", 2.5, SKY_LIGHT))
        pic.add(group(brush, f"rotate({angle} {x} 100)"))
    cup = "M18 64 H98 L90 140 Q88 150 78 150 H38 Q28 150 26 140 Z"
    pic.add(path(cup, TEAL))
    pic.add(ellipse(58, 64, 40, 8, darken(TEAL, 0.3)))
    pic.add(path(round_star_d(58, 106, 16, 8, soft=0.35), SUN_LIGHT, OUTLINE, 3))
    pic.add(highlight(34, 96, 4, 16, 0.5, 0))
    hull = ["M14 61 H102 L93 140 Q91 153 78 153 H38 Q25 153 23 140 Z", ellipse_d(58, 64, 43, 11)]
    for x, angle in ((42, -12), (74, 12)):
        a = math.radians(angle)

        def turn(px, py, x=x, a=a):
            dx, dy = px - x, py - 100
            return (x + dx * math.cos(a) - dy * math.sin(a), 100 + dx * math.sin(a) + dy * math.cos(a))
        corners = [turn(x - 13, -1), turn(x + 13, -1), turn(x + 13, 100), turn(x - 13, 100)]
        hull.append("M" + " L".join(f"{num(px)} {num(py)}" for px, py in corners) + " Z")
    return pic, hull


def soap(name):
    """A pink bar of soap on a shell-shaped dish, three bubbles rising."""
    pic = Picture(name, 140, 96)
    pic.add(path("M8 70 Q70 100 132 70 Q130 88 112 90 H28 Q10 88 8 70 Z", SKY_LIGHT))
    pic.add(rect(28, 38, 84, 38, 16, PINK))
    pic.add(rect(38, 44, 50, 12, 6, WHITE, None, opacity=0.45))
    for x, y, r in ((44, 26, 10), (66, 14, 8), (88, 26, 12)):
        pic.add(circle(x, y, r, WHITE, OUTLINE, 3, fill_opacity=0.85))
        pic.add(circle(x - r * 0.35, y - r * 0.35, r * 0.25, WHITE, None))
    hull = ["M5 68 Q70 104 135 68 Q133 92 112 93 H28 Q7 92 5 68 Z", rect_d(25, 35, 90, 44, 19),
            circle_d(44, 26, 10 + H), circle_d(66, 14, 8 + H), circle_d(88, 26, 12 + H), rect_d(40, 20, 56, 20, 4)]
    return pic, hull


def towel(name):
    """A striped towel hanging over its rail (the rail is the room's)."""
    pic = Picture(name, 160, 230)
    front = "M20 30 Q20 14 36 14 H124 Q140 14 140 30 V202 Q140 212 130 212 H30 Q20 212 20 202 Z"
    pic.add(path("M30 20 H130 V150 H30 Z", darken(CORAL, 0.2)))
    pic.add(path(front, CORAL))
    for y in (150, 172):
        pic.add(rect(20, y, 120, 12, 0, WHITE, None))
    pic.add(path(front, "none"))
    pic.add(path("M20 30 Q20 14 36 14 H124 Q140 14 140 30 V44 H20 Z", CORAL_LIGHT, OUTLINE, THIN))
    for x in range(30, 136, 14):
        pic.add(line(f"M{x} 212 V224", 4))
    pic.add(highlight(42, 90, 6, 30, 0.35, 0))
    hull = [rect_d(17, 11, 126, 205, 18), rect_d(24, 200, 112, 28, 3)]
    return pic, hull


def toilet_paper(name):
    pic = Picture(name, 120, 140)
    pic.add(path("M14 60 H84 V120 Q84 132 72 130 L64 126 L56 132 L48 126 L40 132 L32 126 L24 132 L14 126 Z", WHITE))
    for y in (80, 100):
        pic.add(line(f"M20 {y} H78", 3, SKY_LIGHT))
    pic.add(rect(14, 18, 90, 84, 42, WHITE))
    pic.add(rect(14, 18, 90, 84, 42, "none"))
    pic.add(ellipse(84, 60, 20, 40, PORCELAIN_SHADE, OUTLINE, THIN))
    pic.add(ellipse(84, 60, 8, 16, "#B9A79A", OUTLINE, 3))
    for x, y in ((34, 36), (48, 52), (30, 66), (52, 82)):
        pic.add(path(round_star_d(x, y, 6, 3, soft=0.4), SKY, None))
    pic.add(highlight(34, 30, 12, 4, 0.6, 0))
    hull = [rect_d(11, 15, 96, 90, 45), "M11 60 H87 V120 Q87 135 72 133 L64 129 L56 135 L48 129 L40 135 L32 129 "
            "L24 135 L11 129 Z"]
    return pic, hull


def potty(name):
    """The child's potty: a round pot with a high back and a duck sticker."""
    pic = Picture(name, 170, 140)
    pic.add(path("M104 58 Q112 10 140 12 Q158 16 154 44 L146 74 Z", MEADOW))
    body = "M12 58 H158 L144 118 Q140 132 124 132 H46 Q30 132 26 118 Z"
    pic.add(path(body, MEADOW))
    pic.add(ellipse(85, 58, 76, 16, MEADOW_LIGHT))
    pic.add(ellipse(85, 60, 56, 9, darken(MEADOW, 0.3), None))
    pic.add(circle(84, 96, 16, SUN, OUTLINE, 3))
    pic.add(path("M96 92 Q106 90 106 96 Q102 100 96 99 Z", BEAK, OUTLINE, 2))
    pic.add(circle(88, 91, 2.5, PUPIL, None))
    pic.add(highlight(44, 92, 5, 14, 0.5, 0))
    hull = ["M101 58 Q109 7 140 9 Q162 13 157 44 L149 74 Z", ellipse_d(85, 58, 79, 19),
            "M9 58 H161 L147 118 Q143 135 124 135 H46 Q27 135 23 118 Z"]
    return pic, hull


def laundry_basket(name):
    """A wicker basket with a sock and a shirt sleeve hanging out of it."""
    pic = Picture(name, 180, 190)
    pic.add(path("M40 56 Q36 20 58 18 Q70 18 70 34 L68 60 Z", CORAL))
    pic.add(path("M92 56 Q100 14 130 8 Q152 6 156 24 Q140 24 126 34 Q118 44 116 58 Z", SKY))
    pic.add(line("M126 12 Q146 12 152 22", 4, WHITE, stroke_opacity=0.6))
    body = "M16 54 H164 L150 176 Q148 184 140 184 H40 Q32 184 30 176 Z"
    pic.add(path(body, WICKER))
    for y in (84, 112, 140, 166):
        pic.add(line(f"M{22 + (y - 54) * 0.1} {y} H{158 - (y - 54) * 0.1}", 4, WICKER_DARK, stroke_opacity=0.7))
    for x in range(40, 150, 22):
        pic.add(line(f"M{x} 66 L{x + (90 - x) * 0.08} 176", 3, WHITE, stroke_opacity=0.3))
    pic.add(rect(8, 46, 164, 22, 11, darken(WICKER, 0.12)))
    pic.add(rect(70, 92, 40, 14, 7, WICKER_DARK, OUTLINE, 3))
    hull = ["M37 58 Q32 15 58 15 Q74 15 73 34 L71 62 Z", "M89 58 Q98 10 130 5 Q155 2 160 27 L120 60 Z",
            rect_d(5, 43, 170, 28, 14), "M13 54 H167 L153 176 Q151 187 140 187 H40 Q29 187 27 176 Z"]
    return pic, hull


def slippers(name):
    """A pair of fluffy slippers with pompoms, one a little behind the other."""
    pic = Picture(name, 180, 96)
    out = []
    for dx, dy, shade in ((0, 0, LILAC), (56, 14, LILAC)):
        sole = (f"M{14 + dx} {62 + dy} Q{12 + dx} {38 + dy} {40 + dx} {36 + dy} H{92 + dx} "
                f"Q{116 + dx} {38 + dy} {118 + dx} {60 + dy} Q{118 + dx} {74 + dy} {102 + dx} {74 + dy} "
                f"H{28 + dx} Q{14 + dx} {74 + dy} {14 + dx} {62 + dy} Z")
        pic.add(path(sole, shade))
        pic.add(path(f"M{22 + dx} {58 + dy} Q{24 + dx} {28 + dy} {56 + dx} {26 + dy} Q{80 + dx} {28 + dy} "
                     f"{84 + dx} {56 + dy} Z", LILAC_LIGHT, OUTLINE, THIN))
        pic.add(circle(52 + dx, 26 + dy, 11, PINK, OUTLINE, THIN))
        pic.add(line(f"M{20 + dx} {68 + dy} H{110 + dx}", 3, darken(LILAC, 0.25)))
        out += [sole.replace(f"M{14 + dx} {62 + dy} Q{12 + dx}", f"M{11 + dx} {62 + dy} Q{9 + dx}"),
                rect_d(11 + dx, 33 + dy, 110, 44, 18), circle_d(52 + dx, 26 + dy, 11 + H),
                f"M{19 + dx} {58 + dy} Q{21 + dx} {25 + dy} {56 + dx} {23 + dy} "
                f"Q{83 + dx} {25 + dy} {87 + dx} {56 + dy} Z"]
    return pic, out


def hairbrush(name):
    pic = Picture(name, 170, 84)
    pic.add(rect(92, 32, 72, 22, 11, PINK))
    pic.add(ellipse(56, 42, 50, 34, PINK))
    pic.add(ellipse(56, 42, 36, 22, CREAM, OUTLINE, 3))
    for x, y in ((38, 34), (52, 30), (66, 30), (78, 36), (44, 48), (58, 46), (72, 48), (58, 58), (34, 46)):
        pic.add(circle(x, y, 3, OUTLINE, None))
    pic.add(circle(150, 43, 4, WHITE, OUTLINE, 2.5))
    pic.add(highlight(100, 38, 12, 3, 0.6, 0))
    hull = [ellipse_d(56, 42, 50 + H, 34 + H), rect_d(89, 29, 78, 28, 13)]
    return pic, hull


# (name, drawing, place: centre of the picture in room pixels, y down), as a game would offer them
THINGS = [
    ("Duck", duck, (372, RIM - 68)),
    ("Whale", whale, (712, RIM - 65)),
    ("Shampoo", shampoo, (548, 397)),
    ("Mirror", mirror, (1135, 336)),
    ("Toothbrushes", toothbrushes, (1044, BASIN - 78)),
    ("Soap", soap, (1236, BASIN - 48)),
    ("Hairbrush", hairbrush, (896, 410)),
    ("Towel", towel, (1448, 476)),
    ("ToiletPaper", toilet_paper, (1606, 590)),
    ("Potty", potty, (780, 818)),
    ("Slippers", slippers, (995, 740)),
    ("LaundryBasket", laundry_basket, (590, 850)),
]


# ------------------------------------------------------------ the room

def wall(pic):
    x0, y0, x1, _ = layouts.SCENE_BOX
    paint = pic.linear([(0, "#F3EAFB"), (1, "#E8DCF7")], 0, y0, 0, TILE_TOP, user=True)
    pic.add(rect(x0, y0, x1 - x0, TILE_TOP - y0, 0, paint, None))
    for row in range(-2, 3):
        for col in range(-3, 24):
            x = col * 96 + (48 if row % 2 else 0)
            y = 70 + row * 80
            pic.add(circle(x, y, 10, WHITE, None, opacity=0.6))
            pic.add(circle(x - 3, y - 3, 3, WHITE, None, opacity=0.9))
    room_kit.moulding(pic, "#D9C8F2")
    room_kit.tiles(pic, -240, TILE_TOP, x1, FLOOR, 60, "#D3F0F2", "#A9DCE0", WHITE)
    pic.add(rect(x0 - 10, TILE_TOP - 8, x1 - x0 + 20, 16, 0, "#9FD9DE", OUTLINE, 4))


def round_window(pic):
    """A round window with frosted glass and a little curtain, up where nothing goes."""
    glass = pic.linear([(0, "#A6DCF5"), (1, "#E3F5FC")])
    x, y = 820, 176
    pic.add(circle(x, y, 92, WHITE))
    pic.add(circle(x, y, 72, glass, OUTLINE, 4))
    pic.add(line(f"M{x} {y - 72} V{y + 72} M{x - 72} {y} H{x + 72}", 10, WHITE))
    pic.add(line(f"M{x} {y - 72} V{y + 72} M{x - 72} {y} H{x + 72}", 4, OUTLINE, stroke_opacity=0.25))
    pic.add(line(f"M{x - 48} {y - 30} L{x - 20} {y - 52} M{x - 46} {y} L{x - 2} {y - 36}", 6, WHITE,
                 stroke_opacity=0.7))


def bathtub(pic):
    """The tub with foam over its rim, a shower curtain drawn back at its left and a shelf above."""
    # the shower: rail, head, and the curtain gathered at the left
    pic.add(rect(230, 108, 420, 12, 6, STEEL))
    pic.add(line("M620 120 V200 Q620 216 604 216 H570", 8, STEEL_DARK))
    pic.add(path("M550 206 H590 L602 236 H538 Z", STEEL))
    curtain = pic.linear([(0, TEAL_LIGHT), (1, TEAL)], 0, 0, 1, 0)
    pic.add(path("M226 112 H330 Q300 300 318 520 Q280 540 246 524 Q216 300 226 112 Z", curtain))
    for x in (258, 290):
        pic.add(line(f"M{x} 124 Q{x - 8} 320 {x + 2} 514", 4, darken(TEAL, 0.2)))
    for x in range(240, 330, 22):
        pic.add(circle(x, 114, 6, SUN, OUTLINE, 3))
    # the shelf for the shampoo
    room_kit.shelf_board(pic, 470, 640, 486, WHITE, PORCELAIN_SHADE, SKY_LIGHT)
    # the tub
    tub = pic.linear([(0, WHITE), (1, PORCELAIN_SHADE)])
    for x in (330, 760):
        pic.add(path(f"M{x - 18} 770 Q{x - 24} 806 {x - 4} 812 H{x + 14} Q{x + 30} 806 {x + 20} 770 Z", SUN))
    pic.add(path(f"M262 {RIM} H842 Q846 700 780 770 H322 Q258 700 262 {RIM} Z", tub))
    pic.add(line(f"M300 {RIM + 60} Q320 690 360 730", 6, WHITE, stroke_opacity=0.8))
    pic.add(rect(246, RIM - 12, 612, 26, 13, WHITE))
    # foam between the two bath toys
    for x, y, r in ((468, RIM - 14, 22), (500, RIM - 26, 26), (536, RIM - 16, 22), (566, RIM - 24, 18),
                    (596, RIM - 12, 16)):
        pic.add(circle(x, y, r, WHITE, OUTLINE, 3))
    for x, y, r in ((520, RIM - 74, 10), (560, RIM - 62, 7), (486, RIM - 64, 6)):
        pic.add(circle(x, y, r, WHITE, OUTLINE, 2.5, fill_opacity=0.7))
        pic.add(circle(x - r * 0.35, y - r * 0.35, r * 0.3, WHITE, None))


def washbasin(pic):
    """The basin on its pedestal, its taps behind the rim."""
    pic.add(path(f"M1100 {BASIN + 60} H1174 L1182 {FLOOR + 24} Q1182 {FLOOR + 34} 1170 {FLOOR + 34} H1104 "
                 f"Q1092 {FLOOR + 34} 1092 {FLOOR + 24} Z", PORCELAIN_SHADE))
    pic.add(rect(1124, BASIN - 44, 26, 40, 8, STEEL))
    pic.add(path(f"M1124 {BASIN - 40} Q1124 {BASIN - 62} 1150 {BASIN - 62} H1168 V{BASIN - 48} H1150 Z", STEEL))
    pic.add(circle(1100, BASIN - 18, 10, SKY, OUTLINE, 3), circle(1174, BASIN - 18, 10, CORAL, OUTLINE, 3))
    basin = pic.linear([(0, WHITE), (1, PORCELAIN_SHADE)])
    pic.add(path(f"M978 {BASIN} H1296 Q1292 {BASIN + 70} 1210 {BASIN + 80} H1064 Q982 {BASIN + 70} 978 {BASIN} Z",
                 basin))
    pic.add(rect(966, BASIN - 10, 342, 22, 11, WHITE))


def small_shelf(pic):
    """A glass shelf on two little brackets for the hairbrush."""
    pic.add(rect(822, 444, 150, 12, 6, "#E6F7FC", OUTLINE, 4))
    for x in (840, 954):
        pic.add(circle(x, 460, 7, STEEL, OUTLINE, 3))


def towel_rail(pic):
    pic.add(rect(1360, 366, 176, 12, 6, STEEL))
    pic.add(circle(1360, 372, 11, STEEL_DARK), circle(1536, 372, 11, STEEL_DARK))


def toilet(pic):
    """The toilet at the right: the paper's holder on the wall beside it."""
    # the paper's holder: a plate on the wall, its arm reaching into the roll
    pic.add(rect(1660, 556, 22, 46, 8, STEEL))
    pic.add(rect(1628, 574, 40, 10, 5, STEEL_DARK, OUTLINE, 3))
    pic.add(rect(1700, 430, 190, 150, 24, WHITE))
    pic.add(rect(1740, 446, 44, 14, 7, STEEL, OUTLINE, 3))
    pic.add(path("M1690 600 H1900 Q1900 690 1840 720 L1850 800 H1740 L1750 720 Q1690 690 1690 600 Z",
                 pic.linear([(0, WHITE), (1, PORCELAIN_SHADE)])))
    pic.add(ellipse(1795, 596, 112, 22, SKY_LIGHT))
    pic.add(ellipse(1795, 592, 82, 12, WHITE, None))


def bath_mat(pic):
    """In front of the basin, where the slippers go."""
    pic.add(rect(880, 758, 240, 54, 27, "#FFB8C8"))
    pic.add(rect(896, 768, 208, 34, 17, "none", WHITE, 5, stroke_dasharray="14 10"))


def room_picture():
    pic = room_kit.room_picture(f"{FOLDER}/room")
    wall(pic)
    room_kit.checker_floor(pic, FLOOR, "#F4FBFF", "#CFE8F6", 96)
    round_window(pic)
    bathtub(pic)
    small_shelf(pic)
    washbasin(pic)
    towel_rail(pic)
    toilet(pic)
    bath_mat(pic)
    room_kit.tray(pic, "#F4FBFF")
    return pic


def build_room():
    return room_kit.build_room(room_picture(), THINGS, FOLDER, CAST)


def layout(room):
    return room_kit.scene_layout(room, PICTURE_NAME, CAST)
