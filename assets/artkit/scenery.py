"""The moonlit river of the title screens, and what the two lobbies share."""

import math
import random

from . import palette as p
from .lettering import IVORY_INK, display_text
from .ornaments import GILT, cloud, coin, glow, ingot, lantern, lattice, rays, sparkle
from .svg import blur, circle, clip, ellipse, group, line, linear, mirrored, path, picture, radial, rect, shadow
from .tiles import tile
from .widgets import round_button

WIDTH, HEIGHT = 800, 480
SHORE = 372
MOON = 440, 88

# From far to near: colour at the peaks, colour at the foot, and the peaks as (x, height, half width).
_RANGES = [
    ("#2f7d72", "#6fb59c", [(20, 170, 50), (120, 215, 44), (205, 160, 50), (300, 190, 42), (385, 140, 48),
                            (520, 175, 44), (600, 222, 40), (690, 170, 48), (780, 205, 46)]),
    ("#175a50", "#4f9d85", [(60, 150, 42), (160, 118, 40), (250, 92, 46), (350, 70, 40), (560, 104, 38),
                            (655, 140, 36), (745, 112, 44)]),
    ("#0a362f", "#236f5b", [(-10, 150, 52), (88, 84, 48), (190, 38, 50), (620, 34, 50), (715, 66, 48),
                            (815, 128, 48)]),
]


def _range(top, foot, peaks, dice):
    phases = [dice.uniform(0, math.tau) for _ in range(3)]

    def height(x):
        bulk = max(tall * math.exp(-abs((x - at) / half) ** 2.3 * 0.62) for at, tall, half in peaks)
        crags = sum(math.sin(x / period + phase) * period * 0.22 for period, phase in zip((9, 4.3, 2.1), phases))
        return bulk + crags * min(1, bulk / 60)

    ridge = "L".join(f"{x} {SHORE - height(x):.1f}" for x in range(-4, WIDTH + 6, 2))
    folds = "".join(f"M{at + half * lean * 0.25:.0f} {SHORE - tall * (0.96 - abs(lean) * 0.12):.0f}"
                    f"q{half * lean * 0.1 - 5:.0f} {tall * 0.2:.0f} {half * lean * 0.45:.0f} {tall * 0.42:.0f}"
                    for at, tall, half in peaks for lean in (-0.9, 0.2, 1))
    return (path(f"M{ridge}V{SHORE}H-4Z", fill=linear((0.1, top), (1, foot)))
            + line(folds, p.GOLD_LIGHT, 0.7, opacity=0.13) + line(f"M{ridge}", p.GOLD_LIGHT, 0.8, opacity=0.42))


def _pagoda():
    def storey(level):
        half, y = 15 - level * 2.2, 74 - level * 13
        eave = f"M25 {y - 16}L{25 - half + 3} {y - 14}Q{25 - half} {y - 9} {25 - half - 8} {y - 12}q3 5 9 4H25Z"
        return (rect(25 - half + 3, y - 9, 2 * half - 6, 10, fill=p.JADE_NIGHT) + rect(23, y - 6.5, 4, 5, 1, fill=p.GOLD)
                + mirrored(path(eave, fill=p.JADE_NIGHT), 25))

    return picture(50, 78, line("M25 -6V10", p.JADE_NIGHT, 1.6), *map(storey, range(5)),
                   rect(9, 73, 32, 8, 2, fill="#0a362f"))


def _boat():
    return picture(
        80, 34, glow(34).centred(68, 11),
        path("M2 20Q20 26 74 19Q66 30 54 30H18Q8 28 2 20ZM26 24Q26 11 39 11T52 23Z", fill=p.JADE_NIGHT),
        line("M14 22V12M4 32L20 6M62 22Q62 4 68 6V9", p.JADE_NIGHT, 1.6), path("M8 12L14 7L20 12Z", fill=p.JADE_NIGHT),
        ellipse(68, 12, 2.6, 3, fill="#ffb257"),
    )


