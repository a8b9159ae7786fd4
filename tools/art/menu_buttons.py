"""The nine level buttons of the menu: a card picture plus the parts the menu animates.

Each builder returns a Button: the base picture (300x300), the parts with the
centre each one rests at, and the extra spots the menu moves parts to. All
coordinates here are the card's own pixels (origin top-left, y down); the
layout writer turns them into offsets from the card centre.
"""

from dataclasses import dataclass, field

import props
from svgkit import (Picture, circle, ellipse, rect, path, line, group, highlight, round_star_d, darken, num,
                    OUTLINE, LINE, WHITE, CREAM, SUN, SUN_LIGHT, CORAL, CORAL_LIGHT, SKY, SKY_LIGHT, LILAC,
                    MEADOW, MEADOW_DARK, MEADOW_LIGHT, ORANGE, PINK, WOOD, WOOD_LIGHT, WOOD_DARK)
from scenery import flower, bush, mushroom, butterfly, grass_tuft

SIZE = 300
PART = 5  # outline of the small parts: a touch finer than the card's own


@dataclass
class Button:
    Mode: str
    Base: Picture
    Parts: list = field(default_factory=list)      # (picture, centre_x, centre_y)
    Positions: list = field(default_factory=list)  # (x, y)


def card(name, light, base):
    """The round-cornered card every button sits on; returns the picture to draw into."""
    pic = Picture(name, SIZE, SIZE)
    face = pic.linear([(0, light), (1, base)])
    pic.add(rect(14, 22, 272, 266, 58, darken(base, 0.22)))
    pic.add(rect(14, 12, 272, 266, 58, face))
    pic.add(path("M44 30 Q60 24 110 24", "none", WHITE, 8, stroke_opacity=0.6))
    return pic


def scene_window(pic, top, bottom_colour, split, sky=None):
    """An inner picture area inside the card: upper colour, lower colour from y=split."""
    d_top = f"M72 36 H228 Q264 36 264 72 V{split} H36 V72 Q36 36 72 36 Z"
    d_low = f"M36 {split} H264 V220 Q264 258 226 258 H74 Q36 258 36 220 Z"
    pic.add(path(d_top, top, None), path(d_low, bottom_colour, None))
    pic.add(rect(36, 36, 228, 222, 36, "none", darken(bottom_colour, 0.35), 4, stroke_opacity=0.5))


# ---------------------------------------------------------------- parts

def gift(name, colour, ribbon):
    pic = Picture(name, 90, 100)
    pic.add(rect(10, 44, 70, 52, 8, colour, OUTLINE, PART))
    pic.add(rect(38, 44, 14, 52, 2, ribbon, None))
    pic.add(rect(10, 44, 70, 52, 8, "none", OUTLINE, PART))
    pic.add(ellipse(32, 20, 15, 10, ribbon, OUTLINE, PART, transform="rotate(25 32 20)"))
    pic.add(ellipse(58, 20, 15, 10, ribbon, OUTLINE, PART, transform="rotate(-25 58 20)"))
    pic.add(rect(4, 28, 82, 20, 7, darken(colour, -0.0), OUTLINE, PART))
    pic.add(rect(37, 28, 16, 20, 2, ribbon, OUTLINE, 3))
    pic.add(circle(45, 26, 7, ribbon, OUTLINE, PART))
    pic.add(highlight(22, 62, 5, 10, 0.5))
    return pic


def shape(name, kind, colour):
    pic = Picture(name, 70, 70)
    drawers = {
        "circle": lambda: circle(35, 35, 27, colour, OUTLINE, PART),
        "square": lambda: rect(10, 10, 50, 50, 10, colour, OUTLINE, PART),
        "triangle": lambda: path(round_star_d(35, 39, 32, 16, count=3, soft=0.2), colour, OUTLINE, PART),
        "star": lambda: path(round_star_d(35, 37, 31, 15, soft=0.3), colour, OUTLINE, PART),
    }
    shine = {"circle": (24, 23), "square": (22, 21), "triangle": (30, 32), "star": (29, 30)}[kind]
    pic.add(drawers[kind]())
    pic.add(highlight(*shine, 6, 3.5, 0.6, -35))
    return pic


