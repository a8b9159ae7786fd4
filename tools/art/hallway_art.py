"""The Sorting game's hallway: clothes go into the wardrobe, shoes into the shoe cabinet.

The wardrobe's door swings out to the left while a thing is held, showing the
clothes on their hangers; the shoe cabinet's front folds down, showing the
shoes on its shelves. The thing in play waits on the pouf by the front door.
The body, inside and closed door of a target share its canvas and middle; the
sign and the open door are pictures of their own.
"""

from svgkit import (Picture, circle, ellipse, rect, path, line, polygon, group, highlight, darken, round_star_d,
                    OUTLINE, LINE, THIN, WHITE, CREAM, SUN, SUN_LIGHT, CORAL, CORAL_LIGHT, SKY, SKY_LIGHT, LILAC,
                    LILAC_LIGHT, MEADOW, MEADOW_DARK, MEADOW_LIGHT, ORANGE, PINK, WOOD, WOOD_LIGHT, WOOD_DARK)
import fit_check
import sorting_kit

W, H = 1920, 1080
FOLDER = "sorting/hallway"
T = sorting_kit.THING

WARDROBE_AT, WARDROBE = (-300, 20), (320, 640)
CABINET_AT, CABINET = (330, -110), (340, 300)
SPOT = (0, -105)
VISITOR_X = 0
WIN_SCORE = 8
# a thing counts when let go over the front of its target (the wardrobe's is the taller)
DROP_TOLERANCE = (175, 322)
CAST = ["Pig", "Dog", "MomCow", "Bear", "Cow1"]

WARDROBE_WHITE = "#FFFBF4"
WARDROBE_SHADE = "#EEE3D2"
WARDROBE_DOOR = "#F6D9A8"
CABINET_WHITE = "#F4FBF8"
CABINET_SHADE = "#DCEFE8"
CABINET_FLAP = "#A8DCCB"
DENIM = "#4D7FC8"
BOOT_RED = "#E5484D"
SNEAKER = "#4DA3E8"


def _pic(name, w=T, h=T):
    return Picture(f"{FOLDER}/{name}", w, h)


# ------------------------------------------------------------------ clothes

def tshirt():
    pic = _pic("tshirt")
    pic.add(path("M52 14 Q80 30 108 14 L146 36 L130 70 L114 62 V138 Q114 144 108 144 H52 Q46 144 46 138 V62 L30 70 "
                 "L14 36 Z", MEADOW))
    pic.add(path("M60 18 Q80 38 100 18", "none", OUTLINE, THIN))
    pic.add(path(round_star_d(80, 88, 22, 10, soft=0.3), SUN, OUTLINE, THIN))
    pic.add(line("M46 62 V70 M114 62 V70", 4))
    pic.add(highlight(60, 110, 5, 16, 0.4))
    return pic


def dress():
    pic = _pic("dress")
    pic.add(path("M58 10 H102 L106 46 Q104 56 100 62 L142 138 Q80 156 18 138 L60 62 Q56 56 54 46 Z", PINK))
    pic.add(path("M56 50 Q80 60 104 50 L102 64 Q80 72 58 64 Z", WHITE, OUTLINE, THIN))
    pic.add(path("M62 10 Q80 26 98 10", "none", OUTLINE, THIN))
    for x, y in ((50, 112), (80, 96), (110, 112), (66, 130), (96, 130), (80, 120)):
        pic.add(circle(x, y, 5, WHITE, None))
    pic.add(highlight(70, 30, 4, 10, 0.5))
    return pic


def trousers():
    pic = _pic("trousers")
    pic.add(path("M40 12 H120 L136 146 H96 L82 60 L78 60 L64 146 H24 Z", DENIM))
    pic.add(rect(38, 10, 84, 20, 4, darken(DENIM, 0.15)))
    pic.add(line("M80 30 V58 M52 30 Q56 44 46 48 M108 30 Q104 44 114 48", 3, "#9FC0EA"))
    pic.add(line("M30 130 H62 M98 130 H130", 3, "#9FC0EA"))
    pic.add(circle(80, 20, 4, SUN, OUTLINE, 2))
    return pic


