"""The fan reference: its panel, tabs and tiles."""

from artkit import palette as p
from artkit import tiles
from artkit.svg import picture, rect
from artkit.widgets import button, panel

TILE_SIZE = 25, 36
TAB_SIZE = 82, 36


def frames():
    yield "gamePlay/fans/panel", panel(796, 474, "番型一览", "paper")
    yield "gamePlay/fans/stripe", picture(744, 44, rect(0, 0, 744, 44, 6, fill=p.GOLD_DARK, opacity=0.12))
    yield "gamePlay/fans/tab", button("", *TAB_SIZE, "jade")
    yield "gamePlay/fans/tab_current", button("", *TAB_SIZE, "red")
    # A page button is blank and lies over its tab, which it covers once its touch area has been tripled.
    yield "gamePlay/fans/tab_touch", picture(27, 14)
    yield "gamePlay/fans/tile_back", tiles.body(*TILE_SIZE, tiles.Attitude.FACE_DOWN)
    for kind in tiles.KINDS:
        yield f"gamePlay/fans/tile_{kind}", tiles.tile(kind, *TILE_SIZE)
