"""What several screens show."""

from artkit import ornaments, portraits
from artkit.widgets import button, framed, round_button


def frames():
    yield "common/avatar_man", framed(portraits.man(), 96)
    yield "common/avatar_woman", framed(portraits.woman(), 96)
    yield "common/coin", ornaments.coin(26)
    yield "common/close", round_button(46, "red", "close")
    for name in ("back", "help", "settings", "left", "right"):
        yield f"common/{name}", round_button(50, "jade", name)
    yield "common/confirm", button("确定")
    yield "common/cancel", button("取消", tone="jade")
