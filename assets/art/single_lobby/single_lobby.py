"""The offline lobby. Each room's card is lettered from the room's own settings."""

import json
from pathlib import Path

from artkit import palette as p
from artkit.lettering import display_text, text
from artkit.ornaments import coin
from artkit.scenery import room_card
from artkit.widgets import button, title_plaque, well

CHANNELS = Path(__file__).parents[2] / "configurations/singlePlayer/channels.json"
WORDS_X = 238


def amount(coins):
    return f"{coins // 10000}万" if coins and coins % 10000 == 0 else str(coins)


def entry_rule(channel):
    if channel.get("lowLevel", 0) <= 1 or not channel.get("lowScore"):
        return "人人可进"
    return f"{channel['lowLevel']}级或{amount(channel['lowScore'])}金币可进"


def room(channel):
    return room_card(344, 148, channel["type"] - 1, (80, 70)).over(
        display_text(channel["name"], WORDS_X, 42, 36, spacing=3),
        text(f"每番 {amount(channel['scorePerFan'])} 金币", WORDS_X, 82, 18),
        well(180, 26, 13, 0.45).centred(WORDS_X, 112), text(entry_rule(channel), WORDS_X, 112, 15, p.GOLD_LIGHT))


def frames():
    for channel in json.loads(CHANNELS.read_text("utf-8")).values():
        yield f"single_lobby/room{channel['type']}", room(channel)
    yield "single_lobby/ground", well(728, 324, 22, 0.35)
    yield "single_lobby/title", title_plaque("单机大厅", tone="jade")
    yield "single_lobby/purse", well(220, 36, 18).over(coin(26).at(6, 5))
    for name, words, icon_name in (("back", "返回", "back"), ("record", "战绩", "person"),
                                   ("settings", "设置", "settings"), ("help", "帮助", "help")):
        yield f"single_lobby/{name}", button(words, 112, 48, "jade", 19, icon_name)
    yield "single_lobby/online", button("联网对战", 140, 48, "gold")
