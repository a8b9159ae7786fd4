"""The Search game's garden: toys lie about among the bushes, flowers and grass;
a grass layer in front lets each hiding spot tuck its toy in. Also the speech
bubble the asking character shows the wanted toy in, and the layout.

The toys are the Place room's pictures (props.py), drawn smaller here.
"""

import math
import random

import fit_check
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
CHARACTER_HEIGHT = 260

# ------------------------------------------------------------ the askers
# The game places the drawn asker by its rule, in design pixels from the scene's
# anchor (y up): the first stands 400 above it with the bubble 100 to the right;
# the second stands 455 along and 500 up (the anchor is mirrored), leaning 20
# degrees, with the bubble 100 lower. A scene picks the anchor,
# the askers' heights and the bubble's rest so that both placements fit.
FIRST_LIFT = (0, 400)
FIRST_BUBBLE = (100, 0)
SECOND_AT = (455, 500)
SECOND_TURN = 20
SECOND_BUBBLE = (0, -100)
BUBBLE_SIZE = (300, 250)
# what every screen shape shows, less a margin, and the corner buttons (design pixels, y up): of a
# 1920 x 1080 picture the camera covers, and of a scene's view (layouts.scene_picture), which every
# shape shows whole, its top corners left to the buttons
VIEW = (-705, -430, 705, 430)
CORNERS = [(-720, 330, -510, 540), (500, 330, 720, 540)]
FIT = (VIEW, CORNERS)
WHOLE_VIEW = ((-945, -525, 945, 525), [(-960, 330, -690, 540), (690, 330, 960, 540)])
# The askers as drawn, swaying in their idle, in parts of their height: the first stands upright
# and mirrored (fit_check.FIGURE_EXTENTS, widened and raised by the sway); the second, turned,
# reaches this far left and right of its feet, above them and below them (measured on the figures
# the game draws).
ASKER_SWAY = (0.025, 0.03)
TURNED_EXTENTS = {"Dog": (0.62, 0.19, 1.05, 0.06), "Cat": (0.69, 0.2, 1.14, 0.06),
                  "DadBull": (0.76, 0.21, 1.2, 0.06)}


def asker_boxes(feet, names, heights):
    """Both askers' boxes (x0, y0, x1, y1) as the game stands them, from the first one's feet."""
    (name0, name1), (h0, h1) = names, heights
    fx, fy = feet
    # mirrored: what the figure has on its left reaches right
    right, left, top = fit_check.FIGURE_EXTENTS[name0]
    sway, lift = ASKER_SWAY
    first = (fx - (left + sway) * h0, fy, fx + (right + sway) * h0, fy + (top + lift) * h0)
    sx, sy = fx - FIRST_LIFT[0] + SECOND_AT[0], fy - FIRST_LIFT[1] + SECOND_AT[1]
    left, right, top, below = TURNED_EXTENTS[name1]
    second = (sx - left * h1, sy - below * h1, sx + right * h1, sy + top * h1)
    return first, second


def bubble_boxes(rest, size=BUBBLE_SIZE):
    """The bubble's boxes where it rests for the first and for the second asker."""
    w, h = size
    out = []
    for dx, dy in (FIRST_BUBBLE, SECOND_BUBBLE):
        x, y = rest[0] + dx, rest[1] + dy
        out.append((x - w / 2, y - h / 2, x + w / 2, y + h / 2))
    return out


TOUCH = 36
# two toys that may show at once meet by this much at most (their pictures have soft margins)
APART = 6


def overlaps(a, b, gap=0):
    return a[0] < b[2] + gap and b[0] < a[2] + gap and a[1] < b[3] + gap and b[1] < a[3] + gap


def inside_view(box, frame=FIT):
    view, corners = frame
    return (view[0] <= box[0] and box[2] <= view[2] and view[1] <= box[1] and box[3] <= view[3]
            and not any(overlaps(box, c) for c in corners))


