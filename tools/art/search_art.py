"""The Search game's garden: toys lie about among the bushes, flowers and grass;
a grass layer in front lets each hiding spot tuck its toy in. Also the speech
bubble the asking character shows the wanted toy in, and the layout.

The toys are the Place room's pictures (props.py), drawn smaller here.
"""

import random

import layouts
from layouts import from_room, to_json
from scenery import cloud, tree, bush, flower, grass_tuft, sun, butterfly, mushroom, fence
from svgkit import (Picture, ellipse, rect, path, OUTLINE, WHITE, SKY, SUN, CORAL, PINK, LILAC,
                    MEADOW, MEADOW_DARK, ORANGE)

W, H = 1920, 1080
WIN_SCORE = 6
IDLE_SECONDS = 8
# the visitors only peek in at the left edge, behind the asker and clear of every hiding spot
CAST = layouts.cast(["Cat", "Lisa", "Pig", "Cow1"], onlookers=False, visitor_height=300)
TOY_SCALE = 0.72
# where the asking character stands (bottom left, feet on the ground) and its height
CHARACTER_ANCHOR = (380, 960)
CHARACTER_HEIGHT = 330

TOYS = {
    "Ball": ("placeroom/ball", (120, 120)), "Teddy": ("placeroom/teddy", (150, 170)),
    "Books": ("placeroom/books", (150, 130)), "Car": ("placeroom/car", (170, 100)),
    "Rocket": ("placeroom/rocket", (110, 190)), "Drum": ("placeroom/drum", (150, 130)),
    "Plant": ("placeroom/plant", (130, 180)), "Pillow": ("placeroom/pillow", (170, 100)),
}
# The part of the garden every screen shape shows (a 4:3 tablet loses the
# sides, a long phone the top and bottom); the toys hide only in there.
SAFE_X = (560, 1600)
SAFE_Y = (480, 950)


def hiding_spots():
    """Three spots per toy on a loose grid, none shared, clear of the bubble."""
    rng = random.Random(31)
    spots = []
    for y in (520, 670, 810, 940):
        for x in (600, 760, 920, 1080, 1240, 1400, 1560):
            if x < 780 and y < 700:
                continue  # where the bubble shows
            spots.append((x + rng.randint(-18, 18), y + rng.randint(-10, 4)))
    return spots


SPOTS = hiding_spots()
GROUND = 560


def sky_and_hills(pic):
    sky = pic.linear([(0, "#86CDF2"), (0.6, "#C4EBFB"), (1, "#E6F7FC")], 0, 0, 0, GROUND, user=True)
    far = pic.linear([(0, "#BDE59A"), (1, "#A4DA80")], 0, 380, 0, 620, user=True)
    lawn = pic.linear([(0, "#A6DC7C"), (1, "#7CC458")], 0, GROUND, 0, H, user=True)
    pic.add(rect(0, 0, W, H, 0, sky, None))
    pic.add(sun(pic, 1760, 120, 58))
    pic.add(cloud(520, 170, 0.8), cloud(1240, 110, 0.6, 0.8), cloud(900, 250, 0.5, 0.7))
    pic.add(path("M0 470 C300 380 600 420 900 460 C1200 400 1500 380 1920 430 V640 H0 Z", far, OUTLINE, 5,
                 stroke_opacity=0.25))
    pic.add(fence(380, 1920, 520, 0.75))
    pic.add(path(f"M0 {GROUND} C400 520 800 540 1100 550 C1400 560 1700 520 1920 540 V{H} H0 Z", lawn, OUTLINE,
                 5, stroke_opacity=0.25))


def garden_bed(pic, x, y, w):
    pic.add(ellipse(x, y, w / 2, 34, "#B97A4A", OUTLINE, 5))
    pic.add(ellipse(x, y - 6, w / 2 - 16, 22, "#9C6338", None))
    for i in range(4):
        fx = x - w / 2 + 40 + i * (w - 80) / 3
        pic.add(flower(fx, y - 70, 0.75, (CORAL, SUN, LILAC, PINK)[i % 4]))


def pond(pic, x, y):
    water = pic.linear([(0, "#A9E2F7"), (1, "#6EC3EA")], 0, y - 60, 0, y + 60, user=True)
    pic.add(ellipse(x, y, 190, 62, water, OUTLINE, 5))
    pic.add(ellipse(x - 60, y - 16, 50, 10, WHITE, None, opacity=0.6))
    pic.add(ellipse(x + 70, y + 10, 34, 12, MEADOW, OUTLINE, 3))
    pic.add(path(f"M{x + 70} {y + 10} L{x + 104} {y + 2} L{x + 100} {y + 16} Z", "#6EC3EA", None))


