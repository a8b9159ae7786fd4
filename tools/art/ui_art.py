"""Buttons, panels and effect sprites shared by all scenes."""

from svgkit import (Picture, circle, ellipse, rect, path, line, group, highlight, round_star_d, OUTLINE,
                    LINE, THIN, WHITE, CREAM, SUN, SUN_LIGHT, ORANGE, CORAL, SKY, SKY_LIGHT, LILAC,
                    LILAC_LIGHT, MEADOW, MEADOW_DARK, MEADOW_LIGHT, num)

OFF_BASE = "#CFC8D8"
OFF_LIGHT = "#E9E4EF"
CROSS = "#F0786A"


def round_button(name, size, light, base, dark):
    """A plump round button: darker rim below, soft top-lit face, one shine."""
    pic = Picture(name, size, size)
    c = size / 2
    r = size / 2 - LINE - size * 0.03
    face = pic.linear([(0, light), (1, base)])
    pic.add(circle(c, c + size * 0.035, r, dark))
    pic.add(circle(c, c - size * 0.01, r - size * 0.01, face))
    pic.add(path(f"M{num(c - r * 0.62)} {num(c - r * 0.5)} Q{num(c - r * 0.2)} {num(c - r * 0.86)} "
                 f"{num(c + r * 0.3)} {num(c - r * 0.8)}", "none", WHITE, size * 0.06, stroke_opacity=0.7))
    return pic, c, r


def speaker(c, s):
    body = path(f"M{num(c - 0.42 * s)} {num(c - 0.16 * s)} H{num(c - 0.22 * s)} L{num(c + 0.02 * s)} "
                f"{num(c - 0.38 * s)} V{num(c + 0.38 * s)} L{num(c - 0.22 * s)} {num(c + 0.16 * s)} "
                f"H{num(c - 0.42 * s)} Z", WHITE, OUTLINE, THIN)
    return body


def waves(c, s):
    out = line(f"M{num(c + 0.14 * s)} {num(c - 0.16 * s)} Q{num(c + 0.26 * s)} {num(c)} "
               f"{num(c + 0.14 * s)} {num(c + 0.16 * s)}", 0.075 * s, WHITE)
    out += line(f"M{num(c + 0.26 * s)} {num(c - 0.3 * s)} Q{num(c + 0.48 * s)} {num(c)} "
                f"{num(c + 0.26 * s)} {num(c + 0.3 * s)}", 0.075 * s, WHITE)
    return out


def note(c, s, fill=WHITE):
    """Two joined quavers."""
    out = path(f"M{num(c - 0.2 * s)} {num(c + 0.24 * s)} V{num(c - 0.3 * s)} L{num(c + 0.3 * s)} "
               f"{num(c - 0.42 * s)} V{num(c + 0.14 * s)} L{num(c + 0.2 * s)} {num(c + 0.14 * s)} "
               f"V{num(c - 0.2 * s)} L{num(c - 0.1 * s)} {num(c - 0.12 * s)} V{num(c + 0.24 * s)} Z",
               fill, OUTLINE, THIN * 0.8)
    out += ellipse(c - 0.27 * s, c + 0.27 * s, 0.15 * s, 0.12 * s, fill, OUTLINE, THIN * 0.8)
    out += ellipse(c + 0.13 * s, c + 0.17 * s, 0.15 * s, 0.12 * s, fill, OUTLINE, THIN * 0.8)
    return out


def soft_cross(c, s):
    d = (f"M{num(c - 0.3 * s)} {num(c - 0.3 * s)} L{num(c + 0.3 * s)} {num(c + 0.3 * s)} "
         f"M{num(c + 0.3 * s)} {num(c - 0.3 * s)} L{num(c - 0.3 * s)} {num(c + 0.3 * s)}")
    return line(d, 0.17 * s, OUTLINE) + line(d, 0.1 * s, CROSS)


def sound_button(on):
    name = "ui/sound_on" if on else "ui/sound_off"
    colours = (SKY_LIGHT, SKY, "#4E9CC8") if on else (OFF_LIGHT, OFF_BASE, "#9A92A6")
    pic, c, r = round_button(name, 110, *colours)
    s = 2 * r
    pic.add(group(speaker(c, s), f"translate({num(-0.04 * s)} 0)"))
    pic.add(waves(c - 0.04 * s, s) if on else soft_cross(c + 0.16 * s, s * 0.62))
    return pic


