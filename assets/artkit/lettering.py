"""Brush lettering: plain text, and outlined display text in a few inks."""

import math
from dataclasses import dataclass
from xml.sax.saxutils import escape

from . import palette as p
from .svg import element, group, linear, picture

FONT = "LXGW WenKai"
_BASELINE = 0.355  # from the middle of a Chinese character down to its baseline, in ems
_LATIN_ADVANCE = 0.6  # ems; exact for digits


@dataclass(frozen=True)
class Ink:
    top: str
    bottom: str
    outline: str


GOLD_INK = Ink(p.GOLD_PALE, "#f0b53a", "#4d2408")
IVORY_INK = Ink("#ffffff", "#f6e7bf", "#2a1a10")
RED_INK = Ink("#ff7a55", "#c4161a", "#fff0c8")
JADE_INK = Ink("#e2ffe9", "#58d08e", p.JADE_NIGHT)
SKY_INK = Ink("#f0fbff", p.SKY, "#0c2a4a")
SLATE_INK = Ink("#f2f5f5", "#a3b0b3", "#20282b")
PLUM_INK = Ink("#f8eeff", p.PLUM, "#2c1447")


def text_width(words, size, spacing=0):
    return sum(size * (_LATIN_ADVANCE if letter.isascii() else 1) + spacing for letter in words) - spacing


def text(words, x, y, size, fill=p.IVORY, anchor="middle", spacing=0, **attributes):
    """One line whose middle is at height y. The anchor is "start", "middle" or "end"."""
    return element("text", escape(words), x=x, y=y + size * _BASELINE, font_family=FONT, font_weight="bold",
                   font_size=size, text_anchor=anchor, letter_spacing=spacing or None, fill=fill,
                   text_rendering="geometricPrecision", **attributes)


def display_text(words, x, y, size, ink=GOLD_INK, anchor="middle", spacing=0):
    """Heavier text with an outline and a little depth, for titles, buttons and banners."""
    rim = 1.5 + size * 0.1

    def layer(paint, weight, drop=0, **attributes):
        return text(words, x, y + drop, size, paint, anchor, spacing, stroke=paint, stroke_width=weight,
                    stroke_linejoin="round", **attributes)

    return group(layer("#000", rim, drop=0.6 + size * 0.03, opacity=0.4), layer(ink.outline, rim),
                 layer(linear((0.25, ink.top), (0.8, ink.bottom)), size * 0.022))


def lettering(words, size, ink=GOLD_INK, spacing=0):
    """Display text as a picture of its own."""
    width, height = math.ceil(text_width(words, size, spacing) + size * 0.2 + 4), math.ceil(size * 1.25 + 4)
    return picture(width, height, display_text(words, width / 2, height / 2 - 1, size, ink, spacing=spacing))
