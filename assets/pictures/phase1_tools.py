"""Phase 1 tools: the held tool pictures, their bag buttons and flying icons,
and the three invisible probes.

A held tool is drawn in points relative to the touch point T = (0, 0), y up.
The game draws the picture at T plus an offset and the probe at T plus
another offset (reference units, x*0.75 and y*4/3 in points); the working end
of each tool is drawn exactly where its probe lands:

    green colour remover: picture at T - (30, 400), probe at T + (40, 70)
    brush:                picture at T,             probe at T + (40, 80)
    drill:                picture at T,             probe at T + (70, 60)
    tissue, brackets:     picture at T; their own box is the contact area
"""

import math

from drawkit import tool_button, tool_icon
from drawkit import screen as kit
from drawkit.screen import n

K = kit.K


def off(dX, dY):
    """A reference-unit offset in points."""
    return (dX * 0.75, dY * 4.0 / 3.0)


REMOVER_AT = off(-30, -400)
REMOVER_TIP = off(40, 70)
BRUSH_TIP = off(40, 80)
DRILL_TIP = off(70, 60)


def bar(a, b, r, fill, outline, sw=2.5, extra=""):
    """A rounded bar between two points (y up)."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy)
    ang = math.degrees(math.atan2(-dy, dx))
    ax, ay = a[0], kit.FLIP - a[1]
    return (f'<rect x="{n(ax - r)}" y="{n(ay - r)}" width="{n(length + 2 * r)}" '
            f'height="{n(2 * r)}" rx="{n(r)}" fill="{fill}" stroke="{outline}" '
            f'stroke-width="{n(sw)}" transform="rotate({n(ang)} {n(ax)} {n(ay)})" {extra}/>')


def ring_marks(a, b, r, count, colour, sw=2.5, start=0.15, end=0.85):
    """Short cross strokes along a bar (grips, stripes)."""
    out = []
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    for i in range(count):
        t = start + (end - start) * i / max(1, count - 1)
        cx, cy = a[0] + dx * t, a[1] + dy * t
        p0 = (cx - uy * r * 0.8, cy + ux * r * 0.8)
        p1 = (cx + uy * r * 0.8, cy - ux * r * 0.8)
        out.append(kit.line(kit.path("M", p0, "L", p1), colour, sw))
    return "".join(out)


# ---------------------------------------------------------------- remover

def remover_art(spin):
    tip = REMOVER_TIP
    head = (tip[0] - 6, tip[1] - 16)
    neck_end = (2, -30)
    grip_end = (-18, -240)
    hose_end = (-22, -1220)
    out = [bar(grip_end, hose_end, 12, "#9fb1c4", "#5f7085"),
           ring_marks(grip_end, hose_end, 12, 40, "#8396ab", 2, 0.01, 0.99),
           bar(neck_end, grip_end, 21, "#5fd0b5", "#2f8f7a", 3),
           ring_marks(neck_end, grip_end, 21, 6, "#3aa98f", 3, 0.35, 0.9),
           bar(head, neck_end, 12, "#dfe8f1", "#71839a", 2.5),
           kit.circle(*head, 15, "#dfe8f1", "#71839a", 2.5),
           kit.circle(tip[0], tip[1], 17, "#8fdc5a", "#3f8f2a", 2.5)]
    # Rubber cup ridges; the second frame turns them to look spinning.
    for i in range(4):
        a = math.radians(spin + i * 45)
        p0 = (tip[0] + 14 * math.cos(a), tip[1] + 14 * math.sin(a))
        p1 = (tip[0] - 14 * math.cos(a), tip[1] - 14 * math.sin(a))
        out.append(kit.line(kit.path("M", p0, "L", p1), "#5fb53a", 2.5))
    out.append(kit.circle(tip[0], tip[1], 5, "#e9ffd6", "#3f8f2a", 1.5))
    if spin:
        for ang in (30, 150, 270):
            a = math.radians(ang)
            out.append(kit.circle(tip[0] + 24 * math.cos(a), tip[1] + 24 * math.sin(a), 3,
                                  "#a8e57a"))
    return "".join(out)


def remover(frame_no):
    def draw():
        art = remover_art(22.5 if frame_no == 2 else 0)
        return kit.frame_around(REMOVER_AT, (-110, -1200, 62, 126), art, margin=0)
    return draw


# ---------------------------------------------------------------- brush

BRUSH_TILT = 20.0   # degrees the handle leans left of straight down


def brush_art():
    tx, ty = BRUSH_TIP
    parts = [
        bar((tx + 14, ty - 36), (tx + 14, ty - 250), 13, "#4fb6ff", "#1f78c0", 3),
        ring_marks((tx + 14, ty - 36), (tx + 14, ty - 250), 13, 3, "#ffffff", 3, 0.55, 0.75),
        f'<rect x="{n(tx + 2)}" y="{n(kit.FLIP - ty - 40)}" width="24" height="82" rx="11" '
        f'fill="#4fb6ff" stroke="#1f78c0" stroke-width="3"/>',
    ]
    # Bristle tufts centred on the probe.
    for i in range(5):
        y = ty + 24 - i * 12
        colour = "#ffffff" if i % 2 else "#bfe7ff"
        parts.append(f'<rect x="{n(tx - 14)}" y="{n(kit.FLIP - y - 5)}" width="18" height="10" '
                     f'rx="4" fill="{colour}" stroke="#7fb8dd" stroke-width="1.5"/>')
    return f'<g transform="{kit.rot_cw(BRUSH_TILT, tx, ty)}">{"".join(parts)}</g>'


def brush():
    return kit.frame_around((0, 0), (-120, -160, 75, 150), brush_art(), margin=0)


# ---------------------------------------------------------------- drill

def drill_art(phase):
    tip = DRILL_TIP
    head = (tip[0] - 12, tip[1] - 26)
    neck = (8, -6)
    tail = (-62, -132)
    out = [bar(neck, tail, 17, "#ffd84f", "#c49a16", 3),
           ring_marks(neck, tail, 17, 5, "#e0b52a", 3, 0.25, 0.7),
           bar((tail[0] + 4, tail[1] + 8), (tail[0] - 8, tail[1] - 12), 12, "#8a96a8", "#5b6778", 2.5),
           bar(head, neck, 10, "#e3eaf2", "#71839a", 2.5),
           kit.circle(*head, 13, "#e3eaf2", "#71839a", 2.5)]
    # The bur, from the head out to the probe, with its turning groove.
    out.append(bar(head, tip, 3.6, "#c7d0da", "#5b6778", 1.6))
    dx, dy = tip[0] - head[0], tip[1] - head[1]
    for i in range(4):
        t = 0.45 + 0.14 * i + (0.07 if phase == 2 else 0)
        if t < 0.98:
            cx, cy = head[0] + dx * t, head[1] + dy * t
            out.append(kit.line(kit.path("M", (cx - 3, cy + 1), "L", (cx + 3, cy - 1)),
                                "#5b6778", 1.4))
    out.append(kit.circle(tip[0], tip[1], 2.8, "#fff6c9", "#5b6778", 1.2))
    if phase == 2:
        for a in (20, 110, 200, 290):
            r = math.radians(a)
            out.append(kit.line(kit.path("M", (tip[0] + 7 * math.cos(r), tip[1] + 7 * math.sin(r)),
                                         "L", (tip[0] + 13 * math.cos(r), tip[1] + 13 * math.sin(r))),
                                "#ffe37a", 2))
    return "".join(out)


def drill(frame_no):
    def draw():
        return kit.frame_around((0, 0), (-85, -150, 75, 100), drill_art(frame_no), margin=0)
    return draw


# ---------------------------------------------------------------- tissue

def tissue_art():
    """A soft paper tissue centred on the touch point, about 96 x 88 points."""
    pts = [(-46, -36), (-14, -44), (20, -40), (48, -44), (44, -10), (48, 28), (42, 44),
           (8, 38), (-24, 44), (-48, 38), (-42, 6)]
    d = kit.smooth_closed(pts)
    out = [kit.shape(d, "#ffffff", "#9cc7e6", 3)]
    fold = kit.path("M", (18, 41), "Q", (26, 20), (45, 14), "Q", (40, 34), (18, 41), "Z")
    out.append(kit.shape(fold, "#e4f2fc", "#9cc7e6", 2))
    for x, y in ((-22, 16), (8, -10), (-20, -22), (26, -26), (-2, 22)):
        for a in range(0, 360, 72):
            r = math.radians(a)
            out.append(kit.circle(x + 4 * math.cos(r), y + 4 * math.sin(r), 2.6, "#bfe1f7"))
        out.append(kit.circle(x, y, 2, "#ffd36b"))
    return "".join(out)


def tissue():
    return kit.frame_around((0, 0), (-52, -48, 52, 48), tissue_art(), margin=2)


# ---------------------------------------------------------------- brackets (icon art)

def brackets_art():
    pts = [(-40, 14), (-22, 2), (0, -2), (22, 2), (40, 14)]
    out = [kit.line(kit.smooth_open(pts), "#6f7d8f", 5), kit.line(kit.smooth_open(pts), "#dfe6ee", 2)]
    colours = ["#ff5d8f", "#ffb238", "#3fc1ff", "#7ed957", "#b57bff"]
    for (x, y), c in zip(pts, colours):
        out.append(f'<rect x="{n(x - 8)}" y="{n(kit.FLIP - y - 8)}" width="16" height="16" '
                   f'rx="4" fill="#d6dee8" stroke="#6f7d8f" stroke-width="2"/>')
        out.append(kit.circle(x, y, 4.5, c))
    return "".join(out)


# ---------------------------------------------------------------- buttons and icons

def fit(art, box, size, pad):
    """Art drawn in points (y up) within box, scaled into a size x size picture."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    s = (size - 2 * pad) / max(w, h)
    tx = (size - s * w) / 2 - s * x0
    ty = (size - s * h) / 2 - s * (kit.FLIP - y1)
    return f'<g transform="translate({n(tx)} {n(ty)}) scale({n(s)})">{art}</g>'


