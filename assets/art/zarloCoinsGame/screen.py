"""What the machine's screen shows: the reels, the double-up and the prize."""

from artkit import palette as p
from artkit.lettering import GOLD_INK, RED_INK, SLATE_INK, display_text, lettering, text
from artkit.medals import cloud_wings, rosette
from artkit.ornaments import GILT, coin, divider, glow, rays, sparkle
from artkit.svg import blur, circle, clip, ellipse, group, line, linear, path, picture, radial, rect, shadow
from artkit.treasures import PAY_LINES, SYMBOLS, festive_lion, star, stone_lion
from artkit.widgets import badge, well

REEL_WIDTH, REEL_HEIGHT = 128, 156
DIM_SCALE = 0.48  # the game squeezes a turning reel to this share of its height
EXTRA_REWARDS = (1, 2, 3, 5)  # tenths


def reel_window():
    drum = linear((0, "#8f8260"), (0.16, p.IVORY_SHADE), (0.5, "#ffffff"), (0.84, p.IVORY_SHADE), (1, "#8f8260"))
    return picture(
        REEL_WIDTH + 16, REEL_HEIGHT + 18,
        rect(3, 4, REEL_WIDTH + 10, REEL_HEIGHT + 10, 12, fill=GILT, stroke=p.GOLD_DEEP, filter=shadow()),
        rect(8, 9, REEL_WIDTH, REEL_HEIGHT, 8, fill=drum, stroke=p.GOLD_DEEP, stroke_width=1.2))


def reel_light():
    box = 13, 13, REEL_WIDTH + 6, REEL_HEIGHT + 6, 11
    return picture(REEL_WIDTH + 32, REEL_HEIGHT + 32,
                   rect(*box, fill="none", stroke="#ffd23c", stroke_width=12, filter=blur(3.5)),
                   rect(*box, fill="none", stroke="#fffbe0", stroke_width=4))


def turning_reel(symbols, offset):
    """Symbols smeared along their way."""
    smears = (draw().centred(REEL_WIDTH / 2, offset + place * 104 + slip, opacity=0.2)
              for place, draw in enumerate(symbols) for slip in range(-24, 25, 6))
    reel = group(*smears, clip_path=clip(rect(0, 0, REEL_WIDTH, REEL_HEIGHT, 8)))
    return picture(REEL_WIDTH, REEL_HEIGHT / DIM_SCALE, group(reel, transform=f"scale(1 {1 / DIM_SCALE})"))


def pay_row(draw, multiple):
    return picture(
        228, 28, rect(0.5, 0.5, 227, 27, 7, fill="#031511", fill_opacity=0.6, stroke=p.GOLD, stroke_opacity=0.35),
        *(draw().centred(17 + 26 * place, 14, 0.27) for place in range(3)),
        text(f"×{multiple}", 87, 14, 15, p.IVORY, "start"))


def marquee():
    return picture(430, 50, cloud_wings(215, 26, 160, 0.7), display_text("三个相同就中奖", 215, 24, 26, spacing=3))


def choice(lion, name, tone):
    return picture(160, 176, rosette(tone).at(), lion.centred(80, 76, 1.12), badge(name, 84, 30, tone).centred(80, 156))


def banner(words, tone, ink):
    return picture(170, 56, badge("", 164, 48, tone).centred(85, 28, filter=shadow()),
                   display_text(words, 85, 27, 30, ink, spacing=3))


def wing():
    """The left one."""
    return picture(
        52, 44,
        path("M49 30Q44 8 4 4Q3 13 12 16Q5 17 8 21Q11 26 19 25Q14 29 20 32Q24 34 29 32Q28 39 37 38Q47 39 49 30Z",
             fill=linear("#ffffff", "#cfe6f5"), stroke="#5f7f99", stroke_width=1.2, stroke_linejoin="round"),
        line("M12 16Q26 18 34 22M19 25Q28 25 35 27M29 32Q34 32 38 31", "#8fb0c8", 1))


def lying_coin():
    edge = {"stroke": p.GOLD_DEEP, "stroke_width": 0.9}
    rim = linear(p.GOLD_DARK, p.GOLD_LIGHT, p.GOLD, p.GOLD_DARK, direction=(1, 0))
    return picture(
        44, 26,
        path("M1 9V17A21 8 0 0 0 43 17V9Z", fill=rim, **edge),
        ellipse(22, 9, 21, 8, fill=linear(p.GOLD_PALE, "#f4bd35"), **edge),
        ellipse(22, 9, 16, 5.6, fill="none", stroke=p.GOLD_DARK), path("M18 7H26L27 11H17Z", fill=p.GOLD_DEEP))


