"""Drawing in screen points (y up), for pictures that must line up on screen.

The patients and the phase 1 mouth and tools are drawn in points of the
768 x 1024 window with y growing upwards, the space in which the game places
them. A picture is then a window ("frame") onto that drawing, centred where the
game puts the picture and scaled the way the game scales it, so pictures that
the game lays on top of one another line up by construction.

The game scales every picture by K (or K times a factor f), so a frame of
w x h points is rendered at w/(K f) x h/(K f) pixels.
"""

import math

from .colours import mix, shade  # noqa: F401  (the figures' shading, with the shapes)
from .units import FLIP, K, SCREEN_H, SCREEN_W, ref, ref_w  # noqa: F401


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
    return smooth_closed(pts)


def smooth_closed(pts):
    """Closed smooth path through points (y up): a closed Catmull-Rom curve
    as cubic Beziers."""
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
