"""The game's icon for a desktop's menus: the window's icon as a drawing and at the sizes that menus ask for."""

from .package import generated
from .sheets import render

# The sizes of the hicolor theme that desktops look in first; the drawing itself serves every other size.
SIZES = (16, 24, 32, 48, 64, 128, 256)
NAME = "mahjong"


def build(sources, package):
    (drawing,) = (picture for name, picture in generated(sources.glob("*.py"), "frames") if name == "icon")
    document = drawing.document()
    package.write(f"scalable/apps/{NAME}.svg", document.encode())
    for size in SIZES:
        image = package.cached(document + f"@{size}", ".png", lambda path, size=size: render(document, (size, size), path))
        package.copy(f"{size}x{size}/apps/{NAME}.png", image)
