"""Buttons: the frame's glossy tiles, and the tool buttons and icons of every phase.

One style for the bag's buttons in all six phases: a rounded tile in the
tool's own bright colour, lit from the top, with a darker rim and a drop
below it, a soft inner glow, a white edge round it, and the tool drawn on it. The empty slot is the
same tile in a pale sky blue with a dashed inner rim, so it reads as
"a button is missing here". The flying icons are white discs with a rim in
the tool's colour. Every size is a share of the picture's side, so the
100- and 104-pixel buttons of the different phases look the same.
"""

from .colours import darken, lighten
from .shapes import circle, group, rect
from .svg import Svg


def glossy_button(s, x, y, w, h, colour, r=None):
    """A rounded, raised tile: darker base, bright face, top shine."""
    r = r if r is not None else min(w, h) * 0.28
    face = s.linear([(0, lighten(colour, 0.25)), (1, colour)])
    return "".join([
        rect(x, y + h * 0.06, w, h * 0.94, r, fill=darken(colour, 0.35), stroke=None),
        rect(x, y, w, h * 0.92, r, fill=face, stroke=darken(colour, 0.45), sw=max(3, w * 0.04)),
        rect(x + w * 0.12, y + h * 0.07, w * 0.76, h * 0.26, r * 0.6, fill="#ffffff",
             stroke=None, opacity=0.35),
    ])


def _sticker_edge(u):
    """A white edge round the tile, so a button stands out on any picture
    behind it, a green one on the frog too."""
    return rect(1 * u, 1 * u, 102 * u, 102.5 * u, 29 * u, fill="#ffffff", stroke=None)


def tool_button(size, colour, art=""):
    """A tool button `size` pixels square; art is drawn in those pixels and
    clipped to the tile's face."""
    s = Svg(size, size)
    u = size / 104.0
    rim = darken(colour, 0.3)
    face = s.linear([(0, lighten(colour, 0.35)), (1, colour)])
    clip = s.clip(rect(8 * u, 8 * u, 88 * u, 88 * u, 22 * u, stroke=None))
    s.add(_sticker_edge(u),
          rect(4 * u, 6 * u, 96 * u, 96 * u, 26 * u, fill=rim, stroke=None),
          rect(4 * u, 3 * u, 96 * u, 94 * u, 26 * u, fill=face, stroke=rim, sw=3 * u),
          rect(12 * u, 10 * u, 80 * u, 80 * u, 20 * u, fill="#ffffff", stroke=None, fill_opacity=0.35))
    if art:
        s.add(group(art, clip_path=clip))
    return s.render()


def empty_tool_button(size):
    """The slot a tool has left: the button's tile, empty."""
    s = Svg(size, size)
    u = size / 104.0
    rim = "#9fd3ea"
    s.add(_sticker_edge(u),
          rect(4 * u, 6 * u, 96 * u, 96 * u, 26 * u, fill=rim, stroke=None),
          rect(4 * u, 3 * u, 96 * u, 94 * u, 26 * u, fill="#eef8fd", stroke=rim, sw=3 * u),
          rect(16 * u, 14 * u, 72 * u, 70 * u, 18 * u, fill="none", stroke="#ffffff", sw=5 * u,
               stroke_dasharray="%.1f %.1f" % (10 * u, 8 * u), stroke_opacity=0.95))
    return s.render()


def tool_icon(size, colour, art=""):
    """A flying tool icon `size` pixels square; art drawn in those pixels."""
    s = Svg(size, size)
    u = size / 96.0
    clip = s.clip(circle(48 * u, 48 * u, 40 * u, stroke=None))
    s.add(circle(48 * u, 49 * u, 44 * u, fill=darken(colour, 0.3), stroke=None),
          circle(48 * u, 47 * u, 43 * u, fill="#ffffff", stroke=colour, sw=6 * u))
    if art:
        s.add(group(art, clip_path=clip))
    return s.render()