def _river(mountains, dice):
    def glints(count, spread, colour):
        for _ in range(count):
            depth = dice.random()
            x, y = MOON[0] + dice.gauss(0, spread * (0.5 + depth)), SHORE + 4 + depth * (HEIGHT - SHORE - 8)
            yield ellipse(f"{x:.0f}", f"{y:.0f}", f"{dice.uniform(6, 22):.0f}", 0.7, fill=colour,
                          opacity=f"{dice.uniform(0.2, 0.7) * (1 - depth * 0.6):.2f}")

    water = 0, SHORE, WIDTH, HEIGHT - SHORE
    reflection = group(mountains, transform=f"translate(0 {SHORE * 1.5}) scale(1 -0.5)", opacity=0.3, filter=blur(2))
    return (rect(*water, fill=linear("#3f9079", "#124b3f", p.JADE_NIGHT)) + group(reflection, clip_path=clip(rect(*water)))
            + "".join(glints(46, 24, p.GOLD_LIGHT)) + "".join(glints(60, 300, "#7cc4a8")))


def _blossom(size):
    petals = (circle(f"{5 * math.sin(turn * math.tau / 5):.1f}", f"{-5 * math.cos(turn * math.tau / 5):.1f}", 4)
              for turn in range(5))
    flower = group(*petals, fill=radial("#ffd9cf", "#f2705f"), stroke=p.LACQUER, stroke_width=0.4)
    return picture(0, 0, flower, circle(0, 0, 2, fill=p.GOLD_LIGHT)).scaled(size / 18)


def plum_branch():
    """A flowering bough with two lanterns, for the top left corner."""
    bark = "#4a2c1c"
    flowers = [(38, 22, 15), (70, 38, 17), (96, 20, 13), (128, 34, 16), (150, 14, 12), (176, 40, 14), (205, 27, 16),
               (236, 36, 12), (262, 22, 11), (112, 56, 12), (16, 44, 13), (190, 10, 10), (284, 30, 7), (58, 8, 11)]
    return picture(
        300, 190,
        glow(150, "#ff9a4a").centred(44, 104, opacity=0.6), glow(110, "#ff9a4a").centred(104, 82, opacity=0.5),
        line("M44 28V66M104 30V52", p.GOLD_DARK, 1.2), lantern(104).at(12.8, 62), lantern(74).at(81.8, 52),
        path("M-4 14Q40 18 74 28T150 26Q200 22 240 33L284 29L240 36Q200 28 152 33T72 36Q36 28 -4 30Z", fill=bark),
        line("M72 31Q84 22 98 19M124 33Q140 24 150 13M150 30Q164 32 178 41M88 34Q104 42 112 55M20 27L15 44"
             "M176 27L190 10M236 34L262 22M46 24L58 8", bark, 2.2),
        *(_blossom(size).centred(x, y, rotate=x * 7) for x, y, size in flowers),
    )


def landscape():
    """Karst peaks over a river under the full moon; the whole screen."""
    dice = random.Random(8)
    stars = [circle(dice.randrange(WIDTH), dice.randrange(190), f"{dice.uniform(0.4, 1.1):.1f}", fill=p.GOLD_PALE,
                    opacity=f"{dice.uniform(0.25, 0.8):.1f}") for _ in range(90)]
    mountains = "".join(_range(*peaks, dice) for peaks in _RANGES)
    wisp = cloud(p.GOLD_LIGHT, linear("#3f8c7c", "#1c5f55"))
    seas = [(-14, -10, 13), (10, -18, 8), (16, 8, 11), (-8, 18, 7)]
    return picture(
        WIDTH, HEIGHT,
        rect(0, 0, WIDTH, SHORE, fill=linear("#051f26", "#0c3f42", "#2b7a6c", "#8cc4a2")), *stars,
        glow(330).centred(*MOON, opacity=0.55),
        circle(*MOON, 48, fill=radial("#fffdf0", p.GOLD_PALE, p.GOLD_LIGHT, centre=(0.42, 0.4), radius=0.65)),
        group(*(circle(MOON[0] + x, MOON[1] + y, r) for x, y, r in seas), fill=p.GOLD, opacity=0.2, filter=blur(3)),
        wisp.at(432, 102, 0.8), group(wisp.body, transform="translate(418 48) scale(-0.6 0.6)", opacity=0.85),
        wisp.at(668, 40, 0.8, opacity=0.5),
        mountains, _pagoda().at(66, 222, 0.9), _river(mountains, dice),
        ellipse(400, SHORE - 2, 330, 9, fill="#cfeedd", opacity=0.3, filter=blur(4)), _boat().at(392, 392, 0.9),
        rect(0, 0, WIDTH, HEIGHT, fill=radial((0.6, "#000", 0), (1, "#000", 0.42), radius=0.75)),
    )


