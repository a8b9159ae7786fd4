"""The play-time limit and the parent gates: the timer button and its ring, the
timer window's pieces, the gate's keys, and the block screen with one picture,
one icon and two moving parts for each thing the child is asked to do."""

import math

from svgkit import (Picture, circle, ellipse, rect, path, line, polygon, group, highlight, round_star_d,
                    num, darken, OUTLINE, LINE, THIN, WHITE, CREAM, SUN, SUN_LIGHT, ORANGE, CORAL,
                    CORAL_LIGHT, SKY, SKY_LIGHT, LILAC, LILAC_LIGHT, MEADOW, MEADOW_DARK, MEADOW_LIGHT,
                    PINK, WOOD, WOOD_LIGHT, WOOD_DARK, GREY)
from ui_art import round_button, soft_cross

NIGHT = "#3E4C8A"
NIGHT_LIGHT = "#6272B8"
TILE = "#E6F4F8"
WATER = "#6EC6EA"


# ------------------------------------------------------------ small pieces

def dim():
    pic = Picture("timer/dim", 64, 64)
    pic.add(rect(0, 0, 64, 64, 0, WHITE, None))
    return pic


def clock_d(c, r):
    return (f"M{num(c)} {num(c - r * 0.62)} V{num(c)} L{num(c + r * 0.42)} {num(c + r * 0.24)}")


def timer_button():
    pic, c, r = round_button("timer/button", 130, SKY_LIGHT, SKY, "#4E9CC8")
    pic.add(circle(c, c, r * 0.56, WHITE, OUTLINE, THIN))
    for i in range(12):
        a = math.radians(i * 30)
        pic.add(circle(c + math.sin(a) * r * 0.44, c - math.cos(a) * r * 0.44, 2.2 if i % 3 else 3.4,
                       OUTLINE, None))
    pic.add(line(clock_d(c, r * 0.62), THIN + 1, OUTLINE))
    pic.add(circle(c, c, 4, CORAL, OUTLINE, 2))
    return pic


def ring():
    """White, so that the game's tint gives it its colour; drawn as a pie by the game."""
    pic = Picture("timer/ring", 130, 130)
    c = 65
    pic.add(path(f"M{c} {c} m-64 0 a64 64 0 1 1 128 0 a64 64 0 1 1 -128 0 Z "
                 f"M{c} {c} m-45 0 a45 45 0 1 0 90 0 a45 45 0 1 0 -90 0 Z", WHITE, OUTLINE, 3, fill_rule="evenodd"))
    return pic


def close_button():
    pic, c, r = round_button("timer/close", 110, CORAL_LIGHT, CORAL, "#D95E4E")
    d = (f"M{num(c - r * 0.38)} {num(c - r * 0.38)} L{num(c + r * 0.38)} {num(c + r * 0.38)} "
         f"M{num(c + r * 0.38)} {num(c - r * 0.38)} L{num(c - r * 0.38)} {num(c + r * 0.38)}")
    pic.add(line(d, r * 0.34, OUTLINE), line(d, r * 0.2, WHITE))
    return pic


def pill(name, width, height, light, base, dark):
    pic = Picture(name, width, height)
    face = pic.linear([(0, light), (1, base)])
    r = (height - 2 * LINE) / 2 - 4
    pic.add(rect(LINE, LINE + 8, width - 2 * LINE, height - 2 * LINE - 8, r, dark))
    pic.add(rect(LINE, LINE, width - 2 * LINE, height - 2 * LINE - 8, r, face))
    pic.add(path(f"M{num(LINE + r)} {num(LINE + 16)} H{num(width * 0.6)}", "none", WHITE, 9, stroke_opacity=0.6))
    return pic


def key(name, light, base, dark):
    pic = Picture(name, 110, 110)
    face = pic.linear([(0, light), (1, base)])
    pic.add(rect(LINE, LINE + 7, 110 - 2 * LINE, 110 - 2 * LINE - 7, 26, dark))
    pic.add(rect(LINE, LINE, 110 - 2 * LINE, 110 - 2 * LINE - 7, 26, face))
    pic.add(path(f"M{LINE + 22} {LINE + 14} H70", "none", WHITE, 7, stroke_opacity=0.7))
    return pic


