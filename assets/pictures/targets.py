"""What the tools treat in phases 2 to 5: pain, injuries, bandages, germs,
forks, pimples, the wound, dust and bugs; and the bandage tray."""

import math

from drawkit import (INK, Svg, blob, blob_points, circle, darken, eye, group, heart_path,
                     highlight, lighten, line, path, rect, smooth_closed, sparkle, star)
from drawkit.units import window_px
import toolart as t


def germ_shape(s, cx, cy, r, colour, frame=0, spikes=8, grin=True):
    """A cheeky germ: a wobbly blob with bumps, eyes and a toothy grin."""
    out = []
    ph = frame * 0.35
    for i in range(spikes):
        a = 2 * math.pi * i / spikes + ph
        x, y = cx + r * 1.05 * math.cos(a), cy + r * 1.05 * math.sin(a)
        out.append(circle(x, y, r * 0.2, fill=darken(colour, 0.1)))
    out.append(blob(cx, cy, r, r * (0.92 + 0.06 * (frame % 2)), n=9, wobble=0.07, phase=ph, fill=colour))
    out.append(highlight(cx - r * 0.4, cy - r * 0.45, r * 0.25, r * 0.12, -30, 0.5))
    look = (0.3 * math.cos(frame * 2.1), 0.2)
    out.append(eye(cx - r * 0.33, cy - r * 0.15, r * 0.26, look))
    out.append(eye(cx + r * 0.33, cy - r * 0.15, r * 0.26, look))
    # angry little brows
    out.append(line(cx - r * 0.55, cy - r * 0.5, cx - r * 0.15, cy - r * 0.38, sw=max(2, r * 0.08)))
    out.append(line(cx + r * 0.55, cy - r * 0.5, cx + r * 0.15, cy - r * 0.38, sw=max(2, r * 0.08)))
    if grin:
        w = r * 0.7
        y = cy + r * 0.3
        out.append(path("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" % (cx - w / 2, y, cx, y + r * 0.45, cx + w / 2, y),
                        fill="#7a1f3d", stroke=INK, sw=max(2, r * 0.07)))
        out.append(rect(cx - w * 0.18, y, w * 0.16, r * 0.14, 2, fill="#ffffff", stroke=None))
        out.append(rect(cx + w * 0.04, y, w * 0.16, r * 0.14, 2, fill="#ffffff", stroke=None))
    return "".join(out)


def germ_picture(size, colour, frame, spikes=8):
    def make():
        s = Svg(size, size)
        s.add(germ_shape(s, size / 2, size / 2, size * 0.36, colour, frame, spikes))
        return s.render()
    return make


def blast(frame):
    """A white splat (the scene tints it with the germ's colour), growing and
    breaking up over four frames."""
    def make():
        s = Svg(140, 140)
        grow = [0.45, 0.75, 1.0, 1.1][frame - 1]
        fade = [1.0, 1.0, 0.8, 0.45][frame - 1]
        r = 44 * grow
        pts = []
        for i in range(16):
            a = 2 * math.pi * i / 16
            rr = r * (1.25 if i % 2 == 0 else 0.75)
            pts.append((70 + rr * math.cos(a), 70 + rr * math.sin(a)))
        g = group(path(smooth_closed(pts, 0.8), fill="#ffffff", stroke="#e0e0e0", sw=4),
                  opacity=fade)
        s.add(g)
        for i in range(8):
            a = 2 * math.pi * i / 8 + 0.3
            d = r * 1.6
            s.add(circle(70 + d * math.cos(a), 70 + d * math.sin(a), 7 * grow * (1 if i % 2 else 0.6),
                         fill="#ffffff", stroke="#e0e0e0", sw=2, opacity=fade))
        if frame >= 3:
            s.add(sparkle(70, 70, 26, "#ffffff", opacity=fade))
        return s.render()
    return make


