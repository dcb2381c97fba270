"""Twelve smileys of four frames each. A face is a function of the beat, which swings from -1 to 1."""

from artkit import palette as p
from artkit.lettering import text
from artkit.ornaments import coin, sparkle
from artkit.svg import circle, ellipse, line, linear, mirrored, path, picture, radial, rect

BEATS = 0, 1, 0, -1
DARK = "#5a2c0c"
TEAR = "#58b9f2"
YELLOW = "#fff2a6", "#ffcf3d", "#ec9a17"
FLUSHED = "#ffc58a", "#f9743a", "#cf2f1c"


def both(body):
    return mirrored(body, 32)


def stroke(outline, width=2.4):
    return line(outline, DARK, width)


def eyes(look=0):
    return "".join(ellipse(x + look, 29, 2.8, 4, fill=DARK) + circle(x + look + 0.9, 27.4, 1, fill="#fff")
                   for x in (23, 41))


def happy_eyes():
    return both(stroke("M18 30Q23 23 28 30"))


def cheeks(opacity=0.55):
    return both(ellipse(16.5, 38, 4.6, 3, fill="#ff6b5a", opacity=opacity))


def grin(depth):
    return (path(f"M20 38H44Q43 {38 + depth} 32 {38 + depth}T20 38Z", fill="#7a1f14", stroke=DARK, stroke_width=1.4)
            + path("M21.2 38.7H42.8L42 41.8H22Z", fill="#fff") + ellipse(32, 35.4 + depth, 5, 2, fill="#ff7b72"))


def drop(x, y, scale=1):
    return path("M0 -6Q5 1 4 3A4.2 4.2 0 0 1 -4 3Q-5 1 0 -6Z", fill=TEAR, stroke="#fff", stroke_width=0.8,
                transform=f"translate({x} {y}) scale({scale})")


def smile(beat):
    return eyes(beat) + cheeks() + stroke(f"M22 40Q32 {50 + beat} 42 40")


def laugh(beat):
    return happy_eyes() + cheeks() + grin(13 + 2 * beat)


def wink(beat):
    return (ellipse(23, 29, 2.8, 4, fill=DARK) + stroke("M45 26L37 29.5L45 32")
            + rect(31, 43, 10, 9 + 1.5 * beat, 5, fill="#ff6f6a", stroke=DARK, stroke_width=1.2)
            + stroke("M21 40Q32 48 44 40"))


def love(beat):
    heart = path("M0 7C-11 -1 -6 -9 0 -3.5C6 -9 11 -1 0 7Z", fill="#e8263c",
                 transform=f"translate(22 28) scale({1.1 + 0.18 * beat})")
    return both(heart) + grin(11)


def cool(beat):
    return (both(path("M12 24H30.5Q30.5 36 21.5 36T12 24Z", fill=linear("#4a5058", "#111418")))
            + line("M9 24.5H55", "#111418", 2.4) + stroke("M25 45Q35 48 42 41")
            + sparkle(14 + 6 * beat, "#fff").centred(47, 25))


def rich(beat):
    return both(coin(16 + 2 * beat).centred(22, 27)) + cheeks() + grin(12)


def shy(beat):
    return both(stroke("M18 29Q23 33 28 29")) + cheeks(0.75 + 0.2 * beat) + stroke("M28 43Q32 46.5 36 43")


def amazed(beat):
    eye = circle(23, 28, 6, fill="#fff", stroke=DARK, stroke_width=1.2) + circle(23, 28, 2.4 - 0.6 * beat, fill=DARK)
    return both(eye + stroke(f"M18 {19 - beat}Q22 {16 - beat} 27 {18 - beat}", 1.8)) + ellipse(
        32, 46, 4.6, 5.5 + 1.4 * beat, fill="#7a1f14")


def sweat(beat):
    return (eyes(-2) + both(stroke("M17 23L27 20", 1.8)) + stroke("M22 45q2.5 -3 5 0t5 0t5 0t5 0", 2)
            + drop(51, 20 + 4 * beat, 1.3))


def cry(beat):
    tears = rect(18, 30, 7, 21 + 2 * beat, 3.5, fill=TEAR, opacity=0.9) + drop(8 - beat, 38 + 4 * beat, 0.8)
    return both(tears + stroke("M16 30Q22 26 28 29") + stroke("M17 22L27 19", 1.8)) + path(
        f"M26 49Q32 {33 - 2 * beat} 38 49Z", fill="#7a1f14")


def angry(beat):
    vein = line("M-5 -2Q-2 -2 -2 -5M2 -5Q2 -2 5 -2M5 2Q2 2 2 5M-2 5Q-2 2 -5 2", p.LACQUER_DARK, 2,
                transform=f"translate(47 16) scale({1 + 0.25 * beat})")
    return (both(ellipse(23, 32, 2.6, 3, fill=DARK) + stroke("M16 24L28 29.5", 3)) + vein
            + rect(23, 42, 18, 7, 3, fill="#fff", stroke=DARK, stroke_width=1.6) + stroke("M29 42v7M35 42v7", 1))


def sleepy(beat):
    return (both(stroke("M18 32Q23 35 28 32")) + ellipse(31, 46, 3, 3 + beat, fill="#7a1f14")
            + circle(41, 41, 5 + 2 * beat, fill="#d9f3ff", opacity=0.85, stroke="#fff")
            + text("Z", 53, 13 - 2 * beat, 17, "#fff", stroke=p.INK_BLUE, stroke_width=2.4, paint_order="stroke"))


FACES = smile, laugh, wink, love, cool, rich, shy, amazed, sweat, cry, angry, sleepy


def frames():
    for smiley, face in enumerate(FACES, 1):
        skin = FLUSHED if face is angry else YELLOW
        head = circle(32, 33, 26, fill=radial(*skin, centre=(0.42, 0.3), radius=0.75), stroke="#a85d10",
                      stroke_width=1.2)
        for step, beat in enumerate(BEATS, 1):
            yield f"smileys/{smiley}_{step}", picture(
                64, 64, picture(64, 64, head, face(beat)).centred(32, 32 - abs(beat), rotate=5 * beat))
