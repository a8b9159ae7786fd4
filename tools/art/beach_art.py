"""The Search game's beach: toys lie about the sand and bob at the water's edge; a front
layer of sand heaps, dune grass and wave crests lets each hiding spot tuck its toy in.
The asking characters stand at the left as the game places them (search_art). The beach
is a scene picture (layouts.scene_picture): every screen shape shows its 1920 x 1080 part
whole, and the sky, the sea and the sand run on beyond it.
"""

import random

import layouts
from layouts import from_room, to_json
from scenery import cloud, sun
from search_art import (APART, WHOLE_VIEW, asker_boxes, asker_keys, bubble_boxes, bubble_picture, check_scene,
                        spots_clear_of)
from svgkit import (Picture, circle, ellipse, rect, path, line, group, highlight, round_star_d, darken, num,
                    OUTLINE, THIN, WHITE, SKY, SKY_LIGHT, SUN, SUN_LIGHT, CORAL, CORAL_LIGHT, PINK, LILAC,
                    MEADOW, MEADOW_DARK, ORANGE, CREAM, WOOD, WOOD_LIGHT)

W, H = 1920, 1080
NAME = "search/beach"
WIN_SCORE = 6
IDLE_SECONDS = 8
# the visitors peek in at the bottom right, by the palm, clear of every hiding spot; the box is the
# wider visitor's (the calf's) as the game draws it
PEEK_AT = (780, -590)
VISITORS = ("Lisa", "Cow1")
VISITOR_HEIGHT = 300
PEEK_BOX = (PEEK_AT[0] - 0.47 * VISITOR_HEIGHT, PEEK_AT[1] - 10,
            PEEK_AT[0] + 0.47 * VISITOR_HEIGHT, PEEK_AT[1] + 1.15 * VISITOR_HEIGHT)
CAST = {**layouts.cast(list(VISITORS), onlookers=False, visitor_height=VISITOR_HEIGHT), "peekAt": list(PEEK_AT)}
ASKERS = ("Pig", "Cat")
ASKER_FEET = (-760, -450)
ASKER_HEIGHTS = (250, 250)
BUBBLE_REST = (-640, 0)
TOY_SCALE = 0.78
# half the biggest toy (the crab's width, the spade's and the swim ring's height), so that any toy
# may hide at any spot while any other hides at any other
TOY_HALF = (63, 59)

UMBRELLA_X = 315            # over the first asker's towel
PALM_AT = (1850, 760)       # the palm's foot, by the peeking visitor
HORIZON = 400
SHORE = 560
SAND = "#F6DDA6"
SAND_DARK = "#E8C283"
SEA = "#6EC3EA"
SEA_DEEP = "#4FA9DA"
FOAM = "#E9F8FD"
DUNE_GRASS = "#8CBF5A"


# --------------------------------------------------------------------- toys

def bucket():
    pic = Picture("search/beach/bucket", 130, 140)
    pic.add(path("M24 30 Q65 -14 106 30", "none", OUTLINE, 6))
    pic.add(path("M14 44 H116 L104 128 Q65 138 26 128 Z", SKY))
    pic.add(path("M22 94 H108 L104 128 Q65 138 26 128 Z", "#4FA9DA", None))
    pic.add(path("M14 44 H116 L104 128 Q65 138 26 128 Z", "none"))
    pic.add(rect(8, 34, 114, 20, 10, SKY_LIGHT))
    pic.add(path(round_star_d(65, 82, 20, 10), SUN, OUTLINE, THIN))
    pic.add(highlight(34, 74, 6, 16, 0.6, 8))
    return pic


def spade():
    pic = Picture("search/beach/spade", 90, 150)
    pic.add(rect(38, 6, 14, 86, 7, CORAL))
    pic.add(rect(26, 4, 38, 16, 8, CORAL))
    pic.add(path("M14 86 H76 Q80 122 45 146 Q10 122 14 86 Z", SUN))
    pic.add(line("M45 96 V130", 4, darken(SUN, 0.25)))
    pic.add(highlight(28, 104, 5, 12, 0.6, 10))
    return pic


