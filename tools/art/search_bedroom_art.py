"""The Search game's bedroom: toys hide about a child's room, on the window sill behind the
curtains, on the wall shelves behind books and baskets, on the bed behind the pillow and in
the duvet's folds, under the bed behind its hanging duvet, in a tent of blankets, in the toy
chest and behind a bean bag. The front layer holds all that stands in front of a hiding
spot, so each toy peeks out of its place. The askers, MomCow and DadBull, stand at the left
as the game places them (search_art).
"""

import random

import layouts
from layouts import from_room, to_json
from search_art import asker_boxes, asker_keys, bubble_boxes, bubble_picture, check_scene, overlaps
from svgkit import (Picture, circle, ellipse, rect, path, line, polygon, group, highlight, round_star_d, darken,
                    num, OUTLINE, THIN, WHITE, SKY, SKY_LIGHT, SUN, SUN_LIGHT, CORAL, CORAL_LIGHT, PINK,
                    LILAC, MEADOW, MEADOW_DARK, MEADOW_LIGHT, ORANGE, WOOD, WOOD_LIGHT, WOOD_DARK)

W, H = 1920, 1080
NAME = "search/bedroom"
WIN_SCORE = 6
IDLE_SECONDS = 8
# the visitors peek in at the bottom right corner, clear of every hiding spot; the box is
# the widest visitor's (the calf's, horns and tail included) as the game places it
PEEK_AT = (645, -590)
VISITOR_HEIGHT = 260
PEEK_BOX = (PEEK_AT[0] - 0.48 * VISITOR_HEIGHT, PEEK_AT[1] - 10,
            PEEK_AT[0] + 0.48 * VISITOR_HEIGHT, PEEK_AT[1] + 1.19 * VISITOR_HEIGHT)
CAST = {**layouts.cast(["Cow1", "Cat"], onlookers=False, visitor_height=VISITOR_HEIGHT), "peekAt": list(PEEK_AT)}
ASKERS = ("MomCow", "DadBull")
ASKER_FEET = (-583, -425)
ASKER_HEIGHTS = (250, 250)
BUBBLE_REST = (-480, -10)
TOY_SCALE = 0.78

FLOOR = 690                  # where the wall meets the floor (SVG pixels, y down)
WALL = "#FDF0D5"
WALL_STRIPE = "#F8E2BC"
BOARDS = ("#E7B47C", "#D99D62")
PAINT = "#FBF7F0"            # the white-painted furniture
PAINT_SHADE = "#E6DCCB"
DUVET = "#8FC7F0"
DUVET_DARK = "#6FAFE0"
CURTAIN = "#C9B3EE"
TENT = "#FFD166"
TENT_STRIPE = "#FF9E7A"
TENT_INSIDE = "#7A5A6E"
CHEST = "#E5645A"
CHEST_LIGHT = "#F08A7E"
BEANBAG = "#7BC99A"


# --------------------------------------------------------------------- toys

def plane():
    pic = Picture(NAME + "/plane", 160, 110)
    # the far wing behind, the body, the near wing and the tail
    pic.add(path("M70 40 L96 8 Q104 2 110 8 L100 44 Z", darken(SKY, 0.12)))
    pic.add(path("M14 30 Q10 12 24 14 L44 44 Z", SKY))
    pic.add(path("M18 48 Q24 32 60 32 H120 Q150 34 152 56 Q150 78 120 80 H52 Q22 78 18 60 Z", CORAL))
    for x in (64, 86, 108):
        pic.add(circle(x, 50, 7, SKY_LIGHT, OUTLINE, THIN))
    pic.add(path("M66 66 L104 66 L82 104 Q76 110 70 104 Z", SKY))
    pic.add(line("M28 64 H50", 4, WHITE))
    pic.add(ellipse(154, 56, 5, 24, SUN, OUTLINE, THIN))
    pic.add(circle(152, 56, 5, OUTLINE, None))
    pic.add(highlight(70, 38, 20, 4, 0.6))
    return pic


def xylophone():
    pic = Picture(NAME + "/xylophone", 160, 110)
    colours = (CORAL, ORANGE, SUN, MEADOW, SKY, LILAC)
    pic.add(path("M8 34 L152 48 L152 62 L8 56 Z", WOOD, OUTLINE, THIN))
    pic.add(path("M8 84 L152 78 L152 92 L8 104 Z", WOOD, OUTLINE, THIN))
    for i, colour in enumerate(colours):
        x = 16 + i * 23
        top, bottom = 14 + i * 6, 104 - i * 4
        pic.add(rect(x, top, 19, bottom - top, 6, colour, OUTLINE, THIN))
        pic.add(circle(x + 9.5, top + 10, 2.5, WHITE, None), circle(x + 9.5, bottom - 10, 2.5, WHITE, None))
    # a mallet lying across
    pic.add(line("M100 8 L150 30", 6, OUTLINE))
    pic.add(line("M100 8 L150 30", 3, WOOD_LIGHT))
    pic.add(circle(96, 6, 8, CORAL_LIGHT, OUTLINE, THIN))
    return pic


