"""The backdrop of every screen before the table, and the way into the mini-game."""

from artkit import palette as p
from artkit import scenery
from artkit.lettering import text
from artkit.ornaments import coin
from artkit.svg import rect
from artkit.widgets import round_button


def reels():
    windows = (rect(10 + 12 * index, 17, 10.5, 18, 2, fill=p.IVORY) + text(kind, 15.2 + 12 * index, 26, 9.5, p.INK_RED)
               for index, kind in enumerate("中中中"))
    return round_button(54, "red").over(*windows)


def frames():
    yield "scenery/landscape", scenery.landscape()
    yield "scenery/top_bar", scenery.edge_bar(76, top=True)
    yield "scenery/bottom_bar", scenery.edge_bar(72, top=False)
    yield "scenery/mini_game", scenery.captioned_button("小游戏", reels())
    yield "scenery/mini_game_mark", coin(22)
