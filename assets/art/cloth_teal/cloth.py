"""The table of the middle rooms."""

from artkit.cloth import table


def frames():
    yield "gamePlay/cloth/teal", table(("#17706f", "#0e5056", "#06282f"))
