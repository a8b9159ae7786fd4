"""The layout files: where the game puts each picture, in design pixels.

Positions in the files are offsets from a centre (the button's, the room's)
with y pointing up, the way the game places things; the drawings themselves
use SVG pixels (origin top-left, y down), so everything passes through here.
"""

import json
import math
import re

BUTTON_SIZE = 300
ROOM_W, ROOM_H = 1920, 1080
# A game scene shows its 1920 x 1080 part whole on every screen shape; a 4:3 screen shows
# 1920 x 1440 of the scene and a 19.5:9 one 2340 x 1080, so a scene's picture reaches this
# far beyond that part on every side.
BLEED_X, BLEED_Y = 210, 180
SCENE_W, SCENE_H = ROOM_W + 2 * BLEED_X, ROOM_H + 2 * BLEED_Y
MIN_TARGET_GAP = 140  # a child's drop must land unambiguously on one place

# where the menu screen puts its pieces, centre of the screen at (0, 0), y up
GRID_SPACING = [400, 290]
GRID_CENTRE = [0, -85]
TITLE = [0, 430]
SOUND_TOGGLE = [-860, 460]
MUSIC_TOGGLE = [-740, 460]
# the menu's own cast beside the cards: (name, feet, height, laughs twice)
MENU_CAST = [("Cow2", [-725, -500], 330, False), ("Pig", [725, -500], 320, True)]
# the cards and the cast fit this width together: a narrower screen (4:3 shows 1440) shows them
# smaller, all of them whole
MENU_CONTENT = [1780, 1080]
# the title keeps clear of the buttons in the top corners, which take this much at each side
TITLE_MARGIN = 400


def scene_picture(name):
    """A game scene's picture: drawn in the coordinates of its 1920 x 1080 part (top-left 0, 0,
    y down), reaching BLEED_X and BLEED_Y beyond it on every side."""
    from svgkit import Picture
    return Picture(name, SCENE_W, SCENE_H, origin=(-BLEED_X, -BLEED_Y), view=(ROOM_W, ROOM_H))


# the whole picture of a scene, in its own coordinates: x0, y0, x1, y1
SCENE_BOX = (-BLEED_X, -BLEED_Y, ROOM_W + BLEED_X, ROOM_H + BLEED_Y)


def scene_keys(picture, picture_name, *, idle=None, drop=None, sets=None, win_score=None, cast=None):
    """The keys every game scene's layout starts with, in the order the README lists them.

    picture: the scene's picture (a Picture or its asset path); picture_name: its object's name;
    idle: seconds without a move before the hint; drop: (x, y) drop tolerance in design pixels;
    sets / win_score: how the scene is won; cast: made by cast() below. A picture made by
    scene_picture() gives its size and the part every screen shows ("view").
    """
    out = {"picture": picture if isinstance(picture, str) else asset(picture), "pictureName": picture_name,
           "size": [ROOM_W, ROOM_H]}
    if not isinstance(picture, str) and getattr(picture, "View", None):
        out["size"] = [picture.Width, picture.Height]
        out["view"] = list(picture.View)
    if idle is not None:
        out["idleSecondsBeforeHint"] = idle
    if drop is not None:
        out["dropTolerance"] = list(drop)
    if sets is not None:
        out["sets"] = sets
    if win_score is not None:
        out["winScore"] = win_score
    if cast is not None:
        out["cast"] = cast
    return out


def cast(characters, *, onlookers=True, visitor_height=None, jump_in_x=None, jump_in_y=None, left=None,
         right=None, onlooker_height=None):
    """A scene's cast: who may visit (two of them stand at the sides when onlookers is true),
    how tall the visitor is, the x range (design pixels) it jumps up in and the height its feet
    come up to, where the onlookers' feet stand and how tall they are."""
    out = {"characters": list(characters)}
    if not onlookers:
        out["onlookers"] = False
    if visitor_height is not None:
        out["visitorHeight"] = visitor_height
    if jump_in_x is not None:
        out["jumpInX"] = list(jump_in_x)
    if jump_in_y is not None:
        out["jumpInY"] = jump_in_y
    if left is not None:
        out["leftOnlooker"] = list(left)
    if right is not None:
        out["rightOnlooker"] = list(right)
    if onlooker_height is not None:
        out["onlookerHeight"] = onlooker_height
    return out


