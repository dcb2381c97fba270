"""The level badges and the titles that players earn."""

from artkit import palette as p
from artkit.lettering import GOLD_INK, IVORY_INK, display_text, text
from artkit.medals import rosette
from artkit.ornaments import GILT
from artkit.svg import linear, path, picture
from artkit.widgets import TONES

LEVEL_TONES = ("slate",) * 2 + ("jade",) * 3 + ("blue",) * 3 + ("red",) * 3

# By title id; "fanMatchs" in titles.json says which fan earns each.
TITLES = (
    ("初出茅庐", "slate"), ("四喜临门", "red"), ("连中三元", "red"), ("九莲灯主", "red"), ("十八学士", "red"),
    ("七星连珠", "red"), ("百万富翁", "red"), ("风行四方", "jade"), ("三元才子", "jade"), ("字字珠玑", "jade"),
    ("深藏不露", "jade"), ("双龙戏珠", "jade"), ("天之骄子", "blue"), ("地利福星", "blue"), ("人中龙凤", "blue"),
)


def level_badge(level, tone):
    ink = GOLD_INK if tone == "red" else IVORY_INK
    return rosette(tone).scaled(0.25).over(display_text(str(level), 20, 19, 22 if level < 10 else 19, ink))


def plaque(words, tone):
    return picture(92, 28, path("M1.5 14L9 2H83L90.5 14L83 26H9Z", fill=linear(*TONES[tone]), stroke=GILT,
                                stroke_width=2, stroke_linejoin="round"),
                   text(words, 46, 15, 17, TONES[tone][2]), text(words, 46, 14, 17, p.GOLD_PALE))


def frames():
    for level, tone in enumerate(LEVEL_TONES):
        yield f"titles/level{level}", level_badge(level, tone)
    for title, (words, tone) in enumerate(TITLES):
        yield f"titles/title{title}", plaque(words, tone)
