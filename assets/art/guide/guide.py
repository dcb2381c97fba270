"""The three pages of the newcomer's guide. Their sentences are labels of the layouts."""

from artkit import palette as p
from artkit.lettering import text
from artkit.ornaments import GILT, sparkle
from artkit.svg import circle, line, picture
from artkit.tiles import tile
from artkit.widgets import button, panel, round_button

WIDTH, HEIGHT = 680, 400
SHIMMER_FRAMES = 8


def row(kinds, x, y, width):
    return "".join(tile(kind, width, round(width * 1.42)).at(x + index * width, y) for index, kind in enumerate(kinds))


def captioned(kinds, words, x, y, width):
    right, below = x + len(kinds) * width, y + width * 1.42 + 6
    return (row(kinds, x, y, width) + line(f"M{x + 3} {below}v5H{right - 3}v-5", p.GOLD_DARK, 1.4)
            + text(words, (x + right) / 2, below + 20, 17, p.LACQUER))


def tiles_page():
    return panel(WIDTH, HEIGHT, "认识牌", "paper").over(
        captioned("123456789", "万子", 133, 108, 46),
        captioned("ESWN", "风牌", 156, 224, 46), captioned("RGB", "箭牌", 386, 224, 46))


def hand_page():
    groups = [("123", "顺子"), ("567", "顺子"), ("999", "刻子"), ("RRR", "刻子"), ("EE", "将牌")]
    return panel(WIDTH, HEIGHT, "怎样胡牌", "paper").over(
        *(captioned(kinds, words, 43 + index * 129, 124, 39) for index, (kinds, words) in enumerate(groups)))


def claims_page():
    claims = [("吃", "jade"), ("碰", "blue"), ("杠", "red"), ("听", "gold"), ("胡", "red")]
    return panel(WIDTH, HEIGHT, "吃碰杠听", "paper").over(
        *(round_button(46, tone, words=words).centred(92, 88 + index * 45) for index, (words, tone) in enumerate(claims)))


def shimmer(step):
    share = step / (SHIMMER_FRAMES - 1)
    return picture(180, 56, sparkle(10 + 72 * share * (1 - share)).centred(20 + 140 * share, 15))


def frames():
    yield "guide/tiles", tiles_page()
    yield "guide/hand", hand_page()
    yield "guide/claims", claims_page()
    yield "guide/marker", picture(20, 20, circle(10, 10, 8.5, fill=GILT, stroke=p.GOLD_DEEP))
    yield "guide/swipe", picture(150, 24, text("向左拖动翻页", 86, 12, 16, p.GOLD_DEEP),
                                 line("M18 6L12 12L18 18M28 6L22 12L28 18", p.LACQUER, 2.2))
    yield "guide/start", button("开始游戏", 180, 56)
    yield "guide/login", button("登录账号", 180, 56, "jade")
    for step in range(SHIMMER_FRAMES):
        yield f"guide/shimmer{step + 1}", shimmer(step)