def dinosaur():
    pic = Picture(NAME + "/dinosaur", 160, 130)
    green, light = "#6CC36A", "#B8E68E"
    for x, y, r in ((54, 44, 14), (76, 36, 16), (98, 40, 15), (118, 54, 12)):
        pic.add(path(f"M{x - r} {y + r} L{x} {y - r} L{x + r} {y + r} Z", ORANGE, OUTLINE, THIN))
    # tail, body, legs, neck and head
    pic.add(path("M120 74 Q150 80 156 102 Q136 92 112 98 Z", green))
    pic.add(ellipse(84, 80, 44, 32, green))
    for x in (56, 74, 96, 114):
        pic.add(rect(x - 9, 92, 18, 30, 8, green))
    pic.add(ellipse(84, 80, 44, 32, green, None))
    pic.add(path("M50 86 Q70 104 100 100 Q84 110 60 104 Z", light, None))
    pic.add(path("M56 72 Q38 66 34 46 L48 40 Q52 58 66 62 Z", green))
    pic.add(ellipse(34, 34, 26, 20, green))
    pic.add(circle(30, 28, 6, OUTLINE, None), circle(28, 26, 2, WHITE, None))
    pic.add(line("M14 42 Q24 48 36 44", 3))
    pic.add(ellipse(42, 42, 5, 3, PINK, None, opacity=0.8))
    for x, y in ((76, 70), (96, 64), (90, 84)):
        pic.add(circle(x, y, 4.5, light, None))
    return pic


def rocking_horse():
    pic = Picture(NAME + "/horse", 150, 140)
    coat, mane = "#E08A4A", "#8A4A2E"
    pic.add(path("M8 110 Q75 146 142 110 L140 122 Q75 158 10 122 Z", CHEST, OUTLINE, THIN))
    for x in (52, 68, 102, 118):
        pic.add(rect(x - 7, 76, 14, 46, 6, coat))
    pic.add(path("M124 62 Q146 66 144 98 Q134 86 122 80 Z", mane))
    pic.add(ellipse(86, 72, 42, 20, coat))
    pic.add(path("M46 40 Q60 50 62 78 H90 Q82 50 58 28 Z", coat))
    pic.add(path("M40 10 L44 2 Q50 8 50 16 Q60 16 62 30 Q62 42 54 46 L34 58 Q24 64 14 60 Q6 56 10 46 "
                 "L26 22 Q30 12 40 8 Z", coat))
    pic.add(path("M48 12 Q78 16 90 60 Q80 54 72 54 Q70 36 56 26 Z", mane, OUTLINE, THIN))
    pic.add(circle(38, 28, 4.5, OUTLINE, None), circle(37, 26, 1.6, WHITE, None))
    pic.add(ellipse(16, 52, 3, 2.5, OUTLINE, None))
    pic.add(line("M14 56 Q22 60 30 54", 2.5))
    pic.add(path("M70 54 Q86 48 102 54 L100 72 Q86 76 72 72 Z", SKY, OUTLINE, THIN))
    pic.add(highlight(100, 64, 10, 4, 0.5))
    return pic


def guitar():
    pic = Picture(NAME + "/guitar", 100, 160)
    pic.add(rect(42, 10, 16, 84, 4, WOOD_DARK))
    pic.add(rect(38, 2, 24, 22, 6, OUTLINE, None))
    for y in (8, 18):
        pic.add(circle(34, y, 4, SUN, OUTLINE, 2.5), circle(66, y, 4, SUN, OUTLINE, 2.5))
    body = ("M50 66 Q74 62 76 84 Q76 96 70 102 Q92 110 92 132 Q90 156 50 156 Q10 156 8 132 Q8 110 30 102 "
            "Q24 96 24 84 Q26 62 50 66 Z")
    pic.add(path(body, ORANGE))
    pic.add(circle(50, 108, 12, OUTLINE, None))
    pic.add(rect(34, 132, 32, 8, 4, WOOD_DARK, OUTLINE, 2.5))
    pic.add(line("M46 14 V136 M54 14 V136", 1.6, WHITE))
    pic.add(highlight(26, 128, 6, 12, 0.5, 20))
    return pic


