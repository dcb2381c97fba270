"""The settings dialog."""

from artkit.widgets import button, panel, round_button, title_plaque, well


def frames():
    yield "settings/panel", panel(540, 360)
    yield "settings/title", title_plaque("游戏设置")
    yield "settings/track", well(124, 42, 21, 0.85)
    yield "settings/knob_on", round_button(54, "gold", "sound_on")
    yield "settings/knob_off", round_button(54, "slate", "sound_off")
    for name, words in (("sms", "短信"), ("mail", "邮件")):
        yield f"settings/{name}", button(words, 120, 50, "jade")
        yield f"settings/{name}_off", button(words, 120, 50, "slate")
    yield "settings/about", button("关于游戏", 180, 54)
    yield "settings/more", button("更多游戏", 180, 54, "jade")
    yield "settings/more_off", button("更多游戏", 180, 54, "slate")