def sweater():
    """A striped jumper with long sleeves."""
    pic = _pic("sweater")
    pic.add(path("M54 16 Q80 26 106 16 L136 34 L148 118 L126 122 L116 70 V136 Q116 142 110 142 H50 Q44 142 44 136 V70 "
                 "L34 122 L12 118 L24 34 Z", CORAL))
    for y in (56, 84, 112):
        pic.add(rect(46, y, 68, 12, 0, WHITE, None, opacity=0.9))
    pic.add(path("M54 16 Q80 26 106 16 L136 34 L148 118 L126 122 L116 70 V136 Q116 142 110 142 H50 Q44 142 44 136 V70 "
                 "L34 122 L12 118 L24 34 Z", "none"))
    pic.add(path("M58 16 Q80 36 102 16", "none", OUTLINE, THIN))
    pic.add(line("M16 106 L36 110 M124 110 L144 106 M46 128 H114", 4, darken(CORAL, 0.2)))
    return pic


def skirt():
    pic = _pic("skirt")
    pic.add(path("M46 30 H114 L148 128 Q80 146 12 128 Z", SUN))
    pic.add(rect(42, 22, 76, 20, 6, ORANGE))
    for x0, x1 in ((64, 48), (80, 80), (96, 112)):
        pic.add(line(f"M{x0} 44 L{x1} 136", 4, darken(SUN, 0.2)))
    pic.add(path("M18 120 Q80 138 142 120", "none", WHITE, 5, stroke_opacity=0.8))
    return pic


# -------------------------------------------------------------------- shoes

def rain_boots():
    pic = _pic("rain_boots")
    for dx, shade in ((46, 0.12), (0, 0)):
        c = darken(BOOT_RED, shade)
        pic.add(path(f"M{34 + dx} 16 H{78 + dx} V112 Q{80 + dx} 120 {96 + dx} 122 Q{110 + dx} 126 {108 + dx} 140 "
                     f"H{30 + dx} Q{26 + dx} 140 {26 + dx} 132 V24 Q{26 + dx} 16 {34 + dx} 16 Z", c))
        pic.add(rect(24 + dx, 128, 86, 14, 6, "#7A4A36"))
        pic.add(rect(30 + dx, 14, 52, 16, 6, WHITE))
    pic.add(highlight(44, 60, 5, 22, 0.5))
    return pic


def sneakers():
    pic = _pic("sneakers")
    pic.add(path("M16 98 Q18 60 48 54 L76 50 Q96 74 128 84 Q150 90 148 114 H16 Z", SNEAKER))
    pic.add(path("M12 110 H152 V124 Q152 132 144 132 H20 Q12 132 12 124 Z", WHITE))
    pic.add(path("M48 54 Q46 80 40 96", "none", WHITE, 8))
    for x, y in ((62, 64), (74, 72), (86, 80)):
        pic.add(line(f"M{x - 8} {y - 4} L{x + 8} {y + 4}", 4, WHITE))
    pic.add(path(round_star_d(104, 96, 10, 5, soft=0.3), SUN, OUTLINE, 2.5))
    pic.add(line("M12 118 H152", 3, "#C9D6DE"))
    return pic


def slippers():
    """Two pink slippers, a white pompom on each."""
    pic = _pic("slippers")
    for x, y in ((48, 84), (108, 78)):
        pic.add(ellipse(x, y, 30, 60, "#FFB3CE"))
        pic.add(path(f"M{x - 30} {y - 6} Q{x} {y - 40} {x + 30} {y - 6} Q{x + 28} {y + 16} {x} {y + 20} "
                     f"Q{x - 28} {y + 16} {x - 30} {y - 6} Z", "#FF8FB8", OUTLINE, THIN))
        pic.add(circle(x, y - 16, 13, WHITE, OUTLINE, THIN))
        pic.add(ellipse(x, y + 40, 16, 12, "#FFE0EA", None))
    return pic


