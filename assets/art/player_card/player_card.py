"""The cards of the offline and the online player, and the panel of ranks."""

from artkit import palette as p
from artkit.lettering import text
from artkit.ornaments import divider
from artkit.widgets import bar, button, card, panel, well


def offline():
    return panel(640, 432, "我的战绩").over(
        *(well(420, 38).at(186, y) for y in (69, 115, 161)),
        divider(220).at(40, 228), text("称 号", 320, 232, 20, p.GOLD_LIGHT), divider(220).at(380, 228),
        well(560, 140).at(40, 256))


def frames():
    yield "player_card/offline", offline()
    yield "player_card/online", panel(580, 380, "个人资料").over(*(well(492, 40).at(44, y) for y in (202, 250, 298)))
    yield "player_card/charge", button("充值", 140, 50, "gold", icon_name="plus")
    yield "player_card/upgrade", card(508, 164, "red").over(text("金币越多，段位越高", 254, 32, 20, p.GOLD_LIGHT),
                                                            well(466, 20, 10, 0.85).at(21, 116))
    yield "player_card/progress", bar(460, 14)
