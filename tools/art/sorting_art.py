"""The Sorting game's kitchen: a fridge, a cupboard, the table between them and the foods.

Every target picture (body, inside, sign, closed door) is drawn on the same
canvas as its cabinet, so they all stand at the cabinet's centre; an open door
is a narrow picture of its own beside the hinge.
"""

import layouts
from svgkit import (Picture, circle, ellipse, rect, path, line, highlight, darken, OUTLINE,
                    LINE, THIN, WHITE, CREAM, SUN, SUN_LIGHT, CORAL, CORAL_LIGHT, SKY, SKY_LIGHT, LILAC, LILAC_LIGHT,
                    MEADOW, MEADOW_DARK, MEADOW_LIGHT, ORANGE, PINK, WOOD, WOOD_LIGHT, WOOD_DARK)

W, H = 1920, 1080
FLOOR = 760

# Every screen shape shows the cabinets whole with their doors open, clear of the corner buttons;
# both stand on the floor line, so the onlookers below them stand clear of them too.
FRIDGE = (560, 480, 320, 560)      # centre x, centre y, width, height (kitchen pixels, y down)
CUPBOARD = (1240, 500, 300, 520)
TABLE_TOP = 800                    # the table's top edge
TABLE_LEFT, TABLE_RIGHT = 760, 1060
START_PLACES = [(835, TABLE_TOP - 92), (975, TABLE_TOP - 92)]
WAITING = (835, 1300)              # below the bottom edge, out of sight
FOOD_BOX = 150
WIN_SCORE = 8
IDLE_SECONDS = 6
STORED_SCALE = 0.6  # a stored food shrinks onto its shelf
# onlookers in the bottom corners, the right one by the cupboard's open door; the visitor comes up
# in front of the fridge. No mother cow: at a side the game stands her a whole unit lower, below
# the wide screen's bottom edge.
CAST = {**layouts.cast(["Cat", "Bear", "Cow2", "Dog", "Lisa"], visitor_height=195, jump_in_x=(-420, -380)),
        "jumpInY": -440, "leftOnlooker": [-630, -440], "rightOnlooker": [630, -340], "onlookerHeight": 195}

FRIDGE_WHITE = "#F4FBFF"
FRIDGE_SHADE = "#D6EAF5"
ICE = "#BFE6FA"
CHEESE = "#FFD25A"
BUTTER = "#FFF0A0"
BREAD = "#E9A35B"
HONEY = "#F5A524"
HONEY_LIGHT = "#FFC95A"


# ------------------------------------------------------------------ kitchen

def kitchen():
    pic = Picture("sorting/kitchen", W, H)
    paper = pic.linear([(0, "#FFF6E0"), (1, "#FDE9C8")], 0, 0, 0, FLOOR, user=True)
    pic.add(rect(0, 0, W, FLOOR, 0, paper, None))
    # a band of tiles behind the worktop height
    for row in range(3):
        for col in range(25):
            x = col * 80 + (40 if row % 2 else 0) - 40
            y = 420 + row * 56
            pic.add(rect(x + 4, y + 4, 72, 48, 8, "#E6F4EC" if (row + col) % 2 else "#F4FBF6", "#C9DCCF", 3))
    pic.add(rect(-10, 0, W + 20, 24, 0, "#F2C892", OUTLINE, 5))
    floor = pic.linear([(0, "#F3C99A"), (1, "#E4AD72")], 0, FLOOR, 0, H, user=True)
    pic.add(rect(0, FLOOR, W, H - FLOOR, 0, floor, None))
    for i in range(13):
        x0 = -200 + i * 180
        pic.add(line(f"M{x0 + 90} {FLOOR} L{x0 - 60 + i * 10} {H}", 4, darken("#EDBB86", 0.12)))
    for y in (820, 900, 1000):
        pic.add(line(f"M0 {y} H{W}", 4, darken("#EDBB86", 0.12)))
    pic.add(rect(-10, FLOOR - 14, W + 20, 28, 0, "#FFF6E8", OUTLINE, 5))
    window(pic)
    table(pic)
    return pic


def window(pic):
    """The window over the table, between the fridge and the cupboard."""
    mid = (TABLE_LEFT + TABLE_RIGHT) / 2
    body = Picture("window", W, H)
    _window(body)
    pic._defs.append(body.defs())
    pic.add(f'<g transform="translate({mid:.0f} 230) scale(0.8) translate(-960 -230)">\n{body.body()}</g>\n')