def elephant():
    pic = Picture(NAME + "/elephant", 150, 130)
    skin, inner = "#A6B6DA", "#F7B8C4"
    pic.add(path("M128 82 Q142 84 144 96", "none", OUTLINE, 4))
    pic.add(ellipse(92, 84, 44, 34, skin))
    for x in (66, 100, 126):
        pic.add(ellipse(x, 114, 15, 12, skin))
        pic.add(ellipse(x, 116, 8, 5, darken(skin, 0.12), None))
    pic.add(path("M30 64 Q10 80 12 104 Q14 116 26 112 Q28 94 44 80 Z", skin))
    pic.add(circle(50, 52, 34, skin))
    pic.add(ellipse(78, 52, 24, 30, skin))
    pic.add(ellipse(80, 52, 14, 19, inner, None))
    pic.add(circle(40, 44, 5, OUTLINE, None), circle(38, 42, 1.8, WHITE, None))
    pic.add(ellipse(50, 62, 6, 4, PINK, None, opacity=0.8))
    pic.add(line("M18 96 H26 M16 104 H24", 2.5))
    pic.add(highlight(44, 30, 10, 6, 0.45, -20))
    return pic


def trumpet():
    pic = Picture(NAME + "/trumpet", 160, 90)
    gold, light = "#F4C030", SUN_LIGHT
    pic.add(path("M26 30 H110 Q122 30 122 42 V56 Q122 68 110 68 H46", "none", OUTLINE, 14))
    pic.add(path("M26 30 H110 Q122 30 122 42 V56 Q122 68 110 68 H46", "none", gold, 7))
    pic.add(path("M104 22 Q140 16 154 4 V84 Q140 72 104 66 Z", gold))
    pic.add(ellipse(154, 44, 6, 40, light, OUTLINE, THIN))
    pic.add(rect(6, 24, 22, 12, 5, gold, OUTLINE, THIN))
    for x in (58, 72, 86):
        pic.add(rect(x - 5, 12, 10, 50, 4, gold, OUTLINE, THIN))
        pic.add(circle(x, 10, 6, light, OUTLINE, THIN))
    pic.add(highlight(126, 30, 12, 4, 0.6, -12))
    return pic


def flashlight():
    pic = Picture(NAME + "/flashlight", 150, 90)
    blue = "#4DA3E8"
    for angle in (-30, -15, 0, 15, 30):
        pic.add(group(line("M128 45 H146", 5, SUN), f"rotate({angle} 118 45)"))
    pic.add(rect(10, 28, 80, 34, 14, blue))
    pic.add(path("M86 24 L116 14 Q124 45 116 76 L86 66 Z", darken(blue, 0.12)))
    pic.add(ellipse(118, 45, 8, 31, SUN_LIGHT, OUTLINE, THIN))
    pic.add(rect(40, 38, 20, 14, 6, CORAL, OUTLINE, THIN))
    pic.add(line("M18 36 V54", 3, WHITE, stroke_opacity=0.7))
    pic.add(highlight(30, 34, 14, 3, 0.6))
    return pic


TOYS = [("Plane", plane), ("Xylophone", xylophone), ("Dinosaur", dinosaur), ("Horse", rocking_horse),
        ("Guitar", guitar), ("Elephant", elephant), ("Trumpet", trumpet), ("Flashlight", flashlight)]


# ------------------------------------------------------------- the hiding spots
# Each spot is where a toy's bottom rests (SVG pixels, y down) and what stands in front of it;
# the toy is centred over its rest. The sill and shelves hang on the wall, the bed and the
# armchair stand at its foot, the tent, the chest and the bean bag further into the room.
# What stands in front hides about a third of the toy, so each is named at a glance. Two spots
# side by side stand at least a toy's width apart, so that two toys never cover each other.

SILL = 405
SHELF_TOP, SHELF_LOW = 245, 415
SEAT = 604
BED_TOP = 604
UNDER_BED = 792
TENT_FLOOR = 858
CHEST_REST = 912     # nominal: a toy in the chest sinks behind its front by a third of its height
BAG_REST = 962
COVER = 0.36          # of a toy's height hidden by what stands in front of it
CURTAIN_COVER = 0.3   # of a toy's width hidden by a curtain
UNDER_BED_COVER = 0.22  # of a toy's height hidden by the duvet's hem: less, as the shade under the bed is dark

