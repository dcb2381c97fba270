"""The recharge centre. The game writes the prices in, because they differ between editions."""

from artkit import palette as p
from artkit.hoards import hoard
from artkit.lettering import display_text, text
from artkit.ornaments import rays
from artkit.svg import clip, group, picture, rect
from artkit.widgets import button, card, title_plaque

PRODUCTS = "一把金币", "一堆金币", "一锭元宝", "三锭元宝", "招财宝箱", "满堂金玉"
CARRIER_PRICES = 2, 10, 15
WORDS_X = 186


def product(rank, name):
    burst = group(rays(220).centred(72, 76, opacity=0.3), clip_path=clip(rect(6, 5, 240, 143, 12)))
    return card(252, 156, "jade" if rank < 3 else "red", 14).over(
        burst, hoard(rank).centred(72, 76, 0.95), display_text(name, WORDS_X, 48, 23),
        button("", 108, 46, "gold").centred(WORDS_X, 104))


def frames():
    yield "recharge/title", title_plaque("充值中心")
    for rank, name in enumerate(PRODUCTS):
        yield f"recharge/product{rank}", product(rank, name)
    yield "recharge/back", button("返回", 112, 48, "jade", 19, "back")
    yield "recharge/other_ways", button("其他支付方式", 176, 48, "jade", 19)
    yield "recharge/phone_bill", picture(130, 28, text("话费快捷充值", 65, 14, 20, p.GOLD_LIGHT))
    for price in CARRIER_PRICES:
        yield f"recharge/carrier{price}", button(f"{price}元", 112, 48, "gold", 20)
