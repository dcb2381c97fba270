"""What flashes up over the table: claims, wins, doublings and the banker."""

import math

from artkit import palette as p
from artkit.lettering import IVORY_INK, RED_INK, SKY_INK, display_text, lettering, text
from artkit.medals import around, cloud_wings, medal, rosette
from artkit.ornaments import glow, rays, sparkle
from artkit.svg import blur, circle, group, line, linear, picture, rect
from artkit.widgets import badge, round_button

FLASH_FRAMES = 9
BANKER_FRAMES = 10
FLAG_FRAMES = 5
MOST_DOUBLINGS = 9
COUNT_SCALES = (0.3, 0.8, 1.15, 1.0)

CLAIM_SIZE = 170  # a banner comes to rest at seven tenths of its size
CLAIMS = (
    ("eat/chi", "吃", "jade", IVORY_INK),
    ("threeCards/peng", "碰", "blue", SKY_INK),
    ("fourCards/gang", "杠", "red", IVORY_INK),
    ("waitForWin/ting", "听", "gold", RED_INK),
)


def win_banner():
    return picture(340, 280, glow(280).centred(170, 140), rays(280, count=18).centred(170, 140),
                   medal("胡", "red", 200).centred(170, 140), cloud_wings(170, 206, 102, 1.2))


def flash(progress):
    """A ring of light and sparks on its way out. Being soft, it is shown enlarged."""
    reach = 30 + 42 * math.sin(progress * math.pi / 2)
    sparks = (sparkle(16 - 7 * progress).centred(x, y) for x, y in around(80, 80, reach, 10, progress))
    return picture(160, 160, group(
        glow(2 * reach + 14).centred(80, 80), rays(2 * reach + 14).centred(80, 80, rotate=20 * progress),
        circle(80, 80, reach - 5, fill="none", stroke=p.GOLD_PALE, stroke_width=4 - 3 * progress, filter=blur(1)),
        *sparks, opacity=1 - progress**2))


def banker(progress):
    """The medal spins in."""
    left = (1 - progress) ** 2
    return picture(140, 140, glow(140).at(opacity=progress),
                   medal("庄", "red", 108).centred(70, 70, 1 - 0.8 * left, rotate=-300 * left))


def heavenly_emblem():
    jewels = (sparkle(26).centred(x, y) for x, y in around(170, 170, 146, 12, 0.5))
    return picture(340, 340, glow(340).at(), rays(340, count=24).at(), *jewels, rosette("red").centred(170, 172, 1.7),
                   cloud_wings(170, 262, 84, 1.5))


def doubling_band():
    """Half the size it is shown at."""
    def fading(colour, opacity):
        return linear((0, colour, 0), (0.25, colour, opacity), (0.75, colour, opacity), (1, colour, 0),
                      direction=(1, 0))

    return picture(400, 66, rect(0, 2, 400, 62, fill=fading(p.LACQUER_DARK, 0.94)),
                   rect(0, 1, 400, 1.5, fill=fading(p.GOLD, 1)), rect(0, 63.5, 400, 1.5, fill=fading(p.GOLD, 1)))


def frames():
    folder = "gamePlay/actionEffect"
    for name, character, tone, ink in CLAIMS:
        yield f"{folder}/{name}", medal(character, tone, CLAIM_SIZE, ink)
    yield f"{folder}/win/string/hu", win_banner()
    yield f"{folder}/win/tianhu_emblem", heavenly_emblem()
    yield f"{folder}/win/tianhu", lettering("天胡", 88)
    for step in range(FLASH_FRAMES):
        yield f"{folder}/flash{step + 1}", flash(step / FLASH_FRAMES)

    yield f"{folder}/double/band", doubling_band()
    yield f"{folder}/double/jia", picture(96, 108, display_text("加", 48, 52, 88))
    yield f"{folder}/double/bei", picture(96, 108, display_text("倍", 48, 52, 88))
    yield f"{folder}/double/glow", glow(120)
    yield f"{folder}/double/blur", picture(
        100, 56, text("加倍", 50, 28, 40, p.GOLD_LIGHT, filter=blur(1.6), opacity=0.35))
    for count in range(1, MOST_DOUBLINGS + 1):
        words = lettering(f"第{count}次", 34, IVORY_INK)
        for step, scale in enumerate(COUNT_SCALES, 1):
            yield f"{folder}/double/count{count}_{step}", words.scaled(scale)

    for step in range(1, BANKER_FRAMES + 1):
        yield f"{folder}/banker{step}", banker(step / BANKER_FRAMES)
    flag = round_button(36, "red", words="庄")
    yield "gamePlay/gameUI/zhuang", flag
    for step in range(FLAG_FRAMES):
        left = 1 - step / FLAG_FRAMES
        yield f"gamePlay/gameUI/zhuang{step + 1}", picture(
            64, 64, glow(64).at(opacity=left), flag.centred(32, 32, 1 + 0.7 * left**2, opacity=1 - 0.6 * left))
    yield "gamePlay/gameUI/ready", badge("", 132, 40, "gold").over(
        line("M18 20l6 6l11 -13", p.INK_GREEN, 4), text("已准备", 80, 20, 24, p.LACQUER_DARK))
