"""The seven glyph families of the score and number labels."""

from artkit import lettering as l
from artkit.svg import picture

HEIGHT = 28
FAMILIES = {1: l.GOLD_INK, 2: l.IVORY_INK, 5: l.SLATE_INK, 6: l.RED_INK, 7: l.JADE_INK, 8: l.SKY_INK, 9: l.PLUM_INK}

# Suffix: character, advance, type size, and the height of its middle.
GLYPHS = {
    **{digit: (digit, 16, 25, 13.2) for digit in "0123456789"},
    "qian": ("千", 23, 20, 13.4),
    "wan": ("万", 23, 20, 13.4),
    "yi": ("亿", 23, 20, 13.4),
    "jia": ("+", 17, 25, 13.2),
    "jian": ("−", 17, 25, 13.2),
}


def frames():
    for tag, ink in FAMILIES.items():
        for suffix, (character, width, size, middle) in GLYPHS.items():
            glyph = l.display_text(character, width / 2, middle, size, ink)
            yield f"number/text{tag}_{suffix}", picture(width, HEIGHT, glyph)
