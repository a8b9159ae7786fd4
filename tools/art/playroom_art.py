"""The Sorting game's playroom: toys go into the toy box, books onto the bookcase.

The toy box's lid swings up behind it while a thing is held, showing the toys
inside; the bookcase's two doors swing out to both sides, showing its shelves
of books. The thing in play waits on the little round table between them.
Every target picture (body, inside, closed door) is drawn on its target's own
canvas, so they all stand at the target's middle; the sign and the open door
are pictures of their own.
"""

from svgkit import (Picture, circle, ellipse, rect, path, line, polygon, group, highlight, darken, round_star_d,
                    OUTLINE, LINE, THIN, WHITE, CREAM, SUN, SUN_LIGHT, CORAL, CORAL_LIGHT, SKY, SKY_LIGHT, LILAC,
                    LILAC_LIGHT, MEADOW, MEADOW_DARK, MEADOW_LIGHT, ORANGE, PINK, WOOD, WOOD_LIGHT, WOOD_DARK)
import fit_check
import sorting_kit

W, H = 1920, 1080
FOLDER = "sorting/playroom"
T = sorting_kit.THING

# targets: layout middle and canvas size
TOYBOX_AT, TOYBOX = (-330, -150), (360, 340)
BOOKCASE_AT, BOOKCASE = (315, 65), (340, 540)
SPOT = (-20, -105)
VISITOR_X = -20
WIN_SCORE = 8
# a thing counts when let go over the front of its target (the bookcase's is the taller)
DROP_TOLERANCE = (175, 262)
CAST = ["Cat", "Bear", "MomCow", "Dog", "Lisa"]

BOX_FRONT = "#FFF6E2"
BOX_SHADE = "#F6E2BC"
BOX_TRIM = "#6FB4E0"
CASE_WHITE = "#FBF7F0"
CASE_SHADE = "#E9DFD0"
DOOR_GREEN = "#BFE6C8"
DUCK = "#FFD447"
BOOK_RED = "#E8605A"
BOOK_BLUE = "#4D8FE0"
BOOK_GREEN = "#5DBB6A"
BOOK_ORANGE = "#FFA23F"
BOOK_PURPLE = "#A57BD8"
PAGES = "#FFF8E6"


def _pic(name, w=T, h=T):
    return Picture(f"{FOLDER}/{name}", w, h)


# --------------------------------------------------------------- the toys

def duck():
    """A rubber duck."""
    pic = _pic("duck")
    pic.add(path("M22 92 Q20 140 80 140 Q134 140 138 96 Q140 72 120 74 Q104 76 96 86 Q70 82 50 84 Q30 80 22 92 Z",
                 DUCK))
    pic.add(path("M60 100 Q80 96 102 106 Q90 124 64 118 Q54 112 60 100 Z", "#FFE98C", OUTLINE, THIN))
    pic.add(circle(58, 56, 34, DUCK))
    pic.add(path("M24 58 Q6 56 4 66 Q10 74 28 70 Z", ORANGE, OUTLINE, THIN))
    pic.add(circle(56, 48, 6, OUTLINE, None), circle(54, 46, 2, WHITE, None))
    pic.add(ellipse(70, 62, 7, 4, "#FF8FA3", None, opacity=0.55))
    pic.add(highlight(70, 36, 10, 5, 0.6, -20))
    return pic


def blocks():
    """Three wooden blocks, two side by side and one on top, each with its own shape on it."""
    pic = _pic("blocks")
    cubes = [(14, 80, CORAL), (80, 80, SKY), (47, 18, MEADOW)]
    for x, y, colour in cubes:
        pic.add(rect(x, y, 62, 62, 10, colour))
        pic.add(rect(x + 8, y + 8, 46, 46, 6, darken(colour, -0.0), WHITE, 4, stroke_opacity=0.75))
    pic.add(path(round_star_d(45, 111, 17, 8, soft=0.3), SUN, OUTLINE, 3))
    pic.add(circle(111, 111, 15, SUN, OUTLINE, 3))
    pic.add(path("M78 34 L94 62 H62 Z", SUN, OUTLINE, 3))
    return pic


def boat():
    """A toy sailing boat."""
    pic = _pic("boat")
    pic.add(line("M76 20 V104", 6, WOOD_DARK))
    pic.add(path("M82 24 Q126 64 132 100 H82 Z", WHITE))
    pic.add(path("M70 34 Q40 70 30 100 H70 Z", CORAL))
    pic.add(path("M76 14 L100 22 L76 30 Z", SUN, OUTLINE, 3))
    pic.add(path("M10 104 H148 Q140 140 112 142 H44 Q18 140 10 104 Z", BOOK_BLUE))
    pic.add(line("M18 118 H142", 5, WHITE, stroke_opacity=0.7))
    for x in (48, 80, 112):
        pic.add(circle(x, 128, 5, WHITE, OUTLINE, 2.5))
    return pic


