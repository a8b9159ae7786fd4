"""The application icon: a sunny meadow tile with a smiling ladybug on a daisy.

Written to assets/icons/polyanka.svg; tools/art/make_icons.sh rasterises it to the
hicolor PNG sizes with the game's own SVG renderer.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import svgkit as k  # noqa: E402

SIZE = 512


def daisy(cx, cy, r):
    petals = ""
    for i in range(10):
        petals += k.group(k.ellipse(cx, cy - r * 0.62, r * 0.2, r * 0.42, k.WHITE, width=k.THIN),
                          f"rotate({i * 36} {cx} {cy})")
    return petals + k.circle(cx, cy, r * 0.3, k.SUN, width=k.THIN)


def ladybug(pic, cx, cy, r):
    body = pic.radial([(0, k.CORAL_LIGHT), (1, "#E8503C")], cx=0.4, cy=0.35, r=0.7)
    out = k.circle(cx, cy - r * 1.02, r * 0.5, k.OUTLINE, width=k.THIN)          # head
    out += k.circle(cx - r * 0.2, cy - r * 1.1, r * 0.12, k.WHITE, stroke=None)  # eyes
    out += k.circle(cx + r * 0.2, cy - r * 1.1, r * 0.12, k.WHITE, stroke=None)
    out += k.circle(cx - r * 0.18, cy - r * 1.08, r * 0.06, k.OUTLINE, stroke=None)
    out += k.circle(cx + r * 0.22, cy - r * 1.08, r * 0.06, k.OUTLINE, stroke=None)
    out += k.path(f"M{cx - r * 0.16} {cy - r * 0.92} Q{cx} {cy - r * 0.8} {cx + r * 0.16} {cy - r * 0.92}",
                  "none", stroke=k.WHITE, width=k.THIN)
    out += k.line(f"M{cx - r * 0.18} {cy - r * 1.42} Q{cx - r * 0.4} {cy - r * 1.8} {cx - r * 0.55} {cy - r * 1.75}")
    out += k.line(f"M{cx + r * 0.18} {cy - r * 1.42} Q{cx + r * 0.4} {cy - r * 1.8} {cx + r * 0.55} {cy - r * 1.75}")
    out += k.circle(cx - r * 0.57, cy - r * 1.75, r * 0.08, k.OUTLINE, stroke=None)
    out += k.circle(cx + r * 0.57, cy - r * 1.75, r * 0.08, k.OUTLINE, stroke=None)
    out += k.circle(cx, cy, r, body)                                            # shell
    out += k.line(f"M{cx} {cy - r} L{cx} {cy + r}")
    for dx, dy, s in ((-0.5, -0.35, 0.2), (0.5, -0.35, 0.2), (-0.55, 0.3, 0.17), (0.55, 0.3, 0.17),
                      (-0.2, 0.7, 0.12), (0.2, 0.7, 0.12)):
        out += k.circle(cx + r * dx, cy + r * dy, r * s, k.OUTLINE, stroke=None)
    out += k.highlight(cx - r * 0.45, cy - r * 0.55, r * 0.22, r * 0.12, rotate=-35)
    return out


def build_icon():
    pic = k.Picture("icons/polyanka", SIZE, SIZE)
    sky = pic.linear([(0, k.SKY_LIGHT), (1, k.SKY)])
    hill = pic.linear([(0, k.MEADOW_LIGHT), (1, k.MEADOW_DARK)])
    pad = 16
    tile = k.rect_d(pad, pad, SIZE - 2 * pad, SIZE - 2 * pad, 96)
    pic.add(k.path(tile, sky, width=10))
    # the sun peeking from the top right
    for i in range(8):
        pic.add(k.group(k.rect(398, 54, 16, 34, 8, k.SUN, width=k.THIN), f"rotate({i * 45} 406 118)"))
    pic.add(k.circle(406, 118, 46, k.SUN, width=k.THIN))
    pic.add(k.highlight(392, 102, 14, 9))
    # the meadow, kept inside the rounded tile
    pic.add(k.path(f"M{pad + 4} 330 Q150 262 276 300 Q392 334 {SIZE - pad - 4} 282 "
                   f"L{SIZE - pad - 4} {SIZE - 110} Q{SIZE - pad - 4} {SIZE - pad - 4} {SIZE - 110} {SIZE - pad - 4} "
                   f"L110 {SIZE - pad - 4} Q{pad + 4} {SIZE - pad - 4} {pad + 4} {SIZE - 110} Z", hill, width=k.LINE))
    pic.add(k.line("M92 400 Q100 380 96 366"), k.line("M410 420 Q420 398 414 384"), k.line("M250 452 Q256 432 252 420"))
    pic.add(k.line("M256 424 Q250 380 262 330", width=10, color=k.MEADOW_DARK))
    pic.add(daisy(262, 318, 118))
    pic.add(ladybug(pic, 262, 336, 58))
    pic.add(k.path(tile, "none", width=10))
    return pic


def sun(cx, cy):
    out = ""
    for i in range(8):
        out += k.group(k.rect(cx - 8, cy - 64, 16, 34, 8, k.SUN, width=k.THIN), f"rotate({i * 45} {cx} {cy})")
    return out + k.circle(cx, cy, 46, k.SUN, width=k.THIN) + k.highlight(cx - 14, cy - 16, 14, 9)


def build_maskable_icon():
    """The same meadow for launchers that cut icons to their own shape: the
    sky and grass reach every edge, and the daisy, the ladybug and the sun
    keep inside the middle circle (40 % of the size) that every shape keeps."""
    pic = k.Picture("icons/polyanka-maskable", SIZE, SIZE)
    sky = pic.linear([(0, k.SKY_LIGHT), (1, k.SKY)])
    hill = pic.linear([(0, k.MEADOW_LIGHT), (1, k.MEADOW_DARK)])
    pic.add(k.rect(0, 0, SIZE, SIZE, 0, sky, stroke=None))
    pic.add(k.path(f"M0 318 Q150 262 276 300 Q392 334 {SIZE} 282 L{SIZE} {SIZE} L0 {SIZE} Z", hill, width=k.LINE))
    front = sun(352, 168)
    front += k.line("M254 476 Q248 400 262 330", width=10, color=k.MEADOW_DARK)
    front += daisy(262, 318, 118)
    front += ladybug(pic, 262, 336, 58)
    pic.add(k.group(front, "translate(256 262) scale(0.8) translate(-262 -300)"))
    return pic


def main():
    root = os.path.normpath(os.path.join(HERE, "..", ".."))
    for name, picture in (("polyanka.svg", build_icon()), ("polyanka-maskable.svg", build_maskable_icon())):
        target = os.path.join(root, "assets", "icons", name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8") as out:
            out.write(picture.svg())
        print(target)


if __name__ == "__main__":
    main()
