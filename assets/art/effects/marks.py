"""What stays beside a seat for the rest of a round: ting, the fire of a doubled hand, the starting multiple."""

import math

from artkit import palette as p
from artkit.lettering import lettering, text
from artkit.ornaments import GILT
from artkit.svg import blur, linear, path, picture, rect
from artkit.widgets import round_button

FIRE_FRAMES = 6
TONGUES = 9
MULTIPLES = 2, 4, 8, 16

# Height of the flames, and their outer and inner colour.
FIRES = (27, "#f08a24", "#ffe27a"), (31, "#ee5a1e", "#ffd04d"), (35, "#d9251a", "#ffb63a"), (38, "#9b4df0", "#9fe4ff")


def tongues(height, width, phase, paint):
    def tongue(index):
        x = 18 + 11 * index
        wave = phase + index * 2.4
        top = 42 - height * (0.78 + 0.22 * math.sin(wave)) * (1 - 0.014 * (index - 4) ** 2)
        tip = x + 4 * math.cos(wave)
        return (f"M{x - width} 44C{x - width - 2} {top + 14} {tip} {top + 12} {tip} {top}"
                f"C{tip + 5} {top + 9} {x + width + 2} {top + 16} {x + width} 44Z")

    return path("".join(map(tongue, range(TONGUES))), fill=paint)


def fire(height, outer, inner, phase):
    """Flames behind the plate on which the doubled fan value is written."""
    return picture(
        124, 72,
        rect(8, 30, 108, 34, 16, fill=outer, opacity=0.8, filter=blur(3)),
        tongues(height + 2, 9, phase, linear((0, outer, 0.75), (0.5, outer))),
        tongues(height * 0.68, 5.5, phase + 0.6, inner),
        rect(6, 36, 112, 30, 15, fill=linear(p.LACQUER, p.LACQUER_NIGHT), stroke=GILT, stroke_width=2),
    )


def starting_multiple(multiple):
    """A seal pressed into the felt: white and bold, because it is shown at less than a third of its opacity."""
    return picture(
        72, 36,
        rect(1.5, 1.5, 69, 33, 8, fill="#fff", fill_opacity=0.2, stroke="#fff", stroke_width=3),
        rect(5.5, 5.5, 61, 25, 5, fill="none", stroke="#fff", stroke_width=1.2),
        text(f"{multiple}倍", 36, 18, 23, "#fff", stroke="#fff", stroke_width=1.4),
    )


def frames():
    yield "gamePlay/gameUI/ting", round_button(46, "gold", words="听")
    yield "gamePlay/gameUI/fan", lettering("番", 18)
    for multiple in MULTIPLES:
        yield f"gamePlay/gameUI/x{multiple}", starting_multiple(multiple)
    for level, colours in enumerate(FIRES, 1):
        for step in range(FIRE_FRAMES):
            yield f"gamePlay/actionEffect/fire{level}_{step + 1}", fire(*colours, math.tau * step / FIRE_FRAMES)