def spinning_top():
    pic = _pic("top")
    pic.add(rect(72, 8, 16, 34, 6, WOOD))
    pic.add(path("M14 80 Q20 40 80 38 Q140 40 146 80 Q140 108 80 148 Q20 108 14 80 Z", CORAL))
    pic.add(path("M18 70 Q80 58 142 70 L144 84 Q80 72 16 84 Z", SUN, None))
    pic.add(path("M28 100 Q80 90 132 100 L122 112 Q80 104 38 112 Z", SKY, None))
    pic.add(path("M14 80 Q20 40 80 38 Q140 40 146 80 Q140 108 80 148 Q20 108 14 80 Z", "none"))
    pic.add(line("M80 148 V156", 6))
    pic.add(highlight(46, 56, 14, 6, 0.55, -14))
    return pic


def robot():
    pic = _pic("robot")
    pic.add(line("M80 22 V6", 4), circle(80, 6, 6, CORAL, OUTLINE, 3))
    pic.add(rect(44, 20, 72, 50, 14, "#B9C3CE"))
    pic.add(circle(64, 44, 9, WHITE, OUTLINE, 3), circle(96, 44, 9, WHITE, OUTLINE, 3))
    pic.add(circle(64, 44, 4, OUTLINE, None), circle(96, 44, 4, OUTLINE, None))
    pic.add(rect(66, 58, 28, 6, 3, OUTLINE, None))
    pic.add(rect(18, 84, 18, 40, 8, "#B9C3CE"), rect(124, 84, 18, 40, 8, "#B9C3CE"))
    pic.add(rect(36, 74, 88, 58, 12, "#8FA6C0"))
    pic.add(rect(60, 88, 40, 28, 6, SKY_LIGHT, OUTLINE, 3))
    pic.add(circle(72, 102, 5, CORAL, None), circle(88, 102, 5, SUN, None))
    pic.add(rect(46, 132, 24, 20, 6, "#B9C3CE"), rect(90, 132, 24, 20, 6, "#B9C3CE"))
    pic.add(highlight(56, 30, 9, 4, 0.6))
    return pic


# -------------------------------------------------------------- the books

def closed_book(name, cover, mark):
    """A book standing a little turned, its spine at the left and its pages showing at the right."""
    pic = _pic(name)
    pic.add(path("M112 24 L132 34 V140 L112 132 Z", PAGES))
    pic.add(line("M116 44 L128 50 M116 64 L128 70 M116 84 L128 90 M116 104 L128 110 M116 124 L128 128", 2.5,
                 "#D9C9A8"))
    pic.add(path("M28 14 H112 V132 H28 Q18 132 18 122 V24 Q18 14 28 14 Z", cover))
    pic.add(path("M30 14 V132", "none", darken(cover, 0.25), 5))
    pic.add(path("M112 132 L132 140 H40 Q30 140 28 132 Z", darken(cover, 0.15)))
    pic.add(mark)
    pic.add(highlight(44, 36, 5, 12, 0.45))
    return pic


def book_star():
    return closed_book("book_star", BOOK_RED, path(round_star_d(72, 72, 30, 14, soft=0.3), SUN, OUTLINE, THIN))


def book_fish():
    mark = (path("M92 72 L112 56 Q108 72 112 88 Z", CORAL_LIGHT, OUTLINE, 3) +
            path("M40 72 Q56 48 80 52 Q96 58 96 72 Q96 86 80 92 Q56 96 40 72 Z", SUN_LIGHT, OUTLINE, 3) +
            circle(56, 68, 4, OUTLINE, None))
    return closed_book("book_fish", BOOK_BLUE, mark)


def book_tree():
    mark = (rect(66, 78, 12, 30, 4, WOOD, OUTLINE, 3) + circle(72, 62, 26, MEADOW_LIGHT, OUTLINE, 3) +
            circle(62, 56, 4, CORAL, None) + circle(82, 66, 4, CORAL, None))
    return closed_book("book_tree", BOOK_GREEN, mark)


