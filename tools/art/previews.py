"""The preview sheets: every picture alone, and whole screens put together as the game lays them out."""

import bathroom_art
import colors_kit
import garden_art
import kitchen_art
import layouts
import menu_art
import parental_art
import screen_shapes
import menu_buttons
import room_art
import room_kit
import seaside_art
import ui_art
import win_art
from preview import compose, contact_sheet
from svgkit import Picture, rect


def screen(x, y):
    """Centre-based, y-up design coordinates to SVG pixels of a 1920x1080 screen."""
    return 960 + x, 540 - y


def button_placements(button, centre, state):
    """The card and its parts; state picks which of the extra positions the moving parts show."""
    cx, cy = centre
    out = [(button.Base, cx, cy, 1, 0)]
    for i, (part, x, y) in enumerate(button.Parts):
        angle = 0
        if state and button.Positions:
            if button.Mode == "Sorting":
                x, y = button.Positions[2 + i]
                angle = -14
            else:
                x, y = button.Positions[min(state, len(button.Positions) - 1)]
        elif state:
            angle = {"Colors": -12 if i == 0 else 12, "Forms": 30, "Food": 45}.get(button.Mode, 0)
            if button.Mode == "Sizes" and i != state % 3:
                continue
        out.append((part, cx - 150 + x, cy - 150 + y, 1, angle))
    return out


def menu_screen(buttons, state=0):
    placements = [(menu_art.background(), 960, 540, 1, 0)]
    banner = menu_art.title_banner()
    placements.append((banner, *screen(*layouts.TITLE), 1, 0))
    for index, button in enumerate(buttons):
        col, row = index % 3, index // 3
        x = layouts.GRID_CENTRE[0] + (col - 1) * layouts.GRID_SPACING[0]
        y = layouts.GRID_CENTRE[1] - (row - 1) * layouts.GRID_SPACING[1]
        placements.extend(button_placements(button, screen(x, y), state))
    placements.append((ui_art.sound_button(True), *screen(*layouts.SOUND_TOGGLE), 1, 0))
    placements.append((ui_art.music_button(True), *screen(*layouts.MUSIC_TOGGLE), 1, 0))
    return compose(f"menu_screen_state{state}", 1920, 1080, placements)


def room_screen(room, placed, name="room"):
    """placed: how many objects already stand at their places; the rest show their silhouettes. The
    whole picture, its view and what lies beyond it."""
    ox, oy = -room.Room.Origin[0], -room.Room.Origin[1]
    placements = [(room.Room, ox + 960, oy + 540, 1, 0)]
    for index, item in enumerate(room.Objects):
        x, y = item.Target
        placements.append((item.Sprite if index < placed else item.Place, ox + x, oy + y, 1, 0))
    waiting = room.Objects[placed:placed + len(room.StartSlots)]
    box_w, box_h = room.SlotBox
    for item, (x, y) in zip(waiting, room.StartSlots):
        shrink = min(1.0, box_w / item.Sprite.Width, box_h / item.Sprite.Height)
        placements.append((item.Sprite, ox + x, oy + y, shrink, 0))
    return compose(f"{name}_screen_{placed}_placed", room.Room.Width, room.Room.Height, placements)


def colors_screen(pictures, layout, name, landed):
    """A Colors scene with `landed` things in each container and the next set waiting on the spots."""
    by_file = {f"pictures/{p.Name}.svg": p for p in pictures}
    things = [by_file[t["sprite"]] for t in layout["things"]]
    placements = [(by_file[layout["picture"]], 960, 540, 1, 0)]
    for index, basket in enumerate(layout["baskets"]):
        x, y = screen(*basket["target"])
        inside = [t for t, entry in zip(things, layout["things"]) if entry["basket"] == index]
        placements += [(t, x, y, 1, 0) for t in inside[:landed]]
        placements.append((by_file[basket["front"]], x + basket["frontOffset"][0], y - basket["frontOffset"][1], 1, 0))
    for index, spot in enumerate(layout["spots"]):
        waiting = [t for t, entry in zip(things, layout["things"]) if entry["basket"] == index][landed:]
        if waiting:
            placements.append((waiting[0], *screen(*spot), 1, 0))
    return compose(f"{name}_screen_{landed}_landed", 1920, 1080, placements)