def key_pressed():
    pic = Picture("timer/key_pressed", 110, 110)
    pic.add(rect(LINE, LINE, 110 - 2 * LINE, 110 - 2 * LINE - 7, 26, SUN, "#E39A2A", 7, fill_opacity=0.55))
    return pic


def answer_cell():
    pic = Picture("timer/answer_cell", 110, 110)
    pic.add(rect(LINE, LINE, 110 - 2 * LINE, 110 - 2 * LINE, 24, WHITE, OUTLINE, THIN))
    pic.add(path("M28 84 H82", "none", GREY, 5))
    return pic


def action_button():
    pic, c, r = round_button("timer/action_button", 140, "#FFFDF6", CREAM, "#E9D3AE")
    return pic


def selected():
    pic = Picture("timer/selected", 166, 166)
    c = 83
    pic.add(circle(c, c, 74, "none", SUN, 12))
    pic.add(circle(c, c, 74, "none", "#E39A2A", 3, stroke_dasharray="10 12"))
    pic.add(circle(136, 32, 24, MEADOW, OUTLINE, THIN))
    pic.add(line("M124 32 L133 42 L149 22", 6, WHITE))
    return pic


def picker_well():
    pic = Picture("timer/picker_well", 240, 330)
    face = pic.linear([(0, "#F1E4CC"), (0.5, WHITE), (1, "#F1E4CC")])
    pic.add(rect(LINE, LINE, 240 - 2 * LINE, 330 - 2 * LINE, 36, face, OUTLINE, THIN))
    return pic


def picker_marker():
    pic = Picture("timer/picker_marker", 200, 100)
    pic.add(rect(4, 6, 192, 88, 30, SUN_LIGHT, "#E39A2A", 5, fill_opacity=0.8))
    return pic


def clock_face():
    pic = Picture("timer/clock_face", 190, 190)
    c = 95
    pic.add(circle(30, 34, 22, CORAL, OUTLINE, THIN), circle(160, 34, 22, CORAL, OUTLINE, THIN))
    pic.add(circle(c, c + 4, 80, "#D95E4E"), circle(c, c, 78, WHITE, OUTLINE, LINE))
    for i in range(12):
        a = math.radians(i * 30)
        pic.add(circle(c + math.sin(a) * 60, c - math.cos(a) * 60, 4 if i % 3 else 6, OUTLINE, None))
    pic.add(line(f"M{c} {c} V{c - 48}", 8, OUTLINE), line(f"M{c} {c} L{c + 34} {c + 18}", 8, OUTLINE))
    pic.add(circle(c, c, 8, CORAL, OUTLINE, 3))
    return pic


def block_background():
    pic = Picture("timer/block_background", 1920, 1080)
    sky = pic.linear([(0, "#C9E7FA"), (0.65, "#EAF6FD"), (1, "#FFF4DC")])
    pic.add(rect(0, 0, 1920, 1080, 0, sky, None))
    for x, y, s in ((160, 140, 26), (420, 90, 18), (1500, 120, 24), (1760, 220, 18), (260, 420, 16),
                    (1680, 520, 20), (130, 760, 22), (1820, 860, 18)):
        pic.add(path(round_star_d(x, y, s, s * 0.5, soft=0.3), SUN_LIGHT, None, opacity=0.8))
    pic.add(path("M0 960 C400 900 800 940 1200 930 C1500 925 1700 890 1920 900 V1080 H0 Z", MEADOW_LIGHT, None))
    return pic


# ------------------------------------------------------------ the actions

def frame(pic, top, bottom):
    """The rounded picture frame every action scene sits in."""
    w, h = pic.Width, pic.Height
    bg = pic.linear([(0, top), (1, bottom)])
    pic.add(rect(LINE + 4, LINE + 12, w - 2 * LINE - 8, h - 2 * LINE - 12, 70, darken(bottom, 0.25)))
    pic.add(rect(LINE + 4, LINE, w - 2 * LINE - 8, h - 2 * LINE - 12, 70, bg))
    return w, h


def floor(pic, y, colour):
    w = pic.Width
    pic.add(path(f"M{LINE + 4} {y} H{w - LINE - 4} V{pic.Height - 90} Q{w - LINE - 4} {pic.Height - LINE - 12} "
                 f"{w - 80} {pic.Height - LINE - 12} H80 Q{LINE + 4} {pic.Height - LINE - 12} {LINE + 4} "
                 f"{pic.Height - 90} Z", colour, None))


