"""Synthesises the recipes of artkit.sound and encodes them as MP3."""

import math
import random
from array import array
from pathlib import Path

from artkit.sound import Noise, Speech, Tone

from .package import generated, in_parallel, run, unique

FOLDER = "resource/sound"
RATE = 44100
RAW_SAMPLES = ["--type", "f32", "--rate", RATE, "--channels", 1]
RELEASE = 0.01  # seconds over which every part fades out, so that none ends in a click
ROOM_TAIL = 0.3  # seconds


def build(sources, package):
    synthesiser = Path(__file__).read_text(encoding="utf-8")

    def encoded(sound):
        return package.cached(synthesiser + repr(sound), ".mp3", lambda path: encode(sound, path))

    recipes = unique(generated(sources.glob("*.py"), "sounds"), "sound")
    for name, path in in_parallel(encoded, recipes).items():
        package.copy(f"{FOLDER}/{name}.mp3", path)


def envelope(part, time):
    rise = min(1.0, time / part.attack)
    release = min(1.0, (part.seconds - time) / RELEASE)
    return part.gain * rise * release * math.exp(-part.decay * time / part.seconds)


def tone_samples(tone):
    phase = 0.0
    for index in range(int(tone.seconds * RATE)):
        time = index / RATE
        phase += math.tau * tone.hertz * tone.glide ** (time / tone.seconds) / RATE
        yield math.sin(phase) * envelope(tone, time)


def noise_samples(noise):
    """White noise through a state-variable band-pass filter."""
    source = random.Random(repr(noise))
    low = band = 0.0
    for index in range(int(noise.seconds * RATE)):
        time = index / RATE
        centre = min(noise.hertz * noise.glide ** (time / noise.seconds), RATE / 7)
        step = 2 * math.sin(math.pi * centre / RATE)
        low += step * band
        band += step * (source.uniform(-1, 1) - low - 0.7 * band)
        yield band * envelope(noise, time)


def speech_samples(speech):
    wave = run(["espeak-ng", "--stdout", "-v", speech.voice, "-p", speech.pitch, "-s", speech.speed, speech.pinyin])
    trim = ["silence", 1, 0.005, "0.3%", "reverse"] * 2
    soften = ["highpass", 90, "lowpass", 5500]
    raw = run(["sox", "-R", "-V1", "--type", "wav", "-", *RAW_SAMPLES, "-", "gain", -6, *trim, *soften, "norm", -1], wave)
    return (sample * speech.gain for sample in array("f", raw))


SYNTHESISERS = {Tone: tone_samples, Noise: noise_samples, Speech: speech_samples}


def encode(sound, path):
    mix = array("f", [0.0]) * int(sound.least_seconds * RATE)
    for part in sound.parts:
        samples = list(SYNTHESISERS[type(part)](part))
        start = int(part.start * RATE)
        mix.extend([0.0] * (start + len(samples) - len(mix)))
        for index, sample in enumerate(samples, start):
            mix[index] += sample

    scale = sound.peak / max(map(abs, mix))
    room = ["pad", 0, ROOM_TAIL, "reverb", sound.reverberance, 50, 40] if sound.reverberance else []
    samples = array("f", (sample * scale for sample in mix))
    run(["sox", "-R", "-V1", *RAW_SAMPLES, "-", "--compression", 96, path, *room], samples.tobytes())
