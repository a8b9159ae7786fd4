"""Bones, parts and animations of the ten characters (one shared rig, species
differ in pictures, face layout, sizes and tempo)."""

import cast_art as art

JUMPERS = {"Bear", "Cow2", "MomCow", "Dog", "Rabbit"}   # come up from below
BELOW = 210  # where a jumping character waits and goes back to: all of it below its feet line
ASIDE = 160  # how far to the left of its place a peeking character waits
# every other character peeks in from the left screen edge (mirror the object for the right)

COW = {"head": "cow", "fur": "#FFFBF3", "spot": "#7A5444", "snout": "#F7B8C4", "ear_in": "#F7B8C4",
       "hoof": "#7A5444", "tuft": "#7A5444", "ears": "cow", "tail": "cow", "muzzle": "cow", "horns": True}

CHARACTERS = {
    "Bear": {"head": "round", "fur": "#B5773F", "belly": "#F1D3A6", "paw": "#9A6233", "ears": "round",
             "tail": "stub", "muzzle": "bear", "jump": 22, "tempo": {"Idle": 2.8, "Happy": 1.3}},
    "Dog": {"head": "round", "fur": "#E8B36A", "belly": "#FFF1DA", "ear_out": "#8A5A36", "patch": "#C98B45",
            "collar": "#E5484D", "tag": True, "paw": "#FFF1DA", "ears": "floppy", "tail": "wag",
            "muzzle": "dog", "jump": 30, "tempo": {"Happy": 1.1}},
    "Rabbit": {"head": "round", "fur": "#D8DCE6", "belly": "#FFFFFF", "ear_in": "#F7B8C4", "paw": "#FFFFFF",
               "ears": "long", "tail": "puff", "muzzle": "rabbit", "jump": 40, "mouth_y": 4,
               "tempo": {"Happy": 1.0, "Ugol_1": 0.9}},
    "Cat": {"head": "cat", "fur": "#A3ADC2", "belly": "#F4F1EC", "ear_in": "#F7B8C4", "stripes": "#77829A",
            "forehead_stripes": True, "paw": "#F4F1EC", "ears": "pointed", "tail": "cat", "muzzle": "cat",
            "jump": 28, "tempo": {"Idle": 2.6}},
    "Lisa": {"head": "fox", "fur": "#F08A3C", "belly": "#FFF6EA", "ear_in": "#FFF6EA", "ear_tip": "#5A3A2E",
             "leg": "#7A4A36", "paw": "#5A3A2E", "chest": "#FFF6EA", "ears": "pointed", "tail": "fox",
             "muzzle": "fox", "jump": 28, "mouth_y": 10, "eyes_y": 38, "tempo": {"Ugol_1": 1.1}},
    "Pig": {"head": "round", "fur": "#F7AFC0", "snout": "#F28DA6", "ear_in": "#F28DA6", "hoof": "#D9738C",
            "ears": "pig", "tail": "curl", "muzzle": "pig", "jump": 24, "muzzle_y": 23, "mouth_y": 9,
            "eyes_y": 43, "tempo": {"Eat": 1.2}},
    "MomCow": dict(COW, lashes=True, bell=True, collar="#E5484D", jump=22, horn_size=0.9,
                   body_spots=[(16, 40, 8, 10), (50, 28, 9, 7)], head_spots=[(62, 20, 11, 10)],
                   tempo={"Idle": 2.6}),
    "Cow1": dict(COW, scale=0.84, scarf="#4DA3E8", tuft=COW["tuft"], horn_size=0.5, jump=30,
                 body_spots=[(48, 44, 9, 9), (20, 22, 6, 6)], head_spots=[(22, 18, 10, 9)]),
    "Cow2": dict(COW, scale=0.84, bow="#FF6FA5", lashes=True, horns=False, jump=34,
                 body_spots=[(18, 30, 8, 8), (50, 46, 7, 8)], head_spots=[(60, 26, 9, 12)],
                 tempo={"Happy": 1.1}),
    "DadBull": dict(COW, fur="#A8613F", snout="#E9B48E", ear_in="#E9B48E", hoof="#5A3A2E", tuft="#5A3A2E",
                    belly="#C98A63", ring=True, brows=True, horn_size=1.3, scale=1.06, jump=18,
                    tempo={"Idle": 2.8, "No": 1.1}),
}

