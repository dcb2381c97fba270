"""The game's title, and the emblem that the splash screen shows before it."""

import math

from artkit import palette as p
from artkit.lettering import IVORY_INK, display_text, text
from artkit.ornaments import GILT, cloud, divider, glow, lattice, sparkle
from artkit.scenery import plum_branch, tile_fan
from artkit.svg import group, line, linear, mirrored, path, picture, radial, shadow

TITLE = "二人麻将"


def folding_fan(x, y, inner, outer, spread=68, pleats=18):
    def point(radius, step):
        angle = math.radians(spread * (2 * step / pleats - 1))
        return f"{x + radius * math.sin(angle):.1f} {y - radius * math.cos(angle):.1f}"

    def arc(radius):
        return f"M{point(radius, 0)}A{radius} {radius} 0 0 1 {point(radius, pleats)}"

    leaf = f"{arc(outer)}L{point(inner, pleats)}A{inner} {inner} 0 0 0 {point(inner, 0)}Z"
    shaded = "".join(f"M{point(inner, step)}L{point(outer, step)}L{point(outer, step + 1)}L{point(inner, step + 1)}Z"
                     for step in range(0, pleats, 2))
    return group(
        line("".join(f"M{x} {y}L{point(inner, step)}" for step in range(pleats + 1)), p.GOLD_DARK, 2.6),
        path(leaf, fill=radial(p.LACQUER_LIGHT, p.LACQUER, p.LACQUER_DARK, centre=(0.5, 0.5), radius=0.7)),
        path(leaf, fill=lattice(p.GOLD, 20), opacity=0.16), path(shaded, fill="#000", opacity=0.16),
        line(arc(outer - 9), p.GOLD, 0.9), path(leaf, fill="none", stroke=GILT, stroke_width=3.4, stroke_linejoin="round"),
        filter=shadow(3, 4))


def logo():
    wisp = cloud(p.GOLD_LIGHT, linear(p.JADE_LIGHT, p.JADE_DARK))
    return picture(
        420, 300,
        folding_fan(210, 212, 76, 200), tile_fan("1ERG9", 210, 246, 172, 18.5, 52),
        mirrored(wisp.at(316, 222, 1, filter=shadow()), 210),
        display_text(TITLE, 210, 196, 82, spacing=2),
        divider(210).centred(210, 254), display_text("两人开局 · 随时一盘", 210, 280, 19, IVORY_INK, spacing=3),
        sparkle(30).centred(44, 182), sparkle(22).centred(378, 176), sparkle(18).centred(238, 38),
    )


def emblem():
    return picture(
        300, 240, glow(230).centred(150, 115, opacity=0.5), tile_fan("RG", 150, 330, 228, 20, 86),
        text("以牌会友", 150, 208, 30, p.GOLD_PALE, spacing=12, filter=shadow(1, 2, opacity=0.9)),
    )


def frames():
    yield "home/logo", logo()
    yield "home/emblem", emblem()
    yield "home/branch", plum_branch()
