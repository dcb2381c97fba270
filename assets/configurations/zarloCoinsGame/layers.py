"""The mini-game's three repetitive layers: the machine with its lamps, the reels and the double-up."""

import math

from artkit.treasures import PAY_LINES, SYMBOLS

GOLD_GLYPHS = -1
LAMPS = 39

# In ten thousands of coins: the most that a player of the bracket has, then the least stake, the most, and the step.
LEAST_BALANCE = 100
LADDER = (
    (500, 2, 20, 2),
    (1000, 5, 50, 5),
    (5000, 10, 100, 10),
    (10000, 50, 500, 50),
    (50000, 100, 1000, 100),
    (100000, 500, 5000, 500),
    (None, 1000, 10000, 1000),
)


def point(x, y):
    return f"{{{x:.1f}, {y:.1f}}}"


def image(frame):
    name = frame if frame.startswith("common/") else f"zarloCoinsGame/{frame}"
    return {"type": "sprite", "objectInfo": {"name": name}}


def sprite(frame, x, y, name="", **properties):
    return {**image(frame), "name": name, "properties": {"position": point(x, y), **properties}}


def hidden(frame, x, y, name, **properties):
    return sprite(frame, x, y, name, visible=False, **properties)


def button(tag, frame, x, y, disabled=None, **properties):
    images = {"normal": image(frame), **({"disabled": image(disabled)} if disabled else {})}
    return {"tag": tag, "sprite": images, "properties": {"position": point(x, y), "delay": 0.3, **properties}}


def figure(name, x, y, scale=1.0, widest=None):
    """Where a number ends or starts, how large it is drawn, and the width that it is narrowed to when longer."""
    width = {f"{name}NumAreaLength": widest} if widest else {}
    return {f"{name}NumPosition": point(x, y), f"{name}NumScale": scale, f"{name}NumFontIndex": GOLD_GLYPHS, **width}


def lamp_places(left=31, bottom=100, right=769, top=406, radius=18):
    """Evenly spaced around the cabinet's rounded frame, clockwise from the middle of its top."""
    corners = ((right - radius, top - radius), (right - radius, bottom + radius), (left + radius, bottom + radius),
               (left + radius, top - radius))
    start = ((left + right) / 2, top)
    arcs = [(x + radius * math.sin(angle), y + radius * math.cos(angle))
            for quarter, (x, y) in enumerate(corners) for step in range(9)
            for angle in [(quarter + step / 8) * math.pi / 2]]
    sides = list(zip([start, *arcs], [*arcs, start]))
    spacing = sum(math.dist(*side) for side in sides) / LAMPS
    travelled, lamp = 0, 0
    for (x0, y0), (x1, y1) in sides:
        length = math.dist((x0, y0), (x1, y1))
        while lamp < LAMPS and lamp * spacing <= travelled + length:
            share = (lamp * spacing - travelled) / length
            yield x0 + (x1 - x0) * share, y0 + (y1 - y0) * share
            lamp += 1
        travelled += length


def ladder():
    constants = {"minMoney1": LEAST_BALANCE}
    for number, bracket in enumerate(LADDER, 1):
        keys = (f"{key}{number}" for key in ("maxMoney", "minChips", "maxChips", "chipsStep"))
        constants.update((key, value) for key, value in zip(keys, bracket) if value)
    return constants


def fold_buttons():
    for word, multiple, x in (("two", 2, 340), ("three", 3, 438), ("five", 5, 536)):
        yield button(f"{word}Button", f"fold{multiple}", x, 38, disabled=f"fold{multiple}_off", sound="zarloStar")
        yield button(f"{word}ButtonReverse", f"fold{multiple}_chosen", x, 38, sound="zarloStar")