BASE_DURATION = {"Idle": 2.4, "Happy": 1.2, "No": 1.0, "Ugol_1": 1.0, "Ugol_Idle": 2.4, "Ugol_2": 0.8,
                 "Eat": 1.0}

EAR_PLACES = {  # left ear: head-local position, pivot, rotation, in front of the head?
    "round": ((-30, 60), (0.5, 0.5), 0, False),
    "long": ((-13, 60), (0.5, 0.95), 8, False),
    "pointed": ((-25, 56), (0.5, 0.9), 16, False),
    "floppy": ((-37, 50), (0.5, 0.08), -10, True),
    "pig": ((-27, 57), (0.5, 0.85), 20, True),
    "cow": ((-36, 44), (0.95, 0.5), -10, False),
}

TAIL_PLACES = {  # body-local position, pivot, rotation
    "stub": ((23, 6), (0.5, 0.5), 0), "puff": ((25, 4), (0.5, 0.5), 0),
    "wag": ((22, 14), (0.5, 0.95), -35), "cat": ((22, 10), (0.5, 0.96), -25),
    "fox": ((18, 2), (0.08, 0.92), 0), "curl": ((28, 12), (0.12, 0.85), 0),
    "cow": ((24, 22), (0.5, 0.05), 30),
}


# ---------------------------------------------------------------- parts and bones

def part(name, bone, picture, size, pivot, order, x=0, y=0, rotation=0, attachments=None):
    p = {"name": name, "bone": bone, "picture": picture, "x": x, "y": y}
    if rotation:
        p["rotation"] = rotation
    p.update({"size": list(size), "pivot": list(pivot), "order": order})
    if attachments:
        p["attachments"] = attachments
    return p


