"""The splash, the settings gear, the close cross and the wide buttons of the menu's panels."""

import math

import icon_art
from svgkit import (Picture, circle, ellipse, rect, path, group, highlight, round_star_d, OUTLINE, LINE, THIN, WHITE, SUN,
                    SUN_LIGHT, MEADOW, MEADOW_DARK, MEADOW_LIGHT, SKY, SKY_LIGHT, CORAL, LILAC, PINK, num)
from scenery import cloud, flower, grass_tuft, butterfly
from ui_art import round_button

W, H = 1920, 1080


def splash():
    """The first picture of a run: a big daisy with the ladybug of the icon on a sunny meadow."""
    pic = Picture("menu/splash", W, H)
    sky = pic.linear([(0, "#86CDF2"), (0.6, "#C4EBFB"), (1, "#E6F7FC")], 0, 0, 0, 760, user=True)
    meadow = pic.linear([(0, MEADOW_LIGHT), (1, MEADOW)], 0, 700, 0, 1080, user=True)
    rays = pic.radial([(0, "#FFFBE6", 0.9), (0.5, SUN_LIGHT, 0.35), (1, SUN_LIGHT, 0)], 960, 470, 620, user=True)
    pic.add(rect(0, 0, W, H, 0, sky, None))
    pic.add(circle(960, 470, 620, rays, None))
    for i in range(16):
        a = i * math.pi / 8
        x, y = 960 + math.cos(a) * 430, 470 + math.sin(a) * 430
        pic.add(group(rect(x - 14, y - 50, 28, 100, 14, SUN_LIGHT, None, opacity=0.55),
                      f"rotate({num(math.degrees(a) + 90)} {num(x)} {num(y)})"))
    pic.add(cloud(300, 240, 1.0), cloud(1620, 300, 0.85), cloud(1180, 110, 0.55, 0.7))
    pic.add(path("M0 760 C320 700 640 730 960 740 C1280 750 1600 690 1920 720 V1080 H0 Z", meadow, OUTLINE, 5,
                 stroke_opacity=0.3))
    for x, y in ((380, 820), (1540, 830), (700, 1000), (1250, 990)):
        pic.add(grass_tuft(x, y, 1.0, MEADOW_DARK))
    for x, y, s, colour in ((200, 930, 1.1, PINK), (480, 1010, 0.9, SUN), (120, 1040, 0.8, LILAC),
                            (1460, 1030, 0.9, CORAL), (1720, 950, 1.1, LILAC), (1830, 1040, 0.8, PINK)):
        pic.add(flower(x, y, s, colour))
    # the daisy of the icon, grown big
    pic.add(path("M960 1080 Q940 900 968 700", "none", MEADOW_DARK, 26))
    pic.add(ellipse(1040, 880, 90, 34, MEADOW, OUTLINE, THIN, transform="rotate(-28 1040 880)"))
    pic.add(icon_art.daisy(966, 470, 330))
    pic.add(icon_art.ladybug(pic, 966, 520, 150))
    pic.add(butterfly(520, 420, 1.4), butterfly(1430, 560, 1.2, SUN, CORAL))
    return pic


def video_screen():
    """What the start-up video's screen shows while no picture is decoded (headless runs): nothing, so the
    menu's own glade below shows through, as the clip's first and last pictures do."""
    pic = Picture("menu/video_screen", 16, 9)
    pic.add(rect(0, 0, 16, 9, 0, WHITE, None, fill_opacity=0))
    return pic


def settings_button():
    pic, c, r = round_button("ui/settings", 110, "#FFE6A8", "#FFC65A", "#D9962A")
    teeth = ""
    for i in range(8):
        teeth += group(rect(c - 7, c - r * 0.68, 14, 20, 4, WHITE, OUTLINE, THIN * 0.8),
                       f"rotate({i * 45} {num(c)} {num(c)})")
    pic.add(teeth)
    pic.add(circle(c, c, r * 0.44, WHITE, OUTLINE, THIN))
    pic.add(circle(c, c, r * 0.18, "#FFC65A", OUTLINE, THIN * 0.8))
    return pic


def promo_button():
    """The button of the publisher's other games: a bright star on a coral face."""
    pic, c, r = round_button("ui/promo", 110, "#FFC2D2", PINK, "#D9708E")
    pic.add(path(round_star_d(c, c + 2, r * 0.62, r * 0.3, soft=0.3), SUN, OUTLINE, THIN))
    pic.add(highlight(c - r * 0.18, c - r * 0.2, r * 0.12, r * 0.07, 0.8, -30))
    return pic


def close_button():
    pic, c, r = round_button("ui/close", 110, "#FFB8AA", CORAL, "#D9574A")
    d = (f"M{num(c - 0.42 * r)} {num(c - 0.42 * r)} L{num(c + 0.42 * r)} {num(c + 0.42 * r)} "
         f"M{num(c + 0.42 * r)} {num(c - 0.42 * r)} L{num(c - 0.42 * r)} {num(c + 0.42 * r)}")
    pic.add(path(d, "none", OUTLINE, 0.34 * r))
    pic.add(path(d, "none", WHITE, 0.2 * r))
    return pic


def pill(name, light, base, dark, width=680, height=110):
    """A wide rounded button for a line of text (the text is drawn by the game)."""
    pic = Picture(name, width, height)
    face = pic.linear([(0, light), (1, base)])
    m = LINE
    rr = (height - 2 * m) / 2
    pic.add(rect(m, m + 6, width - 2 * m, height - 2 * m - 6, rr, dark))
    pic.add(rect(m, m, width - 2 * m, height - 2 * m - 6, rr, face))
    pic.add(highlight(m + rr * 0.9, m + height * 0.24, rr * 0.45, rr * 0.16, 0.5))
    return pic


def all_pictures():
    return [splash(), video_screen(), settings_button(), promo_button(), close_button(), pill("ui/pill_blue", SKY_LIGHT, SKY, "#4E9CC8"),
            pill("ui/pill_green", MEADOW_LIGHT, MEADOW, MEADOW_DARK)]