def book_abc():
    """A big A on the cover of a primer."""
    mark = (path("M50 104 L70 38 H78 L98 104 H84 L80 90 H68 L64 104 Z M71 76 H77 L74 62 Z", WHITE, OUTLINE, 3,
                 fill_rule="evenodd"))
    return closed_book("book_abc", BOOK_ORANGE, mark)


def open_book():
    """A book lying open: two pages with a picture and lines of words."""
    pic = _pic("open_book")
    pic.add(path("M8 44 Q44 30 80 46 Q116 30 152 44 V124 Q116 110 80 128 Q44 110 8 124 Z", BOOK_PURPLE))
    pic.add(path("M16 38 Q48 26 80 40 V120 Q48 106 16 118 Z", PAGES, OUTLINE, THIN))
    pic.add(path("M144 38 Q112 26 80 40 V120 Q112 106 144 118 Z", PAGES, OUTLINE, THIN))
    pic.add(circle(48, 62, 14, SUN, OUTLINE, 3))
    pic.add(path("M24 102 Q40 82 56 92 Q64 84 72 98 V108 Q48 100 24 110 Z", MEADOW_LIGHT, OUTLINE, 3))
    for y in (58, 72, 86, 100):
        pic.add(line(f"M92 {y} Q112 {y - 6} 134 {y - 2}", 3.5, "#B8A88A"))
    pic.add(line("M80 40 V126", 3))
    return pic


TOYS = [duck, blocks, boat, spinning_top, robot]
BOOKS = [book_star, open_book, book_fish, book_tree, book_abc]


# ------------------------------------------------------------- the toy box

def toybox_body():
    w, h = TOYBOX
    pic = Picture(f"{FOLDER}/toybox_body", w, h)
    front = pic.linear([(0, BOX_FRONT), (1, BOX_SHADE)], 0, 0, 0, 1)
    pic.add(rect(26, h - 22, 44, 20, 6, WOOD_DARK), rect(w - 70, h - 22, 44, 20, 6, WOOD_DARK))
    pic.add(path(f"M30 60 H{w - 30} L{w - 10} 110 H10 Z", darken(BOX_TRIM, 0.3)))       # the top, seen from above
    pic.add(rect(10, 108, w - 20, h - 128, 18, front))
    pic.add(path(f"M12 {h - 60} H{w - 12} V{h - 38} Q{w - 12} {h - 20} {w - 30} {h - 20} H30 Q12 {h - 20} 12 "
                 f"{h - 38} Z", BOX_TRIM, None))
    pic.add(rect(10, 108, w - 20, h - 128, 18, "none"))
    for x, y, colour in ((70, 170, SUN), (290, 160, CORAL), (110, 248, SKY), (260, 250, MEADOW),
                         (44, 232, PINK), (318, 226, LILAC)):
        pic.add(path(round_star_d(x, y, 16, 8, soft=0.35), colour, OUTLINE, 3))
    return pic


def toybox_inside():
    """The box open: the toys inside seen over its front rim."""
    w, h = TOYBOX
    pic = Picture(f"{FOLDER}/toybox_inside", w, h)
    pic.add(path(f"M32 62 H{w - 32} L{w - 14} 110 H14 Z", "#4F6E8A", OUTLINE, THIN))
    pic.add(circle(86, 96, 22, CORAL, OUTLINE, 3))                              # a ball
    pic.add(rect(140, 74, 40, 38, 6, MEADOW, OUTLINE, 3))                         # a block
    pic.add(circle(220, 88, 18, DUCK, OUTLINE, 3), path("M236 88 L250 84 L238 96 Z", ORANGE, OUTLINE, 2.5))
    pic.add(path("M266 110 L282 72 L300 110 Z", CORAL_LIGHT, OUTLINE, 3))       # a sail
    pic.add(line(f"M14 110 H{w - 14}", LINE))
    return pic


def toybox_lid():
    """The lid shut on top of the box, its edge over the front."""
    w, h = TOYBOX
    pic = Picture(f"{FOLDER}/toybox_lid", w, h)
    pic.add(path(f"M26 56 H{w - 26} L{w - 4} 108 H4 Z", SUN_LIGHT))
    pic.add(rect(2, 100, w - 4, 26, 10, SUN))
    pic.add(path(round_star_d(w / 2, 80, 20, 9, soft=0.35), CORAL, OUTLINE, 3, transform="scale(1 0.6) "
                 f"translate(0 {80 / 0.6 - 80:.1f})"))
    pic.add(highlight(70, 74, 26, 5, 0.6, -6))
    return pic


