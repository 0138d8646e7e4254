"""The web app's icon: the game's smiling tooth on the splash's sky. Square and
full bleed, with the tooth well inside the circle a launcher keeps when it
masks an icon, so one drawing serves as a plain and a maskable icon."""

from drawkit import Svg, circle, rect, sparkle
import menus

DRAWN = 512  # the drawing's own units; rsvg-convert scales it to each size


def icon():
    s = Svg(DRAWN, DRAWN)
    sky = s.linear([(0, "#8e6cf0"), (0.55, "#5fb8ff"), (1, "#7de0d6")])
    s.add(rect(0, 0, DRAWN, DRAWN, 0, fill=sky, stroke=None))
    s.add(menus._rays(s, 256, 256, 16, 400, "#ffffff", 0.08))
    s.add(circle(256, 262, 150, fill="#ffffff", stroke=None, opacity=0.2))
    for x, y, r in ((150, 130, 18), (372, 150, 12), (360, 380, 16)):
        s.add(sparkle(x, y, r, opacity=0.85))
    s.add(menus._tooth(256, 262, 118))
    return s.render()[0]


def _at(size):
    def produce():
        return icon(), (size, size)
    return produce


# The icons the manifest names, by file name.
ICONS = {"icon-%d.png" % size: _at(size) for size in (192, 512)}
