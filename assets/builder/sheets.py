"""Rasterises the drawings and packs each folder of them into a sheet: a PNG and its list of frames."""

import base64
import math
from itertools import chain
from xml.sax.saxutils import escape

from artkit.svg import Picture, load_svg

from .package import AssetError, generated, in_parallel, run, unique

FOLDER = "resource/textures"
STAND_ALONE = "textures"  # the folder whose pictures are not packed
PIXELS_PER_POINT = 2
GUTTER = 4  # pixels; keeps neighbours apart even in a half-size copy
LONGEST_SIDE = 4096


def build(sources, package):
    for folder in sorted(path for path in sources.iterdir() if path.is_dir()):
        pictures = pictures_in(folder)
        images = in_parallel(lambda picture: rasterise(picture, package), pictures)
        if folder.name == STAND_ALONE:
            for name, image in images.items():
                package.copy(f"{FOLDER}/{name}.png", image)
        elif pictures:
            write_sheet(folder.name, pictures, images, package)


def pictures_in(folder):
    drawn = ((str(path.relative_to(folder).with_suffix("")), load_svg(path)) for path in sorted(folder.rglob("*.svg")))
    return unique(chain(drawn, generated(folder.rglob("*.py"), "frames")), f"{folder.name}: frame")


def pixel_size(picture):
    return math.ceil(picture.width) * PIXELS_PER_POINT, math.ceil(picture.height) * PIXELS_PER_POINT


def render(document, size, path):
    run(["rsvg-convert", "--unlimited", "--width", size[0], "--height", size[1], "--output", path], document.encode())


def rasterise(picture, package):
    document = picture.document()
    return package.cached(document, ".png", lambda path: render(document, pixel_size(picture), path))


def shelve(sizes, width):
    """Places the frames, tallest first, on shelves of the given width. Answers their corners and the sheet's size."""
    corners, shelves, height = {}, [], 0
    for name, (frame_width, frame_height) in sorted(sizes.items(), key=lambda item: (-item[1][1], item[0])):
        shelf = next((shelf for shelf in shelves if shelf["x"] + frame_width <= width), None)
        if shelf is None:
            shelf = {"x": 0, "y": height}
            shelves.append(shelf)
            height += frame_height + GUTTER
        corners[name] = shelf["x"], shelf["y"]
        shelf["x"] += frame_width + GUTTER
    return corners, (max(shelf["x"] for shelf in shelves) - GUTTER, height - GUTTER)


def pack(sheet, sizes):
    """The arrangement with the least area."""
    widest = max(width for width, _ in sizes.values())
    arrangements = [shelve(sizes, width) for width in range(widest, LONGEST_SIDE + 1, 64)]
    fitting = [(corners, size) for corners, size in arrangements if size[1] <= LONGEST_SIDE]
    if not fitting:
        raise AssetError(f'sheet "{sheet}" does not fit {LONGEST_SIDE} x {LONGEST_SIDE} pixels: split it')
    return min(fitting, key=lambda arrangement: math.prod(arrangement[1]))


def write_sheet(sheet, pictures, images, package):
    sizes = {name: pixel_size(picture) for name, picture in pictures.items()}
    corners, sheet_size = pack(sheet, sizes)
    boxes = {name: (*corners[name], *sizes[name]) for name in pictures}

    def compose(path):
        body = "".join(
            f'<image x="{x}" y="{y}" width="{width}" height="{height}" '
            f'href="data:image/png;base64,{base64.b64encode(images[name].read_bytes()).decode()}"/>'
            for name, (x, y, width, height) in boxes.items()
        )
        render(Picture(*sheet_size, body).document(), sheet_size, path)

    recipe = repr([(images[name].name, box) for name, box in boxes.items()])
    package.copy(f"{FOLDER}/{sheet}.png", package.cached(recipe, ".png", compose))
    package.write(f"{FOLDER}/{sheet}.plist", frame_list(boxes).encode())


def frame_list(boxes):
    entries = "".join(
        "  <key>%s</key><dict><key>frame</key><string>{{%d,%d},{%d,%d}}</string></dict>\n" % (escape(name), *box)
        for name, box in boxes.items()
    )
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<plist version="1.0"><dict><key>frames</key><dict>\n{entries}</dict></dict></plist>\n'
    )