def toybox_lid_open():
    """The lid swung up behind the box, its underside towards us."""
    w = TOYBOX[0]
    pic = Picture(f"{FOLDER}/toybox_lid_open", w - 20, 190)
    lw = w - 20
    pic.add(path(f"M30 8 H{lw - 30} L{lw - 10} 176 H10 Z", "#F6E8A8"))
    pic.add(path(f"M44 28 H{lw - 44} L{lw - 28} 160 H28 Z", "none", darken(SUN_LIGHT, 0.25), 5))
    pic.add(rect(4, 168, lw - 8, 20, 8, SUN))
    return pic


def toybox_sign():
    pic = _pic("toybox_sign", 96, 96)
    pic.add(circle(48, 48, 42, WHITE))
    pic.add(circle(36, 56, 18, CORAL, OUTLINE, 3))
    pic.add(path("M30 42 Q36 56 30 72", "none", WHITE, 4))
    pic.add(rect(50, 30, 28, 28, 5, SKY, OUTLINE, 3))
    pic.add(path(round_star_d(64, 44, 8, 4), SUN, OUTLINE, 2))
    return pic


# ------------------------------------------------------------ the bookcase

def bookcase_body():
    w, h = BOOKCASE
    pic = Picture(f"{FOLDER}/bookcase_body", w, h)
    side = pic.linear([(0, CASE_WHITE), (1, CASE_SHADE)], 0, 0, 1, 0)
    pic.add(rect(24, h - 40, 30, 36, 6, WOOD_DARK), rect(w - 54, h - 40, 30, 36, 6, WOOD_DARK))
    pic.add(rect(10, 30, w - 20, h - 66, 14, side))
    pic.add(rect(0, 8, w, 34, 12, WOOD_LIGHT))
    pic.add(rect(26, 52, w - 52, h - 110, 8, "#7A5A46", OUTLINE, THIN))
    return pic


def _books_row(x0, x1, base, seed):
    colours = [BOOK_RED, BOOK_BLUE, SUN, BOOK_GREEN, BOOK_PURPLE, BOOK_ORANGE, PINK, SKY]
    out = ""
    x, i = x0, seed
    while x < x1 - 24:
        w = 22 + (i * 7) % 14
        tall = 92 + (i * 13) % 30
        if (i * 5) % 7 == 3 and x < x1 - 60:     # now and then one leans on its neighbour
            out += group(rect(x, base - tall, w, tall, 4, colours[i % len(colours)], OUTLINE, 3),
                         f"rotate(-14 {x + w} {base})")
            x += w + 18
        else:
            out += rect(x, base - tall, w, tall, 4, colours[i % len(colours)], OUTLINE, 3)
            out += line(f"M{x + 5} {base - tall + 14} H{x + w - 5} M{x + 5} {base - 16} H{x + w - 5}", 3, WHITE,
                        stroke_opacity=0.7)
            x += w + 2
        i += 1
    return out


def bookcase_inside():
    """Three shelves of books, seen while the doors stand open."""
    w, h = BOOKCASE
    pic = Picture(f"{FOLDER}/bookcase_inside", w, h)
    back = pic.linear([(0, "#FFF1DA"), (1, "#F1D9B4")])
    pic.add(rect(30, 56, w - 60, h - 118, 6, back, OUTLINE, THIN))
    for i, base in enumerate((196, 330, 460)):
        pic.add(_books_row(40, w - 40, base, i * 3 + 1))
        pic.add(rect(32, base, w - 64, 14, 4, WOOD, OUTLINE, 3))
    return pic


def bookcase_doors():
    """The two glass doors shut, the books showing through them, a round knob on each."""
    w, h = BOOKCASE
    pic = Picture(f"{FOLDER}/bookcase_doors", w, h)
    half = (w - 44) / 2
    for x in (22, 22 + half):
        pic.add(rect(x, 46, half, h - 98, 10, DOOR_GREEN))
    # what stands behind the glass, paled by it
    back = "".join([rect(44, 70, w - 88, h - 144, 4, "#FFF1DA", None)] +
                   [_books_row(46, w - 46, base, i * 3 + 1) for i, base in enumerate((196, 330, 460))] +
                   [rect(44, base, w - 88, 12, 3, WOOD, None) for base in (196, 330, 460)])
    pic.add(back)
    for x in (22, 22 + half):
        pic.add(rect(x + 22, 70, half - 44, h - 146, 6, "#E8F6FD", OUTLINE, 4, fill_opacity=0.45))
        pic.add(path(f"M{x + 34} 120 L{x + 70} 84 M{x + 34} 170 L{x + 100} 104", "none", WHITE, 8,
                     stroke_opacity=0.7))
    pic.add(line(f"M{w / 2} 46 V{h - 52}", 4))
    pic.add(circle(w / 2 - 16, h / 2 + 30, 9, SUN, OUTLINE, THIN), circle(w / 2 + 16, h / 2 + 30, 9, SUN,
                                                                           OUTLINE, THIN))
    return pic


