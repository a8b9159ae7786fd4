"""Memory in a garden: a white garden bench on the lawn in front of a picket fence holds each
set of garden things, and the choices appear on three round stepping stones in the grass.

The ten things (a watering can, a sunflower in a pot, a bucket, a spade, a birdhouse, a basket
of strawberries, a pumpkin, a straw hat, a pair of rubber boots and a pinwheel) each have their
own colour, none of them the white of the bench or the pale grey of the stones.
build() returns (pictures, layout).
"""

import math

import memory_kit
from memory_kit import SHELF_TOP, SLOT_XS, SLOT_Y
from scenery import bush, cloud, fence, flower, grass_tuft, tree, butterfly
from svgkit import (Picture, circle, ellipse, rect, path, line, group, highlight, darken, num, round_star_d,
                    OUTLINE, LINE, THIN, WHITE, CREAM, SUN, SUN_LIGHT, CORAL, CORAL_LIGHT, SKY, SKY_LIGHT,
                    LILAC, MEADOW, MEADOW_DARK, MEADOW_LIGHT, ORANGE, PINK, WOOD, WOOD_LIGHT, WOOD_DARK)

W, H = 1920, 1080
FOLDER = "memory/garden"
LAWN = 560                  # where the lawn meets the fence
BENCH_X = (450, 1470)
BENCH = "#FBFCFF"           # the painted bench, behind the things
BENCH_SHADE = "#D5DEEC"
STONE = "#ECE7DE"
MATS = [(x, SLOT_Y, 134, 108) for x in SLOT_XS]
SCALE = 1.1
CAN = "#3FB45A"
TERRACOTTA = "#E58A5C"
BUCKET = "#3F8FE8"
STEEL = "#B8C0CC"
BOOT = "#E8484A"
STRAW = "#F2CF7E"
STRAW_DARK = "#D9A94E"
STRAWBERRY = "#EE3B4E"
PUMPKIN = "#FF8A1F"
PUMPKIN_LIGHT = "#FFA247"
# the fox and the calf watch from the sides; Bear, MomCow or Dog visit
CAST = ["Lisa", "Dog", "MomCow", "Bear", "Cow1"]
SETS = [
    ("Watering", ["WateringCan", "Sunflower", "Bucket"]),
    ("Digging", ["Spade", "Pumpkin"]),
    ("Picking", ["Basket", "SunHat", "Birdhouse"]),
    ("Rain", ["Boots", "WateringCan", "Pinwheel"]),
    ("Harvest", ["Pumpkin", "Basket", "Spade"]),
    ("Birds", ["Birdhouse"]),
]


def _pic(name, w, h):
    return Picture(f"{FOLDER}/{name}", w, h)


# --------------------------------------------------------------- the things

def watering_can():
    """A green watering can, its long spout to the left ending in a sprinkler head, drops falling."""
    pic = _pic("watering_can", 270, 210)
    pic.add(path("M84 150 L22 70 Q16 62 24 58 Q32 56 36 64 L100 128 Z", CAN))
    pic.add(path("M6 52 L30 34 Q44 38 46 56 L24 76 Q8 72 6 52 Z", darken(CAN, 0.15)))
    for x, y in ((12, 96), (26, 118), (4, 128)):
        pic.add(path(f"M{x} {y - 12} Q{x + 7} {y} {x} {y + 6} Q{x - 7} {y} {x} {y - 12} Z", SKY, OUTLINE, 3))
    pic.add(path("M150 70 Q160 16 206 24 Q252 34 238 92", "none", OUTLINE, 24))
    pic.add(path("M150 70 Q160 16 206 24 Q252 34 238 92", "none", darken(CAN, 0.1), 14))
    body = "M86 78 Q84 64 100 64 H224 Q240 64 238 78 L230 186 Q228 200 212 200 H110 Q94 200 94 186 Z"
    pic.add(path(body, CAN))
    pic.add(rect(86, 64, 154, 20, 8, darken(CAN, 0.12)))
    pic.add(path(round_star_d(164, 138, 26, 12, soft=0.4), SUN_LIGHT, OUTLINE, THIN))
    pic.add(highlight(110, 120, 8, 26, 0.5, 0))
    return pic