def boots():
    """Warm winter boots with a fur cuff."""
    pic = _pic("boots")
    pic.add(path("M44 30 H96 V100 Q100 110 120 112 Q148 116 146 134 H38 Q34 134 34 126 V40 Q34 30 44 30 Z",
                 "#B07040"))
    pic.add(rect(32, 126, 118, 16, 6, OUTLINE))
    pic.add(path("M30 34 Q36 14 54 20 Q64 8 76 18 Q90 8 100 22 Q112 22 104 40 Q70 50 34 44 Z", CREAM))
    pic.add(line("M46 70 H90 M46 90 H90", 4, darken("#B07040", 0.25)))
    pic.add(highlight(52, 64, 5, 14, 0.4))
    return pic


def heels():
    """Mum's red shoe with a high heel, side on."""
    pic = _pic("heels")
    pic.add(path("M22 40 L36 40 L40 130 Q40 136 34 136 H28 Q22 136 22 130 Z", "#B8413A"))
    pic.add(path("M16 30 Q14 18 28 20 Q40 22 46 40 Q60 84 96 92 Q136 98 140 118 Q142 130 128 130 H70 "
                 "Q52 128 44 110 Q34 80 22 60 Q16 46 16 30 Z", "#E5484D"))
    pic.add(path("M30 34 Q44 44 50 60 Q64 86 96 100", "none", "#F7A0A3", 5))
    pic.add(path("M46 104 Q60 120 90 120", "none", "#FFD6D7", 5, stroke_opacity=0.8))
    pic.add(circle(98, 96, 7, SUN, OUTLINE, 3))
    pic.add(highlight(116, 110, 10, 4, 0.55, 10))
    return pic


CLOTHES = [tshirt, dress, trousers, sweater, skirt]
SHOES = [rain_boots, sneakers, slippers, boots, heels]


# ----------------------------------------------------------------- wardrobe

def wardrobe_body():
    w, h = WARDROBE
    pic = Picture(f"{FOLDER}/wardrobe_body", w, h)
    side = pic.linear([(0, WARDROBE_WHITE), (1, WARDROBE_SHADE)], 0, 0, 1, 0)
    pic.add(rect(26, h - 40, 32, 36, 6, WOOD_DARK), rect(w - 58, h - 40, 32, 36, 6, WOOD_DARK))
    pic.add(rect(10, 34, w - 20, h - 70, 14, side))
    pic.add(path(f"M0 40 Q{w / 2} 0 {w} 40 Z", WOOD_LIGHT))
    pic.add(rect(0, 30, w, 24, 10, WOOD_LIGHT))
    pic.add(rect(28, 66, w - 56, h - 126, 8, "#6A4A3A", OUTLINE, THIN))
    return pic


def _hanger(x, top, body):
    return line(f"M{x} {top} V{top + 10} M{x - 26} {top + 26} L{x} {top + 10} L{x + 26} {top + 26}", 4) + body


def wardrobe_inside():
    """Clothes hanging on the rail, a box and a hat on the shelf above."""
    w, h = WARDROBE
    pic = Picture(f"{FOLDER}/wardrobe_inside", w, h)
    back = pic.linear([(0, "#FFF1DA"), (1, "#F1D9B4")])
    pic.add(rect(32, 70, w - 64, h - 134, 6, back, OUTLINE, THIN))
    pic.add(rect(34, 150, w - 68, 12, 4, WOOD, OUTLINE, 3))
    pic.add(rect(60, 104, 80, 46, 8, LILAC_LIGHT, OUTLINE, 3), rect(170, 110, 90, 40, 8, SKY_LIGHT, OUTLINE, 3))
    pic.add(line(f"M40 196 H{w - 40}", 6, "#B9C3CE"))
    clothes = [
        (86, path("M60 222 H112 L124 330 Q86 342 48 330 Z", LILAC, OUTLINE, THIN)),
        (160, path("M134 222 L150 214 H170 L186 222 L200 252 L188 258 V330 H132 V258 L120 252 Z", MEADOW_LIGHT,
                   OUTLINE, THIN)),
        (236, path("M210 222 H262 V400 H240 L236 300 L232 400 H210 Z", DENIM, OUTLINE, THIN)),
    ]
    for x, body in clothes:
        pic.add(_hanger(x, 190, body))
    pic.add(rect(34, 470, w - 68, 12, 4, WOOD, OUTLINE, 3))
    pic.add(rect(60, 430, 70, 40, 8, CORAL_LIGHT, OUTLINE, 3))
    pic.add(path("M190 470 Q186 440 214 436 Q246 436 244 470 Z", SUN_LIGHT, OUTLINE, 3))
    return pic


