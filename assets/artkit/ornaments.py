"""Motifs that recur on every screen: gilt, clouds, lattice, coins, light, felt, and the icons."""

import math

from . import palette as p
from .svg import circle, ellipse, group, line, linear, mirrored, path, pattern, picture, radial, rect

GILT = linear((0, p.GOLD_PALE), (0.3, p.GOLD), (0.7, p.GOLD_DARK), (1, p.GOLD))


def lattice(colour, size=28):
    """A paint of interlocking coins, for faint backgrounds."""
    centres = [(0, 0), (size, 0), (0, size), (size, size), (size / 2, size / 2)]
    return pattern(size, size, *(circle(x, y, size / 2, fill="none", stroke=colour, stroke_width=0.8)
                                 for x, y in centres))


def cloud(colour=p.GOLD, fill="none"):
    """An auspicious cloud with its tail to the right, 100 x 44."""
    outline = ("M18 40C4 40 0 24 13 20C11 8 25 4 31 11C36 -1 56 1 57 15C67 11 75 19 71 28C80 31 90 30 98 25"
               "C92 38 78 41 64 40Z")
    curls = ("M13 20C21 18 26 25 22 29C19 32 14 29 17 26M31 11C28 20 35 27 42 24C48 21 45 13 40 15C37 17 39 20 41 19"
             "M57 15C51 19 51 28 57 30C61 31 64 27 61 24M30 34C40 31 46 36 56 35")
    return picture(100, 44, path(outline, fill=fill), line(outline + curls, colour, 1.8))


def fret_corners(x, y, width, height, colour=p.GOLD, size=14):
    """A key-fret hook in each corner of a rectangle."""
    hook = line("M0 22V0H22M5 16V5H16V11H10V9M0 16H5M16 0V5", colour, 1.5)
    return "".join(
        group(hook, transform=f"translate({x + dx * width} {y + dy * height}) "
                              f"scale({(1 - 2 * dx) * size / 16} {(1 - 2 * dy) * size / 16})")
        for dx in (0, 1) for dy in (0, 1))


def divider(width, colour=p.GOLD):
    """A rule that fades at both ends, with a lozenge in the middle."""
    fade = linear((0, colour, 0), (0.3, colour, 0.8), (0.7, colour, 0.8), (1, colour, 0), direction=(1, 0))
    return picture(width, 8, rect(0, 3.5, width, 1, fill=fade), path(f"M{width / 2} 0l5 4l-5 4l-5 -4z", fill=colour))


def coin(size=24):
    """A gold cash coin with a square hole."""
    marks = "".join(line("M44 22H56", p.GOLD_DARK, 5, transform=f"rotate({turn} 50 50)") for turn in range(0, 360, 90))
    return picture(
        100, 100,
        circle(50, 52, 47, fill=p.GOLD_DEEP),
        circle(50, 49, 46, fill=linear(p.GOLD_PALE, p.GOLD, p.GOLD_DARK), stroke=p.GOLD_DEEP, stroke_width=2),
        circle(50, 49, 36, fill=linear("#e9ad35", "#ffe488"), stroke=p.GOLD_DARK, stroke_width=2.5),
        group(marks, rect(37, 37, 26, 26, 2, fill=p.GOLD_DEEP, stroke=p.GOLD_PALE, stroke_width=3),
              transform="translate(0 -1)"),
    ).scaled(size / 100)


def ingot(width=60):
    """A boat-shaped gold ingot, five wide to three high."""
    edge = {"stroke": p.GOLD_DEEP, "stroke_width": 1.6, "stroke_linejoin": "round"}
    return picture(
        100, 60,
        path("M3 18Q50 6 97 18Q50 52 3 18Z", fill=p.GOLD_DARK, **edge),
        ellipse(50, 24, 23, 21, fill=radial(p.GOLD_PALE, "#f7c63f", "#d08f1d", centre=(0.38, 0.25), radius=0.8), **edge),
        path("M3 18Q24 33 50 33T97 18Q92 44 74 55Q50 61 26 55Q8 44 3 18Z",
             fill=linear(p.GOLD_LIGHT, "#f4bd35", "#bf7c17"), **edge),
        line("M14 30Q30 39 48 39", p.GOLD_PALE, 2.4, opacity=0.85),
    ).scaled(width / 100)


def glow(size, colour=p.GOLD_LIGHT):
    return picture(size, size, circle(size / 2, size / 2, size / 2,
                                      fill=radial((0, colour, 0.9), (0.45, colour, 0.35), (1, colour, 0))))


def rays(size, colour=p.GOLD_LIGHT, count=16):
    """A sunburst that fades outwards."""
    radius = size / 2

    def rim(step):
        angle = math.pi * (step - 0.5) / count
        return f"{radius + radius * math.cos(angle):.2f} {radius + radius * math.sin(angle):.2f}"

    wedges = "".join(f"M{radius} {radius}L{rim(2 * ray)}L{rim(2 * ray + 1)}Z" for ray in range(count))
    return picture(size, size, path(wedges, fill=radial((0, colour, 0.85), (0.95, colour, 0))))


