"""The child's bedroom of the Place room game, with free spots where the movable things go."""

from dataclasses import dataclass, field

import layouts
import props
from scenery import cloud
from svgkit import (Picture, circle, ellipse, rect, path, line, round_star_d, darken, place_silhouette, num,
                    OUTLINE, WHITE, SUN, CORAL, CORAL_LIGHT, SKY, SKY_LIGHT, LILAC, MEADOW, MEADOW_LIGHT,
                    ORANGE, WOOD, WOOD_LIGHT, WOOD_DARK)

W, H = 1920, 1080
FLOOR = 700          # where the back wall meets the floor

# where each object belongs: centre of its picture in room pixels (y down). A right drop
# hops the thing 200 px up, so no top edge may be nearer than that to the top of the picture
# (check_pictures.py refuses one that is); the band above the shelf is for decoration only.
# Every place's centre also lies inside the middle 1440 px that a 4:3 screen shows, so that
# each drop can be made there.
TARGETS = {
    "Bed": (250, 645), "Lamp": (525, 555), "Plant": (690, 382), "Pillow": (765, 572),
    "Teddy": (1130, 295), "Books": (1340, 315), "Clock": (1205, 568), "Rocket": (1440, 896),
    "Chair": (1450, 680), "Drum": (1240, 836), "Ball": (735, 836), "Car": (1060, 825),
}
# the garland hangs between the window and the wardrobe, clear of the top left corner
# where the game pins its home button
BUNTING_FROM, BUNTING_TO, BUNTING_TOP, BUNTING_SAG = 1080, 1540, 40, 84
START_SLOTS = [(780, 958), (960, 958), (1140, 958)]
SLOT_BOX = (170, 150)   # a waiting object is shown shrunk to fit this box, full size once picked up


@dataclass
class RoomObject:
    Name: str
    Sprite: Picture
    Place: Picture
    Target: tuple


@dataclass
class Room:
    Room: Picture
    Objects: list = field(default_factory=list)
    StartSlots: list = field(default_factory=list)
    SlotBox: tuple = SLOT_BOX


def wall(pic):
    x0, y0, x1, _ = layouts.SCENE_BOX
    paper = pic.linear([(0, "#FFEFD9"), (1, "#FFE2C6")], 0, y0, 0, FLOOR, user=True)
    pic.add(rect(x0, y0, x1 - x0, FLOOR - y0, 0, paper, None))
    for row in range(-2, 7):
        for col in range(-3, 24):
            x = col * 96 + (48 if row % 2 else 0)
            y = 70 + row * 92
            pic.add(path(round_star_d(x, y, 11, 6, soft=0.4), "#FFD6AE", None, opacity=0.7))
    # the ceiling's edge at the top of the picture: a tall screen sees more of the wall below it
    pic.add(rect(x0 - 10, y0, x1 - x0 + 20, 26, 0, "#F7C9A0", OUTLINE, 5))
    bunting(pic)


def bunting(pic):
    """Five flags on a sagging cord (a quadratic curve: its depth at the middle is half the control's)."""
    left, right, top = BUNTING_FROM, BUNTING_TO, BUNTING_TOP
    pic.add(line(f"M{left} {top} Q{(left + right) // 2} {top + 2 * BUNTING_SAG} {right} {top}", 4, WOOD_DARK))
    for i, colour in enumerate((CORAL, SUN, SKY, MEADOW, LILAC)):
        t = (i + 1) / 6
        x = left + t * (right - left)
        y = top + 4 * BUNTING_SAG * t * (1 - t)
        pic.add(path(f"M{num(x - 26)} {num(y - 6)} L{num(x + 26)} {num(y + 2)} L{num(x - 2)} {num(y + 52)} Z",
                     colour, OUTLINE, 4))


