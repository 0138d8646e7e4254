"""Drawings of the treatment tools of phases 2 to 5.

Each function draws its tool upright, working end at the top, round the origin,
and returns (svg text, bounding box x0, y0, x1, y1). The same drawing serves as
the tool in the hand, the bag button and the icon (see tools.py, which fits it
into each)."""

import math

from drawkit import (INK, circle, darken, ellipse, group, highlight, lighten, line, path,
                     rect, rotate, sparkle)
from drawkit.held import tool_fit  # noqa: F401  (tools.py fits the drawings with it)

RED = "#ff4d5e"
BLUE = "#4cb7ff"
ICE = "#bfefff"
METAL = "#c8d3de"
MINT = "#5fe0b6"


def ice():
    out = [rect(-50, -50, 100, 100, 24, fill=ICE, stroke="#6cc6ea", sw=6),
           rect(-36, -36, 72, 72, 16, fill="#e6fbff", stroke=None, opacity=0.8),
           highlight(-20, -26, 16, 7, -30, 0.9)]
    # a little snowflake
    for a in (0, 60, 120):
        out.append(group(line(0, -20, 0, 20, stroke="#6cc6ea", sw=5), transform="rotate(%d)" % a))
    out.append(circle(0, 0, 5, fill="#6cc6ea", stroke=None))
    return "".join(out), (-54, -54, 54, 54)


def ice_on_stick():
    """The ice cube held on a little wooden stick, cube at the origin."""
    cube, _ = ice()
    stick = [rect(-12, 30, 24, 150, 12, fill="#f3c98b", stroke="#b8874a", sw=5),
             rect(-5, 60, 6, 100, 3, fill="#ffffff", stroke=None, opacity=0.45)]
    return "".join(stick) + cube, (-54, -54, 54, 184)


SPRAY_NOZZLE = (42, -82)   # the tip of the injury spray's nozzle arm


def injury_spray():
    """A white spray bottle with a red cross; the nozzle points up and right."""
    out = [rect(-16, -74, 32, 30, 8, fill="#e7ecf2"),
           path("M10,-70 L40,-86 L44,-78 L16,-58 Z", fill="#e7ecf2"),       # nozzle arm
           rect(-34, -52, 34, 22, 8, fill=RED),                              # trigger
           rect(-40, -40, 80, 120, 26, fill="#ffffff", stroke="#a9b7c6", sw=6),
           rect(-14, -6, 28, 60, 6, fill=RED, stroke=None),
           rect(-30, 10, 60, 28, 6, fill=RED, stroke=None),
           highlight(-22, -18, 8, 20, 10, 0.6)]
    return "".join(out), (-44, -90, 48, 84)


def shower(hose=True):
    """A shower head facing left with its hose curling down and right; without
    the long hose (for buttons) it keeps a short handle."""
    if not hose:
        out = [path("M40,10 C80,24 92,60 96,100", fill="none", stroke=darken(METAL, 0.35), sw=30),
               path("M40,10 C80,24 92,60 96,100", fill="none", stroke=METAL, sw=20),
               path("M30,-10 L70,-4 L70,26 L30,32 Z", fill=METAL),
               ellipse(6, 10, 26, 44, fill="#9fd9ff", stroke="#5aa9d6", sw=6),
               ellipse(-2, 10, 12, 32, fill="#d8f2ff", stroke=None)]
        for y in (-18, -4, 10, 24, 38):
            out.append(circle(-12, y, 3, fill="#3b8fc8", stroke=None))
        for y in (-20, 10, 40):
            out.append(line(-54, y + 6, -34, y, stroke="#4cb7ff", sw=6))
        return "".join(out), (-60, -40, 114, 104)
    hose = "M40,10 C120,40 120,140 200,160 C260,175 300,220 330,300"
    out = [path(hose, fill="none", stroke=darken(METAL, 0.35), sw=26),
           path(hose, fill="none", stroke=METAL, sw=16),
           path(hose, fill="none", stroke="#ffffff", sw=4, opacity=0.6, stroke_dasharray="10 14"),
           path("M30,-10 L70,-4 L70,26 L30,32 Z", fill=METAL),
           ellipse(6, 10, 26, 44, fill="#9fd9ff", stroke="#5aa9d6", sw=6),
           ellipse(-2, 10, 12, 32, fill="#d8f2ff", stroke=None)]
    for y in (-18, -4, 10, 24, 38):
        out.append(circle(-12, y, 3, fill="#3b8fc8", stroke=None))
    return "".join(out), (-24, -40, 340, 310)


