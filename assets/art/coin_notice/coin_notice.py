"""The notice that coins are short."""

from artkit import palette as p
from artkit.hoards import hoard
from artkit.lettering import display_text, text
from artkit.ornaments import rays
from artkit.svg import picture
from artkit.widgets import button, panel

WORDS = [
    ("金币不够", "这个场需要更多金币，", "充值或去低一级的场吧。"),
    ("不能领取", "您现在不符合领取条件，", "充值可以马上得到金币。"),
    ("稍后再来", "免费金币暂时领不了，", "充值可以马上得到金币。"),
    ("金币不多了", "补充一些金币，", "再来痛快地打几局吧！"),
]
CARRIER_PRICES = 2, 5, 6, 10, 15, 30
KAVO_PRICES = 2, 6, 8


def words(heading, first, second):
    return picture(270, 116, display_text(heading, 4, 22, 30, anchor="start", spacing=2),
                   text(first, 4, 68, 20, p.IVORY, "start"), text(second, 4, 98, 20, p.IVORY, "start"))


def frames():
    yield "coin_notice/box", panel(520, 310, "金币补给").over(rays(190).centred(122, 138, opacity=0.45),
                                                          hoard(5).centred(122, 138, 1.2))
    for index, lines in enumerate(WORDS):
        yield f"coin_notice/words{index + 1}", words(*lines)
    yield "coin_notice/charge", button("去充值", 190, 56, "gold", 22)
    yield "coin_notice/get_free", button("免费领取", 190, 56, "red", 22)
    yield "coin_notice/more", button("赚取金币", 190, 56, "jade", 22)
    for price in CARRIER_PRICES:
        yield f"coin_notice/carrier{price}", button(f"话费充{price}元", 190, 56, "gold", 22)
    for price in KAVO_PRICES:
        yield f"coin_notice/kavo{price}", button(f"充{price}元", 140, 56, "gold", 22)
