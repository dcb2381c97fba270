"""The two players, 100 x 100; `widgets.framed` makes an avatar of either."""

from . import palette as p
from .ornaments import cloud
from .svg import circle, ellipse, line, linear, mirrored, path, picture, radial, rect

_SKIN = linear("#ffe6cd", "#f9cfab")
_SKIN_SHADE = "#eab48e"
_HAIR = linear("#3a3340", "#17141d")


def _backdrop(light, dark):
    return (rect(0, 0, 100, 100, fill=radial(light, dark, centre=(0.5, 0.4), radius=0.75))
            + cloud("#fff").at(-14, 58, 0.45, opacity=0.35) + cloud("#fff").at(70, 10, 0.4, opacity=0.35))


def _robe(light, dark, collar):
    return (path("M10 101Q12 82 38 77H62Q88 82 90 101Z", fill=linear(light, dark))
            + path("M42 66H58V79L50 88L42 79Z", fill=_SKIN_SHADE)
            + path("M41 74L56 92L51 98L35 78Z", fill=p.IVORY_SHADE)
            + path("M59 74L65 78L47 101H37Z", fill=p.IVORY) + line("M65.5 78.5L48 101M34.5 78.5L46 92", collar, 2))


def _head():
    return (mirrored(ellipse(27.5, 53, 3.6, 5.2, fill=_SKIN_SHADE), 50)
            + path("M28 44Q28 22 50 22T72 44Q73 60 65 68Q57 75 50 75T35 68Q27 60 28 44Z", fill=_SKIN)
            + line("M49.2 58.5Q50.2 59.6 51.4 58.6", "#d99a76", 1.1))


def _eyes(height):
    glint = "".join(circle(x + 1, 50.4, 1.05, fill="#fff") for x in (40, 60))
    return mirrored(ellipse(40, 52, 2.8, height, fill="#2a1c1c"), 50) + glint


def man():
    """A young scholar with a topknot."""
    return picture(
        100, 100,
        _backdrop("#cfeadf", "#5fa996"), _robe("#3569ae", "#1b3b74", p.GOLD),
        ellipse(50, 13, 9, 9, fill=_HAIR), ellipse(50, 40, 25.5, 23, fill=_HAIR), _head(),
        path("M26 50Q22 19 50 18Q78 19 74 50Q70 43 69 36Q58 37 50 29Q42 37 31 36Q30 43 26 50Z", fill=_HAIR),
        line("M35 14L66 12", p.GOLD_LIGHT, 2), path("M41 20L42 13Q50 10 58 13L59 20Q50 17 41 20Z", fill=p.GOLD),
        circle(50, 15, 2, fill=p.JADE), line("M33 28Q37 23 43 22", "#6b6275", 1.4),
        mirrored(line("M34.5 44.6Q39 42.4 44.5 44.6", "#231d28", 2.2)
                 + ellipse(35.5, 60, 4, 2.3, fill="#f59c86", opacity=0.35), 50),
        _eyes(3.4), line("M44.5 64.5Q50 68.8 55.5 64.5", "#a8493c", 1.6),
    )


def woman():
    """A young lady with blossoms in her hair."""
    petals = "".join(circle(0, -3, 2.5, fill="#ff8fa3", transform=f"rotate({turn})") for turn in range(0, 360, 72))
    blossom = picture(0, 0, petals, circle(0, 0, 1.6, fill=p.GOLD_LIGHT))
    return picture(
        100, 100,
        _backdrop("#fff0d8", "#eaa984"),
        path("M25 42Q19 70 24 86H76Q81 70 75 42Z", fill="#17141d"), _robe("#dd4a3c", "#a11f22", p.GOLD),
        mirrored(circle(27, 20, 11, fill=_HAIR) + line("M21 18Q24 12 30 13", "#6b6275", 1.2), 50),
        ellipse(50, 40, 26.5, 24, fill=_HAIR), _head(),
        path("M26 58Q19 18 50 17Q81 18 74 58Q70 50 69 41Q57 39 52 29Q45 40 31 41Q30 50 26 58Z", fill=_HAIR),
        line("M35 27Q39 22 46 21.5", "#6b6275", 1.4), blossom.at(29, 29), blossom.at(71, 29),
        mirrored(line("M35.5 44.8Q39.5 42.8 44 44.6", "#4a3638", 1.1)
                 + line("M35 49.4Q39.5 46.8 43.4 50", "#2a1c1c", 1.3)
                 + ellipse(35.5, 60, 4.4, 2.7, fill="#f7837e", opacity=0.5)
                 + line("M27.6 58V63", p.GOLD, 0.8) + circle(27.6, 65, 2, fill=p.JADE_LIGHT), 50),
        _eyes(3.7), path("M45.6 64.2Q50 65.2 54.4 64.2Q53 68.6 50 68.6T45.6 64.2Z", fill="#d5403f"),
    )