HIDING = [
    (528, SILL, "curtain_left"), (648, SILL, "pot"), (766, SILL, "lying_books"), (884, SILL, "curtain_right"),
    (1065, SHELF_TOP, "books"), (1190, SHELF_TOP, "basket"), (1315, SHELF_TOP, "cup"),
    (1065, SHELF_LOW, "box"), (1190, SHELF_LOW, "plant"), (1315, SHELF_LOW, "books"),
    (1475, SHELF_LOW, "basket"), (1595, SHELF_LOW, "books"),
    (1030, SEAT, "cushion"), (1160, SEAT, "cushion"),
    (1300, BED_TOP, "fold"), (1434, BED_TOP, "fold"), (1575, BED_TOP, "pillow"),
    (1300, UNDER_BED, "duvet"), (1440, UNDER_BED, "duvet"), (1580, UNDER_BED, "duvet"),
    (1086, TENT_FLOOR, "tent"),
    (1275, CHEST_REST, "chest"), (1405, CHEST_REST, "chest"),
    (1040, BAG_REST, "beanbag"),
]
SINK = 6   # a toy stands a little into what it rests on


def keep_out():
    return list(asker_boxes(ASKER_FEET, ASKERS, ASKER_HEIGHTS)) + bubble_boxes(BUBBLE_REST) + [PEEK_BOX]


def toy_size(pic):
    return [round(pic.Width * TOY_SCALE), round(pic.Height * TOY_SCALE)]


def hiding_places(toys):
    """Each toy's three hiding spots: (x, rest, kind, width, height), drawn from HIDING."""
    rng = random.Random(30)
    spots = list(HIDING)
    rng.shuffle(spots)
    out = []
    for i, (_, pic) in enumerate(toys):
        w, h = toy_size(pic)
        out.append([(x, y, kind, w, h) for x, y, kind in spots[3 * i:3 * i + 3]])
    return out


def toy_centre(x, rest, h, kind=""):
    if kind == "chest":
        # in the chest, a third of the toy down behind its front whatever its height
        rest = CHEST_BOX[2] + h * COVER - SINK
    return x, rest + SINK - h / 2


# -------------------------------------------------------------------- the room

def wall_and_floor(pic):
    wall = pic.linear([(0, WALL), (1, "#FBE6C4")], 0, 0, 0, FLOOR, user=True)
    pic.add(rect(0, 0, W, FLOOR, 0, wall, None))
    for x in range(0, W, 80):
        pic.add(rect(x + 30, 0, 20, FLOOR, 0, WALL_STRIPE, None, opacity=0.7))
    rng = random.Random(7)
    for row in range(5):
        for col in range(12):
            x, y = col * 170 + (85 if row % 2 else 0) + rng.randint(-10, 10), 70 + row * 130
            pic.add(path(round_star_d(x, y, 11, 5, soft=0.4), WHITE, None, opacity=0.9))
    boards = pic.linear([(0, BOARDS[0]), (1, BOARDS[1])], 0, FLOOR, 0, H, user=True)
    pic.add(rect(0, FLOOR, W, H - FLOOR, 0, boards, None))
    for y in (760, 850, 960):
        pic.add(line(f"M0 {y} H{W}", 4, darken(BOARDS[0], 0.14)))
    for i in range(16):
        y0 = (FLOOR, 760, 850, 960)[i % 4]
        y1 = (760, 850, 960, H)[i % 4]
        x = 70 + i * 123
        pic.add(line(f"M{x} {y0} V{y1}", 3, darken(BOARDS[0], 0.12)))
    pic.add(rect(-10, FLOOR - 14, W + 20, 26, 0, WHITE, OUTLINE, 5))


WINDOW = (480, 930)


def window(pic):
    left, right = WINDOW
    glass = pic.linear([(0, "#7FCBF2"), (1, "#D6F1FC")], 0, 120, 0, 380, user=True)
    pic.add(rect(left, 110, right - left, 290, 20, WHITE))
    pic.add(rect(left + 20, 130, right - left - 40, 250, 10, glass, OUTLINE, 4))
    pic.add(path(f"M{left + 20} 330 Q600 290 690 318 Q780 296 {right - 20} 320 V370 Q{right - 20} 380 "
                 f"{right - 30} 380 H{left + 30} Q{left + 20} 380 {left + 20} 370 Z", MEADOW_LIGHT, OUTLINE, 4))
    pic.add(circle(800, 200, 30, SUN, OUTLINE, 4))
    pic.add(path("M600 200 Q606 180 628 184 Q640 168 660 180 Q684 178 682 200 Z", WHITE, OUTLINE, 3,
                 stroke_opacity=0.5))
    mid = (left + right) / 2
    pic.add(rect(mid - 8, 130, 16, 250, 0, WHITE, OUTLINE, 4))
    pic.add(rect(left + 20, 247, right - left - 40, 14, 0, WHITE, OUTLINE, 4))
    pic.add(rect(left - 30, SILL, right - left + 60, 24, 10, PAINT))
    pic.add(rect(left - 30, 78, right - left + 60, 18, 9, WOOD_DARK))