def controls():
    return {
        "class": "ZarloCoinsGameMainUILayer",
        "objects": [
            sprite("cabinet", 400, 240),
            *(sprite("lamp_off", x, y) for x, y in lamp_places()),
            *(sprite("lamp_on", x, y, str(number)) for number, (x, y) in enumerate(lamp_places(), 1)),
            hidden("common/avatar_man", 84, 452, "manHead", scale=0.48),
            hidden("common/avatar_woman", 84, 452, "womanHead", scale=0.48),
            {"type": "label", "name": "roleName", "objectInfo": {"fontSize": 16},
             "properties": {"position": point(113, 452), "anchorPoint": point(0, 0.5), "color": "{255,251,238}"}},
            sprite("common/coin", 244, 452),
            sprite("play_count", 390, 39, "zarloCardNumFlag"),
            sprite("go_light", 694, 40, "goButtonLight"),
            hidden("auto_mark", 588, 60, "select", zOrder=1),
        ],
        "buttons": [[
            button("back", "common/back", 32, 451),
            button("charge", "charge", 446, 450),
            button("record", "record", 716, 451),
            button("help", "common/help", 768, 451),
            button("subButton", "subtract", 50, 38),
            button("addButton", "add", 282, 38),
            button("autoFuncButton", "auto_on", 532, 38),
            button("autoFuncReverseButton", "auto_off", 532, 38),
            button("goButton", "go", 694, 38, sound="zarloRollBar"),
            button("stopButton", "stop", 694, 38, sound="zarloRollStop"),
            *fold_buttons(),
            button("collectMoneyButton", "collect", 694, 38),
        ]],
        "constants": {**figure("cardTotal", 413, 28, 0.8), **figure("coins", 384, 439, 0.9, 116), **figure("chips", 238, 26, 0.85),
                      "maxHeadNameLength": 90, **ladder()},
    }


def reel(number, x, y, symbols):
    yield from (hidden(f"symbol{symbol}", x, y, f"gambleFrame{number}_{symbol}") for symbol in symbols)
    yield hidden("frames/dim1", x, y, f"gambleFrame{number}_dim")
    yield hidden("reel_light", x, y, f"gamble{number}UpLight", zOrder=1)


def reels():
    objects = [sprite("marquee", 282, 360), sprite("hint", 282, 141)]
    constants = {}
    for number, x in enumerate((138, 282, 426), 1):
        objects += [sprite("reel_window", x, 249), *reel(number, x, 249, range(1, len(SYMBOLS) + 1))]
    for number, (_, key, multiple) in enumerate(PAY_LINES, 1):
        y = 137 + 29 * (number - 1)
        objects.append(sprite(f"pay_row{number}", 620, y, f"listItem{number}"))
        constants.update({key: multiple, **figure(f"listItem{number}", 728, y - 10, 0.7, 88)})
    return {"class": "ZarloCoinsGameStartLayer", "objects": objects, "constants": constants}


def double_up():
    stars = [(number, 400 + 40 * (number - 4.5), 137) for number in range(1, 9)]
    choices = (("zarloGrayButton", "stone_lion", 168), ("zarloColorfulButton", "festive_lion", 632))
    return {
        "class": "ZarloCoinsGameSelectLayer",
        "objects": [
            *(hidden(f"small_symbol{symbol}", 74 + 47 * place, 361, f"gamblePic{symbol}_{place}")
              for symbol in range(1, len(SYMBOLS) + 1) for place in (1, 2, 3)),
            sprite("winnings", 400, 361),
            sprite("double_hint", 640, 361, "hint"),
            sprite("reel_window", 400, 246, "gambleWindow"),
            *reel(1, 400, 246, (7, 8)),
            *(sprite("choice_light", x, 240, f"{tag}Light") for tag, _, x in choices),
            *(sprite("star_slot", x, y, f"blackStar{number}") for number, x, y in stars),
            *(hidden("star", x, y, f"goldStar{number}") for number, x, y in stars),
            *(hidden(name, 400, 178, name, zOrder=2) for name in ("win", "lose")),
        ],
        "buttons": [[button(tag, frame, x, 230, disabled=frame, sound="zarlobetDown") for tag, frame, x in choices]],
        "constants": {**figure("resultMoney", 350, 345, 1.15), "wingPosition": point(325, 366)},
    }


def configurations():
    yield "zarloCoinsGame/controls", controls()
    yield "zarloCoinsGame/reels", reels()
    yield "zarloCoinsGame/doubleUp", double_up()