def swim_ring():
    pic = Picture("search/beach/swim_ring", 150, 150)
    c = 75
    pic.add(circle(c, c, 66, PINK))
    for angle in (20, 110, 200, 290):
        pic.add(group(path(f"M{c + 30} {c - 8} L{c + 66} {c - 14} L{c + 66} {c + 14} L{c + 30} {c + 8} Z",
                           WHITE, None), f"rotate({angle} {c} {c})"))
    pic.add(circle(c, c, 66, "none"))
    pic.add(circle(c, c, 30, "#BFE6F7"))
    pic.add(highlight(c - 36, c - 34, 14, 7, 0.7, -40))
    return pic


def boat():
    pic = Picture("search/beach/boat", 150, 140)
    pic.add(rect(72, 10, 8, 100, 4, WOOD))
    pic.add(path("M82 16 Q128 58 134 96 H82 Z", WHITE))
    pic.add(path("M70 30 Q40 70 28 96 H70 Z", SUN_LIGHT))
    pic.add(path("M80 8 L104 16 L80 24 Z", CORAL, OUTLINE, THIN))
    pic.add(path("M8 100 H142 Q130 132 104 134 H46 Q20 132 8 100 Z", CORAL))
    pic.add(line("M20 112 H130", 4, WHITE))
    for x in (52, 76, 100):
        pic.add(circle(x, 122, 4, WHITE, None))
    return pic


def starfish():
    pic = Picture("search/beach/starfish", 140, 140)
    pic.add(path(round_star_d(70, 74, 64, 30, soft=0.45), ORANGE))
    for x, y in ((70, 30), (30, 60), (110, 60), (46, 112), (94, 112)):
        pic.add(circle(x + (70 - x) * 0.25, y + (74 - y) * 0.25, 4, CORAL_LIGHT, None))
    pic.add(circle(60, 70, 5, OUTLINE, None), circle(80, 70, 5, OUTLINE, None))
    pic.add(circle(59, 68, 1.8, WHITE, None), circle(79, 68, 1.8, WHITE, None))
    pic.add(line("M62 84 Q70 91 78 84", 3.5))
    pic.add(ellipse(52, 82, 5, 3, PINK, None, opacity=0.8), ellipse(88, 82, 5, 3, PINK, None, opacity=0.8))
    return pic


def crab():
    pic = Picture("search/beach/crab", 160, 120)
    red, light = "#F0604D", "#FF9A85"
    for side in (-1, 1):
        for i in range(3):
            x = 80 + side * (34 + i * 10)
            pic.add(line(f"M{x} {86 + i * 2} Q{x + side * 16} {96 + i * 4} {x + side * 20} {112}", 6, OUTLINE))
        # an arm and its claw
        pic.add(line(f"M{80 + side * 36} 70 Q{80 + side * 58} 56 {80 + side * 58} 40", 7, OUTLINE))
        cx = 80 + side * 60
        pic.add(path(f"M{cx} 44 Q{cx - side * 22} 30 {cx - side * 6} 10 Q{cx + side * 2} 26 {cx + side * 10} 26 "
                     f"Q{cx + side * 20} 12 {cx + side * 12} 38 Q{cx + side * 8} 48 {cx} 44 Z", red))
    pic.add(ellipse(80, 78, 46, 30, red))
    pic.add(ellipse(70, 68, 16, 7, light, None, opacity=0.8))
    for x in (66, 94):
        pic.add(line(f"M{x} 52 V34", 5, OUTLINE))
        pic.add(circle(x, 30, 10, WHITE, OUTLINE, THIN))
        pic.add(circle(x + 2, 31, 4.5, OUTLINE, None))
    pic.add(line("M70 86 Q80 94 90 86", 3.5))
    return pic


