"""The nine pages of the fan reference, and their tabs.

A hand is written in groups, as in artkit.tiles. A group in brackets plays no part in the fan and is drawn grey;
"#" is a tile of a concealed kong that lies face down.
"""

import json
from pathlib import Path

FAN_DEFINES = json.loads((Path(__file__).parents[2] / "fan_defines.json").read_text("utf-8"))
FIRST_FAN_ID = 2  # fan_defines.json counts from the first fan

# Each fan by its id, with an example.
PAGES = (
    ((2, "EEE SSS WWW NNN (55)"),
     (3, "RRR GGG BBB (123) (99)"),
     (4, "1112345678999 5"),
     (5, "2222 5555 EEEE RRRR (88)"),
     (6, "22 33 44 55 66 77 88"),
     (7, "567 678 888 999 77"),
     (52, "123 567 999 EEE RR"),
     (53, "234 456 888 SSS GG")),
    ((54, "(345) (777) (WWW) (BB) (12) 3"),
     (8, "EEE SSS WWW NN (345)"),
     (9, "RRR GGG BB (234) (777)"),
     (10, "EEE SSS RRR GGG NN"),
     (11, "222 555 888 EEE (RR)"),
     (12, "123 123 789 789 55"),
     (13, "234 234 234 234 (EE)"),
     (14, "333 444 555 666 (RR)")),
    ((15, "123 234 345 456 (NN)"),
     (16, "3333 7777 SSSS (456) (99)"),
     (17, "111 999 EEE RRR NN"),
     (18, "11 33 44 77 99 EE RR"),
     (19, "123 345 666 789 22"),
     (20, "456 456 456 (EEE) (99)"),
     (21, "222 333 444 (789) (WW)")),
    ((22, "123 456 789 (RRR) (SS)"),
     (23, "234 345 456 (NNN) (88)"),
     (25, "222 777 GGG (345) (EE)"),
     (56, "123 567 888 WW 34 2"),
     (26, "EEE SSS WWW (234) (77)"),
     (73, "666 678 789 789 99"),
     (74, "111 123 234 234 44")),
    ((27, "(123) (555) (EEE) (RR) (78) 9"),
     (28, "(234) (999) (SSS) (GG) (56) 7"),
     (29, "NNNN (123) (888) (BB) (45) 6"),
     (30, "(111) (789) (WWW) (RR) (34) 5"),
     (31, "222 666 999 SSS 44"),
     (32, "123 567 888 RRR NN"),
     (33, "123 567 999 EEE (G) G")),
    ((34, "#33# #EE# (567) (789) (RR)"),
     (35, "RRR GGG (123) (567) (99)"),
     (36, "123 789 999 EEE 11"),
     (37, "(234) (666) (SSS) (BB) (78) 9"),
     (38, "2222 WWWW (456) (789) (GG)"),
     (39, "(666) (123) (NNN) (RR) (45) 6"),
     (58, "123 555 789 EE 67 8")),
    ((40, "RRR (123) (345) (888) (NN)"),
     (41, "234 567 999 WWW GG"),
     (42, "333 345 (789) (EEE) (BB)"),
     (43, "222 SSS (456) (678) (RR)"),
     (44, "#77# (123) (345) (NNN) (GG)"),
     (45, "234 345 666 678 88"),
     (75, "EEE (123) (567) (999) (RR)"),
     (76, "SSS (234) (456) (888) (BB)")),
    ((77, "123 234 567 678 99"),
     (79, "(123) (777) (WWW) (GG) (45) 6"),
     (46, "345 345 (888) (EEE) (RR)"),
     (47, "234 567 (999) (SSS) (GG)"),
     (48, "123 789 (555) (WWW) (BB)"),
     (49, "999 (123) (345) (567) (NN)"),
     (50, "5555 (123) (789) (EEE) (GG)")),
    ((59, "55 (123) (678) (999) (SSS)"),
     (62, "99 (234) (456) (777) (WWW)"),
     (63, "(567) (999) (EEE) (RR) 12 3"),
     (64, "(111) (789) (NNN) (GG) 46 5"),
     (65, "(123) (567) (999) (SSS) B B"),
     (69, "(234) (888) (WWW) (RR) (56) 7"),
     (78, "345 777 EEE GG 12 3")),
)

LIST_TOP, LIST_HEIGHT = 424, 352
HAND_RIGHT, TILE_STEP, GROUP_GAP = 770, 24, 4
FIRST_TAB, TAB_STEP, TAB_ROW = 72, 82, 48
BROWN, RED, IVORY = "{74,42,20}", "{168,35,29}", "{255,251,238}"


def point(x, y):
    return f"{{{x}, {y}}}"


def sprite(frame, x, y, **keys):
    return {"type": "sprite", **keys, "objectInfo": {"name": f"gamePlay/fans/{frame}"},
            "properties": {"position": point(x, y)}}


def label(words, size, colour, x, y, anchor=0.5):
    return {"type": "label", "objectInfo": {"text": words, "fontSize": size},
            "properties": {"position": point(x, y), "anchorPoint": point(anchor, 0.5), "color": colour}}


def definition(fan):
    return FAN_DEFINES[str(fan - FIRST_FAN_ID)]


def block(group):
    frames = (f"gamePlay/fans/tile_{'back' if kind == '#' else kind}" for kind in group.strip("()"))
    return {"properties": {"gray": group.startswith("(")}, "card": [{"sprite": [{"name": frame}]} for frame in frames]}


def page(fans):
    objects, hands = [], []
    for row, (fan, hand) in enumerate(fans):
        y = round(LIST_TOP - LIST_HEIGHT * (row + 0.5) / len(fans))
        if row % 2 == 0:
            objects.append(sprite("stripe", 400, y))
        objects += [label(f"{definition(fan)['fan']}番", 20, RED, 92, y, anchor=1),
                    label(definition(fan)["title"], 18, BROWN, 108, y + 9, anchor=0),
                    label(definition(fan)["description"], 14, BROWN, 108, y - 11, anchor=0)]
        blocks = [block(group) for group in hand.split()]
        width = sum(TILE_STEP * len(each["card"]) + GROUP_GAP for each in blocks)
        hands.append({"id": fan, "properties": {"position": point(HAND_RIGHT - width, y)}, "block": blocks})
    return {"class": "FanShowLayer", "textures": ["fans"], "objects": objects, "constants": {"fan": hands}}


def tabs():
    objects, buttons = [], []
    for index, fans in enumerate(PAGES):
        x = FIRST_TAB + TAB_STEP * index
        most, least = (definition(fan)["fan"] for fan, _ in (fans[0], fans[-1]))
        objects += [sprite("tab", x, TAB_ROW), sprite("tab_current", x, TAB_ROW, name=str(index)),
                    label(f"{most}番" if most == least else f"{most}-{least}番", 16, IVORY, x, TAB_ROW + 1)]
        buttons.append({"tag": str(index), "sprite": {"normal": sprite("tab_touch", 0, 0)},
                        "properties": {"position": point(x, TAB_ROW), "delay": 0.3}})
    return {"class": "FanShowButtonLayer", "textures": ["fans"], "objects": objects, "buttons": [buttons]}


def configurations():
    yield "tableEffects/fans/tabs", tabs()
    for index, fans in enumerate(PAGES):
        yield f"tableEffects/fans/page{index}", page(fans)
