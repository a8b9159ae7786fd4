"""The win window and the little pieces that fly around it."""

from svgkit import (Picture, circle, rect, path, line, highlight, round_star_d, num,
                    OUTLINE, LINE, WHITE, SUN, CORAL, CORAL_LIGHT)


def win_star():
    pic = Picture("win/star", 160, 160)
    fill = pic.linear([(0, "#FFEB7A"), (0.55, SUN), (1, "#FFB03A")])
    pic.add(path(round_star_d(80, 86, 74, 38, soft=0.32), "#E7962E", None))
    pic.add(path(round_star_d(80, 82, 72, 37, soft=0.32), fill, OUTLINE, LINE))
    pic.add(highlight(58, 60, 14, 8, 0.7, -35))
    pic.add(circle(96, 54, 4.5, WHITE, None, opacity=0.8))
    return pic


def sparkle():
    pic = Picture("win/sparkle", 48, 48)
    fill = pic.radial([(0, WHITE), (0.5, "#FFF6C0"), (1, SUN)])
    d = ("M24 3 Q27 21 45 24 Q27 27 24 45 Q21 27 3 24 Q21 21 24 3 Z")
    pic.add(path(d, fill, "#E8A83A", 2))
    pic.add(circle(24, 24, 4, WHITE, None))
    return pic


def dot():
    pic = Picture("win/dot", 48, 48)
    fill = pic.radial([(0, WHITE, 1), (0.35, "#FFF3B8", 0.95), (0.75, SUN, 0.55), (1, SUN, 0)])
    pic.add(circle(24, 24, 24, fill, None))
    return pic


def confetti():
    pic = Picture("win/confetti", 28, 40)
    fill = pic.linear([(0, CORAL_LIGHT), (1, CORAL)], 0, 0, 1, 0)
    pic.add(rect(3, 3, 22, 34, 6, fill, OUTLINE, 2.5))
    pic.add(rect(7, 7, 5, 18, 2.5, WHITE, None, opacity=0.55))
    return pic



def cloud_d(left, top, right, bottom, bumps, radius):
    """A cloud panel as one outline: straight sides, a row of round bumps on top."""
    step = (right - left) / bumps
    d = f"M{num(left)} {num(bottom - radius)} V{num(top + step * 0.5)} "
    for i in range(bumps):
        x = left + step * (i + 1)
        lift = 0.0 if i in (0, bumps - 1) else step * 0.12
        y = top + step * 0.5 - lift if i < bumps - 1 else top + step * 0.5
        d += f"A{num(step * 0.52)} {num(step * 0.52)} 0 0 1 {num(x)} {num(y)} "
    d += (f"V{num(bottom - radius)} Q{num(right)} {num(bottom)} {num(right - radius)} {num(bottom)} "
          f"H{num(left + radius)} Q{num(left)} {num(bottom)} {num(left)} {num(bottom - radius)} Z")
    return d


def win_window():
    width, height = 1100, 800
    pic = Picture("win/window", width, height)
    face = pic.linear([(0, "#FFFEF8"), (1, "#FFF0CF")], 0, 120, 0, 760, user=True)
    rib = pic.linear([(0, "#FF9684"), (1, "#F0675A")])
    cloud = cloud_d(60, 24, 1040, 760, 6, 90)
    pic.add(path(cloud, "#EED8B2", None, transform="translate(0 12)"))
    pic.add(path(cloud, face, OUTLINE, LINE))
    pic.add(rect(110, 250, 880, 455, 50, "none", "#EBD5AE", 5, stroke_dasharray="20 14"))
    # the ribbon across the top, its folded ends tucked behind
    pic.add(path("M150 90 L250 90 L230 140 L250 190 L110 190 Z", "#D9574D", OUTLINE, LINE))
    pic.add(path("M950 90 L850 90 L870 140 L850 190 L990 190 Z", "#D9574D", OUTLINE, LINE))
    pic.add(path("M220 60 Q550 26 880 60 L880 170 Q550 136 220 170 Z", rib, OUTLINE, LINE))
    pic.add(line("M250 82 Q550 52 850 82", 6, WHITE, stroke_opacity=0.6))
    for x, y in ((140, 680), (960, 680), (115, 300), (985, 300)):
        pic.add(path(round_star_d(x, y, 22, 11, soft=0.3), SUN, OUTLINE, 3.5))
    return pic


def all_pictures():
    return [win_window(), win_star(), sparkle(), dot(), confetti()]
