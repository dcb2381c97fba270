"""SVG as Python values. Lengths are design points; y runs downwards, as in SVG."""

import hashlib
import math
import re
from dataclasses import dataclass

_definitions = {}


def element(name, *children, **attributes):
    """Underscores in attribute names become hyphens; an attribute that is None is left out."""
    written = "".join(f' {key.replace("_", "-")}="{value}"' for key, value in attributes.items() if value is not None)
    return f"<{name}{written}>{''.join(children)}</{name}>"


def group(*children, **attributes):
    return element("g", *children, **attributes)


def rect(x, y, width, height, radius=0, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, **attributes)


def circle(x, y, radius, **attributes):
    return element("circle", cx=x, cy=y, r=radius, **attributes)


def ellipse(x, y, radius_x, radius_y, **attributes):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, **attributes)


def path(outline, **attributes):
    return element("path", d=outline, **attributes)


def line(outline, colour, width=1, **attributes):
    """An unfilled path with round ends."""
    rounded = {"stroke_linecap": "round", "stroke_linejoin": "round"}
    return path(outline, fill="none", stroke=colour, stroke_width=width, **rounded, **attributes)


def mirrored(body, axis):
    """The body together with its reflection in the vertical line x = axis."""
    return body + group(body, transform=f"translate({2 * axis} 0) scale(-1 1)")


def _define(name, *children, **attributes):
    """A reference to a definition, which every document that uses it will carry."""
    key = "d" + hashlib.sha256(element(name, *children, **attributes).encode()).hexdigest()[:10]
    _definitions[key] = element(name, *children, id=key, **attributes)
    return f"url(#{key})"


def _stops(stops):
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def linear(*stops, direction=(0, 1)):
    """A gradient paint. A stop is a colour, (offset, colour) or (offset, colour, opacity)."""
    return _define("linearGradient", *_stops(stops), x1=0, y1=0, x2=direction[0], y2=direction[1])


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return _define("radialGradient", *_stops(stops), cx=centre[0], cy=centre[1], r=radius)


def pattern(width, height, *children):
    """A paint that repeats its children."""
    return _define("pattern", *children, width=width, height=height, patternUnits="userSpaceOnUse")


def clip(*shapes):
    """A value for `clip_path`."""
    return _define("clipPath", *shapes)


def _filter(primitive):
    return _define("filter", primitive, x="-50%", y="-50%", width="200%", height="200%",
                   color_interpolation_filters="sRGB")


def blur(radius):
    """A value for `filter`."""
    return _filter(element("feGaussianBlur", stdDeviation=radius))


def shadow(drop=1.5, radius=1.2, colour="#000", opacity=0.45):
    """A value for `filter`; with no drop and a light colour it is a glow."""
    # Spelt out, because older rasterisers draw nothing at all for feDropShadow.
    return _filter(element("feGaussianBlur", stdDeviation=radius, **{"in": "SourceAlpha"})
                   + element("feOffset", dy=drop, result="cast")
                   + element("feFlood", flood_color=colour, flood_opacity=opacity)
                   + element("feComposite", in2="cast", operator="in")
                   + element("feMerge", element("feMergeNode"), element("feMergeNode", **{"in": "SourceGraphic"})))


@dataclass(frozen=True)
class Picture:
    width: float
    height: float
    body: str = ""

    def at(self, x=0, y=0, scale=1, **attributes):
        """As part of another picture, with its top left corner at (x, y)."""
        return group(self.body, transform=f"translate({x} {y}) scale({scale})", **attributes)

    def centred(self, x, y, scale=1, rotate=0, **attributes):
        """As part of another picture, with its centre at (x, y)."""
        transform = f"translate({x} {y}) rotate({rotate}) scale({scale})"
        return group(self.at(-self.width / 2, -self.height / 2), transform=transform, **attributes)

    def over(self, *children):
        """With more drawn on top."""
        return Picture(self.width, self.height, self.body + "".join(children))

    def scaled(self, scale):
        return Picture(self.width * scale, self.height * scale, self.at(scale=scale))

    def document(self):
        used = _definitions_in(self.body).values()
        box = f"0 0 {math.ceil(self.width)} {math.ceil(self.height)}"
        return element("svg", element("defs", *used), self.body, xmlns="http://www.w3.org/2000/svg", viewBox=box)


def picture(width, height, *children):
    return Picture(width, height, "".join(children))


def _definitions_in(body):
    found = {}
    for key in re.findall(r"url\(#(\w+)\)", body):
        if key in _definitions and key not in found:
            found.update(_definitions_in(_definitions[key]))
            found[key] = _definitions[key]
    return found


def load_svg(file):
    """A hand-drawn file; its viewBox starts at 0 0 and gives its size."""
    root = re.search(r'<svg[^>]*viewBox="0 0 ([\d.]+) ([\d.]+)"[^>]*>(.*)</svg>', file.read_text("utf-8"), re.DOTALL)
    if root is None:
        raise ValueError(f'{file} needs a viewBox="0 0 width height"')
    return Picture(float(root[1]), float(root[2]), root[3])
