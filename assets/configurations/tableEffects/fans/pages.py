"""The nine pages of the fan reference, and their tabs.

A hand is written in groups, as in artkit.tiles. A group in brackets plays no part in the fan and is drawn grey;
"#" is a tile of a concealed kong that lies face down.
"""

import json
from pathlib import Path

FAN_DEFINES = json.loads((Path(__file__).parents[2] / "fan_defines.json").read_text("utf-8"))
FIRST_FAN_ID = 2  # fan_defines.json counts from the first fan

# Fan id, what it takes, and an example.
PAGES = (
    ((2, "东南西北四副刻子或杠", "EEE SSS WWW NNN (55)"),
     (3, "中发白三副刻子或杠", "RRR GGG BBB (123) (99)"),
     (4, "门清，九面听的清一色", "1112345678999 5"),
     (5, "四副杠", "2222 5555 EEEE RRRR (88)"),
     (6, "序数相连的七个对子", "22 33 44 55 66 77 88"),
     (7, "万子点数合计满一百", "567 678 888 999 77"),
     (52, "庄家起手即胡", "123 567 999 EEE RR"),
     (53, "闲家第一次摸牌即胡", "234 456 888 SSS GG")),
    ((54, "闲家胡庄家的第一张牌", "(345) (777) (WWW) (BB) (12) 3"),
     (8, "三副风刻，另一种风作将", "EEE SSS WWW NN (345)"),
     (9, "两副箭刻，另一种箭作将", "RRR GGG BB (234) (777)"),
     (10, "全部由字牌组成", "EEE SSS RRR GGG NN"),
     (11, "四副暗刻或暗杠", "222 555 888 EEE (RR)"),
     (12, "两副老少副，五万作将", "123 123 789 789 55"),
     (13, "四副相同的顺子", "234 234 234 234 (EE)"),
     (14, "四副依次递增一位的刻子", "333 444 555 666 (RR)")),
    ((15, "四副顺子递增一位或两位", "123 234 345 456 (NN)"),
     (16, "三副杠", "3333 7777 SSSS (456) (99)"),
     (17, "只有一万、九万和字牌", "111 999 EEE RRR NN"),
     (18, "七个对子", "11 33 44 77 99 EE RR"),
     (19, "全部由万子组成", "123 345 666 789 22"),
     (20, "三副相同的顺子", "456 456 456 (EEE) (99)"),
     (21, "三副依次递增一位的刻子", "222 333 444 (789) (WW)")),
    ((22, "一至九万连成三副顺子", "123 456 789 (RRR) (SS)"),
     (23, "三副顺子递增一位或两位", "234 345 456 (NNN) (88)"),
     (25, "三副暗刻或暗杠", "222 777 GGG (345) (EE)"),
     (56, "起手第一巡即报听", "123 567 888 WW 34"),
     (26, "三副风刻", "EEE SSS WWW (234) (77)"),
     (73, "全部是六至九万", "666 678 789 789 99"),
     (74, "全部是一至四万", "111 123 234 234 44")),
    ((27, "自摸牌墙的最后一张", "(123) (555) (EEE) (RR) (78) 9"),
     (28, "胡本局打出的最后一张", "(234) (999) (SSS) (GG) (56) 7"),
     (29, "开杠后补进的牌成胡", "NNNN (123) (888) (BB) (45) 6"),
     (30, "胡对方补杠的那一张", "(111) (789) (WWW) (RR) (34) 5"),
     (31, "四副刻子或杠，加一对将", "222 666 999 SSS 44"),
     (32, "由万子和字牌组成", "123 567 888 RRR NN"),
     (33, "吃碰四副，单钓对方的牌", "123 567 999 EEE (G) G")),
    ((34, "两副暗杠", "#33# #EE# (567) (789) (RR)"),
     (35, "两副箭刻", "RRR GGG (123) (567) (99)"),
     (36, "每副牌和将都带幺九或字", "123 789 999 EEE 11"),
     (37, "不吃不碰不明杠，自摸", "(234) (666) (SSS) (BB) (78) 9"),
     (38, "两副明杠", "2222 WWWW (456) (789) (GG)"),
     (39, "胡已亮明三张的第四张", "(666) (123) (NNN) (RR) (45) 6"),
     (58, "不吃不碰不杠而报听", "123 555 789 EE 67")),
    ((40, "一副中、发或白的刻子", "RRR (123) (345) (888) (NN)"),
     (41, "不吃不碰不明杠", "234 567 999 WWW GG"),
     (42, "四张相同的牌而不开杠", "333 345 (789) (EEE) (BB)"),
     (43, "两副暗刻", "222 SSS (456) (678) (RR)"),
     (44, "自己摸到四张而开杠", "#77# (123) (345) (NNN) (GG)"),
     (45, "没有一万、九万和字牌", "234 345 666 678 88"),
     (75, "与圈风相同的风刻", "EEE (123) (567) (999) (RR)"),
     (76, "与本家门风相同的风刻", "SSS (234) (456) (888) (BB)")),
    ((77, "四副顺子，万子作将", "123 234 567 678 99"),
     (79, "放弃胡牌而加倍，次次递增", "(123) (777) (WWW) (GG) (45) 6"),
     (46, "两副相同的顺子", "345 345 (888) (EEE) (RR)"),
     (47, "六张相连的两副顺子", "234 567 (999) (SSS) (GG)"),
     (48, "一二三和七八九两副顺子", "123 789 (555) (WWW) (BB)"),
     (49, "一万、九万或字牌的刻子", "999 (123) (345) (567) (NN)"),
     (50, "一副明杠", "5555 (123) (789) (EEE) (GG)")),
    ((59, "二、五或八万作将", "55 (123) (678) (999) (SSS)"),
     (62, "一万或九万作将", "99 (234) (456) (777) (WWW)"),
     (63, "单胡一二的三或八九的七", "(567) (999) (EEE) (RR) 12 3"),
     (64, "单胡顺子中间的一张", "(111) (789) (NNN) (GG) 46 5"),
     (65, "单胡作将的一张", "(123) (567) (999) (SSS) B B"),
     (69, "自己摸到的牌成胡", "(234) (888) (WWW) (RR) (56) 7"),
     (78, "报听之后胡牌", "345 777 EEE GG 12")),
)

