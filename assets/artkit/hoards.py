"""Heaps of gold and the chests that hold them."""

from . import palette as p
from .ornaments import GILT, coin, glow, ingot, sparkle
from .svg import blur, circle, ellipse, line, linear, path, picture, rect, shadow

_LACQUER = linear(p.LACQUER_LIGHT, p.LACQUER, p.LACQUER_DARK)
_RIM = {"stroke": p.GOLD_DEEP, "stroke_width": 1}


def _straps(top, height):
    return "".join(rect(x, top, 9, height, 1.5, fill=GILT, **_RIM) for x in (21, 70))


def _coffer(lid):
    return picture(
        100, 84, ellipse(50, 78, 44, 4, fill="#000", opacity=0.5, filter=blur(1.5)), lid,
        rect(9, 42, 82, 36, 4, fill=_LACQUER, stroke=GILT, stroke_width=2.4), _straps(42, 36),
        rect(6, 39, 88, 7, 2.5, fill=GILT, **_RIM), circle(50, 50, 10.5, fill=GILT, **_RIM),
        circle(50, 48.5, 2.8, fill=p.LACQUER_NIGHT), line("M50 49V55", p.LACQUER_NIGHT, 2.4))


def closed_chest():
    """100 x 84."""
    dome = path("M9 42V32Q9 12 30 12H70Q91 12 91 32V42Z", fill=_LACQUER, stroke=GILT, stroke_width=2.4)
    return _coffer(dome + line("M35 19H65", "#fff", 3, opacity=0.3) + _straps(11.5, 30))


def open_chest():
    """100 x 84, brimming."""
    lid = path("M11 42L16 8Q17 3 23 3H77Q83 3 84 8L89 42Z", fill=linear(p.LACQUER_DARK, p.LACQUER_NIGHT), stroke=GILT,
               stroke_width=2.4)
    coins = "".join(coin(20).centred(x, y) for x, y in ((32, 28), (68, 28), (20, 37), (80, 37), (36, 39), (64, 39)))
    return _coffer(lid + glow(76).centred(50, 36) + coins + ingot(42).centred(50, 27))


def hoard(rank):
    """More gold with each rank, 0 to 5; 130 x 110."""
    pieces = [
        [(coin(44), 48, 64), (coin(50), 80, 68)],
        [(coin(38), 65, 42), (coin(38), 44, 58), (coin(38), 86, 58), (coin(34), 28, 80), (coin(34), 102, 80),
         (coin(44), 65, 78)],
        [(coin(32), 26, 78), (coin(32), 104, 78), (ingot(86), 65, 64)],
        [(ingot(64), 65, 44), (ingot(62), 35, 76), (ingot(62), 95, 76)],
        [(closed_chest(), 65, 52), (coin(28), 18, 86), (ingot(44), 104, 86)],
        [(open_chest().scaled(1.1), 65, 50), (ingot(46), 25, 90), (ingot(46), 105, 90), (coin(24), 65, 94)],
    ][rank]
    glitter = [(108, 26, 16), (20, 32, 13), (120, 56, 10)][:1 + rank // 2]
    return picture(130, 110, glow(110).centred(65, 55, opacity=0.55),
                   *(piece.centred(x, y, filter=shadow()) for piece, x, y in pieces),
                   *(sparkle(size).centred(x, y) for x, y, size in glitter))