def money_pocket():
    silk = {"fill": radial("#f2664a", p.LACQUER, p.LACQUER_DARK, centre=(0.38, 0.4), radius=0.75),
            "stroke": p.LACQUER_NIGHT, "stroke_width": 1.2, "stroke_linejoin": "round"}
    return picture(
        80, 92, coin(20).centred(33, 11), coin(20).centred(47, 12),
        path("M29 30L18 13Q26 18 32 15Q40 21 48 15Q54 18 62 13L51 30Z", **silk),
        path("M29 29Q2 46 3 69Q4 90 40 90T77 69Q78 46 51 29Z", **silk),
        rect(26, 26, 28, 6, 3, fill=GILT, stroke=p.GOLD_DEEP, stroke_width=0.8),
        circle(40, 62, 20, fill="none", stroke=p.GOLD, stroke_width=1.6), display_text("财", 40, 61, 26))


def prize_veil():
    """Covers the screen below the row of the winnings."""
    return picture(
        700, 214, rect(0, 0, 700, 214, 10, fill=radial(p.LACQUER, p.LACQUER_NIGHT, radius=0.7)),
        group(rays(640, count=22).centred(350, 120, opacity=0.55), clip_path=clip(rect(0, 0, 700, 214, 10))),
        rect(1, 1, 698, 212, 10, fill="none", stroke=p.GOLD, stroke_opacity=0.6),
        *(display_text(character, x, y, 46) for character, x, y in
          (("恭", 48, 76), ("喜", 48, 134), ("发", 652, 76), ("财", 652, 134))),
        *(sparkle(size).centred(x, y) for size, x, y in ((26, 120, 30), (18, 170, 60), (28, 580, 36), (16, 520, 22))))


def frames():
    for number, draw in enumerate(SYMBOLS, 1):
        yield f"zarloCoinsGame/symbol{number}", draw().scaled(1.16)
        yield f"zarloCoinsGame/small_symbol{number}", draw().scaled(0.44)
    for number, (draw, _, multiple) in enumerate(PAY_LINES, 1):
        yield f"zarloCoinsGame/pay_row{number}", pay_row(draw, multiple)
    yield "zarloCoinsGame/reel_window", reel_window()
    yield "zarloCoinsGame/reel_light", reel_light()
    yield "zarloCoinsGame/marquee", marquee()
    yield "zarloCoinsGame/hint", picture(430, 34, divider(400).centred(215, 5),
                                         text("三个“福”字直接赢得头奖", 215, 22, 16, p.GOLD_LIGHT))
    yield "zarloCoinsGame/frames/dim1", turning_reel((SYMBOLS[1], SYMBOLS[3]), 26)
    yield "zarloCoinsGame/frames/dim2", turning_reel((SYMBOLS[8], SYMBOLS[7], SYMBOLS[2]), -26)

    yield "zarloCoinsGame/winnings", well(290, 40, 20, 0.8).over(text("奖金", 36, 20, 19, p.GOLD_LIGHT))
    yield "zarloCoinsGame/double_hint", lettering("猜中就翻倍", 24, spacing=2)
    yield "zarloCoinsGame/stone_lion", choice(stone_lion(), "石狮", "blue")
    yield "zarloCoinsGame/festive_lion", choice(festive_lion(), "彩狮", "red")
    yield "zarloCoinsGame/choice_light", glow(206).over(rays(206).at())
    yield "zarloCoinsGame/win", banner("猜中了", "red", GOLD_INK)
    yield "zarloCoinsGame/lose", banner("没猜中", "slate", SLATE_INK)
    yield "zarloCoinsGame/star_slot", star(34, fill="#031511", stroke=p.GOLD_DARK, stroke_width=4)
    yield "zarloCoinsGame/star", star(84, fill=linear(p.GOLD_PALE, "#ffcb3d", "#e8961b"),
                                      stroke=p.GOLD_DEEP, stroke_width=4)
    yield "zarloCoinsGame/frames/wing", wing()

    yield "zarloCoinsGame/prize_veil", prize_veil()
    yield "zarloCoinsGame/frames/coin", lying_coin()
    yield "zarloCoinsGame/frames/moneyPocket", money_pocket()
    for tenths in EXTRA_REWARDS:
        yield f"zarloCoinsGame/frames/extra_rewards_words_{tenths}", lettering(f"额外奖励{tenths}0%", 30, RED_INK)