def food(name, kind):
    pic = Picture(name, 70, 70)
    if kind == "strawberry":
        pic.add(path("M35 64 Q10 46 14 26 Q20 14 35 18 Q50 14 56 26 Q60 46 35 64 Z", "#F0605A", OUTLINE, PART))
        for x, y in ((26, 32), (42, 30), (34, 42), (24, 46), (46, 44), (35, 54)):
            pic.add(ellipse(x, y, 2, 3, SUN_LIGHT, None))
        pic.add(path("M20 18 L28 22 L35 10 L42 22 L50 18 L46 26 H24 Z", MEADOW, OUTLINE, 3.5))
    elif kind == "orange":
        pic.add(circle(35, 35, 28, ORANGE, OUTLINE, PART), circle(35, 35, 21, "#FFD089", None))
        for i in range(6):
            pic.add(group(path("M35 35 L31 17 Q35 15 39 17 Z", "#FFB04C", None), f"rotate({i * 60} 35 35)"))
        pic.add(circle(35, 35, 4, "#FFF0D0", None))
    elif kind == "cookie":
        pic.add(circle(35, 35, 28, WOOD_LIGHT, OUTLINE, PART))
        for x, y in ((26, 26), (44, 30), (30, 45), (46, 46), (37, 36)):
            pic.add(circle(x, y, 4, WOOD_DARK, None))
    else:  # cucumber slice
        pic.add(circle(35, 35, 28, MEADOW_DARK, OUTLINE, PART), circle(35, 35, 22, "#DDF2B8", None))
        for i in range(6):
            pic.add(group(ellipse(35, 24, 2.5, 4, "#B8D98A", None), f"rotate({i * 60} 35 35)"))
    pic.add(highlight(24, 22, 6, 3.5, 0.55, -35))
    return pic


def magnifier(name):
    pic = Picture(name, 120, 120)
    pic.add(line("M80 80 L106 106", 20), line("M80 80 L106 106", 11, CORAL))
    pic.add(circle(48, 48, 36, SKY_LIGHT, OUTLINE, 14, fill_opacity=0.35))
    pic.add(circle(48, 48, 36, "none", SUN, 8))
    pic.add(path("M28 40 Q32 26 46 24", "none", WHITE, 6, stroke_opacity=0.85))
    return pic


def pot_lid(name):
    pic = Picture(name, 160, 60)
    pic.add(path("M14 50 Q18 18 80 16 Q142 18 146 50 Z", "#E45C50", OUTLINE, LINE))
    pic.add(rect(8, 44, 144, 12, 6, "#C94A40", OUTLINE, PART))
    pic.add(ellipse(80, 12, 14, 8, SUN, OUTLINE, PART))
    pic.add(path("M40 36 Q50 26 66 24", "none", WHITE, 5, stroke_opacity=0.6))
    return pic


def milk(name):
    pic = Picture(name, 56, 80)
    pic.add(path("M10 30 L18 12 H38 L46 30 V72 Q46 76 42 76 H14 Q10 76 10 72 Z", WHITE, OUTLINE, PART))
    pic.add(rect(16, 4, 24, 10, 3, SKY, OUTLINE, 3.5))
    pic.add(rect(10, 42, 36, 20, 0, SKY, None))
    pic.add(path("M10 30 L18 12 H38 L46 30 V72 Q46 76 42 76 H14 Q10 76 10 72 Z", "none", OUTLINE, PART))
    pic.add(circle(28, 52, 5, WHITE, None))
    return pic


def honey(name):
    pic = Picture(name, 60, 64)
    pic.add(rect(8, 18, 44, 42, 14, SUN, OUTLINE, PART))
    pic.add(rect(6, 6, 48, 16, 6, CORAL, OUTLINE, PART))
    pic.add(rect(16, 30, 28, 18, 6, CREAM, OUTLINE, 3))
    pic.add(highlight(16, 40, 3, 7, 0.6))
    return pic


def doll_body_d(cx, s):
    return (f"M{num(cx)} {num(4 + 4 * s)} Q{num(cx + 34 * s)} {num(4 + 4 * s)} {num(cx + 34 * s)} {num(4 + 44 * s)} "
            f"Q{num(cx + 31 * s)} {num(4 + 60 * s)} {num(cx + 42 * s)} {num(4 + 86 * s)} "
            f"Q{num(cx + 52 * s)} {num(4 + 112 * s)} {num(cx + 42 * s)} {num(4 + 136 * s)} "
            f"Q{num(cx + 36 * s)} {num(4 + 146 * s)} {num(cx)} {num(4 + 146 * s)} "
            f"Q{num(cx - 36 * s)} {num(4 + 146 * s)} {num(cx - 42 * s)} {num(4 + 136 * s)} "
            f"Q{num(cx - 52 * s)} {num(4 + 112 * s)} {num(cx - 42 * s)} {num(4 + 86 * s)} "
            f"Q{num(cx - 31 * s)} {num(4 + 60 * s)} {num(cx - 34 * s)} {num(4 + 44 * s)} "
            f"Q{num(cx - 34 * s)} {num(4 + 4 * s)} {num(cx)} {num(4 + 4 * s)} Z")


