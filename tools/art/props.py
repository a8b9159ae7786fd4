"""The movable things of the toy room, one picture each, with their outline hulls.

Every object function returns (picture, hull). The hull is a list of sub-paths
that covers the object's outer shape (outline included); it becomes the
translucent "it goes here" silhouette, so it must follow the drawing closely.
"""

from svgkit import (Picture, circle, ellipse, rect, path, line, group, highlight, circle_d, ellipse_d,
                    rect_d, round_star_d, darken, num, OUTLINE, LINE, THIN, WHITE, CREAM, SUN, SUN_LIGHT,
                    CORAL, CORAL_LIGHT, SKY, SKY_LIGHT, LILAC, LILAC_LIGHT, MEADOW, MEADOW_DARK,
                    MEADOW_LIGHT, ORANGE, PINK, WOOD, WOOD_LIGHT, WOOD_DARK)

H = LINE / 2  # half an outline: hulls reach the outer edge of the stroke

BLUSH = "#FF8FA3"    # cheeks and pupils as the cast has them
PUPIL = "#3A2620"
TEDDY = "#C98A55"
TEDDY_LIGHT = "#F1D2A6"
TERRACOTTA = "#E58A5C"


def ball(name="placeroom/ball", size=120):
    pic = Picture(name, size, size)
    c, r = size / 2, size / 2 - LINE - 2
    pic.add(circle(c, c, r, CORAL))
    # two curved bands make it a beach ball
    pic.add(path(f"M{num(c - r * 0.35)} {num(c - r * 0.94)} Q{num(c + r * 0.25)} {num(c)} "
                 f"{num(c - r * 0.35)} {num(c + r * 0.94)} Q{num(c - r * 0.05)} {num(c)} "
                 f"{num(c - r * 0.35)} {num(c - r * 0.94)} Z", SUN, OUTLINE, THIN))
    pic.add(path(f"M{num(c + r * 0.45)} {num(c - r * 0.89)} Q{num(c + r * 0.85)} {num(c)} "
                 f"{num(c + r * 0.45)} {num(c + r * 0.89)} Q{num(c + r * 0.5)} {num(c)} "
                 f"{num(c + r * 0.45)} {num(c - r * 0.89)} Z", SKY, OUTLINE, THIN))
    pic.add(circle(c, c, r, "none"))
    pic.add(highlight(c - r * 0.45, c - r * 0.45, r * 0.22, r * 0.13, 0.7, -40))
    return pic, [circle_d(c, c, r + H)]


def teddy(name="placeroom/teddy"):
    pic = Picture(name, 150, 170)
    fur, light = TEDDY, TEDDY_LIGHT
    pic.add(circle(36, 30, 20, fur), circle(114, 30, 20, fur))
    pic.add(circle(36, 30, 10, light, None), circle(114, 30, 10, light, None))
    pic.add(ellipse(28, 112, 17, 25, fur, transform="rotate(25 28 112)"))
    pic.add(ellipse(122, 112, 17, 25, fur, transform="rotate(-25 122 112)"))
    pic.add(ellipse(75, 122, 42, 38, fur))
    pic.add(ellipse(75, 128, 25, 23, light, None))
    pic.add(ellipse(44, 152, 24, 15, fur), ellipse(106, 152, 24, 15, fur))
    pic.add(ellipse(44, 152, 12, 8, light, None), ellipse(106, 152, 12, 8, light, None))
    pic.add(circle(75, 60, 40, fur))
    pic.add(ellipse(75, 74, 19, 14, light, OUTLINE, THIN))
    pic.add(ellipse(75, 67, 7, 5, OUTLINE, None))
    pic.add(line("M75 72 V78 M68 80 Q75 86 82 80", 3.5))
    pic.add(circle(60, 54, 5.5, PUPIL, None), circle(90, 54, 5.5, PUPIL, None))
    pic.add(circle(58, 52, 2, WHITE, None), circle(88, 52, 2, WHITE, None))
    pic.add(ellipse(52, 70, 7, 4, BLUSH, None, opacity=0.55), ellipse(98, 70, 7, 4, BLUSH, None, opacity=0.55))
    # a bow at the neck
    pic.add(path("M75 100 L57 90 Q52 100 57 110 Z", CORAL, OUTLINE, THIN))
    pic.add(path("M75 100 L93 90 Q98 100 93 110 Z", CORAL, OUTLINE, THIN))
    pic.add(circle(75, 100, 6, CORAL_LIGHT, OUTLINE, THIN))
    pic.add(highlight(60, 34, 10, 6, 0.45, -30))
    hull = [circle_d(36, 30, 20 + H), circle_d(114, 30, 20 + H), circle_d(75, 60, 40 + H),
            ellipse_d(75, 122, 42 + H, 38 + H), ellipse_d(44, 152, 24 + H, 15 + H),
            ellipse_d(106, 152, 24 + H, 15 + H), circle_d(27, 112, 22), circle_d(123, 112, 22)]
    return pic, hull