RABBIT_FUR = "#D8DCE6"


def bunny_body(cx, cy, s):
    """The rabbit's body below its head, as the cast draws it: grey fur, a white
    belly, white paws and feet, a puff of a tail."""
    out = circle(cx + s * 0.62, cy + s * 1.55, s * 0.26, WHITE)  # the tail, behind
    out += ellipse(cx - s * 0.36, cy + s * 2.18, s * 0.34, s * 0.17, WHITE)  # feet
    out += ellipse(cx + s * 0.36, cy + s * 2.18, s * 0.34, s * 0.17, WHITE)
    out += ellipse(cx, cy + s * 1.45, s * 0.62, s * 0.78, RABBIT_FUR)
    out += ellipse(cx, cy + s * 1.58, s * 0.38, s * 0.52, WHITE, None)
    for side in (-1, 1):
        out += path(f"M{num(cx + side * s * 0.48)} {num(cy + s * 0.98)} "
                    f"Q{num(cx + side * s * 0.86)} {num(cy + s * 1.3)} {num(cx + side * s * 0.66)} {num(cy + s * 1.72)}",
                    "none", OUTLINE, s * 0.3 + 2 * THIN)
        out += path(f"M{num(cx + side * s * 0.48)} {num(cy + s * 0.98)} "
                    f"Q{num(cx + side * s * 0.86)} {num(cy + s * 1.3)} {num(cx + side * s * 0.66)} {num(cy + s * 1.72)}",
                    "none", RABBIT_FUR, s * 0.3)
        out += circle(cx + side * s * 0.66, cy + s * 1.74, s * 0.14, WHITE)  # paws
    return out


def bunny(cx, cy, s, eyes_closed=False, pose=""):
    """The cast's rabbit, the whole of it, s = head radius; its feet reach 2.35 s below the head's centre."""
    out = bunny_body(cx, cy, s)
    out += ellipse(cx - s * 0.42, cy - s * 1.35, s * 0.26, s * 0.75, RABBIT_FUR)
    out += ellipse(cx + s * 0.42, cy - s * 1.35, s * 0.26, s * 0.75, RABBIT_FUR)
    out += ellipse(cx - s * 0.42, cy - s * 1.3, s * 0.12, s * 0.52, PINK, None)
    out += ellipse(cx + s * 0.42, cy - s * 1.3, s * 0.12, s * 0.52, PINK, None)
    out += circle(cx, cy, s, RABBIT_FUR)
    out += ellipse(cx, cy + s * 0.28, s * 0.42, s * 0.3, WHITE, None)  # the muzzle
    if eyes_closed:
        out += line(f"M{num(cx - s * 0.5)} {num(cy - s * 0.05)} q{num(s * 0.18)} {num(s * 0.16)} {num(s * 0.36)} 0",
                    THIN, OUTLINE)
        out += line(f"M{num(cx + s * 0.14)} {num(cy - s * 0.05)} q{num(s * 0.18)} {num(s * 0.16)} {num(s * 0.36)} 0",
                    THIN, OUTLINE)
    else:
        out += circle(cx - s * 0.34, cy - s * 0.08, s * 0.12, OUTLINE, None)
        out += circle(cx + s * 0.34, cy - s * 0.08, s * 0.12, OUTLINE, None)
        out += circle(cx - s * 0.3, cy - s * 0.13, s * 0.04, WHITE, None)
        out += circle(cx + s * 0.38, cy - s * 0.13, s * 0.04, WHITE, None)
    out += ellipse(cx - s * 0.6, cy + s * 0.25, s * 0.16, s * 0.1, PINK, None, opacity=0.7)
    out += ellipse(cx + s * 0.6, cy + s * 0.25, s * 0.16, s * 0.1, PINK, None, opacity=0.7)
    out += ellipse(cx, cy + s * 0.18, s * 0.1, s * 0.07, CORAL, None)
    out += line(f"M{num(cx - s * 0.18)} {num(cy + s * 0.32)} q{num(s * 0.18)} {num(s * 0.16)} {num(s * 0.36)} 0",
                THIN, OUTLINE)
    return out