def sunflower():
    """A big sunflower with two leaves, growing in a terracotta pot."""
    pic = _pic("sunflower", 190, 270)
    pic.add(path("M92 96 Q100 150 94 206", "none", MEADOW_DARK, 12))
    pic.add(path("M95 168 Q130 136 170 148 Q140 184 95 168 Z", MEADOW))
    pic.add(path("M94 186 Q60 150 22 160 Q52 196 94 186 Z", MEADOW))
    for i in range(14):
        pic.add(group(ellipse(95, 26, 13, 30, SUN, OUTLINE, THIN), f"rotate({i * 360 / 14} 95 78)"))
    pic.add(circle(95, 78, 34, "#8A5A36"))
    for i in range(9):
        a = i * 40
        pic.add(circle(95 + 18 * math.cos(math.radians(a)), 78 + 18 * math.sin(math.radians(a)), 3.5, "#5E3A22",
                       None))
    pic.add(highlight(84, 66, 8, 5, 0.4, -30))
    pot = "M42 210 H148 L136 262 Q134 268 128 268 H62 Q56 268 54 262 Z"
    pic.add(path(pot, TERRACOTTA))
    pic.add(rect(34, 198, 122, 24, 8, darken(TERRACOTTA, 0.08)))
    pic.add(line("M60 244 H130", 4, WHITE, stroke_opacity=0.4))
    return pic


def bucket():
    """A blue bucket with a wire handle and a white band with a star."""
    pic = _pic("bucket", 200, 200)
    pic.add(path("M28 92 Q28 10 100 10 Q172 10 172 92", "none", OUTLINE, 12))
    pic.add(path("M28 92 Q28 10 100 10 Q172 10 172 92", "none", STEEL, 5))
    body = "M20 86 H180 L162 182 Q160 194 146 194 H54 Q40 194 38 182 Z"
    pic.add(path(body, BUCKET))
    pic.add(path("M27 122 H173 L168 148 H32 Z", WHITE, None, opacity=0.9))
    pic.add(path(round_star_d(100, 135, 18, 8, soft=0.4), SUN, OUTLINE, 3))
    pic.add(path(body, "none"))
    pic.add(ellipse(100, 86, 80, 16, darken(BUCKET, 0.2)))
    pic.add(circle(28, 92, 8, STEEL, OUTLINE, THIN), circle(172, 92, 8, STEEL, OUTLINE, THIN))
    pic.add(highlight(52, 112, 6, 22, 0.5, -8))
    return pic


def spade():
    """A garden spade: a wooden handle with a green grip, a shiny steel blade."""
    pic = _pic("spade", 130, 270)
    pic.add(rect(22, 10, 86, 28, 14, MEADOW))
    pic.add(rect(50, 30, 30, 130, 10, WOOD))
    pic.add(line("M60 44 V150", 4, WOOD_LIGHT))
    blade = "M24 160 H106 V214 Q106 246 65 264 Q24 246 24 214 Z"
    pic.add(path(blade, STEEL))
    pic.add(rect(42, 150, 46, 22, 8, "#9AA4B4"))
    pic.add(path("M38 178 V214 Q38 236 56 248", "none", WHITE, 6, stroke_opacity=0.7))
    return pic


def birdhouse():
    """A yellow birdhouse on a post: a red roof, a round door and a perch."""
    pic = _pic("birdhouse", 200, 260)
    pic.add(rect(86, 196, 28, 60, 6, WOOD))
    pic.add(rect(60, 244, 80, 14, 6, WOOD_DARK))
    walls = "M40 96 L100 52 L160 96 V196 Q160 204 152 204 H48 Q40 204 40 196 Z"
    pic.add(path(walls, SUN))
    pic.add(line("M40 132 H160 M40 168 H160", 3, darken(SUN, 0.25)))
    pic.add(path(walls, "none"))
    pic.add(circle(100, 124, 22, "#5E3A22"))
    pic.add(rect(92, 156, 16, 8, 4, WOOD_DARK), line("M100 164 V178", 5))
    pic.add(path("M12 104 L100 26 L188 104 Q192 112 184 114 L176 116 L100 50 L24 116 L16 114 Q8 112 12 104 Z",
                 CORAL))
    pic.add(rect(92, 14, 16, 22, 5, CORAL_LIGHT))
    pic.add(highlight(60, 72, 14, 5, 0.5, -40))
    return pic


