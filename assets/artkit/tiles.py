"""Tiles: ivory bodies with jade backs in four attitudes, and the sixteen faces.

A kind is written as in a hand string: "1" to "9" are the characters, "E", "S", "W", "N" the winds, and "R", "G",
"B" the red, green and blank dragons.
"""

from enum import Enum

from . import palette as p
from .lettering import text
from .svg import Picture, blur, circle, group, line, linear, path, picture, rect

KINDS = "123456789ESWNRGB"

_NUMERALS = dict(zip("123456789", "一二三四五六七八九"))
_HONOURS = {"E": ("東", p.INK), "S": ("南", p.INK), "W": ("西", p.INK), "N": ("北", p.INK),
            "R": ("中", p.INK_RED), "G": ("發", p.INK_GREEN)}
_FACE_SIZE = 50, 64


class Attitude(Enum):
    STANDING = "upright, its face towards the viewer"
    STANDING_AWAY = "upright, its back towards the viewer"
    FACE_UP = "lying on the table"
    FACE_DOWN = "lying on the table, back up"


# Backs are far paler than any cloth, and a hand's paler than a wall's, so that the three are told apart at a glance.
_IVORY_SIDE = "#fffffa", p.IVORY, "#f3ead0"
_SIDE_COLOURS = {Attitude.STANDING: _IVORY_SIDE, Attitude.FACE_UP: _IVORY_SIDE,
                 Attitude.STANDING_AWAY: ("#b4f0cc", "#6dd3a0"), Attitude.FACE_DOWN: ("#6ad6a0", "#3db67f")}


def _engraved(glyph, y, size, colour, stretch=1.0):
    def cut(paint, drop):
        # The rasteriser misplaces middle-anchored text that is stretched.
        return text(glyph, -size / 2, drop, size, paint, "start", stroke=paint, stroke_width=size * 0.028,
                    stroke_linejoin="round")

    return group(cut("#fff", 0.7), cut(colour, 0), transform=f"translate(25 {y}) scale({stretch} 1)")


def _design(kind):
    if kind in _NUMERALS:
        return _engraved(_NUMERALS[kind], 16, 27, p.INK_BLUE, 1.22) + _engraved("萬", 45, 32, p.INK_RED, 1.15)
    if kind in _HONOURS:
        glyph, colour = _HONOURS[kind]
        return _engraved(glyph, 31.5, 46, colour, 0.93)
    return (rect(9, 9, 32, 46, 3, fill="none", stroke=p.INK_BLUE, stroke_width=3.2)
            + line("M18 14.5H32L36 18.5V45.5L32 49.5H18L14 45.5V18.5Z", p.INK_BLUE, 1.4))


def face(kind, width, height, rotate=0):
    """The design alone, as large as fits; `rotate` is 0, 90, 180 or 270."""
    across, down = _FACE_SIZE if rotate % 180 == 0 else reversed(_FACE_SIZE)
    design = Picture(*_FACE_SIZE, _design(kind))
    return picture(width, height, design.centred(width / 2, height / 2, min(width / across, height / down), rotate))


def _thickness(width, height):
    return round(min(width, height) * 0.2, 1)


def face_box(width, height, attitude):
    """(x, y, width, height) of the broad side within a body."""
    thickness = _thickness(width, height)
    standing = attitude in (Attitude.STANDING, Attitude.STANDING_AWAY)
    return 0.5, 0.5 + (thickness if standing else 0), width - 1, height - 1.5 - thickness


def body(width, height, attitude):
    """A tile without its design. Bodies of one size may be laid edge to edge."""
    x, y, side_width, side_height = face_box(width, height, attitude)
    radius = min(width, height) * 0.12
    standing = y > 1
    shows_back = attitude in (Attitude.STANDING_AWAY, Attitude.FACE_DOWN)
    depth = _thickness(width, height) * (-1 if standing else 1)

    # Seen from above, a standing tile's top edge is lit and a lying tile's front edge is in shade.
    ivory_edge, jade_edge = ("#f3ebd2", "#62cf9a") if standing else ("#dfd3b0", "#2fa06e")
    near_edge, far_edge = (jade_edge, ivory_edge) if shows_back else (ivory_edge, jade_edge)
    side = linear(*_SIDE_COLOURS[attitude], direction=(0.3, 1))
    ornament = _back_ornament(x + side_width / 2, y + side_height / 2, min(side_width, side_height), standing)

    def slab(share, paint):
        return rect(x, y + depth * share, side_width, side_height, radius, fill=paint)

    whole = x, 0.5, side_width, height - 1.5, radius
    return picture(
        width, height,
        rect(x, 1.5, side_width, height - 1.7, radius, fill="#000", opacity=0.4, filter=blur(0.3)),
        slab(1, far_edge), slab(0.36 if shows_back else 0.56, near_edge), slab(0, side),
        rect(x + 1.1, y + 0.7, side_width - 2.2, side_height - 1.4, radius * 0.85, fill="none", stroke="#fff",
             stroke_width=0.9, opacity=0.5 if shows_back else 0.9),
        ornament if shows_back else "",
        rect(*whole, fill="none", stroke="#14281e", stroke_width=0.8, opacity=0.85),
    )


def _back_ornament(x, y, size, lit):
    """An inlaid coin, whose gilding shows only on a back that faces the light."""
    radius = size * 0.27
    arcs = "".join(f"a{radius} {radius} 0 0 0 {dx * radius} {dy * radius}"
                   for dx, dy in ((1, 1), (-1, 1), (-1, -1), (1, -1)))
    return group(circle(x, y, radius, fill="none"),
                 path(f"M{x} {y - radius}{arcs}", fill=p.GOLD_LIGHT if lit else "none"),
                 stroke=p.JADE_DARK, stroke_opacity=0.4, stroke_width=size * 0.03)


def tile(kind, width, height, attitude=Attitude.FACE_UP):
    """A body with its design; about 9 wide to 13 high looks right."""
    x, y, side_width, side_height = face_box(width, height, attitude)
    return body(width, height, attitude).over(face(kind, side_width, side_height).at(x, y))