def books(name="placeroom/books"):
    pic = Picture(name, 150, 130)
    stack = [(10, 94, 130, 30, CORAL), (20, 64, 112, 30, SKY), (14, 36, 118, 28, SUN)]
    hull = []
    for x, y, w, h, colour in stack:
        pic.add(rect(x, y, w, h, 7, colour))
        pic.add(rect(x + w - 22, y + 5, 14, h - 10, 4, CREAM, OUTLINE, 3))   # the pages
        pic.add(line(f"M{x + 14} {y + 9} H{x + w - 34}", 4, WHITE, stroke_opacity=0.6))
        hull.append(rect_d(x - H, y - H, w + LINE, h + LINE, 7 + H))
    # a little apple on top of the pile
    pic.add(circle(62, 20, 15, "#F0605A"))
    pic.add(line("M62 8 Q63 2 66 0", 3.5))
    pic.add(path("M65 8 Q74 0 80 6 Q72 12 65 8 Z", MEADOW, OUTLINE, 3))
    pic.add(highlight(56, 15, 5, 3, 0.7, -30))
    hull.append(circle_d(62, 20, 15 + H))
    return pic, hull


def wall_clock(name="placeroom/clock"):
    """A round wall clock hanging from a nail, a little pendulum swinging below."""
    pic = Picture(name, 140, 180)
    c, cy = 70, 78
    pic.add(rect(64, 8, 12, 20, 4, WOOD_DARK, OUTLINE, 3))
    pic.add(rect(65, 120, 10, 36, 4, WOOD_DARK, OUTLINE, 3))
    pic.add(circle(70, 158, 14, SUN, OUTLINE, THIN))
    pic.add(circle(c, cy, 56, ORANGE))
    pic.add(circle(c, cy, 43, CREAM, OUTLINE, THIN))
    for i in range(12):
        big = i % 3 == 0
        pic.add(group(circle(c, cy - 34, 4 if big else 2.5, OUTLINE if big else "#B08A70", None),
                      f"rotate({i * 30} {c} {cy})"))
    pic.add(line(f"M70 {cy} V{cy - 25}", 6), line(f"M70 {cy} L90 {cy + 10}", 6))
    pic.add(circle(c, cy, 6, CORAL, OUTLINE, 3))
    pic.add(highlight(45, 54, 12, 6, 0.5, -40))
    pic.add(circle(66, 154, 4, WHITE, None, opacity=0.6))
    hull = [circle_d(c, cy, 56 + H), rect_d(62, 117, 16, 42, 5), circle_d(70, 158, 14 + H),
            rect_d(61, 5, 18, 26, 5)]
    return pic, hull


def plant(name="placeroom/plant"):
    pic = Picture(name, 130, 180)
    leaves = [(40, 70, 20, 36, -30), (90, 70, 20, 36, 30), (65, 52, 20, 42, 0), (28, 100, 16, 28, -60),
              (102, 100, 16, 28, 60)]
    for x, y, rx, ry, angle in leaves:
        pic.add(ellipse(x, y, rx, ry, MEADOW, transform=f"rotate({angle} {x} {y})"))
        pic.add(line(f"M{x} {y + ry - 8} V{y - ry + 10}", 3, MEADOW_DARK,
                     transform=f"rotate({angle} {x} {y})"))
    pic.add(path(round_star_d(65, 28, 18, 10, count=5, soft=0.45), PINK, OUTLINE, THIN))
    pic.add(circle(65, 28, 6, SUN, OUTLINE, 3))
    pot = "M22 116 H108 L98 172 Q97 176 92 176 H38 Q33 176 32 172 Z"
    pic.add(path(pot, TERRACOTTA))
    pic.add(rect(16, 108, 98, 22, 8, darken(TERRACOTTA, 0.08)))
    pic.add(line("M36 146 H94", 4, WHITE, stroke_opacity=0.35))
    hull = [circle_d(65, 60, 44), circle_d(40, 82, 32), circle_d(90, 82, 32), circle_d(65, 30, 22),
            circle_d(26, 102, 24), circle_d(104, 102, 24),
            "M19 109 H111 V131 H104 L101 174 Q99 179 92 179 H38 Q31 179 29 174 L26 131 H19 Z"]
    return pic, hull


