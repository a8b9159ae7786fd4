"""What every further Food scene shares: the row of four guests, its layout file and its screen check.

A Food scene is four guests in a row, each with its own bubble above its head
and its own four foods; the foods wait in a row of spots in front of them (the
game deals the guests' food lists over the spots). The guests stand left of
the middle so that a visitor of the cast has a strip of its own at the right,
clear of every guest, bubble and food, on every screen shape.

Positions here are layout points: design pixels from the picture's middle, y up.
"""

import fit_check
import layouts

FOOD = 160                          # every food is drawn on a 160 x 160 square
GUEST_X = (-560, -270, 20, 310)      # the guests' feet, left to right
GUEST_FEET_Y = -258
BUBBLE_Y = 228                      # where a bubble rests, above its guest's head
BUBBLE_DX = 40                      # ... a little right of the guest, as the glade has it
SPOT_Y = -345                       # the row the foods wait in
BUBBLE_SIZE = (240, 230)
BUBBLE_FOOD = (150, 150)
BUBBLE_FOOD_OFFSET = (0, 12)
BUBBLE = "pictures/food/bubble.svg"  # the game's one speech bubble
# the visitor comes up in the strip right of the guests, its feet on the bottom edge of the widest screen
VISITOR_X = 585
VISITOR_FEET_Y = -440
VISITOR_HEIGHT = 280
IDLE_SECONDS = 6
# a food counts when let go anywhere over its guest (the guests stand 290 apart); a wrong drop
# makes the guest it lands on, within GUEST_REACH of its feet, shake its head
DROP_TOLERANCE = (140, 190)
GUEST_REACH = (145, 340)
MOUTH_AT = 0.45                     # the game puts an eaten food at this part of the guest's height
HOP = 200                           # and hops it this far up



def cast(characters):
    """The visitors of a Food scene: no onlookers (the guests fill the row), every visitor in the strip."""
    return {**layouts.cast(characters, onlookers=False, visitor_height=VISITOR_HEIGHT,
                           jump_in_x=(VISITOR_X - 10, VISITOR_X + 10)),
            "jumpInY": VISITOR_FEET_Y, "peekAt": [VISITOR_X, VISITOR_FEET_Y]}


def layout(picture, picture_name, guests, characters):
    """guests: (cast name, height, [food pictures]) left to right; characters: who may visit."""
    entries = []
    for (kind, height, foods), x in zip(guests, GUEST_X):
        entries.append({
            "type": kind, "feet": [x, GUEST_FEET_Y], "height": height,
            "bubble": [x + BUBBLE_DX, BUBBLE_Y], "spot": [x, SPOT_Y],
            "foods": [{"name": layouts.object_name(pic), "sprite": f"pictures/{pic.Name}.svg",
                       "size": [pic.Width, pic.Height]} for pic in foods],
        })
    return {
        **layouts.scene_keys(picture, picture_name, idle=IDLE_SECONDS, drop=DROP_TOLERANCE, cast=cast(characters)),
        "guestReach": list(GUEST_REACH),
        "bubble": BUBBLE, "bubbleSize": list(BUBBLE_SIZE), "bubbleFoodSize": list(BUBBLE_FOOD),
        "bubbleFoodOffset": list(BUBBLE_FOOD_OFFSET),
        "guests": entries,
    }


def problems(layout):
    """Guests, bubbles, waiting foods and visitors wholly on screen at every shape, clear of the corner
    buttons and of each other; each guest's drop box covers the guest and reaches no other guest."""
    guests, bubbles, spots, hops = [], [], [], []
    biggest = max((max(f["size"]) for g in layout["guests"] for f in g["foods"]), default=FOOD)
    for g in layout["guests"]:
        x, y = fit_check.from_layout(g["feet"])
        guests.append((f"the guest {g['type']}", fit_check.body_box(x, y, g["height"])))
        bubbles.append((f"the bubble of {g['type']}", fit_check.box_at(*fit_check.from_layout(g["bubble"]),
                                                                         *layout["bubbleSize"])))
        spots.append((f"the food waiting at {g['spot']}", fit_check.box_at(*fit_check.from_layout(g["spot"]),
                                                                            biggest, biggest)))
        mouth = (x, y - MOUTH_AT * g["height"])
        hops.append((f"the food {g['type']} eats, hopping", fit_check.box_at(mouth[0], mouth[1] - HOP,
                                                                               biggest, biggest)))
    figures = fit_check.cast_things(layout.get("cast", {}))
    out = fit_check.problems(guests + bubbles + spots + hops + figures)
    still = guests + bubbles + spots
    out += fit_check.clashes(still, still, same_list=True)
    out += fit_check.clashes(figures, still)
    names = [g["type"] for g in layout["guests"]] + layout.get("cast", {}).get("characters", [])
    # (the win window cheers with a member of the cast who is not on the screen)
    for who in sorted(set(n for n in names if names.count(n) > 1)):
        out.append(f"{who} is on screen twice")
    tolerance = layout["dropTolerance"]
    drops = []
    for g, (who, body) in zip(layout["guests"], guests):
        x, y = fit_check.from_layout(g["feet"])
        mouth = (x, y - MOUTH_AT * g["height"])
        if not fit_check.covers(mouth, tolerance, body):
            out.append(f"the drop box of {who} is smaller than the guest")
        drops.append((f"the drop box of {who}", fit_check.box_at(*mouth, 2 * tolerance[0], 2 * tolerance[1])))
    out += fit_check.clashes(drops, drops, same_list=True)
    for what, box in spots:
        centre = ((box[0] + box[2]) / 2, (box[1] + box[3]) / 2)
        if any(fit_check.inside((*centre, *centre), drop) for _, drop in drops):
            out.append(f"{what} already lies in a guest's drop box")
    return out