def _window(pic):
    glass = pic.linear([(0, "#8CD2F4"), (1, "#DDF4FD")], 0, 110, 0, 380, user=True)
    pic.add(rect(792, 86, 336, 300, 24, WHITE))
    pic.add(rect(812, 106, 296, 260, 12, glass, OUTLINE, 4))
    pic.add(circle(1040, 170, 32, SUN, OUTLINE, 4))
    pic.add(path("M814 310 Q900 270 990 300 Q1050 285 1106 296 V356 Q1106 364 1098 364 H822 Q814 364 814 356 Z",
                 MEADOW_LIGHT, OUTLINE, 4))
    pic.add(rect(950, 106, 20, 260, 0, WHITE, OUTLINE, 4))
    pic.add(rect(770, 372, 380, 26, 12, "#FFF6E8"))
    for x, colour in ((850, CORAL), (1070, PINK)):
        pic.add(path(f"M{x - 22} 372 L{x - 16} 336 H{x + 16} L{x + 22} 372 Z", colour, OUTLINE, 4))
        pic.add(ellipse(x, 326, 24, 14, MEADOW, OUTLINE, 4))
    pic.add(path("M760 74 Q790 240 770 380 Q800 392 826 378 Q850 240 846 80 Z", CORAL_LIGHT))
    pic.add(path("M1160 74 Q1130 240 1150 380 Q1120 392 1094 378 Q1070 240 1074 80 Z", CORAL_LIGHT))
    pic.add(rect(744, 64, 432, 16, 8, WOOD_DARK), circle(742, 72, 12, SUN), circle(1178, 72, 12, SUN))


