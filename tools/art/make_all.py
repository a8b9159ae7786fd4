"""Writes every picture under assets/pictures/ and the two layout files.

Run from anywhere: python3 tools/art/make_all.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import layouts  # noqa: E402
import menu_art  # noqa: E402
import menu_buttons  # noqa: E402
import menu_panels_art  # noqa: E402
import room_art  # noqa: E402
import ui_art  # noqa: E402
import win_art  # noqa: E402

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
    pictures += menu_panels_art.all_pictures()
    for button in buttons:
        pictures.append(button.Base)
        pictures.extend(part for part, _, _ in button.Parts)
    pictures.append(room.Room)
    for item in room.Objects:
        pictures.extend([item.Sprite, item.Place])
    written = [write_picture(p) for p in pictures]
    written.append(write_text("menu/layout.json", layouts.to_json(layouts.menu_layout(buttons))))
    written.append(write_text("placeroom/layout.json", layouts.to_json(layouts.room_layout(room))))
    print(f"{len(written)} files written under {PICTURES}")


if __name__ == "__main__":
    main()