def duck(name="search/beach/duck", yellow="#FFD23F"):
    pic = Picture(name, 150, 130)
    pic.add(path("M12 74 Q10 122 70 124 Q132 124 138 80 Q124 92 104 84 Q88 64 60 70 Q32 76 12 74 Z", yellow))
    pic.add(path("M40 88 Q66 78 88 94 Q70 108 44 100 Z", darken(yellow, 0.1), OUTLINE, THIN))
    pic.add(circle(92, 46, 32, yellow))
    pic.add(path("M118 48 Q146 44 146 56 Q144 66 118 62 Z", ORANGE))
    pic.add(line("M120 56 H142", 3))
    pic.add(circle(100, 38, 6, OUTLINE, None), circle(98, 36, 2, WHITE, None))
    pic.add(ellipse(106, 56, 6, 4, PINK, None, opacity=0.8))
    pic.add(highlight(78, 30, 9, 5, 0.7, -30))
    return pic


def shell():
    pic = Picture("search/beach/shell", 140, 120)
    pink, light = "#FFB3C2", "#FFD6DE"
    pic.add(path("M70 112 L40 104 Q6 80 14 46 Q30 8 70 8 Q110 8 126 46 Q134 80 100 104 Z", pink))
    for x in (30, 50, 90, 110):
        pic.add(line(f"M70 108 Q{(x + 70) / 2 + (x - 70) * 0.3} 50 {x} {22 if x in (50, 90) else 40}", THIN))
    pic.add(line("M70 108 V12", THIN))
    pic.add(path("M52 104 H88 L80 116 H60 Z", light, OUTLINE, THIN))
    pic.add(highlight(40, 40, 12, 6, 0.6, -35))
    return pic


TOYS = [("Bucket", bucket), ("Spade", spade), ("SwimRing", swim_ring), ("Boat", boat), ("Starfish", starfish),
        ("Crab", crab), ("Duck", duck), ("Shell", shell)]


# -------------------------------------------------------------------- place

def keep_out():
    # no toy hangs on the palm's trunk
    x, y = from_room(*PALM_AT)
    trunk = (x - 30, y, x + 50, y + 300)
    return list(asker_boxes(ASKER_FEET, ASKERS, ASKER_HEIGHTS)) + bubble_boxes(BUBBLE_REST) + [PEEK_BOX, trunk]


SPOTS = spots_clear_of(keep_out(), range(1880, 0, -144), (470, 590, 710, 830, 950), 2, box=TOY_HALF,
                       jitter=(30, 10), touch=APART, frame=WHOLE_VIEW)


def umbrella(pic, x, ground):
    pic.add(rect(x - 6, ground - 230, 12, 230, 6, WHITE))
    canopy = f"M{x - 170} {ground - 200} Q{x} {ground - 330} {x + 170} {ground - 200} Z"
    pic.add(path(canopy, CORAL))
    for i, colour in enumerate((WHITE, SUN, WHITE)):
        a = x - 170 + (i * 2 + 1) * 340 / 6
        pic.add(path(f"M{a - 28} {ground - 200} Q{x + (a - x) * 0.3} {ground - 300} {x} {ground - 262} "
                     f"Q{x + (a + 28 - x) * 0.3} {ground - 300} {a + 28} {ground - 200} Z", colour, None))
    pic.add(path(canopy, "none"))
    pic.add(circle(x, ground - 266, 10, SUN, OUTLINE, THIN))


def sandcastle(pic, x, ground):
    pic.add(rect(x - 90, ground - 90, 180, 90, 10, SAND_DARK))
    for dx in (-90, 40):
        pic.add(rect(x + dx, ground - 150, 50, 150, 8, SAND_DARK))
        for i in range(3):
            pic.add(rect(x + dx + i * 18 - 2, ground - 166, 14, 20, 4, SAND_DARK))
    pic.add(path(f"M{x - 24} {ground} V{ground - 40} Q{x} {ground - 70} {x + 24} {ground - 40} V{ground} Z",
                 "#B98A55", OUTLINE, THIN))
    pic.add(line(f"M{x + 65} {ground - 166} V{ground - 230}", 4))
    pic.add(path(f"M{x + 67} {ground - 230} L{x + 105} {ground - 218} L{x + 67} {ground - 206} Z", SKY, OUTLINE,
                 THIN))