def basket():
    """A wicker basket with a handle, full of strawberries."""
    pic = _pic("basket", 250, 200)
    pic.add(path("M40 100 Q40 6 125 6 Q210 6 210 100", "none", OUTLINE, 22))
    pic.add(path("M40 100 Q40 6 125 6 Q210 6 210 100", "none", STRAW_DARK, 12))
    for x, y, r in ((64, 88, 27), (110, 72, 30), (158, 78, 29), (198, 92, 24), (88, 100, 25), (136, 98, 26)):
        pic.add(path(f"M{x - r} {y - r * 0.3} Q{x} {y - r * 1.1} {x + r} {y - r * 0.3} Q{x + r * 0.6} {y + r} "
                     f"{x} {y + r * 1.05} Q{x - r * 0.6} {y + r} {x - r} {y - r * 0.3} Z", STRAWBERRY, OUTLINE,
                     THIN))
        pic.add(path(f"M{x - 12} {y - r * 0.55} L{x - 4} {y - r * 0.95} L{x} {y - r * 0.6} L{x + 6} {y - r * 0.98} "
                     f"L{x + 12} {y - r * 0.55} Z", MEADOW, OUTLINE, 2.5))
        for dx, dy in ((-8, 0), (6, -4), (0, 10)):
            pic.add(ellipse(x + dx, y + dy, 2, 3, SUN_LIGHT, None))
    body = "M14 108 H236 L214 184 Q210 194 198 194 H52 Q40 194 36 184 Z"
    pic.add(path(body, STRAW))
    for y in (132, 160):
        pic.add(line(f"M24 {y} H226", 4, STRAW_DARK))
    for x in range(44, 220, 26):
        pic.add(line(f"M{x} 110 L{x + 6} 190", 3, STRAW_DARK, stroke_opacity=0.8))
    pic.add(path(body, "none"))
    pic.add(rect(8, 100, 234, 20, 10, darken(STRAW, 0.1)))
    return pic


def pumpkin():
    """A round orange pumpkin with a stalk and a curly leaf."""
    pic = _pic("pumpkin", 240, 200)
    pic.add(path("M116 46 Q112 16 128 8 L138 14 Q128 24 132 46 Z", "#6E8A3A"))
    pic.add(path("M130 30 Q160 6 184 24 Q160 44 130 30 Z", MEADOW, OUTLINE, THIN))
    pic.add(line("M140 40 Q150 56 166 50 Q176 44 170 36", 4, MEADOW_DARK))
    for cx, rx in ((70, 56), (170, 56), (96, 54), (144, 54), (120, 50)):
        pic.add(ellipse(cx, 122, rx, 74, PUMPKIN))
    pic.add(ellipse(120, 122, 50, 74, PUMPKIN_LIGHT, OUTLINE, LINE))
    pic.add(highlight(72, 98, 10, 24, 0.45, 10))
    pic.add(highlight(114, 80, 10, 6, 0.5, -20))
    return pic