def shapes_screen(base, visitor, onlookers, view=None):
    """The screen shapes over one composed screen: what each shows and its corner buttons; and
    where the onlookers stand and the visitor comes up. With a view the screen is the whole
    picture, its view in the middle."""
    ox, oy = (base.Width - 1920) / 2, (base.Height - 1080) / 2
    sheet = compose(f"{base.Name}_shapes", base.Width, base.Height, [(base, base.Width / 2, base.Height / 2, 1, 0)])

    def box(x0, y0, x1, y1, rx, fill, stroke, dash=""):
        see_through = ' fill-opacity="0.35"' if fill != "none" else ""
        sheet.add(f'<rect x="{x0 + ox:.1f}" y="{y0 + oy:.1f}" width="{x1 - x0:.1f}" height="{y1 - y0:.1f}" '
                  f'rx="{rx}" fill="{fill}"{see_through} stroke="{stroke}" stroke-width="{6 if dash else 4}"{dash}/>\n')

    for x0, y0, x1, y1 in onlookers + [visitor]:
        box(x0, y0, x1, y1, 30, "#B79BE8", "#7A5CC8")
    colours = {"4:3": "#E5484D", "16:10": "#F2C230", "16:9": "#4DA3E8", "19.5:9": "#7CC85A"}
    for shape, aspect in room_kit.SHAPES.items():
        left, top, right, bottom = room_kit.visible(aspect, view)
        box(left + 3, top + 3, right - 3, bottom - 3, 0, "none", colours[shape], ' stroke-dasharray="24 12"')
        for x0, y0, x1, y1 in room_kit.corner_buttons(aspect, view):
            box(x0, y0, x1, y1, 20, colours[shape], colours[shape])
    return sheet


def win_screen():
    placements = [(menu_art.background(), 960, 540, 1, 0), (ui_art.glow(), 960, 300, 3, 0),
                  (win_art.win_window(), 960, 560, 1, 0)]
    for i, (x, y) in enumerate(((760, 470), (960, 430), (1160, 470))):
        placements.append((win_art.win_star(), x, y, 1.0 if i == 1 else 0.85, (-12, 0, 12)[i]))
    for x, y, s in ((600, 250, 1), (1330, 300, 0.8), (700, 800, 0.7), (1250, 780, 1.1)):
        placements.append((win_art.sparkle(), x, y, s, 0))
    for x, y, a in ((500, 180, 20), (1400, 200, -30), (820, 150, 60), (1120, 160, -10), (1500, 700, 40)):
        placements.append((win_art.confetti(), x, y, 1, a))
    for x, y in ((560, 400), (1380, 420), (880, 860), (1040, 880)):
        placements.append((win_art.dot(), x, y, 1, 0))
    placements.append((ui_art.continue_button(), 960, 830, 1, 0))
    placements.append((ui_art.back_button(), 100, 100, 1, 0))
    return compose("win_screen", 1920, 1080, placements)


def scene_previews(folder, pictures, layout):
    """A further Food, Sorting or Memory scene as the game lays it out, with the screen shapes' frames."""
    import scene_sheets
    name = folder.replace("/", "_")
    if folder.startswith("memory/"):
        sets = range(len(layout["sets"]))
        return ([scene_sheets.memory_sheet(f"{name}_set{i + 1}", layout, pictures, i, False) for i in sets]
                + [scene_sheets.memory_sheet(f"{name}_set{i + 1}_asked", layout, pictures, i, True) for i in sets]
                + [scene_sheets.contact(f"{name}_things", pictures[1:])])
    if folder.startswith("food/"):
        return [scene_sheets.food_sheet(f"{name}_screen", layout, pictures),
                scene_sheets.contact(f"{name}_foods", pictures[1:])]
    return [scene_sheets.sorting_sheet(f"{name}_shut", layout, pictures, held=False),
            scene_sheets.sorting_sheet(f"{name}_held", layout, pictures, held=True),
            scene_sheets.contact(f"{name}_things", [p for p in pictures if p.Width <= 400])]


def layout_point(p):
    return screen(p[0], p[1])


class Loaded:
    """A picture of the game by its asset path, for placing a layout's pieces."""

    def __init__(self, pictures):
        self._by_path = {f"pictures/{pic.Name}.svg": pic for pic in pictures}

    def __call__(self, asset):
        return self._by_path[asset]


def drag_scene_placements(pictures, layout, placed):
    """A shape board or a dish as the game lays it out. placed: False shows the first set waiting
    on its spots, True every piece where a right drop leaves it (the dish's front over what fell in)."""
    find = Loaded(pictures)
    out = [(find(layout["picture"]), 960, 540, 1, 0)]
    spots = layout["spots"]
    if "shapes" in layout:
        shown = set()
        for shape in layout["shapes"]:
            pic = find(shape["sprite"])
            if placed:
                out.append((pic, *layout_point(shape["hole"]), 1, 0))
            elif shape["spot"] not in shown:
                shown.add(shape["spot"])
                out.append((pic, *layout_point(spots[shape["spot"]]), 1, 0))
        return out
    bowl = layout["bowl"]
    shown = set()
    for item in layout["ingredients"]:
        if "sprite" in item:
            pic = find(item["sprite"])
        else:      # a cracking thing shows its whole shell at rest
            pic = find(item["skeleton"].replace(".json", "_whole.svg"))
        if placed and item["kind"] == "hop":
            out.append((pic, *layout_point(layout["targets"][item["spot"]]), 1, 0))
        elif not placed and item["spot"] not in shown:
            shown.add(item["spot"])
            out.append((pic, *layout_point(spots[item["spot"]]), 1, 0))
    out.append((find(bowl["front"]), *layout_point(bowl["frontAt"]), 1, 0))
    return out