def wardrobe_door():
    """The one big door shut, hinged on the left, a round knob on the right."""
    w, h = WARDROBE
    pic = Picture(f"{FOLDER}/wardrobe_door", w, h)
    face = pic.linear([(0, "#FBE6C2"), (1, WARDROBE_DOOR)], 0, 0, 1, 1)
    pic.add(rect(22, 60, w - 44, h - 116, 12, face))
    pic.add(rect(48, 88, w - 96, 220, 10, "none", darken(WARDROBE_DOOR, 0.15), 5))
    pic.add(rect(48, 336, w - 96, 176, 10, "none", darken(WARDROBE_DOOR, 0.15), 5))
    pic.add(circle(w - 50, h / 2, 11, SUN, OUTLINE, THIN))
    pic.add(highlight(70, 150, 10, 44, 0.4))
    return pic


DOOR_LEAF = 60


def wardrobe_door_open():
    """The door swung out to the left of its hinge, nearly edge-on."""
    h = WARDROBE[1]
    pic = Picture(f"{FOLDER}/wardrobe_door_open", DOOR_LEAF + 8, h)
    pic.add(path(f"M{DOOR_LEAF + 2} 60 L6 88 V{h - 84} L{DOOR_LEAF + 2} {h - 56} Z", "#F2D8AE"))
    pic.add(path(f"M{DOOR_LEAF - 10} 96 L18 112 V{h - 106} L{DOOR_LEAF - 10} {h - 92} Z", "none",
                 darken(WARDROBE_DOOR, 0.15), 4))
    pic.add(circle(16, h / 2, 8, SUN, OUTLINE, 3))
    return pic


def wardrobe_sign():
    pic = _pic("wardrobe_sign", 96, 96)
    pic.add(circle(48, 48, 42, WHITE))
    pic.add(line("M48 18 V26 M28 38 L48 26 L68 38", 3.5))
    pic.add(path("M36 36 Q48 44 60 36 L76 46 L70 58 L64 55 V76 H32 V55 L26 58 L20 46 Z", CORAL, OUTLINE, 3))
    return pic


# ------------------------------------------------------------ shoe cabinet

def cabinet_body():
    w, h = CABINET
    pic = Picture(f"{FOLDER}/cabinet_body", w, h)
    side = pic.linear([(0, CABINET_WHITE), (1, CABINET_SHADE)], 0, 0, 1, 0)
    for x in (30, w - 54):
        pic.add(rect(x, 220, 24, 74, 8, WOOD_DARK))
    pic.add(rect(8, 30, w - 16, 200, 14, side))
    pic.add(rect(0, 10, w, 30, 10, WOOD_LIGHT))
    pic.add(rect(26, 52, w - 52, 164, 8, "#5E4A46", OUTLINE, THIN))
    return pic


def cabinet_inside():
    """Two shelves of shoes, seen with the front folded down."""
    w, h = CABINET
    pic = Picture(f"{FOLDER}/cabinet_inside", w, h)
    back = pic.linear([(0, "#E8F6F0"), (1, "#C8E6DA")])
    pic.add(rect(30, 56, w - 60, 156, 6, back, OUTLINE, THIN))
    pic.add(rect(32, 130, w - 64, 10, 3, WOOD, OUTLINE, 3))
    # boots and sneakers above, slippers and sandals below
    pic.add(path("M60 76 H84 V118 Q98 120 104 128 H56 V80 Z", BOOT_RED, OUTLINE, 3))
    pic.add(path("M88 76 H112 V118 Q126 120 132 128 H84 V80 Z", BOOT_RED, OUTLINE, 3))
    pic.add(path("M190 128 Q190 106 212 102 L226 100 Q236 112 256 116 Q272 120 270 128 Z", SNEAKER, OUTLINE, 3))
    pic.add(ellipse(80, 196, 34, 12, "#FFB3CE", OUTLINE, 3), ellipse(150, 196, 34, 12, "#FFB3CE", OUTLINE, 3))
    pic.add(ellipse(230, 196, 36, 12, "#F1B65C", OUTLINE, 3))
    return pic