def nesting_doll(name, height, colour, scarf):
    w = round(height * 0.66)
    pic = Picture(name, w + 10, height + 8)
    s = height / 150
    cx = (w + 10) / 2
    pic.add(path(doll_body_d(cx, s), colour, OUTLINE, PART))
    pic.add(ellipse(cx, 4 + 44 * s, 24 * s, 26 * s, scarf, OUTLINE, 3.5))
    pic.add(ellipse(cx, 4 + 46 * s, 17 * s, 18 * s, CREAM, OUTLINE, 3))
    pic.add(circle(cx - 6 * s, 4 + 44 * s, 2.6 * s + 0.6, props.PUPIL, None),
            circle(cx + 6 * s, 4 + 44 * s, 2.6 * s + 0.6, props.PUPIL, None))
    pic.add(ellipse(cx - 10 * s, 4 + 52 * s, 4 * s, 2.5 * s, props.BLUSH, None, opacity=0.55),
            ellipse(cx + 10 * s, 4 + 52 * s, 4 * s, 2.5 * s, props.BLUSH, None, opacity=0.55))
    pic.add(line(f"M{num(cx - 4 * s)} {num(4 + 55 * s)} Q{num(cx)} {num(4 + 59 * s)} {num(cx + 4 * s)} "
                 f"{num(4 + 55 * s)}", 2.5))
    pic.add(ellipse(cx, 4 + 112 * s, 26 * s, 26 * s, CREAM, OUTLINE, 3.5))
    pic.add(path(round_star_d(cx, 4 + 112 * s, 16 * s, 8 * s, count=5, soft=0.45), scarf, OUTLINE, 2.5))
    pic.add(circle(cx, 4 + 112 * s, 4 * s, SUN, None))
    pic.add(highlight(cx - 20 * s, 4 + 20 * s, 6 * s, 4 * s, 0.55, -30))
    return pic


def memory_card(name, face_up):
    pic = Picture(name, 78, 100)
    if face_up:
        pic.add(rect(5, 5, 68, 90, 14, WHITE, OUTLINE, PART))
        pic.add(circle(39, 54, 20, "#F0605A", OUTLINE, PART))
        pic.add(line("M39 34 Q40 26 44 22", 4))
        pic.add(path("M42 32 Q52 22 60 28 Q52 36 42 32 Z", MEADOW, OUTLINE, 3))
        pic.add(highlight(31, 46, 5, 3, 0.7, -30))
    else:
        pic.add(rect(5, 5, 68, 90, 14, LILAC, OUTLINE, PART))
        pic.add(rect(13, 13, 52, 74, 9, "none", WHITE, 3, stroke_opacity=0.6))
        pic.add(path(round_star_d(39, 51, 16, 8, soft=0.35), SUN, OUTLINE, 3))
    return pic


# ---------------------------------------------------------------- buttons

def colors():
    pic = card("menu/Colors/base", "#FFF3C4", "#FFDF7A")
    scene_window(pic, "#FFF9E4", "#F5E6C2", 196)
    for x, y, rx, colour in ((150, 190, 46, SUN), (92, 232, 50, CORAL), (208, 232, 50, SKY)):
        pic.add(ellipse(x, y, rx, 18, colour, OUTLINE, 4))
        pic.add(ellipse(x - rx * 0.3, y - 5, rx * 0.35, 5, WHITE, None, opacity=0.45))
    pic.add(pic.embed(gift("menu/Colors/fixed", SUN, CORAL), 118, 130, 0.72))
    parts = [(gift("menu/Colors/piece0", CORAL, SUN), 92, 182), (gift("menu/Colors/piece1", SKY, LILAC), 208, 182)]
    return Button("Colors", pic, parts)