LEAF = 46


def bookcase_doors_open():
    """The doors swung out to both sides, seen nearly edge-on; the middle is left clear."""
    w, h = BOOKCASE
    pic = Picture(f"{FOLDER}/bookcase_doors_open", w + 2 * LEAF, h)
    left = f"M{LEAF + 22} 46 L4 70 V{h - 76} L{LEAF + 22} {h - 52} Z"
    right_x = w + LEAF - 22
    right = f"M{right_x} 46 L{w + 2 * LEAF - 4} 70 V{h - 76} L{right_x} {h - 52} Z"
    for d in (left, right):
        pic.add(path(d, "#CDEBD4"))
    pic.add(path(f"M{LEAF + 10} 80 L16 98 V{h - 104} L{LEAF + 10} {h - 86} Z", "none", darken(DOOR_GREEN, 0.15), 4))
    pic.add(path(f"M{right_x + 12} 80 L{w + 2 * LEAF - 16} 98 V{h - 104} L{right_x + 12} {h - 86} Z", "none",
                 darken(DOOR_GREEN, 0.15), 4))
    pic.add(circle(16, h / 2 + 30, 8, SUN, OUTLINE, 3), circle(w + 2 * LEAF - 16, h / 2 + 30, 8, SUN, OUTLINE, 3))
    return pic


def bookcase_sign():
    pic = _pic("bookcase_sign", 96, 96)
    pic.add(circle(48, 48, 42, WHITE))
    pic.add(path("M16 34 Q32 28 48 36 Q64 28 80 34 V68 Q64 62 48 70 Q32 62 16 68 Z", PAGES, OUTLINE, 3))
    pic.add(line("M48 36 V70", 3))
    pic.add(line("M24 44 Q32 41 40 44 M24 54 Q32 51 40 54 M56 44 Q64 41 72 44 M56 54 Q64 51 72 54", 2.5,
                 BOOK_BLUE))
    return pic


# ---------------------------------------------------------------- the room

WALL_TOP, WALL_BOTTOM = "#E3F2F7", "#D0EAF2"
FLOOR = 720


def window(pic):
    glass = pic.linear([(0, "#8CD2F4"), (1, "#DDF4FD")], 0, 130, 0, 400, user=True)
    pic.add(rect(838, 110, 260, 280, 24, WHITE))
    pic.add(rect(856, 128, 224, 244, 12, glass, OUTLINE, 4))
    pic.add(circle(1020, 190, 28, SUN, OUTLINE, 4))
    pic.add(path("M858 320 Q930 286 1000 310 Q1040 300 1078 308 V362 Q1078 370 1070 370 H866 Q858 370 858 362 Z",
                 MEADOW_LIGHT, OUTLINE, 4))
    pic.add(rect(958, 128, 20, 244, 0, WHITE, OUTLINE, 4))
    pic.add(rect(816, 378, 304, 22, 10, "#FFF6E8"))
    pic.add(path("M806 96 Q836 240 818 396 Q842 404 862 394 Q876 240 872 102 Z", LILAC_LIGHT))
    pic.add(path("M1130 96 Q1100 240 1118 396 Q1094 404 1074 394 Q1060 240 1064 102 Z", LILAC_LIGHT))
    pic.add(rect(792, 86, 352, 16, 8, WOOD_DARK), circle(790, 94, 11, SUN), circle(1146, 94, 11, SUN))


def kids_table(pic, x, top):
    pic.add(ellipse(x, top + 120, 150, 22, darken("#E4AD72", 0.25), None, opacity=0.4))
    for lx in (x - 96, x + 78):
        pic.add(rect(lx, top + 10, 18, 112, 6, WOOD_DARK))
    pic.add(ellipse(x, top + 10, 140, 34, darken(CORAL_LIGHT, 0.1)))
    pic.add(ellipse(x, top, 140, 34, CORAL_LIGHT))
    pic.add(highlight(x - 60, top - 10, 36, 8, 0.5, -4))