def hair_dryer(cord=True):
    """A hair dryer blowing to the left, its handle down, its cord below."""
    out = []
    if cord:
        c = "M28,150 C40,260 -30,330 20,430 C60,510 0,600 30,700"
        out.append(path(c, fill="none", stroke="#5a4a66", sw=10))
    out += [rect(8, 30, 40, 120, 18, fill="#ff7aa8"),
            rect(14, 60, 10, 40, 5, fill="#ffd0e0", stroke=None),
            rect(-92, -20, 50, 50, 14, fill="#ff9dbd"),                      # nozzle
            ellipse(20, 5, 70, 52, fill="#ff7aa8"),
            circle(40, 5, 30, fill="#ffd0e0", stroke=darken("#ff7aa8", 0.4), sw=5),
            circle(40, 5, 12, fill="#ff7aa8", stroke=None),
            highlight(-6, -26, 22, 8, -10, 0.6)]
    for y in (-10, 5, 20):
        out.append(line(-120, y, -102, y, stroke="#bfe8ff", sw=6))
    return "".join(out), (-124, -50, 92, 710 if cord else 152)


def bandage(colour="#ffd6a5", pattern=None):
    """A sticking plaster, lying flat (used as a picture of its own too)."""
    out = [rect(-40, -17, 80, 34, 17, fill=colour, stroke=darken(colour, 0.35), sw=4),
           rect(-14, -12, 28, 24, 6, fill=lighten(colour, 0.5), stroke=darken(colour, 0.2), sw=2)]
    for x in (-28, -22, 22, 28):
        for y in (-6, 6):
            out.append(circle(x, y, 1.8, fill=darken(colour, 0.3), stroke=None))
    return "".join(out), (-42, -19, 42, 19)


def scraper():
    """A tongue cleaner: a handle from the lower right to a loop at the upper left."""
    out = [path("M80,50 L-40,-16", fill="none", stroke=darken("#7ec8ff", 0.4), sw=24),
           path("M80,50 L-40,-16", fill="none", stroke="#7ec8ff", sw=16),
           # the scraping head: a pale rubber pad with ridges inside the loop
           ellipse(-70, -34, 40, 26, fill="#e3f4ff", stroke=None, transform=rotate(30, -70, -34)),
           group([line(-70 + dx, -52, -70 + dx, -16, stroke="#a9d6f2", sw=5) for dx in (-18, -6, 6, 18)],
                 transform=rotate(30, -70, -34)),
           ellipse(-70, -34, 40, 26, fill="none", stroke=darken(METAL, 0.4), sw=16,
                   transform=rotate(30, -70, -34)),
           ellipse(-70, -34, 40, 26, fill="none", stroke=METAL, sw=9, transform=rotate(30, -70, -34)),
           circle(86, 54, 12, fill="#ff7aa8")]
    return "".join(out), (-118, -70, 100, 68)


def syringe(push=0.0):
    """A syringe, needle up; push 0..1 drives the plunger in and empties it."""
    barrel_top, barrel_bottom = -40, 60
    level = barrel_top + (barrel_bottom - barrel_top) * push
    out = [line(0, -96, 0, -40, stroke="#9aa8b8", sw=4),
           rect(-8, -50, 16, 12, 3, fill=METAL),
           rect(-22, barrel_top, 44, barrel_bottom - barrel_top, 10, fill="#eef9ff", stroke="#8fb6d3", sw=5)]
    if level < barrel_bottom - 4:
        out.append(rect(-16, level + 2, 32, barrel_bottom - level - 6, 6, fill="#7be495", stroke=None))
    for y in (-20, 0, 20, 40):
        out.append(line(-22, y, -8, y, stroke="#8fb6d3", sw=3))
    top = level
    out += [rect(-6, top, 12, barrel_bottom + 40 - top, 4, fill="#b9c3cf"),
            rect(-26, barrel_bottom + 34, 52, 12, 6, fill="#ff7aa8"),
            rect(-34, barrel_bottom - 6, 68, 10, 5, fill="#8fb6d3"),
            highlight(-12, -10, 4, 20, 0, 0.7)]
    return "".join(out), (-36, -98, 36, 110)


def shock(sparks=False):
    """An electric wand with two prongs; sparks crackle between them."""
    out = [rect(-22, 0, 44, 90, 18, fill="#ffd84a"),
           rect(-22, 30, 44, 16, 0, fill=INK, stroke=None, opacity=0.8),
           rect(-28, -14, 56, 22, 8, fill="#5a4a66"),
           rect(-24, -70, 10, 58, 4, fill=METAL), rect(14, -70, 10, 58, 4, fill=METAL),
           circle(-19, -74, 8, fill="#ff4d5e"), circle(19, -74, 8, fill="#ff4d5e")]
    bolt = "M-6,-96 L6,-78 L-4,-74 L8,-54 L-8,-72 L2,-76 Z"
    if sparks:
        out.append(path("M-19,-74 L-6,-64 L-12,-58 L6,-52 L0,-60 L19,-74", fill="none", stroke="#fff36b", sw=6))
        out.append(path(bolt, fill="#fff36b", stroke="#ffb020", sw=3, transform="translate(0 -6) scale(1.3)"))
        out.append(sparkle(-36, -88, 12, "#fff36b"))
        out.append(sparkle(36, -92, 10, "#fff36b"))
    else:
        out.append(path(bolt, fill="#fff36b", stroke="#ffb020", sw=3))
    out.append(path("M-8,56 L6,40 L0,56 L10,56 L-6,74 L0,58 Z", fill="#ffffff", stroke=None))
    return "".join(out), (-48, -124, 48, 92)


