"""The table's effects, and the calls of both voices."""

from artkit.sound import bell, clack, drum, gong, melody, mix, pluck, say, whoosh, wood

SCALE = "C5 D5 E5 G5 A5 C6 D6 E6".split()
NUMERALS = "", "er4", "san1", "si4", "wu3", "liu4"

CALLS = {
    "chi": "chi1", "peng": "peng4", "gang": "gang4", "ting": "ting1 pai2",
    "zimo": "zi4 mo1", "hu": "hu2 le5", "tianhu": "tian1 hu2",
    **{f"double{count}": f"{numeral} ci4 jia1 bei4" if numeral else "jia1 bei4"
       for count, numeral in enumerate(NUMERALS, 1)},
}

# When each bounce of the dice comes, and its pitch.
BOUNCES = (0.2, 2500), (0.26, 2100), (0.37, 2700), (0.42, 2250), (0.53, 2600), (0.58, 2150), (0.66, 2450), (0.7, 2800)


def doubling(count):
    """A drum and a run that starts a step higher with every doubling."""
    run = " ".join(SCALE[count - 1:count + 2])
    return (whoosh(0.16) * 0.4 + (drum() + melody(pluck, run, 0.07) * 0.7).after(0.15)).in_room()


def sounds():
    for speaker in ("man", "woman"):
        for name, pinyin in CALLS.items():
            yield f"{speaker}_{name}", say(pinyin, speaker)
    for count in range(1, len(NUMERALS) + 1):
        yield f"double{count}", doubling(count).at_level(0.35)
    yield "became_banker", (gong(220, 1.1) * 0.7 + melody(pluck, "G4 C5", 0.14)).in_room()
    yield "dice", mix((clack(pitch) * (1.1 - when)).after(when) for when, pitch in BOUNCES)
    yield "ting", melody(bell, "E6 A6", 0.09).in_room().at_level(0.25)
    yield "result_continue", melody(pluck, "G4 A4 C5 E5 G5", 0.08).in_room().at_level(0.35)
    yield "mission_create", (whoosh() * 0.4 + melody(pluck, "D5 G5").after(0.2)).in_room().at_level(0.35)
    yield "mission_complete", melody(bell, "C5 E5 G5 C6 E6", 0.08).in_room()
    yield "waiting_for_win", (melody(wood, "A4 - E4 - A4 - E4", 0.16) + drum(90) * 0.6).at_level(0.3)