TOP_ROW, ROW_HEIGHT = 402, 44
HAND_LEFT = 318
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
    for row, (fan, description, hand) in enumerate(fans):
        y = TOP_ROW - ROW_HEIGHT * row
        if row % 2 == 0:
            objects.append(sprite("stripe", 400, y))
        objects += [label(f"{definition(fan)['fan']}番", 20, RED, 92, y, anchor=1),
                    label(definition(fan)["title"], 18, BROWN, 108, y + 9, anchor=0),
                    label(description, 14, BROWN, 108, y - 11, anchor=0)]
        hands.append({"id": fan, "properties": {"position": point(HAND_LEFT, y)}, "block": list(map(block, hand.split()))})
    return {"class": "FanShowLayer", "textures": ["fans"], "objects": objects, "constants": {"fan": hands}}


def tabs():
    objects, buttons = [], []
    for index, fans in enumerate(PAGES):
        x = FIRST_TAB + TAB_STEP * index
        most, least = (definition(fan)["fan"] for fan, _, _ in (fans[0], fans[-1]))
        objects += [sprite("tab", x, TAB_ROW), sprite("tab_current", x, TAB_ROW, name=str(index)),
                    label(f"{most}番" if most == least else f"{most}-{least}番", 16, IVORY, x, TAB_ROW + 1)]
        buttons.append({"tag": str(index), "sprite": {"normal": sprite("tab_touch", 0, 0)},
                        "properties": {"position": point(x, TAB_ROW), "delay": 0.3}})
    return {"class": "FanShowButtonLayer", "textures": ["fans"], "objects": objects, "buttons": [buttons]}


def configurations():
    yield "tableEffects/fans/tabs", tabs()
    for index, fans in enumerate(PAGES):
        yield f"tableEffects/fans/page{index}", page(fans)
