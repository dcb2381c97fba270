"""The invitation to the coin mini-game."""

from artkit import palette as p
from artkit.hoards import hoard
from artkit.lettering import lettering, text
from artkit.ornaments import rays
from artkit.svg import picture
from artkit.tiles import tile
from artkit.widgets import button, card, panel


def machine():
    reels = card(184, 100, "jade").over(*(tile("R", 50, 72).centred(40 + 52 * index, 48) for index in range(3)))
    return picture(230, 230, rays(230).centred(115, 115, opacity=0.5), reels.centred(115, 84, rotate=-6),
                   hoard(3).centred(115, 160))


def frames():
    yield "invitation/box", panel(560, 310, ground="red")
    yield "invitation/machine", machine()
    yield "invitation/title", lettering("金币小游戏", 40, spacing=2)
    yield "invitation/words", picture(250, 64, text("转一转，试试手气，", 125, 16, 20, p.IVORY),
                                      text("中了奖还能再翻倍！", 125, 48, 20, p.IVORY))
    yield "invitation/enter", button("去看看", 190, 58, "gold")