def palm(pic, x, ground, s):
    trunk = (f"M{num(x - 18 * s)} {ground} Q{num(x - 30 * s)} {num(ground - 160 * s)} {num(x + 20 * s)} "
             f"{num(ground - 300 * s)} L{num(x + 44 * s)} {num(ground - 290 * s)} Q{num(x + 6 * s)} "
             f"{num(ground - 150 * s)} {num(x + 18 * s)} {ground} Z")
    pic.add(path(trunk, WOOD_LIGHT))
    for i in range(5):
        y = ground - (50 + i * 50) * s
        pic.add(line(f"M{num(x - 16 * s + i * 6 * s)} {num(y)} Q{num(x + i * 6 * s)} {num(y + 10 * s)} "
                     f"{num(x + 20 * s + i * 6 * s)} {num(y)}", 4, WOOD))
    top = (x + 32 * s, ground - 300 * s)
    for angle in (-160, -120, -60, -20, 20, 200):
        pic.add(group(path(f"M{num(top[0])} {num(top[1])} Q{num(top[0] + 80 * s)} {num(top[1] - 50 * s)} "
                           f"{num(top[0] + 170 * s)} {num(top[1] + 10 * s)} Q{num(top[0] + 80 * s)} "
                           f"{num(top[1] - 10 * s)} {num(top[0])} {num(top[1])} Z", MEADOW),
                      f"rotate({angle} {num(top[0])} {num(top[1])})"))
    for dx in (-14, 10, 30):
        pic.add(circle(top[0] + dx * s, top[1] + 18 * s, 13 * s, WOOD, OUTLINE, THIN))


def gull(x, y, s):
    return line(f"M{num(x - 24 * s)} {num(y)} Q{num(x - 12 * s)} {num(y - 14 * s)} {num(x)} {num(y)} "
                f"Q{num(x + 12 * s)} {num(y - 14 * s)} {num(x + 24 * s)} {num(y)}", 4)