def cabinet_flap():
    """The front shut, a handle along its top."""
    w, h = CABINET
    pic = Picture(f"{FOLDER}/cabinet_flap", w, h)
    face = pic.linear([(0, "#C8EADC"), (1, CABINET_FLAP)], 0, 0, 1, 1)
    pic.add(rect(20, 46, w - 40, 176, 12, face))
    pic.add(rect(42, 68, w - 84, 132, 10, "none", darken(CABINET_FLAP, 0.15), 5))
    pic.add(rect(w / 2 - 40, 56, 80, 12, 6, SUN, OUTLINE, 3))
    return pic


FLAP_DROP = 70


def cabinet_flap_open():
    """The front folded down and out, its inside towards us, hanging in front of the legs."""
    w = CABINET[0]
    pic = Picture(f"{FOLDER}/cabinet_flap_open", w + 20, FLAP_DROP + 16)
    pic.add(path(f"M30 8 H{w - 10} L{w + 14} {FLAP_DROP + 8} H6 Z", "#BEE5D6"))
    pic.add(path(f"M52 20 H{w - 32} L{w - 12} {FLAP_DROP - 4} H28 Z", "none", darken(CABINET_FLAP, 0.15), 4))
    pic.add(rect(w / 2 - 30, FLAP_DROP - 6, 80, 12, 6, SUN, OUTLINE, 3))
    return pic


def cabinet_sign():
    pic = _pic("cabinet_sign", 96, 96)
    pic.add(circle(48, 48, 42, WHITE))
    pic.add(path("M22 58 Q22 36 40 34 L52 32 Q58 46 72 50 Q84 54 82 64 H22 Z", SNEAKER, OUTLINE, 3))
    pic.add(rect(20, 60, 64, 10, 4, WHITE, OUTLINE, 3))
    return pic


# -------------------------------------------------------------- the hallway

WALL = "#FFF1DC"
WAINSCOT = "#E8F4EA"
FLOOR = 720


def front_door(pic, x):
    pic.add(rect(x - 112, 180, 224, FLOOR - 180, 18, WHITE))
    pic.add(rect(x - 92, 200, 184, FLOOR - 200, 12, "#C98A55", OUTLINE, LINE))
    pic.add(circle(x, 290, 44, WHITE, OUTLINE, THIN))
    pic.add(circle(x, 290, 33, SKY_LIGHT, OUTLINE, 3))
    pic.add(line(f"M{x} 257 V323 M{x - 33} 290 H{x + 33}", 4, WHITE))
    pic.add(rect(x - 62, 380, 124, 120, 10, "none", darken("#C98A55", 0.18), 5))
    pic.add(rect(x - 62, 530, 124, 130, 10, "none", darken("#C98A55", 0.18), 5))
    pic.add(circle(x + 70, 470, 10, SUN, OUTLINE, THIN))


def pouf(pic, x, top):
    pic.add(ellipse(x, top + 118, 130, 20, darken("#E4AD72", 0.25), None, opacity=0.4))
    pic.add(path(f"M{x - 120} {top} V{top + 92} Q{x} {top + 132} {x + 120} {top + 92} V{top} Z", LILAC))
    for dx in (-60, 0, 60):
        pic.add(line(f"M{x + dx} {top + 20} V{top + 100 + (10 if dx == 0 else 4)}", 4, darken(LILAC, 0.18)))
    pic.add(ellipse(x, top, 120, 30, LILAC_LIGHT))
    pic.add(circle(x, top, 7, LILAC, OUTLINE, 3))


