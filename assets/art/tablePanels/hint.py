"""The panel that lists the tiles a ready hand waits on."""

from artkit import palette as p
from artkit import tiles
from artkit.lettering import display_text, text
from artkit.svg import picture
from artkit.widgets import card, well

MOST_TILES = 9
HEADING_WIDTH, CELL_WIDTH, HEIGHT = 54, 66, 128


def caption(words, colour):
    return picture(56, 18, text(words, 28, 9, 15, colour))


def frames():
    for count in range(1, MOST_TILES + 1):
        yield f"gamePlay/hint/panel{count}", card(HEADING_WIDTH + CELL_WIDTH * count + 8, HEIGHT, "red").over(
            display_text("可", 31, 46, 26), display_text("胡", 31, 76, 26))
    for face, kind in enumerate(tiles.KINDS, 1):
        yield f"gamePlay/hint/tile{face}", tiles.tile(kind, 42, 60)
    for left in range(1, 5):
        yield f"gamePlay/hint/left{left}", caption(f"剩{left}张", p.GOLD_LIGHT)
    yield "gamePlay/hint/none_left", caption("已绝张", p.SLATE_LIGHT)
    yield "gamePlay/hint/fan", well(62, 22, 11, 0.7).over(text("番", 50, 11, 14, p.GOLD_LIGHT))
