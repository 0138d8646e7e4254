"""Colours: mixing, lightening, darkening, the outline rule and the palettes.

Outlines are a darker shade of their own fill (outline_of), never black; INK is
the darkest line colour, for eyes and mouths. Every patient is the same animal
in the same colours on every screen, and every tool has its own bright colour
on its button and icon.
"""

import colorsys

OUTLINE_WIDTH = 5        # points, for figures and props
INK = "#3a2a40"          # the darkest line colour, for eyes and mouths


def rgb(hexcolour):
    h = hexcolour.lstrip("#")
    if len(h) == 3:
        h = "".join(c * 2 for c in h)
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))


def mix(a, b, t):
    """Colour between a (t=0) and b (t=1)."""
    ra, rb = rgb(a), rgb(b)
    return hexc(*(x + (y - x) * t for x, y in zip(ra, rb)))


def lighten(c, t=0.3):
    return mix(c, "#ffffff", t)


def darken(c, t=0.3):
    """Darker and a little more saturated, which reads better than grey."""
    r, g, b = (v / 255 for v in rgb(c))
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    l = l * (1 - t)
    s = min(1.0, s * (1 + t * 0.3))
    return hexc(*(v * 255 for v in colorsys.hls_to_rgb(h, l, s)))


def outline_of(fill):
    return darken(fill, 0.45)


def shade(c, f):
    """Darker (f < 1, each channel scaled) or lighter (f > 1, towards white)
    version of a colour; the patients' figures are shaded this way."""
    r = rgb(c)
    if f <= 1:
        return hexc(*(v * f for v in r))
    t = f - 1
    return hexc(*(v + (255 - v) * t for v in r))


# Each patient is the same animal in the same colours on every screen: patient
# selection (animals.py) and the phases' figures (patients.py) both take their
# skin and belly from here.

PALETTE = {
    "hippo": {"skin": "#a98fe0", "belly": "#d6c8f6", "outline": "#5f4f8f"},
    "elephant": {"skin": "#8ec3ea", "belly": "#c5e3f8", "outline": "#4d7ea8"},
    "frog": {"skin": "#7fd35a", "belly": "#c9f0a4", "outline": "#3f8a2c"},
    "giraffe": {"skin": "#ffcd4f", "belly": "#fff0b8", "outline": "#b07a25"},
}


# The tools' own colours, one per bag button, in every phase.
GREEN, BLUE, ORANGE, PINK, PURPLE, YELLOW = ("#6fd46b", "#6cc4ff", "#ffb84d", "#ff7aa8", "#b98cff", "#ffd84a")
TOOL_COLOURS = (GREEN, BLUE, ORANGE, PINK, PURPLE, YELLOW)
