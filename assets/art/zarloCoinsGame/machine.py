"""The machine: its hall, its cabinet and its buttons."""

from artkit import palette as p
from artkit.lettering import GOLD_INK, display_text, text
from artkit.medals import cloud_wings
from artkit.ornaments import GILT, felt, fret_corners, glow, icon, lattice, rays
from artkit.svg import blur, circle, linear, picture, radial, rect, shadow
from artkit.treasures import festive_lion, stone_lion
from artkit.widgets import badge, button, round_button, title_plaque, well

TITLE = "双狮献宝"


def hall():
    return felt(colours=(p.JADE, p.JADE_DEEP, p.JADE_NIGHT)).over(
        rect(0, 0, 800, 480, fill=lattice(p.GOLD, 40), opacity=0.06))


def figure_well(x, y, width, height):
    return rect(x, y, width, height, height / 2, fill=linear("#140304", p.LACQUER_NIGHT), stroke=GILT, stroke_width=1.6)


def cabinet():
    """The whole screen: the player's bar, the lamp frame around the jade screen, and the console."""
    lacquer = linear(p.LACQUER_LIGHT, p.LACQUER, p.LACQUER_DARK)
    return picture(
        800, 480,
        well(330, 38, 19).at(66, 9), figure_well(226, 11, 168, 34),
        rect(14, 58, 772, 338, 30, fill=GILT, stroke=p.GOLD_DEEP, filter=shadow(3, 4)),
        rect(17, 61, 766, 332, 27, fill=lacquer), rect(17, 61, 766, 332, 27, fill=lattice(p.GOLD, 16), opacity=0.1),
        rect(44, 87, 712, 280, 14, fill=GILT, stroke=p.GOLD_DEEP),
        rect(47, 90, 706, 274, 11, fill=radial(p.JADE_DARK, "#06261f", centre=(0.5, 0.4), radius=0.8)),
        rect(47, 90, 706, 274, 11, fill=lattice(p.GOLD), opacity=0.05), fret_corners(53, 96, 694, 262, size=10),
        rect(4, 400, 792, 100, 20, fill=GILT, stroke=p.GOLD_DEEP, filter=shadow(-1, 3)),
        rect(7, 403, 786, 100, 17, fill=linear((0, p.LACQUER), (0.2, p.LACQUER_DARK), (0.8, p.LACQUER_NIGHT))),
        figure_well(82, 421, 168, 40), text("下注", 116, 441, 17, p.GOLD_LIGHT),
        title_plaque(TITLE, 196).centred(592, 30, 0.94),
    )


def logo():
    return picture(
        800, 480, rect(0, 0, 800, 480, fill=radial(p.LACQUER, p.LACQUER_DARK, p.LACQUER_NIGHT, radius=0.75)),
        rays(760, count=20).centred(400, 220, opacity=0.5), fret_corners(16, 16, 768, 448, size=26),
        stone_lion().centred(124, 220, 1.9, -10), festive_lion().centred(676, 220, 1.9, 10),
        display_text(TITLE, 400, 218, 78, GOLD_INK, spacing=6), cloud_wings(400, 392, 250, 1.3),
        display_text("三个相同就中奖", 400, 392, 30, spacing=4))


def auto_button(on):
    return button("取消自动" if on else "自动", 128, 52, "gold" if on else "jade", 20, None if on else "refresh")


def frames():
    yield "zarloCoinsGame/hall", hall()
    yield "zarloCoinsGame/cabinet", cabinet()
    yield "zarloCoinsGame/logo", logo()
    yield "zarloCoinsGame/lamp_off", picture(
        18, 18, circle(9, 9, 7.5, fill=GILT, stroke=p.GOLD_DEEP, stroke_width=0.6),
        circle(9, 9, 5.5, fill=radial("#c98a4a", "#6b2c12", centre=(0.4, 0.3), radius=0.8)))
    yield "zarloCoinsGame/lamp_on", glow(40, "#ffe27a").over(circle(20, 20, 6, fill=radial("#fff", "#fff", "#ffe27a")))
    yield "zarloCoinsGame/play_count", picture(
        132, 44, figure_well(2, 2, 128, 40), text("局数", 34, 22, 17, p.GOLD_LIGHT))
    yield "zarloCoinsGame/auto_mark", badge("", 22, 22).over(icon("check", 15).centred(11, 11))
    yield "zarloCoinsGame/go_light", picture(200, 88, rect(14, 12, 172, 64, 18, fill="#ffe27a", filter=blur(5)))

    yield "zarloCoinsGame/charge", button("充值", 88, 42, "gold")
    yield "zarloCoinsGame/record", round_button(50, "jade", "clock")
    yield "zarloCoinsGame/add", round_button(56, "jade", "plus")
    yield "zarloCoinsGame/subtract", round_button(56, "jade", "minus")
    yield "zarloCoinsGame/auto_on", auto_button(True)
    yield "zarloCoinsGame/auto_off", auto_button(False)
    yield "zarloCoinsGame/go", button("开始", 172, 68, "gold")
    yield "zarloCoinsGame/stop", button("停止", 172, 68, "blue")
    yield "zarloCoinsGame/collect", button("收钱", 172, 68, "gold")
    for multiple in (2, 3, 5):
        for suffix, tone in (("", "jade"), ("_chosen", "gold"), ("_off", "slate")):
            yield f"zarloCoinsGame/fold{multiple}{suffix}", button(f"{multiple}倍", 92, 56, tone)