def toy_car(name="placeroom/car"):
    pic = Picture(name, 170, 100)
    body = "M12 72 Q8 50 26 46 L46 44 Q58 18 84 16 H108 Q128 18 138 44 Q160 48 160 66 L158 74 Q156 80 150 80 H20 Q12 80 12 72 Z"
    pic.add(path(body, SKY))
    pic.add(path("M56 44 Q64 28 84 26 H92 V44 Z", SKY_LIGHT, OUTLINE, THIN))
    pic.add(path("M102 26 H108 Q122 28 128 44 H102 Z", SKY_LIGHT, OUTLINE, THIN))
    pic.add(line("M20 58 H150", 5, WHITE, stroke_opacity=0.5))
    pic.add(circle(152, 58, 6, SUN, OUTLINE, 3))
    pic.add(rect(8, 62, 14, 8, 3, CORAL, OUTLINE, 3))
    for x in (46, 124):
        pic.add(circle(x, 80, 17, "#6B5A66"), circle(x, 80, 7, "#D8D2DC", OUTLINE, 3))
    pic.add(highlight(80, 22, 10, 4, 0.6, 0))
    hull = [body.replace("M12 72", "M9 72"), circle_d(46, 80, 17 + H), circle_d(124, 80, 17 + H),
            rect_d(9, 43, 152, 40, 14)]
    return pic, hull


def pillow(name="placeroom/pillow"):
    pic = Picture(name, 170, 100)
    d = "M22 18 Q85 4 148 18 Q166 50 148 82 Q85 96 22 82 Q4 50 22 18 Z"
    face = pic.linear([(0, LILAC_LIGHT), (1, LILAC)])
    pic.add(path(d, face))
    for x, y in ((50, 36), (85, 30), (120, 36), (65, 62), (105, 62), (40, 64), (132, 64)):
        pic.add(circle(x, y, 5, WHITE, None, opacity=0.75))
    pic.add(line("M85 42 V58", 3, darken(LILAC, 0.25)))
    hull = ["M20 15 Q85 1 150 15 Q170 50 150 85 Q85 99 20 85 Q0 50 20 15 Z"]
    return pic, hull


def rocket(name="placeroom/rocket"):
    pic = Picture(name, 110, 190)
    pic.add(path("M28 116 L8 150 Q6 170 22 168 L34 152 Z", CORAL))
    pic.add(path("M82 116 L102 150 Q104 170 88 168 L76 152 Z", CORAL))
    body = "M55 8 Q92 38 86 118 L80 164 H30 L24 118 Q18 38 55 8 Z"
    pic.add(path(body, CREAM))
    pic.add(path("M55 8 Q74 24 81 48 H29 Q36 24 55 8 Z", CORAL, OUTLINE, THIN))
    pic.add(circle(55, 84, 18, SKY, OUTLINE, LINE), circle(55, 84, 9, SKY_LIGHT, None))
    pic.add(path("M42 164 H68 L66 180 Q55 186 44 180 Z", "#8A7A90"))
    pic.add(highlight(40, 70, 6, 18, 0.5, 10))
    hull = ["M55 5 Q95 38 89 116 L105 148 Q108 173 87 171 L80 167 L70 167 L69 181 Q55 190 41 181 "
            "L40 167 L30 167 L23 171 Q2 173 5 148 L21 116 Q15 38 55 5 Z"]
    return pic, hull


def drum(name="placeroom/drum"):
    pic = Picture(name, 150, 130)
    side = pic.linear([(0, CORAL), (1, "#F06A5A")], 0, 0, 1, 0)
    pic.add(path("M14 40 V104 Q75 132 136 104 V40 Z", side))
    pic.add(line("M14 104 Q75 132 136 104", 8, SUN))
    pic.add(line("M14 104 Q75 132 136 104", LINE))
    pic.add(line("M24 52 L44 104 L64 58 L86 112 L106 58 L126 104", 3.5, WHITE))
    pic.add(ellipse(75, 40, 61, 20, CREAM))
    pic.add(ellipse(75, 40, 61, 20, "none", SUN, 5))
    pic.add(ellipse(75, 40, 64, 23, "none"))
    pic.add(line("M40 30 L96 8", 6), line("M40 30 L96 8", 3, WOOD_LIGHT))
    pic.add(circle(98, 7, 6, WOOD))
    pic.add(line("M110 34 L140 4", 6), line("M110 34 L140 4", 3, WOOD_LIGHT))
    pic.add(circle(140, 5, 6, WOOD))
    hull = [ellipse_d(75, 40, 64 + H, 23 + H), "M11 40 H139 V106 Q75 136 11 106 Z", circle_d(98, 7, 9),
            circle_d(140, 6, 8)]
    return pic, hull


