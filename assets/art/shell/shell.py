"""The desktop shell's own views: waiting indicator, message box and forms."""

from artkit import ornaments, portraits
from artkit import palette as p
from artkit.svg import circle, picture, rect
from artkit.widgets import button, framed, panel, round_button, text_field, title_plaque

# A panel with this title leaves room for a plaque, which the view lays over it.
ROOM_FOR_A_TITLE = " "


def spinner(size=44, dots=10):
    middle = size / 2
    return picture(size, size, *(
        circle(middle, 5, 2 + 2.2 * i / dots, fill=p.GOLD_LIGHT, opacity=0.15 + 0.85 * (i + 1) / dots,
               transform=f"rotate({360 * i / dots} {middle} {middle})")
        for i in range(dots)))


def toast(width, height):
    return picture(
        width, height,
        rect(1, 1, width - 2, height - 2, 14, fill=p.JADE_NIGHT, fill_opacity=0.94, stroke=ornaments.GILT, stroke_width=2),
        rect(5, 5, width - 10, height - 10, 10, fill="none", stroke=p.GOLD, stroke_width=0.6, opacity=0.45),
    )


def frames():
    yield "shell/box", panel(480, 280, ROOM_FOR_A_TITLE)
    yield "shell/form", panel(480, 380, ROOM_FOR_A_TITLE)
    for name, words in (("blank", ""), ("create", "创建角色"), ("login", "账号登录"), ("register", "注册账号")):
        yield f"shell/title_{name}", title_plaque(words, 240)
    yield "shell/button_red", button("", 160)
    yield "shell/button_jade", button("", 160, tone="jade")
    yield "shell/start", button("开始游戏", 160)
    yield "shell/login", button("登录", 160)
    yield "shell/register", button("注册", 160)
    yield "shell/to_register", button("注册账号", 160, tone="jade")
    yield "shell/to_login", button("返回登录", 160, tone="jade")
    yield "shell/close", round_button(46, "red", "close")
    yield "shell/refresh", round_button(42, "jade", "refresh")
    for name, width in (("field", 280), ("short_field", 110)):
        yield f"shell/{name}", text_field(width)
        yield f"shell/{name}_focused", text_field(width, focused=True)
    yield "shell/man", framed(portraits.man(), 104)
    yield "shell/woman", framed(portraits.woman(), 104)
    yield "shell/chosen", round_button(36, "gold", "check")
    yield "shell/toast", toast(400, 92)
    yield "shell/spinner", spinner()
    yield "shell/success", round_button(46, "jade", "check")
    # Gold, not red: most of what it marks is advice, such as to play offline for want of a network.
    yield "shell/notice", round_button(46, "gold", words="i")
