"""Phase 4's plaster drawing view, phase 5's dark mouth, phase 6's feeding
pictures and the alert."""

import math

from drawkit import (INK, Svg, blob, circle, darken, ellipse, glossy_button, group, heart_path,
                     highlight, lighten, line, path, polygon, rect, smooth_closed, sparkle, star)
from drawkit.units import window_px
import toolart as t

FULL_W, FULL_H = 738, 984        # covers the 768 x 1024 window at scale k


def px(X, Y, w=FULL_W, h=FULL_H):
    """Reference units to the pixels of a picture centred on the window."""
    return window_px(X, Y, w, h)


# --- phase 4: drawing view ---------------------------------------------------------------

PAINTS = [(219, 39, 87), (91, 217, 28), (124, 0, 237), (30, 41, 216), (111, 13, 69),
          (210, 34, 152), (35, 92, 57), (75, 169, 222), (177, 15, 250), (220, 39, 57)]


def board():
    s = Svg(FULL_W, FULL_H)
    bg = s.linear([(0, "#fff4c9"), (1, "#ffe29a")])
    s.add(rect(0, 0, FULL_W, FULL_H, 0, fill=bg, stroke=None))
    for y in range(30, FULL_H, 70):
        for x in range(30 + (35 if (y // 70) % 2 else 0), FULL_W, 70):
            s.add(circle(x, y, 6, fill="#ffffff", stroke=None, opacity=0.7))
    s.add(rect(14, 14, FULL_W - 28, FULL_H - 28, 40, fill="none", stroke="#ffb020", sw=16))
    s.add(rect(30, 30, FULL_W - 60, FULL_H - 60, 30, fill="none", stroke="#ffffff", sw=6,
               stroke_dasharray="18 14"))
    # a soft spotlight where the plaster lies
    cx, cy = px(512, 384)
    glow = s.radial([(0, "#ffffff", 0.9), (1, "#ffffff", 0)])
    s.add(ellipse(cx, cy, 210, 160, fill=glow, stroke=None))
    for x, y, c in ((90, 120, "#ff7aa8"), (640, 140, "#4cc9f0"), (100, 860, "#7bd94d"), (640, 860, "#b47cff")):
        s.add(star(x, y, 26, fill=c))
    return s.render()


def paint_bottle(i):
    def make():
        r, g, b = PAINTS[i - 1]
        c = "#%02x%02x%02x" % (r, g, b)
        s = Svg(90, 118)
        s.add(ellipse(45, 112, 30, 5, fill="#000000", stroke=None, opacity=0.18))
        s.add(rect(30, 6, 30, 22, 8, fill=lighten(c, 0.15)))
        s.add(rect(14, 24, 62, 86, 24, fill="#ffffff", stroke="#b9c3cf", sw=5))
        s.add(rect(20, 50, 50, 54, 18, fill=c, stroke=None))
        s.add(path(heart_path(45, 72, 10), fill="#ffffff", stroke=None, opacity=0.85))
        s.add(highlight(28, 44, 5, 14, 0, 0.7))
        return s.render()
    return make


def brush_tip():
    # The brush paints with (one, one minus source alpha), so its colour is
    # drawn already multiplied by its alpha: grey fading to black at the
    # soft rim, where it fades out.
    s = Svg(40, 40)
    g = s.radial([(0, "#ffffff", 1), (0.6, "#e6e6e6", 0.9), (1, "#000000", 0)])
    s.add(circle(20, 20, 20, fill=g, stroke=None))
    return s.render()


brush_tip.premultiplied = True  # no alpha bleed: its transparent pixels stay black


def plaster():
    # A clear margin round the plaster: the drawing view draws it at k·1.01
    # into a texture of the picture's own size, and the rounded ends must
    # not be clipped there.
    s = Svg(208, 132)
    s.add(t.tool_fit(t.plaster_shape(), 6, 4, 196, 124))
    return s.render()


# --- phase 5: the dark mouth ---------------------------------------------------------------

def inner_mouth():
    s = Svg(FULL_W, FULL_H)
    g = s.radial([(0, "#ff8fa8"), (0.7, "#e2557a"), (1, "#b0305a")], cx=0.5, cy=0.45, r=0.7)
    s.add(rect(0, 0, FULL_W, FULL_H, 0, fill=g, stroke=None))
    # palate ridges
    for i in range(5):
        y = 150 + i * 34
        s.add(path("M%d,%d Q369,%d %d,%d" % (120 + i * 20, y, y + 50, 618 - i * 20, y),
                   fill="none", stroke="#ffb3c6", sw=8, opacity=0.6))
    # uvula
    s.add(path("M339,0 Q339,140 369,170 Q399,140 399,0 Z", fill="#ff6f91", stroke="#c2185b", sw=5))
    # throat shadow
    s.add(ellipse(369, 470, 160, 120, fill="#7a1838", stroke=None, opacity=0.45))
    # tongue
    tg = s.linear([(0, "#ff9fb8"), (1, "#ff7097")])
    s.add(path("M40,984 C40,700 200,620 369,620 C538,620 698,700 698,984 Z", fill=tg, stroke="#d64b78", sw=6))
    s.add(path("M369,660 Q360,800 369,960", fill="none", stroke="#e86a90", sw=6))
    # teeth along the top
    for i in range(8):
        x = 46 + i * 92
        s.add(rect(x - 38, -30, 76, 110 - abs(i - 3.5) * 8, 30, fill="#fffdf5", stroke="#d8cdb8", sw=5))
    # The bottom row peeks over the lower gum between the lowest target
    # (pimple 3 at (700, 150)) and the tool buttons' row (y = 60); under the
    # buttons there is only gum.
    gum_top = 866
    for i in range(8):
        x = 46 + i * 92
        top = gum_top - 52 + abs(i - 3.5) * 6
        s.add(rect(x - 38, top, 76, gum_top + 30 - top, 30, fill="#fffdf5", stroke="#d8cdb8", sw=5))
    s.add(path("M0,%d Q369,%d 738,%d L738,984 L0,984 Z" % (gum_top, gum_top - 24, gum_top),
               fill="#e65f86", stroke="#b83a62", sw=6))
    s.add(path("M40,%d Q369,%d 698,%d" % (gum_top + 22, gum_top, gum_top + 22), fill="none",
               stroke="#ff9ab6", sw=6, opacity=0.7))
    return s.render()


BUGS = {1: "#6fae1e", 2: "#ed4a2a", 3: "#f28a1e", 4: "#3f6f77"}


def bug(n):
    def make():
        c = BUGS[n]
        s = Svg(90, 90)
        for a in (-40, 0, 40):
            for side in (-1, 1):
                s.add(group(line(0, 0, 34, 0, sw=4), transform="translate(45 52) rotate(%d)"
                            % (a + (0 if side > 0 else 180))))
        s.add(ellipse(45, 54, 28, 30, fill=c))
        s.add(line(45, 28, 45, 82, stroke=darken(c, 0.45), sw=4))
        for x, y in ((34, 48), (56, 48), (36, 66), (54, 66)):
            s.add(circle(x, y, 5, fill=darken(c, 0.35), stroke=None))
        s.add(circle(45, 24, 16, fill="#3a2a40", stroke=None))
        s.add(circle(39, 21, 5, fill="#ffffff", stroke=None), circle(51, 21, 5, fill="#ffffff", stroke=None))
        s.add(circle(40, 22, 2.5, fill=INK, stroke=None), circle(52, 22, 2.5, fill=INK, stroke=None))
        s.add(path("M38,10 Q32,2 26,4 M52,10 Q58,2 64,4", fill="none", stroke=INK, sw=3))
        s.add(highlight(36, 42, 8, 4, -30, 0.5))
        return s.render()
    return make


def big_pimple(n):
    def make():
        size = (62, 56, 66)[n - 1]
        s = Svg(size, size)
        r = size * 0.42
        s.add(circle(size / 2, size / 2 + 2, r, fill="#ff6b81", stroke="#c2185b", sw=4))
        s.add(circle(size / 2, size / 2, r * 0.4, fill="#fff0a0", stroke="#e0b000", sw=2))
        s.add(highlight(size * 0.36, size * 0.34, r * 0.3, r * 0.16, -30, 0.8))
        return s.render()
    return make


def dust(n):
    def make():
        s = Svg(84, 84)
        s.add(blob(42, 44, 32, 26, n=11, wobble=0.18, phase=n, fill="#b9b2c4", stroke="#8a8197", sw=4))
        for i in range(6):
            a = i + n
            s.add(circle(42 + 22 * math.cos(a), 44 + 16 * math.sin(a), 4, fill="#e3dcea", stroke=None))
        s.add(circle(32, 40, 4, fill=INK, stroke=None), circle(50, 40, 4, fill=INK, stroke=None))
        s.add(path("M34,54 Q41,50 48,54", fill="none", stroke=INK, sw=3))
        return s.render()
    return make


def big_injury(n):
    def make():
        s = Svg(96, 56)
        pts = [[(8, 34), (30, 16), (60, 20), (88, 10), (82, 30), (50, 42), (22, 46)],
               [(6, 20), (34, 10), (70, 16), (90, 36), (60, 44), (26, 40)]][n - 1]
        s.add(path(smooth_closed(pts, 0.9), fill="#ff4d5e", stroke="#b3264f", sw=4))
        for x in (28, 48, 68):
            s.add(line(x - 6, 22, x + 6, 36, stroke="#b3264f", sw=3))
        return s.render()
    return make


LENS_R = 128     # radius of the clear window of the magnifier, in pixels


COVER_SCALE = 2   # the dark cover is shown at 2k: half the pixels, the same size on screen
DARK = 0.975      # how much of the mouth the darkness hides


def black_part():
    # Centred on the lens and big enough to cover the window wherever the
    # lens goes: twice the window in each direction. It is drawn at half
    # resolution (the window's size in pixels) and shown at twice the scale:
    # the darkness is a smooth ramp, so nothing is lost, and the renderer
    # samples a quarter of the texels.
    w, h = FULL_W, FULL_H
    r = LENS_R / COVER_SCALE
    outer = 75.0
    s = Svg(w, h)
    g = s.radial([(0, "#0b0620", 0), ((r - 4) / outer, "#0b0620", 0),
                  ((r + 5) / outer, "#0b0620", DARK), (1, "#0b0620", DARK)],
                 cx=w / 2, cy=h / 2, r=outer, units="userSpaceOnUse")
    s.add(rect(0, 0, w, h, 0, fill=g, stroke=None))
    return s.render()


def magnifier():
    s = Svg(460, 460)
    c = 230
    s.add(group(rect(-20, LENS_R + 20, 40, 120, 18, fill="#ff9f1c"),
                rect(-14, LENS_R + 60, 10, 70, 5, fill="#ffffff", stroke=None, opacity=0.4),
                transform="translate(%d %d) rotate(-45)" % (c, c)))
    s.add(circle(c, c, LENS_R + 12, fill="none", stroke="#5a4a66", sw=30))
    s.add(circle(c, c, LENS_R + 12, fill="none", stroke="#ffd84a", sw=20))
    s.add(path("M%d,%d A%d,%d 0 0 1 %d,%d" % (c - 80, c - 70, LENS_R - 10, LENS_R - 10, c + 10, c - LENS_R + 12),
               fill="none", stroke="#ffffff", sw=10, opacity=0.5))
    return s.render()


def joystick_base():
    s = Svg(190, 190)
    s.add(circle(95, 99, 90, fill="#3b2f56", stroke=None, opacity=0.5))
    s.add(circle(95, 95, 90, fill="#6c5ce7", stroke="#4b3fb8", sw=6, opacity=0.9))
    for a in (0, 90, 180, 270):
        s.add(group(polygon([(0, -80), (-14, -62), (14, -62)], fill="#ffffff", stroke=None),
                    transform="translate(95 95) rotate(%d)" % a))
    return s.render()


def joystick_ring():
    s = Svg(160, 160)
    s.add(circle(80, 80, 74, fill="#ffffff", stroke="#ffffff", sw=6, opacity=0.25))
    s.add(circle(80, 80, 74, fill="none", stroke="#ffffff", sw=5, opacity=0.8, stroke_dasharray="10 8"))
    return s.render()


def joystick_knob():
    s = Svg(76, 76)
    face = s.radial([(0, "#ff8f8f"), (1, "#e2344a")], cx=0.4, cy=0.35, r=0.7)
    s.add(circle(38, 41, 33, fill="#a3162c", stroke=None))
    s.add(circle(38, 38, 33, fill=face, stroke="#a3162c", sw=5))
    s.add(highlight(28, 26, 10, 6, -30, 0.8))
    return s.render()


# --- phase 6: feeding ----------------------------------------------------------------------

BOTTLES = [(53, 134, 12), (39, 93, 135), (168, 53, 2), (43, 109, 66), (103, 59, 73), (169, 33, 88),
           (47, 115, 124)]


def potion(n, w, h, open_):
    """A round-bellied potion bottle; the cork is out when open."""
    def make():
        r, g, b = BOTTLES[n - 1]
        c = lighten("#%02x%02x%02x" % (r, g, b), 0.4)
        s = Svg(w, h)
        sx, sy = w / 180.0, h / 280.0
        body = []
        body.append(ellipse(90, 270, 60, 8, fill="#000000", stroke=None, opacity=0.15))
        body.append(rect(66, 40, 48, 80, 14, fill="#eafaff", stroke="#8fb6d3", sw=6))
        body.append(circle(90, 186, 78, fill="#eafaff", stroke="#8fb6d3", sw=6))
        # filled to two thirds, with a gently waving surface
        body.append(path("M21,150 A69,69 0 1 0 159,150 Q124,138 90,146 Q56,154 21,150 Z", fill=c, stroke=None))
        body.append(path("M21,150 Q56,154 90,146 Q124,138 159,150", fill="none", stroke=lighten(c, 0.4), sw=6))
        for x, y, rr in ((64, 214, 9), (110, 226, 6), (96, 200, 5)):
            body.append(circle(x, y, rr, fill="#ffffff", stroke=None, opacity=0.5))
        body.append(highlight(52, 150, 12, 30, 20, 0.6))
        if open_:
            body.append(rect(62, 34, 56, 14, 7, fill="#8fb6d3", stroke=None))
        else:
            body.append(rect(70, 8, 40, 40, 10, fill="#c98a4a"))
            body.append(rect(62, 40, 56, 12, 6, fill="#8fb6d3", stroke=None))
        # a symbol on each bottle: star, heart, drop, leaf, moon, flower, sparkle
        sym = [lambda: star(90, 196, 18, fill="#ffffff", stroke=None),
               lambda: path(heart_path(90, 196, 16), fill="#ffffff", stroke=None),
               lambda: path("M90,174 C100,190 106,198 106,206 A16,16 0 0 1 74,206 C74,198 80,190 90,174 Z",
                            fill="#ffffff", stroke=None),
               lambda: path("M76,210 C72,186 96,176 108,180 C110,198 96,214 76,210 Z", fill="#ffffff", stroke=None),
               lambda: path("M98,178 A20,20 0 1 0 104,212 A15,15 0 1 1 98,178 Z", fill="#ffffff", stroke=None),
               lambda: group(*[circle(90 + 10 * math.cos(a), 196 + 10 * math.sin(a), 7, fill="#ffffff", stroke=None)
                               for a in (0, 1.26, 2.51, 3.77, 5.03)]),
               lambda: sparkle(90, 196, 22, "#ffffff")][n - 1]
        body.append(sym())
        s.add(group(*body, transform="scale(%.4f %.4f)" % (sx, sy)))
        return s.render()
    return make


def shelf():
    s = Svg(720, 120)
    s.add(rect(6, 30, 708, 84, 26, fill="#c98a4a"))
    s.add(rect(6, 20, 708, 30, 15, fill="#e0a763"))
    for x in range(60, 700, 120):
        s.add(path("M%d,62 q30,-8 60,0" % x, fill="none", stroke="#a86a32", sw=4, opacity=0.7))
    return s.render()


def food_packet():
    s = Svg(140, 160)
    s.add(ellipse(70, 154, 50, 6, fill="#000000", stroke=None, opacity=0.18))
    # an apple and a carrot peeking out
    s.add(group(food_drawing(2), transform="translate(22 -6) scale(0.55)"))
    s.add(group(food_drawing(4), transform="translate(60 -14) scale(0.5)"))
    s.add(path("M18,50 L122,50 L112,150 L28,150 Z", fill="#ffb020"))
    s.add(path("M18,50 L40,64 L62,50 L84,64 L106,50 L122,50", fill="none", stroke="#c77c00", sw=5))
    s.add(path(heart_path(70, 104, 18), fill="#ff5d8f", stroke="#ffffff", sw=4))
    return s.render()


def bottle_hint():
    s = Svg(110, 110)
    g = s.radial([(0, "#fff6a0", 0.9), (1, "#fff6a0", 0)])
    s.add(circle(55, 55, 54, fill=g, stroke=None))
    s.add(circle(55, 55, 40, fill="none", stroke="#ffffff", sw=6, stroke_dasharray="12 8"))
    s.add(path("M55,30 L55,72 M40,58 L55,74 L70,58", fill="none", stroke="#ffffff", sw=8))
    return s.render()


def liquid(frame):
    """The pouring stream (white; the scene tints it), from the bottle's neck
    at the top right down to the mouth at the bottom left. Frame 0 is the
    stream at rest, before and after a pour: nothing shows."""
    def make():
        s = Svg(170, 160)
        if frame == 0:
            return s.render()
        f = frame / 13.0
        # sample along the curve up to the reached length
        cur = []
        for i in range(21):
            u = i / 20.0 * f
            x = (1 - u) ** 3 * 141 + 3 * (1 - u) ** 2 * u * 90 + 3 * (1 - u) * u ** 2 * 50 + u ** 3 * 40
            y = (1 - u) ** 3 * 23 + 3 * (1 - u) ** 2 * u * 20 + 3 * (1 - u) * u ** 2 * 70 + u ** 3 * 150
            cur.append((x, y))
        d = "M" + " L".join("%.1f,%.1f" % p for p in cur)
        s.add(path(d, fill="none", stroke="#ffffff", sw=20, opacity=0.95))
        s.add(path(d, fill="none", stroke="#ffffff", sw=24, opacity=0.35))
        end = cur[-1]
        s.add(circle(end[0], end[1], 10, fill="#ffffff", stroke=None))
        if frame >= 10:
            for i in range(frame - 9):
                a = math.pi * (1.1 + 0.25 * i)
                s.add(circle(40 + 22 * math.cos(a) + 10, 146 + 12 * math.sin(a), 5, fill="#ffffff", stroke=None))
        return s.render()
    return make


def food_panel():
    # Narrow enough that its top corners keep clear of the Menu button at
    # the top left; the foods stand well inside it.
    s = Svg(560, 600)
    s.add(rect(56, 14, 448, 580, 50, fill="#c77c00", stroke=None))
    face = s.linear([(0, "#fff1c9"), (1, "#ffd98a")])
    s.add(rect(56, 6, 448, 580, 50, fill=face, stroke="#c77c00", sw=8))
    s.add(rect(80, 24, 400, 40, 20, fill="#ffffff", stroke=None, opacity=0.4))
    return s.render()


def food_shelves():
    s = Svg(560, 600)
    for y in (168, 335, 552):
        s.add(rect(76, y, 408, 22, 10, fill="#c98a4a"))
        s.add(rect(76, y, 408, 8, 4, fill="#e0a763", stroke=None))
    return s.render()


def food_close():
    s = Svg(80, 80)
    s.add(circle(40, 43, 34, fill="#b3264f", stroke=None))
    s.add(circle(40, 40, 34, fill="#ff4d5e", stroke="#b3264f", sw=5))
    s.add(path("M28,28 L52,52 M52,28 L28,52", fill="none", stroke="#ffffff", sw=9))
    return s.render()


def food_drawing(n):
    """Nine foods in a 100 x 100 box: 1 chili (it makes fire), 2 apple,
    3 banana, 4 carrot, 5 watermelon, 6 cheese, 7 cupcake, 8 broccoli, 9 fish."""
    o = []
    if n == 1:
        o.append(path("M30,30 C60,20 84,50 78,86 C74,96 66,92 66,84 C66,60 50,44 30,44 Z", fill="#ff3b30"))
        o.append(path("M26,40 Q18,22 34,16 L38,28 Z", fill="#4caf50"))
        o.append(highlight(58, 44, 6, 12, -30, 0.5))
    elif n == 2:
        o.append(path("M50,30 C70,18 92,34 88,60 C84,86 66,94 50,86 C34,94 16,86 12,60 C8,34 30,18 50,30 Z",
                      fill="#ff4d4d"))
        o.append(path("M50,30 Q52,14 58,8", fill="none", stroke="#8a5a2b", sw=5))
        o.append(path("M54,20 Q70,8 80,18 Q66,30 54,20 Z", fill="#5fd27a"))
        o.append(highlight(30, 46, 8, 14, -20, 0.5))
    elif n == 3:
        o.append(path("M16,40 C24,80 70,92 90,64 C70,74 40,66 30,34 Z", fill="#ffe066"))
        o.append(path("M16,40 L12,30 L22,28 L30,34", fill="#8a5a2b", stroke="#5a3a1b", sw=3))
    elif n == 4:
        o.append(path("M30,34 L66,34 L50,96 Z", fill="#ff9f1c"))
        o.append(path("M38,34 Q30,10 44,8 Q48,22 48,34 M52,34 Q56,12 70,14 Q62,26 58,34", fill="#5fd27a"))
        for y in (50, 64, 78):
            o.append(line(40, y, 52, y - 2, stroke="#c77c00", sw=3))
    elif n == 5:
        o.append(path("M8,40 A42,42 0 0 0 92,40 Z", fill="#5fd27a"))
        o.append(path("M16,40 A34,34 0 0 0 84,40 Z", fill="#ff5d6c", stroke=None))
        for x, y in ((34, 52), (50, 60), (66, 52), (42, 66), (58, 66)):
            o.append(ellipse(x, y, 3, 5, fill=INK, stroke=None))
    elif n == 6:
        o.append(path("M10,70 L90,70 L90,40 L30,24 L10,40 Z", fill="#ffd84a"))
        for x, y, r in ((34, 52, 6), (60, 46, 5), (74, 58, 7), (22, 60, 4)):
            o.append(circle(x, y, r, fill="#f0b400", stroke=None))
    elif n == 7:
        o.append(path("M22,56 L78,56 L70,92 L30,92 Z", fill="#4cc9f0"))
        o.append(blob(50, 44, 32, 20, n=9, wobble=0.1, fill="#ff9dbd"))
        o.append(circle(50, 20, 8, fill="#ff3b30"))
        for x in (36, 50, 64):
            o.append(line(x, 60, x, 88, stroke=darken("#4cc9f0", 0.3), sw=3))
    elif n == 8:
        o.append(path("M44,90 L44,54 L56,54 L56,90 Z", fill="#9be36e"))
        for x, y, r in ((34, 42, 18), (66, 42, 18), (50, 28, 20), (50, 50, 16)):
            o.append(circle(x, y, r, fill="#3ccf5e"))
    else:
        o.append(path("M14,50 C30,24 66,24 80,50 C66,76 30,76 14,50 Z", fill="#7ec8ff"))
        o.append(path("M80,50 L96,34 L96,66 Z", fill="#7ec8ff"))
        o.append(circle(30, 46, 5, fill=INK, stroke=None))
        o.append(path("M44,40 Q50,50 44,60 M56,40 Q62,50 56,60", fill="none", stroke="#4c9bd6", sw=3))
    return "".join(o)


def food(n, size):
    def make():
        s = Svg(size, size)
        s.add(ellipse(size / 2, size * 0.93, size * 0.34, size * 0.05, fill="#000000", stroke=None, opacity=0.15))
        s.add(group(food_drawing(n), transform="translate(%.1f %.1f) scale(%.3f)"
                    % (size * 0.05, size * 0.03, size * 0.9 / 100)))
        return s.render()
    return make


# --- the alert ---------------------------------------------------------------------------------

def alert_shade():
    # Grey, so the red tint the alert gives it comes out as a dark red veil.
    s = Svg(768, 1024)
    s.add(rect(0, 0, 768, 1024, 0, fill="#5a5a5a", stroke=None))
    return s.render()


def alert_body():
    s = Svg(520, 330)
    s.add(rect(8, 16, 504, 306, 40, fill="#3b8fc8", stroke=None, opacity=0.6))
    s.add(rect(8, 8, 504, 306, 40, fill="#ffffff", stroke=None))
    s.add(rect(8, 8, 504, 76, 40, fill="#e3f6fd", stroke=None))
    s.add(rect(8, 60, 504, 24, 0, fill="#e3f6fd", stroke=None))
    s.add(rect(8, 8, 504, 306, 40, fill="none", stroke="#5ec8f2", sw=8))
    s.add(star(40, 40, 14, fill="#ffd84a"), star(480, 40, 14, fill="#ffd84a"))
    return s.render()


def alert_button():
    s = Svg(190, 64)
    s.add(glossy_button(s, 4, 4, 182, 56, "#ffe066", r=28))
    return s.render()


PICTURES = {
    "BG_Plaster_Board.png": board,
    "Design_Brush.png": brush_tip,
    "plaster1.png": plaster,
    "innerBG.png": inner_mouth,
    "BLACKPART.png": black_part,
    "Round.png": magnifier,
    "BACKPART.png": joystick_base,
    "BTN.png": joystick_ring,
    "CIRCLE.png": joystick_knob,
    "plate.png": shelf,
    "foodPacket.png": food_packet,
    "Bottle_Hint.png": bottle_hint,
    "foodbg.png": food_panel,
    "foodshelf.png": food_shelves,
    "foodclose.png": food_close,
    "alertbg.png": alert_shade,
    "alert_body.png": alert_body,
    "alert_button1.png": alert_button,
}
for i in range(1, 11):
    PICTURES["Color%d_Bottle.png" % i] = paint_bottle(i)
for i in range(1, 5):
    PICTURES["BUG%d.png" % i] = bug(i)
for i in range(1, 4):
    PICTURES["PIMPLE%d.png" % i] = big_pimple(i)
    PICTURES["DUST%d.png" % i] = dust(i)
for i in range(1, 3):
    PICTURES["INJURY%d.png" % i] = big_injury(i)
for i in range(1, 8):
    PICTURES["bottle%d.png" % i] = potion(i, 180, 280, False)
    PICTURES["bottle%dopen.png" % i] = potion(i, 100, 156, True)
for i in range(14):
    PICTURES["Liquid%d_Anim.png" % i] = liquid(i)
for i in range(1, 10):
    PICTURES["food%d.png" % i] = food(i, 110)
    PICTURES["food%dbig.png" % i] = food(i, 150)

