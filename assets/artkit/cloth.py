"""The playing table: a cloth between two lacquer rails."""

from . import palette as p
from .ornaments import GILT, cloud, felt, fret_corners, lattice
from .svg import circle, group, linear, mirrored, path, picture, rect

RAIL = 40
CENTRE = 400, 221
WALL_TOPS = 93, 311


def _rail():
    """The upper one, with the shadow it casts."""
    return (rect(0, RAIL, 800, 10, fill=linear((0, "#000", 0.4), (1, "#000", 0)))
            + rect(0, 0, 800, RAIL, fill=linear("#2c0809", "#5c1411", "#430d0d"))
            + rect(0, 0, 800, RAIL, fill=lattice(p.GOLD, 20), opacity=0.05)
            + rect(0, RAIL - 1, 800, 2, fill=GILT))


def _medallion():
    x, y = CENTRE
    petals = "".join(f"a58 58 0 0 0 {dx * 58} {dy * 58}" for dx, dy in ((1, 1), (-1, 1), (-1, -1), (1, -1)))
    rings = group(circle(x, y, 74, stroke_width=2.5), circle(x, y, 68), circle(x, y, 58),
                  path(f"M{x} {y - 58}{petals}"), rect(x - 11, y - 11, 22, 22, 2),
                  fill="none", stroke=p.GOLD_LIGHT, stroke_width=1.2)
    return group(rings, mirrored(cloud(p.GOLD_LIGHT).at(x + 86, y - 22, 0.9), x), opacity=0.11)


def _wall_bed(top):
    """The dark strip that a row of the wall stands on."""
    return rect(CENTRE[0] - 172, top, 344, 38, 6, fill="#000", fill_opacity=0.2)


def table(colours):
    """`colours` run from the lit middle of the cloth to its vignette."""
    x, y = CENTRE
    discards = x - 208, y - 87, 416, 174
    return picture(
        800, 480,
        felt(colours=colours).at(),
        rect(*discards, 10, fill="#000", fill_opacity=0.09, stroke=p.GOLD_LIGHT, stroke_opacity=0.16),
        group(fret_corners(x - 201, y - 80, 402, 160, p.GOLD_LIGHT, 11), opacity=0.16),
        _medallion(), *map(_wall_bed, WALL_TOPS),
        _rail(), group(_rail(), transform="translate(0 480) scale(1 -1)"),
    )
