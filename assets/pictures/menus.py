"""Splash, main menu and patient selection pictures."""

import math

from drawkit import (INK, Svg, circle, darken, ellipse, glossy_button, group, highlight, path,
                     polygon, rect, sparkle, star, text)
from drawkit.units import ref_offset_px, window_px
import animals

SKY_TOP = "#6fd0ff"
SKY_BOTTOM = "#c9f1ff"
GRASS = "#7ed957"


def _tooth(cx, cy, s, fill="#ffffff", face=True):
    """A smiling tooth, the game's little mascot."""
    # Crown with two bumps, two roots, in units of s round the centre.
    segs = [(0, -0.62), ((0.35, -0.95), (1.0, -0.8), (0.82, 0.0)),
            ((0.7, 0.55), (0.5, 1.0), (0.22, 0.8)), ((0.1, 0.3), (-0.1, 0.3), (-0.22, 0.8)),
            ((-0.5, 1.0), (-0.7, 0.55), (-0.82, 0.0)), ((-1.0, -0.8), (-0.35, -0.95), (0, -0.62))]
    d = "M%.1f,%.1f" % (cx + s * segs[0][0], cy + s * segs[0][1])
    for seg in segs[1:]:
        d += " C" + " ".join("%.1f,%.1f" % (cx + s * px, cy + s * py) for px, py in seg)
    d += " Z"
    out = [path(d, fill=fill, stroke="#5aa9d6", sw=max(3, s * 0.09))]
    out.append(highlight(cx - s * 0.45, cy - s * 0.45, s * 0.18, s * 0.1, -30, 0.9))
    if face:
        out.append(circle(cx - s * 0.3, cy - s * 0.15, s * 0.09, fill=INK, stroke=None))
        out.append(circle(cx + s * 0.3, cy - s * 0.15, s * 0.09, fill=INK, stroke=None))
        out.append(path("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" % (cx - s * 0.22, cy + s * 0.05, cx, cy + s * 0.3,
                                                            cx + s * 0.22, cy + s * 0.05),
                        fill="none", stroke=INK, sw=max(2, s * 0.07)))
        out.append(ellipse(cx - s * 0.5, cy + s * 0.02, s * 0.1, s * 0.06, fill="#ff9ec0", stroke=None))
        out.append(ellipse(cx + s * 0.5, cy + s * 0.02, s * 0.1, s * 0.06, fill="#ff9ec0", stroke=None))
    return "".join(out)


def _rays(s, cx, cy, n, r, colour, opacity):
    out = []
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + math.pi / n
        out.append(polygon([(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)),
                            (cx + r * math.cos(a1), cy + r * math.sin(a1))],
                           fill=colour, stroke=None, opacity=opacity))
    return "".join(out)


def _sun(s, cx, cy, r):
    """A warm, solid sun with a soft glow round it; the title sits on it."""
    glow = s.radial([(0, "#fff3a8", 0.9), (0.62, "#ffe27a", 0.55), (1, "#ffd95a", 0)],
                    cx=cx, cy=cy, r=r * 1.45, units="userSpaceOnUse")
    face = s.radial([(0, "#fff6b8"), (0.55, "#ffe066"), (1, "#ffc93c")], cx=cx, cy=cy - r * 0.25,
                    r=r * 1.1, units="userSpaceOnUse")
    return "".join([circle(cx, cy, r * 1.45, fill=glow, stroke=None),
                    circle(cx, cy, r, fill=face, stroke="#ffb52e", sw=8)])


def _cloud(cx, cy, s, opacity=1.0):
    return group(ellipse(cx, cy, 60 * s, 26 * s, fill="#ffffff", stroke=None),
                 circle(cx - 24 * s, cy - 14 * s, 26 * s, fill="#ffffff", stroke=None),
                 circle(cx + 16 * s, cy - 22 * s, 32 * s, fill="#ffffff", stroke=None),
                 opacity=opacity)


# --- splash ---------------------------------------------------------------------

