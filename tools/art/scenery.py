"""Outdoor pieces shared by the menu glade, the plain backdrop and the room's window view."""

from svgkit import (circle, ellipse, rect, path, line, group, highlight, num, OUTLINE, LINE, THIN, WHITE,
                    SUN, SUN_LIGHT, CORAL, PINK, LILAC, MEADOW, MEADOW_DARK, MEADOW_LIGHT, WOOD)


def cloud(x, y, s, opacity=1.0, width=LINE):
    """A puffy cloud; (x, y) is the middle of its flat bottom."""
    d = (f"M{num(x - 90 * s)} {num(y)} Q{num(x - 120 * s)} {num(y - 40 * s)} {num(x - 70 * s)} {num(y - 50 * s)} "
         f"Q{num(x - 60 * s)} {num(y - 100 * s)} {num(x - 5 * s)} {num(y - 90 * s)} "
         f"Q{num(x + 30 * s)} {num(y - 130 * s)} {num(x + 70 * s)} {num(y - 75 * s)} "
         f"Q{num(x + 125 * s)} {num(y - 70 * s)} {num(x + 100 * s)} {num(y)} Z")
    body = path(d, WHITE, OUTLINE, width, stroke_opacity=0.35)
    body += path(f"M{num(x - 80 * s)} {num(y - 10 * s)} H{num(x + 85 * s)}", "none", "#DCEFFA", 10 * s)
    return group(body, opacity=opacity) if opacity < 1 else body


def tree(x, ground, s, crown=MEADOW, crown_light=MEADOW_LIGHT, fruit=None):
    """A round tree standing on ground at x."""
    out = path(f"M{num(x - 16 * s)} {num(ground)} Q{num(x - 10 * s)} {num(ground - 90 * s)} {num(x - 12 * s)} "
               f"{num(ground - 150 * s)} H{num(x + 12 * s)} Q{num(x + 10 * s)} {num(ground - 90 * s)} "
               f"{num(x + 16 * s)} {num(ground)} Z", WOOD, OUTLINE, LINE)
    blobs = [(-55, -190, 62), (50, -195, 60), (0, -245, 72), (-20, -170, 55), (30, -165, 52)]
    d = ""
    for bx, by, r in blobs:
        d += (f"M{num(x + (bx - r) * s)} {num(ground + by * s)} A{num(r * s)} {num(r * s)} 0 1 1 "
              f"{num(x + (bx + r) * s)} {num(ground + by * s)} A{num(r * s)} {num(r * s)} 0 1 1 "
              f"{num(x + (bx - r) * s)} {num(ground + by * s)} Z ")
    out += path(d, crown, OUTLINE, LINE)
    out += path(d, crown, None)                       # hide the inner arcs of the outline
    out += ellipse(x - 25 * s, ground - 250 * s, 34 * s, 22 * s, crown_light, None, opacity=0.8)
    out += ellipse(x - 60 * s, ground - 200 * s, 18 * s, 12 * s, crown_light, None, opacity=0.6)
    for fx, fy in ((-40, -175), (35, -215), (5, -150), (60, -170), (-10, -270)) if fruit else ():
        out += circle(x + fx * s, ground + fy * s, 11 * s, fruit, OUTLINE, THIN * s)
        out += circle(x + (fx - 3) * s, ground + (fy - 3) * s, 3.5 * s, WHITE, None, opacity=0.7)
    return out


def bush(x, ground, s, fill=MEADOW_DARK, light=MEADOW):
    d = ""
    for bx, by, r in ((-45, -30, 38), (0, -50, 48), (45, -32, 38)):
        d += (f"M{num(x + (bx - r) * s)} {num(ground + by * s)} A{num(r * s)} {num(r * s)} 0 1 1 "
              f"{num(x + (bx + r) * s)} {num(ground + by * s)} A{num(r * s)} {num(r * s)} 0 1 1 "
              f"{num(x + (bx - r) * s)} {num(ground + by * s)} Z ")
    d += f"M{num(x - 83 * s)} {num(ground - 30 * s)} H{num(x + 83 * s)} V{num(ground)} H{num(x - 83 * s)} Z"
    out = path(d, fill, OUTLINE, LINE) + path(d, fill, None)
    out += ellipse(x - 8 * s, ground - 72 * s, 22 * s, 12 * s, light, None, opacity=0.8)
    return out


def flower(x, y, s, petal=CORAL, centre=SUN):
    out = line(f"M{num(x)} {num(y)} Q{num(x + 4 * s)} {num(y + 30 * s)} {num(x)} {num(y + 60 * s)}",
               6 * s, MEADOW_DARK)
    out += path(f"M{num(x)} {num(y + 40 * s)} Q{num(x + 22 * s)} {num(y + 22 * s)} {num(x + 30 * s)} "
                f"{num(y + 30 * s)} Q{num(x + 18 * s)} {num(y + 46 * s)} {num(x)} {num(y + 40 * s)} Z",
                MEADOW, OUTLINE, THIN * s)
    for i in range(5):
        angle = i * 72
        out += group(ellipse(x, y - 15 * s, 10 * s, 15 * s, petal, OUTLINE, THIN * s),
                     f"rotate({angle} {num(x)} {num(y)})")
    out += circle(x, y, 9 * s, centre, OUTLINE, THIN * s)
    return out