def rug(pic):
    pic.add(ellipse(960, 960, 520, 90, "#FFE1A8"))
    pic.add(ellipse(960, 960, 440, 68, "none", CORAL_LIGHT, 14))
    pic.add(ellipse(960, 960, 330, 46, "none", SKY_LIGHT, 14))


def playroom():
    pic = Picture(f"{FOLDER}/playroom", W, H)
    wall = pic.linear([(0, WALL_TOP), (1, WALL_BOTTOM)], 0, 0, 0, FLOOR, user=True)
    pic.add(rect(0, 0, W, FLOOR, 0, wall, None))
    for row in range(6):
        for col in range(17):
            x = col * 120 + (60 if row % 2 else 0)
            y = 70 + row * 110
            pic.add(path(round_star_d(x, y, 10, 5, soft=0.4), WHITE, None, opacity=0.8))
    floor = pic.linear([(0, "#F3D2A8"), (1, "#E8B884")], 0, FLOOR, 0, H, user=True)
    pic.add(rect(0, FLOOR, W, H - FLOOR, 0, floor, None))
    for i in range(14):
        x0 = -200 + i * 170
        pic.add(line(f"M{x0 + 90} {FLOOR} L{x0 - 80 + i * 12} {H}", 4, darken("#EDC08E", 0.12)))
    pic.add(rect(-10, FLOOR - 16, W + 20, 30, 0, WHITE, OUTLINE, 5))
    window(pic)
    rug(pic)
    # a picture of the sun on the wall and a garland of paper flags under the ceiling
    fx, fy = 420, 300   # clear of the corner button on every screen
    pic.add(rect(fx - 75, fy - 60, 150, 120, 10, WHITE), rect(fx - 61, fy - 46, 122, 92, 6, "#FFF3C8", OUTLINE, 3))
    pic.add(circle(fx, fy, 22, SUN, OUTLINE, 3))
    for i in range(8):
        pic.add(group(line(f"M{fx} {fy - 32} V{fy - 40}", 3, ORANGE), f"rotate({i * 45} {fx} {fy})"))
    for i, colour in enumerate([CORAL, SUN, SKY, MEADOW, PINK, LILAC, ORANGE, SKY, CORAL, SUN, MEADOW, PINK]):
        x = 520 + i * 80
        pic.add(polygon([(x - 26, 40), (x + 26, 40), (x, 88)], colour, OUTLINE, 3))
    pic.add(line("M480 40 H1460", 3))
    sx, sy = fit_check.from_layout(SPOT)
    kids_table(pic, sx, sy + 80)
    return pic


def build():
    """(pictures, layout) of the playroom."""
    scene = playroom()
    tb_body, tb_inside, tb_lid, tb_open, tb_sign = (toybox_body(), toybox_inside(), toybox_lid(), toybox_lid_open(),
                                                    toybox_sign())
    bc_body, bc_inside, bc_doors, bc_open, bc_sign = (bookcase_body(), bookcase_inside(), bookcase_doors(),
                                                      bookcase_doors_open(), bookcase_sign())
    tx, ty = TOYBOX_AT
    tw, th = TOYBOX
    # the open lid stands on the box's back edge (60 px down its canvas)
    lid_at = (tx, ty + th / 2 - 60 + tb_open.Height / 2 - 8)
    bx, by = BOOKCASE_AT
    targets = [
        sorting_kit.target("ToyBox", TOYBOX_AT, (tw - 30, th - 40), tb_body, tb_inside, tb_sign, (tx, ty - 50),
                           tb_lid, tb_open, lid_at, (0.7, 1.0, 0.62), (1.0, 0.56, 0.52)),
        sorting_kit.target("Bookcase", BOOKCASE_AT, (BOOKCASE[0] - 30, BOOKCASE[1] - 60), bc_body, bc_inside,
                           bc_sign, (bx, by + 120), bc_doors, bc_open, BOOKCASE_AT, (0.74, 1.0, 0.7),
                           (1.0, 0.62, 0.58)),
    ]
    things = [(draw(), 0) for draw in TOYS] + [(draw(), 1) for draw in BOOKS]
    # toys and books take turns in the list the game draws from
    things = [t for pair in zip(things[:5], things[5:]) for t in pair]
    pictures = [scene, tb_body, tb_inside, tb_lid, tb_open, tb_sign, bc_body, bc_inside, bc_doors, bc_open,
                bc_sign] + [pic for pic, _ in things]
    layout = sorting_kit.layout(scene, "Playroom", targets, SPOT, things, CAST, VISITOR_X, DROP_TOLERANCE,
                                WIN_SCORE, (SPOT[0], -760))
    return pictures, layout
