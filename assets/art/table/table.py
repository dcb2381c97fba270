"""The table's buttons and panels."""

from artkit import palette as p
from artkit import tiles
from artkit.lettering import GOLD_INK, display_text, text
from artkit.ornaments import GILT, coin
from artkit.svg import linear, path, picture, rect
from artkit.widgets import badge, bar, button, card, round_button, well

CLAIMS = {"chi": ("吃", "jade"), "peng": ("碰", "blue"), "gang": ("杠", "red"), "ting": ("听", "gold"),
          "qi": ("过", "slate")}
ROOM_NAMES = "体验场 初级场 中级场 高级场 大师场 至尊场".split()
COUNT_DOWN_FROM = 5


def sequence(lowest):
    return picture(96, 45, *(tiles.tile(str(lowest + step), 32, 45).at(32 * step) for step in range(3)))


def chi_panel(choices):
    """A card that points down at the button."""
    height = 22 + 49 * choices
    pointer = path(f"M51 {height - 6}h18l-9 10z", fill=p.GOLD, stroke=p.GOLD_DEEP, stroke_width=0.6)
    return picture(120, height + 5, card(120, height, "red").at(), pointer)


def turn_light():
    return picture(372, 40, rect(1.5, 2.5, 369, 35, 9, fill=linear((0, "#e2622f", 0.75), (1, p.LACQUER, 0.6)),
                                 stroke=GILT, stroke_width=1.8))


def caption(words):
    return picture(44, 24, text(words, 22, 12, 17, p.GOLD_LIGHT))


def buttons():
    for name, (word, tone) in CLAIMS.items():
        yield name, round_button(56, tone, words=word)
    yield "start", button("开 始", 180, 66)
    yield "exitTrustMode", button("取消托管", 170, 54, "gold")
    yield "linkgame", button("联网对战", 124, 40, "jade", 18)
    yield "showFan", button("番型", 96, 40, "jade", 18, "book")
    for name, icon in (("gameSet", "settings"), ("backToLobby", "back"), ("showSmileSelection", "smile")):
        yield name, round_button(42, "jade", icon)


def frames():
    for name, drawing in buttons():
        yield f"gamePlay/button/{name}", drawing
    for lowest in range(1, 8):
        yield f"gamePlay/chi/{lowest}{lowest + 1}{lowest + 2}", sequence(lowest)
    for choices in (2, 3):
        yield f"gamePlay/chi/panel{choices}", chi_panel(choices)

    yield "gamePlay/playerInfo/turnLight", turn_light()
    yield "gamePlay/playerInfo/coin", coin(20)
    yield "gamePlay/playerInfo/card", card(436, 116)
    yield "gamePlay/playerInfo/zi_jinbi", caption("金币")
    yield "gamePlay/playerInfo/zi_jifen", caption("积分")
    yield "gamePlay/playerInfo/levelTrack", well(164, 14)
    yield "gamePlay/playerInfo/levelBar", bar(160, 10)

    yield "gamePlay/countDown/track", well(188, 16)
    yield "gamePlay/countDown/bar", bar(184, 12)
    for seconds in range(COUNT_DOWN_FROM + 1):
        digit = display_text(str(seconds), 36, 34, 44, GOLD_INK)
        yield f"gamePlay/countDown/daojishi_{seconds}", round_button(72, "red").over(digit)

    yield "gamePlay/room/stake", well(150, 28, 14).over(text("每番", 38, 14, 15, p.GOLD_LIGHT))
    for index, name in enumerate(ROOM_NAMES):
        yield f"gamePlay/room/name{index + 1}", badge(name, 76, 23)
