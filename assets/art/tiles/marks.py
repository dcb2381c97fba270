"""What is shown on a tile: the mark of the newest discard, and the burst and cracks of the winning tile."""

import math

from artkit import palette as p
from artkit.ornaments import glow, rays, sparkle
from artkit.svg import blur, circle, group, line, linear, path, picture, rect

PULSE_FRAMES = 8
BURST_FRAMES = 10
BURST_SIZE = 150
BURST_CENTRE = 75, 92
POINTER_ROOM = 6

CRACKS = ("M52 48L44 36L47 24L38 12L40 2M52 48L66 40L74 27L92 22M52 48L64 58L80 60L95 74M52 48L50 64L56 78L50 97"
          "M52 48L36 54L24 66L6 68M52 48L34 42L20 32L5 34M47 24L58 16M80 60L86 50M24 66L26 80")
BOLT = "M84 0L66 30L80 34L62 62L76 64L75 92"


def newest_mark(width, face_height, thickness, phase):
    """A glowing rim round the face, and a pointer that dips onto it."""
    strength = 0.5 - 0.5 * math.cos(math.tau * phase)
    x, tip = width / 2, 7.5 + 2 * strength
    return picture(
        width, POINTER_ROOM + face_height + thickness,
        rect(1.3, POINTER_ROOM + 1, width - 2.6, face_height - 1.5, 3.6, fill="#ffc62e",
             fill_opacity=0.1 + 0.2 * strength, stroke="#ff9412", stroke_width=2.2),
        path(f"M{x - 6} {tip - 7}h12l-6 7.5z", fill=linear("#ff6a3c", p.LACQUER), stroke=p.GOLD_PALE, stroke_width=1,
             stroke_linejoin="round"),
    )


def cracks(width, height, thickness):
    fitted = f"scale({width / 100} {(height - thickness) / 100})"
    return picture(width, height, group(line(CRACKS, "#ffc94d", 6, opacity=0.35, filter=blur(2)),
                                        line(CRACKS, p.GOLD_DARK, 1.2, opacity=0.7), transform=fitted))


def burst(progress, with_bolt):
    x, y = BURST_CENTRE
    spread, fade = 1 - (1 - progress) ** 2, min(1, 2.2 * (1 - progress))
    sparks = (sparkle(22 - 10 * progress).centred(x + 48 * spread * math.cos(turn), y + 48 * spread * math.sin(turn))
              for turn in (math.tau * (step + 0.3) / 7 for step in range(7)))
    bolt = line(BOLT, p.SKY, 9, filter=blur(2.5)) + line(BOLT, "#fff", 3.5) if with_bolt and progress < 0.5 else ""
    return picture(BURST_SIZE, BURST_SIZE, group(
        glow(70 + 44 * spread).centred(x, y, opacity=1 - progress),
        rays(114).centred(x, y, 0.4 + 0.6 * spread, rotate=25 * progress, opacity=0.8),
        circle(x, y, 14 + 38 * spread, fill="none", stroke=p.GOLD_LIGHT, stroke_width=5 - 4 * progress),
        *sparks, bolt, opacity=fade))


def frames():
    for index in range(PULSE_FRAMES):
        yield f"tiles/mark/shu{index + 1}", newest_mark(32, 38, 5, index / PULSE_FRAMES)
        yield f"tiles/mark/heng{index + 1}", newest_mark(39, 29, 8, index / PULSE_FRAMES)
    for index in range(BURST_FRAMES):
        progress = (index + 0.5) / BURST_FRAMES
        yield f"tiles/burst/flash{index + 1}", burst(progress, with_bolt=False)
        yield f"tiles/burst/bolt{index + 1}", burst(progress, with_bolt=True)
    yield "tiles/tile/mask/zhalie", cracks(32, 45, 7)
    yield "tiles/tile/mask/zhalie_heng", cracks(39, 37, 8)
    yield "tiles/tile/mask/zhalie_big", cracks(54, 78, 12)
