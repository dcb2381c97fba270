"""What several screens play."""

from artkit.sound import wood


def sounds():
    yield "button", wood("E5").at_level(0.3)
