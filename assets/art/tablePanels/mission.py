"""The mission panel: what to do, with what, and the reward."""

from artkit import palette as p
from artkit import tiles
from artkit.lettering import IVORY_INK, display_text, lettering, text
from artkit.medals import around
from artkit.ornaments import divider, glow, sparkle
from artkit.svg import group, picture
from artkit.widgets import badge, card, round_button

WIDTH, HEIGHT = 156, 132
CELEBRATION_FRAMES = 10
LARGEST_NUMBER = 10
CONDITIONS = {"chi": "吃", "peng": "碰", "gang": "杠", "ting": "宣告"}


def backdrop(ground, heading):
    return card(WIDTH, HEIGHT, ground).over(
        display_text(heading, WIDTH / 2, 20, 17, spacing=2), divider(WIDTH - 28).centred(WIDTH / 2, 35),
        text("奖励", 50, 108, 16, p.GOLD_LIGHT))


def celebration(progress):
    """Sparks fly from a seal, which stays."""
    sparks = (sparkle(20).centred(x, y) for x, y in around(55, 55, 12 + 33 * progress, 8, progress))
    seal = round_button(36, "gold", "check")
    return picture(110, 110, group(glow(110).at(), *sparks, opacity=1 - progress**3),
                   seal.centred(55, 55, 1 + 1.2 * (1 - progress) ** 2, opacity=min(1, 3 * progress)))


def frames():
    folder = "gamePlay/mission"
    yield f"{folder}/rw_putong", backdrop("jade", "本局任务")
    yield f"{folder}/rw_success", backdrop("red", "任务达成")
    for name, words in CONDITIONS.items():
        yield f"{folder}/{name}", lettering(words, 34 if len(words) == 1 else 25, IVORY_INK)
    for face, kind in enumerate(tiles.KINDS, 1):
        yield f"{folder}/tile{face}", tiles.tile(kind, 35, 50)
    yield f"{folder}/sign_ting", lettering("听牌", 25)
    yield f"{folder}/sign_double", lettering("加倍", 25)
    for number in range(1, LARGEST_NUMBER + 1):
        yield f"{folder}/times{number}", lettering(f"{number}次", 25, IVORY_INK)
        yield f"{folder}/reward{number}", lettering(f"{number}倍", 22)
    yield f"{folder}/by_us", badge("我方完成", 92, 24, "gold")
    yield f"{folder}/by_them", badge("对方完成", 92, 24, "slate")
    for step in range(1, CELEBRATION_FRAMES + 1):
        yield f"{folder}/success{step}", celebration(step / CELEBRATION_FRAMES)
