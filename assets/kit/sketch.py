"""Shapes as SVG text, for pictures drawn by code. Coordinates are design units, y downwards."""

import colorsys
import math
import re

INK = "#10233f"
WHITE = "#ffffff"


def _element(tag, inner=None, **attributes):
    text = " ".join(
        f'{name.replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag} {text}/>" if inner is None else f"<{tag} {text}>{inner}</{tag}>"


def ink(width=3, colour=INK):
    """The style of an outline: `circle(0, 0, 9, WHITE, **ink())`."""
    return {"stroke": colour, "stroke_width": width}


def rect(x, y, width, height, fill, radius=None, **style):
    return _element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def circle(x, y, radius, fill, **style):
    return _element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, rx, ry, fill, **style):
    return _element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **style)


def path(outline, fill, **style):
    return _element("path", d=outline, fill=fill, **style)


def line(outline, colour, width, **style):
    return path(outline, "none", **ink(width, colour), **style)


def polygon(points, fill, **style):
    return path("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z", fill, **style)


def star(x, y, radius, fill, points=5, waist=0.48, **style):
    corners = []
    for i in range(2 * points):
        reach, angle = radius * (waist if i % 2 else 1), math.pi * i / points
        corners.append((x + reach * math.sin(angle), y - reach * math.cos(angle)))
    return polygon(corners, fill, **style)


def lettering(text, x, y, size, fill, edge=0):
    """Centred capitals on the baseline y, with a dark edge and drop shadow when `edge` is given."""
    font = {"font_family": "League Spartan", "font_weight": "bold", "font_size": size, "text_anchor": "middle"}
    backing = [_element("text", text, x=x, y=y + drop, fill=INK, **ink(2 * edge), **font) for drop in (edge * 0.7, 0)]
    return "".join(backing if edge else []) + _element("text", text, x=x, y=y, fill=fill, **font)


def group(*shapes, at=(0, 0), turn=0, scale=1, **style):
    """Shapes scaled, then turned clockwise, then moved. `scale` may be a pair."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({at[0]:.2f} {at[1]:.2f}) rotate({turn:.2f}) scale({sx:.4f} {sy:.4f})"
    return _element("g", "".join(shapes), transform=transform, **style)


def mirrored(*shapes, about=0):
    """The shapes and their mirror image about a vertical line."""
    return "".join(shapes) + group(*shapes, at=(2 * about, 0), scale=(-1, 1))


def clipped(name, window, *shapes):
    return _element("clipPath", window, id=name) + _element("g", "".join(shapes), clip_path=f"url(#{name})")


# A paint carries its colours in its id, so that `document` can write the definitions that a picture needs.
def fade(*colours):
    """A top-to-bottom gradient."""
    return "url(#fade-" + "-".join(colour[1:] for colour in colours) + ")"


def glow(colour):
    """A radial paint that dies away towards its rim."""
    return f"url(#glow-{colour[1:]})"


def _definition(name):
    kind, *colours = name.split("-")
    if kind == "glow":
        stops = [(offset, colours[0], opacity) for offset, opacity in ((0, 1), (0.4, 0.45), (1, 0))]
    else:
        stops = [(i / (len(colours) - 1), colour, 1) for i, colour in enumerate(colours)]
    inner = "".join(_element("stop", offset=o, stop_color="#" + c, stop_opacity=a) for o, c, a in stops)
    if kind == "glow":
        return _element("radialGradient", inner, id=name)
    return _element("linearGradient", inner, id=name, x2=0, y2=1)


def document(width, height, *shapes, view=None):
    """A whole picture. `view` (x, y, width, height) is the region of the drawing that fills it."""
    body = "".join(shapes)
    paints = sorted(set(re.findall(r"url\(#((?:fade|glow)-[-0-9a-f]+)\)", body)))
    return _element(
        "svg",
        _element("defs", "".join(map(_definition, paints))) + body,
        xmlns="http://www.w3.org/2000/svg",
        width=width,
        height=height,
        viewBox=" ".join(map(str, view or (0, 0, width, height))),
        stroke_linejoin="round",
        stroke_linecap="round",
    )


def channels(colour):
    return tuple(int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5))


def from_channels(values):
    return "#" + "".join(f"{round(255 * min(1, max(0, value))):02x}" for value in values)


def hsl(hue, saturation, lightness):
    return from_channels(colorsys.hls_to_rgb(hue / 360, lightness / 100, saturation / 100))


def mix(first, second, amount):
    return from_channels(a + (b - a) * amount for a, b in zip(channels(first), channels(second)))


def darker(colour, amount=0.2):
    return mix(colour, "#000000", amount)


def lighter(colour, amount=0.2):
    return mix(colour, WHITE, amount)


GOLD = fade("#ffe066", "#f59f0b")
GREEN = fade("#7be04f", "#27a338")
BLUE = fade("#56c2ff", "#1e78dc")
RED = fade("#ff7d6b", "#d92b3a")
NAVY = fade("#24508f", "#132b52")
WOOD = fade("#f7dfae", "#d9a85e")

# The game recolours these two hues into a team's strip; nothing else in a recolourable picture may use them.
# Such pictures are outlined in a neutral black, because a blue outline would blend with them into other hues.
KIT = hsl(292, 72, 50)
TRIM = hsl(170, 75, 50)
KIT_INK = "#1a1a1a"