def splash():
    s = Svg(768, 1024)
    bg = s.linear([(0, "#8e6cf0"), (0.55, "#5fb8ff"), (1, "#7de0d6")])
    s.add(rect(0, 0, 768, 1024, 0, fill=bg, stroke=None))
    s.add(_rays(s, 384, 420, 24, 900, "#ffffff", 0.07))
    for x, y, r in ((90, 140, 26), (680, 220, 18), (120, 700, 14), (650, 640, 24), (380, 90, 12),
                    (560, 860, 16), (200, 900, 20)):
        s.add(sparkle(x, y, r, opacity=0.8))
    s.add(circle(384, 400, 190, fill="#ffffff", stroke=None, opacity=0.18))
    s.add(_tooth(384, 390, 130))
    # the maker's name
    s.add(text(384, 650, "VELMORA", size=104, fill="#ffffff", stroke="#5a3fb8", sw=14,
               letter_spacing=4))
    s.add(path("M210,690 Q384,740 558,690", fill="none", stroke="#ffe066", sw=10))
    return s.render()


def play_portrait():
    s = Svg(250, 110)
    s.add(glossy_button(s, 6, 6, 238, 98, "#4cd964", r=48))
    s.add(path("M104,26 L158,54 L104,82 Z", fill="#ffffff", stroke="#2e9e45", sw=6))
    return s.render()


# --- main menu -----------------------------------------------------------------------

def mainbg():
    s = Svg(576, 768)
    sky = s.linear([(0, SKY_TOP), (0.7, SKY_BOTTOM)])
    s.add(rect(0, 0, 576, 768, 0, fill=sky, stroke=None))
    s.add(_rays(s, 288, 330, 20, 700, "#ffffff", 0.12))
    s.add(_sun(s, 288, 330, 150))
    s.add(_cloud(90, 120, 1.0), _cloud(470, 80, 0.8), _cloud(500, 300, 0.6, 0.8), _cloud(70, 380, 0.5, 0.8))
    # hills
    s.add(path("M0,560 Q140,480 300,560 T576,540 L576,768 L0,768 Z", fill="#9be36e", stroke=None))
    s.add(path("M0,620 Q200,560 380,630 T576,610 L576,768 L0,768 Z", fill=GRASS, stroke=None))
    s.add(path("M0,690 Q288,650 576,690 L576,768 L0,768 Z", fill="#5fc23c", stroke=None))
    # The sound button stands at (850, 100) and the play button in the middle:
    # the flowers keep clear of both.
    for x, y, c in ((60, 640, "#ff7aa8"), (140, 700, "#ffd84a"), (398, 712, "#ffffff"), (548, 742, "#ff7aa8"),
                    (300, 730, "#ffd84a")):
        for i in range(5):
            a = 2 * math.pi * i / 5
            s.add(circle(x + 7 * math.cos(a), y + 7 * math.sin(a), 6, fill=c, stroke=None))
        s.add(circle(x, y, 4, fill="#ff9f1c", stroke=None))
    return s.render()


def play_button():
    s = Svg(240, 240)
    s.add(ellipse(120, 226, 90, 10, fill="#000000", stroke=None, opacity=0.15))
    s.add(circle(120, 124, 104, fill="#2f9e44", stroke=None))
    face = s.linear([(0, "#8cf07c"), (1, "#3cc24f")])
    s.add(circle(120, 114, 104, fill=face, stroke="#2a8a3c", sw=8))
    s.add(ellipse(120, 60, 62, 26, fill="#ffffff", stroke=None, opacity=0.35))
    s.add(path("M94,66 L168,114 L94,162 Z", fill="#ffffff", stroke="#2a8a3c", sw=8))
    return s.render()


