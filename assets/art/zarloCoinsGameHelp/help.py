"""The mini-game's help. Its box rests at 0.8 of this size."""

from artkit import palette as p
from artkit import treasures as t
from artkit.lettering import text
from artkit.ornaments import coin, divider, icon, ingot
from artkit.svg import circle, picture, rect
from artkit.widgets import button, panel, round_button, title_plaque, well

WIDTH, HEIGHT = 660, 390
MIDDLE = WIDTH / 2
ROW = 150  # the height at which a page's illustration is centred


def spread(pictures, step, y=ROW):
    return "".join(item.centred(MIDDLE + (index - (len(pictures) - 1) / 2) * step, y)
                   for index, item in enumerate(pictures))


def reel(draw):
    return picture(124, 136, rect(2, 2, 120, 132, 10, fill="#fff", stroke=p.GOLD_DARK, stroke_width=3),
                   draw().centred(62, 68, 1.05))


def pay_table():
    def pay_line(draw, multiple):
        return picture(200, 66, *(draw().centred(26 + 40 * place, 33, 0.46) for place in range(3)),
                       text(f"×{multiple}", 134, 33, 24, p.LACQUER, "start"))

    lines = [pay_line(draw, multiple) for draw, _, multiple in reversed(t.PAY_LINES)]
    return "".join(spread(lines[3 * row:3 * row + 3], 216, 96 + 62 * row) for row in range(3))


def stars():
    def rewarded(count):
        bonus = {5: "+10%", 6: "+20%", 7: "+30%", 8: "+50%"}.get(count, "")
        return picture(70, 100, t.star(62, fill="#ffcb3d", stroke=p.GOLD_DEEP, stroke_width=4).centred(35, 34),
                       text(str(count), 35, 37, 20, p.INK_BROWN), text(bonus, 35, 84, 22, p.LACQUER))

    return spread([rewarded(count) for count in range(1, 9)], 76, ROW + 10)


def pages():
    """Heading, illustration and lines of text."""
    stake = well(190, 54, 27, 0.9).over(text("下注  10万", 95, 27, 26, p.GOLD_LIGHT))
    yield ("下注", spread([round_button(72, "jade", "minus"), stake, round_button(72, "jade", "plus")], 140),
           "用加号和减号选择下注，按住不放可以连续调整。", "金币越多，可选的下注越大；至少要有100万金币才能玩。")
    yield ("转动", spread([reel(t.gold)] * 3, 136),
           "点“开始”转动，三个图案相同就中奖；点“停止”立刻揭晓。", "点“自动”可以一局接一局地转下去。")
    yield "奖金", pay_table(), "", "奖金等于下注乘以图案的倍数。"
    yield "头奖", spread([reel(t.fortune)] * 3, 136), "转出三个“福”字就是头奖。", "头奖直接到账，不用再猜狮子。"
    yield ("猜狮子", spread([t.stone_lion().scaled(1.5), icon("help", 70, p.LACQUER), t.festive_lion().scaled(1.5)], 150),
           "中奖后可以猜石狮还是彩狮：猜中奖金翻倍，猜错奖金飞走。", "点“收钱”，或者十秒不猜，就把奖金收下。")
    yield ("加倍", spread([button(f"{multiple}倍", 124, 76, "jade") for multiple in (2, 3, 5)], 150),
           "猜之前可以加倍，多出的部分从你的金币里扣。", "猜错后如果金币够，会再扣同样多的金币让你重猜，也可以收回。")
    yield "星星", stars(), "每猜中一次得一颗星，五颗星起收钱时有额外奖励。", "集满八颗星会自动收钱。"


def frames():
    yield "zarloCoinsGameHelp/box", panel(780, 500, ground="paper").over(
        ingot(56).centred(84, 440), coin(34).centred(696, 440))
    yield "zarloCoinsGameHelp/help_title", title_plaque("玩法说明").scaled(1.25)
    all_pages = list(pages())
    for number, (heading, illustration, *lines) in enumerate(all_pages, 1):
        dots = [picture(14, 14, circle(7, 7, 6, fill=p.LACQUER if other == number else p.IVORY_DARK))
                for other in range(1, len(all_pages) + 1)]
        yield f"zarloCoinsGameHelp/help_page{number}", picture(
            WIDTH, HEIGHT, text(heading, MIDDLE, 22, 32, p.LACQUER, spacing=6),
            divider(420, p.GOLD_DARK).centred(MIDDLE, 50), illustration,
            *(text(words, MIDDLE, 268 + 38 * index, 22, p.INK_BROWN) for index, words in enumerate(lines)),
            spread(dots, 24, 370))
