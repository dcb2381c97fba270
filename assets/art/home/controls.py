"""The home page's panel, buttons and announcement, and the bar of login kinds."""

from artkit import palette as p
from artkit.lettering import text
from artkit.ornaments import coin, divider, icon
from artkit.scenery import captioned_button, edge_bar
from artkit.svg import circle, linear, picture, rect
from artkit.widgets import badge, button, card, framed, panel, round_button, well

AVATAR = 96

# Tag of the button, caption, tone, and an icon or a character for its face.
LOGIN_KINDS = [
    ("guestLogin", "游客", "gold", {"icon_name": "smile"}),
    ("pelrisaLogin", "通行证", "red", {"icon_name": "person"}),
    ("weiboLogin", "新浪微博", "jade", {"words": "微"}),
    ("renrenLogin", "人人网", "jade", {"words": "人"}),
    ("baiduLogin", "百度", "jade", {"words": "百"}),
    ("specialLogin", "应用商店", "jade", {"words": "店"}),
]


def nobody():
    return picture(AVATAR, AVATAR, rect(0, 0, AVATAR, AVATAR, fill=linear(p.JADE, p.JADE_DEEP)),
                   icon("person", 68, p.JADE_PALE).centred(AVATAR / 2, AVATAR / 2))


def frames():
    yield "home/panel", card(268, 372, radius=16).over(well(240, 34, 17).at(14, 104), divider(236).at(16, 146),
                                                       coin(24).at(20, 109))
    yield "home/nobody", framed(nobody(), AVATAR)
    yield "home/local_game", button("单机游戏", 236, 68)
    yield "home/quick_start", button("快速开始", 236, 58, "gold")
    yield "home/enter_lobby", button("联网大厅", 236, 58, "jade")
    yield "home/charge", round_button(36, "gold", "plus")
    yield "home/details", badge("资料", 52, 24, "jade")
    yield "home/guide", button("新手指南", 150, 44, "jade", 17, "book")
    for name, words, icon_name in (("login", "登录", "person"), ("settings", "设置", "settings"),
                                   ("exit", "退出", "power"), ("notice", "消息", "mail")):
        yield f"home/{name}", captioned_button(words, icon_name=icon_name)
    yield "home/new_notice", picture(16, 16, circle(8, 8, 6.6, fill="#f0351f", stroke=p.GOLD_PALE, stroke_width=1.6))
    yield "home/announcement", panel(420, 320, "公告", "paper").over(text("点击别处关闭", 210, 286, 14, p.GOLD_DARK))
    yield "home/login_bar", edge_bar(100, top=False).over(text("选择", 62, 42, 20, p.GOLD_LIGHT),
                                                          text("登录方式", 62, 68, 20, p.GOLD_LIGHT))
    for tag, words, tone, face in LOGIN_KINDS:
        yield f"home/{tag}", captioned_button(words, round_button(54, tone, **face))