def action_none():
    pic = Picture("timer/actions/none", 1100, 760)
    w, h = frame(pic, "#D8F1FD", "#F4FBF0")
    floor(pic, 560, MEADOW_LIGHT)
    # The rabbit on the left; the clock's animation sways on the right.
    pic.add(ellipse(380, 606, 170, 28, MEADOW, None, opacity=0.6))
    pic.add(bunny(380, 320, 120))
    return pic


def anim_none_clock():
    pic = Picture("timer/anim/none_0", 300, 300)
    c = 150
    pic.add(circle(60, 62, 40, SUN, OUTLINE, LINE), circle(240, 62, 40, SUN, OUTLINE, LINE))
    pic.add(circle(c, c + 8, 110, "#E39A2A"), circle(c, c, 108, WHITE, OUTLINE, LINE))
    for i in range(12):
        a = math.radians(i * 30)
        pic.add(circle(c + math.sin(a) * 84, c - math.cos(a) * 84, 6 if i % 3 else 9, OUTLINE, None))
    pic.add(line(f"M{c} {c} V{c - 70}", 12, OUTLINE), line(f"M{c} {c} L{c + 50} {c + 26}", 12, OUTLINE))
    pic.add(circle(c, c, 12, CORAL, OUTLINE, 4))
    return pic


def sun(name, size):
    pic = Picture(name, size, size)
    c = size / 2
    r = size * 0.28
    for i in range(10):
        a = math.radians(i * 36)
        pic.add(line(f"M{num(c + math.cos(a) * r * 1.25)} {num(c + math.sin(a) * r * 1.25)} "
                     f"L{num(c + math.cos(a) * r * 1.65)} {num(c + math.sin(a) * r * 1.65)}", size * 0.05, "#F5B52E"))
    face = pic.radial([(0, SUN_LIGHT), (1, SUN)])
    pic.add(circle(c, c, r, face, "#E39A2A", THIN))
    pic.add(circle(c - r * 0.35, c - r * 0.1, r * 0.1, OUTLINE, None), circle(c + r * 0.35, c - r * 0.1, r * 0.1, OUTLINE, None))
    pic.add(line(f"M{num(c - r * 0.35)} {num(c + r * 0.3)} q{num(r * 0.35)} {num(r * 0.3)} {num(r * 0.7)} 0", THIN, OUTLINE))
    return pic


def action_sleep():
    pic = Picture("timer/actions/toSleep", 1100, 760)
    frame(pic, NIGHT, NIGHT_LIGHT)
    for x, y, s in ((180, 120, 14), (330, 200, 10), (760, 110, 16), (930, 220, 11), (560, 160, 9)):
        pic.add(path(round_star_d(x, y, s, s * 0.5, soft=0.3), SUN_LIGHT, None))
    floor(pic, 600, "#8C6BB8")
    # the bed: headboard, mattress, blanket, pillow and the sleeping rabbit
    pic.add(rect(170, 330, 60, 330, 24, WOOD, OUTLINE, LINE))
    pic.add(rect(860, 420, 60, 240, 24, WOOD, OUTLINE, LINE))
    pic.add(rect(200, 500, 700, 110, 30, WOOD_LIGHT, OUTLINE, LINE))
    pic.add(ellipse(330, 470, 110, 55, WHITE))
    pic.add(bunny(340, 420, 78, eyes_closed=True))
    pic.add(path("M420 470 Q620 420 860 470 V560 Q640 600 400 560 Z", LILAC, OUTLINE, LINE))
    for x in (500, 620, 740):
        pic.add(circle(x, 515, 14, LILAC_LIGHT, None))
    return pic


def anim_zzz():
    pic = Picture("timer/anim/toSleep_0", 200, 200)
    for x, y, s in ((40, 150, 34), (96, 96, 44), (150, 40, 30)):
        d = f"M{x - s / 2} {y - s / 2} H{x + s / 2} L{x - s / 2} {y + s / 2} H{x + s / 2}"
        pic.add(line(d, 16, OUTLINE), line(d, 9, WHITE))
    return pic


def anim_moon():
    pic = Picture("timer/anim/toSleep_1", 170, 170)
    d = "M110 20 A70 70 0 1 0 150 130 A56 56 0 1 1 110 20 Z"
    pic.add(path(d, SUN_LIGHT, "#E39A2A", LINE))
    pic.add(circle(70, 110, 8, SUN, None), circle(56, 78, 5, SUN, None))
    return pic