def forms():
    pic = card("menu/Forms/base", "#EDE4FC", "#CDB8F2")
    pic.add(rect(34, 178, 232, 84, 24, WOOD))
    pic.add(line("M56 190 H244", 5, WOOD_LIGHT))
    hole = "#7E4E30"
    pic.add(circle(70, 226, 18, hole, OUTLINE, 3))
    pic.add(rect(107, 210, 32, 32, 7, hole, OUTLINE, 3))
    pic.add(path(round_star_d(177, 229, 22, 11, count=3, soft=0.2), hole, OUTLINE, 3))
    pic.add(path(round_star_d(230, 228, 21, 10, soft=0.3), hole, OUTLINE, 3))
    kinds = [("circle", CORAL, 70, 122), ("square", SKY, 123, 92), ("triangle", SUN, 177, 92),
             ("star", MEADOW, 230, 122)]
    parts = [(shape(f"menu/Forms/piece{i}", k, c), x, y) for i, (k, c, x, y) in enumerate(kinds)]
    return Button("Forms", pic, parts)


def place_room():
    pic = card("menu/PlaceRoom/base", "#FFE6D4", "#FFC7A4")
    scene_window(pic, "#FFF1DC", WOOD_LIGHT, 196)
    for x in range(60, 260, 40):
        pic.add(line(f"M{x} 200 V254", 3, darken(WOOD_LIGHT, 0.12)))
    pic.add(rect(168, 50, 72, 56, 12, SKY_LIGHT, OUTLINE, 4), line("M204 52 V104 M170 78 H238", 4))
    pic.add(ellipse(150, 232, 98, 18, CORAL_LIGHT, None, opacity=0.8))
    teddy, _ = props.teddy("menu/PlaceRoom/teddy")
    pic.add(pic.embed(teddy, 158, 116, 0.7))
    ball, _ = props.ball("menu/PlaceRoom/piece0", 70)
    return Button("PlaceRoom", pic, [(ball, 96, 214)], [(96, 214), (96, 120)])


def food_plate():
    pic = card("menu/Food/base", "#E4F6D2", "#BCE59C")
    pic.add(ellipse(150, 166, 118, 108, darken("#BCE59C", 0.18), None, opacity=0.5))
    pic.add(circle(150, 156, 114, WHITE))
    pic.add(circle(150, 156, 86, "#F6F2EA", "#E2DCCF", 4))
    pic.add(path("M62 104 Q80 70 120 56", "none", "#E8F4FA", 8))
    kinds = [("strawberry", 108, 118), ("orange", 192, 118), ("cookie", 108, 198), ("cucumber", 192, 198)]
    parts = [(food(f"menu/Food/piece{i}", k), x, y) for i, (k, x, y) in enumerate(kinds)]
    return Button("Food", pic, parts)


def search():
    pic = card("menu/Search/base", "#DDF3FD", "#A9DCF4")
    scene_window(pic, SKY_LIGHT, MEADOW_LIGHT, 170)
    pic.add(path("M36 176 Q150 140 264 178 V220 Q264 258 226 258 H74 Q36 258 36 220 Z", MEADOW, None))
    pic.add(bush(208, 190, 0.55))
    pic.add(mushroom(98, 232, 0.8))
    pic.add(flower(180, 214, 0.55, LILAC), flower(240, 222, 0.45, CORAL))
    pic.add(butterfly(92, 104, 0.8))
    for x in (60, 140, 226):
        pic.add(grass_tuft(x, 252, 0.6))
    pic.add(ellipse(86, 70, 26, 10, WHITE, None, opacity=0.9), ellipse(104, 62, 18, 10, WHITE, None, opacity=0.9))
    glass = magnifier("menu/Search/piece0")
    spots = [(112, 118), (206, 168), (114, 214)]
    return Button("Search", pic, [(glass, *spots[0])], spots)