def sparkle(size, colour=p.GOLD_PALE):
    star = path("M50 2Q55 45 98 50Q55 55 50 98Q45 55 2 50Q45 45 50 2Z", fill=colour)
    return picture(100, 100, glow(70, colour).centred(50, 50), star).scaled(size / 100)


def felt(width=800, height=480, colours=("#23825f", "#14614a", "#08332a")):
    """The cloth: colours from the lit middle to the vignette."""
    weave = pattern(2, 2, rect(0, 0, 1, 1, fill="#fff", opacity=0.022), rect(1, 1, 1, 1, fill="#000", opacity=0.035))
    return picture(width, height, rect(0, 0, width, height, fill=radial(*colours, centre=(0.5, 0.46), radius=0.74)),
                   rect(0, 0, width, height, fill=weave))


_SPEAKER = "M4 9.5H7.5L12 5.5V18.5L7.5 14.5H4Z"
_GEAR = "".join(f"{'L' if step else 'M'}{12 + radius * math.cos(angle):.2f} {12 + radius * math.sin(angle):.2f}"
                for step in range(32)
                for radius, angle in [(9.6 if step % 4 < 2 else 7.2, math.tau * (step - 0.5) / 32)]) + "Z"

# Strokes on a 24 x 24 grid.
ICONS = {
    "back": "M10 5L4 11L10 17M4.5 11H14Q20 11 20 19",
    "close": "M6 6L18 18M18 6L6 18",
    "check": "M5 13L10 18L19 7",
    "plus": "M12 5V19M5 12H19",
    "minus": "M5 12H19",
    "left": "M15 5L8 12L15 19",
    "right": "M9 5L16 12L9 19",
    "up": "M5 15L12 8L19 15",
    "down": "M5 9L12 16L19 9",
    "menu": "M5 7H19M5 12H19M5 17H19",
    "help": "M8 9Q8 4.5 12 4.5T16 8.5Q16 11 12 13V15M12 19.2V19.3",
    "settings": _GEAR + "M14.8 12A2.8 2.8 0 1 0 14.8 12.01",
    "home": "M3.5 12L12 4L20.5 12M6.5 10.5V19.5H17.5V10.5M12 19.5V15",
    "person": "M15.6 8A3.6 3.6 0 1 0 15.6 8.01M5 20Q5 14.5 12 14.5T19 20Z",
    "mail": "M3.5 6H20.5V18H3.5ZM4 6.5L12 13L20 6.5",
    "book": "M12 6.5Q8 4 3.5 5.5V18.5Q8 17 12 19.5Q16 17 20.5 18.5V5.5Q16 4 12 6.5V19.5",
    "smile": "M21 12A9 9 0 1 0 21 12.01M8 14Q12 18.5 16 14M9 9.2V9.8M15 9.2V9.8",
    "refresh": "M19 13A7 7 0 1 1 17 7M18 3V8H13",
    "clock": "M21 12A9 9 0 1 0 21 12.01M12 7V12L15.5 14",
    "lock": "M6 11H18V20H6ZM8.5 11V8A3.5 3.5 0 0 1 15.5 8V11",
    "power": "M12 3.5V11.5M7.5 6.5A7.5 7.5 0 1 0 16.5 6.5",
    "sound_on": _SPEAKER + "M15.5 9Q17.5 12 15.5 15M18.5 6.5Q22.5 12 18.5 17.5",
    "sound_off": _SPEAKER + "M16 9.5L21 14.5M21 9.5L16 14.5",
}


def icon(name, size=24, colour=p.GOLD_PALE, outline=None):
    rim = line(ICONS[name], outline, 4.4, opacity=0.7) if outline else ""
    return picture(24, 24, rim, line(ICONS[name], colour, 2.3)).scaled(size / 24)


def lantern(height=100):
    """A red lantern with its tassel, three wide to five high."""
    ribs = mirrored(line("M27 17Q6 38 27 59M29 17Q19 38 29 59", p.GOLD, 0.8, opacity=0.7), 30)
    return picture(
        60, 100,
        line("M30 0V72", p.GOLD_DARK, 1.4),
        ellipse(30, 38, 28, 23, fill=radial("#ffb257", p.LACQUER_LIGHT, p.LACQUER, radius=0.6)), ribs,
        rect(19, 12, 22, 6, 2, fill=GILT), rect(19, 58, 22, 6, 2, fill=GILT),
        path("M27 73H33L35 98H25Z", fill=linear(p.LACQUER_LIGHT, p.LACQUER)), circle(30, 72, 3.4, fill=GILT),
    ).scaled(height / 100)