def from_card(x, y):
    return [round(x - BUTTON_SIZE / 2), round(BUTTON_SIZE / 2 - y)]


def from_room(x, y):
    return [round(x - ROOM_W / 2), round(ROOM_H / 2 - y)]


def asset(pic):
    return f"pictures/{pic.Name}.svg"


def object_name(pic):
    """A piece's object name from its picture's file name: "rain_boots" gives "RainBoots"."""
    return "".join(part.capitalize() for part in pic.Name.rsplit("/", 1)[1].split("_"))


def menu_layout(buttons):
    entries = {}
    for index, button in enumerate(buttons):
        entries[button.Mode] = {
            "grid": [index % 3, index // 3],
            "base": asset(button.Base),
            "parts": [{"sprite": asset(p), "size": [p.Width, p.Height], "pos": from_card(x, y)}
                      for p, x, y in button.Parts],
            "positions": [from_card(x, y) for x, y in button.Positions],
        }
    return {"buttonSize": [BUTTON_SIZE, BUTTON_SIZE], "gridSpacing": GRID_SPACING, "gridCentre": GRID_CENTRE,
            "buttons": entries, "title": {"pos": TITLE, "margin": TITLE_MARGIN}, "soundToggle": {"pos": SOUND_TOGGLE},
            "musicToggle": {"pos": MUSIC_TOGGLE}, "content": MENU_CONTENT,
            "characters": [{"type": name, "feet": feet, "height": height, "laughsTwice": twice}
                           for name, feet, height, twice in MENU_CAST]}


def check_targets(objects):
    """Refuses a room whose places sit so close that a drop could mean two of them."""
    for i, a in enumerate(objects):
        for b in objects[i + 1:]:
            gap = math.dist(a.Target, b.Target)
            if gap < MIN_TARGET_GAP:
                raise ValueError(f"{a.Name} and {b.Name} places are only {gap:.0f} px apart")


# the bedroom's tuning: a thing counts within 70 px of its silhouette (and anywhere on it); the
# onlookers stand low in the corners, under the bed and beside the chair; the visitor comes up
# between the bed and the ball's place, clear of every place on the floor
ROOM_DROP_TOLERANCE = (70, 70)
ROOM_IDLE_SECONDS = 6
ROOM_CAST = cast(["Bear", "Cow2", "Pig", "Lisa", "Dog"], visitor_height=300, jump_in_x=(-400, -390),
                 left=(-830, -535), right=(830, -535), onlooker_height=235)


def room_layout(room):
    check_targets(room.Objects)
    # the game brings every thing to the middle one of the room's slots
    tray = room.StartSlots[len(room.StartSlots) // 2]
    return {
        **scene_keys(room.Room, "Room", idle=ROOM_IDLE_SECONDS, drop=ROOM_DROP_TOLERANCE, cast=ROOM_CAST),
        "objects": [{"name": o.Name, "sprite": asset(o.Sprite), "place": asset(o.Place),
                     "size": [o.Sprite.Width, o.Sprite.Height], "target": from_room(*o.Target)}
                    for o in room.Objects],
        "tray": from_room(*tray),
        "traySize": list(room.SlotBox),
    }


def to_json(data):
    """Indented, but lists of plain numbers stay on one line so the file reads like a table."""
    text = json.dumps(data, indent=2, ensure_ascii=False)
    numbers = re.compile(r"\[\s*(-?[\d.]+(?:,\s*-?[\d.]+)*)\s*\]")
    text = numbers.sub(lambda m: "[" + ", ".join(v.strip() for v in m.group(1).split(",")) + "]", text)
    # a list of [x, y] pairs also fits on one line
    pairs = re.compile(r"\[\s*(\[-?[\d.]+, -?[\d.]+\](?:,\s*\[-?[\d.]+, -?[\d.]+\])*)\s*\]")
    text = pairs.sub(lambda m: "[" + re.sub(r"\],\s*\[", "], [", m.group(1)) + "]", text)
    # and so does a list of names (a cast)
    names = re.compile(r'\[\s*("\w+"(?:,\s*"\w+")*)\s*\]')
    return names.sub(lambda m: "[" + re.sub(r",\s*", ", ", m.group(1)) + "]", text) + "\n"