def lamp(name="placeroom/lamp"):
    pic = Picture(name, 120, 190)
    shade = pic.linear([(0, SUN_LIGHT), (1, SUN)])
    pic.add(rect(52, 92, 16, 72, 6, WOOD))
    pic.add(path("M22 176 Q22 160 60 158 Q98 160 98 176 Q98 182 90 182 H30 Q22 182 22 176 Z", CORAL))
    shade_d = "M36 14 H84 Q90 14 92 20 L110 92 Q112 100 104 100 H16 Q8 100 10 92 L28 20 Q30 14 36 14 Z"
    pic.add(path(shade_d, shade))
    pic.add(line("M18 84 H102", 4, ORANGE))
    pic.add(line("M36 28 L26 72", 5, WHITE, stroke_opacity=0.6))
    hull = ["M35 11 H85 Q93 11 95 19 L113 91 Q116 103 104 103 H71 V155 Q101 158 101 176 Q101 185 90 185 "
            "H30 Q19 185 19 176 Q19 158 49 155 V103 H16 Q4 103 7 91 L25 19 Q27 11 35 11 Z"]
    return pic, hull


def chair(name="placeroom/chair"):
    pic = Picture(name, 180, 240)
    seat_colour, back_colour = MEADOW, MEADOW_LIGHT
    for x in (34, 134):
        pic.add(rect(x, 120, 14, 112, 6, WOOD))
    pic.add(rect(28, 16, 124, 112, 30, back_colour))
    pic.add(path(round_star_d(90, 68, 26, 13, soft=0.35), SUN, OUTLINE, THIN))
    for x in (18, 148):
        pic.add(rect(x, 150, 16, 84, 6, WOOD_DARK))
    pic.add(rect(10, 130, 160, 30, 12, seat_colour))
    pic.add(line("M24 140 H150", 4, WHITE, stroke_opacity=0.5))
    pic.add(highlight(54, 36, 14, 7, 0.5, -20))
    hull = [rect_d(25, 13, 130, 118, 32), rect_d(7, 127, 166, 36, 14), rect_d(15, 150, 22, 87, 8),
            rect_d(145, 150, 22, 87, 8), rect_d(31, 120, 20, 115, 8), rect_d(131, 120, 20, 115, 8)]
    return pic, hull


def bed(name="placeroom/bed"):
    pic = Picture(name, 420, 260)
    blanket = pic.linear([(0, LILAC_LIGHT), (1, LILAC)])
    pic.add(path("M14 250 V40 Q14 10 44 10 H68 Q98 10 98 40 V250 Z", WOOD))         # headboard
    pic.add(circle(56, 58, 18, WOOD_LIGHT, OUTLINE, THIN))
    pic.add(path("M356 250 V118 Q356 96 378 96 H384 Q406 96 406 118 V250 Z", WOOD))  # footboard
    pic.add(rect(80, 128, 300, 60, 18, WHITE))                                        # mattress
    pic.add(path("M150 118 Q150 104 166 104 H372 Q392 104 392 124 V196 Q392 212 374 212 H166 "
                 "Q150 212 150 196 Z", blanket))
    for x, y in ((200, 140), (260, 172), (320, 136), (350, 186), (230, 196)):
        pic.add(path(round_star_d(x, y, 12, 6, soft=0.35), SUN_LIGHT, None))
    pic.add(line("M150 128 Q160 160 150 196", 4, darken(LILAC, 0.2)))
    pic.add(rect(86, 112, 90, 36, 16, CREAM, OUTLINE, THIN))                          # its own pillow
    pic.add(rect(42, 184, 340, 30, 10, WOOD_LIGHT))                                   # frame rail
    pic.add(highlight(40, 30, 10, 6, 0.5, -30))
    hull = ["M11 253 V40 Q11 7 44 7 H68 Q101 7 101 40 V101 H353 V118 Q353 93 378 93 H384 "
            "Q409 93 409 118 V253 H353 V217 H101 V253 Z"]
    return pic, hull


# The room's objects, in the order a game would offer them.
OBJECTS = [("Bed", bed), ("Lamp", lamp), ("Chair", chair), ("Ball", ball), ("Teddy", teddy),
           ("Books", books), ("Clock", wall_clock), ("Plant", plant), ("Car", toy_car), ("Pillow", pillow),
           ("Rocket", rocket), ("Drum", drum)]
