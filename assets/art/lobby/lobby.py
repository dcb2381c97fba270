"""The online lobby: the channels' cards, the treasure box and the shortcuts."""

from artkit import palette as p
from artkit.hoards import closed_chest
from artkit.lettering import IVORY_INK, display_text, text
from artkit.ornaments import glow, lantern
from artkit.scenery import captioned_button, room_card
from artkit.svg import circle, picture, rect
from artkit.widgets import button, round_button, title_plaque, well

CARD = 188, 312
MIDDLE = CARD[0] / 2
CHANNEL_NAMES = "体验场", "初级场", "中级场", "高级场"
MOST_DRAWS = 9


def channel_card(tier):
    """All but the name and the figures."""
    return room_card(*CARD, tier, (MIDDLE, 148)).over(
        text("每番", 24, 222, 17, anchor="start"), well(156, 54, 10, 0.5).centred(MIDDLE, 266))


def note(words):
    return picture(150, 22, text(words, 75, 11, 15, p.JADE_PALE))


def draws_left(count):
    return picture(24, 24, circle(12, 12, 10.5, fill=p.JADE if count else p.SLATE_DARK, stroke=p.GOLD_LIGHT,
                                  stroke_width=1.5), text(str(count), 12, 12, 16))


def frames():
    yield "lobby/card", channel_card(0)
    for tier, name in enumerate(CHANNEL_NAMES):
        # A known channel's picture covers the plain card with one in its own colour.
        yield f"lobby/channel{tier + 1}", channel_card(tier).over(display_text(name, MIDDLE, 38, 34, spacing=3))
    yield "lobby/min_fan", picture(110, 22, rect(0, 0, 110, 22, 11, fill=p.JADE_NIGHT, opacity=0.4),
                                   text("番起胡", 44, 11, 15, anchor="start"))
    yield "lobby/carry_coins", note("带入金币")
    yield "lobby/least_coins", note("准入金币")
    yield "lobby/too_many_coins", picture(150, 48, text("您的金币太多了", 75, 13, 15, p.JADE_PALE),
                                          text("请去更高的场", 75, 34, 15, p.JADE_PALE))
    yield "lobby/title", title_plaque("联网大厅", tone="jade")
    yield "lobby/box", picture(76, 64, glow(64).centred(38, 32), closed_chest().centred(38, 32, 0.68))
    yield "lobby/box_caption", picture(84, 26, display_text("免费金币", 42, 13, 18, IVORY_INK))
    for count in range(MOST_DRAWS + 1):
        yield f"lobby/button/leftFreeCount/leftFreeCount{count}", draws_left(count)
    yield "lobby/back", button("返回", 112, 48, "jade", 19, "back")
    yield "lobby/help", button("帮助", 112, 48, "jade", 19, "help")
    yield "lobby/shop", button("充值", 112, 48, "gold", 19, "plus")
    yield "lobby/activity", captioned_button("活动", round_button(54, "gold").over(lantern(40).centred(27, 27)))
    yield "lobby/quick_game", button("快速开始", 176, 58, "gold")
    yield "lobby/quick_game_off", button("快速开始", 176, 58, "slate")