def grass_tuft(x, y, s, fill=MEADOW_DARK):
    d = (f"M{num(x - 18 * s)} {num(y)} Q{num(x - 16 * s)} {num(y - 20 * s)} {num(x - 24 * s)} {num(y - 34 * s)} "
         f"Q{num(x - 6 * s)} {num(y - 22 * s)} {num(x)} {num(y - 40 * s)} Q{num(x + 6 * s)} {num(y - 22 * s)} "
         f"{num(x + 24 * s)} {num(y - 34 * s)} Q{num(x + 16 * s)} {num(y - 20 * s)} {num(x + 18 * s)} {num(y)} Z")
    return path(d, fill, None)


def sun(pic, x, y, r):
    glow = pic.radial([(0, "#FFF8D0", 0.9), (0.6, SUN_LIGHT, 0.35), (1, SUN_LIGHT, 0)])
    face = pic.radial([(0, SUN_LIGHT), (1, SUN)])
    out = circle(x, y, r * 2.2, glow, None)
    for i in range(10):
        out += group(rect(x - 9, y - r - 38, 18, 30, 9, SUN, OUTLINE, THIN),
                     f"rotate({i * 36} {num(x)} {num(y)})")
    out += circle(x, y, r, face, OUTLINE, LINE)
    out += highlight(x - r * 0.35, y - r * 0.4, r * 0.28, r * 0.16, 0.6, -35)
    return out


def butterfly(x, y, s, wing=LILAC, spot=PINK):
    out = ellipse(x - 14 * s, y - 8 * s, 14 * s, 11 * s, wing, OUTLINE, THIN * s)
    out += ellipse(x + 14 * s, y - 8 * s, 14 * s, 11 * s, wing, OUTLINE, THIN * s)
    out += ellipse(x - 11 * s, y + 9 * s, 10 * s, 8 * s, spot, OUTLINE, THIN * s)
    out += ellipse(x + 11 * s, y + 9 * s, 10 * s, 8 * s, spot, OUTLINE, THIN * s)
    out += ellipse(x, y, 4 * s, 14 * s, OUTLINE, None)
    out += line(f"M{num(x - 2 * s)} {num(y - 12 * s)} Q{num(x - 6 * s)} {num(y - 24 * s)} {num(x - 12 * s)} "
                f"{num(y - 26 * s)} M{num(x + 2 * s)} {num(y - 12 * s)} Q{num(x + 6 * s)} {num(y - 24 * s)} "
                f"{num(x + 12 * s)} {num(y - 26 * s)}", 2.5 * s)
    return out


def mushroom(x, ground, s, cap=CORAL):
    out = path(f"M{num(x - 12 * s)} {num(ground)} Q{num(x - 14 * s)} {num(ground - 20 * s)} {num(x - 10 * s)} "
               f"{num(ground - 30 * s)} H{num(x + 10 * s)} Q{num(x + 14 * s)} {num(ground - 20 * s)} "
               f"{num(x + 12 * s)} {num(ground)} Z", "#FFF1DA", OUTLINE, THIN * s)
    out += path(f"M{num(x - 32 * s)} {num(ground - 26 * s)} Q{num(x - 30 * s)} {num(ground - 62 * s)} {num(x)} "
                f"{num(ground - 64 * s)} Q{num(x + 30 * s)} {num(ground - 62 * s)} {num(x + 32 * s)} "
                f"{num(ground - 26 * s)} Z", cap, OUTLINE, THIN * s)
    for dx, dy, r in ((-14, -44, 6), (10, -50, 5), (18, -34, 4)):
        out += circle(x + dx * s, ground + dy * s, r * s, WHITE, None)
    return out


def fence(x0, x1, ground, s):
    out = path(f"M{num(x0)} {num(ground - 60 * s)} H{num(x1)} V{num(ground - 44 * s)} H{num(x0)} Z",
               WOOD_LIGHT_FENCE, OUTLINE, THIN)
    x = x0 + 12 * s
    while x < x1 - 10 * s:
        out += path(f"M{num(x - 11 * s)} {num(ground)} V{num(ground - 80 * s)} L{num(x)} {num(ground - 94 * s)} "
                    f"L{num(x + 11 * s)} {num(ground - 80 * s)} V{num(ground)} Z", WOOD_LIGHT_FENCE, OUTLINE, THIN)
        x += 42 * s
    return out


WOOD_LIGHT_FENCE = "#F1D2A6"