def title():
    # A band at the top of the picture holds the tooth mascot, so it sits
    # above the words and covers no letter; the giraffe stands close to the
    # right of the title on the menu, so the mascot is on the left.
    top = 34
    s = Svg(380, 250 + top)
    colours = ["#ff5d8f", "#ffb020", "#4cc9f0", "#7bd94d", "#b47cff", "#ff7a45", "#4cc9f0"]

    def word(y, letters, size):
        # One text run, so the font spaces the letters; each letter its own
        # colour, bouncing up and down a little.
        def run(stroke, sw, coloured):
            spans = []
            for i, ch in enumerate(letters):
                dy = (-7 if i % 2 else 7) if i else 0
                fill = colours[i % len(colours)] if coloured else "#ffffff"
                spans.append('<tspan dy="%d" fill="%s">%s</tspan>' % (dy, fill, ch))
            return ('<text x="190" y="%d" font-family="Andika" font-weight="bold" font-size="%d" '
                    'text-anchor="middle" stroke="%s" stroke-width="%d" stroke-linejoin="round" '
                    'paint-order="stroke" letter-spacing="2">%s</text>' % (y + top, size, stroke, sw, "".join(spans)))
        return [run("#ffffff", 18, False), run("#3a2a70", 6, True)]
    # The sun behind is bright: a nearly solid white plate keeps the words crisp on it.
    s.add(ellipse(190, 128 + top, 176, 108, fill="#ffffff", stroke="#ffe9a8", sw=5, opacity=0.88))
    s.add(word(104, "ANIMAL", 74))
    s.add(word(200, "DENTIST", 68))
    s.add(_tooth(64, 32, 24), sparkle(112, 18, 12, "#ffe066"), sparkle(330, 190 + top, 12, "#ffffff"))
    return s.render()


def sound_button(on):
    def make():
        s = Svg(110, 110)
        s.add(glossy_button(s, 5, 5, 100, 100, "#ffb020" if on else "#9aa5b1", r=50))
        s.add(path("M30,46 L44,46 L60,30 L60,80 L44,64 L30,64 Z", fill="#ffffff", stroke=None))
        if on:
            s.add(path("M68,42 Q76,55 68,68 M76,34 Q90,55 76,76", fill="none", stroke="#ffffff", sw=7))
        else:
            s.add(path("M68,40 L88,68 M88,40 L68,68", fill="none", stroke="#e74c3c", sw=8))
        return s.render()
    return make


def share_button():
    s = Svg(100, 100)
    s.add(glossy_button(s, 4, 4, 92, 92, "#4cc9f0", r=46))
    s.add(path("M34,50 L66,32 M34,50 L66,68", fill="none", stroke="#ffffff", sw=6))
    for x, y in ((34, 50), (66, 32), (66, 68)):
        s.add(circle(x, y, 10, fill="#ffffff", stroke=None))
    return s.render()


def menu_hippo(frame):
    # Frames 1..5 open the mouth wider; the game plays 1-5-1.
    def make():
        s = Svg(230, 240)
        t = (frame - 1) / 4.0
        s.add(group(animals.hippo(mouth=t, wave=t), transform="translate(15 12)"))
        return s.render()
    return make


def menu_giraffe(frame):
    # Frames 1..6: the giraffe tilts its head, opens its mouth and lifts a leg.
    def make():
        s = Svg(230, 340)
        t = (frame - 1) / 5.0
        s.add(group(animals.giraffe_standing(mouth=t, tilt=-8 + 16 * t, step=t),
                    transform="translate(0 20) scale(1.05)"))
        return s.render()
    return make


# --- patient selection ---------------------------------------------------------------------

SEL_W, SEL_H = 738, 984
# Where the animals stand, in this picture's pixels (reference positions at k).
SEL_SPOTS = {
    "hippo": (268, 474), "elephant": (753, 474), "frog": (278, 194), "giraffe": (733, 199),
}
SEL_COLOURS = {"hippo": "#ffd6ec", "elephant": "#d4ecff", "frog": "#dcf7c8", "giraffe": "#fff1bf"}


def _sel_xy(X, Y):
    """Reference units to this full-window picture's pixels."""
    return window_px(X, Y, SEL_W, SEL_H)