def sun_hat():
    """A straw sun hat with a wide brim, a pink ribbon and a daisy."""
    pic = _pic("sun_hat", 260, 150)
    pic.add(ellipse(130, 108, 122, 34, STRAW))
    pic.add(ellipse(130, 104, 96, 22, "none", STRAW_DARK, 3, stroke_dasharray="10 8"))
    crown = "M64 104 Q60 22 130 20 Q200 22 196 104 Q130 118 64 104 Z"
    pic.add(path(crown, STRAW))
    pic.add(line("M86 50 Q130 40 174 50", 3, STRAW_DARK))
    pic.add(path("M66 80 Q130 96 194 80 L196 100 Q130 116 64 100 Z", PINK))
    pic.add(path("M188 92 L226 124 L208 130 Z", PINK), path("M186 94 L212 140 L194 140 Z", darken(PINK, 0.1)))
    for i in range(6):
        pic.add(group(ellipse(92, 78, 6, 13, WHITE, OUTLINE, 3), f"rotate({i * 60} 92 90)"))
    pic.add(circle(92, 90, 7, SUN, OUTLINE, 3))
    pic.add(highlight(100, 40, 18, 6, 0.5, -10))
    return pic


def boots():
    """A pair of red rubber boots with white dots and soles, one a little behind the other."""
    pic = _pic("boots", 240, 220)

    def boot(x, colour):
        d = (f"M{x} 16 H{x + 70} V150 Q{x + 112} 152 {x + 118} 184 V196 H{x - 4} V40 Q{x - 4} 16 {x} 16 Z")
        out = path(d, colour)
        out += rect(x - 8, 192, 132, 18, 8, WHITE)
        out += rect(x - 8, 10, 86, 22, 10, darken(colour, 0.15))
        for dx, dy in ((18, 64), (48, 96), (20, 130), (80, 172), (50, 160)):
            out += circle(x + dx, dy, 8, WHITE, None, opacity=0.9)
        out += path(d, "none")
        out += highlight(x + 14, 80, 6, 20, 0.5, 0)
        return out

    pic.add(boot(104, darken(BOOT, 0.12)))
    pic.add(boot(18, BOOT))
    return pic


def pinwheel():
    """A pinwheel on a stick: four curled blades in four colours around a pin."""
    pic = _pic("pinwheel", 190, 270)
    pic.add(rect(88, 92, 14, 172, 6, WOOD))
    cx, cy = 95, 92
    # each blade a triangle from the pin, its outer corner folded back toward the middle
    for k, colour in enumerate((CORAL, SUN, SKY, MEADOW)):
        blade = f"M{cx} {cy} L{cx - 8} {cy - 88} Q{cx + 40} {cy - 84} {cx + 52} {cy - 40} Q{cx + 30} {cy - 30} {cx} {cy} Z"
        pic.add(group(path(blade, colour), f"rotate({k * 90} {cx} {cy})"))
        pic.add(group(path(f"M{cx} {cy} L{cx - 8} {cy - 88} Q{cx + 8} {cy - 40} {cx} {cy} Z", darken(colour, 0.18),
                           OUTLINE, THIN), f"rotate({k * 90} {cx} {cy})"))
    pic.add(circle(cx, cy, 12, WHITE))
    pic.add(circle(cx, cy, 4, OUTLINE, None))
    return pic


THINGS = [("WateringCan", watering_can), ("Sunflower", sunflower), ("Bucket", bucket), ("Spade", spade),
          ("Birdhouse", birdhouse), ("Basket", basket), ("Pumpkin", pumpkin), ("SunHat", sun_hat),
          ("Boots", boots), ("Pinwheel", pinwheel)]


# --------------------------------------------------------------- the garden

def sky_and_fence(pic):
    sky = pic.linear([(0, "#8FD3F4"), (1, "#E2F5FD")], 0, 0, 0, LAWN, user=True)
    pic.add(rect(0, 0, W, LAWN + 20, 0, sky, None))
    pic.add(cloud(760, 150, 0.75), cloud(1260, 110, 0.6, 0.9), cloud(1650, 260, 0.55, 0.85))
    pic.add(path(f"M-20 {LAWN - 60} Q300 {LAWN - 150} 640 {LAWN - 80} Q980 {LAWN - 160} 1320 {LAWN - 80} "
                 f"Q1640 {LAWN - 150} 1940 {LAWN - 70} V{LAWN + 20} H-20 Z", MEADOW_LIGHT, OUTLINE, 4))
    for x, s, fruit in ((170, 0.95, "#F0605A"), (1770, 0.9, None)):
        pic.add(tree(x, LAWN + 30, s, fruit=fruit))
    pic.add(fence(-20, W + 20, LAWN + 10, 1.3))
    for x in (300, 1620):
        pic.add(bush(x, LAWN + 30, 0.9))