def pain():
    """A throbbing ache on the cheek: a red glow with jagged pain lines."""
    s = Svg(110, 110)
    g = s.radial([(0, "#ff3b4a", 0.85), (0.6, "#ff6b7a", 0.5), (1, "#ff8fa3", 0)])
    s.add(circle(55, 55, 52, fill=g, stroke=None))
    for a in range(0, 360, 45):
        s.add(group(path("M0,-22 L6,-32 L-4,-38 L4,-48", fill="none", stroke="#d7263d", sw=5),
                    transform="translate(55 55) rotate(%d)" % a))
    s.add(circle(55, 55, 14, fill="#ff3b4a", stroke="#d7263d", sw=4))
    return s.render()


def injury(i, healed):
    """A scratch on the face: red when hurt, white once sprayed."""
    def make():
        s = Svg(80, 56)
        base = "#ffffff" if healed else "#ff4d5e"
        rim = "#c9d4df" if healed else "#b3264f"
        shapes = [
            [(10, 34), (30, 20), (52, 24), (70, 14), (66, 30), (40, 40), (20, 44)],
            [(8, 22), (30, 12), (58, 18), (72, 34), (50, 40), (26, 36)],
            [(12, 30), (24, 12), (46, 16), (70, 26), (56, 44), (30, 44)],
        ][i - 1]
        s.add(path(smooth_closed(shapes, 0.9), fill=base, stroke=rim, sw=4, opacity=0.95))
        if healed:
            s.add(sparkle(60, 14, 10, "#bfefff"), sparkle(18, 44, 7, "#bfefff"))
        else:
            for x in (24, 40, 56):
                s.add(line(x - 6, 22, x + 6, 34, stroke="#b3264f", sw=3))
        return s.render()
    return make


BANDAGE_DESIGNS = {
    1: ("#ffd6a5", None),
    2: ("#ff9dbd", "hearts"), 3: ("#9fd9ff", "stars"), 4: ("#b8f28c", "dots"),
    5: ("#ffe066", "smile"), 6: ("#d3b8ff", "stripes"), 7: ("#ffb385", "flowers"),
    8: ("#8ee8d8", "fish"), 9: ("#ffffff", "rainbow"), 10: ("#ff8b8b", "polka"),
}


def bandage_design(n):
    def make():
        colour, pattern = BANDAGE_DESIGNS[n]
        # 84 px wide: the tray's wells are 90 points apart
        s = Svg(84, 42)
        svg, _ = t.bandage(colour)
        s.add(group(svg, transform="translate(42 21)"))
        clip = s.clip(rect(2, 4, 80, 34, 17, fill="#000", stroke=None))
        deco = []
        # decorations are laid out for an 88 px plaster; shift them onto this one
        if pattern == "hearts":
            for x in (14, 74):
                deco.append(path(heart_path(x, 21, 6), fill="#ff4d7a", stroke=None))
        elif pattern == "stars":
            for x in (13, 75):
                deco.append(star(x, 21, 8, fill="#ffe066", stroke=None))
        elif pattern == "dots":
            for x, y in ((10, 14), (16, 27), (72, 14), (78, 27)):
                deco.append(circle(x, y, 3.5, fill="#ffffff", stroke=None))
        elif pattern == "smile":
            for x in (14, 74):
                deco.append(circle(x, 21, 8, fill="#ff9f1c", stroke=None))
                deco.append(path("M%d,22 q4,4 8,0" % (x - 4), fill="none", stroke=INK, sw=1.5))
        elif pattern == "stripes":
            for x in range(-10, 100, 12):
                deco.append(line(x, 40, x + 14, 2, stroke="#ffffff", sw=4, opacity=0.7))
        elif pattern == "flowers":
            for x in (14, 74):
                for a in range(0, 360, 72):
                    deco.append(circle(x + 4 * math.cos(math.radians(a)), 21 + 4 * math.sin(math.radians(a)),
                                       3.2, fill="#ffffff", stroke=None))
                deco.append(circle(x, 21, 2.5, fill="#ffd84a", stroke=None))
        elif pattern == "fish":
            for x in (14, 74):
                deco.append(path("M%d,21 q6,-6 12,0 q-6,6 -12,0 Z M%d,21 l-5,-4 v8 Z" % (x - 6, x - 6),
                                 fill="#ff9f1c", stroke=None))
        elif pattern == "rainbow":
            for i, c in enumerate(("#ff4d5e", "#ffb020", "#ffe066", "#7bd94d", "#4cc9f0")):
                deco.append(rect(4, 6 + i * 6, 80, 6, 0, fill=c, stroke=None, opacity=0.8))
        elif pattern == "polka":
            for x in range(8, 84, 10):
                for y in (12, 28):
                    deco.append(circle(x + (5 if y == 28 else 0), y, 2.5, fill="#ffffff", stroke=None))
        if deco:
            s.add(group(group(*deco, transform="translate(-2 0)"), clip_path=clip))
            # keep the pad in the middle plain
            s.add(rect(28, 9, 28, 24, 6, fill=lighten(colour, 0.5), stroke=darken(colour, 0.2), sw=2))
        return s.render()
    return make


