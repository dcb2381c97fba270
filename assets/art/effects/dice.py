"""The white and the blue die, at rest and rolling."""

from artkit import palette as p
from artkit.svg import blur, circle, linear, picture, rect

ROLL = (3, 6, 2, 5, 1, 4, 6, 2)

_CORNERS = (-1, -1), (1, 1), (-1, 1), (1, -1)
PIPS = {1: ((0, 0),), 2: _CORNERS[2:], 3: (*_CORNERS[2:], (0, 0)), 4: _CORNERS, 5: (*_CORNERS, (0, 0)),
        6: (*_CORNERS, (-1, 0), (1, 0))}

# Light and shade of the top, the side, the pips, and the pips of the one and the four.
DICE = {
    "white": ("#ffffff", p.IVORY_SHADE, p.IVORY_DARK, p.INK_BLUE, p.INK_RED),
    "blue": ("#5aa9e6", "#27629f", "#173f70", p.IVORY, p.GOLD_LIGHT),
}


def die(colours, points, turn=0):
    light, shade, side, pip, lucky_pip = colours

    def slab(drop, **paint):
        return picture(42, 42, rect(0, 0, 42, 42, 9, **paint)).centred(30, 28 + drop, rotate=turn)

    pips = (circle(21 + 10.5 * x, 21 + 11 * y, 7.5 if points == 1 else 4.3, fill=lucky_pip if points in (1, 4) else pip)
            for x, y in PIPS[points])
    return picture(60, 66, slab(8, fill="#000", opacity=0.45, filter=blur(1.6)), slab(6, fill=side), slab(3, fill=side),
                   slab(0, fill=linear(light, shade, direction=(0.6, 1)), stroke=light, stroke_width=0.8),
                   picture(42, 42, *pips).centred(30, 28, rotate=turn))


def frames():
    for name, colours in DICE.items():
        for points in PIPS:
            yield f"gamePlay/dice/{name}{points}", die(colours, points)
        roll = ROLL if name == "white" else reversed(ROLL)
        for step, points in enumerate(roll, 1):
            yield f"gamePlay/dice/{name}_roll{step}", die(colours, points, 33 * step)
