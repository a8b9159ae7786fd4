"""The tutorial hand: a friendly hand with a pointing finger.

Drawn pointing up in its own pictures; the root bone turns it so that the
fingertip points down and to the left and lies on the diagonal, at skeleton
point (-38.7, -38.7): the hint stands up and to the right of what it points at.
"""

import math

import cast_art as art
from cast_rig import key, rot, switch, xy

SKIN = "#FFD9B8"
SKIN_SHADE = "#F4B990"
CUFF = "#6EC6F0"
FINGER_X, FINGER_TIP = -9, 54  # the fingertip in the hand's own (pointing up) frame
TURN = 225 - math.degrees(math.atan2(FINGER_TIP, FINGER_X))  # puts the tip on the down-left diagonal


def palm(fist):
    out = art.path("M7 16 Q7 5 17 5 L37 5 Q45 5 45 15 L45 29 Q45 43 30 43 L19 43 Q7 43 7 29 Z", SKIN)
    # the three folded fingers
    out += art.line("M23 6 L23 15", 2) + art.line("M31 6 L31 14", 2) + art.line("M38 7 L38 14", 2)
    if fist:
        out += art.path("M8 8 Q8 1 16 1 Q24 1 24 8 Q24 15 16 15 Q8 15 8 8 Z", SKIN)
        out += art.line("M12 9 Q16 11 20 9", 2)
    out += art.ellipse(26, 32, 8, 5, SKIN_SHADE, None, 0, 'opacity="0.6"')
    return out


def finger():  # 16x42, base at the bottom
    return art.path("M2 40 L2 9 Q2 2 8 2 Q14 2 14 9 L14 40 Z", SKIN) + \
        art.path("M4.5 9 Q4.5 5 8 5 Q11.5 5 11.5 9 L11.5 11 Q8 12.5 4.5 11 Z", "#FFF1E6", None)


def thumb():  # 16x26, base at the bottom
    return art.path("M3 24 L3 9 Q3 2 9 2 Q14 3 14 10 L14 24 Z", SKIN)


def cuff():  # 50x18
    return art.path("M3 4 Q25 0 47 4 L47 15 Q25 18 3 15 Z", CUFF) + art.line("M8 10 L42 10", 2, "#FFFFFF")


def ring():  # 40x40, a tap ripple
    return art.circle(20, 20, 16, "none", "#FFFFFF", 4) + art.circle(20, 20, 16, "none", CUFF, 2)


def build(pictures):
    folder = "characters/hand"

    def pic(file, size, markup):
        pictures[file] = art.svg_file(size[0], size[1], markup)
        return f"{folder}/{file}"

    bones = [
        {"name": "root", "rotation": round(TURN, 3)},
        {"name": "hand", "parent": "root", "length": 30},
        {"name": "finger", "parent": "hand", "x": FINGER_X, "y": 14, "length": 40},
        {"name": "thumb", "parent": "hand", "x": 16, "y": -2, "rotation": -35, "length": 22},
        {"name": "tip", "parent": "root", "x": FINGER_X, "y": FINGER_TIP},
    ]
    parts = [
        {"name": "cuff", "bone": "hand", "picture": pic("cuff.svg", (50, 18), cuff()), "x": 1, "y": -28,
         "size": [50, 18], "pivot": [0.5, 0.5], "order": 30},
        {"name": "thumb", "bone": "thumb", "picture": pic("thumb.svg", (16, 26), thumb()), "size": [16, 26],
         "pivot": [0.5, 0.9], "order": 10},
        {"name": "finger", "bone": "finger", "picture": pic("finger.svg", (16, 42), finger()), "size": [16, 42],
         "pivot": [0.5, 0.95], "order": 15},
        {"name": "palm", "bone": "hand", "picture": pic("palm.svg", (52, 46), palm(False)), "size": [52, 46],
         "pivot": [0.5, 0.5], "order": 20, "attachments": {"fist": pic("palm_fist.svg", (52, 46), palm(True))}},
        {"name": "ring", "bone": "tip", "picture": pic("ring.svg", (40, 40), ring()), "size": [40, 40],
         "pivot": [0.5, 0.5], "order": 40, "alpha": 0},
    ]
    return bones, parts


def animations():
    tap = 0.8
    click1, click2 = 0.33, 0.167
    return {
        "One Click2": {"duration": tap, "bones": {
            "hand": {"translate": xy((0, 0, 0), (0.25, 0, -10), (0.42, 0, 4, "easeIn"), (0.55, 0, 4), (tap, 0, 0)),
                     "scale": xy((0, 1, 1), (0.42, 0.95, 0.95), (0.55, 0.95, 0.95), (tap, 1, 1))},
            "finger": {"scale": xy((0, 1, 1), (0.38, 1, 1), (0.45, 1.05, 0.88), (0.6, 1, 1), (tap, 1, 1))},
            "tip": {"scale": xy((0, 0.4, 0.4), (0.42, 0.4, 0.4, "easeOut"), (tap, 1.4, 1.4))},
        }, "parts": {"ring": {"alpha": [key(0, "linear", value=0), key(0.42, "stepped", value=0),
                                        key(0.43, "linear", value=1), key(tap, "linear", value=0)]}}},
        "Idle": {"duration": 1.6, "bones": {
            "hand": {"translate": xy((0, 0, 0), (0.8, 0, -4), (1.6, 0, 0)),
                     "rotate": rot((0, 0), (0.8, 3), (1.6, 0))}}},
        "Click_1": {"duration": click1, "bones": {
            "hand": {"translate": xy((0, 0, 0), (click1, 0, 4)), "scale": xy((0, 1, 1), (click1, 0.92, 0.92))},
            "finger": {"rotate": rot((0, 0), (click1, -20)), "scale": xy((0, 1, 1), (click1, 1, 0.3))},
            "thumb": {"rotate": rot((0, 0), (click1, 40))},
        }, "parts": {"palm": {"attachment": switch((0, "default"), (0.2, "fist"))},
                     "finger": {"attachment": switch((0, "default"), (0.26, "none"))}}},
        "Click_2": {"duration": click2, "bones": {
            "hand": {"translate": xy((0, 0, 4), (click2, 0, 0)), "scale": xy((0, 0.92, 0.92), (click2, 1, 1))},
            "finger": {"rotate": rot((0, -20), (click2, 0)), "scale": xy((0, 1, 0.3), (click2, 1, 1))},
            "thumb": {"rotate": rot((0, 40), (click2, 0))},
        }, "parts": {"palm": {"attachment": switch((0, "fist"), (0.06, "default"))},
                     "finger": {"attachment": switch((0, "none"), (0.04, "default"))}}},
    }


def tip_point():
    a = math.radians(TURN)
    return (math.cos(a) * FINGER_X - math.sin(a) * FINGER_TIP, math.sin(a) * FINGER_X + math.cos(a) * FINGER_TIP)
