"""Writes every picture under assets/pictures/ and the two layout files.

Run from anywhere: python3 tools/art/make_all.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import bathroom_art  # noqa: E402
import beach_art  # noqa: E402
import colors_art  # noqa: E402
import farmyard_art  # noqa: E402
import cooking_art  # noqa: E402
import forms_art  # noqa: E402
import forms_puzzle_art  # noqa: E402
import forms_train_art  # noqa: E402
import hallway_art  # noqa: E402
import food_art  # noqa: E402
import fruit_salad_art  # noqa: E402
import garden_art  # noqa: E402
import kitchen_art  # noqa: E402
import layouts  # noqa: E402
import memory_art  # noqa: E402
import memory_garden_art  # noqa: E402
import memory_kitchen_art  # noqa: E402
import menu_art  # noqa: E402
import menu_buttons  # noqa: E402
import parental_art  # noqa: E402
import party_art  # noqa: E402
import playroom_art  # noqa: E402
import menu_panels_art  # noqa: E402
import room_art  # noqa: E402
import sizes_art  # noqa: E402
import sizes_bath_art  # noqa: E402
import sizes_garden_art  # noqa: E402
import soup_art  # noqa: E402
import sorting_art  # noqa: E402
import search_art  # noqa: E402
import search_bedroom_art  # noqa: E402
import seaside_art  # noqa: E402
import ui_art  # noqa: E402
import win_art  # noqa: E402

# The scenes of a game beyond its first, each in a folder of its own with its layout file.
SCENES = [("forms/train", forms_train_art.build), ("forms/animal_puzzle", forms_puzzle_art.build),
          ("cooking/soup", soup_art.build), ("cooking/fruit_salad", fruit_salad_art.build)]
SCENES += [(module.FOLDER, module.build) for module in (farmyard_art, party_art, playroom_art, hallway_art,
                                                               memory_kitchen_art, memory_garden_art)]

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
PICTURES = os.path.join(ROOT, "assets", "pictures")


def write_text(relative, text):
    target = os.path.join(PICTURES, relative)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", encoding="utf-8") as out:
        out.write(text)
    return target


def write_picture(pic):
    return write_text(pic.Name + ".svg", pic.svg())


def main():
    buttons = [build() for build in menu_buttons.BUTTONS]
    room = room_art.build_room()
    pictures = ui_art.all_pictures() + win_art.all_pictures() + menu_art.all_pictures()
    pictures += parental_art.all_pictures()
    pictures += menu_panels_art.all_pictures()
    for button in buttons:
        pictures.append(button.Base)
        pictures.extend(part for part, _, _ in button.Parts)
    pictures.append(room.Room)
    for item in room.Objects:
        pictures.extend([item.Sprite, item.Place])
    pictures += food_art.all_pictures()
    written = [write_picture(p) for p in pictures]
    written.append(write_text("menu/layout.json", layouts.to_json(layouts.menu_layout(buttons))))
    written.append(write_text("placeroom/layout.json", layouts.to_json(layouts.room_layout(room))))
    # the Place room's other rooms, each in a folder of its own
    for folder, module in (("placeroom/kitchen", kitchen_art), ("placeroom/bathroom", bathroom_art)):
        other = module.build_room()
        written.append(write_picture(other.Room))
        written += [write_picture(p) for item in other.Objects for p in (item.Sprite, item.Place)]
        written.append(write_text(f"{folder}/layout.json", layouts.to_json(module.layout(other))))
    # the games that keep their pictures and layout in one module each
    for game, build in (("colors", colors_art.build), ("forms", forms_art.build),
                        ("cooking", cooking_art.build), ("sorting", sorting_art.build),
                        ("sizes", sizes_art.build), ("sizes/bath", sizes_bath_art.build),
                        ("sizes/garden", sizes_garden_art.build),
                        ("colors/garden", garden_art.build), ("colors/seaside", seaside_art.build)):
        game_pictures, layout, *files = build()
        written += [write_picture(p) for p in game_pictures]
        written += [write_text(name, text) for extra in files for name, text in extra.items()]
        written.append(write_text(f"{game}/layout.json", layouts.to_json(layout)))
    for folder, build in SCENES:
        scene_pictures, layout, *files = build()
        written += [write_picture(p) for p in scene_pictures]
        written += [write_text(name, text) for extra in files for name, text in extra.items()]
        written.append(write_text(f"{folder}/layout.json", layouts.to_json(layout)))
    written += memory_art.write_all(write_text, write_picture)
    written += search_art.write_all(write_text, write_picture)
    written += beach_art.write_all(write_text, write_picture)
    written += search_bedroom_art.write_all(write_text, write_picture)
    written.append(write_text("food/layout.json", layouts.to_json(food_art.layout())))
    print(f"{len(written)} files written under {PICTURES}")


if __name__ == "__main__":
    main()