def build_rig(name, c, pictures):
    """Returns (bones, parts) and fills pictures {file name: svg text}."""
    folder = f"characters/{name.lower()}"

    def pic(file, size, markup, mirrored=False):
        body = art.mirror(size[0], markup) if mirrored else markup
        pictures[file] = art.svg_file(size[0], size[1], body)
        return f"{folder}/{file}"

    scale = c.get("scale", 1.0)
    ear_kind, tail_kind = c["ears"], c["tail"]
    (ex, ey), (epx, epy), erot, ear_front = EAR_PLACES[ear_kind]
    (tx, ty), tpivot, trot = TAIL_PLACES[tail_kind]
    bones = [
        {"name": "root", "scaleX": scale, "scaleY": scale},
        {"name": "body", "parent": "root", "y": 30, "length": 50},
        {"name": "leg_l", "parent": "root", "x": -15, "y": 26, "length": 26},
        {"name": "leg_r", "parent": "root", "x": 15, "y": 26, "length": 26},
        {"name": "tail", "parent": "body", "x": tx, "y": ty},
        {"name": "arm_l", "parent": "body", "x": -27, "y": 40, "length": 30},
        {"name": "arm_r", "parent": "body", "x": 27, "y": 40, "length": 30},
        {"name": "head", "parent": "body", "y": 50, "length": 70},
        {"name": "face", "parent": "head"},
        {"name": "ear_l", "parent": "head", "x": ex, "y": ey},
        {"name": "ear_r", "parent": "head", "x": -ex, "y": ey},
    ]
    ear_fn, ear_size = art.EARS[ear_kind]
    tail_size = art.TAIL_SIZES[tail_kind]
    parts = [
        part("tail", "tail", pic("tail.svg", tail_size, art.tail(c)), tail_size, tpivot, 10, rotation=trot),
        part("leg_l", "leg_l", pic("leg_l.svg", (24, 30), art.leg(c)), (24, 30), (0.5, 0.15), 20),
        part("leg_r", "leg_r", pic("leg_r.svg", (24, 30), art.leg(c), True), (24, 30), (0.5, 0.15), 20),
        part("body", "body", pic("body.svg", (68, 64), art.body(c)), (68, 64), (0.5, 0.85), 30),
        part("arm_l", "arm_l", pic("arm_l.svg", (18, 36), art.arm(c)), (18, 36), (0.5, 0.1), 40, rotation=-14),
        part("arm_r", "arm_r", pic("arm_r.svg", (18, 36), art.arm(c), True), (18, 36), (0.5, 0.1), 40,
             rotation=14),
        part("ear_l", "ear_l", pic("ear_l.svg", ear_size, ear_fn(c)), ear_size, (epx, epy), 56 if ear_front else 44,
             rotation=erot),
        part("ear_r", "ear_r", pic("ear_r.svg", ear_size, ear_fn(c), True), ear_size, (1 - epx, epy),
             56 if ear_front else 44, rotation=-erot),
        part("head", "head", pic("head.svg", (84, 76), art.head(c)), (84, 76), (0.5, 0.92), 50),
    ]
    if c.get("horns"):
        size = (20, 24) if c.get("horn_size", 1) <= 1 else (28, 34)
        parts += [part("horn_l", "head", pic("horn_l.svg", size, art.horn(c)), size, (0.5, 0.95), 42, -21, 62, 12),
                  part("horn_r", "head", pic("horn_r.svg", size, art.horn(c), True), size, (0.5, 0.95), 42, 21, 62,
                       -12)]
    muzzle_y = c.get("muzzle_y", 14 if c["muzzle"] == "cow" else 16)
    parts.append(part("muzzle", "face", pic("muzzle.svg", (40, 30), art.MUZZLES[c["muzzle"]](c)), (40, 30),
                      (0.5, 0.5), 60, 0, muzzle_y))
    eyes = {k: pic(f"eyes_{k}.svg", (56, 28), f(c)) for k, f in (("closed", art.eyes_closed), ("happy", art.eyes_happy))}
    parts.append(part("eyes", "face", pic("eyes_open.svg", (56, 28), art.eyes_open(c)), (56, 28), (0.5, 0.5), 62,
                      0, c.get("eyes_y", 40 if c["muzzle"] == "cow" else 37), attachments=eyes))
    mouths = {k: pic(f"mouth_{k}.svg", (30, 20), f(c))
              for k, f in (("open", art.mouth_open), ("chew", art.mouth_chew), ("sad", art.mouth_sad))}
    mouth_y = c.get("mouth_y", 6 if c["muzzle"] == "cow" else 8)
    parts.append(part("mouth", "face", pic("mouth_smile.svg", (30, 20), art.mouth_smile(c)), (30, 20), (0.5, 0.3),
                      64, 0, mouth_y, attachments=mouths))
    if c.get("bow"):
        parts.append(part("bow", "head", pic("bow.svg", (30, 20), art.bow(c)), (30, 20), (0.5, 0.5), 66, 20, 64, -15))
    if c.get("tuft") and (c.get("scarf") or c.get("ring")):
        parts.append(part("tuft", "head", pic("tuft.svg", (24, 18), art.tuft(c)), (24, 18), (0.5, 0.8), 66, 2, 66))
    return bones, parts


# ---------------------------------------------------------------- animations

def key(t, curve="eased", **v):
    k = {"time": t}
    k.update(v)
    if curve != "linear":
        k["curve"] = curve
    return k


def rot(*pairs, curve="eased"):
    return [key(t, curve, value=v) for t, v in pairs]