TOOLS = {
    # name: art, box shown on buttons and icons (points, y up), turn, colour
    "greencolorremover": (lambda: remover_art(0), (-50, -130, 70, 125), -35, "#6fd46b"),
    "tissue": (tissue_art, (-52, -48, 52, 48), 0, "#6cc4ff"),
    "brush": (brush_art, (-50, -50, 75, 140), -30, "#ffb84d"),
    "dril": (lambda: drill_art(1), (-60, -100, 70, 100), -20, "#ff7aa8"),
    "teeth_brackets": (brackets_art, (-50, -25, 50, 30), 0, "#b98cff"),
}


def _turned(art, box, turn):
    if not turn:
        return art
    cx, cy = (box[0] + box[2]) / 2, (box[1] + box[3]) / 2
    return f'<g transform="{kit.rot_cw(turn, cx, cy)}">{art}</g>'


def button(key):
    """The bag button: the one tool-button style of every phase (drawkit.buttons)."""
    art, box, turn, colour = TOOLS[key]
    return lambda: tool_button(104, colour, fit(_turned(art(), box, turn), box, 104, 18))


def icon(key):
    art, box, turn, colour = TOOLS[key]
    return lambda: tool_icon(96, colour, fit(_turned(art(), box, turn), box, 96, 16))


def probe():
    """A tool's contact area: 6 by 6, and never seen, so fully transparent."""
    return lambda: kit.local_svg(6, 6, '<rect width="6" height="6" fill="#ffffff" fill-opacity="0"/>')


PICTURES = {
    "greencolorremover-1.png": remover(1),
    "greencolorremover-2.png": remover(2),
    "brush.png": brush,
    "drill1.png": drill(1),
    "drill2.png": drill(2),
    "tissue.png": tissue,
    "pixel.png": probe(),
    "pixel2.png": probe(),
    "pixel3.png": probe(),
}
for _key in TOOLS:
    PICTURES[f"{_key}_btn.png"] = button(_key)
for _key, _icon in (("greencolorremover", "greencolorremover_icon.png"),
                    ("tissue", "tissue_icon.png"), ("brush", "brush_icon.png"),
                    ("dril", "drill_icon.png"), ("teeth_brackets", "teeth_brackets_icon.png")):
    PICTURES[_icon] = icon(_key)
