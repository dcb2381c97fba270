"""The one set of panel and button shapes. Each fills the size it is given, its shadow included."""

from . import palette as p
from .lettering import GOLD_INK, Ink, display_text, text, text_width
from .ornaments import GILT, fret_corners, icon, lattice
from .svg import blur, circle, clip, linear, mirrored, path, picture, radial, rect

# Top, middle and bottom of a button's face.
TONES = {
    "red": (p.LACQUER_LIGHT, p.LACQUER, p.LACQUER_DARK),
    "jade": (p.JADE_LIGHT, p.JADE, p.JADE_DARK),
    "gold": ("#ffe9a3", "#f3bd45", "#cf8a1f"),
    "blue": ("#4f9bd6", "#27629f", "#173f70"),
    "slate": ("#8d999b", p.SLATE, p.SLATE_DARK),
}

# Middle and edge of a panel's ground, and the colour of the ornament on it.
GROUNDS = {
    "jade": (p.JADE_DARK, "#082d25", p.GOLD),
    "red": ("#93201b", "#55100f", p.GOLD),
    "paper": (p.IVORY, p.IVORY_SHADE, p.GOLD_DARK),
}

TITLE_HEIGHT = 44
SMALLEST_TEXT = 14


def _drop_shadow(x, y, width, height, radius, spread):
    return rect(x, y + spread, width, height, radius, fill="#000", opacity=0.5, filter=blur(spread * 0.6))


def _gloss(x, y, width, height, radius):
    return rect(x, y, width, height, radius, fill=linear((0, "#fff", 0.34), (1, "#fff", 0.04)))


def _caption(words, x, y, size, tone):
    spacing = size * 0.08 if len(words) > 1 else 0
    if tone == "gold":
        return (text(words, x, y + 1, size, p.GOLD_PALE, spacing=spacing, opacity=0.8)
                + text(words, x, y, size, p.LACQUER_DARK, spacing=spacing, stroke=p.LACQUER_DARK, stroke_width=0.5))
    return display_text(words, x, y, size, Ink("#ffffff", p.GOLD_LIGHT, TONES[tone][2]), spacing=spacing)


def _emblem(name, size, tone):
    return icon(name, size, p.LACQUER_DARK) if tone == "gold" else icon(name, size, outline=TONES[tone][2])


def button(words, width=140, height=50, tone="red", size=None, icon_name=None):
    """Red is the main action, jade the others, gold what gives coins, slate what is switched off."""
    face_width, face_height = width - 6, height - 7
    radius = min(face_height / 2, 14)
    size = size or max(SMALLEST_TEXT, min(face_height * 0.52, (face_width - 18) / max(text_width(words, 1.08), 1)))
    middle = 2 + face_height / 2
    lead = size * 1.2 if icon_name else 0
    left = (width - text_width(words, size * 1.08) - lead) / 2
    return picture(
        width, height,
        _drop_shadow(3, 2, face_width, face_height, radius, 2),
        rect(3, 2, face_width, face_height, radius, fill=GILT, stroke=p.GOLD_DEEP, stroke_width=0.8),
        rect(5.2, 4.2, face_width - 4.4, face_height - 4.4, radius - 2, fill=linear(*TONES[tone]),
             stroke=TONES[tone][2], stroke_width=0.8),
        _gloss(7, 5.6, face_width - 8, face_height * 0.4, radius - 3.5),
        _emblem(icon_name, size * 1.1, tone).centred(left + size / 2, middle) if icon_name else "",
        _caption(words, (width + lead) / 2, middle, size, tone) if words else "",
    )


def round_button(size=48, tone="jade", icon_name=None, words=""):
    """A disc with an icon, or with one or two characters."""
    x, y, radius = size / 2, size / 2 - 1, size / 2 - 3.5
    inner = radius - 1.6 - size * 0.015
    return picture(
        size, size,
        circle(x, y + 2, radius, fill="#000", opacity=0.5, filter=blur(1.1)),
        circle(x, y, radius, fill=GILT, stroke=p.GOLD_DEEP, stroke_width=0.8),
        circle(x, y, inner, fill=radial(*TONES[tone], centre=(0.5, 0.25), radius=0.8), stroke=TONES[tone][2],
               stroke_width=0.8),
        _gloss(x - inner * 0.66, y - inner * 0.92, inner * 1.32, inner * 0.8, inner * 0.62),
        _emblem(icon_name, inner * 1.3, tone).centred(x, y) if icon_name else "",
        _caption(words, x, y, inner * (1.25 if len(words) == 1 else 0.8), tone) if words else "",
    )