def xy(*triples, curve="eased"):
    out = []
    for item in triples:
        t, x, y = item[:3]
        out.append(key(t, item[3] if len(item) > 3 else curve, x=x, y=y))
    return out


def switch(*pairs):
    return [{"time": t, "name": n} for t, n in pairs]


def mirror_rot(keys):
    return [dict(k, value=-k["value"]) for k in keys]


def breathing(d):
    return {"body": {"scale": xy((0, 1, 1), (d / 2, 1.02, 1.035), (d, 1, 1))}}


def tail_wag(d, amplitude, beats):
    step = d / (2 * beats)
    pairs = [(0, 0)] + [(step * (i + 1), amplitude if i % 2 == 0 else -amplitude * 0.6) for i in range(2 * beats - 1)]
    return rot(*pairs, (d, 0))


def idle(c, d):
    arm = rot((0, 0), (d / 2, -4), (d, 0))
    bones = breathing(d)
    bones.update({
        "head": {"rotate": rot((0, 0), (d / 4, 2), (3 * d / 4, -2), (d, 0)),
                 "translate": xy((0, 0, 0), (d / 2, 0, -1), (d, 0, 0))},
        "arm_l": {"rotate": arm}, "arm_r": {"rotate": mirror_rot(arm)},
        "tail": {"rotate": tail_wag(d, 10, 2)},
        "ear_l": {"rotate": rot((0, 0), (0.78 * d, 0), (0.82 * d, 8), (0.9 * d, 0), (d, 0))},
    })
    return {"bones": bones, "parts": {"eyes": {"attachment": switch((0, "default"), (0.62 * d, "closed"),
                                                                    (0.62 * d + 0.13, "default"))}}}


def cheer_arms(t0, t1, t2, end):
    keys = rot((0, 0), (t0, -150), ((t0 + t1) / 2, -125), (t1, -150), (t2, -150), (end, 0))
    return {"arm_l": {"rotate": keys}, "arm_r": {"rotate": mirror_rot(keys)}}


def happy(c, d):
    f = d / 1.2
    h = c.get("jump", 26)
    bones = {
        "root": {"translate": xy((0, 0, 0, "linear"), (0.18 * f, 0, 0, "easeOut"), (0.5 * f, 0, h, "easeIn"),
                                 (0.8 * f, 0, 0, "linear"), (d, 0, 0))},
        "body": {"scale": xy((0, 1, 1), (0.18 * f, 1.08, 0.88, "easeOut"), (0.34 * f, 0.95, 1.06),
                             (0.8 * f, 1, 1, "easeOut"), (0.9 * f, 1.08, 0.9), (d, 1, 1))},
        "head": {"rotate": rot((0, 0), (0.5 * f, -5), (0.9 * f, 4), (d, 0))},
        "tail": {"rotate": tail_wag(d, 16, 4)},
        "ear_l": {"rotate": rot((0, 0), (0.5 * f, -10), (0.85 * f, 8), (d, 0))},
        "ear_r": {"rotate": rot((0, 0), (0.5 * f, 10), (0.85 * f, -8), (d, 0))},
    }
    bones.update(cheer_arms(0.25 * f, 0.6 * f, 0.9 * f, d))
    parts = {"eyes": {"attachment": switch((0.05 * f, "happy"), (d - 0.1 * f, "default"))},
             "mouth": {"attachment": switch((0.05 * f, "open"), (d - 0.08 * f, "default"))}}
    return {"bones": bones, "parts": parts}