def fork():
    """A little fork stuck in the tongue, tines down."""
    s = Svg(40, 110)
    s.add(rect(14, 4, 12, 62, 6, fill="#c8d3de", stroke="#7f8fa3", sw=3))
    s.add(path("M6,62 Q20,56 34,62 L34,74 Q20,80 6,74 Z", fill="#c8d3de", stroke="#7f8fa3", sw=3))
    for x in (8, 16, 24, 32):
        s.add(rect(x - 2, 72, 4, 34, 2, fill="#c8d3de", stroke="#7f8fa3", sw=2))
    s.add(rect(16, 8, 4, 50, 2, fill="#ffffff", stroke=None, opacity=0.7))
    return s.render()


def fork_skin():
    """The tongue's skin pulled up round the fork (anchored at its base)."""
    s = Svg(50, 56)
    s.add(path("M2,56 C14,50 18,8 25,4 C32,8 36,50 48,56 Z", fill="#ff8fab", stroke="#e05a7c", sw=3))
    s.add(path("M18,44 Q25,20 32,44", fill="none", stroke="#ffc2d1", sw=3))
    return s.render()


def tray_overlay():
    s = Svg(738, 984)
    s.add(rect(0, 0, 738, 984, 0, fill="#1b1030", stroke=None, opacity=0.55))
    return s.render()


def tray():
    """The bandage tray: ten soft wells in two rows."""
    s = Svg(470, 440)
    s.add(rect(8, 14, 454, 420, 48, fill="#3b8fc8", stroke=None))
    face = s.linear([(0, "#9fe0ff"), (1, "#5ec8f2")])
    s.add(rect(8, 8, 454, 414, 48, fill=face, stroke="#2f7fb5", sw=8))
    s.add(rect(30, 26, 410, 40, 20, fill="#ffffff", stroke=None, opacity=0.35))
    # wells where the ten designs sit (reference x 284 + 120 i, y 484 and 284)
    for row_y in (484, 284):
        for i in range(5):
            x, y = window_px(284 + 120 * i, row_y, 470, 440)
            s.add(rect(x - 40, y - 34, 80, 68, 18, fill="#e8f8ff", stroke="#7fc6ea", sw=4))
    # a friendly plaster in the middle, between the two rows
    svg, _ = t.bandage("#ffd6a5")
    s.add(group(svg, transform="translate(235 214) scale(1.6) rotate(-8)"))
    for x, y in ((150, 214), (322, 214)):
        s.add(path(heart_path(x, y, 16), fill="#ff7aa8", stroke="#ffffff", sw=4))
    s.add(star(40, 400, 14, fill="#ffe066"), star(430, 400, 14, fill="#ffe066"))
    s.add(sparkle(80, 214, 12, "#ffffff"), sparkle(392, 214, 12, "#ffffff"))
    return s.render()