def shelves(pic):
    """A shelf unit hung on the wall and a shelf above the bed, with their brackets."""
    left, right = 995, 1385
    pic.add(rect(left, 120, right - left, SHELF_LOW - 120 + 24, 14, PAINT_SHADE))
    pic.add(rect(left - 10, 110, 20, SHELF_LOW - 84, 8, PAINT))
    pic.add(rect(right - 10, 110, 20, SHELF_LOW - 84, 8, PAINT))
    for y in (SHELF_TOP, SHELF_LOW):
        pic.add(rect(left - 14, y, right - left + 28, 24, 8, PAINT))
    pic.add(rect(1410, SHELF_LOW, 250, 24, 8, PAINT))
    for bx in (1440, 1630):
        pic.add(path(f"M{bx - 14} {SHELF_LOW + 24} H{bx + 14} L{bx} {SHELF_LOW + 60} Z", PAINT, OUTLINE, 4))


def armchair(pic):
    x0, x1 = 975, 1215
    pic.add(rect(x0 + 20, 470, x1 - x0 - 40, 150, 40, CORAL_LIGHT))
    pic.add(rect(x0 + 10, SEAT - 4, x1 - x0 - 20, 60, 18, CORAL))
    for x in (x0 + 30, x1 - 46):
        pic.add(rect(x, SEAT + 54, 16, FLOOR + 40 - SEAT - 54, 6, WOOD_DARK))
    for x in (x0 - 6, x1 - 34):
        pic.add(rect(x, 540, 40, 110, 20, CORAL))


BED = (1215, 1710)


def bed(pic):
    left, right = BED
    # the headboard, the foot, the shade under it, the mattress; the duvet is in the front layer
    pic.add(rect(right - 70, 430, 70, UNDER_BED - 430 + 10, 30, PAINT))
    pic.add(circle(right - 35, 480, 14, SUN, OUTLINE, 4))
    pic.add(rect(left - 20, 520, 46, UNDER_BED - 520 + 10, 20, PAINT))
    pic.add(rect(left + 26, UNDER_BED - 120, right - left - 96, 124, 0, "#8A6A5E", None, opacity=0.5))
    pic.add(rect(left + 10, BED_TOP - 24, right - left - 80, 40, 16, WHITE))


TENT_APEX = (1086, 610)
TENT_BASE = (928, 1244)
TENT_TIE = 800


def tent_inside(pic):
    """The rope the tent's blanket hangs over, from the armchair's arm to the bed, and the dark inside."""
    floor = TENT_FLOOR + 8
    pic.add(line(f"M990 548 L{TENT_APEX[0]} {TENT_APEX[1]} L{BED[0] + 2} 530", 4))
    pic.add(path(f"M{TENT_APEX[0]} {TENT_APEX[1]} L{TENT_BASE[1]} {floor} H{TENT_BASE[0]} Z", TENT_INSIDE, OUTLINE,
                 4))
    pic.add(ellipse(TENT_APEX[0], floor - 8, 110, 14, darken(TENT_INSIDE, 0.2), None, opacity=0.6))


CHEST_BOX = (1222, 1458, 890)   # left, right, top of its front


def chest_lid(pic):
    """The toy chest's open lid, standing up behind the toys in it."""
    left, right, top = CHEST_BOX
    lid = top - UNDER_BED - 12
    pic.add(rect(left + 6, top - lid, right - left - 12, lid + 6, 12, darken(CHEST, 0.18)))
    pic.add(rect(left + 22, top - lid + 14, right - left - 44, lid - 24, 8, darken(CHEST, 0.32), None))


def rugs(pic):
    fx, fy = ASKER_FEET
    x, y = fx + W / 2, H / 2 - fy
    pic.add(ellipse(x + 260, y - 40, 420, 70, "#F6C6D6"))
    pic.add(ellipse(x + 260, y - 40, 360, 54, "none", WHITE, 6, stroke_dasharray="20 14", stroke_opacity=0.8))


def garland(pic):
    for i, colour in enumerate((CORAL, SUN, SKY, MEADOW, PINK)):
        x = 190 + i * 52
        pic.add(polygon([(x - 18, 306 + i * 3), (x + 18, 308 + i * 3), (x, 344 + i * 3)], colour, OUTLINE, 3))
    pic.add(line("M160 300 Q300 330 440 318", 3))