def asker_keys(feet, names, heights, rest, bubble_sprite, bubble_size=BUBBLE_SIZE, picture_offset=(0, 20)):
    """The layout's anchor, askers and bubble for askers whose first one stands with its feet at `feet`
    and whose bubble rests at `rest` (both design pixels, y up; the game shifts the bubble per asker)."""
    fx, fy = feet
    head = (fx + 40, fy + heights[0] - 40)
    rx, ry = rest
    points = [head, (rx - 120, ry - 100), (rx - 30, ry - 10), rest]
    return {
        "anchor": [fx - FIRST_LIFT[0], fy - FIRST_LIFT[1]],
        "askers": [{"name": n, "height": h} for n, h in zip(names, heights)],
        "bubble": {"sprite": bubble_sprite, "size": list(bubble_size), "pictureBox": [160, 140],
                   "pictureOffset": list(picture_offset),
                   # hidden at the first asker's head, then out to where it rests shown
                   "points": [[round(x), round(y)] for x, y in points]},
    }


def check_scene(name, feet, names, heights, rest, toys, bubble_size=BUBBLE_SIZE, frame=FIT):
    """Refuses a Search scene whose askers, bubble or hiding spots leave the screen, sit under a corner
    button or cover one another. toys: (width, height, spots in design pixels) of each toy; every
    toy hides at any of its spots whatever the others do, so no spot of one covers a spot of another.
    frame: FIT for a picture the camera covers, WHOLE_VIEW for one with a view."""
    askers = list(asker_boxes(feet, names, heights))
    bubbles = bubble_boxes(rest, bubble_size)
    problems = []
    for i, (a, b) in enumerate(zip(askers, bubbles)):
        if not inside_view(a, frame):
            problems.append(f"asker {i + 1} {a} is not wholly on every screen")
        if not inside_view(b, frame):
            problems.append(f"bubble of asker {i + 1} {b} is not wholly on every screen")
        if overlaps(a, b):
            problems.append(f"bubble of asker {i + 1} covers it")
    boxes = []
    for toy, (w, h, spots) in enumerate(toys):
        for x, y in spots:
            box = (x - w / 2, y - h / 2, x + w / 2, y + h / 2)
            if not inside_view(box, frame):
                problems.append(f"a toy at {x, y} is not wholly on every screen")
            if any(overlaps(box, k, 10) for k in askers + bubbles):
                problems.append(f"a toy at {x, y} would be under an asker or the bubble")
            boxes.append((toy, box))
    for i, (toy_a, a) in enumerate(boxes):
        for toy_b, b in boxes[i + 1:]:
            # one toy's own spots never show together, but two in one place would be one spot
            if overlaps(a, b, -(TOUCH if toy_a == toy_b else APART)):
                problems.append(f"two hiding spots overlap: {a} {b}")
    if problems:
        raise ValueError(f"{name}: " + "; ".join(problems))


TOYS = {
    "Ball": ("placeroom/ball", (120, 120)), "Teddy": ("placeroom/teddy", (150, 170)),
    "Books": ("placeroom/books", (150, 130)), "Car": ("placeroom/car", (170, 100)),
    "Rocket": ("placeroom/rocket", (110, 190)), "Drum": ("placeroom/drum", (150, 130)),
    "Plant": ("placeroom/plant", (130, 180)), "Pillow": ("placeroom/pillow", (170, 100)),
}
# the first asker's feet (design pixels, y up), the askers and where the bubble rests
ASKER_FEET = (-615, -425)
ASKERS = ("Bear", "Dog")
ASKER_HEIGHTS = (CHARACTER_HEIGHT, 250)
BUBBLE_REST = (-485, -20)