def spray_can(colour, label, height=240):
    """An aerosol can, nozzle at the top."""
    h = height
    top = -h / 2
    out = [rect(-10, top - 4, 20, 22, 5, fill="#e7ecf2"),
           rect(-2, top - 12, 16, 10, 3, fill=darken(colour, 0.2)),
           rect(-34, top + 14, 68, 18, 8, fill=METAL),
           rect(-44, top + 26, 88, h - 26, 28, fill=colour),
           rect(-44, top + 60, 88, h * 0.38, 4, fill="#ffffff", stroke=None, opacity=0.9),
           highlight(-28, top + 60, 7, 34, 0, 0.5)]
    out.append(label(0, top + 60 + h * 0.19))
    return "".join(out), (-48, top - 14, 48, h / 2 + 4)


def bug_label(cx, cy):
    bug = [ellipse(cx, cy + 2, 16, 20, fill="#7bd94d", stroke=INK, sw=3),
           circle(cx, cy - 18, 10, fill="#7bd94d", stroke=INK, sw=3),
           line(cx - 4, cy - 26, cx - 10, cy - 36, sw=3), line(cx + 4, cy - 26, cx + 10, cy - 36, sw=3)]
    cross = [circle(cx, cy - 2, 30, fill="none", stroke=RED, sw=6), line(cx - 21, cy + 19, cx + 21, cy - 23, stroke=RED, sw=6)]
    return "".join(bug + cross)


def mint_label(cx, cy):
    leaf = "M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z" % (
        cx - 22, cy + 18, cx - 26, cy - 16, cx + 8, cy - 30, cx + 24, cy - 22,
        cx + 22, cy + 4, cx - 4, cy + 24, cx - 22, cy + 18)
    return "".join([path(leaf, fill="#3ccf8e", stroke="#1f8f5f", sw=3),
                    path("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" % (cx - 20, cy + 16, cx, cy - 4, cx + 20, cy - 20),
                         fill="none", stroke="#1f8f5f", sw=3),
                    sparkle(cx + 22, cy + 18, 9, "#ffd84a")])


LASER_TIP = (0, -294)      # the laser pen's glowing tip, at the default length


def laser_wand(length=600):
    """A long laser pen, its glowing tip at the top, tilted a little."""
    L = length
    out = [rect(-20, -L / 2 + 40, 40, L - 40, 20, fill="#7a6cf0"),
           rect(-20, -L / 2 + 120, 40, 26, 0, fill="#5a4ad0", stroke=None),
           rect(-14, -L / 2 + 160, 12, L * 0.5, 6, fill="#ffffff", stroke=None, opacity=0.35),
           path("M-20,%.1f L-10,%.1f L10,%.1f L20,%.1f Z" % (-L / 2 + 44, -L / 2 + 8, -L / 2 + 8, -L / 2 + 44),
                fill=METAL),
           circle(0, -L / 2 + 6, 22, fill="#ff4d5e", stroke=None, opacity=0.35),
           circle(0, -L / 2 + 6, 12, fill="#ff4d5e", stroke="#b3264f", sw=4),
           circle(0, -L / 2 + 6, 5, fill="#ffd0d6", stroke=None),
           circle(0, L / 2 - 60, 14, fill="#ff4d5e", stroke="#b3264f", sw=4)]
    return "".join(out), (-24, -L / 2 - 18, 24, L / 2 + 4)


def thermometer(level=0.0):
    """A glass thermometer, bulb at the top; level 0..1 fills it from the bulb."""
    top, bottom = -100, 100
    colour = "#%02x%02x%02x" % (int(80 + 175 * level), int(150 - 90 * level), int(255 - 200 * level))
    out = [rect(-16, top + 10, 32, bottom - top - 10, 16, fill="#ffffff", stroke="#8fb6d3", sw=5),
           circle(0, top + 4, 22, fill=colour, stroke="#8fb6d3", sw=5)]
    fill_to = top + 20 + (bottom - top - 40) * (0.08 + 0.92 * level)
    out.append(rect(-6, top + 10, 12, fill_to - top - 10, 6, fill=colour, stroke=None))
    for i in range(8):
        y = top + 40 + i * 18
        out.append(line(6, y, 14, y, stroke="#8fb6d3", sw=3))
    out.append(highlight(-8, top, 5, 8, 0, 0.8))
    out.append(rect(-12, bottom - 14, 24, 18, 8, fill="#ff7aa8"))
    return "".join(out), (-28, top - 22, 28, bottom + 6)


