"""The small dialogs of the table: the win offer, the wait for it, leaving, and the two choosers."""

import math

from artkit import palette as p
from artkit.lettering import IVORY_INK, display_text, lettering, text
from artkit.ornaments import coin, ingot
from artkit.svg import circle, line, picture
from artkit.widgets import button, card, panel, well

SECONDS_TO_LEAVE = 3
POINTER_FRAMES = 3


def count_down(seconds):
    girth = math.tau * 36
    return picture(
        84, 84, circle(42, 42, 36, fill=p.JADE_NIGHT, fill_opacity=0.6, stroke=p.JADE_DARK, stroke_width=6),
        circle(42, 42, 36, fill="none", stroke=p.GOLD, stroke_width=6, stroke_linecap="round",
               stroke_dasharray=f"{girth * seconds / SECONDS_TO_LEAVE:.1f} {girth:.1f}", transform="rotate(-90 42 42)"),
        display_text(str(seconds), 42, 41, 48))


def pointer(lit):
    return picture(44, 14, *(circle(8 + 14 * dot, 7, 5 if dot == lit else 3.5, fill=p.GOLD_LIGHT,
                                    opacity=1 if dot == lit else 0.45) for dot in range(POINTER_FRAMES)))


def title_chooser():
    return card(780, 160).over(text("当前称号", 98, 52, 18, p.GOLD_LIGHT), well(124, 46).centred(98, 96),
                               line("M184 22V134", p.GOLD, 1, opacity=0.4))


def frames():
    yield "gamePlay/winRequest/panel", card(400, 146, "red", 16).over(
        well(232, 36, 18).centred(200, 62),
        ingot(48).centred(48, 62, rotate=-10), ingot(48).centred(352, 62, rotate=10))
    yield "gamePlay/winRequest/win", button("胡牌", 150, 54, "gold")
    yield "gamePlay/winRequest/win_disabled", button("胡牌", 150, 54, "slate")
    yield "gamePlay/winRequest/double", button("加倍", 150, 54, "jade")
    yield "gamePlay/actionEffect/double/zi_jinbi", coin(24)
    yield "gamePlay/actionEffect/double/zi_fen", lettering("分", 19, IVORY_INK)

    yield "gamePlay/waitingForDouble/panel", card(400, 112, "jade", 16).over(well(232, 36, 18).centred(200, 74))
    for step in range(POINTER_FRAMES):
        yield f"gamePlay/waitingForDouble/pointer{step + 1}", pointer(step)

    yield "gamePlay/exit/panel", panel(400, 280, "离开牌桌")
    yield "gamePlay/exit/stay", button("继续打牌", 170, 52)
    for seconds in range(1, SECONDS_TO_LEAVE + 1):
        yield f"gamePlay/exit/count{seconds}", count_down(seconds)

    yield "gamePlay/smileSelection/panel", panel(400, 320, "表情")
    yield "gamePlay/changeTitle/panel", title_chooser()
