"""The open mouth of phases 2 to 6: throat, back of the throat, small tongue,
upper and lower teeth, the big tongue with its colours and its dirt.

All pieces are drawn in the frame of the patients' lip pictures (345 x 297,
centred at reference (502, 284), scale k), where the lips' outline is known,
and each picture is that frame shifted to the piece's own position. The big
tongue sticks out of the mouth to the lower left, over the lower lip; forks,
germs, pimples, the wound and the plaster all lie on it.
"""

from drawkit import (Svg, circle, darken, ellipse, group, highlight, lighten, mix, path, rect,
                     smooth_closed)
from drawkit.units import ref_offset_px

LIPS_W, LIPS_H = 345, 297
LIPS_POS = (502, 284)

# The middle line of the lips, in the lip frame: upper lip, then lower lip.
MOUTH_OUTLINE = [(32, 158), (45, 100), (72, 80), (110, 100), (170, 112), (230, 104), (265, 80),
                 (292, 60), (318, 95), (314, 160), (290, 215), (245, 255), (165, 272), (95, 255),
                 (50, 215)]

TONGUE_W, TONGUE_H = 360, 320
# The tongue's outline round its picture's centre: root inside the mouth at
# the upper right, tip at the lower left.
TONGUE_OUTLINE = [(120, -150), (168, -110), (150, -40), (90, 20), (30, 80), (-40, 125), (-110, 128),
                  (-165, 90), (-178, 20), (-160, -45), (-110, -85), (-40, -105), (40, -140)]

PINK = "#ff8fab"
TONGUE_COLOURS = {
    "Toungue.png": PINK, "Toung normal.png": PINK,
    "Toung1.png": "#8fdc5a", "Toung2.png": "#6fb4ee", "Toung3.png": "#ffa15c",
    "Toung4.png": "#5fcf8f", "Toung5.png": "#b48fd8", "Toung6.png": "#ff6fc0",
}


def _offset(pos):
    """Where a piece's centre lies in the lip frame, in pixels."""
    dx, dy = ref_offset_px(pos[0] - LIPS_POS[0], pos[1] - LIPS_POS[1])
    return LIPS_W / 2 + dx, LIPS_H / 2 + dy


def _piece(pos, w, h, draw):
    """A w x h picture centred on pos, showing the lip-frame drawing."""
    def make():
        s = Svg(w, h)
        cx, cy = _offset(pos)
        s.add(group(draw(s), transform="translate(%.2f %.2f)" % (w / 2 - cx, h / 2 - cy)))
        return s.render()
    return make


def throat(s):
    g = s.radial([(0, "#5a0f26"), (0.7, "#8a1f3d"), (1, "#a8334f")], cx=0.5, cy=0.62, r=0.6)
    return path(smooth_closed(MOUTH_OUTLINE, 0.9), fill=g, stroke=None)


def throat_ring(s):
    g = s.radial([(0, "#2a0612"), (1, "#5a0f26")])
    return ellipse(172, 192, 62, 26, fill=g, stroke=None)


def small_tongue(s):
    return "".join([
        path("M62,252 C90,204 254,204 282,250 C240,276 104,278 62,252 Z", fill="#f07c9a", stroke="#c8506f", sw=4),
        path("M172,222 Q170,240 172,258", fill="none", stroke="#c8506f", sw=3),
    ])