def _room(s, window):
    """The dentist's room: wall, little teeth, the window (when asked) and the floor."""
    wall = s.linear([(0, "#bfe9ff"), (1, "#e8f7ff")])
    s.add(rect(0, 0, SEL_W, SEL_H, 0, fill=wall, stroke=None))
    # soft stripes
    for i in range(0, SEL_W + 200, 90):
        s.add(rect(i, 0, 40, SEL_H, 0, fill="#ffffff", stroke=None, opacity=0.25))
    # little teeth on the wall, clear of the phases' Next button at (945, 384)
    # and Menu button at (120, 600)
    for x, y, r in ((80, 110, 22), (660, 150, 18), (120, 430, 16), (684, 580, 14), (370, 60, 14)):
        s.add(_tooth(x, y, r, face=False))
    if window:
        s.add(rect(470, 230, 200, 160, 24, fill="#8fd8ff", stroke="#ffffff", sw=14))
        s.add(_cloud(540, 300, 0.5), _cloud(620, 350, 0.35))
        s.add(path("M570,230 L570,390 M470,310 L670,310", fill="none", stroke="#ffffff", sw=10))
    # floor
    floor = s.linear([(0, "#ffd59e"), (1, "#f3b36b")])
    s.add(rect(0, 760, SEL_W, SEL_H - 760, 0, fill=floor, stroke=None))
    s.add(rect(0, 750, SEL_W, 18, 0, fill="#ffffff", stroke=None, opacity=0.8))
    for i in range(0, SEL_W, 92):
        s.add(path("M%d,768 L%d,984" % (i, i - 60), fill="none", stroke="#e8a35a", sw=3, opacity=0.6))


def room_background():
    """The dentist's room: used behind the selection and behind the patients."""
    s = Svg(SEL_W, SEL_H)
    _room(s, window=True)
    return s.render()


def level_bg():
    """The same room without its window (the cushions would cut it into a
    stray corner), and four round cushions of colour, one behind each animal."""
    s = Svg(SEL_W, SEL_H)
    _room(s, window=False)
    for name, (X, Y) in SEL_SPOTS.items():
        x, y = _sel_xy(X, Y)
        c = SEL_COLOURS[name]
        s.add(circle(x, y + 6, 148, fill=darken(c, 0.15), stroke=None, opacity=0.6))
        s.add(circle(x, y, 148, fill=c, stroke="#ffffff", sw=10))
        s.add(circle(x, y, 126, fill="#ffffff", stroke=None, opacity=0.35))
    return s.render()


def level_tools():
    """The frame drawn over the animals: a toothy border with dentist's tools,
    open where the four animals stand."""
    s = Svg(SEL_W, SEL_H)
    holes = "".join('<circle cx="%.1f" cy="%.1f" r="154"/>' % _sel_xy(*xy) for xy in SEL_SPOTS.values())
    # border band around the screen
    band = "M0,0 H%d V%d H0 Z M24,24 V%d H%d V24 Z" % (SEL_W, SEL_H, SEL_H - 24, SEL_W - 24)
    s.add(path(band, fill="#5ec8f2", stroke=None, fill_rule="evenodd"))
    for i in range(12, SEL_W, 44):
        s.add(circle(i, 12, 6, fill="#ffffff", stroke=None), circle(i, SEL_H - 12, 6, fill="#ffffff", stroke=None))
    for j in range(12, SEL_H, 44):
        s.add(circle(12, j, 6, fill="#ffffff", stroke=None), circle(SEL_W - 12, j, 6, fill="#ffffff", stroke=None))
    # the dentist's tools, crossed, in the free band above the animals
    s.add(group(_toothbrush(0, 0), transform="translate(330 150) rotate(-50) scale(0.8)"))
    s.add(group(_mirror(0, 0), transform="translate(390 150) rotate(50) scale(0.8)"))
    s.add(_tooth(200, 110, 30), star(480, 90, 18, fill="#ffd84a"), star(110, 170, 14, fill="#ff7aa8"))
    mid = _sel_xy(512, 334)
    s.add(star(mid[0], mid[1], 20, fill="#ffd84a"))
    s.add(_tooth(mid[0], 930, 26), star(mid[0] - 120, 930, 12, fill="#7fd4ff"),
          star(mid[0] + 120, 930, 12, fill="#ff7aa8"))
    # cut the holes where the animals stand, so nothing covers them
    cid = s.uid("mask")
    s.defs.append('<mask id="%s"><rect width="%d" height="%d" fill="#ffffff"/><g fill="#000000">%s</g></mask>'
                  % (cid, SEL_W, SEL_H, holes))
    s.body = ['<g mask="url(#%s)">%s</g>' % (cid, "".join(s.body))]
    # rims round the holes
    for xy in SEL_SPOTS.values():
        x, y = _sel_xy(*xy)
        s.add(circle(x, y, 154, fill="none", stroke="#ffffff", sw=10))
        s.add(circle(x, y, 160, fill="none", stroke="#5ec8f2", sw=5))
    return s.render()


