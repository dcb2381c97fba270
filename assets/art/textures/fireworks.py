"""One spark of the mini-game's fireworks; the game tints it."""

from artkit.ornaments import sparkle


def frames():
    yield "zarloCoinsGameFireWorks", sparkle(32, "#ffffff")