def tile_fan(kinds, x, y, radius, step, width=54):
    """Tiles spread on an arc around (x, y), `step` degrees apart, the middle ones on top."""
    turns = sorted(((index - (len(kinds) - 1) / 2) * step, kind) for index, kind in enumerate(kinds))
    return "".join(
        group(tile(kind, width, round(width * 1.42)).centred(x, y - radius), transform=f"rotate({turn} {x} {y})",
              filter=shadow(2, 2))
        for turn, kind in sorted(turns, key=lambda item: -abs(item[0])))


def captioned_button(words, face=None, icon_name=None, tone="jade"):
    """A round button, or another face, above its caption; 72 x 72."""
    face = face or round_button(54, tone, icon_name)
    return picture(72, 72, face.centred(36, 27), display_text(words, 36, 60, 15, IVORY_INK))


def edge_bar(height, top):
    """The lacquer band along the top or the bottom of a lobby."""
    band = picture(
        WIDTH, height,
        rect(0, height - 8, WIDTH, 8, fill=linear((0, "#000", 0.5), (1, "#000", 0))),
        rect(0, 0, WIDTH, height - 8, fill=linear(p.LACQUER_NIGHT, p.LACQUER_DARK, "#8d1d19")),
        rect(0, 0, WIDTH, height - 8, fill=lattice(p.GOLD), opacity=0.07), rect(0, height - 10, WIDTH, 3, fill=GILT),
    )
    return band if top else picture(WIDTH, height, group(band.body, transform=f"translate(0 {height}) scale(1 -1)"))


# A room's ground, light and dark, from the lowest stakes to the highest.
ROOM_GROUNDS = [("#2f9c6e", "#0d4434"), ("#3a7fba", "#14325c"), ("#8657b8", "#35184f"), ("#cf432c", "#5c100f")]


def room_emblem(tier):
    """Two tiles behind a treasure that grows with the tier, 0 to 3; 130 x 120."""
    treasures = [
        [(coin(34), 65, 96)],
        [(coin(30), 40, 98), (coin(30), 90, 98), (coin(36), 65, 96)],
        [(coin(26), 26, 102), (coin(26), 104, 102), (ingot(64), 65, 96)],
        [(ingot(48), 28, 100), (ingot(48), 102, 100), (ingot(70), 65, 96)],
    ]
    glitter = [(18, 26, 18), (114, 34, 14), (100, 10, 11)][:tier]
    return picture(
        130, 120, glow(120).centred(65, 60, opacity=0.5), tile_fan(("12", "59", "ES", "RG")[tier], 65, 160, 110, 22, 48),
        *(piece.centred(x, y, filter=shadow()) for piece, x, y in treasures[tier]),
        *(sparkle(size).centred(x, y) for x, y, size in glitter),
    )


def room_card(width, height, tier, emblem_at):
    """A room's card with its emblem centred at `emblem_at`; the words are the lobby's."""
    box = 4, 3, width - 8, height - 10
    decoration = group(
        rect(*box, fill=lattice(p.GOLD_PALE), opacity=0.06), rays(260).centred(*emblem_at, opacity=0.3),
        cloud(p.GOLD_LIGHT).at(width - 84, 8, 0.9, opacity=0.22), clip_path=clip(rect(*box, 16)))
    return picture(
        width, height,
        rect(4, 6, *box[2:], 16, fill="#000", opacity=0.55, filter=blur(1.8)),
        rect(*box, 16, fill=linear(*ROOM_GROUNDS[tier], direction=(0.35, 1))), decoration,
        rect(*box, 16, fill="none", stroke=GILT, stroke_width=3),
        rect(9, 8, width - 18, height - 20, 11.5, fill="none", stroke=p.GOLD, stroke_width=0.7, opacity=0.55),
        room_emblem(tier).centred(*emblem_at),
    )
