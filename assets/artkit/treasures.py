"""The mini-game's ten symbols, its two lions among them. Each is 100 x 100."""

import math

from . import palette as p
from .lettering import GOLD_INK, display_text
from .medals import around
from .ornaments import GILT, coin, glow, ingot, sparkle
from .portraits import woman
from .svg import circle, ellipse, group, line, linear, mirrored, path, picture, radial, rect, shadow
from .widgets import framed


def _symbol(*children):
    return picture(100, 100, group(*children, filter=shadow(1.6, 1.2, opacity=0.35)))


def _edge(colour, width=1.4):
    return {"stroke": colour, "stroke_width": width, "stroke_linejoin": "round"}


def silver_coin():
    marks = "".join(line("M45 24H55", "#71828f", 4, transform=f"rotate({turn} 50 49)") for turn in range(0, 360, 90))
    return _symbol(
        circle(50, 52, 40, fill="#46535e"),
        circle(50, 49, 40, fill=linear("#ffffff", "#c5d0d8", "#8797a4"), **_edge("#46535e", 1.6)),
        circle(50, 49, 31, fill=linear("#a9b8c3", "#f1f6f9"), **_edge("#71828f", 2)),
        marks, rect(39, 38, 22, 22, 2, fill="#46535e", **_edge("#fff", 2.4)), sparkle(26, "#fff").centred(24, 23))


def gold():
    return _symbol(ingot(94).centred(50, 52), sparkle(26).centred(68, 27))


def pearl():
    ribs = mirrored(line("M50 66L43 13M50 66L28 19M50 66L16 34", "#d9738c", 1.3, opacity=0.8), 50)
    return _symbol(
        path("M34 68Q6 56 8 38Q9 28 17 27Q18 15 30 15Q36 6 50 9Q64 6 70 15Q82 15 83 27Q91 28 92 38Q94 56 66 68Z",
             fill=radial("#fff1ee", "#f9b5bd", "#e9809b", centre=(0.5, 0.9), radius=0.95), **_edge("#a04464")), ribs,
        path("M7 68Q50 52 93 68Q86 90 50 91T7 68Z", fill=linear("#ee94a8", "#b9506f"), **_edge("#a04464")),
        ellipse(50, 69, 38, 9, fill="#ffe3e0"),
        circle(50, 54, 20, fill=radial("#ffffff", "#eef0fb", "#a5b0d4", centre=(0.38, 0.3), radius=0.8),
               **_edge("#7f88ad", 1)),
        sparkle(22, "#fff").centred(42, 45))


def jewel():
    facets = (("M27 20L8 42H33Z", "#5cc0f2"), ("M27 20L33 42L50 20Z", "#b4e9ff"), ("M50 20L33 42H67Z", "#7ad3fb"),
              ("M73 20L67 42L50 20Z", "#4cb0ea"), ("M73 20L92 42H67Z", "#2a86d0"), ("M8 42H33L50 90Z", "#2f8fdc"),
              ("M33 42H67L50 90Z", "#57bdf5"), ("M92 42H67L50 90Z", "#1b5fae"))
    return _symbol(*(path(outline, fill=colour, **_edge("#e6f8ff", 0.7)) for outline, colour in facets),
                   line("M27 20H73L92 42L50 90L8 42Z", p.INK_BLUE, 1.8), sparkle(30, "#fff").centred(30, 24))