def cooking():
    pic = card("menu/Cooking/base", "#FFE2DC", "#FFB6A8")
    for x, y, r in ((128, 84, 14), (152, 74, 17), (176, 86, 13)):
        pic.add(circle(x, y, r, WHITE, None, opacity=0.85))
    pic.add(rect(48, 168, 204, 96, 18, CREAM))
    pic.add(rect(74, 196, 152, 52, 12, "#6B5A66", OUTLINE, 4))
    pic.add(rect(84, 206, 132, 32, 8, ORANGE, None, opacity=0.55))
    pic.add(rect(38, 156, 224, 20, 8, "#8A7A90"))
    for x in (90, 150, 210):
        pic.add(circle(x, 184, 6, CORAL, OUTLINE, 3))
    pic.add(ellipse(54, 122, 18, 10, "#C94A40"), ellipse(246, 122, 18, 10, "#C94A40"))
    pot = "M66 96 H234 V140 Q234 160 212 160 H88 Q66 160 66 140 Z"
    pic.add(path(pot, "#F06A5A"))
    pic.add(line("M80 112 V138", 6, WHITE, stroke_opacity=0.5))
    lid = pot_lid("menu/Cooking/piece0")
    return Button("Cooking", pic, [(lid, 150, 78)], [(150, 78), (150, 44)])


def sorting():
    pic = card("menu/Sorting/base", "#DDF5EF", "#A8E2D6")
    # the fridge: freezer door shut, the lower part open with shelves
    pic.add(rect(30, 30, 112, 236, 20, "#F4FBFF"))
    pic.add(line("M34 90 H138", 4))
    pic.add(rect(116, 48, 10, 30, 5, GREY_HANDLE, OUTLINE, 3))
    pic.add(rect(44, 100, 84, 150, 10, "#CFEFFB", OUTLINE, 4))
    pic.add(line("M46 160 H126 M46 206 H126", 4, "#8BC8E2"))
    pic.add(ellipse(68, 194, 12, 10, SUN, OUTLINE, 3), ellipse(102, 150, 14, 9, "#F0605A", OUTLINE, 3))
    # the cupboard: open wooden shelves
    pic.add(rect(162, 76, 110, 190, 16, WOOD))
    pic.add(rect(174, 90, 86, 160, 8, WOOD_DARK, OUTLINE, 4))
    pic.add(line("M176 156 H258 M176 206 H258", 6, WOOD_LIGHT))
    pic.add(rect(184, 170, 24, 34, 6, CORAL_LIGHT, OUTLINE, 3), rect(218, 178, 30, 26, 6, CREAM, OUTLINE, 3))
    parts = [(milk("menu/Sorting/piece0"), 122, 224), (honey("menu/Sorting/piece1"), 184, 232)]
    positions = [(122, 224), (184, 232), (86, 122), (217, 124)]
    return Button("Sorting", pic, parts, positions)


GREY_HANDLE = "#B8B2C0"


def sizes():
    pic = card("menu/Sizes/base", "#FFE4EE", "#FFBCD2")
    pic.add(rect(30, 236, 240, 22, 10, WOOD))
    for x, w in ((80, 50), (170, 40), (238, 30)):
        pic.add(ellipse(x, 238, w, 7, darken(WOOD, 0.25), None, opacity=0.5))
    dolls = [(150, CORAL, SUN, 80), (116, ORANGE, MEADOW, 170), (84, LILAC, PINK, 238)]
    parts = []
    for i, (height, colour, scarf, x) in enumerate(dolls):
        doll = nesting_doll(f"menu/Sizes/piece{i}", height, colour, scarf)
        top = 240 - doll.Height + 2
        # a faint dashed outline keeps each doll's spot while it fades out
        pic.add(group(path(doll_body_d(doll.Width / 2, height / 150), WHITE, darken("#FFBCD2", 0.35), 4,
                           fill_opacity=0.45, stroke_dasharray="10 8"),
                      f"translate({num(x - doll.Width / 2)} {num(top)})"))
        parts.append((doll, x, top + doll.Height / 2))
    return Button("Sizes", pic, parts)


def memory():
    pic = card("menu/Memory/base", "#E6E9FC", "#BDC5F2")
    spots = [(66, 100), (150, 100), (234, 100), (66, 204), (150, 204), (234, 204)]
    back = memory_card("menu/Memory/back", False)
    for i, (x, y) in enumerate(spots):
        if i == 1:
            pic.add(rect(x - 34, y - 45, 68, 90, 14, darken("#BDC5F2", 0.25), OUTLINE, 3,
                         stroke_dasharray="8 7", fill_opacity=0.5))
        else:
            pic.add(pic.embed(back, x - back.Width / 2, y - back.Height / 2))
    lifted = memory_card("menu/Memory/piece0", True)
    return Button("Memory", pic, [(lifted, 150, 100)], [(150, 100), (150, 58)])


# grid order of the menu: three rows of three
BUTTONS = [colors, forms, place_room, food_plate, search, cooking, sorting, sizes, memory]