def plaster_shape(colour="#ffd2a6"):
    """The big plaster of phase 4 (190 x 120), as drawn on the tongue."""
    out = [rect(-92, -56, 184, 112, 56, fill=colour, stroke=darken(colour, 0.3), sw=5),
           rect(-40, -38, 80, 76, 18, fill=lighten(colour, 0.45), stroke=darken(colour, 0.15), sw=3)]
    for x in (-70, -58, 58, 70):
        for y in (-16, 0, 16):
            out.append(circle(x, y, 2.6, fill=darken(colour, 0.25), stroke=None))
    return "".join(out), (-95, -59, 95, 59)


def cotton_stick():
    out = [rect(-6, -90, 12, 210, 6, fill="#f2e2c4", stroke="#c9a97a", sw=4)]
    for y, r in ((-102, 22), (120, 0)):
        if r:
            out.append(path("M-20,%.1f C-26,%.1f 26,%.1f 20,%.1f C26,%.1f -26,%.1f -20,%.1f Z"
                            % (y + 14, y - 34, y - 34, y + 14, y + 34, y + 34, y + 14),
                            fill="#ffffff", stroke="#c9d4df", sw=4))
    out.append(highlight(-6, -110, 6, 9, -20, 0.8))
    return "".join(out), (-28, -130, 28, 124)


def ointment_tube():
    colour = "#7bd94d"
    out = [rect(-10, -138, 20, 26, 5, fill="#ffffff", stroke="#9aa8b8", sw=4),
           rect(-24, -116, 48, 26, 8, fill="#ffffff", stroke="#9aa8b8", sw=4),
           path("M-36,-92 L36,-92 L44,110 L-44,110 Z", fill=colour),
           rect(-48, 104, 96, 22, 6, fill=darken(colour, 0.2)),
           rect(-16, -40, 32, 90, 8, fill="#ffffff", stroke=None),
           rect(-6, -28, 12, 66, 3, fill=RED, stroke=None),
           rect(-28, -1, 56, 12, 3, fill=RED, stroke=None),
           highlight(-24, -40, 6, 30, 2, 0.5)]
    return "".join(out), (-52, -142, 52, 128)


def dental_drill(phase=0):
    """A dental handpiece, bit at the top; phase 0..3 turns the bit's stripes."""
    out = [rect(-4, -124, 8, 40, 3, fill="#9aa8b8"),
           rect(-18, -92, 36, 46, 14, fill="#e7ecf2"),
           path("M-18,-52 L18,-52 L26,110 L-26,110 Z", fill="#7ec8ff"),
           rect(-26, 100, 52, 22, 8, fill="#5a4a66"),
           rect(-10, -20, 8, 100, 4, fill="#ffffff", stroke=None, opacity=0.5)]
    for i in range(4):
        y = -122 + ((i * 10 + phase * 2.5) % 40)
        out.append(line(-4, y, 4, y + 4, stroke="#5a6878", sw=2))
    if phase % 2:
        out.append(sparkle(-14, -128, 9, "#ffffff"))
        out.append(sparkle(16, -118, 7, "#ffffff"))
    return "".join(out), (-30, -136, 30, 124)


def scissors(open_=1.0):
    a = 14 + 16 * open_
    out = []
    for s in (-1, 1):
        blade = group(path("M0,0 L-6,-96 Q0,-104 6,-96 Z", fill=METAL),
                      circle(0, 34, 18, fill="none", stroke="#ff7aa8", sw=10),
                      line(0, 0, 0, 18, stroke="#ff7aa8", sw=10),
                      transform="rotate(%.1f)" % (s * a / 2))
        out.append(blade)
    out.append(circle(0, 0, 6, fill="#5a4a66", stroke=None))
    return "".join(out), (-56, -104, 56, 62)


def eraser():
    out = [group(rect(-46, -24, 92, 48, 12, fill="#ff9dbd"),
                 rect(-46, -24, 36, 48, 12, fill="#7ec8ff"),
                 highlight(14, -12, 16, 5, 0, 0.6), transform="rotate(-25)")]
    return "".join(out), (-52, -46, 52, 46)


def check_mark():
    return (path("M-40,0 L-12,28 L42,-32", fill="none", stroke="#ffffff", sw=18),
            (-50, -42, 52, 40))