def shake_no(c, d):
    f = d / 1.0
    beats = [(0, 0), (0.15 * f, 10), (0.35 * f, -10), (0.55 * f, 8), (0.75 * f, -6), (d, 0)]
    face = [(t, -v * 0.5) for t, v in beats]
    arm = rot((0, 0), (0.2 * f, 8), (0.8 * f, 8), (d, 0))
    bones = {
        "head": {"rotate": rot(*beats)},
        "face": {"translate": xy(*[(t, x, 0) for t, x in face])},
        "body": {"rotate": rot((0, 0), (0.35 * f, -2), (0.55 * f, 2), (d, 0))},
        "arm_l": {"rotate": arm}, "arm_r": {"rotate": mirror_rot(arm)},
        "ear_l": {"rotate": rot((0, 0), (0.3 * f, -8), (0.8 * f, -8), (d, 0))},
        "ear_r": {"rotate": rot((0, 0), (0.3 * f, 8), (0.8 * f, 8), (d, 0))},
    }
    parts = {"mouth": {"attachment": switch((0.04 * f, "sad"), (d - 0.06 * f, "default"))}}
    return {"bones": bones, "parts": parts}


def eat(c, d):
    f = d / 1.0
    chews = [0.12, 0.40, 0.68]
    opens = [0.0, 0.28, 0.56]
    mouth = [(0, "default")] + sorted([(max(t, 0.04) * f, "open") for t in opens] +
                                      [(t * f, "chew") for t in chews]) + [(0.86 * f, "default")]
    bob = [(0, 0, 0)]
    squash = [(0, 1, 1)]
    for t in chews:
        bob += [(t * f, 0, -2.5), ((t + 0.16) * f, 0, 0)]
        squash += [(t * f, 1.05, 0.95), ((t + 0.16) * f, 1, 1)]
    bob.append((d, 0, 0))
    squash.append((d, 1, 1))
    arm = rot((0, 0), (0.2 * f, 35), (0.8 * f, 35), (d, 0))
    bones = {"head": {"translate": xy(*bob), "rotate": rot((0, 0), (0.5 * f, 3), (d, 0))},
             "face": {"scale": xy(*squash)},
             "arm_l": {"rotate": arm}, "arm_r": {"rotate": mirror_rot(arm)},
             "tail": {"rotate": tail_wag(d, 10, 2)}}
    parts = {"mouth": {"attachment": switch(*mouth)},
             "eyes": {"attachment": switch((0, "default"), (0.04 * f, "happy"), (0.9 * f, "default"))}}
    return {"bones": bones, "parts": parts}


def jump_in(c, d):
    f = d / 1.0
    h = c.get("jump", 26)
    arm = rot((0, -160), (0.5 * f, -150), (0.8 * f, -20), (d, 0))
    return {"bones": {
        "root": {"translate": xy((0, 0, -BELOW, "easeOut"), (0.45 * f, 0, h, "easeIn"), (0.7 * f, 0, 0, "linear"),
                                 (d, 0, 0))},
        "body": {"scale": xy((0, 0.92, 1.1), (0.45 * f, 0.96, 1.05), (0.7 * f, 1, 1, "easeOut"),
                             (0.78 * f, 1.1, 0.86), (d, 1, 1))},
        "arm_l": {"rotate": arm}, "arm_r": {"rotate": mirror_rot(arm)},
        "leg_l": {"rotate": rot((0, -12), (0.7 * f, 0), (d, 0))},
        "leg_r": {"rotate": rot((0, 12), (0.7 * f, 0), (d, 0))},
        "ear_l": {"rotate": rot((0, -15), (0.45 * f, 10), (0.8 * f, -5), (d, 0))},
        "ear_r": {"rotate": rot((0, 15), (0.45 * f, -10), (0.8 * f, 5), (d, 0))},
    }, "parts": {"eyes": {"attachment": switch((0, "happy"), (0.8 * f, "default"))},
                 "mouth": {"attachment": switch((0, "open"), (0.9 * f, "default"))}}}


