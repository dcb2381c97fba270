"""Medals and their trimmings, for whatever is to be celebrated."""

import math

from . import palette as p
from .lettering import GOLD_INK, display_text
from .ornaments import GILT, cloud
from .svg import circle, group, path, picture, radial, shadow
from .widgets import TONES


def around(x, y, radius, count, phase=0.0):
    """Points spaced evenly on a circle; the phase is in steps."""
    return [(x + radius * math.cos(angle), y + radius * math.sin(angle))
            for step in range(count) for angle in [math.tau * (step + phase) / count]]


def rosette(tone):
    """A twelve-lobed medal, 160 across."""
    points = around(80, 78, 68, 12, 0.5)
    lobes = "M{:.1f} {:.1f}".format(*points[-1]) + "".join(f"A24 24 0 0 1 {x:.1f} {y:.1f}" for x, y in points)
    return picture(
        160, 160,
        path(lobes, fill=GILT, stroke=p.GOLD_DEEP, stroke_width=1.2, filter=shadow(2, 1.6)),
        circle(80, 78, 63, fill=radial(*TONES[tone], centre=(0.5, 0.3), radius=0.75), stroke=p.GOLD_DEEP,
               stroke_width=1.5),
        circle(80, 78, 58, fill="none", stroke=p.GOLD_LIGHT, stroke_width=1, opacity=0.6),
    )


def medal(character, tone, size, ink=GOLD_INK):
    return rosette(tone).over(display_text(character, 80, 76, 84, ink)).scaled(size / 160)


def cloud_wings(x, y, reach, scale):
    """A cloud on either side of a point."""
    wing = cloud(p.GOLD_DARK, p.GOLD_PALE).centred(reach, 0, scale)
    return group(wing, group(wing, transform="scale(-1 1)"), transform=f"translate({x} {y})")