def chest():
    wood = {"fill": linear(p.LACQUER_LIGHT, p.LACQUER, p.LACQUER_DARK), **_edge(p.LACQUER_NIGHT)}
    brass = {"fill": GILT, **_edge(p.GOLD_DEEP, 1)}
    heap = ((22, 50), (78, 50), (33, 44), (66, 44), (43, 49), (57, 49))
    return _symbol(
        path("M14 50L10 26Q10 12 26 12H74Q90 12 90 26L86 50Z", **wood),
        path("M20 50L17 28Q17 20 27 20H73Q83 20 83 28L80 50Z", fill=p.LACQUER_NIGHT), glow(76).centred(50, 42),
        ingot(34).centred(50, 35), *(coin(19).centred(x, y) for x, y in heap),
        rect(12, 54, 76, 35, 4, **wood), mirrored(rect(21, 54, 8, 35, **brass), 50), rect(9, 51, 82, 8, 3, **brass),
        circle(50, 66, 10, **brass), path("M48 63a2.6 2.6 0 1 1 4 0l1 8h-6z", fill=p.GOLD_DEEP))


def girl():
    return _symbol(framed(woman(), 88, 44).centred(50, 50))


# Mane, the curls in it, face, brows and beard, nose, outline, and the iris.
_STONE = (("#87969c", "#a7b4b8"), "#4f5c62", ("#e3e9ea", "#aab6ba"), "#f4f7f7", "#6d7b81", "#354046", "#56666d")
_FESTIVE = (("#e23b2a", "#f58a1f", "#23a06b", "#f58a1f"), "#fff0b8", ("#ffe27a", "#f5a723"), "#ffffff", "#d8301f",
            "#6b1a10", "#168a5a")


def _lion(mane, curl, face, fur, nose, outline, iris):
    edge = _edge(outline, 1.2)

    def lock(index, x, y):
        return group(circle(0, 0, 10.5, fill=mane[index % len(mane)], **edge),
                     line("M-5 3A6 6 0 1 1 4 4A3.6 3.6 0 1 1 1.5 -2", curl, 1.3),
                     transform=f"translate({x:.1f} {y:.1f}) rotate({index * 22.5 + 90})")

    half = (circle(25, 27, 8.5, fill=face[1], **edge) + circle(25, 27, 4.4, fill=nose)
            + ellipse(36, 46, 10, 9.5, fill="#fff", **edge) + circle(37.5, 47, 6.4, fill=iris)
            + circle(37.5, 47, 3.8, fill=p.INK) + circle(35.6, 44.6, 1.9, fill="#fff")
            + path("M47 41Q48 33 41 33Q38 28 32 31Q25 29 24 36Q19 38 23 44Q33 32 47 41Z", fill=fur, **edge)
            + ellipse(24.5, 58, 4.5, 3, fill=nose, opacity=0.45)
            + path("M37 69l3 6.5l3 -6.5z", fill="#fff")
            + path("M50 58Q38 54 31 61Q28 69 38 70.5Q47 71 50 65Z", fill=fur, **edge))
    return _symbol(
        *(lock(index, x, y) for index, (x, y) in enumerate(around(50, 50, 36, 16))),
        path("M50 20C74 20 83 36 83 53C83 73 68 83 50 83S17 73 17 53C17 36 26 20 50 20Z",
             fill=radial(*face, centre=(0.5, 0.35), radius=0.7), **edge),
        path("M32 72Q30 84 40 85Q44 93 50 89Q56 93 60 85Q70 84 68 72Z", fill=fur, **edge),
        path("M33 65H67Q66 82 50 82T33 65Z", fill=outline), ellipse(50, 77.5, 8, 4, fill=nose),
        mirrored(half, 50),
        path("M42.5 55Q50 50 57.5 55Q58 61 50 63Q42 61 42.5 55Z", fill=nose, **edge),
        ellipse(48, 55, 2.6, 1.2, fill="#fff", opacity=0.6),
        circle(50, 27, 6, fill=fur, **edge), circle(50, 27, 3.7, fill=iris))


def stone_lion():
    return _lion(*_STONE)


def festive_lion():
    return _lion(*_FESTIVE)


