#!/usr/bin/env python3
"""The picture the page shows while a phone or tablet is held upright: the
rabbit turns a tablet from upright to wide, whose screen shows the meadow the
right way up once it is turned. No words: a child or a parent who cannot read
Russian understands it alike.

The rabbit is posed from its own skeleton and part pictures (as the cast
preview composes them), so it is the same rabbit as in the game. The browser
draws this file, not the game's SVG reader, so the turn is a CSS animation in
the file itself; with reduced motion asked for it rests turned.

Writes app/web/turn_device.svg.   usage: make_turn_picture.py [OUT]
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))
sys.path.insert(0, os.path.join(ROOT, "tools", "cast"))

import preview  # noqa: E402
import svgkit as k  # noqa: E402

WIDTH, HEIGHT = 640, 480
# The tablet's middle, and its upright size (it turns to lie wide).
TX, TY = 440, 236
TW, TH = 150, 214
# The rabbit: where its feet stand and how much bigger than its skeleton units.
RX, RY, RS = 236, 432, 2.05


def rabbit():
    with open(os.path.join(ROOT, "assets", "characters", "rabbit", "rabbit.json")) as f:
        skel = json.load(f)
    # One still pose: the near arm up at the tablet's edge, the other waving a
    # little, the head tilted towards the tablet, happy eyes and an open smile.
    skel["animations"]["TurnTablet"] = {
        "duration": 0,
        "bones": {
            "arm_r": {"rotate": [{"time": 0, "value": 100}]},
            "arm_l": {"rotate": [{"time": 0, "value": -28}]},
            "head": {"rotate": [{"time": 0, "value": -9}]},
            "body": {"rotate": [{"time": 0, "value": -4}]},
        },
        "parts": {
            "eyes": {"attachment": [{"time": 0, "name": "happy"}]},
            "mouth": {"attachment": [{"time": 0, "name": "open"}]},
        },
    }
    body = preview.figure(skel, "TurnTablet", 0, 0)
    return f'<g transform="translate({RX} {RY}) scale({RS} {-RS})">\n{body}</g>\n'


def tablet(pic):
    """The tablet, upright; its screen holds a wide meadow drawn turned back a
    quarter, so that it stands right once the tablet has turned."""
    frame = k.rect(TX - TW / 2, TY - TH / 2, TW, TH, 22, "#4B5D73", width=k.LINE)
    sw, sh = TW - 28, TH - 40           # the screen, upright
    sx, sy = TX - sw / 2, TY - sh / 2
    screen = k.rect(sx, sy, sw, sh, 8, k.SKY_LIGHT, stroke=None)
    # The wide scene, sh wide and sw tall, drawn about the middle and turned.
    w, h = sh, sw
    x0, y0 = TX - w / 2, TY - h / 2
    sky = pic.linear([(0, k.SKY_LIGHT), (1, k.SKY)])
    hill = pic.linear([(0, k.MEADOW_LIGHT), (1, k.MEADOW_DARK)])
    scene = k.rect(x0, y0, w, h, 8, sky, stroke=None)
    scene += k.path(f"M{x0} {y0 + h * 0.62} Q{x0 + w * 0.3} {y0 + h * 0.45} {x0 + w * 0.55} {y0 + h * 0.6} "
                    f"Q{x0 + w * 0.8} {y0 + h * 0.72} {x0 + w} {y0 + h * 0.56} L{x0 + w} {y0 + h - 8} "
                    f"Q{x0 + w} {y0 + h} {x0 + w - 8} {y0 + h} L{x0 + 8} {y0 + h} Q{x0} {y0 + h} {x0} {y0 + h - 8} Z",
                    hill, width=k.THIN)
    scene += k.circle(x0 + w * 0.8, y0 + h * 0.26, h * 0.12, k.SUN, width=k.THIN)
    for i, (fx, fy) in enumerate(((0.2, 0.78), (0.42, 0.86), (0.66, 0.8))):
        petal = (k.CORAL, k.WHITE, k.LILAC)[i]
        scene += k.circle(x0 + w * fx, y0 + h * fy, 7, petal, width=2.5)
        scene += k.circle(x0 + w * fx, y0 + h * fy, 2.5, k.SUN, stroke=None)
    scene = k.group(scene, f"rotate(-90 {TX} {TY})")
    button = k.circle(TX, TY + TH / 2 - 11, 5, "#7F93AB", stroke=None)
    camera = k.circle(TX, TY - TH / 2 + 10, 3.5, "#7F93AB", stroke=None)
    shine = k.path(f"M{sx + 8} {sy + sh * 0.35} L{sx + sw * 0.45} {sy + 8}", "none", k.WHITE, 6, stroke_opacity=0.5)
    return frame + screen + scene + shine + button + camera


def arrow():
    """A round arrow over the tablet, the way it turns (clockwise)."""
    r = 150
    start, end = (TX - r * 0.55, TY - r * 0.83), (TX + r * 0.83, TY - r * 0.55)
    d = f"M{start[0]:.1f} {start[1]:.1f} A{r} {r} 0 0 1 {end[0]:.1f} {end[1]:.1f}"
    head = k.polygon([(end[0] + 22, end[1] - 6), (end[0] - 4, end[1] + 22), (end[0] - 14, end[1] - 16)],
                     k.ORANGE, width=k.THIN)
    return (k.path(d, "none", k.OUTLINE, 20) + k.path(d, "none", k.ORANGE, 11) + head)


STYLE = f"""<style>
  /* Upright, a quarter turn clockwise, a rest lying wide, and back: the arrow
     shows before the turn. */
  #tablet {{ transform-origin: {TX}px {TY}px; animation: turn 3.2s ease-in-out infinite; }}
  #arrow {{ animation: hint 3.2s ease-in-out infinite; }}
  @keyframes turn {{ 0%, 22% {{ transform: rotate(0deg); }} 48%, 88% {{ transform: rotate(90deg); }}
                     100% {{ transform: rotate(0deg); }} }}
  @keyframes hint {{ 0% {{ opacity: 0; }} 10%, 45% {{ opacity: 1; }} 55%, 100% {{ opacity: 0; }} }}
  @media (prefers-reduced-motion: reduce) {{
    #tablet {{ animation: none; transform: rotate(90deg); }}
    #arrow {{ animation: none; opacity: 1; }}
  }}
</style>
"""


def build():
    pic = k.Picture("web/turn_device", WIDTH, HEIGHT)
    pic.add(k.ellipse(WIDTH / 2, 440, 250, 22, k.MEADOW_DARK, stroke=None, opacity=0.45))
    body = tablet(pic)
    figure = rabbit()
    svg = pic.svg()
    # The rabbit stands behind the tablet, its raised paw on the tablet's edge
    # drawn again on top, so that it holds the tablet as it turns.
    extra = (f'<g id="arrow">\n{arrow()}</g>\n{figure}'
             f'<g id="tablet">\n{body}</g>\n')
    svg = svg.replace("<defs>", STYLE + "<defs>", 1)
    return svg.replace("</svg>", extra + "</svg>")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "app", "web", "turn_device.svg")
    with open(out, "w", encoding="utf-8") as f:
        f.write(build())
    print(out)


if __name__ == "__main__":
    sys.exit(main())