def table(pic):
    top, left, right = TABLE_TOP, TABLE_LEFT, TABLE_RIGHT
    mid = (left + right) / 2
    pic.add(ellipse(mid, 1010, (right - left) / 2 + 20, 30, darken("#E4AD72", 0.25), None, opacity=0.45))
    for x in (left + 40, right - 66):
        pic.add(rect(x, top + 20, 26, 200, 8, WOOD_DARK))
    pic.add(rect(left, top, right - left, 40, 14, WOOD))
    # a checked cloth over the top
    hem = (f"M{left + 8} {top + 70} Q{left + 110} {top + 92} {mid} {top + 84} Q{right - 110} {top + 92} "
           f"{right - 8} {top + 70}")
    pic.add(path(f"M{left + 10} {top - 14} H{right - 10} Q{right + 4} {top - 14} {right + 2} {top} L{right - 8} "
                 f"{top + 70} Q{right - 110} {top + 92} {mid} {top + 84} Q{left + 110} {top + 92} {left + 8} "
                 f"{top + 70} L{left - 2} {top} Q{left - 4} {top - 14} {left + 10} {top - 14} Z", CORAL_LIGHT))
    squares = int((right - left - 60) // 62)
    first = mid - squares * 31
    for i in range(squares):
        x = first + i * 62
        pic.add(rect(x, top - 8, 30, 30, 4, WHITE, None, opacity=0.7))
        pic.add(rect(x + 30, top + 30, 30, 30, 4, WHITE, None, opacity=0.7))
    pic.add(line(hem, 5))


# ------------------------------------------------------------------- fridge

def fridge_body():
    _, _, w, h = FRIDGE
    pic = Picture("sorting/fridge_body", w, h)
    side = pic.linear([(0, FRIDGE_WHITE), (1, FRIDGE_SHADE)], 0, 0, 1, 0)
    pic.add(rect(40, h - 30, 40, 26, 6, "#8A8FA0"), rect(w - 80, h - 30, 40, 26, 6, "#8A8FA0"))
    pic.add(rect(6, 6, w - 12, h - 36, 40, side))
    pic.add(rect(26, 26, w - 52, h - 76, 22, "#6C8BA0", OUTLINE, THIN))   # the cavity's rim
    return pic


def fridge_inside():
    _, _, w, h = FRIDGE
    pic = Picture("sorting/fridge_inside", w, h)
    cold = pic.linear([(0, "#FFFFFF"), (0.5, SKY_LIGHT), (1, ICE)])
    pic.add(rect(32, 32, w - 64, h - 88, 18, cold, OUTLINE, THIN))
    pic.add(ellipse(w / 2, 60, 60, 14, "#FFF8C8", None, opacity=0.9))
    x, y = w / 340, h / 660          # the shelves and what stands on them follow the fridge's size
    for shelf in (200, 330, 460):
        pic.add(rect(36, shelf * y, w - 72, 12, 5, WHITE, "#8FB4C8", 3))
    # a few things already inside, so it reads as a fridge
    pic.add(rect(70 * x, 200 * y - 50, 46, 50, 8, CORAL_LIGHT, OUTLINE, 3),
            rect(70 * x, 200 * y - 60, 46, 14, 5, CORAL, OUTLINE, 3))
    pic.add(ellipse(230 * x, 200 * y - 16, 44, 16, "#FFB3C6", OUTLINE, 3),
            ellipse(230 * x, 200 * y - 24, 32, 10, WHITE, None, opacity=0.6))
    pic.add(circle(100 * x, 330 * y - 18, 18, "#9BD46A", OUTLINE, 3), circle(136 * x, 330 * y - 16, 16, "#F06A5A",
                                                                             OUTLINE, 3))
    pic.add(rect(200 * x, 460 * y - 50, 90, 50, 10, ICE, "#8FB4C8", 3))
    pic.add(rect(44, h - 140, w - 88, 50, 14, "#E8F6FD", "#8FB4C8", 3))    # the drawer
    return pic


def fridge_door_closed():
    _, _, w, h = FRIDGE
    pic = Picture("sorting/fridge_door_closed", w, h)
    front = pic.linear([(0, "#FFFFFF"), (1, FRIDGE_WHITE)], 0, 0, 1, 1)
    pic.add(rect(14, 14, w - 28, h - 52, 34, front))
    pic.add(line(f"M18 {h * 0.34:.0f} H{w - 18}", LINE))
    pic.add(rect(w - 64, 60, 22, 120, 11, "#B9C3CE", OUTLINE, THIN))
    pic.add(rect(w - 64, h * 0.34 + 40, 22, 180, 11, "#B9C3CE", OUTLINE, THIN))
    pic.add(highlight(70, 90, 22, 50, 0.6, 0))
    pic.add(highlight(70, h * 0.34 + 120, 22, 80, 0.5, 0))
    return pic


def fridge_door_open():
    """The door swung out to the left of its hinge, seen edge-on: shelves for bottles inside."""
    _, _, _, h = FRIDGE
    pic = Picture("sorting/fridge_door_open", 130, h)
    d = f"M124 14 L14 54 Q6 57 6 66 V{h - 88} Q6 {h - 78} 14 {h - 74} L124 {h - 38} Z"
    pic.add(path(d, FRIDGE_SHADE))
    k = h / 660
    for y in (150 * k, 300 * k, 450 * k):
        pic.add(path(f"M116 {y:.0f} L22 {y + 26:.0f} V{y + 62:.0f} L116 {y + 44:.0f} Z", WHITE, OUTLINE, 3))
    pic.add(rect(46, 150 * k - 46, 20, 66, 8, "#9BD46A", OUTLINE, 3), rect(76, 300 * k - 40, 22, 60, 8, SUN,
                                                                          OUTLINE, 3))
    return pic


def fridge_sign():
    pic = Picture("sorting/fridge_sign", 100, 100)
    pic.add(circle(50, 50, 42, SKY))
    for angle in (0, 60, 120):
        pic.add(line("M50 20 V80 M40 26 L50 34 L60 26 M40 74 L50 66 L60 74", 5, WHITE,
                     transform=f"rotate({angle} 50 50)"))
    pic.add(highlight(34, 30, 10, 5, 0.6, -30))
    return pic


# ----------------------------------------------------------------- cupboard

def cupboard_body():
    _, _, w, h = CUPBOARD
    pic = Picture("sorting/cupboard_body", w, h)
    wood = pic.linear([(0, WOOD_LIGHT), (1, WOOD)], 0, 0, 1, 0)
    pic.add(rect(30, h - 34, 34, 30, 6, WOOD_DARK), rect(w - 64, h - 34, 34, 30, 6, WOOD_DARK))
    pic.add(rect(10, 30, w - 20, h - 64, 18, wood))
    pic.add(rect(0, 6, w, 36, 12, WOOD_DARK))
    pic.add(rect(30, 56, w - 60, h - 110, 12, "#7A4A2A", OUTLINE, THIN))
    return pic


def cupboard_inside():
    _, _, w, h = CUPBOARD
    pic = Picture("sorting/cupboard_inside", w, h)
    back = pic.linear([(0, "#F4D7AE"), (1, "#DDB07A")])
    pic.add(rect(36, 62, w - 72, h - 122, 10, back, OUTLINE, THIN))
    x, y = w / 360, h / 600          # the shelves and what stands on them follow the cupboard's size
    for shelf in (220, 370):
        pic.add(rect(38, shelf * y, w - 76, 16, 5, WOOD, OUTLINE, 3))
    pic.add(rect(70 * x, 220 * y - 70, 50, 70, 8, CORAL, OUTLINE, 3),
            rect(70 * x + 4, 220 * y - 80, 42, 14, 5, CREAM, OUTLINE, 3))
    pic.add(rect(150 * x, 220 * y - 90, 70, 90, 8, SUN, OUTLINE, 3))
    pic.add(ellipse(270 * x, 370 * y - 20, 46, 22, BREAD, OUTLINE, 3))
    pic.add(rect(80 * x, 370 * y - 70, 60, 70, 10, MEADOW_LIGHT, OUTLINE, 3))
    pic.add(rect(190 * x, h - 140, 100, 42, 10, LILAC_LIGHT, OUTLINE, 3))
    return pic


def cupboard_door_closed():
    _, _, w, h = CUPBOARD
    pic = Picture("sorting/cupboard_door_closed", w, h)
    face = pic.linear([(0, "#EDC48E"), (1, WOOD_LIGHT)], 0, 0, 1, 1)
    pic.add(rect(22, 48, w - 44, h - 86, 14, face))
    pic.add(rect(50, 78, w - 100, h - 146, 10, "none", darken(WOOD, 0.1), 5))
    pic.add(circle(60, h / 2, 12, SUN, OUTLINE, THIN))
    pic.add(highlight(90, 120, 16, 40, 0.35, 0))
    return pic


def cupboard_door_open():
    """Hinged on the right, swung out to the right."""
    _, _, _, h = CUPBOARD
    pic = Picture("sorting/cupboard_door_open", 120, h)
    d = f"M6 48 L104 80 Q114 84 114 94 V{h - 70} Q114 {h - 60} 104 {h - 58} L6 {h - 38} Z"
    pic.add(path(d, "#E0AE74"))
    pic.add(path(f"M20 90 L96 112 V{h - 96} L20 {h - 80} Z", "none", darken(WOOD, 0.1), 4))
    pic.add(circle(96, h / 2, 9, SUN, OUTLINE, 3))
    return pic


def cupboard_sign():
    pic = Picture("sorting/cupboard_sign", 100, 100)
    pic.add(circle(50, 50, 42, CREAM))
    pic.add(path("M20 62 Q18 36 50 34 Q82 36 80 62 Q80 70 72 70 H28 Q20 70 20 62 Z", BREAD, OUTLINE, 4))
    pic.add(line("M36 46 L42 58 M50 44 L56 58 M64 46 L70 58", 3.5, darken(BREAD, 0.3)))
    return pic


# -------------------------------------------------------------------- foods

def food_picture(name):
    return Picture(f"sorting/{name}", FOOD_BOX, FOOD_BOX)


def milk():
    pic = food_picture("milk")
    pic.add(path("M42 46 L56 20 H94 L108 46 V136 Q108 142 102 142 H48 Q42 142 42 136 Z", WHITE))
    pic.add(path("M42 46 L56 20 H94 L108 46 Z", SKY, OUTLINE, THIN))
    pic.add(rect(66, 8, 18, 14, 4, SKY, OUTLINE, 3))
    pic.add(path("M42 96 Q60 84 75 96 Q90 108 108 96 V136 Q108 142 102 142 H48 Q42 142 42 136 Z", SKY_LIGHT,
                 None))
    pic.add(circle(62, 78, 8, SKY, None), circle(86, 70, 6, SKY, None))
    pic.add(path("M42 46 L56 20 H94 L108 46 V136 Q108 142 102 142 H48 Q42 142 42 136 Z", "none"))
    pic.add(highlight(52, 70, 4, 16, 0.6, 0))
    return pic


def cheese():
    pic = food_picture("cheese")
    pic.add(path("M14 112 L120 40 Q138 60 136 112 Z", CHEESE))
    pic.add(path("M14 112 H136 V128 Q136 134 130 134 H20 Q14 134 14 128 Z", darken(CHEESE, 0.1)))
    for x, y, r in ((70, 96, 9), (104, 84, 7), (118, 106, 6), (40, 122, 5), (96, 122, 6)):
        pic.add(circle(x, y, r, darken(CHEESE, 0.18), None))
    pic.add(highlight(90, 70, 14, 5, 0.55, -34))
    return pic


def fish():
    pic = food_picture("fish")
    pic.add(path("M104 75 L140 48 Q134 75 140 102 Z", CORAL_LIGHT))
    pic.add(path("M10 75 Q42 34 88 42 Q112 50 112 75 Q112 100 88 108 Q42 116 10 75 Z", "#8FC5E8"))
    pic.add(path("M52 44 Q70 26 86 42 Z", CORAL_LIGHT, OUTLINE, THIN))
    pic.add(line("M66 58 Q74 75 66 92 M80 56 Q88 75 80 94", 3.5, darken("#8FC5E8", 0.3)))
    pic.add(circle(34, 68, 7, WHITE, OUTLINE, 3), circle(35, 68, 3, OUTLINE, None))
    pic.add(line("M18 84 Q26 88 32 84", 3))
    return pic


def butter():
    pic = food_picture("butter")
    pic.add(ellipse(75, 112, 66, 22, SKY_LIGHT))
    pic.add(path("M34 62 L98 50 L124 70 V100 L60 112 L34 92 Z", BUTTER))
    pic.add(path("M34 62 L98 50 L124 70 L60 82 Z", "#FFF6C4", OUTLINE, THIN))
    pic.add(line("M60 82 V112", THIN))
    pic.add(path("M78 58 Q86 48 96 56", "none", OUTLINE, 3))
    return pic


def yogurt():
    pic = food_picture("yogurt")
    pic.add(path("M36 44 H114 L104 136 Q103 142 96 142 H54 Q47 142 46 136 Z", PINK))
    pic.add(rect(28, 30, 94, 20, 8, WHITE))
    pic.add(circle(75, 92, 20, WHITE, None, opacity=0.85))
    pic.add(circle(70, 90, 8, "#F0605A", None), circle(82, 96, 7, "#F0605A", None))
    pic.add(line("M74 74 Q78 66 86 66", 3, MEADOW_DARK))
    return pic


def bread():
    pic = food_picture("bread")
    pic.add(path("M14 104 Q10 52 75 46 Q140 52 136 104 Q136 120 120 120 H30 Q14 120 14 104 Z", BREAD))
    for x in (46, 72, 98):
        pic.add(line(f"M{x} 66 Q{x + 10} 78 {x + 4} 94", 5, darken(BREAD, 0.3)))
    pic.add(highlight(44, 60, 16, 6, 0.45, -15))
    return pic


def cereal():
    pic = food_picture("cereal")
    pic.add(rect(36, 12, 78, 130, 8, SUN))
    pic.add(rect(36, 12, 78, 24, 8, CORAL, OUTLINE, THIN))
    pic.add(ellipse(75, 96, 26, 16, WHITE, OUTLINE, 3))
    for x, y in ((64, 88), (78, 84), (88, 92), (70, 98)):
        pic.add(circle(x, y, 5, ORANGE, OUTLINE, 2))
    pic.add(path(f"M54 60 L{75} 48 L96 60 L75 72 Z", CORAL_LIGHT, None))
    return pic


def jam():
    pic = food_picture("jam")
    pic.add(path("M40 50 H110 V126 Q110 140 96 140 H54 Q40 140 40 126 Z", "#C8385A"))
    pic.add(rect(34, 28, 82, 26, 8, WHITE))
    pic.add(path("M34 40 L44 28 L54 40 L64 28 L74 40 L84 28 L94 40 L104 28 L116 40", "none", CORAL, 4))
    pic.add(rect(52, 76, 46, 38, 8, CREAM, OUTLINE, 3))
    pic.add(circle(75, 95, 9, "#E0485A", None))
    pic.add(highlight(50, 70, 5, 18, 0.45, 0))
    return pic


def honey():
    """A pot of honey, honey running over its rim and a dipper standing in it (what a bear would
    steal from the cupboard)."""
    pic = food_picture("honey")
    pic.add(line("M96 58 L122 10", 7, WOOD_DARK))
    pic.add(path("M108 20 L130 8 L138 22 L116 34 Z", WOOD_LIGHT, OUTLINE, THIN))
    pic.add(line("M116 14 L124 28 M124 10 L132 24", 3, WOOD_DARK))
    pic.add(path("M40 58 Q14 84 22 112 Q34 144 75 144 Q116 144 128 112 Q136 84 110 58 Z", HONEY))
    pic.add(rect(34, 46, 82, 20, 9, darken(HONEY, 0.18)))
    pic.add(path("M36 62 H114 Q116 74 108 76 Q102 96 96 76 Q86 78 80 74 Q74 90 68 76 Q56 80 52 74 Q46 84 42 74 "
                 "Q34 72 36 62 Z", HONEY_LIGHT, OUTLINE, 3))
    pic.add(ellipse(75, 110, 26, 18, CREAM, OUTLINE, 3))
    pic.add(ellipse(75, 110, 9, 6, SUN, OUTLINE, 2.5))
    pic.add(line("M70 108 V112 M80 108 V112", 2.5))
    pic.add(ellipse(69, 102, 5, 4, WHITE, OUTLINE, 2), ellipse(81, 102, 5, 4, WHITE, OUTLINE, 2))
    pic.add(highlight(42, 96, 6, 16, 0.5, 12))
    return pic


def cookies():
    pic = food_picture("cookies")
    pic.add(path("M18 56 Q75 40 132 56 V118 Q75 134 18 118 Z", LILAC))
    for x in (46, 75, 104):
        pic.add(circle(x, 86, 20, "#E6B06A", OUTLINE, THIN))
        pic.add(circle(x - 6, 80, 3, WOOD_DARK, None), circle(x + 6, 92, 3, WOOD_DARK, None))
    pic.add(line("M18 56 Q75 40 132 56", THIN), line("M18 118 Q75 134 132 118", THIN))
    return pic


FOODS = [("Milk", "fridge", milk), ("Cheese", "fridge", cheese), ("Fish", "fridge", fish),
         ("Butter", "fridge", butter), ("Yogurt", "fridge", yogurt), ("Bread", "cupboard", bread),
         ("Cereal", "cupboard", cereal), ("Jam", "cupboard", jam), ("Honey", "cupboard", honey),
         ("Cookies", "cupboard", cookies)]


# ------------------------------------------------------------------- layout

def from_kitchen(x, y):
    return [round(x - W / 2), round(H / 2 - y)]


def asset(pic):
    return f"pictures/{pic.Name}.svg"


def entry(pic, x, y):
    return {"sprite": asset(pic), "size": [pic.Width, pic.Height], "pos": from_kitchen(x, y)}


TARGET_OF = {"fridge": 0, "cupboard": 1}


def build():
    """(pictures, layout) of the whole game."""
    fx, fy, fw, fh = FRIDGE
    cx, cy, cw, ch = CUPBOARD
    f_body, f_inside, f_closed, f_open, f_sign = (fridge_body(), fridge_inside(), fridge_door_closed(),
                                                   fridge_door_open(), fridge_sign())
    c_body, c_inside, c_closed, c_open, c_sign = (cupboard_body(), cupboard_inside(), cupboard_door_closed(),
                                                   cupboard_door_open(), cupboard_sign())
    foods = [(name, tag, draw()) for name, tag, draw in FOODS]
    pictures = [kitchen(), f_body, f_inside, f_closed, f_open, f_sign, c_body, c_inside, c_closed, c_open,
                c_sign] + [pic for _, _, pic in foods]
    fridge_left = fx - fw / 2
    cupboard_right = cx + cw / 2
    # a food counts when let go anywhere over its target
    drop = [max(fw, cw) / 2 + 5, max(fh, ch) / 2 + 5]
    layout = {
        **layouts.scene_keys(pictures[0], "Kitchen", idle=IDLE_SECONDS, drop=drop, win_score=WIN_SCORE, cast=CAST),
        "storedScale": STORED_SCALE,
        # a food's "target" is the number of its target in this list
        "targets": [
            {"name": "Fridge", "pos": from_kitchen(fx, fy), "area": [fw - 40, fh - 60],
             "body": entry(f_body, fx, fy), "inside": entry(f_inside, fx, fy),
             "sign": entry(f_sign, fx + 20, fy - fh * 0.34),
             "doorClosed": entry(f_closed, fx, fy),
             "doorOpen": entry(f_open, fridge_left - f_open.Width / 2 + 6, fy)},
            {"name": "Cupboard", "pos": from_kitchen(cx, cy), "area": [cw - 40, ch - 60],
             "body": entry(c_body, cx, cy), "inside": entry(c_inside, cx, cy),
             "sign": entry(c_sign, cx + 10, cy - ch * 0.22),
             "doorClosed": entry(c_closed, cx, cy),
             "doorOpen": entry(c_open, cupboard_right + c_open.Width / 2 - 12, cy)},
        ],
        "spots": [from_kitchen(x, y) for x, y in START_PLACES],
        "waiting": from_kitchen(*WAITING),
        "foods": [{"name": name, "target": TARGET_OF[tag], "sprite": asset(pic), "size": [pic.Width, pic.Height]}
                  for name, tag, pic in foods],
    }
    return pictures, layout
