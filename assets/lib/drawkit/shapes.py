"""Shapes in a picture's own pixels (y down), outlined by the outline rule.

Element helpers return SVG text; pass fill/stroke/opacity and friends as
keyword arguments (underscores become dashes: stroke_width -> stroke-width).
stroke="auto" outlines a shape in a darker shade of its own fill.
"""

import math

from .colours import INK, OUTLINE_WIDTH, outline_of
from .svg import _attrs


def _style(fill, stroke, sw, kw):
    if stroke == "auto":
        stroke = outline_of(fill) if fill and fill.startswith("#") else INK
    d = dict(fill=fill or "none", stroke=stroke, stroke_width=sw if stroke else None,
             stroke_linejoin="round" if stroke else None, stroke_linecap="round" if stroke else None)
    d.update(kw)
    return d


def rect(x, y, w, h, r=0, fill="#ffffff", stroke="auto", sw=OUTLINE_WIDTH, **kw):
    return "<rect%s/>" % _attrs(dict(x=x, y=y, width=w, height=h, rx=r, ry=r, **_style(fill, stroke, sw, kw)))


def circle(cx, cy, r, fill="#ffffff", stroke="auto", sw=OUTLINE_WIDTH, **kw):
    return "<circle%s/>" % _attrs(dict(cx=cx, cy=cy, r=r, **_style(fill, stroke, sw, kw)))


def ellipse(cx, cy, rx, ry, fill="#ffffff", stroke="auto", sw=OUTLINE_WIDTH, **kw):
    return "<ellipse%s/>" % _attrs(dict(cx=cx, cy=cy, rx=rx, ry=ry, **_style(fill, stroke, sw, kw)))


def path(d, fill="#ffffff", stroke="auto", sw=OUTLINE_WIDTH, **kw):
    return "<path%s/>" % _attrs(dict(d=d, **_style(fill, stroke, sw, kw)))


def line(x1, y1, x2, y2, stroke=INK, sw=OUTLINE_WIDTH, **kw):
    return "<line%s/>" % _attrs(dict(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw,
                                     stroke_linecap="round", **kw))


def polyline(points, stroke=INK, sw=OUTLINE_WIDTH, fill="none", **kw):
    pts = " ".join("%.2f,%.2f" % p for p in points)
    return "<polyline%s/>" % _attrs(dict(points=pts, fill=fill, stroke=stroke, stroke_width=sw,
                                         stroke_linecap="round", stroke_linejoin="round", **kw))


def polygon(points, fill="#ffffff", stroke="auto", sw=OUTLINE_WIDTH, **kw):
    pts = " ".join("%.2f,%.2f" % p for p in points)
    return "<polygon%s/>" % _attrs(dict(points=pts, **_style(fill, stroke, sw, kw)))


def group(*children, transform=None, **kw):
    body = "".join(c for c in _flatten(children) if c)
    return "<g%s>%s</g>" % (_attrs(dict(transform=transform, **kw)), body)


def _flatten(items):
    for i in items:
        if isinstance(i, (list, tuple)):
            yield from _flatten(i)
        else:
            yield i


def text(x, y, s, size=40, fill="#ffffff", stroke=None, sw=0, weight="bold",
         family="Andika", anchor="middle", **kw):
    esc = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    style = dict(x=x, y=y, font_family=family, font_size=size, font_weight=weight,
                 text_anchor=anchor, fill=fill)
    if stroke:
        style.update(stroke=stroke, stroke_width=sw, stroke_linejoin="round", paint_order="stroke")
    style.update(kw)
    return "<text%s>%s</text>" % (_attrs(style), esc)


def rotate(deg, cx, cy):
    return "rotate(%.2f %.2f %.2f)" % (deg, cx, cy)


# --- paths ------------------------------------------------------------------------