def _toothbrush(x, y):
    return group(rect(x - 9, y - 70, 18, 140, 9, fill="#ff7aa8"),
                 rect(x - 14, y - 110, 28, 44, 8, fill="#ffffff"),
                 path("M%.1f,%.1f v-16 M%.1f,%.1f v-16 M%.1f,%.1f v-16" % (x - 8, y - 108, x, y - 108, x + 8, y - 108),
                      fill="none", stroke="#7fd4ff", sw=5))


def _mirror(x, y):
    return group(rect(x - 6, y - 30, 12, 110, 6, fill="#b9c3cf"),
                 circle(x, y - 54, 28, fill="#dff6ff", stroke="#8896a8", sw=7),
                 highlight(x - 8, y - 62, 10, 5, -30, 0.9))


# The animals stand whole in their pictures, feet and shadow inside, centred,
# so nothing is cut when a chosen one swells out of its cushion.
SEL_PLACE = "translate(10 5) scale(1.5)"


def sel_animal(kind):
    def make():
        s = Svg(320, 340)
        if kind == "hippo":
            s.add(group(animals.hippo(mouth=0.35), transform=SEL_PLACE))
        elif kind == "elephant":
            s.add(group(animals.elephant_body(), transform=SEL_PLACE))
        elif kind == "frog":
            s.add(group(animals.frog(), transform=SEL_PLACE))
        else:
            s.add(group(animals.giraffe(mouth=0.3), transform=SEL_PLACE))
        return s.render()
    return make


# The nose is shown at reference (753, 490), 16 units above the elephant's
# centre: 16 * 1.3333 points, divided by the scale k * 0.85, in pixels.
NOSE_SHIFT = -ref_offset_px(0, 16, 0.85)[1]


def elephant_nose():
    s = Svg(320, 340)
    s.add(group(animals.elephant_trunk(), transform="translate(10 %.2f) scale(1.5)" % (5 + NOSE_SHIFT)))
    return s.render()


def back_button():
    s = Svg(100, 100)
    s.add(glossy_button(s, 4, 4, 92, 92, "#ff7a45", r=46))
    s.add(path("M60,28 L36,50 L60,72", fill="none", stroke="#ffffff", sw=12))
    return s.render()


PICTURES = {
    "splash_velmora_portarit.png": splash,
    "play_portrait.png": play_portrait,
    "mainbg.png": mainbg,
    "play.png": play_button,
    "zandoria.png": title,
    "sound-on.png": sound_button(True),
    "sound-off.png": sound_button(False),
    "setting_share.png": share_button,
    "background-ipad.png": room_background,
    "level_bg.png": level_bg,
    "level_tools.png": level_tools,
    "hippo.png": sel_animal("hippo"),
    "elephant.png": sel_animal("elephant"),
    "frog.png": sel_animal("frog"),
    "jiraf.png": sel_animal("giraffe"),
    "elephantnose.png": elephant_nose,
    "back.png": back_button,
}
PICTURES.update({"hippo%d.png" % i: menu_hippo(i) for i in range(1, 6)})
PICTURES.update({"giraffe%d.png" % i: menu_giraffe(i) for i in range(1, 7)})