def bedroom_picture():
    pic = Picture(NAME + "/bedroom", W, H)
    wall_and_floor(pic)
    window(pic)
    garland(pic)
    shelves(pic)
    rugs(pic)
    armchair(pic)
    bed(pic)
    tent_inside(pic)
    chest_lid(pic)
    return pic


# ------------------------------------------------------------- the front layer

def book_row(x, y, w, top, seed):
    """Books standing on a shelf, as wide as the toy behind them, the tallest reaching `top`."""
    rng = random.Random(seed)
    out, at = "", x - w / 2 - 6
    colours = [CORAL, SKY, MEADOW, SUN, LILAC, ORANGE, PINK]
    rng.shuffle(colours)
    i = 0
    while at < x + w / 2 - 8:
        bw, bh = rng.randint(16, 22), rng.uniform(0.8, 1.0) * (y - top)
        out += rect(at, y - bh, bw, bh, 4, colours[i % len(colours)], OUTLINE, 4)
        out += line(f"M{num(at + 4)} {num(y - bh + 8)} H{num(at + bw - 4)}", 3, WHITE, stroke_opacity=0.7)
        at += bw + 1
        i += 1
    return out


def front_piece(kind, x, y, w, h, seed):
    """What stands in front of a toy of size (w, h) resting at (x, y); its top hides a third of the toy."""
    top = round(y + SINK - h * COVER)
    c = y - top            # how high the piece reaches above the rest
    half = w / 2 + 10
    if kind == "pot":
        return (ellipse(x - 24, top + 4, 26, 12, MEADOW, OUTLINE, 4) + ellipse(x + 24, top + 6, 24, 11,
                                                                                 MEADOW_DARK, OUTLINE, 4)
                + path(f"M{x - half + 6} {top + 10} H{x + half - 6} L{x + half - 16} {y} H{x - half + 16} Z",
                       "#E58A5C")
                + rect(x - half, top + 4, 2 * half, 16, 8, "#F0A47C"))
    if kind == "books":
        return book_row(x, y, w, top, seed)
    if kind == "lying_books":
        out, n = "", 3
        step = c / n
        for i, colour in enumerate((SKY, SUN, CORAL)):
            out += rect(x - half + i * 6, y - (i + 1) * step, 2 * half - i * 12, step, 5, colour, OUTLINE, 4)
        return out
    if kind == "basket":
        straw = "#E9BE74" if seed % 2 else "#DDB4E8"
        out = path(f"M{x - half} {top + 8} H{x + half} L{x + half - 10} {y} H{x - half + 10} Z", straw)
        for i in range(1, 5):
            out += line(f"M{num(x - half + i * half / 2.5)} {top + 8} L{num(x - half + 10 + i * (half - 10) / 2.5)} {y}",
                        4, darken(straw, 0.2))
        out += line(f"M{x - half + 4} {(top + y) / 2 + 4} H{x + half - 4}", 4, darken(straw, 0.2))
        return out + rect(x - half - 6, top, 2 * half + 12, 14, 7, straw)
    if kind == "cup":
        out = ""
        for i, colour in enumerate((CORAL, MEADOW, LILAC)):
            d = f"M{x - 20 + i * 18} {top + 6} L{x - 26 + i * 22} {top - 18}"
            out += line(d, 9, OUTLINE) + line(d, 5, colour)
        out += path(f"M{x - half + 8} {top} H{x + half - 8} L{x + half - 14} {y} H{x - half + 14} Z", SKY)
        return out + path(round_star_d(x, (top + y) / 2, 12, 6), SUN, OUTLINE, 3)
    if kind == "plant":
        out = ""
        for dx, dy, angle in ((-30, -4, -50), (0, -10, 0), (30, -4, 50)):
            out += group(ellipse(x + dx, top + dy, 11, 18, MEADOW, OUTLINE, 4),
                         f"rotate({angle} {x + dx} {top + dy})")
        return out + path(f"M{x - half + 10} {top + 6} H{x + half - 10} L{x + half - 18} {y} H{x - half + 18} Z",
                          SUN_LIGHT) + rect(x - half + 6, top, 2 * half - 12, 14, 7, SUN)
    if kind == "box":
        return (rect(x - half, top, 2 * half, c, 8, MEADOW_LIGHT)
                + rect(x - 26, top + c / 2 - 10, 52, 20, 6, WHITE, OUTLINE, 3))
    if kind == "cushion":
        colour = SUN if x < 1100 else MEADOW_LIGHT
        return (path(f"M{x - half} {y + 8} Q{x - half - 6} {top + 6} {x - half + 18} {top - 4} Q{x} {top + 6} "
                     f"{x + half - 18} {top - 4} Q{x + half + 6} {top + 6} {x + half} {y + 8} "
                     f"Q{x} {y + 16} {x - half} {y + 8} Z", colour)
                + circle(x, (top + y) / 2 + 2, 6, WHITE, OUTLINE, 3))
    if kind == "fold":
        return (path(f"M{x - half - 20} {y + 12} Q{x - half} {top + 4} {x} {top} Q{x + half} {top + 4} "
                     f"{x + half + 20} {y + 12} Z", DUVET)
                + line(f"M{x - half / 2} {top + 14} Q{x} {top + 6} {x + half / 2} {top + 14}", 4, WHITE,
                       stroke_opacity=0.6))
    if kind == "pillow":
        return (path(f"M{x - half} {y + 8} Q{x - half - 10} {top + 10} {x - half + 8} {top - 8} Q{x} {top + 2} "
                     f"{x + half - 8} {top - 10} Q{x + half + 10} {top + 10} {x + half} {y + 8} "
                     f"Q{x} {y + 16} {x - half} {y + 8} Z", WHITE)
                + line(f"M{x - half + 24} {top + 16} Q{x} {top + 24} {x + half - 24} {top + 12}", 3, PAINT_SHADE))
    if kind == "beanbag":
        return (path(f"M{x - half - 30} {y + 14} Q{x - half - 36} {top + 10} {x - half} {top - 2} "
                     f"Q{x} {top - 16} {x + half} {top - 2} Q{x + half + 36} {top + 10} {x + half + 30} {y + 14} "
                     f"Q{x} {y + 30} {x - half - 30} {y + 14} Z", BEANBAG)
                + line(f"M{x - half + 6} {top + 22} Q{x} {top + 40} {x + half - 6} {top + 22}", 4,
                       darken(BEANBAG, 0.2))
                + circle(x, top + 31, 7, darken(BEANBAG, 0.15), OUTLINE, 3)
                + highlight(x - half / 2, top + 10, 20, 6, 0.45, -10))
    return ""   # the curtains, the duvet, the tent and the chest are drawn whole