def plate(cx, cy, s):
    out = ellipse(cx, cy + s * 0.08, s, s * 0.36, "#DCD6E4")
    out += ellipse(cx, cy, s, s * 0.34, WHITE)
    out += ellipse(cx, cy, s * 0.66, s * 0.2, "#F6F2EA", OUTLINE, THIN)
    return out


def action_eat():
    pic = Picture("timer/actions/toEat", 1100, 760)
    frame(pic, "#FFE9C8", "#FFF6E6")
    floor(pic, 560, WOOD_LIGHT)
    pic.add(bunny(550, 330, 100))
    pic.add(rect(150, 470, 800, 70, 24, WOOD, OUTLINE, LINE))
    pic.add(rect(210, 530, 40, 150, 14, WOOD_DARK, OUTLINE, THIN), rect(850, 530, 40, 150, 14, WOOD_DARK, OUTLINE, THIN))
    pic.add(plate(550, 470, 180))
    pic.add(ellipse(550, 455, 110, 40, "#FFD86B", OUTLINE, THIN))
    pic.add(circle(510, 448, 14, CORAL, None), circle(585, 452, 12, MEADOW, None), circle(545, 438, 10, ORANGE, None))
    pic.add(rect(820, 380, 70, 95, 20, SKY_LIGHT, OUTLINE, THIN))
    return pic


def anim_spoon():
    pic = Picture("timer/anim/toEat_0", 150, 260)
    pic.add(rect(64, 90, 22, 160, 11, "#C9C4D2", OUTLINE, THIN))
    pic.add(ellipse(75, 60, 48, 54, "#E4E0EA"))
    pic.add(highlight(60, 44, 12, 18, 0.7, -20))
    return pic


def anim_steam():
    pic = Picture("timer/anim/toEat_1", 200, 180)
    for x in (60, 100, 140):
        d = f"M{x} 160 C{x - 26} 120 {x + 26} 90 {x} 50 S{x - 12} 20 {x} 10"
        pic.add(line(d, 14, "#C9B8A6", stroke_opacity=0.7), line(d, 8, WHITE))
    return pic


def tooth(cx, cy, s, fill=WHITE):
    d = (f"M{num(cx - s)} {num(cy - s * 0.6)} Q{num(cx - s)} {num(cy - s * 1.2)} {num(cx - s * 0.4)} {num(cy - s * 1.15)} "
         f"Q{num(cx)} {num(cy - s)} {num(cx + s * 0.4)} {num(cy - s * 1.15)} Q{num(cx + s)} {num(cy - s * 1.2)} "
         f"{num(cx + s)} {num(cy - s * 0.6)} Q{num(cx + s * 0.9)} {num(cy + s * 0.5)} {num(cx + s * 0.5)} {num(cy + s * 1.1)} "
         f"Q{num(cx + s * 0.25)} {num(cy + s * 1.3)} {num(cx + s * 0.1)} {num(cy + s * 0.5)} Q{num(cx)} {num(cy + s * 0.2)} "
         f"{num(cx - s * 0.1)} {num(cy + s * 0.5)} Q{num(cx - s * 0.25)} {num(cy + s * 1.3)} {num(cx - s * 0.5)} {num(cy + s * 1.1)} "
         f"Q{num(cx - s * 0.9)} {num(cy + s * 0.5)} {num(cx - s)} {num(cy - s * 0.6)} Z")
    return path(d, fill)


def action_teeth():
    pic = Picture("timer/actions/brushTeeth", 1100, 760)
    frame(pic, TILE, "#FFFFFF")
    for x in range(100, 1050, 120):
        pic.add(line(f"M{x} 40 V560", 3, "#CBE6EE"))
    floor(pic, 560, SKY)
    pic.add(rect(330, 70, 440, 300, 60, SKY_LIGHT, OUTLINE, LINE))
    pic.add(highlight(430, 150, 60, 22, 0.7, -25))
    pic.add(bunny(550, 430, 110))
    pic.add(rect(250, 540, 600, 60, 24, WHITE, OUTLINE, LINE))
    pic.add(tooth(880, 250, 60))
    return pic