def spots_clear_of(keep_out, xs, ys, seed, box=(70, 70), jitter=(14, 8), touch=TOUCH, frame=FIT):
    """A loose grid of spots (SVG pixels), none shared, each wholly on every screen shape and clear
    of the boxes in keep_out (design pixels, y up); odd rows sit half a step along. Each spot keeps
    a box of half-size `box` that meets another spot's by `touch` at most: with the biggest toy's
    half-size and APART, any toy may hide at any spot while any other hides at any other."""
    rng = random.Random(seed)
    bw, bh = box
    jx, jy = jitter
    xs = list(xs)
    half = abs(xs[1] - xs[0]) / 2 if len(xs) > 1 else 0
    spots, areas = [], []
    for row, y in enumerate(ys):
        for x in xs:
            spot = (x + rng.randint(-jx, jx) - (half if row % 2 and jx > 14 else 0), y + rng.randint(-jy, jy // 2))
            dx, dy = from_room(*spot)
            area = (dx - bw, dy - bh, dx + bw, dy + bh)
            if (inside_view(area, frame) and not any(overlaps(area, k, 10) for k in keep_out)
                    and not any(overlaps(area, a, -touch) for a in areas)):
                spots.append(spot)
                areas.append(area)
    return spots


def toy_boxes(dealt, sizes):
    """(toy, box in design pixels, y up) of every spot dealt to every toy (SVG pixels)."""
    out = []
    for toy, (own, (w, h)) in enumerate(zip(dealt, sizes)):
        for spot in own:
            x, y = from_room(*spot)
            out.append((toy, (x - w / 2, y - h / 2, x + w / 2, y + h / 2)))
    return out


def toys_apart(dealt, sizes):
    """No spot of one toy covers a spot of another."""
    boxes = toy_boxes(dealt, sizes)
    return not any(a != b and overlaps(box_a, box_b, -APART)
                   for i, (a, box_a) in enumerate(boxes) for b, box_b in boxes[i + 1:])


def share_spots(spots, sizes, seed, per_toy=3):
    """Deals the spots out, per_toy to each toy of `sizes` ((w, h) in design pixels): the first
    shuffle from `seed` on under which no spot of one toy covers a spot of another, as the game
    hides each toy at one of its own spots whatever it draws for the others."""
    for attempt in range(seed, seed + 5000):
        order = list(spots)
        random.Random(attempt).shuffle(order)
        dealt = [order[per_toy * i:per_toy * (i + 1)] for i in range(len(sizes))]
        if toys_apart(dealt, sizes):
            return dealt
    raise ValueError(f"no way to deal {len(spots)} spots to {len(sizes)} toys that keeps them apart")


def hiding_spots():
    keep_out = list(asker_boxes(ASKER_FEET, ASKERS, ASKER_HEIGHTS)) + bubble_boxes(BUBBLE_REST)
    return spots_clear_of(keep_out, range(1598, 300, -128), (475, 580, 685, 790, 895), 31, box=(68, 68))


SPOTS = hiding_spots()
# Spots moved off the grid, by toy and place among its own (design pixels, y up): the game draws
# the teddy larger than its layout size (its picture's soft margins), and there it met the ball,
# the books, the pillow and the car. Each has grass of its own in front.
MOVED_SPOTS = {("Teddy", 1): (642, -122), ("Teddy", 2): (258, -43)}
GROUND = 560


def sky_and_hills(pic):
    x0, y0, x1, y1 = layouts.SCENE_BOX
    sky = pic.linear([(0, "#86CDF2"), (0.6, "#C4EBFB"), (1, "#E6F7FC")], 0, y0, 0, GROUND, user=True)
    far = pic.linear([(0, "#BDE59A"), (1, "#A4DA80")], 0, 380, 0, 620, user=True)
    lawn = pic.linear([(0, "#A6DC7C"), (1, "#7CC458")], 0, GROUND, 0, y1, user=True)
    pic.add(rect(x0, y0, x1 - x0, y1 - y0, 0, sky, None))
    pic.add(sun(pic, 1760, 120, 58))
    pic.add(cloud(520, 170, 0.8), cloud(1240, 110, 0.6, 0.8), cloud(900, 250, 0.5, 0.7))
    pic.add(cloud(-70, 80, 0.6, 0.8), cloud(2030, 230, 0.55, 0.8), cloud(1500, -60, 0.6, 0.75))
    pic.add(path(f"M{x0} 500 C-120 480 -50 465 0 470 C300 380 600 420 900 460 C1200 400 1500 380 1920 430 "
                 f"C2000 440 2070 430 {x1} 440 V640 H{x0} Z", far, OUTLINE, 5, stroke_opacity=0.25))
    pic.add(fence(380, x1, 520, 0.75))
    pic.add(path(f"M{x0} {GROUND + 10} C-120 {GROUND} -50 {GROUND - 4} 0 {GROUND} C400 520 800 540 1100 550 "
                 f"C1400 560 1700 520 1920 540 C2010 545 2070 535 {x1} 540 V{y1} H{x0} Z", lawn, OUTLINE,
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
    pic = layouts.scene_picture("search/garden")
    sky_and_hills(pic)
    pic.add(tree(-120, 580, 1.0, "#8ACF62", "#B7E58E"), tree(150, 570, 1.05, fruit=SUN))
    pic.add(tree(470, 560, 0.95, fruit=CORAL), tree(1500, 545, 0.8, "#8ACF62", "#B7E58E"))
    pic.add(tree(1880, 600, 1.1, fruit=SUN), tree(2070, 590, 0.95, "#8ACF62", "#B7E58E"))
    pic.add(bush(-100, 1000, 1.1, "#62B24E", MEADOW), bush(2040, 1010, 1.1), bush(560, 1220, 1.2),
            bush(1300, 1230, 1.2, "#62B24E", MEADOW))
    for x, y, s, colour in ((-40, 800, 0.8, PINK), (2000, 820, 0.8, LILAC), (200, 1180, 0.8, SUN),
                            (1000, 1200, 0.8, CORAL), (1700, 1190, 0.7, PINK)):
        pic.add(flower(x, y, s, colour))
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
    # the ground where the first asker stands
    fx, fy = ASKER_FEET
    pic.add(ellipse(fx + W / 2, H / 2 - fy, 150, 32, "#6CB84E", None, opacity=0.7))
    return pic


def front_picture():
    """Grass in front of every hiding spot, so a toy there is partly tucked in."""
    pic = layouts.scene_picture("search/garden_front")
    rng = random.Random(4)
    moved = [(x + layouts.ROOM_W / 2, layouts.ROOM_H / 2 - y) for x, y in MOVED_SPOTS.values()]
    for x, y in SPOTS + moved:
        for dx in (-40, 0, 40):
            pic.add(grass_tuft(x + dx + rng.randint(-8, 8), y + 46 + rng.randint(-4, 6), 0.9 + rng.random() * 0.3,
                               rng.choice((MEADOW_DARK, "#6CB84E"))))
    return pic


def bubble_picture(name="search/bubble", fill=WHITE, shine=SKY):
    """The speech bubble, its tail in the middle of its bottom edge: the game shows it between its
    two askers' places, one to each side below it."""
    w, h = BUBBLE_SIZE
    pic = Picture(name, w, h)
    body = h - 46
    d = (f"M56 18 H{w - 56} Q{w - 18} 18 {w - 18} 56 V{body - 38} Q{w - 18} {body} {w - 56} {body} "
         f"H{w / 2 + 26} L{w / 2} {h - 6} L{w / 2 - 26} {body} H56 Q18 {body} 18 {body - 38} V56 Q18 18 56 18 Z")
    pic.add(path(d, fill, OUTLINE, 6))
    pic.add(path("M48 40 Q36 44 36 66", "none", shine, 6, stroke_opacity=0.6))
    return pic


def search_layout():
    sizes = [(round(w * TOY_SCALE), round(h * TOY_SCALE)) for picture, (w, h) in TOYS.values()]
    items = []
    for (name, (picture, _)), size, own in zip(TOYS.items(), sizes, share_spots(SPOTS, sizes, 12)):
        items.append({"name": name, "sprite": f"pictures/{picture}.svg", "size": list(size),
                      "spots": [list(MOVED_SPOTS.get((name, k), from_room(x, y))) for k, (x, y) in enumerate(own)]})
    return {
        **layouts.scene_keys(garden_picture(), "Garden", idle=IDLE_SECONDS, win_score=WIN_SCORE,
                             cast=CAST),
        "front": "pictures/search/garden_front.svg",
        "items": items,
        **asker_keys(ASKER_FEET, ASKERS, ASKER_HEIGHTS, BUBBLE_REST, "pictures/search/bubble.svg"),
    }


def write_all(write_text, write_picture):
    """Writes the garden, its front grass, the bubble and the layout; returns the files."""
    if len(TOYS) < WIN_SCORE or len(SPOTS) < 3 * len(TOYS):
        raise ValueError("the Search game needs a toy per point and three spots per toy")
    layout = search_layout()
    check_scene("garden", ASKER_FEET, ASKERS, ASKER_HEIGHTS, BUBBLE_REST,
                [(*item["size"], item["spots"]) for item in layout["items"]])
    return [write_picture(garden_picture()), write_picture(front_picture()), write_picture(bubble_picture()),
            write_text("search/layout.json", to_json(layout))]