def floor(pic):
    x0, _, x1, y1 = layouts.SCENE_BOX
    boards = pic.linear([(0, "#E9BA84"), (1, "#D89C60")], 0, FLOOR, 0, y1, user=True)
    pic.add(rect(x0, FLOOR, x1 - x0, y1 - FLOOR, 0, boards, None))
    seam = darken("#DFAA70", 0.14)
    rows = (770, 850, 940, 1040, 1150, y1)
    for i, y in enumerate(rows):
        pic.add(line(f"M{x0} {y} H{x1}", 4, seam))
        top = (FLOOR + 14,) + rows[:-1]
        for k in range(-1, 8):
            x = 160 + k * 330 + (i % 2) * 160
            pic.add(line(f"M{x} {top[i]} V{y}", 4, seam))
    pic.add(rect(x0 - 10, FLOOR - 14, x1 - x0 + 20, 30, 0, "#FFF6E8", OUTLINE, 5))


def window(pic):
    glass = pic.linear([(0, "#8CD2F4"), (1, "#DDF4FD")], 0, 120, 0, 460, user=True)
    pic.add(rect(548, 98, 424, 384, 26, WHITE))
    pic.add(rect(572, 122, 376, 336, 12, glass, OUTLINE, 4))
    pic.add(circle(860, 200, 38, SUN, OUTLINE, 4))
    pic.add(cloud(690, 230, 0.55, width=4))
    pic.add(path("M574 380 Q700 330 820 370 Q890 350 946 362 V446 Q946 456 936 456 H584 Q574 456 574 446 Z",
                 MEADOW_LIGHT, OUTLINE, 4))
    pic.add(path("M574 420 Q760 390 946 414 V446 Q946 456 936 456 H584 Q574 456 574 446 Z", MEADOW, None))
    pic.add(rect(750, 122, 20, 336, 0, WHITE, OUTLINE, 4), rect(572, 280, 376, 20, 0, WHITE, OUTLINE, 4))
    pic.add(line("M600 150 L640 130 M600 190 L680 150", 6, WHITE, stroke_opacity=0.6))
    pic.add(rect(526, 466, 468, 30, 12, "#FFF6E8"))
    # curtains on a rod
    pic.add(path("M486 90 Q520 280 490 440 Q522 458 554 440 Q600 300 610 96 Z", CORAL_LIGHT))
    pic.add(path("M1034 90 Q1000 280 1030 440 Q998 458 966 440 Q920 300 910 96 Z", CORAL_LIGHT))
    for d in ("M530 110 Q548 280 528 430", "M990 110 Q972 280 992 430"):
        pic.add(line(d, 4, darken(CORAL_LIGHT, 0.15)))
    pic.add(rect(468, 78, 584, 16, 8, WOOD_DARK), circle(466, 86, 13, SUN), circle(1054, 86, 13, SUN))


def bench(pic):
    pic.add(rect(600, 630, 330, 112, 16, WOOD))
    pic.add(rect(622, 652, 132, 74, 12, WOOD_LIGHT, OUTLINE, 4), rect(776, 652, 132, 74, 12, WOOD_LIGHT, OUTLINE, 4))
    pic.add(circle(688, 689, 8, SUN, OUTLINE, 3), circle(842, 689, 8, SUN, OUTLINE, 3))
    pic.add(rect(588, 612, 354, 32, 16, SKY))
    pic.add(line("M606 622 H760", 5, WHITE, stroke_opacity=0.5))


def nightstand(pic):
    pic.add(rect(470, 652, 112, 140, 12, WOOD))
    pic.add(rect(484, 672, 84, 48, 8, WOOD_LIGHT, OUTLINE, 4), rect(484, 730, 84, 48, 8, WOOD_LIGHT, OUTLINE, 4))
    pic.add(circle(526, 696, 7, CORAL, OUTLINE, 3), circle(526, 754, 7, CORAL, OUTLINE, 3))
    pic.add(rect(458, 638, 136, 20, 8, WOOD_DARK))


def shelf(pic):
    for x in (1080, 1400):
        pic.add(path(f"M{x - 12} 398 H{x + 12} V420 Q{x + 12} 446 {x - 12} 470 Z", WOOD_DARK, OUTLINE, 5))
    pic.add(rect(1020, 378, 440, 24, 10, WOOD))
    pic.add(line("M1036 386 H1250", 4, WOOD_LIGHT))


