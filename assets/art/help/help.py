"""The help dialog."""

from artkit.widgets import button, panel


def frames():
    yield "help/panel", panel(740, 456, "帮助", "paper")
    for name, words in (("rules", "游戏规则"), ("questions", "常见问题")):
        yield f"help/{name}", button(words, 132, 44, "jade")
        yield f"help/{name}_chosen", button(words, 132, 44, "gold")
    yield "help/feedback", button("意见反馈", 116, 44, "jade", 17)
