"""The table of the first rooms."""

from artkit.cloth import table


def frames():
    yield "gamePlay/cloth/jade", table(("#1f7757", "#125843", "#072e26"))
