"""Pictures of the cast: one SVG per part, drawn in the picture's own pixels.

Every function returns the inner SVG markup of a picture of a given size; the
caller wraps it (see svg_file). Only plain shapes and paths with fill and
stroke attributes are used, because the game rasterises with a small SVG
reader (no filters, masks, clip paths, <use>, text or CSS).
"""

OUTLINE = "#5A3A2E"
LINE = 3.5        # outline of body parts
DETAIL = 2.5      # eyes, mouths, inner lines
EYE_WHITE = "#FFFFFF"
PUPIL = "#3A2620"
MOUTH = "#7A2E36"
TONGUE = "#F0707F"
BLUSH = "#FF8FA3"
NOSE = "#4A2E28"


def svg_file(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width:g}" height="{height:g}" '
            f'viewBox="0 0 {width:g} {height:g}">\n{body}</svg>\n')


def style(fill, stroke=OUTLINE, width=LINE, extra=""):
    s = f'fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{width:g}" stroke-linejoin="round" stroke-linecap="round"'
    return s + (" " + extra if extra else "")


def ellipse(cx, cy, rx, ry, fill, stroke=OUTLINE, width=LINE, extra=""):
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" {style(fill, stroke, width, extra)}/>\n'


def circle(cx, cy, r, fill, stroke=OUTLINE, width=LINE, extra=""):
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" {style(fill, stroke, width, extra)}/>\n'


def path(d, fill, stroke=OUTLINE, width=LINE, extra=""):
    return f'<path d="{d}" {style(fill, stroke, width, extra)}/>\n'


def line(d, width=DETAIL, color=OUTLINE):
    return path(d, "none", color, width)


def mirror(width, body):
    return f'<g transform="translate({width:g},0) scale(-1,1)">\n{body}</g>\n'


# ---------------------------------------------------------------- bodies

def body(c, w=68, h=64):
    """A soft pear: wider at the bottom, the belly patch in the light colour."""
    out = path(f"M34 4 C52 4 62 22 63 38 C64 54 52 61 34 61 C16 61 4 54 5 38 C6 22 16 4 34 4 Z", c["fur"])
    if c.get("belly"):
        out += ellipse(34, 40, 18, 17, c["belly"], None)
    for (x, y, rx, ry) in c.get("body_spots", []):
        out += ellipse(x, y, rx, ry, c["spot"], None)
    if c.get("stripes"):
        out += line("M8 30 Q14 31 16 27", 3, c["stripes"]) + line("M60 30 Q54 31 52 27", 3, c["stripes"])
        out += line("M7 42 Q13 43 15 39", 3, c["stripes"]) + line("M61 42 Q55 43 53 39", 3, c["stripes"])
    # the outline again on top, so patches never hide it
    out += path(f"M34 4 C52 4 62 22 63 38 C64 54 52 61 34 61 C16 61 4 54 5 38 C6 22 16 4 34 4 Z", "none")
    collar = c.get("collar")
    if collar:
        out += path("M12 13 Q34 24 56 13 L58 19 Q34 31 10 19 Z", collar, OUTLINE, DETAIL)
    if c.get("bell"):
        out += path("M28 24 Q28 17 34 17 Q40 17 40 24 L42 31 L26 31 Z", "#F2C230", OUTLINE, DETAIL)
        out += circle(34, 32, 2.5, "#B8860B", OUTLINE, 1.5)
    if c.get("tag"):
        out += circle(34, 27, 4.5, "#F2C230", OUTLINE, DETAIL)
    if c.get("scarf"):
        out += path("M12 12 Q34 24 56 12 L57 18 Q34 30 11 18 Z", c["scarf"], OUTLINE, DETAIL)
        out += path("M30 22 L34 38 L40 22 Z", c["scarf"], OUTLINE, DETAIL)
    if c.get("chest"):
        out += path("M22 12 Q34 22 46 12 Q46 40 34 50 Q22 40 22 12 Z", c["chest"], None)
        out += path(f"M34 4 C52 4 62 22 63 38 C64 54 52 61 34 61 C16 61 4 54 5 38 C6 22 16 4 34 4 Z", "none")
    return out


def leg(c):
    foot = c.get("hoof") or c.get("paw") or c["fur"]
    out = path("M4 4 L20 4 L20 22 Q12 26 4 22 Z", c.get("leg", c["fur"]))
    out += ellipse(12, 24, 10.5, 5.5, foot)
    if c.get("hoof"):
        out += line("M12 20 L12 28", 2)
    return out


