"""Rasterises the drawings and packs each folder of them into a sheet: a list of frames and its pages, the PNGs."""

import base64
import math
from itertools import chain
from xml.sax.saxutils import escape

from artkit.svg import Picture, load_svg

from .package import generated, in_parallel, run, unique

FOLDER = "resource/textures"
STAND_ALONE = "textures"  # the folder whose pictures are not packed
PIXELS_PER_POINT = 2
GUTTER = 4  # pixels; keeps neighbours apart even in a half-size copy
WIDTHS_TRIED = 1024  # pixels beyond the widest frame
# The game decodes a page when it first draws one of its frames, so this bounds both the pause and the memory.
PAGE_PIXELS = 200_000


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
    """Places the frames, tallest first, on shelves of the given width. Answers their boxes: x, y, width, height."""
    boxes, shelves, height = {}, [], 0
    for name, (frame_width, frame_height) in sorted(sizes.items(), key=lambda item: (-item[1][1], item[0])):
        shelf = next((shelf for shelf in shelves if shelf["x"] + frame_width <= width), None)
        if shelf is None:
            shelf = {"x": 0, "y": height}
            shelves.append(shelf)
            height += frame_height + GUTTER
        boxes[name] = shelf["x"], shelf["y"], frame_width, frame_height
        shelf["x"] += frame_width + GUTTER
    return boxes


def extent(boxes):
    return max(x + width for x, _, width, _ in boxes.values()), max(y + height for _, y, _, height in boxes.values())


def pack(sizes):
    """The arrangement with the least area."""
    widest = max(width for width, _ in sizes.values())
    arrangements = (shelve(sizes, width) for width in range(widest, widest + WIDTHS_TRIED, 64))
    return min(arrangements, key=lambda boxes: math.prod(extent(boxes)))


def paginate(sizes):
    """Deals the frames onto pages in the order of their names, which keeps those together that are shown together."""
    pages, room = [], 0
    for name, size in sorted(sizes.items()):
        if math.prod(size) > room:
            pages.append({})
            room = PAGE_PIXELS
        pages[-1][name] = size
        room -= math.prod(size)
    return pages


def write_sheet(sheet, pictures, images, package):
    pages = paginate({name: pixel_size(picture) for name, picture in pictures.items()})
    files = [f"{sheet}.png"] + [f"{sheet}.{number}.png" for number in range(2, len(pages) + 1)]
    boxes = {file: pack(sizes) for file, sizes in zip(files, pages)}
    for file, image in in_parallel(lambda page: compose(page, images, package), boxes).items():
        package.copy(f"{FOLDER}/{file}", image)
    package.write(f"{FOLDER}/{sheet}.plist", frame_list(boxes).encode())


def compose(boxes, images, package):
    if len(boxes) == 1:
        return images[next(iter(boxes))]

    def make(path):
        body = "".join(
            f'<image x="{x}" y="{y}" width="{width}" height="{height}" '
            f'href="data:image/png;base64,{base64.b64encode(images[name].read_bytes()).decode()}"/>'
            for name, (x, y, width, height) in boxes.items()
        )
        render(Picture(*extent(boxes), body).document(), extent(boxes), path)

    return package.cached(repr([(images[name].name, box) for name, box in boxes.items()]), ".png", make)


def frame_list(pages):
    entry = (
        "  <key>%s</key><dict><key>page</key><string>%s</string>"
        "<key>frame</key><string>{{%d,%d},{%d,%d}}</string></dict>\n"
    )
    entries = "".join(entry % (escape(name), file, *box) for file, boxes in pages.items() for name, box in boxes.items())
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<plist version="1.0"><dict><key>frames</key><dict>\n{entries}</dict></dict></plist>\n'
    )