def beach_picture():
    pic = layouts.scene_picture(NAME + "/beach")
    x0, y0, x1, y1 = layouts.SCENE_BOX
    sky = pic.linear([(0, "#6FC3EF"), (0.3, "#7FCBF2"), (0.8, "#C9EDFB"), (1, "#F2FBFE")], 0, y0, 0, HORIZON,
                     user=True)
    sea = pic.linear([(0, SEA_DEEP), (1, SEA)], 0, HORIZON, 0, SHORE + 40, user=True)
    sand = pic.linear([(0, "#FBE7B8"), (1, SAND)], 0, SHORE, 0, y1, user=True)
    pic.add(rect(x0, y0, x1 - x0, HORIZON + 10 - y0, 0, sky, None))
    pic.add(sun(pic, 1500, 150, 56))
    pic.add(cloud(420, 170, 0.8), cloud(1060, 120, 0.6, 0.85), cloud(1750, 230, 0.55, 0.8))
    pic.add(cloud(-60, 60, 0.55, 0.8), cloud(780, -70, 0.6, 0.8), cloud(2050, 120, 0.5, 0.8))
    pic.add(gull(760, 200, 1), gull(830, 240, 0.8), gull(1260, 260, 0.9))
    pic.add(rect(x0, HORIZON, x1 - x0, SHORE - HORIZON + 60, 0, sea, None))
    pic.add(line(f"M{x0} {HORIZON} H{x1}", 4, SEA_DEEP, stroke_opacity=0.6))
    # a ship far out, an island
    pic.add(path(f"M1180 {HORIZON - 4} Q1260 {HORIZON - 60} 1340 {HORIZON - 4} Z", "#8CCB6A", OUTLINE, 4,
                 stroke_opacity=0.5))
    pic.add(path(f"M300 {HORIZON - 6} H390 L380 {HORIZON + 6} H310 Z", WHITE, OUTLINE, 3))
    pic.add(path(f"M340 {HORIZON - 6} V{HORIZON - 50} L372 {HORIZON - 10} Z", CORAL_LIGHT, OUTLINE, 3))
    for y in (440, 480, 520):
        for x in range(40 + (y % 80) - 220, x1, 220):
            pic.add(line(f"M{x} {y} Q{x + 20} {y - 10} {x + 40} {y}", 4, FOAM, stroke_opacity=0.8))
    # the wet edge and the beach, on past the picture's part at both sides
    pic.add(path(f"M{x0} {SHORE - 20} C-100 {SHORE - 10} -40 {SHORE - 2} 0 {SHORE} C300 {SHORE - 30} 600 "
                 f"{SHORE + 10} 960 {SHORE - 12} C1300 {SHORE - 34} 1600 {SHORE} {W} {SHORE - 16} C2000 {SHORE - 20} "
                 f"2060 {SHORE - 6} {x1} {SHORE - 12} V{y1} H{x0} Z", "#EBCB8E", None))
    pic.add(path(f"M{x0} {SHORE - 6} C-100 {SHORE + 4} -40 {SHORE + 12} 0 {SHORE + 14} C300 {SHORE - 16} 600 "
                 f"{SHORE + 24} 960 {SHORE + 2} C1300 {SHORE - 20} 1600 {SHORE + 14} {W} {SHORE - 2} C2000 {SHORE - 6} "
                 f"2060 {SHORE + 8} {x1} {SHORE + 2} V{y1} H{x0} Z", sand, OUTLINE, 4, stroke_opacity=0.3))
    pic.add(path(f"M{x0} {SHORE - 26} C-100 {SHORE - 16} -40 {SHORE - 8} 0 {SHORE - 6} C300 {SHORE - 36} 600 "
                 f"{SHORE + 4} 960 {SHORE - 18} C1300 {SHORE - 40} 1600 {SHORE - 6} {W} {SHORE - 22} C2000 "
                 f"{SHORE - 26} 2060 {SHORE - 12} {x1} {SHORE - 18}", "none", FOAM, 10, stroke_opacity=0.9))
    rng = random.Random(8)
    for _ in range(90):
        x, y = rng.randint(x0, x1), rng.randint(SHORE + 40, y1)
        pic.add(circle(x, y, rng.choice((2.5, 3.5)), SAND_DARK, None, opacity=0.7))
    palm(pic, *PALM_AT, 1.0)
    umbrella(pic, UMBRELLA_X, 690)
    pic.add(ellipse(UMBRELLA_X, 700, 120, 20, SAND_DARK, None, opacity=0.6))
    # a towel under the umbrella, where the first asker stands
    fx, fy = ASKER_FEET
    tx, ty = fx + W / 2, H / 2 - fy
    pic.add(group(rect(tx - 120, ty - 40, 240, 70, 12, SKY_LIGHT, OUTLINE, 4), f"rotate(-4 {tx} {ty})"))
    for i in range(4):
        pic.add(group(rect(tx - 110 + i * 56, ty - 36, 26, 62, 0, SKY, None, opacity=0.8), f"rotate(-4 {tx} {ty})"))
    sandcastle(pic, 1150, 650)
    for x, y, s in ((660, 1000, 0.8), (1650, 930, 1.0), (1380, 1040, 0.7), (-90, 900, 0.8), (1000, 1190, 0.9),
                    (2060, 1120, 0.8)):
        pic.add(path(f"M{x - 40 * s} {y} Q{x} {y - 30 * s} {x + 40 * s} {y} Z", "#D9D3CC", OUTLINE, THIN))
    return pic


def dune_tuft(x, y, s, fill=DUNE_GRASS):
    d = ""
    for dx, top, lean in ((-14, 44, -12), (-4, 56, -4), (6, 50, 8), (16, 40, 16)):
        bx = x + dx * s
        d += (f"M{num(bx - 4 * s)} {num(y)} Q{num(bx + lean * 0.3 * s)} {num(y - top * 0.6 * s)} "
              f"{num(bx + lean * s)} {num(y - top * s)} Q{num(bx + lean * 0.2 * s + 2 * s)} {num(y - top * 0.5 * s)} "
              f"{num(bx + 4 * s)} {num(y)} Z ")
    return path(d, fill, None)