def arm(c):
    hand = c.get("paw") or c.get("hoof") or c.get("arm", c["fur"])
    out = path("M3 4 Q9 0 15 4 L15 27 Q9 31 3 27 Z", c.get("arm", c["fur"]))
    out += ellipse(9, 29, 7.5, 6, hand)
    return out


# ---------------------------------------------------------------- heads

HEAD_W, HEAD_H = 84, 76


def head_shape(c):
    kind = c["head"]
    if kind == "fox":
        return ("M42 6 C64 6 78 20 79 38 L83 50 L74 50 C70 62 58 71 42 71 C26 71 14 62 10 50 "
                "L1 50 L5 38 C6 20 20 6 42 6 Z")
    if kind == "cow":
        return "M42 5 C64 5 76 20 76 38 C76 56 62 72 42 72 C22 72 8 56 8 38 C8 20 20 5 42 5 Z"
    if kind == "cat":
        return ("M42 8 C64 8 79 22 79 40 L83 46 L77 48 C73 62 60 70 42 70 C24 70 11 62 7 48 "
                "L1 46 L5 40 C5 22 20 8 42 8 Z")
    return "M42 6 C64 6 80 20 80 40 C80 58 64 71 42 71 C20 71 4 58 4 40 C4 20 20 6 42 6 Z"


def head(c):
    shape = head_shape(c)
    out = path(shape, c["fur"])
    for (x, y, rx, ry) in c.get("head_spots", []):
        out += ellipse(x, y, rx, ry, c["spot"], None)
    if c["head"] == "fox":
        out += path("M42 40 C52 40 62 44 74 50 C70 62 58 71 42 71 C26 71 14 62 10 50 C22 44 32 40 42 40 Z",
                    c["belly"], None)
    if c.get("patch"):
        out += ellipse(56, 35, 12, 13, c["patch"], None)
    if c.get("forehead_stripes"):
        col = c["stripes"]
        out += line("M42 10 L42 20", 3, col) + line("M34 11 L35 19", 3, col) + line("M50 11 L49 19", 3, col)
    out += path(shape, "none")
    if c.get("brows"):
        out += line("M20 22 Q28 17 36 21", 4) + line("M48 21 Q56 17 64 22", 4)
    # blush
    out += ellipse(16, 48, 7, 4.5, BLUSH, None, 0, 'opacity="0.55"')
    out += ellipse(68, 48, 7, 4.5, BLUSH, None, 0, 'opacity="0.55"')
    return out


def muzzle_bear(c):  # 40x30: light muzzle with a round nose
    return ellipse(20, 17, 17, 12, c["belly"], OUTLINE, DETAIL) + ellipse(20, 10, 7, 5, NOSE, OUTLINE, 1.5) + \
        ellipse(18, 8.5, 2.2, 1.3, "#FFFFFF", None)


def muzzle_cat(c):  # 40x30: two puffs, a pink nose and whiskers
    out = ellipse(14, 17, 9, 7, c["belly"], OUTLINE, DETAIL) + ellipse(26, 17, 9, 7, c["belly"], OUTLINE, DETAIL)
    out += path("M16 8 L24 8 L20 13 Z", c.get("nose", "#F08CA0"), OUTLINE, 1.5)
    out += line("M6 15 L-0 13", 1.6) + line("M6 19 L0 20", 1.6) + line("M34 15 L40 13", 1.6) + line("M34 19 L40 20", 1.6)
    return out


def muzzle_rabbit(c):
    out = ellipse(14, 16, 8, 6.5, "#FFFFFF", OUTLINE, DETAIL) + ellipse(26, 16, 8, 6.5, "#FFFFFF", OUTLINE, DETAIL)
    out += ellipse(20, 9, 4.5, 3.5, "#F08CA0", OUTLINE, 1.5)
    out += path("M16 21 L16 28 L24 28 L24 21 Z", "#FFFFFF", OUTLINE, 1.8) + line("M20 21 L20 28", 1.5)
    return out


def muzzle_dog(c):
    return ellipse(20, 17, 17, 12, c["belly"], OUTLINE, DETAIL) + ellipse(20, 9, 8, 5.5, NOSE, OUTLINE, 1.5) + \
        ellipse(17.5, 7.5, 2.5, 1.4, "#FFFFFF", None)


def muzzle_fox(c):
    return ellipse(20, 10, 6, 4.5, NOSE, OUTLINE, 1.5) + ellipse(18, 8.5, 2, 1.2, "#FFFFFF", None)