def smooth_closed(points, tension=1.0):
    """A closed Catmull-Rom curve through the points, as a path."""
    n = len(points)
    d = "M%.2f,%.2f" % points[0]
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d += " C%.2f,%.2f %.2f,%.2f %.2f,%.2f" % (c1 + c2 + p2)
    return d + " Z"


def smooth_open(points, tension=1.0):
    n = len(points)
    d = "M%.2f,%.2f" % points[0]
    for i in range(n - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d += " C%.2f,%.2f %.2f,%.2f %.2f,%.2f" % (c1 + c2 + p2)
    return d


def blob_points(cx, cy, rx, ry, n=10, wobble=0.0, phase=0.0):
    """Points round an ellipse, pushed in and out by `wobble` (0..0.3)."""
    pts = []
    for i in range(n):
        a = phase + 2 * math.pi * i / n
        f = 1 + wobble * math.sin(3 * a + phase * 2) * (1 if i % 2 else -0.6)
        pts.append((cx + rx * f * math.cos(a), cy + ry * f * math.sin(a)))
    return pts


def blob(cx, cy, rx, ry, n=10, wobble=0.08, phase=0.0, fill="#ffffff", stroke="auto", sw=OUTLINE_WIDTH, **kw):
    return path(smooth_closed(blob_points(cx, cy, rx, ry, n, wobble, phase)), fill, stroke, sw, **kw)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_polygon_path(points, radius):
    """A polygon with its corners rounded by `radius`."""
    n = len(points)
    d = ""
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1 = math.hypot(*v1) or 1
        l2 = math.hypot(*v2) or 1
        r = min(radius, l1 / 2, l2 / 2)
        a = (p1[0] + v1[0] / l1 * r, p1[1] + v1[1] / l1 * r)
        b = (p1[0] + v2[0] / l2 * r, p1[1] + v2[1] / l2 * r)
        d += ("M" if i == 0 else "L") + "%.2f,%.2f Q%.2f,%.2f %.2f,%.2f " % (a + p1 + b)
    return d + "Z"


def star(cx, cy, r_out, r_in=None, n=5, rot=-90, round_=None, fill="#ffd84a", stroke="auto",
         sw=OUTLINE_WIDTH, **kw):
    pts = star_points(cx, cy, r_out, r_in or r_out * 0.48, n, rot)
    return path(rounded_polygon_path(pts, round_ if round_ is not None else r_out * 0.12),
                fill, stroke, sw, **kw)


def sparkle(cx, cy, r, fill="#ffffff", opacity=1.0):
    """A four-pointed twinkle with concave sides."""
    k = r * 0.22
    d = ("M%.2f,%.2f Q%.2f,%.2f %.2f,%.2f Q%.2f,%.2f %.2f,%.2f Q%.2f,%.2f %.2f,%.2f Q%.2f,%.2f %.2f,%.2f Z"
         % (cx, cy - r, cx + k, cy - k, cx + r, cy, cx + k, cy + k, cx, cy + r,
            cx - k, cy + k, cx - r, cy, cx - k, cy - k, cx, cy - r))
    return path(d, fill=fill, stroke=None, opacity=opacity)


def heart_path(cx, cy, s):
    return ("M%.2f,%.2f C%.2f,%.2f %.2f,%.2f %.2f,%.2f C%.2f,%.2f %.2f,%.2f %.2f,%.2f "
            "C%.2f,%.2f %.2f,%.2f %.2f,%.2f C%.2f,%.2f %.2f,%.2f %.2f,%.2f Z"
            % (cx, cy + s * 0.9,
               cx - s * 0.2, cy + s * 0.7, cx - s, cy + s * 0.25, cx - s, cy - s * 0.25,
               cx - s, cy - s * 0.8, cx - s * 0.2, cy - s * 0.95, cx, cy - s * 0.45,
               cx + s * 0.2, cy - s * 0.95, cx + s, cy - s * 0.8, cx + s, cy - s * 0.25,
               cx + s, cy + s * 0.25, cx + s * 0.2, cy + s * 0.7, cx, cy + s * 0.9))
