"""The result dialog and its pages."""

from artkit import palette as p
from artkit import tiles
from artkit.lettering import IVORY_INK, SLATE_INK, display_text, lettering, text
from artkit.medals import cloud_wings, medal, rosette
from artkit.ornaments import coin, glow, ingot, rays, sparkle
from artkit.svg import line, picture
from artkit.widgets import badge, button, card, panel, round_button, title_plaque, well

FOLDER = "gamePlay/gameResult"
MULTIPLES = 2, 4, 8, 16
# The great hands by the names that the fan list gives them.
SPECIAL_FANS = {"dasixi": "大四喜", "dasanyuan": "大三元", "jiulianbaodeng": "九莲宝灯", "shibaxueshi": "四杠"}
ROW_HEIGHT = 28
# How a tablet's words are spaced down its middle.
TALLY_MARGIN, TALLY_WRITING, TALLY_MOST_STEP = 11, 104, 32


def fan_list():
    """Ruled paper for four fans."""
    rules = (line(f"M16 {8 + ROW_HEIGHT * row}H254", p.GOLD_DARK, 0.8, opacity=0.35) for row in range(1, 4))
    return card(270, 131, "paper", 10).over(*rules)


def tally(words):
    """A hanging tablet for one of the great hands."""
    step = min(TALLY_MOST_STEP, TALLY_WRITING / len(words))
    top = TALLY_MARGIN + (TALLY_WRITING - step * len(words)) / 2
    return card(42, 131, "red", 10).over(
        *(display_text(word, 21, top + step * (place + 0.5), 22) for place, word in enumerate(words)))


def winning_headline():
    sparks = (sparkle(size).centred(x, y) for x, y, size in ((92, 16, 20), (352, 12, 16), (28, 26, 13), (412, 28, 15)))
    return picture(440, 76, cloud_wings(220, 46, 162, 0.85), title_plaque("恭喜胡牌").centred(220, 40, 1.3),
                   ingot(44).centred(106, 54, rotate=-12), ingot(44).centred(334, 54, rotate=12), *sparks)


def drawn_emblem():
    backs = (tiles.body(44, 62, tiles.Attitude.FACE_DOWN).centred(150 + side * reach, 68, rotate=side * turn)
             for reach, turn in ((112, 20), (76, 9)) for side in (-1, 1))
    return picture(300, 124, *backs, medal("平", "jade", 116, IVORY_INK).centred(150, 62))


def doubled_start(multiple):
    return picture(320, 210, rosette("red").centred(160, 104, 1.25), cloud_wings(160, 166, 98, 1.15),
                   display_text(f"{multiple}倍", 160, 86, 62 if multiple < 10 else 52), display_text("开局", 160, 140, 30, IVORY_INK, spacing=4))


def frames():
    # No taller: the dialog stands between the room's name at the top left and the faces of the hand below.
    yield f"{FOLDER}/background", panel(764, 264)
    yield f"{FOLDER}/headline_win", winning_headline().scaled(0.82)
    yield f"{FOLDER}/headline_lose", title_plaque("对方胡牌", tone="slate")
    yield f"{FOLDER}/headline_draw", title_plaque("本局流局", tone="jade")
    yield f"{FOLDER}/rays", picture(200, 200, glow(150).centred(100, 100), rays(200, count=14).at())
    yield f"{FOLDER}/win", medal("赢", "red", 76)
    yield f"{FOLDER}/lose", medal("输", "slate", 64, SLATE_INK)
    yield f"{FOLDER}/winner", badge("赢家", 50, 24)
    yield f"{FOLDER}/fan_list", fan_list()
    yield f"{FOLDER}/sum", well(712, 38, 19).over(badge("", 124, 34).at(586, 2))
    yield f"{FOLDER}/zi_jinbi", coin(32)
    yield f"{FOLDER}/zi_fen", lettering("分", 26, IVORY_INK)
    yield f"{FOLDER}/doubled_notice", badge("双方同意加倍，即将开始下一局", 320, 34)
    yield f"{FOLDER}/balance", well(300, 38, 19).over(text("本局输赢", 52, 19, 17, p.GOLD_LIGHT))
    yield f"{FOLDER}/level_plaque", title_plaque("", 180).scaled(1.5)
    yield f"{FOLDER}/drawn", drawn_emblem()
    for name, words in SPECIAL_FANS.items():
        yield f"{FOLDER}/special/{name}", tally(words)
    for direction in ("up", "down"):
        yield f"{FOLDER}/button/{direction}", round_button(34, "red", direction)
        yield f"{FOLDER}/button/{direction}_disabled", round_button(34, "slate", direction)

    for name, words, tone in (("continue", "继续", "red"), ("yes", "同意", "red"), ("no", "拒绝", "jade"),
                              ("lianwang", "联网对战", "jade")):
        yield f"{FOLDER}/button/{name}", button(words, 128, 48, tone)
    yield f"{FOLDER}/button/exit", button("离开", 96, 48, "jade")
    yield f"{FOLDER}/proposal/unnamed", lettering("加倍开局", 22)
    for multiple in MULTIPLES:
        yield f"{FOLDER}/button/{multiple}beikaishi", button(f"{multiple}倍开局", 140, 48, "gold")
        yield f"{FOLDER}/proposal/{multiple}bei", lettering(f"{multiple}倍开局", 22)
        yield f"{FOLDER}/doubelResult/{multiple}bei", doubled_start(multiple)
