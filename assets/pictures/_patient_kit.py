"""Drawing helpers for the patients and the phase 1 mouth and tools.

Most of these pictures are drawn in screen coordinates: points of the
768 x 1024 window with y growing upwards, the space in which the game places
them. A picture is then a window ("frame") onto that drawing, centred where the
game puts the picture and scaled the way the game scales it, so pictures that
the game lays on top of one another line up by construction.

The game scales every picture by K (or K times a factor f), so a frame of
w x h points is rendered at w/(K f) x h/(K f) pixels.
"""

import math

# Helper module: it has no pictures of its own.
PICTURES: dict = {}

K = (768 / 1024 + 1024 / 768) / 2   # picture scale on the 768 x 1024 window
SCREEN_W, SCREEN_H = 768.0, 1024.0
FLIP = SCREEN_H                      # svg y = FLIP - y


def ref(X, Y):
    """Reference units (1024 x 768 frame) to points."""
    return (X * SCREEN_W / 1024.0, Y * SCREEN_H / 768.0)


def ref_w(X, Y):
    """A point whose y, like x, is computed from the width (closed eyelids)."""
    return (X * SCREEN_W / 1024.0, Y * SCREEN_W / 1024.0)


def n(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def p(x, y):
    """A point (y up) as svg coordinates."""
    return f"{n(x)},{n(FLIP - y)}"


def path(*parts):
    """Path data from commands and (x, y) points with y up."""
    out = []
    for part in parts:
        if isinstance(part, str):
            out.append(part)
        else:
            out.append(p(*part))
    return " ".join(out)


def rotate_about(pt, centre, deg_cw):
    """Rotate a point (y up) clockwise about a centre."""
    a = math.radians(-deg_cw)
    dx, dy = pt[0] - centre[0], pt[1] - centre[1]
    return (centre[0] + dx * math.cos(a) - dy * math.sin(a),
            centre[1] + dx * math.sin(a) + dy * math.cos(a))


# ---------------------------------------------------------------- colours

def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(v))):02x}" for v in rgb)


def shade(c, f):
    """Darker (f < 1) or lighter (f > 1, towards white) version of a colour."""
    r = _rgb(c)
    if f <= 1:
        return _hex(v * f for v in r)
    t = f - 1
    return _hex(v + (255 - v) * t for v in r)


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex(x + (y - x) * t for x, y in zip(ra, rb))


# ---------------------------------------------------------------- shapes

def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=3.0, extra=""):
    s = f' stroke="{stroke}" stroke-width="{n(sw)}"' if stroke else ""
    return (f'<ellipse cx="{n(cx)}" cy="{n(FLIP - cy)}" rx="{n(rx)}" ry="{n(ry)}" '
            f'fill="{fill}"{s} {extra}/>')


def circle(cx, cy, r, fill, stroke=None, sw=3.0, extra=""):
    return ellipse(cx, cy, r, r, fill, stroke, sw, extra)


def shape(d, fill, stroke=None, sw=3.0, extra=""):
    s = (f' stroke="{stroke}" stroke-width="{n(sw)}" stroke-linejoin="round" '
         f'stroke-linecap="round"') if stroke else ""
    return f'<path d="{d}" fill="{fill}"{s} {extra}/>'


def line(d, stroke, sw=3.0, extra=""):
    return shape(d, "none", stroke, sw, extra)


def group(body, transform=None, extra=""):
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t} {extra}>{body}</g>"


def rot_cw(deg, x, y):
    """svg transform: rotate clockwise on screen about (x, y up)."""
    return f"rotate({n(deg)} {n(x)} {n(FLIP - y)})"


def blob(cx, cy, r, seed, bumps=7, wobble=0.22):
    """A closed, wobbly round path (stains, spots, crumbs) around (cx, cy)."""
    pts = []
    for i in range(bumps):
        a = 2 * math.pi * i / bumps
        k = 1 + wobble * math.sin(seed * 12.9898 + i * 78.233)
        pts.append((cx + r * k * math.cos(a), cy + r * k * math.sin(a)))
    # Closed Catmull-Rom through the points, as cubic Beziers.
    d = ["M", pts[0]]
    m = len(pts)
    for i in range(m):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % m], pts[(i + 2) % m]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += ["C", c1, c2, p2]
    d.append("Z")
    return path(*d)


def smooth_closed(pts):
    """Closed smooth path through points (y up)."""
    d = ["M", pts[0]]
    m = len(pts)
    for i in range(m):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % m], pts[(i + 2) % m]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += ["C", c1, c2, p2]
    d.append("Z")
    return path(*d)


def smooth_open(pts):
    """Open smooth path through points (y up)."""
    d = ["M", pts[0]]
    m = len(pts)
    for i in range(m - 1):
        p0 = pts[i - 1] if i > 0 else pts[i]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[i + 2] if i + 2 < m else pts[i + 1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += ["C", c1, c2, p2]
    return path(*d)


# ---------------------------------------------------------------- frames

def frame(center, size, body, f=1.0, rot=0.0, defs=""):
    """The svg of a picture that the game draws centred at `center` (points,
    y up), scaled by K*f and rotated `rot` degrees clockwise, showing the part
    `size` (points) of the drawing `body` around that centre."""
    cx, cy = center
    w, h = size
    pw = max(1, round(w / (K * f)))
    ph = max(1, round(h / (K * f)))
    vw, vh = pw * K * f, ph * K * f
    sx, sy = cx, FLIP - cy
    if rot:
        body = f'<g transform="rotate({n(-rot)} {n(sx)} {n(sy)})">{body}</g>'
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{pw}" height="{ph}" '
            f'viewBox="{n(sx - vw / 2)} {n(sy - vh / 2)} {n(vw)} {n(vh)}">{d}{body}</svg>')