def curtains(places):
    """Each curtain hangs from the rod and falls, tied back, to just over a third of the toy beside it."""
    left, right = WINDOW
    by_kind = {kind: (x, w) for x, _, kind, w, _ in places}
    out = ""
    for kind, outer in (("curtain_left", left - 36), ("curtain_right", right + 36)):
        side = -1 if kind == "curtain_left" else 1
        if kind in by_kind:
            x, w = by_kind[kind]
            foot = x + side * (w / 2 - w * CURTAIN_COVER)
        else:
            foot = outer - side * 60
        tie = foot - side * 24
        inner_top = outer - side * 150
        d = (f"M{outer} 86 H{inner_top} Q{num(inner_top + side * 30)} 220 {num(tie)} 290 "
             f"Q{num(foot + side * 10)} 340 {num(foot)} {SILL + 22} H{outer} Z")
        out += path(d, CURTAIN)
        mid = (outer + tie) / 2
        out += line(f"M{num(mid)} 110 Q{num(mid + 4)} 260 {num(mid)} {SILL + 14}", 4, darken(CURTAIN, 0.15))
        out += ellipse(tie + side * 16, 292, 16, 10, SUN, OUTLINE, 4)
    return out


def duvet(places):
    """The duvet over the bed and hanging down its side, crumpled: its scalloped hem falls to hide the
    top of each toy under the bed, about a fifth of it whatever its height (the scallops dip 10 lower)."""
    left, right = BED[0], BED[1] - 50
    falls = sorted((x, UNDER_BED + SINK - h * (1 - UNDER_BED_COVER) - 10) for x, _, kind, _, h in places
                   if kind == "duvet")
    falls = falls or [(left, UNDER_BED - 70)]

    def hem(at):
        if at <= falls[0][0]:
            return falls[0][1]
        for (x0, y0), (x1, y1) in zip(falls, falls[1:]):
            if at <= x1:
                return y0 + (y1 - y0) * (at - x0) / (x1 - x0)
        return falls[-1][1]

    d = f"M{left} {BED_TOP - 6} H{right} V{num(hem(right))}"
    x = right
    while x > left + 30:
        d += f" Q{x - 28} {num(hem(x - 28) + 20)} {x - 56} {num(hem(x - 56))}"
        x -= 56
    d += f" L{left} {num(hem(left))} Z"
    out = path(d, DUVET)
    top = min(y for _, y in falls)
    rng = random.Random(2)
    for i in range(9):
        cx, cy = left + 30 + i * 50, rng.randint(BED_TOP + 20, round(top) - 16)
        out += path(round_star_d(cx, cy, 10, 5, soft=0.4), WHITE, None, opacity=0.85)
    out += line(f"M{left + 10} {BED_TOP + 8} H{right - 10}", 5, DUVET_DARK)
    return out