def picture_frame(pic, top=240):
    """Low enough to leave the home button's corner free on a 4:3 screen too."""
    pic.add(rect(196, top, 190, 150, 14, SUN))
    pic.add(rect(214, top + 18, 154, 114, 6, WHITE, OUTLINE, 4))
    pic.add(circle(248, top + 50, 14, ORANGE, None))
    pic.add(path(f"M260 {top + 122} V{top + 86} L292 {top + 60} L324 {top + 86} V{top + 122} Z", CORAL_LIGHT,
                 OUTLINE, 3.5))
    pic.add(rect(284, top + 98, 16, 24, 3, SKY, OUTLINE, 3))
    pic.add(line(f"M214 {top + 122} Q290 {top + 110} 368 {top + 124}", 4, MEADOW))


def wardrobe(pic):
    body = pic.linear([(0, WOOD_LIGHT), (1, WOOD)], 0, 0, 1, 0)
    for x in (1590, 1820):
        pic.add(rect(x, 750, 20, 34, 6, WOOD_DARK))
    pic.add(rect(1560, 206, 310, 560, 20, body))
    pic.add(rect(1584, 232, 126, 510, 14, "#EDC48E", OUTLINE, 4), rect(1720, 232, 126, 510, 14, "#EDC48E", OUTLINE, 4))
    pic.add(circle(1694, 490, 10, SUN, OUTLINE, 4), circle(1736, 490, 10, SUN, OUTLINE, 4))
    pic.add(rect(1546, 196, 338, 26, 12, WOOD_DARK))
    # a child's drawing taped to the door
    pic.add(rect(1748, 300, 72, 90, 4, WHITE, OUTLINE, 3, transform="rotate(6 1784 345)"))
    pic.add(path(round_star_d(1784, 342, 22, 11, soft=0.35), SUN, OUTLINE, 3, transform="rotate(6 1784 345)"))
    pic.add(rect(1770, 294, 26, 10, 2, SKY_LIGHT, None, opacity=0.85, transform="rotate(6 1784 345)"))


def rug(pic):
    pic.add(ellipse(900, 852, 330, 84, "#F6A6A0"))
    pic.add(ellipse(900, 852, 280, 62, "none", WHITE, 6, stroke_dasharray="20 16", stroke_opacity=0.8))
    pic.add(ellipse(900, 852, 200, 40, "#FBC3B4", None))


def tray(pic):
    """The wooden tray at the bottom edge where each new thing waits to be picked up."""
    pic.add(ellipse(960, 1046, 370, 40, darken("#D89C60", 0.25), None, opacity=0.5))
    pic.add(path("M610 1000 Q610 986 626 986 H1294 Q1310 986 1310 1000 L1296 1104 Q1294 1118 1280 1118 "
                 "H640 Q626 1118 624 1104 Z", WOOD_DARK))
    pic.add(path("M640 1014 Q640 1004 652 1004 H1268 Q1280 1004 1280 1014 L1272 1088 Q1270 1098 1258 1098 "
                 "H662 Q650 1098 648 1088 Z", WOOD_LIGHT, OUTLINE, 4))
    for x in START_SLOTS:
        pic.add(ellipse(x[0], 1034, 70, 14, darken(WOOD_LIGHT, 0.12), None))
    pic.add(line("M660 1018 H1000", 5, WHITE, stroke_opacity=0.45))


def room_picture():
    pic = layouts.scene_picture("placeroom/room")
    wall(pic)
    floor(pic)
    window(pic)
    picture_frame(pic)
    shelf(pic)
    wardrobe(pic)
    bench(pic)
    nightstand(pic)
    rug(pic)
    tray(pic)
    return pic


def build_room():
    room = Room(room_picture(), StartSlots=list(START_SLOTS))
    for name, draw in props.OBJECTS:
        sprite, hull = draw()
        place = place_silhouette(sprite.Name + "_place", sprite.Width, sprite.Height, hull)
        room.Objects.append(RoomObject(name, sprite, place, TARGETS[name]))
    return room
