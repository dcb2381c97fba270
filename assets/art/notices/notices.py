"""The frames around the platform's web pages."""

from artkit.ornaments import GILT
from artkit.svg import rect
from artkit.widgets import button, panel

PAGE_WIDTH = 600
BELOW_PAGE = 42


def frame(title, page_top, page_height):
    return panel(680, page_top + page_height + BELOW_PAGE, title).over(
        rect(38, page_top - 2, PAGE_WIDTH + 4, page_height + 4, 3, fill=GILT))


def frames():
    yield "notices/box", frame("消息中心", 110, 288)
    yield "notices/activity", frame("精彩活动", 62, 296)
    for name, words, icon_name in (("messages", "个人消息", "mail"), ("announcements", "游戏公告", "book")):
        yield f"notices/{name}", button(words, 170, 50, "jade", 19, icon_name)
        yield f"notices/{name}_on", button(words, 170, 50, "gold", 19, icon_name)