def anim_brush():
    pic = Picture("timer/anim/brushTeeth_0", 320, 120)
    pic.add(rect(20, 52, 220, 28, 14, CORAL, OUTLINE, THIN))
    pic.add(rect(220, 36, 80, 44, 14, WHITE, OUTLINE, THIN))
    for x in range(232, 296, 14):
        pic.add(line(f"M{x} 36 V14", 7, SKY))
    return pic


def anim_bubbles(name, w, h):
    pic = Picture(name, w, h)
    for x, y, r in ((w * 0.3, h * 0.6, h * 0.26), (w * 0.65, h * 0.35, h * 0.2), (w * 0.8, h * 0.75, h * 0.14)):
        pic.add(circle(x, y, r, WHITE, SKY, THIN, fill_opacity=0.8))
        pic.add(highlight(x - r * 0.35, y - r * 0.35, r * 0.25, r * 0.15, 0.9, -30))
    return pic


def toy_box(x, y):
    out = rect(x, y, 360, 180, 26, CORAL, OUTLINE, LINE)
    out += rect(x - 16, y - 40, 392, 56, 22, CORAL_LIGHT, OUTLINE, LINE)
    out += path(round_star_d(x + 180, y + 95, 46, 22, soft=0.3), SUN, OUTLINE, THIN)
    return out


def action_clean():
    pic = Picture("timer/actions/clean", 1100, 760)
    frame(pic, "#FCE6EE", "#FFF6F0")
    floor(pic, 560, WOOD_LIGHT)
    pic.add(ellipse(550, 640, 380, 60, LILAC_LIGHT, None))
    pic.add(toy_box(370, 440))
    pic.add(bunny(180, 420, 90))
    pic.add(rect(800, 500, 90, 90, 16, MEADOW, OUTLINE, THIN), rect(890, 530, 70, 70, 14, SKY, OUTLINE, THIN))
    return pic


def anim_ball():
    pic = Picture("timer/anim/clean_0", 150, 150)
    pic.add(circle(75, 75, 64, CORAL))
    pic.add(path("M11 75 Q75 40 139 75", "none", WHITE, 14))
    pic.add(path("M75 11 Q40 75 75 139", "none", SUN, 14))
    pic.add(circle(75, 75, 64, "none"))
    return pic


def anim_cube():
    pic = Picture("timer/anim/clean_1", 140, 140)
    pic.add(rect(14, 14, 112, 112, 18, SUN, OUTLINE, LINE))
    pic.add(path(round_star_d(70, 72, 30, 14, soft=0.3), CORAL, OUTLINE, THIN))
    return pic


def tree(x, y, s):
    out = rect(x - s * 0.12, y, s * 0.24, s * 0.9, s * 0.08, WOOD, OUTLINE, LINE)
    out += circle(x, y - s * 0.2, s * 0.55, MEADOW, OUTLINE, LINE)
    out += circle(x - s * 0.3, y + s * 0.05, s * 0.35, MEADOW_DARK, OUTLINE, LINE)
    out += highlight(x - s * 0.15, y - s * 0.45, s * 0.18, s * 0.1, 0.5, -25)
    return out


def action_walk():
    pic = Picture("timer/actions/walk", 1100, 760)
    frame(pic, "#BFE9FB", "#E6F7FD")
    floor(pic, 470, MEADOW_LIGHT)
    pic.add(path("M470 716 C520 620 640 560 600 470 H690 C740 560 700 650 740 716 Z", "#F3DDB0", None))
    pic.add(tree(180, 330, 220), tree(930, 360, 180))
    pic.add(bunny(400, 470, 95))
    for x, c in ((260, CORAL), (330, SUN), (800, PINK), (860, LILAC)):
        pic.add(circle(x, 610, 18, c, OUTLINE, THIN), circle(x, 610, 7, SUN_LIGHT, None))
    return pic


def anim_butterfly():
    pic = Picture("timer/anim/walk_1", 130, 110)
    pic.add(ellipse(40, 40, 32, 28, PINK), ellipse(90, 40, 32, 28, PINK))
    pic.add(ellipse(46, 78, 22, 20, LILAC), ellipse(84, 78, 22, 20, LILAC))
    pic.add(rect(58, 24, 14, 70, 7, OUTLINE, None))
    return pic