def muzzle_pig(c):  # the snout
    return ellipse(20, 14, 15, 11, c["snout"], OUTLINE, LINE) + ellipse(14.5, 14, 3, 4.5, "#C45A74", None) + \
        ellipse(25.5, 14, 3, 4.5, "#C45A74", None)


def muzzle_cow(c):  # wide muzzle with nostrils, room for the mouth below
    out = ellipse(20, 15, 19, 13, c["snout"], OUTLINE, LINE)
    out += ellipse(13, 12, 2.8, 3.8, "#B85C70", None) + ellipse(27, 12, 2.8, 3.8, "#B85C70", None)
    if c.get("ring"):
        out += path("M15 17 Q15 29 20 29 Q25 29 25 17", "none", "#E0A800", 3)
    return out


MUZZLES = {"bear": muzzle_bear, "cat": muzzle_cat, "rabbit": muzzle_rabbit, "dog": muzzle_dog,
           "fox": muzzle_fox, "pig": muzzle_pig, "cow": muzzle_cow}


# ---------------------------------------------------------------- ears, horns, tails, extras

def ear_round(c):  # 26x26
    return circle(13, 13, 11, c["fur"]) + circle(13, 14, 6, c.get("ear_in", c["belly"]), None)


def ear_long(c):  # 22x56, pivot at the bottom
    return path("M11 2 C20 2 21 20 20 36 C19 48 16 54 11 54 C6 54 3 48 2 36 C1 20 2 2 11 2 Z", c["fur"]) + \
        path("M11 10 C16 10 16 24 15.5 36 C15 44 13 47 11 47 C9 47 7 44 6.5 36 C6 24 6 10 11 10 Z", c["ear_in"], None)


def ear_pointed(c):  # 30x32, pivot at the bottom
    out = path("M4 30 L12 3 Q15 0 18 3 L27 30 Z", c["fur"])
    out += path("M9 28 L14 9 Q15 7 16 9 L22 28 Z", c["ear_in"], None)
    if c.get("ear_tip"):
        out += path("M10.1 10.5 L12 3 Q15 0 18 3 L20 10.5 Q15 13 10.1 10.5 Z", c["ear_tip"], OUTLINE, DETAIL)
    return out


def ear_floppy(c):  # 24x42, hangs from its top
    return path("M6 3 Q12 0 19 3 Q24 18 21 32 Q18 41 11 40 Q3 39 2 30 Q1 16 6 3 Z", c["ear_out"])


def ear_pig(c):  # 28x26, folds forward
    return path("M3 23 Q4 6 14 2 Q24 0 25 8 Q25 18 14 24 Q8 26 3 23 Z", c["fur"]) + \
        path("M8 19 Q9 9 15 6 Q20 5 20 10 Q19 16 12 20 Z", c["ear_in"], None)


def ear_cow(c):  # 34x18, sticks out sideways from its inner end (right side of the picture)
    return path("M32 9 Q22 0 8 2 Q1 4 2 9 Q3 15 10 16 Q22 17 32 9 Z", c["fur"]) + \
        path("M27 9 Q20 4 10 5 Q6 6 6 9 Q7 12 11 12 Q20 13 27 9 Z", c["ear_in"], None)


EARS = {"round": (ear_round, (26, 26)), "long": (ear_long, (22, 56)), "pointed": (ear_pointed, (30, 32)),
        "floppy": (ear_floppy, (24, 42)), "pig": (ear_pig, (28, 26)), "cow": (ear_cow, (34, 18))}


def horn(c):  # 20x24 (28x34 for big horns), base at the bottom, curving outwards (left horn)
    size = c.get("horn_size", 1.0)
    if size < 0.7:
        return path("M6 22 Q5 12 10 9 Q15 12 14 22 Z", "#F3E6C8")
    if size > 1:
        return path("M8 33 Q0 18 4 6 Q6 1 9 3 Q10 14 17 22 Q20 26 22 32 Z", "#F3E6C8") + \
            line("M6 20 Q9 21 12 19", 2) + line("M5 13 Q7 14 9 13", 2)
    return path("M5 23 Q2 10 8 2 Q10 0 11 3 Q11 12 16 22 Z", "#F3E6C8")