def lawn(pic):
    grass = pic.linear([(0, "#8ED06C"), (1, "#6DBB55")], 0, LAWN, 0, H, user=True)
    pic.add(rect(0, LAWN + 10, W, H - LAWN, 0, grass, None))
    pic.add(line(f"M0 {LAWN + 12} H{W}", 5, MEADOW_DARK))
    for x, y, s in ((120, 760, 1), (520, 720, 0.8), (1420, 740, 0.9), (1820, 800, 1), (250, 1040, 1.1),
                    (1700, 1030, 1.2), (980, 1060, 0.9), (60, 920, 0.9), (1880, 930, 0.8)):
        pic.add(grass_tuft(x, y, s))
    for x, y, s, colour in ((70, 700, 0.6, PINK), (1860, 690, 0.6, SUN), (150, 1000, 0.7, LILAC),
                            (1780, 1000, 0.7, CORAL), (500, 1040, 0.55, SUN), (1440, 1050, 0.55, PINK)):
        pic.add(flower(x, y, s, colour))
    pic.add(butterfly(1180, 200, 1.2), butterfly(560, 260, 1, SKY, SUN))


def bench(pic):
    """The white garden bench: a back of three rails, the seat the things stand on, four legs."""
    x0, x1 = BENCH_X
    pic.add(ellipse((x0 + x1) / 2, 700, (x1 - x0) / 2 + 30, 24, MEADOW_DARK, None, opacity=0.5))
    for x in (x0 + 40, x1 - 70):
        pic.add(rect(x, SHELF_TOP, 30, 160, 8, BENCH_SHADE))
    for x in (x0 + 20, x1 - 50):
        pic.add(rect(x, 250, 30, SHELF_TOP - 250 + 10, 10, BENCH))
    for y in (280, 370, 460):
        pic.add(rect(x0, y, x1 - x0, 52, 14, BENCH))
        pic.add(line(f"M{x0 + 24} {y + 14} H{x0 + 300}", 4, WHITE))
        pic.add(line(f"M{x0 + 20} {y + 42} H{x1 - 20}", 4, BENCH_SHADE))
    for x in (x0 + 20, x1 - 50):
        pic.add(circle(x + 15, 264, 16, BENCH))
    pic.add(rect(x0 - 20, SHELF_TOP, x1 - x0 + 40, 40, 14, BENCH))
    pic.add(line(f"M{x0} {SHELF_TOP + 28} H{x1}", 4, BENCH_SHADE))
    for x in (x0 + 10, x1 - 40):
        pic.add(rect(x, SHELF_TOP + 38, 30, 150, 8, BENCH))
        pic.add(rect(x - 6, SHELF_TOP + 178, 42, 18, 8, BENCH_SHADE))


def stones(pic):
    """Three round stepping stones in the grass, one under each choice."""
    for cx, cy, rx, ry in MATS:
        pic.add(ellipse(cx, cy + 14, rx + 4, ry, MEADOW_DARK, None, opacity=0.55))
        pic.add(ellipse(cx, cy, rx, ry, STONE, OUTLINE, 5))
        pic.add(ellipse(cx - 40, cy - 40, 26, 10, WHITE, None, opacity=0.6))
        for dx, dy, r in ((52, 30, 8), (-60, 36, 6), (30, -50, 5)):
            pic.add(circle(cx + dx, cy + dy, r, darken(STONE, 0.1), None))


def garden_picture():
    pic = Picture(f"{FOLDER}/garden", W, H)
    sky_and_fence(pic)
    lawn(pic)
    bench(pic)
    stones(pic)
    return pic


def build():
    things = {name: draw() for name, draw in THINGS}
    picture = garden_picture()
    layout = memory_kit.layout(picture, "Garden", things, SETS, CAST, seed=31, scale=SCALE)
    return [picture] + list(things.values()), layout
