"""The table of the highest stakes."""

from artkit.cloth import table


def frames():
    yield "gamePlay/cloth/indigo", table(("#2a5688", "#1a3a66", "#0b1a36"))