def frame_around(center, bbox, body, f=1.0, rot=0.0, defs="", margin=6.0):
    """A frame centred at `center` just large enough for `bbox`
    (xmin, ymin, xmax, ymax in points, y up) whatever the rotation."""
    cx, cy = center
    x0, y0, x1, y1 = bbox
    if rot:
        # The drawing is turned back by `rot` inside the frame: take the
        # bounding box of the turned corners.
        cs = [rotate_about(c, center, -rot) for c in
              ((x0, y0), (x0, y1), (x1, y0), (x1, y1))]
        x0, x1 = min(c[0] for c in cs), max(c[0] for c in cs)
        y0, y1 = min(c[1] for c in cs), max(c[1] for c in cs)
    hw = max(cx - x0, x1 - cx) + margin
    hh = max(cy - y0, y1 - cy) + margin
    return frame(center, (2 * hw, 2 * hh), body, f, rot, defs)


def local_svg(w, h, body, defs=""):
    """A picture drawn directly in its own pixels (y down)."""
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">{d}{body}</svg>')


def blur_filter(fid, sd):
    return (f'<filter id="{fid}" x="-20%" y="-20%" width="140%" height="140%">'
            f'<feGaussianBlur stdDeviation="{n(sd)}"/></filter>')


# ---------------------------------------------------------------- the mouth
#
# The open mouth of phase 1, in points (y up), at the place of the lips
# pictures of patients 1, 2 and 4 (reference (502, 284)). The teeth of the
# tooth table stand inside it: the upper row hangs from the upper gum, the
# lower row stands on the lower gum. Patient 3's lips are the same pictures
# placed at (502, 374) and turned 5 degrees, which is how its tooth table
# was laid out.

LIPS_CENTER = ref(502, 284)
FROG_LIPS_CENTER = ref(502, 374)
FROG_LIPS_ROT = 5.0

MOUTH_LEFT = (230, 368)     # corners of the opening
MOUTH_RIGHT = (524, 434)

# Top edge, left corner to right corner; bottom edge, right corner to left.
MOUTH_TOP = [MOUTH_LEFT, (244, 420), (272, 444), (320, 418), (380, 406),
             (432, 410), (466, 434), (496, 462), MOUTH_RIGHT]
MOUTH_BOTTOM = [MOUTH_RIGHT, (514, 368), (476, 298), (424, 266), (370, 254),
                (320, 260), (280, 282), (250, 314), MOUTH_LEFT]


def mouth_outline():
    """The opening as one closed path."""
    pts = MOUTH_TOP[:-1] + MOUTH_BOTTOM[:-1]
    return smooth_closed(pts)


def mouth_point(pt, patient):
    """Where a point of the standard mouth lands for a patient: patient 3's
    lips are shifted and turned."""
    if patient != 3:
        return pt
    dx, dy = pt[0] - LIPS_CENTER[0], pt[1] - LIPS_CENTER[1]
    moved = (FROG_LIPS_CENTER[0] + dx, FROG_LIPS_CENTER[1] + dy)
    return rotate_about(moved, FROG_LIPS_CENTER, FROG_LIPS_ROT)


# ---------------------------------------------------------------- teeth
#
# Tooth table of phase 1 (reference units): patients 1, 2, 4 and patient 3.

LOWER_TEETH = [((340, 250), (339, 347)), ((367, 237), (363, 335)),
               ((410, 227), (400, 322)), ((467, 220), (457, 315)),
               ((515, 221), (508, 313)), ((565, 225), (563, 315))]
UPPER_TEETH = [((355, 305), (357, 405)), ((398, 287), (398, 382)),
               ((473, 275), (473, 370)), ((540, 277), (540, 369)),
               ((600, 285), (600, 376)), ((642, 315), (642, 400))]

# Size (points) and lean (degrees clockwise) of each tooth, following the
# curve of its gum.
LOWER_SHAPES = [(22, 30, 30), (28, 34, 22), (38, 38, 12), (42, 40, 2),
                (36, 38, -6), (34, 34, -16)]
UPPER_SHAPES = [(30, 38, 26), (42, 44, 14), (54, 48, 4), (48, 48, -4),
                (40, 44, -14), (30, 38, -34)]


def tooth_path(w, h, upper):
    """A rounded tooth centred at the origin in svg units (y down), tip up
    for a lower tooth and down for an upper one."""
    r = w * 0.42
    hw, hh = w / 2, h / 2
    base = hw * 0.86
    if upper:   # root at the top (svg y = -hh), tip at the bottom
        return (f"M{n(-base)},{n(-hh)} L{n(base)},{n(-hh)} "
                f"L{n(hw)},{n(hh - r)} Q{n(hw)},{n(hh)} {n(hw - r)},{n(hh)} "
                f"Q0,{n(hh - h * 0.06)} {n(-hw + r)},{n(hh)} "
                f"Q{n(-hw)},{n(hh)} {n(-hw)},{n(hh - r)} Z")
    return (f"M{n(-base)},{n(hh)} L{n(base)},{n(hh)} "
            f"L{n(hw)},{n(-hh + r)} Q{n(hw)},{n(-hh)} {n(hw - r)},{n(-hh)} "
            f"Q0,{n(-hh + h * 0.06)} {n(-hw + r)},{n(-hh)} "
            f"Q{n(-hw)},{n(-hh)} {n(-hw)},{n(-hh + r)} Z")
