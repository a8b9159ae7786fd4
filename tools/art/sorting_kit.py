"""What every further Sorting scene shares: its layout file and its screen check.

A Sorting scene has two targets, each drawn as five pictures on canvases of
their own: the body (always), the inside (while a thing is held), the sign
(while none is), the closed door and the open door. One thing at a time comes
to the first spot and pulses there; a thing dropped on the wrong target goes
back to the spot of its own target's number. The two onlookers stand in the
bottom corners of the 4:3 view and the visitor comes up below the spot, so
that no figure stands over a target or the thing in play on any screen shape.

Positions are layout points: design pixels from the picture's middle, y up.
"""

import fit_check
import layouts
import screen_shapes

THING = 150                 # every thing is drawn on a 150 x 150 square
PULSE = 1.3                 # the thing in play pulses up to this scale, and is held at it
IDLE_SECONDS = 6
STORED_SCALE = 0.6
# the onlookers' feet in the bottom corners of the 4:3 view, the cows (nearly as wide as they are
# tall) wholly inside it; a MomCow's (a little lower) on the 19.5:9 view's bottom edge
ONLOOKER_FEET = ((-618, -340), (618, -340))
ONLOOKER_HEIGHT = 210
VISITOR_FEET_Y = -440
VISITOR_HEIGHT = 210


def cast(characters, visitor_x):
    return {**layouts.cast(characters, visitor_height=VISITOR_HEIGHT, jump_in_x=(visitor_x - 20, visitor_x + 20)),
            "jumpInY": VISITOR_FEET_Y,
            "leftOnlooker": list(ONLOOKER_FEET[0]), "rightOnlooker": list(ONLOOKER_FEET[1]),
            "onlookerHeight": ONLOOKER_HEIGHT}


def part(pic, at):
    """One picture of a target at a layout point."""
    return {"sprite": f"pictures/{pic.Name}.svg", "size": [pic.Width, pic.Height], "pos": [round(at[0]), round(at[1])]}


def target(name, at, area, body, inside, sign, sign_at, closed, opened, opened_at, right_tint, wrong_tint):
    """A target: body, inside and closed door share its middle `at`; the sign and the open door have their own."""
    return {"name": name, "pos": list(at), "area": list(area),
            "body": part(body, at), "inside": part(inside, at), "sign": part(sign, sign_at),
            "doorClosed": part(closed, at), "doorOpen": part(opened, opened_at),
            "rightTint": dict(zip("rgb", right_tint)), "wrongTint": dict(zip("rgb", wrong_tint))}


def layout(picture, picture_name, targets, spot, things, characters, visitor_x, drop, win_score, waiting):
    """things: (picture, target number) in the order the game may draw them. Both spots are one place:
    a thing dropped wrong goes back where it came from."""
    return {
        **layouts.scene_keys(picture, picture_name, idle=IDLE_SECONDS, drop=drop, win_score=win_score,
                             cast=cast(characters, visitor_x)),
        "storedScale": STORED_SCALE,
        "targets": targets,
        "spots": [list(spot), list(spot)],
        "waiting": list(waiting),
        "foods": [{"name": layouts.object_name(pic), "target": number,
                   "sprite": f"pictures/{pic.Name}.svg", "size": [pic.Width, pic.Height]} for pic, number in things],
    }


def _box(entry):
    return fit_check.box_at(*fit_check.from_layout(entry["pos"]), *entry["size"])


def figures(layout):
    """The cast as the game draws it: any of the roster may stand at either side, on its point, a
    MomCow a little lower and a Pig a little higher; the visitor at either end of where it comes up."""
    cast = layout["cast"]
    names = cast["characters"]
    height = cast["onlookerHeight"]
    out = []
    for side, key in (("left", "leftOnlooker"), ("right", "rightOnlooker")):
        x, y = fit_check.from_layout(cast[key])
        for who in names:
            feet = y - screen_shapes.SIDE_LIFT.get(who, 0)
            out.append((f"the {side} onlooker", fit_check.figure_box(who, x, feet, height)))
    feet_y = fit_check.H / 2 - cast["jumpInY"]
    for x in cast["jumpInX"]:
        for who in [n for n in names if n in screen_shapes.JUMPERS]:
            out.append(("the visitor", fit_check.figure_box(who, fit_check.W / 2 + x, feet_y, cast["visitorHeight"])))
    return out


def problems(layout):
    """Targets shut and open, the thing in play at its pulse and the cast wholly on screen at every shape,
    clear of the corner buttons and of each other; each drop box covers its target and reaches no other."""
    out = []
    biggest = max(max(f["size"]) for f in layout["foods"]) * PULSE
    spots = [(f"the thing waiting at spot {i}", fit_check.box_at(*fit_check.from_layout(p), biggest, biggest))
             for i, p in enumerate(layout["spots"])]
    shut, opened = [], []
    for t in layout["targets"]:
        shut += [(f"{t['name']}", _box(t["body"])), (f"{t['name']}", _box(t["doorClosed"])),
                 (f"{t['name']}", _box(t["sign"]))]
        opened += [(f"{t['name']} open", _box(t["body"])), (f"{t['name']} open", _box(t["doorOpen"])),
                   (f"{t['name']} open", _box(t["inside"]))]
    cast = figures(layout)
    out += fit_check.problems(shut + opened + spots + cast)
    for state in (shut, opened):
        out += fit_check.clashes(state, state, same_list=True)
        out += fit_check.clashes(spots, state)
        out += fit_check.clashes(cast, state)
    out += fit_check.clashes(cast, spots)
    out += fit_check.clashes(cast, cast, same_list=True)
    if len(set(layout["cast"]["characters"]) & set(screen_shapes.JUMPERS)) < 3:
        out.append("the cast leaves no visitor when two of its jumpers stand at the sides")
    tolerance = layout["dropTolerance"]
    drops = []
    for t in layout["targets"]:
        centre = fit_check.from_layout(t["pos"])
        if not fit_check.covers(centre, tolerance, _box(t["body"])):
            out.append(f"the drop box of {t['name']} is smaller than the {t['name']}")
        drops.append((f"the drop box of {t['name']}", fit_check.box_at(*centre, 2 * tolerance[0], 2 * tolerance[1])))
        if not fit_check.covers(centre, (t["area"][0] / 2, t["area"][1] / 2), _box(t["body"]), margin=40):
            out.append(f"the lit area of {t['name']} is much smaller than the {t['name']}")
    out += fit_check.clashes(drops, drops, same_list=True)
    out += fit_check.clashes(drops, spots)
    return out