def close_button():
    s = Svg(76, 76)
    s.add(circle(38, 41, 33, fill="#b3264f", stroke=None))
    s.add(circle(38, 38, 33, fill="#ff4d5e", stroke="#b3264f", sw=5))
    s.add(path("M26,26 L50,50 M50,26 L26,50", fill="none", stroke="#ffffff", sw=9))
    return s.render()


def puddle():
    """The water on the small tongue. The picture's centre lies under the
    root of the big tongue, so the pool runs out to the right of it, into
    the open mouth where the water went, and shows there."""
    s = Svg(340, 80)
    g = s.linear([(0, "#bfefff", 0.95), (1, "#5ec8f2", 0.9)])
    s.add(path(smooth_closed(blob_points(245, 40, 88, 30, 12, 0.12, 0.5)), fill=g, stroke="#2f9fe0", sw=5))
    s.add(highlight(232, 30, 30, 7, -5, 0.85), sparkle(290, 28, 10, "#ffffff"), sparkle(200, 50, 7, "#ffffff"))
    return s.render()


def injection_hint():
    """Where to give the injection: a round target (it is shown turned)."""
    s = Svg(84, 84)
    s.add(circle(42, 42, 38, fill="#ffffff", stroke="#ff4d5e", sw=6, opacity=0.9))
    s.add(circle(42, 42, 24, fill="none", stroke="#ff4d5e", sw=6))
    s.add(circle(42, 42, 9, fill="#ff4d5e", stroke=None))
    return s.render()


def wound():
    """The stitched wound on the tongue."""
    s = Svg(96, 52)
    s.add(path("M8,30 Q30,18 48,26 T90,22", fill="none", stroke="#b3264f", sw=10))
    s.add(path("M8,30 Q30,18 48,26 T90,22", fill="none", stroke="#ff4d5e", sw=5))
    for x, y in ((20, 25), (36, 22), (52, 26), (68, 24), (82, 21)):
        s.add(line(x - 5, y - 12, x + 5, y + 12, stroke=INK, sw=4))
    return s.render()


def tongue_pimple():
    s = Svg(42, 42)
    s.add(circle(21, 23, 17, fill="#ff6b81", stroke="#c2185b", sw=4))
    s.add(circle(21, 21, 7, fill="#fff0a0", stroke="#e0b000", sw=2))
    s.add(highlight(15, 15, 5, 3, -30, 0.8))
    return s.render()


PICTURES = {
    "pain.png": pain,
    "fork.png": fork,
    "fork_skin.png": fork_skin,
    "playarea_injury_complete_bg.png": tray_overlay,
    "Tray.png": tray,
    "Bandages_Close.png": close_button,
    "toungue_water.png": puddle,
    "Hint_Injection.png": injection_hint,
    "tanka1.png": wound,
    "pimple.png": tongue_pimple,
}
for i in (1, 2, 3):
    PICTURES["red_injury%d.png" % i] = injury(i, False)
    PICTURES["white_injury%d.png" % i] = injury(i, True)
for n in range(1, 11):
    PICTURES["bandage%d.png" % n] = bandage_design(n)
for f in range(1, 5):
    PICTURES["playarea_gems_blast_%d.png" % f] = blast(f)

# Phase 2 germs and their crawling frames; phase 3's wandering germs.
GERMS = {1: ("#7bd94d", 3, 8), 2: ("#ff5a4a", 2, 10), 3: ("#ffc233", 2, 7), 4: ("#d48fd0", 2, 9)}
for g, (colour, frames, spikes) in GERMS.items():
    for f in range(1, frames + 1):
        PICTURES["germs%d_%d.png" % (g, f)] = germ_picture(76, colour, f - 1, spikes)
for g, colour in ((1, "#f2e45c"), (2, "#ff7a6b"), (3, "#5fd27a")):
    PICTURES["Germs%d.png" % g] = germ_picture(96, colour, g, 8)