def hallway():
    pic = Picture(f"{FOLDER}/hallway", W, H)
    pic.add(rect(0, 0, W, FLOOR, 0, WALL, None))
    for x in range(0, W, 80):
        pic.add(line(f"M{x + 40} 0 V{FLOOR - 190}", 12, "#FBE4C4"))
    pic.add(rect(0, FLOOR - 190, W, 190, 0, WAINSCOT, None))
    pic.add(rect(-10, FLOOR - 200, W + 20, 20, 6, WHITE, OUTLINE, 4))
    for x in range(20, W, 60):
        pic.add(line(f"M{x} {FLOOR - 170} V{FLOOR - 20}", 4, "#CFE6D4"))
    floor = pic.linear([(0, "#D9B48C"), (1, "#C79A6C")], 0, FLOOR, 0, H, user=True)
    pic.add(rect(0, FLOOR, W, H - FLOOR, 0, floor, None))
    for i in range(12):
        pic.add(line(f"M0 {FLOOR + 20 + i * 32 + i * i * 2} H{W}", 3, darken("#D9B48C", 0.1)))
    pic.add(rect(-10, FLOOR - 14, W + 20, 28, 0, WHITE, OUTLINE, 5))
    # a striped runner from the door to the front
    pic.add(path("M860 720 H1060 L1180 1080 H740 Z", CORAL_LIGHT, OUTLINE, 4))
    pic.add(path("M890 720 L790 1080 M1030 720 L1130 1080", "none", WHITE, 10, stroke_opacity=0.8))
    sx, sy = fit_check.from_layout(SPOT)
    front_door(pic, sx)
    # a round mirror and a framed leaf over the shoe cabinet, a lamp by the wardrobe
    cx, cy = fit_check.from_layout(CABINET_AT)
    pic.add(ellipse(cx, cy - 330, 96, 120, WOOD_LIGHT), ellipse(cx, cy - 330, 76, 100, "#DDF2FB", OUTLINE, 4))
    pic.add(highlight(cx - 30, cy - 370, 14, 40, 0.8, 20))
    pic.add(rect(cx + 150, cy - 400, 110, 130, 10, WHITE), rect(cx + 162, cy - 388, 86, 106, 6, "#F4FBE8", OUTLINE, 3))
    pic.add(path(f"M{cx + 205} {cy - 370} Q{cx + 236} {cy - 330} {cx + 205} {cy - 292} Q{cx + 174} {cy - 330} "
                 f"{cx + 205} {cy - 370} Z", MEADOW, OUTLINE, 3))
    pouf(pic, sx, sy + 82)
    return pic


def build():
    """(pictures, layout) of the hallway."""
    scene = hallway()
    wb, wi, wd, wo, ws = wardrobe_body(), wardrobe_inside(), wardrobe_door(), wardrobe_door_open(), wardrobe_sign()
    cb, ci, cf, co, cs = cabinet_body(), cabinet_inside(), cabinet_flap(), cabinet_flap_open(), cabinet_sign()
    wx, wy = WARDROBE_AT
    ww, wh = WARDROBE
    cx, cy = CABINET_AT
    cw, ch = CABINET
    # the open door hangs on the wardrobe's left edge; the folded-down front below the cabinet's front
    door_at = (wx - ww / 2 + 22 - wo.Width / 2 + 4, wy - 2)
    flap_at = (cx + 2, cy + ch / 2 - 222 - co.Height / 2 + 8)
    targets = [
        sorting_kit.target("Wardrobe", WARDROBE_AT, (ww - 40, wh - 80), wb, wi, ws, (wx + 20, wy + 150), wd, wo,
                           door_at, (0.72, 1.0, 0.66), (1.0, 0.6, 0.56)),
        sorting_kit.target("ShoeCabinet", CABINET_AT, (cw - 30, ch - 40), cb, ci, cs, (cx, cy + 16), cf, co,
                           flap_at, (0.76, 1.0, 0.7), (1.0, 0.64, 0.6)),
    ]
    things = [(draw(), 0) for draw in CLOTHES] + [(draw(), 1) for draw in SHOES]
    things = [t for pair in zip(things[:5], things[5:]) for t in pair]
    pictures = [scene, wb, wi, wd, wo, ws, cb, ci, cf, co, cs] + [pic for pic, _ in things]
    layout = sorting_kit.layout(scene, "Hallway", targets, SPOT, things, CAST, VISITOR_X, DROP_TOLERANCE,
                                WIN_SCORE, (SPOT[0], -760))
    return pictures, layout