def cast_marks(layout):
    """Where the scene's figures stand, as translucent boxes (the figures are skeletons the sheets do not draw)."""
    out = []
    for who, (x0, y0, x1, y1) in screen_shapes.cast_things(layout):
        mark = Picture(f"mark_{who}", x1 - x0, y1 - y0)
        mark.add(rect(0, 0, x1 - x0, y1 - y0, 30, "#7A5CC8", "#4A2E88", 4, fill_opacity=0.35))
        out.append((mark, (x0 + x1) / 2, (y0 + y1) / 2, 1, 0))
    return out


def on_screens(name, placements):
    """The composed picture cut to each screen shape, with the corner buttons where the game puts them."""
    sheets = []
    back, timer = ui_art.back_button(), parental_art.timer_button()
    for shape, width, height in screen_shapes.SHAPES:
        left, top, right, bottom = screen_shapes.visible(width, height)
        buttons = screen_shapes.corner_buttons(width, height)
        moved = [(pic, x - left, y - top, s, a) for pic, x, y, s, a in placements]
        for pic, box in ((back, buttons["back button"]), (timer, buttons["timer button"])):
            moved.append((pic, (box[0] + box[2]) / 2 - left, (box[1] + box[3]) / 2 - top,
                          (box[2] - box[0]) / pic.Width, 0))
        tag = shape.replace(":", "x").replace(".", "_")
        sheets.append(compose(f"{name}_{tag}", right - left, bottom - top, moved))
    return sheets


def drag_scene_previews(name, pictures, layout):
    return (on_screens(f"{name}_start", drag_scene_placements(pictures, layout, False) + cast_marks(layout))
            + on_screens(f"{name}_done", drag_scene_placements(pictures, layout, True)))


def all_previews():
    buttons = [build() for build in menu_buttons.BUTTONS]
    room = room_art.build_room()
    parts = [p for b in buttons for p, _, _ in b.Parts]
    return [
        contact_sheet("sheet_ui", ui_art.all_pictures() + win_art.all_pictures()),
        contact_sheet("sheet_buttons", [b.Base for b in buttons], cell=320, columns=3),
        contact_sheet("sheet_button_parts", parts, cell=140, columns=8),
        contact_sheet("sheet_room_objects", [o.Sprite for o in room.Objects] + [o.Place for o in room.Objects],
                      cell=300, columns=6, background="#FFE8CF"),
        menu_screen(buttons, 0), menu_screen(buttons, 1),
        room_screen(room, 0), room_screen(room, 6), room_screen(room, len(room.Objects)),
        win_screen(),
    ] + drag_scenes() + other_scenes()


def drag_scenes():
    """Every shape board and dish at every screen shape, at its start and with all pieces in; the
    further Food, Sorting and Memory scenes with the frames of the screen shapes drawn over."""
    import cooking_art
    import forms_art
    import make_all
    out = []
    for folder, build in [("forms", forms_art.build), ("cooking", cooking_art.build)] + make_all.SCENES:
        pictures, layout, *_ = build()
        if folder.split("/")[0] in ("food", "sorting", "memory"):
            out += scene_previews(folder, pictures, layout)
        else:
            out += drag_scene_previews(folder.replace("/", "_"), pictures, layout)
    return out


def other_scenes():
    """The Place room's kitchen and bathroom and the Colors garden and seaside, each at its start,
    half way and at its end, and its start with the screen shapes drawn over it."""
    out = []
    for name, build in (("kitchen", kitchen_art.build_room), ("bathroom", bathroom_art.build_room)):
        room = build()
        out.append(contact_sheet(f"sheet_{name}_objects", [o.Sprite for o in room.Objects]
                                 + [o.Place for o in room.Objects], cell=300, columns=6, background="#FFE8CF"))
        screens = [room_screen(room, placed, name) for placed in (0, 6, len(room.Objects))]
        cast = {"kitchen": kitchen_art.CAST, "bathroom": bathroom_art.CAST}[name]
        out += screens + [shapes_screen(screens[0], room_kit.room_visitor_box(cast),
                                        room_kit.room_onlooker_boxes(cast), room_kit.VIEW)]
    for name, build in (("garden", garden_art.build), ("seaside", seaside_art.build)):
        pictures, layout = build()
        out.append(contact_sheet(f"sheet_{name}_things", pictures[1:], cell=240, columns=6))
        screens = [colors_screen(pictures, layout, name, landed) for landed in (0, 1, 3)]
        out += screens + [shapes_screen(screens[0], room_kit.visitor_box(colors_kit.VISITOR_HEIGHT,
                                                                         colors_kit.JUMP_IN_X),
                                        room_kit.onlooker_boxes())]
    return out
