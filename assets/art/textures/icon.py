"""The window's icon."""

from artkit import tiles
from artkit.svg import picture


def frames():
    yield "icon", picture(64, 64, tiles.tile("R", 44, 60).centred(32, 32))
