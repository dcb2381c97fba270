"""Recipes for sounds: a few soft instruments, mixed with `+` and placed in time with `after`."""

from dataclasses import dataclass, replace


@dataclass(frozen=True)
class Wave:
    hertz: float
    seconds: float
    gain: float = 1.0
    attack: float = 0.003  # seconds to full strength
    decay: float = 5.0  # it has fallen to e^-decay at its end
    glide: float = 1.0  # the last pitch as a multiple of the first
    start: float = 0.0


class Tone(Wave):
    """A sine wave."""


class Noise(Wave):
    """Noise in a band around the pitch."""


@dataclass(frozen=True)
class Speech:
    pinyin: str
    voice: str
    pitch: int
    speed: int
    gain: float = 1.0
    start: float = 0.0


@dataclass(frozen=True)
class Sound:
    parts: tuple = ()
    peak: float = 0.45  # the finished sound is scaled to this
    reverberance: int = 0
    least_seconds: float = 0.0

    def __add__(self, other):
        return replace(self, parts=self.parts + other.parts)

    def __mul__(self, gain):
        """Louder or softer within a mix."""
        return replace(self, parts=tuple(replace(part, gain=part.gain * gain) for part in self.parts))

    def after(self, seconds):
        return replace(self, parts=tuple(replace(part, start=part.start + seconds) for part in self.parts))

    def at_level(self, peak):
        return replace(self, peak=peak)

    def in_room(self, reverberance=35):
        return replace(self, reverberance=reverberance)

    def padded(self, seconds):
        """Lengthened with silence, to give a loop its period."""
        return replace(self, least_seconds=seconds)


def mix(sounds):
    return sum(sounds, Sound())


def hertz(note):
    """The pitch of a note such as "C5" or "F#4"; a number is a pitch already."""
    if not isinstance(note, str):
        return note
    semitone = "C D EF G A B".index(note[0]) + note.count("#") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def _struck(note, seconds, partials, **shape):
    """Partials are (multiple of the pitch, gain, share of the duration)."""
    return Sound(tuple(Tone(hertz(note) * k, seconds * share, gain, **shape) for k, gain, share in partials))


def _tick(pitch, gain):
    return Sound((Noise(pitch, 0.02, gain, attack=0.0005),))


def pluck(note, seconds=0.7):
    """A zither string."""
    return _struck(note, seconds, [(k, k**-1.5, k**-0.5) for k in range(1, 7)]) + _tick(3000, 0.2)


def bell(note, seconds=0.8):
    return _struck(note, seconds, [(1, 1, 1), (2, 0.3, 0.7), (2.76, 0.22, 0.45), (5.4, 0.06, 0.2)])


def wood(note="A5", seconds=0.09):
    """A temple block."""
    return _struck(note, seconds, [(1, 1, 1), (2.4, 0.3, 0.5)], attack=0.001) + _tick(2500, 0.4)


def clack(pitch=1900):
    """A tile set down on the felt."""
    ring = _struck(pitch, 0.05, [(1, 0.7, 1), (1.63, 0.5, 0.7), (2.37, 0.25, 0.5)], attack=0.0005)
    return ring + _tick(pitch * 2, 0.9) + Sound((Tone(210, 0.07, 0.6, glide=0.7),))


def drum(pitch=120, seconds=0.35):
    return Sound((Tone(pitch, seconds, glide=0.55), Tone(pitch * 1.6, seconds / 2, 0.3), Noise(600, 0.05, 0.8)))


def gong(pitch=165, seconds=1.6):
    partials = [(1, 1, 1), (1.52, 0.55, 0.9), (2.03, 0.45, 0.8), (2.68, 0.3, 0.6), (3.41, 0.2, 0.5), (4.9, 0.1, 0.3)]
    return _struck(pitch, seconds, partials, attack=0.012, glide=0.97) + Sound((Noise(2400, seconds / 2, 0.12),))


def clink(pitch=3100):
    """A coin."""
    return _struck(pitch, 0.22, [(1, 1, 1), (1.34, 0.6, 0.8), (2.1, 0.2, 0.4)], attack=0.0005)


def whoosh(seconds=0.25, rising=True):
    pitch, glide = (500, 5) if rising else (2500, 0.2)
    return Sound((Noise(pitch, seconds, attack=seconds * 0.6, decay=3, glide=glide),))


def melody(instrument, notes, step=0.11):
    """The space-separated notes, one every `step` seconds; "-" is a rest."""
    return mix(instrument(note).after(beat * step) for beat, note in enumerate(notes.split()) if note != "-")


_VOICES = {"man": ("cmn-latn-pinyin+m3", 42), "woman": ("cmn-latn-pinyin+f3", 66)}


def say(pinyin, speaker, speed=150):
    """Pinyin with tone numbers ("zi4 mo1"), spoken by "man" or "woman"."""
    return Sound((Speech(pinyin, *_VOICES[speaker], speed),), peak=0.6, reverberance=15)