def front_picture():
    """In front of every spot: a sand heap with dune grass, or a wave crest at the water's edge."""
    pic = layouts.scene_picture(NAME + "/beach_front")
    rng = random.Random(5)
    for x, y in SPOTS:
        if y < SHORE - 40:
            # a toy bobbing behind a little wave
            base = y + 48
            pic.add(path(f"M{x - 78} {base + 10} Q{x - 52} {base - 26} {x - 24} {base - 6} Q{x} {base - 34} "
                         f"{x + 26} {base - 8} Q{x + 52} {base - 30} {x + 78} {base + 10} Z", SEA, OUTLINE, 4,
                         stroke_opacity=0.5))
            pic.add(line(f"M{x - 66} {base - 2} Q{x - 52} {base - 20} {x - 30} {base - 8} M{x - 8} {base - 14} "
                         f"Q{x + 6} {base - 28} {x + 22} {base - 12}", 6, FOAM))
        else:
            base = y + 50
            kind = rng.choice(("heap", "heap", "rocks", "grass"))
            if kind == "heap":
                w, h = rng.randint(62, 86), rng.randint(24, 36)
                pic.add(path(f"M{x - w} {base + 12} Q{x - w * 0.7} {base - h} {x} {base - h} "
                             f"Q{x + w * 0.7} {base - h} {x + w} {base + 12} Z", SAND_DARK, OUTLINE, 4,
                             stroke_opacity=0.35))
                pic.add(path(f"M{x - w * 0.6} {base - h * 0.4} Q{x} {base - h * 0.9} {x + w * 0.5} {base - h * 0.5}",
                             "none", "#FBE7B8", 6))
                tufts = rng.sample((-0.7, -0.25, 0.25, 0.7), rng.randint(1, 3))
            elif kind == "rocks":
                for dx, r in ((-30, 34), (26, 28)):
                    pic.add(path(f"M{x + dx - r} {base + 8} Q{x + dx - r} {base - r * 1.2} {x + dx} {base - r * 1.2} "
                                 f"Q{x + dx + r} {base - r * 1.2} {x + dx + r} {base + 8} Z", "#C9C3BC", OUTLINE, 4))
                    pic.add(ellipse(x + dx - r * 0.3, base - r * 0.7, r * 0.3, r * 0.15, WHITE, None, opacity=0.5))
                tufts = [rng.choice((-0.9, 0.9))]
            else:
                tufts = (-0.6, -0.1, 0.4, 0.8)
            for t in tufts:
                pic.add(dune_tuft(x + t * 70, base - 4, 0.9 + rng.random() * 0.35,
                                  rng.choice((DUNE_GRASS, MEADOW_DARK))))
    return pic


def layout(toys):
    rng = random.Random(21)
    spots = list(SPOTS)
    rng.shuffle(spots)
    items = []
    for i, (name, pic) in enumerate(toys):
        items.append({"name": name, "sprite": layouts.asset(pic),
                      "size": [round(pic.Width * TOY_SCALE), round(pic.Height * TOY_SCALE)],
                      "spots": [from_room(x, y) for x, y in spots[3 * i:3 * i + 3]]})
    return {
        **layouts.scene_keys(beach_picture(), "Beach", idle=IDLE_SECONDS, win_score=WIN_SCORE, cast=CAST),
        "front": f"pictures/{NAME}/beach_front.svg",
        "items": items,
        **asker_keys(ASKER_FEET, ASKERS, ASKER_HEIGHTS, BUBBLE_REST, f"pictures/{NAME}/bubble.svg"),
    }


def write_all(write_text, write_picture):
    """Writes the beach, its front, the bubble, the toys and the layout; returns the files."""
    toys = [(name, draw()) for name, draw in TOYS]
    if len(toys) < WIN_SCORE or len(SPOTS) < 3 * len(toys):
        raise ValueError(f"the beach needs a toy per point and three spots per toy ({len(SPOTS)} spots)")
    scene = layout(toys)
    check_scene("beach", ASKER_FEET, ASKERS, ASKER_HEIGHTS, BUBBLE_REST,
                [(*item["size"], item["spots"]) for item in scene["items"]], frame=WHOLE_VIEW)
    pictures = [beach_picture(), front_picture(), bubble_picture(NAME + "/bubble", "#FFFDF5", SKY)]
    pictures += [pic for _, pic in toys]
    return [write_picture(p) for p in pictures] + [write_text(f"{NAME}/layout.json", to_json(scene))]