def dragon():
    edge = _edge(p.JADE_NIGHT, 1.2)
    antler = "M41 30Q33 20 31 6M35 19Q27 19 22 13M32 12L38 6"
    half = (path("M34 30Q20 22 9 26Q17 30 17 35Q8 36 3 44Q12 43 16 48Q8 53 7 63Q14 57 21 59Q17 67 20 76Q26 68 36 68Z",
                 fill=linear("#ff9a3c", p.LACQUER), **_edge(p.LACQUER_DARK, 1.2))
            + line(antler, p.GOLD_DEEP, 6.4) + line(antler, p.GOLD_LIGHT, 4))
    features = (path("M28 41Q37 38 45 48Q33 53 28 41Z", fill=p.GOLD_PALE, **edge) + circle(37, 45, 3.3, fill=p.INK)
                + circle(36, 44, 1, fill="#fff")
                + path("M47 46Q42 33 22 32Q26 36 25 40Q38 37 47 46Z", fill=GILT, **_edge(p.GOLD_DEEP, 1))
                + path("M37 72l3 9l3.5 -8z", fill="#fff"))
    snout = (ellipse(43, 63, 3, 2.2, fill=p.JADE_NIGHT)
             + line("M35 65Q20 62 18 76T6 86", p.GOLD_DEEP, 3.4) + line("M35 65Q20 62 18 76T6 86", p.GOLD_LIGHT, 1.8))
    return _symbol(
        mirrored(half, 50),
        path("M38 82L41 94L46 90L50 98L54 90L59 94L62 82Z", fill="#ff9a3c", **_edge(p.LACQUER_DARK, 1)),
        path("M50 22Q72 22 77 42Q79 54 68 62Q70 88 50 88T32 62Q21 54 23 42Q28 22 50 22Z",
             fill=radial("#6fdca4", p.JADE_LIGHT, p.JADE, centre=(0.5, 0.3), radius=0.75), **edge),
        path("M35 68H65Q64 84 50 84T35 68Z", fill=p.LACQUER_DARK), ellipse(50, 80, 6, 3.2, fill=p.LACQUER_LIGHT),
        mirrored(features, 50),
        path("M44 52Q50 49 56 52Q58 56 63 58Q71 64 65 72Q57 76 50 73Q43 76 35 72Q29 64 37 58Q42 56 44 52Z",
             fill=linear("#a5efc6", p.JADE_LIGHT), **edge),
        mirrored(snout, 50), circle(50, 31, 4.5, fill=radial("#ffb199", p.INK_RED), **_edge(p.GOLD_LIGHT, 1.2)))


def fortune():
    def square(side, **paint):
        return rect(50 - side / 2, 50 - side / 2, side, side, 5, transform="rotate(45 50 50)", **paint)

    return _symbol(square(68, fill=GILT, **_edge(p.GOLD_DEEP, 1)), square(61, fill=radial(p.LACQUER_LIGHT, p.LACQUER)),
                   display_text("福", 50, 49, 44, GOLD_INK), sparkle(24).centred(76, 24), sparkle(16).centred(22, 74))


def star(size, **paint):
    corners = "L".join(f"{50 + reach * math.sin(angle):.1f} {53 - reach * math.cos(angle):.1f}"
                       for step in range(10) for reach, angle in [(23 if step % 2 else 46, step * math.tau / 10)])
    return picture(100, 100, path(f"M{corners}Z", stroke_linejoin="round", **paint)).scaled(size / 100)


# The lines of the pay table from the least: picture, the layout's key, and how many stakes three of them pay.
PAY_LINES = (
    (silver_coin, "silverCoinMultiple", 2),
    (gold, "goldMultiple", 3),
    (pearl, "pearlMultiple", 5),
    (jewel, "jewelMultiple", 8),
    (chest, "treasureChestsMultiple", 10),
    (girl, "b_girlMultiple", 20),
    (stone_lion, "grey_jokerMultiple", 30),
    (festive_lion, "flower_jokerMultiple", 50),
    (dragon, "bibcockMultiple", 100),
)
SYMBOLS = (*(draw for draw, _, _ in PAY_LINES), fortune)