def music_button(on):
    name = "ui/music_on" if on else "ui/music_off"
    colours = (LILAC_LIGHT, LILAC, "#8166BF") if on else (OFF_LIGHT, OFF_BASE, "#9A92A6")
    pic, c, r = round_button(name, 110, *colours)
    s = 2 * r
    pic.add(note(c, s * 0.95))
    if not on:
        pic.add(soft_cross(c, s * 0.78))
    return pic


def back_button():
    pic, c, r = round_button("ui/back", 140, SUN_LIGHT, ORANGE, "#D9792A")
    s = 2 * r
    roof = (f"M{num(c - 0.36 * s)} {num(c - 0.02 * s)} L{num(c)} {num(c - 0.34 * s)} "
            f"L{num(c + 0.36 * s)} {num(c - 0.02 * s)}")
    pic.add(rect(c - 0.25 * s, c - 0.1 * s, 0.5 * s, 0.4 * s, 0.05 * s, WHITE, OUTLINE, THIN))
    pic.add(rect(c - 0.08 * s, c + 0.08 * s, 0.16 * s, 0.22 * s, 0.05 * s, CORAL, OUTLINE, THIN * 0.8))
    pic.add(line(roof, 0.13 * s, OUTLINE), line(roof, 0.07 * s, CORAL))
    return pic


def continue_button():
    pic, c, r = round_button("ui/continue", 220, MEADOW_LIGHT, MEADOW, MEADOW_DARK)
    s = 2 * r
    tri = round_star_d(c + 0.04 * s, c, 0.3 * s, 0.15 * s, count=3, turn=0, soft=0.18)
    pic.add(path(tri, WHITE, OUTLINE, LINE))
    return pic


def panel(name="ui/panel", width=800, height=600):
    pic = Picture(name, width, height)
    m = LINE + 6
    face = pic.linear([(0, "#FFFDF6"), (1, CREAM)])
    pic.add(rect(m, m + 10, width - 2 * m, height - 2 * m - 10, 60, "#E9D3AE"))
    pic.add(rect(m, m, width - 2 * m, height - 2 * m - 10, 60, face))
    pic.add(rect(m + 22, m + 22, width - 2 * m - 44, height - 2 * m - 54, 42, "none", "#EAD6B4", 5,
                 stroke_dasharray="18 14"))
    return pic


def particle_star():
    pic = Picture("ui/particle_star", 64, 64)
    fill = pic.radial([(0, WHITE), (0.45, SUN_LIGHT), (1, SUN)])
    pic.add(path(round_star_d(32, 33, 28, 13, soft=0.25), fill, "#E39A2A", 3))
    pic.add(highlight(25, 25, 6, 4, 0.8, -30))
    return pic


def glow():
    pic = Picture("ui/glow", 256, 256)
    fill = pic.radial([(0, "#FFFBE6", 0.95), (0.35, SUN_LIGHT, 0.6), (0.7, SUN, 0.2), (1, SUN, 0)])
    pic.add(circle(128, 128, 128, fill, None))
    return pic


def plain_background():
    pic = Picture("ui/plain_background", 1920, 1080)
    sky = pic.linear([(0, "#BFE9FB"), (0.6, SKY_LIGHT), (1, "#F4FBF0")])
    far = pic.linear([(0, "#B5E38F"), (1, "#9BD676")])
    near = pic.linear([(0, MEADOW_LIGHT), (1, MEADOW)])
    sun = pic.radial([(0, "#FFF6C8", 0.9), (0.5, SUN_LIGHT, 0.35), (1, SUN_LIGHT, 0)])
    pic.add(rect(0, 0, 1920, 1080, 0, sky, None))
    pic.add(circle(1620, 170, 260, sun, None))
    pic.add(path("M0 700 C300 610 560 640 860 690 C1160 740 1480 600 1920 650 V1080 H0 Z", far, None))
    pic.add(path("M0 820 C380 740 760 790 1080 820 C1400 850 1660 760 1920 780 V1080 H0 Z", near, None))
    pic.add(path("M0 960 C500 900 1300 930 1920 900 V1080 H0 Z", MEADOW, None, opacity=0.6))
    return pic


def all_pictures():
    return [sound_button(True), sound_button(False), music_button(True), music_button(False),
            back_button(), continue_button(), panel(), particle_star(), glow(), plain_background()]