def garden_picture():
    pic = Picture("search/garden", W, H)
    sky_and_hills(pic)
    pic.add(tree(470, 560, 0.95, fruit=CORAL), tree(1500, 545, 0.8, "#8ACF62", "#B7E58E"))
    pic.add(tree(1880, 600, 1.1, fruit=SUN))
    pic.add(bush(980, 560, 0.9), bush(1250, 570, 0.8, "#62B24E", MEADOW))
    # a sandy path winding through
    pic.add(path("M380 1080 C520 920 760 880 980 860 C1220 840 1420 760 1560 640 L1640 650 C1500 800 1300 900 "
                 "1020 930 C800 950 620 990 520 1080 Z", "#F4DDB0", OUTLINE, 4, stroke_opacity=0.4))
    garden_bed(pic, 760, 690, 300)
    garden_bed(pic, 1420, 880, 280)
    pond(pic, 1760, 640)
    pic.add(bush(620, 860, 0.9, "#62B24E", MEADOW), bush(1780, 760, 1.0))
    pic.add(bush(1660, 1070, 1.0, "#62B24E", MEADOW), bush(900, 1080, 0.8))
    pic.add(mushroom(1010, 640, 0.8), mushroom(1880, 900, 0.7, ORANGE), mushroom(700, 1040, 0.6))
    for x, y in ((560, 620), (1320, 640), (1680, 700), (860, 820), (1240, 860), (1560, 1000), (1000, 1000)):
        pic.add(grass_tuft(x, y, 1.0, "#6CB84E"))
    pic.add(butterfly(1060, 380, 0.9), butterfly(1600, 300, 0.8, SUN, CORAL))
    # the ground where the asking character stands
    pic.add(ellipse(CHARACTER_ANCHOR[0], CHARACTER_ANCHOR[1], 170, 36, "#6CB84E", None, opacity=0.7))
    return pic


def front_picture():
    """Grass in front of every hiding spot, so a toy there is partly tucked in."""
    pic = Picture("search/garden_front", W, H)
    rng = random.Random(4)
    for x, y in SPOTS:
        for dx in (-40, 0, 40):
            pic.add(grass_tuft(x + dx + rng.randint(-8, 8), y + 46 + rng.randint(-4, 6), 0.9 + rng.random() * 0.3,
                               rng.choice((MEADOW_DARK, "#6CB84E"))))
    return pic


def bubble_picture():
    pic = Picture("search/bubble", 320, 270)
    d = ("M60 20 H260 Q300 20 300 60 V170 Q300 210 260 210 H120 L60 262 L80 210 H60 Q20 210 20 170 V60 "
         "Q20 20 60 20 Z")
    pic.add(path(d, WHITE, OUTLINE, 6))
    pic.add(path("M52 44 Q40 48 40 70", "none", SKY, 6, stroke_opacity=0.6))
    return pic


def search_layout():
    rng = random.Random(12)
    spots = list(SPOTS)
    rng.shuffle(spots)
    items = []
    for i, (name, (picture, (w, h))) in enumerate(TOYS.items()):
        own = spots[3 * i:3 * i + 3]
        items.append({"name": name, "sprite": f"pictures/{picture}.svg",
                      "size": [round(w * TOY_SCALE), round(h * TOY_SCALE)],
                      "spots": [from_room(x, y) for x, y in own]})
    ax, ay = CHARACTER_ANCHOR
    return {
        **layouts.scene_keys("pictures/search/garden.svg", "Garden", idle=IDLE_SECONDS, win_score=WIN_SCORE,
                             cast=CAST),
        "front": "pictures/search/garden_front.svg",
        "items": items,
        "anchor": from_room(ax, ay),
        # two possible askers; each may shift the anchor and the bubble and turn a little
        "askers": [
            {"name": "Bear", "height": CHARACTER_HEIGHT, "anchorShift": [0, 0], "bubbleShift": [0, 0], "rotation": 0},
            {"name": "Dog", "height": CHARACTER_HEIGHT, "anchorShift": [20, 0], "bubbleShift": [0, -40],
             "rotation": 4},
        ],
        "bubble": {"sprite": "pictures/search/bubble.svg", "size": [320, 270], "pictureBox": [170, 150],
                   "pictureOffset": [0, 18],
                   # hidden at the character's head, then out to where it rests shown
                   "points": [from_room(ax + 60, ay - 300), from_room(ax + 140, ay - 420),
                              from_room(ax + 230, ay - 490), from_room(ax + 260, ay - 500)]},
    }


def write_all(write_text, write_picture):
    """Writes the garden, its front grass, the bubble and the layout; returns the files."""
    inside = all(SAFE_X[0] <= x <= SAFE_X[1] and SAFE_Y[0] <= y <= SAFE_Y[1] for x, y in SPOTS)
    if len(TOYS) < WIN_SCORE or len(SPOTS) < 3 * len(TOYS) or not inside:
        raise ValueError("the Search game needs a toy per point and three spots per toy, all on every screen")
    return [write_picture(garden_picture()), write_picture(front_picture()), write_picture(bubble_picture()),
            write_text("search/layout.json", to_json(search_layout()))]


