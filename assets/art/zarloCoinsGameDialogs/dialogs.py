"""The mini-game's prize history, whose box rests at 0.8 of this size, and its charge guide."""

from artkit import palette as p
from artkit.lettering import display_text, text
from artkit.svg import picture
from artkit.treasures import chest, festive_lion, stone_lion
from artkit.widgets import button, panel, title_plaque, well

GUIDES = (
    (chest, "金币不够啦", "至少要有100万金币才能玩，", "充值以后再来试试手气吧。"),
    (stone_lion, "歇一歇吧", "今天已经输了不少，", "休息一下，改天再来吧。"),
    (festive_lion, "暂时不能玩", "网络不通，或者正在维护，", "请稍后再来。"),
)
GUIDE_BUTTONS = (
    ("charge", "去充值", "gold"),
    ("carrier", "话费充值", "gold"),
    ("more_coins", "免费金币", "jade"),
    ("go_on", "继续游戏", "jade"),
    ("dont_play", "不玩了", "red"),
)


def frames():
    yield "zarloCoinsGameRecord/box", panel(640, 510).over(
        well(570, 364).centred(320, 246), text("这里列出最近的十次获奖", 320, 456, 19, p.GOLD_LIGHT))
    yield "zarloCoinsGameRecord/record_title", title_plaque("获奖记录").scaled(1.25)

    yield "zarloCoinsGameChargeGuide/box", panel(480, 290, "提示")
    for number, (draw, heading, *lines) in enumerate(GUIDES, 1):
        yield f"zarloCoinsGameChargeGuide/chargeGuide{number}", picture(
            410, 130, draw().centred(64, 65, 1.2), display_text(heading, 146, 28, 28, anchor="start", spacing=2),
            *(text(words, 146, 72 + 30 * index, 19, anchor="start") for index, words in enumerate(lines)))
    for name, words, tone in GUIDE_BUTTONS:
        yield f"zarloCoinsGameChargeGuide/{name}", button(words, 160, 54, tone)
