"""The coin mini-game's machine."""

from artkit.sound import bell, clink, drum, gong, melody, mix, pluck, whoosh, wood

SCALE = "C5 D5 E5 G5 A5 C6 D6 E6 G6".split()


def clinks(count, step, lowest=2600):
    return mix(clink(lowest + 230 * (index * 3 % 7)).after(index * step) for index in range(count))


def sounds():
    yield "machine_lever", (whoosh(0.14) * 0.5 + wood("C5").after(0.1) + drum(150, 0.15).after(0.1)).at_level(0.3)
    yield "machine_roll", melody(lambda note: wood(note, 0.06), "C5 G5 E5 A5 " * 4, 0.075).padded(1.2).at_level(0.14)
    yield "machine_stop", (drum(170, 0.14) + wood("G4")).at_level(0.3)
    yield "machine_miss", melody(lambda note: wood(note, 0.14), "E5 C5", 0.1).at_level(0.22)
    yield "machine_win", melody(bell, "C5 E5 G5 C6 - G5 C6", 0.09).in_room().at_level(0.38)
    yield "machine_jackpot", (gong() * 0.8 + melody(pluck, " ".join(SCALE), 0.07)
                              + clinks(8, 0.06).after(0.6) * 0.4).in_room()
    yield "machine_fold", melody(bell, "A5 E6", 0.05).at_level(0.22)
    yield "lion_pick", (drum() + drum(150).after(0.1)).at_level(0.35)
    for level in range(1, 6):
        run = melody(bell, " ".join(SCALE[level - 1:level + 3]), 0.08)
        yield f"lion_win{level}", (run + drum() * (0.2 * level)).in_room().at_level(0.3 + 0.03 * level)
    yield "lion_lose", (melody(pluck, "A4 G4 E4 C4", 0.16) + whoosh(0.5).after(0.3) * 0.3).in_room().at_level(0.3)
    yield "coins_fall", clinks(16, 0.06).at_level(0.22)
    yield "pocket_fall", (drum(90, 0.25) + clinks(4, 0.025, 2200) * 0.4).at_level(0.4)
    yield "coins_gain", mix(clink(2400 + 160 * step).after(step * 0.07) for step in range(10)).at_level(0.22)