def _lip_y(x):
    """The upper lip's middle line at x (lip frame)."""
    pts = [(45, 100), (72, 80), (110, 100), (170, 112), (230, 104), (265, 80), (292, 60)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return pts[0][1] if x < pts[0][0] else pts[-1][1]


def upper_teeth(s):
    out = []
    for i, x in enumerate(range(76, 290, 30)):
        top = _lip_y(x + 14) + 6
        h = 30 if 2 <= i <= 4 else 24
        out.append(rect(x, top, 28, h, 9, fill="#fffdf6", stroke="#cfc3a6", sw=3))
        out.append(rect(x + 5, top + 4, 6, h - 12, 3, fill="#ffffff", stroke=None))
    return "".join(out)


def lower_teeth(s):
    out = []
    # along the lower lip, pointing up
    for x, base in ((150, 262), (180, 261), (210, 256), (240, 246), (266, 230), (286, 210)):
        out.append(rect(x - 13, base - 26, 26, 26, 9, fill="#fffdf6", stroke="#cfc3a6", sw=3))
    return "".join(out)


def _tongue_path(cx, cy):
    return smooth_closed([(cx + x, cy + y) for x, y in TONGUE_OUTLINE], 1.0)


def tongue_picture(colour):
    def make():
        s = Svg(TONGUE_W, TONGUE_H)
        cx, cy = TONGUE_W / 2, TONGUE_H / 2
        face = s.radial([(0, lighten(colour, 0.25)), (1, colour)], cx=0.45, cy=0.45, r=0.65)
        s.add(path(_tongue_path(cx, cy), fill=face, stroke=mix(colour, "#7a2a4a", 0.35), sw=6))
        # the middle groove, from the root to the tip
        s.add(path("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f" % (cx + 120, cy - 118, cx + 40, cy - 60,
                                                                   cx - 30, cy + 10, cx - 120, cy + 80),
                   fill="none", stroke=darken(colour, 0.18), sw=6))
        for x, y in ((-120, 30), (-80, 70), (-20, -60), (40, -20), (-60, -20), (90, -80), (0, 60)):
            s.add(circle(cx + x, cy + y, 4, fill=lighten(colour, 0.35), stroke=None))
        s.add(highlight(cx - 60, cy - 60, 40, 14, -30, 0.35))
        return s.render()
    return make


def tongue_dirt():
    """A furry coat of yellow gunk with green specks and crumbs that covers
    the tongue exactly (same size and outline), so the pink shows as it fades."""
    s = Svg(TONGUE_W, TONGUE_H)
    cx, cy = TONGUE_W / 2, TONGUE_H / 2
    clip = s.clip(path(_tongue_path(cx, cy), fill="#000", stroke=None))
    coat = s.radial([(0, "#f6eaa0"), (0.7, "#e4d26a"), (1, "#cdb94e")], cx=0.45, cy=0.45, r=0.7)
    blobs = []
    spots = [(-130, 40, 50), (-70, 80, 48), (-20, 20, 60), (50, -40, 56), (110, -100, 44),
             (-110, -40, 46), (-40, -80, 40), (30, 60, 36), (90, 0, 30)]
    for i, (x, y, r) in enumerate(spots):
        colour = ("#fbf3c4", "#d9cb5e", "#c9d46a")[i % 3]
        blobs.append(ellipse(cx + x, cy + y, r * 1.1, r * 0.8, fill=colour, stroke=None, opacity=0.85))
    for x, y, r in ((-90, 10, 7), (-30, 60, 6), (20, -10, 8), (70, -70, 6), (-140, 70, 5), (-60, -50, 7),
                    (110, -40, 6), (0, 90, 5), (40, 20, 5), (-100, 90, 6)):
        blobs.append(circle(cx + x, cy + y, r, fill="#7fb83a", stroke="#5e8f24", sw=2))
    for x, y in ((-50, 30), (60, -10), (-120, -10), (10, -60), (80, -110)):
        blobs.append(rect(cx + x, cy + y, 10, 7, 3, fill="#b07a3a", stroke=None, transform="rotate(25 %d %d)"
                          % (cx + x, cy + y)))
    s.add(group(path(_tongue_path(cx, cy), fill=coat, stroke=None), *blobs, clip_path=clip))
    s.add(path(_tongue_path(cx, cy), fill="none", stroke="#b3a040", sw=5))
    return s.render()


PICTURES = {
    "throat_inner.png": _piece(LIPS_POS, LIPS_W, LIPS_H, throat),
    "throat_circle.png": _piece((502, 250), 150, 70, throat_ring),
    "small_tounge.png": _piece((502, 265), 250, 220, small_tongue),
    "up-teeth.png": _piece((502, 320), 300, 104, upper_teeth),
    "down-teeth.png": _piece((462, 230), 320, 100, lower_teeth),
    "toungue_mask.png": tongue_dirt,
}
PICTURES.update({name: tongue_picture(colour) for name, colour in TONGUE_COLOURS.items()})
