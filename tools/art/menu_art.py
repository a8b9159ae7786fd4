"""The menu glade behind the buttons and the ribbon behind the game's name."""

from svgkit import (Picture, circle, ellipse, rect, path, line, OUTLINE, WHITE, SUN, SUN_LIGHT, CORAL, PINK,
                    LILAC, MEADOW, ORANGE)
from scenery import cloud, tree, bush, flower, grass_tuft, sun, butterfly, mushroom, fence

W, H = 1920, 1080


def background():
    pic = Picture("menu/background", W, H)
    sky = pic.linear([(0, "#86CDF2"), (0.55, "#C4EBFB"), (1, "#E6F7FC")], 0, 0, 0, 700, user=True)
    far = pic.linear([(0, "#BDE59A"), (1, "#A4DA80")], 0, 520, 0, 760, user=True)
    meadow = pic.linear([(0, "#A6DC7C"), (1, "#80C95C")], 0, 620, 0, 1080, user=True)
    pic.add(rect(0, 0, W, H, 0, sky, None))
    pic.add(sun(pic, 1770, 150, 66))
    pic.add(cloud(330, 300, 0.95), cloud(1540, 330, 0.75), cloud(1060, 120, 0.6, 0.7))
    pic.add(path("M0 600 C260 520 520 560 760 610 C1000 570 1200 520 1460 560 C1660 590 1800 540 1920 560 "
                 "V800 H0 Z", far, OUTLINE, 5, stroke_opacity=0.25))
    pic.add(fence(1380, 1700, 640, 0.6))
    pic.add(path("M0 700 C320 650 640 680 960 690 C1280 700 1600 640 1920 670 V1080 H0 Z", meadow, OUTLINE, 5,
                 stroke_opacity=0.25))
    # soft lighter patches keep the middle calm but not flat
    pic.add(ellipse(960, 880, 640, 150, "#B3E28C", None, opacity=0.45))
    for x, y in ((520, 760), (1420, 780), (760, 1010), (1180, 1000), (960, 750)):
        pic.add(grass_tuft(x, y, 0.8, "#6CB84E"))
    # the frame of the glade: trees and bushes at the edges
    pic.add(tree(300, 735, 0.9, fruit=None))
    pic.add(tree(120, 820, 1.35, fruit=CORAL))
    pic.add(tree(1640, 730, 0.85, "#8ACF62", "#B7E58E"))
    pic.add(tree(1810, 840, 1.4, fruit=SUN))
    pic.add(bush(320, 990, 1.1), bush(1600, 1000, 1.15, "#62B24E", MEADOW))
    pic.add(bush(40, 1060, 1.0, "#62B24E", MEADOW), bush(1900, 1075, 0.9))
    for x, y, s, colour in ((190, 960, 0.9, PINK), (470, 1020, 0.8, SUN), (90, 1000, 0.7, LILAC),
                            (1540, 1040, 0.8, CORAL), (1720, 970, 0.9, LILAC), (1850, 1010, 0.7, PINK),
                            (250, 900, 0.6, CORAL), (1680, 900, 0.6, SUN)):
        pic.add(flower(x, y, s, colour))
    pic.add(mushroom(372, 880, 0.8), mushroom(1552, 890, 0.75, ORANGE))
    pic.add(butterfly(250, 150, 0.9), butterfly(1690, 340, 0.8, SUN, CORAL))
    return pic


def title_banner():
    pic = Picture("menu/title_banner", 900, 180)
    band = pic.linear([(0, "#FFEDA0"), (1, "#FFCF45")])
    tail = "#F07A5E"
    pic.add(path("M120 64 L16 72 L56 112 L20 156 L150 150 Z", tail))
    pic.add(path("M780 64 L884 72 L844 112 L880 156 L750 150 Z", tail))
    pic.add(path("M150 150 L190 132 L182 118 Z", "#C85A48", OUTLINE, 4))
    pic.add(path("M750 150 L710 132 L718 118 Z", "#C85A48", OUTLINE, 4))
    pic.add(path("M110 30 Q450 -6 790 30 L800 130 Q450 96 100 130 Z", band))
    pic.add(line("M140 48 Q450 16 760 48", 7, WHITE, stroke_opacity=0.65))
    pic.add(line("M136 112 Q450 82 764 112", 4, "#E8A838", stroke_dasharray="14 12"))
    for x, y in ((130, 78), (770, 78)):
        pic.add(circle(x, y, 14, CORAL, OUTLINE, 4), circle(x, y, 5, SUN_LIGHT, None))
    return pic


def all_pictures():
    return [background(), title_banner()]
