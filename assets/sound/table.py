"""Tiles on the cloth, and players coming and going."""

from artkit.sound import bell, clack, drum, gong, melody, mix, pluck, whoosh, wood


def clacks(count, step):
    return mix(clack(1650 + 170 * (index * 3 % 5)).after(index * step) for index in range(count))


def sounds():
    yield "tile_select", clack(2600).at_level(0.16)
    yield "tile_draw", clack(2200).at_level(0.25)
    yield "tile_discard", clack(1750).at_level(0.5)
    yield "tile_block", clacks(3, 0.022).at_level(0.3)
    yield "meld", clacks(3, 0.05)
    yield "meld_kong", clacks(4, 0.05) + drum().after(0.15) * 0.7
    yield "hand_down", clacks(9, 0.024).at_level(0.3)
    yield "round_start", melody(pluck, "G4 A4 C5 D5 G5", 0.08).in_room().at_level(0.35)
    yield "tile_flash", (clack(1500) + bell("E6").after(0.05) * 0.5 + bell("A6").after(0.14) * 0.4).in_room()
    yield "tile_break", (drum(95, 0.5) + clacks(4, 0.015) * 0.5 + gong(196, 1.2).after(0.03) * 0.6).in_room()
    yield "player_join", melody(bell, "E5 A5").at_level(0.25)
    yield "player_leave", melody(bell, "A5 D5").at_level(0.25)
    yield "player_card", whoosh(0.14).at_level(0.16)
    yield "count_down", wood("A5").padded(1.0).at_level(0.35)