def tail(c):
    kind = c["tail"]
    if kind == "stub":      # 20x20
        return circle(10, 10, 7, c["fur"])
    if kind == "puff":      # 24x24
        return circle(12, 12, 9, "#FFFFFF") + path("M8 9 Q10 6 13 7", "none", OUTLINE, 1.5)
    if kind == "wag":       # 20x36, from its base at the bottom
        return path("M6 34 Q2 18 9 4 Q12 1 14 4 Q10 18 14 34 Z", c["fur"])
    if kind == "cat":       # 24x46
        out = path("M6 44 Q0 26 8 12 Q12 2 20 4 Q22 8 18 10 Q12 14 12 26 Q12 36 14 44 Z", c["fur"])
        return out + line("M7 30 L12 28", 3, c["stripes"]) + line("M8 20 L14 19", 3, c["stripes"])
    if kind == "fox":       # 50x46
        out = path("M4 42 Q2 20 20 8 Q34 0 46 6 Q48 16 40 22 Q30 30 18 44 Z", c["fur"])
        out += path("M34 3.5 Q41 2 46 6 Q48 16 40 22 Q38 12 34 3.5 Z", "#FFF6EA", OUTLINE, LINE)
        return out
    if kind == "curl":      # 24x24
        return path("M4 20 Q2 8 12 6 Q20 6 19 13 Q18 18 13 17 Q9 16 10 12", "none", OUTLINE, 6) + \
            path("M4 20 Q2 8 12 6 Q20 6 19 13 Q18 18 13 17 Q9 16 10 12", "none", c["fur"], 3)
    if kind == "cow":       # 16x40, a rope with a tuft
        return path("M8 2 Q6 16 8 28", "none", OUTLINE, 5.5) + path("M8 2 Q6 16 8 28", "none", c["fur"], 2.5) + \
            path("M8 26 Q14 30 12 37 Q8 40 4 37 Q2 30 8 26 Z", c["tuft"])
    raise ValueError(kind)


TAIL_SIZES = {"stub": (20, 20), "puff": (24, 24), "wag": (20, 36), "cat": (24, 46), "fox": (50, 46),
              "curl": (24, 24), "cow": (16, 40)}


def bow(c):  # 30x20
    return path("M15 10 L3 2 Q0 10 3 18 Z", c["bow"]) + path("M15 10 L27 2 Q30 10 27 18 Z", c["bow"]) + \
        circle(15, 10, 4, c["bow"])


def tuft(c):  # 24x18: a curl of hair on top of the head
    return path("M4 16 Q4 4 12 3 Q20 2 20 9 Q20 14 14 14 Q10 13 12 9", c["tuft"], OUTLINE, DETAIL)


# ---------------------------------------------------------------- eyes and mouths (eyes picture 56x28)

def eyes_open(c):
    out = ""
    for cx in (13, 43):
        out += ellipse(cx, 14, 9, 11, EYE_WHITE, OUTLINE, DETAIL)
        out += ellipse(cx + 0.5, 15.5, 6, 7.5, PUPIL, None)
        out += circle(cx - 2, 11.5, 2.4, "#FFFFFF", None) + circle(cx + 2.5, 19, 1.1, "#FFFFFF", None)
    if c.get("lashes"):
        out += line("M4 8 L1 5", 2.2) + line("M6 5 L4 1.5", 2.2) + line("M52 8 L55 5", 2.2) + line("M50 5 L52 1.5", 2.2)
    return out


def eyes_closed(c):
    out = line("M5 15 Q13 21 21 15", 3) + line("M35 15 Q43 21 51 15", 3)
    if c.get("lashes"):
        out += line("M5 15 L2 13", 2.2) + line("M51 15 L54 13", 2.2)
    return out


def eyes_happy(c):
    return line("M5 17 Q13 7 21 17", 3.2) + line("M35 17 Q43 7 51 17", 3.2)


def mouth_smile(c):  # 30x20
    return line("M7 6 Q15 14 23 6", 2.8)


def mouth_open(c):
    return path("M5 4 Q15 6 25 4 Q24 17 15 17 Q6 17 5 4 Z", MOUTH, OUTLINE, DETAIL) + \
        path("M9.5 13.5 Q15 10 20.5 13.5 Q18 16.5 15 16.5 Q12 16.5 9.5 13.5 Z", TONGUE, None)


def mouth_chew(c):
    return path("M8 8 Q11.5 4 15 8 Q18.5 12 22 8", "none", OUTLINE, 2.8) + \
        ellipse(15, 12, 3, 2.5, MOUTH, OUTLINE, 1.6)


def mouth_sad(c):
    return line("M8 13 Q15 6 22 13", 2.8)