def tent():
    """Two striped flaps of a blanket over a rope, tied back at the sides of its door."""
    (ax, ay), floor = TENT_APEX, TENT_FLOOR + 8
    out = ""
    for outer, inner in ((TENT_BASE[0], 1000), (TENT_BASE[1], 1172)):
        side = -1 if outer < ax else 1
        tie_x = inner + side * 4
        d = (f"M{ax} {ay} L{outer} {floor} H{inner} L{tie_x} {TENT_TIE} "
             f"Q{num(ax + side * 30)} {num((ay + TENT_TIE) / 2 + 20)} {ax} {ay + 20} Z")
        out += path(d, TENT)
        for t in (0.4, 0.72):
            oy = ay + (floor - ay) * t
            ox = ax + (outer - ax) * t
            ix = ax + side * 20 + (tie_x - ax - side * 20) * min(1.0, (oy - ay) / (TENT_TIE - ay))
            out += line(f"M{num(ox + side * 4)} {num(oy)} L{num(ix - side * 4)} {num(oy)}", 12, TENT_STRIPE)
        out += path(d, "none")
        out += ellipse(tie_x + side * 6, TENT_TIE, 12, 8, CORAL, OUTLINE, 3)
    return out


def chest(places):
    left, right, top = CHEST_BOX
    out = rect(left, top, right - left, H - top + 20, 14, CHEST)
    out += rect(left - 6, top - 4, right - left + 12, 24, 10, CHEST_LIGHT)
    for x in (left + 50, right - 50):
        out += rect(x - 10, top + 30, 20, 80, 6, SUN, OUTLINE, 4)
    out += path(round_star_d((left + right) / 2, top + 62, 26, 12), SUN, OUTLINE, 4)
    return out


def front_picture(toys):
    places = [p for own in hiding_places(toys) for p in own]
    pic = Picture(NAME + "/bedroom_front", W, H)
    pic.add(curtains(places))
    pic.add(duvet(places))
    for i, (x, y, kind, w, h) in enumerate(places):
        if kind != "beanbag":
            pic.add(front_piece(kind, x, y, w, h, i))
    pic.add(tent())
    pic.add(chest(places))
    # the bean bag last: it stands furthest into the room
    for i, (x, y, kind, w, h) in enumerate(places):
        if kind == "beanbag":
            pic.add(front_piece(kind, x, y, w, h, i))
    return pic


# ------------------------------------------------------------------- layout

def layout(toys):
    items = []
    for (name, pic), own in zip(toys, hiding_places(toys)):
        items.append({"name": name, "sprite": layouts.asset(pic), "size": toy_size(pic),
                      "spots": [from_room(*toy_centre(x, y, h, kind)) for x, y, kind, _, h in own]})
    return {
        **layouts.scene_keys(layouts.asset(bedroom_picture()), "Bedroom", idle=IDLE_SECONDS, win_score=WIN_SCORE,
                             cast=CAST),
        "front": f"pictures/{NAME}/bedroom_front.svg",
        "items": items,
        **asker_keys(ASKER_FEET, ASKERS, ASKER_HEIGHTS, BUBBLE_REST, f"pictures/{NAME}/bubble.svg"),
    }


def check_keep_out(scene):
    """No toy under the peeking visitor (the askers and the bubble are held by check_scene)."""
    for item in scene["items"]:
        w, h = item["size"]
        for x, y in item["spots"]:
            if overlaps((x - w / 2, y - h / 2, x + w / 2, y + h / 2), PEEK_BOX, 10):
                raise ValueError(f"bedroom: {item['name']} at {x, y} would be under the peeking visitor")


def write_all(write_text, write_picture):
    """Writes the bedroom, its front, the bubble, the toys and the layout; returns the files."""
    toys = [(name, draw()) for name, draw in TOYS]
    if len(toys) < WIN_SCORE or len(HIDING) < 3 * len(toys):
        raise ValueError(f"the bedroom needs a toy per point and three spots per toy ({len(HIDING)} spots)")
    scene = layout(toys)
    check_scene("bedroom", ASKER_FEET, ASKERS, ASKER_HEIGHTS, BUBBLE_REST,
                [(*item["size"], item["spots"]) for item in scene["items"]])
    check_keep_out(scene)
    pictures = [bedroom_picture(), front_picture(toys), bubble_picture(NAME + "/bubble", WHITE, LILAC)]
    pictures += [pic for _, pic in toys]
    return [write_picture(p) for p in pictures] + [write_text(f"{NAME}/layout.json", to_json(scene))]