def title_plaque(words, width=None, tone="red"):
    """A pointed lacquer plaque, TITLE_HEIGHT high."""
    width = width or text_width(words, 24, 4) + 96

    def outline(inset):
        left, right, top, bottom = 2 + inset * 1.6, width - 2 - inset * 1.6, 2 + inset, 39 - inset
        return (f"M{left} 20.5Q{left + 9} 19 {left + 10} 12Q{left + 11} {top} {left + 24} {top}H{right - 24}"
                f"Q{right - 11} {top} {right - 10} 12Q{right - 9} 19 {right} 20.5Q{right - 9} 22 {right - 10} 29"
                f"Q{right - 11} {bottom} {right - 24} {bottom}H{left + 24}Q{left + 11} {bottom} {left + 10} 29"
                f"Q{left + 9} 22 {left} 20.5Z")

    return picture(
        width, TITLE_HEIGHT,
        path(outline(0), fill="#000", opacity=0.5, transform="translate(0 2)", filter=blur(1.2)),
        path(outline(0), fill=GILT, stroke=p.GOLD_DEEP, stroke_width=0.8),
        path(outline(2.4), fill=linear(*TONES[tone])),
        mirrored(path("M28 16.5l4 4l-4 4l-4 -4z", fill=p.GOLD), width / 2),
        display_text(words, width / 2, 20, 24, GOLD_INK, spacing=4) if words else "",
    )


def panel(width, height, title="", ground="jade"):
    """A dialog's ground in a lacquer and gold frame. Keep contents 26 from the edges, and 54 below a title."""
    top = 20 if title else 4
    middle, edge, ornament = GROUNDS[ground]

    def box(inset):
        return 6 + inset, top + inset, width - 12 - 2 * inset, height - top - 9 - 2 * inset

    return picture(
        width, height,
        _drop_shadow(*box(0), 16, 3.5),
        rect(*box(0), 16, fill=GILT, stroke=p.GOLD_DEEP, stroke_width=0.8),
        rect(*box(1.8), 14.5, fill=linear(p.LACQUER, p.LACQUER_DARK)),
        rect(*box(7), 10, fill=radial(middle, edge, centre=(0.5, 0.35), radius=0.85), stroke=p.GOLD, stroke_width=1.2),
        rect(*box(8), 9, fill=lattice(ornament), opacity=0.05),
        fret_corners(*box(13), colour=ornament, size=10),
        title_plaque(title).centred(width / 2, TITLE_HEIGHT / 2 + 1) if title else "",
    )


def card(width, height, ground="jade", radius=12):
    """A lighter panel with a gold rim alone: rooms, side panels, hints."""
    middle, edge, ornament = GROUNDS[ground]
    box = 3, 2, width - 6, height - 7
    return picture(
        width, height,
        _drop_shadow(*box, radius, 2),
        rect(*box, radius, fill=linear(middle, edge), stroke=GILT, stroke_width=2),
        rect(7, 6, width - 14, height - 15, radius - 4, fill="none", stroke=ornament, stroke_width=0.6, opacity=0.45),
    )


def well(width, height, radius=8, opacity=0.55):
    """A dark, see-through ground for text, lists and figures."""
    return picture(width, height, rect(0.5, 0.5, width - 1, height - 1, radius, fill=p.JADE_NIGHT, fill_opacity=opacity,
                                       stroke=p.GOLD, stroke_opacity=0.4))


def text_field(width, height=38, focused=False):
    box = 1.5, 1.5, width - 3, height - 3
    return picture(
        width, height,
        rect(*box, 7, fill=linear((0, p.IVORY_SHADE), (0.25, p.IVORY), (1, p.IVORY))),
        rect(*box, 7, fill="none", stroke="#ffc933" if focused else p.GOLD_DARK, stroke_width=3 if focused else 1.2),
    )


def bar(width, height=12, tone="gold"):
    """The filling of a progress bar; its track is a `well`."""
    return picture(width, height, rect(0, 0, width, height, height / 2, fill=linear(*TONES[tone])),
                   _gloss(2, 1, width - 4, height * 0.4, height * 0.2))


def badge(words, width, height=24, tone="red"):
    """A small flat label."""
    return picture(
        width, height,
        rect(0.8, 0.8, width - 1.6, height - 1.6, height / 2 - 0.8, fill=linear(*TONES[tone]), stroke=p.GOLD,
             stroke_width=1.2),
        text(words, width / 2, height / 2, max(SMALLEST_TEXT, height * 0.6),
             p.LACQUER_DARK if tone == "gold" else p.GOLD_PALE),
    )


def framed(portrait, size, radius=None):
    """A square picture in a gold frame; a radius of half the size makes it round."""
    radius = size * 0.18 if radius is None else radius
    box = 1.5, 1.5, size - 3, size - 3
    return picture(
        size, size,
        picture(size, size, portrait.at(scale=size / portrait.width)).at(clip_path=clip(rect(*box, radius))),
        rect(*box, radius, fill="none", stroke=p.GOLD_DEEP, stroke_width=3),
        rect(*box, radius, fill="none", stroke=GILT, stroke_width=2),
    )