def jump_out(c, d):
    f = d / 0.8
    arm = rot((0, 0), (0.3 * f, -150), (d, -165))
    return {"bones": {
        "root": {"translate": xy((0, 0, 0), (0.15 * f, 0, 0, "easeOut"), (0.38 * f, 0, 20, "easeIn"), (d, 0, -BELOW))},
        "body": {"scale": xy((0, 1, 1), (0.15 * f, 1.1, 0.86, "easeOut"), (0.3 * f, 0.95, 1.08), (d, 0.95, 1.08))},
        "arm_l": {"rotate": arm}, "arm_r": {"rotate": mirror_rot(arm)},
    }, "parts": {"eyes": {"attachment": switch((0.05 * f, "happy"))},
                 "mouth": {"attachment": switch((0.05 * f, "open"))}}}


def wave(t0, t1, end, back=True):
    pairs = [(0, 0), (t0, 140)]
    t, up = t0, False
    step = (t1 - t0) / 3
    for _ in range(3):
        t += step
        pairs.append((t, 140 if up else 115))
        up = not up
    if back:
        pairs.append((end, 0))
    return rot(*pairs)


def peek_in(c, d):
    f = d / 1.0
    return {"bones": {
        "root": {"translate": xy((0, -ASIDE, -10, "easeOut"), (0.6 * f, 8, 0), (d, 0, 0)),
                 "rotate": [key(0, "easeOut", value=-25), key(0.6 * f, value=6), key(d, value=0)]},
        "head": {"rotate": rot((0, 10), (0.6 * f, -8), (d, 0))},
        "arm_r": {"rotate": wave(0.45 * f, 0.85 * f, d)},
        "tail": {"rotate": tail_wag(d, 12, 2)},
    }, "parts": {"mouth": {"attachment": switch((0.45 * f, "open"), (0.9 * f, "default"))},
                 "eyes": {"attachment": switch((0, "default"), (0.72 * f, "closed"), (0.72 * f + 0.1, "default"))}}}


def peek_idle(c, d):
    bones = breathing(d)
    bones.update({
        "body": {"rotate": rot((0, 0), (d / 3, -7), (2 * d / 3, -7), (d, 0)),
                 "scale": breathing(d)["body"]["scale"]},
        "head": {"rotate": rot((0, 0), (d / 3, 10), (2 * d / 3, 10), (d, 0))},
        "leg_l": {"rotate": rot((0, 0), (d / 3, -4), (2 * d / 3, -4), (d, 0))},
        "tail": {"rotate": tail_wag(d, 12, 3)},
        "ear_r": {"rotate": rot((0, 0), (0.45 * d, 0), (0.5 * d, -8), (0.58 * d, 0), (d, 0))},
    })
    return {"bones": bones, "parts": {"eyes": {"attachment": switch((0, "default"), (d / 2, "closed"),
                                                                    (d / 2 + 0.13, "default"))}}}


def peek_out(c, d):
    f = d / 0.8
    return {"bones": {
        "root": {"translate": xy((0, 0, 0), (0.15 * f, 6, 0, "easeIn"), (d, -ASIDE, -10)),
                 "rotate": [key(0, value=0), key(0.15 * f, "easeIn", value=4), key(d, value=-25)]},
        "arm_r": {"rotate": wave(0.12 * f, 0.7 * f, d, back=False)},
    }, "parts": {"eyes": {"attachment": switch((0.05 * f, "happy"))}}}


def animations(name, c):
    tempo = dict(BASE_DURATION, **c.get("tempo", {}))
    jumper = name in JUMPERS
    makers = {"Idle": idle, "Happy": happy, "No": shake_no, "Eat": eat,
              "Ugol_1": jump_in if jumper else peek_in, "Ugol_Idle": peek_idle,
              "Ugol_2": jump_out if jumper else peek_out}
    out = {}
    for anim, make in makers.items():
        d = round(tempo[anim], 3)
        a = make(c, d)
        out[anim] = {"duration": d, **a}
    return out


def round_all(obj):
    if isinstance(obj, float):
        return round(obj, 4)
    if isinstance(obj, list):
        return [round_all(v) for v in obj]
    if isinstance(obj, dict):
        return {k: round_all(v) for k, v in obj.items()}
    return obj