def action_wash():
    pic = Picture("timer/actions/washUp", 1100, 760)
    frame(pic, TILE, "#FFFFFF")
    for x in range(100, 1050, 120):
        pic.add(line(f"M{x} 40 V560", 3, "#CBE6EE"))
    floor(pic, 560, SKY)
    pic.add(rect(430, 130, 100, 40, 16, "#C9C4D2", OUTLINE, THIN), rect(500, 150, 30, 80, 12, "#C9C4D2", OUTLINE, THIN))
    pic.add(path("M250 330 H850 Q850 520 550 520 Q250 520 250 330 Z", WHITE, OUTLINE, LINE))
    pic.add(ellipse(550, 350, 270, 40, WATER, OUTLINE, THIN))
    pic.add(bunny(260, 420, 80))
    pic.add(rect(760, 230, 120, 80, 30, PINK, OUTLINE, THIN))
    return pic


def anim_drop():
    pic = Picture("timer/anim/washUp_0", 90, 120)
    pic.add(path("M45 8 C60 40 80 60 80 80 A35 35 0 0 1 10 80 C10 60 30 40 45 8 Z", WATER, OUTLINE, THIN))
    pic.add(highlight(32, 78, 8, 13, 0.8, 20))
    return pic


# ------------------------------------------------------------ icons

def icon(name, pictures):
    """An action's button icon: its scene picture drawn small in a circle's worth of space."""
    pic = Picture(f"timer/icons/{name}", 100, 100)
    for other, x, y, scale in pictures:
        pic.add(pic.embed(other, x, y, scale))
    return pic


def all_pictures():
    small = [dim(), timer_button(), ring(), close_button(), key("timer/key", SKY_LIGHT, SKY, "#4E9CC8"),
             key_pressed(), answer_cell(), action_button(), selected(), picker_well(), picker_marker(),
             clock_face(), block_background(),
             pill("timer/start", 300, 120, MEADOW_LIGHT, MEADOW, MEADOW_DARK),
             pill("timer/stop", 300, 120, CORAL_LIGHT, CORAL, "#D95E4E")]
    clock = anim_none_clock()
    scenes = [action_none(), action_sleep(), action_eat(), action_teeth(), action_clean(), action_walk(),
              action_wash()]
    moon, zzz, spoon, brush, ball, cube, drop = (anim_moon(), anim_zzz(), anim_spoon(), anim_brush(),
                                                  anim_ball(), anim_cube(), anim_drop())
    parts = [clock, sun("timer/anim/none_1", 180), zzz, moon, spoon, anim_steam(), brush,
             anim_bubbles("timer/anim/brushTeeth_1", 200, 160), ball, cube, sun("timer/anim/walk_0", 220),
             anim_butterfly(), drop, anim_bubbles("timer/anim/washUp_1", 220, 180)]
    plate_pic = Picture("plate", 100, 100).add(plate(50, 55, 44), ellipse(50, 50, 26, 10, "#FFD86B", None))
    box_pic = Picture("box", 400, 240).add(toy_box(20, 50))
    tree_pic = Picture("tree", 200, 220).add(tree(100, 110, 160))
    tap = Picture("tap", 100, 100).add(path("M10 40 H80 Q80 80 45 80 Q10 80 10 40 Z", WHITE, OUTLINE, THIN),
                                       ellipse(45, 42, 34, 6, WATER, None))
    icons = [icon("none", [(clock, 5, 5, 0.3)]), icon("toSleep", [(moon, 8, 8, 0.5), (zzz, 50, 10, 0.22)]),
             icon("toEat", [(plate_pic, 0, 10, 0.9), (spoon, 62, 4, 0.28)]),
             icon("brushTeeth", [(brush, 4, 30, 0.3), (Picture("t", 100, 100).add(tooth(50, 50, 30)), 10, -8, 0.8)]),
             icon("clean", [(box_pic, 4, 20, 0.23), (ball, 55, 4, 0.28)]),
             icon("walk", [(tree_pic, 8, 8, 0.42), (sun("s", 100), 52, 0, 0.45)]),
             icon("washUp", [(tap, 0, 20, 1.0), (drop, 36, 0, 0.35)])]
    return small + scenes + parts + icons
