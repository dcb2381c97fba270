"""The player's panel, which the lobby shares with the recharge centre."""

from artkit.ornaments import sparkle
from artkit.widgets import round_button

GLINT_SIZES = 0, 10, 18, 10, 0


def frames():
    plus = round_button(36, "gold", "plus")
    for index, size in enumerate(GLINT_SIZES, 1):
        yield f"lobby_player/plus{index}", plus.over(sparkle(size, "#fff").centred(26, 9)) if size else plus
