"""Preview PNGs of the pictures, alone and put together as the game shows them.

python3 tools/art/preview.py [OUT_DIR [NAME_PART]]   (default /tmp/art-preview; only the
previews whose name holds NAME_PART, e.g. "train")

Rasterises with rsvg-convert (or ImageMagick's convert). To see exactly what
the game sees, point ART_RENDER at a command that uses the game's own SVG
reader, written as a template: ART_RENDER="/path/render {svg} {png}".
"""

import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svgkit import Picture, rect, group, num  # noqa: E402


def compose(name, width, height, placements, background=None):
    """placements: (picture, centre_x, centre_y, scale, rotate_degrees) in screen pixels, y down; a
    scene picture drawn beyond its view (its origin left of and above 0, 0) is centred all the same."""
    sheet = Picture(name, width, height)
    if background:
        sheet.add(rect(0, 0, width, height, 0, background, None))
    for pic, cx, cy, scale, angle in placements:
        sheet._defs.append(pic.defs())
        ox, oy = pic.Origin
        transform = (f"translate({num(float(cx))} {num(float(cy))}) rotate({num(float(angle))}) "
                     f"scale({num(float(scale))}) translate({num(-ox - pic.Width / 2)} {num(-oy - pic.Height / 2)})")
        sheet.add(group(pic.body(), transform))
    return sheet


def contact_sheet(name, pictures, cell=240, columns=6, background="#E8E4EC"):
    rows = (len(pictures) + columns - 1) // columns
    placements = []
    for i, pic in enumerate(pictures):
        scale = min(1.0, (cell - 20) / max(pic.Width, pic.Height))
        placements.append((pic, (i % columns + 0.5) * cell, (i // columns + 0.5) * cell, scale, 0))
    return compose(name, columns * cell, rows * cell, placements, background)


def render(pic, out_dir):
    src = os.path.join(out_dir, "svg", pic.Name.replace("/", "_") + ".svg")
    png = os.path.join(out_dir, pic.Name.replace("/", "_") + ".png")
    os.makedirs(os.path.dirname(src), exist_ok=True)
    with open(src, "w", encoding="utf-8") as out:
        out.write(pic.svg())
    template = os.environ.get("ART_RENDER")
    if template:
        command = template.format(svg=src, png=png).split()
    elif shutil.which("rsvg-convert"):
        command = ["rsvg-convert", "-o", png, src]
    else:
        command = ["convert", src, png]
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    return png


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else "/tmp/art-preview"
    only = sys.argv[2] if len(sys.argv) > 2 else ""
    import previews
    for pic in previews.all_previews():
        if only in pic.Name:
            print(render(pic, out_dir))


if __name__ == "__main__":
    main()
