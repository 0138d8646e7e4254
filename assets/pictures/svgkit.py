"""Shared SVG drawing helpers for the game's pictures.

A picture module defines PICTURES = {file name: function}; each function
returns an SVG string (from Svg.render()) or (svg, (width, height)). The
generator renders it with rsvg-convert at that pixel size; a picture shown at
scale 1 covers its pixel size in points.

The look: flat, bright shapes with thick rounded outlines in a darker shade of
their own fill, one soft highlight, and a faint shadow under standing things.

    s = Svg(120, 120)
    s.add(blob(60, 60, 50, 44, fill="#7ec8ff"))
    s.add(eye(45, 50, 9), eye(75, 50, 9))
    return s.render()

Element helpers return SVG text; pass fill/stroke/opacity and friends as
keyword arguments (underscores become dashes: stroke_width -> stroke-width).
"""

import colorsys
import math

OUTLINE_WIDTH = 5
INK = "#3a2a40"          # the darkest line colour, for eyes and mouths


# --- colours -------------------------------------------------------------------

def rgb(hexcolour):
    h = hexcolour.lstrip("#")
    if len(h) == 3:
        h = "".join(c * 2 for c in h)
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))


def mix(a, b, t):
    """Colour between a (t=0) and b (t=1)."""
    ra, rb = rgb(a), rgb(b)
    return hexc(*(x + (y - x) * t for x, y in zip(ra, rb)))


def lighten(c, t=0.3):
    return mix(c, "#ffffff", t)


def darken(c, t=0.3):
    """Darker and a little more saturated, which reads better than grey."""
    r, g, b = (v / 255 for v in rgb(c))
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    l = l * (1 - t)
    s = min(1.0, s * (1 + t * 0.3))
    return hexc(*(v * 255 for v in colorsys.hls_to_rgb(h, l, s)))


def outline_of(fill):
    return darken(fill, 0.45)


# --- the document ------------------------------------------------------------------

def _attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = "%.2f" % v
        out.append('%s="%s"' % (k, v))
    return (" " + " ".join(out)) if out else ""


class Svg:
    """One picture: size, definitions (gradients, clip paths) and body."""

    def __init__(self, width, height):
        self.width = int(width)
        self.height = int(height)
        self.defs = []
        self.body = []
        self._ids = 0

    def uid(self, prefix="d"):
        self._ids += 1
        return "%s%d" % (prefix, self._ids)

    def add(self, *elements):
        for e in elements:
            if isinstance(e, (list, tuple)):
                self.add(*e)
            elif e:
                self.body.append(e)
        return self

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units="objectBoundingBox"):
        """stops: [(offset 0..1, colour) or (offset, colour, opacity)]; returns url(#id)."""
        gid = self.uid("lg")
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s" gradientUnits="%s">%s</linearGradient>'
                         % (gid, x1, y1, x2, y2, units, _stops(stops)))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units="objectBoundingBox"):
        gid = self.uid("rg")
        focus = "" if fx is None else ' fx="%s" fy="%s"' % (fx, fy)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s gradientUnits="%s">%s</radialGradient>'
                         % (gid, cx, cy, r, focus, units, _stops(stops)))
        return "url(#%s)" % gid

    def clip(self, *shapes):
        cid = self.uid("cp")
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (cid, "".join(shapes)))
        return "url(#%s)" % cid

    def blur(self, sd):
        """A Gaussian blur filter; slow to render, so keep it for small things."""
        fid = self.uid("bl")
        self.defs.append('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                         '<feGaussianBlur stdDeviation="%s"/></filter>' % (fid, sd))
        return "url(#%s)" % fid

    def render(self):
        defs = ("<defs>%s</defs>" % "".join(self.defs)) if self.defs else ""
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s</svg>'
               % (self.width, self.height, self.width, self.height, defs, "".join(self.body)))
        return svg, (self.width, self.height)


def _stops(stops):
    out = []
    for s in stops:
        off, col = s[0], s[1]
        op = s[2] if len(s) > 2 else 1
        out.append('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (off, col, op))
    return "".join(out)


# --- shapes -------------------------------------------------------------------------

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


# --- finishing touches --------------------------------------------------------------

def highlight(cx, cy, rx, ry, rot=-30, opacity=0.55):
    """The soft white shine on a rounded surface."""
    return ellipse(cx, cy, rx, ry, fill="#ffffff", stroke=None, opacity=opacity,
                   transform=rotate(rot, cx, cy))


def shadow(cx, cy, rx, ry, opacity=0.18):
    return ellipse(cx, cy, rx, ry, fill="#000000", stroke=None, opacity=opacity)


def eye(cx, cy, r, look=(0.0, 0.0), white=True):
    """A friendly cartoon eye: white, big dark pupil, two shines.
    look moves the pupil (-1..1 each way)."""
    out = []
    if white:
        out.append(ellipse(cx, cy, r, r * 1.1, fill="#ffffff", stroke=INK, sw=max(2, r * 0.14)))
    pr = r * 0.62
    px, py = cx + look[0] * r * 0.3, cy + look[1] * r * 0.3
    out.append(ellipse(px, py, pr, pr * 1.08, fill=INK, stroke=None))
    out.append(circle(px + pr * 0.35, py - pr * 0.4, pr * 0.34, fill="#ffffff", stroke=None))
    out.append(circle(px - pr * 0.35, py + pr * 0.35, pr * 0.15, fill="#ffffff", stroke=None))
    return "".join(out)


def closed_eye(cx, cy, r, sw=None):
    """A happy closed eye: an upward arc."""
    return path("M%.2f,%.2f Q%.2f,%.2f %.2f,%.2f" % (cx - r, cy, cx, cy - r * 1.1, cx + r, cy),
                fill="none", stroke=INK, sw=sw or max(3, r * 0.3))


def smile(cx, cy, w, depth, sw=5, open_=False, fill="#c2185b"):
    if open_:
        return path("M%.2f,%.2f Q%.2f,%.2f %.2f,%.2f Z" % (cx - w / 2, cy, cx, cy + depth * 2, cx + w / 2, cy),
                    fill=fill, stroke=INK, sw=sw)
    return path("M%.2f,%.2f Q%.2f,%.2f %.2f,%.2f" % (cx - w / 2, cy, cx, cy + depth * 2, cx + w / 2, cy),
                fill="none", stroke=INK, sw=sw)


def cheek(cx, cy, r, colour="#ff7aa8", opacity=0.45):
    return ellipse(cx, cy, r, r * 0.7, fill=colour, stroke=None, opacity=opacity)


def glossy_button(s, x, y, w, h, colour, r=None):
    """A rounded, raised tile: darker base, bright face, top shine."""
    r = r if r is not None else min(w, h) * 0.28
    face = s.linear([(0, lighten(colour, 0.25)), (1, colour)])
    return "".join([
        rect(x, y + h * 0.06, w, h * 0.94, r, fill=darken(colour, 0.35), stroke=None),
        rect(x, y, w, h * 0.92, r, fill=face, stroke=darken(colour, 0.45), sw=max(3, w * 0.04)),
        rect(x + w * 0.12, y + h * 0.07, w * 0.76, h * 0.26, r * 0.6, fill="#ffffff",
             stroke=None, opacity=0.35),
    ])


# --- the patients' colours ---------------------------------------------------------
# Each patient is the same animal in the same colours on every screen: patient
# selection (animals.py) and the phases' figures (patients.py) both take their
# skin and belly from here.

PALETTE = {
    "hippo": {"skin": "#a98fe0", "belly": "#d6c8f6", "outline": "#5f4f8f"},
    "elephant": {"skin": "#8ec3ea", "belly": "#c5e3f8", "outline": "#4d7ea8"},
    "frog": {"skin": "#7fd35a", "belly": "#c9f0a4", "outline": "#3f8a2c"},
    "giraffe": {"skin": "#ffcd4f", "belly": "#fff0b8", "outline": "#b07a25"},
}


# --- the tool buttons and icons of every phase ---------------------------------
# One style for the bag's buttons in all six phases: a rounded tile in the
# tool's own bright colour, lit from the top, with a darker rim and a drop
# below it, a soft inner glow, and the tool drawn on it. The empty slot is the
# same tile in a pale sky blue with a dashed inner rim, so it reads as
# "a button is missing here". The flying icons are white discs with a rim in
# the tool's colour. Every size is a share of the picture's side, so the
# 100- and 104-pixel buttons of the different phases look the same.

TOOL_COLOURS = ("#6fd46b", "#6cc4ff", "#ffb84d", "#ff7aa8", "#b98cff", "#ffd84a")


def tool_button(size, colour, art=""):
    """A tool button `size` pixels square; art is drawn in those pixels and
    clipped to the tile's face."""
    s = Svg(size, size)
    u = size / 104.0
    rim = darken(colour, 0.3)
    face = s.linear([(0, lighten(colour, 0.35)), (1, colour)])
    clip = s.clip(rect(8 * u, 8 * u, 88 * u, 88 * u, 22 * u, stroke=None))
    s.add(rect(4 * u, 6 * u, 96 * u, 96 * u, 26 * u, fill=rim, stroke=None),
          rect(4 * u, 3 * u, 96 * u, 94 * u, 26 * u, fill=face, stroke=rim, sw=3 * u),
          rect(12 * u, 10 * u, 80 * u, 80 * u, 20 * u, fill="#ffffff", stroke=None, fill_opacity=0.35))
    if art:
        s.add(group(art, clip_path=clip))
    return s.render()


def empty_tool_button(size):
    """The slot a tool has left: the button's tile, empty."""
    s = Svg(size, size)
    u = size / 104.0
    rim = "#9fd3ea"
    s.add(rect(4 * u, 6 * u, 96 * u, 96 * u, 26 * u, fill=rim, stroke=None),
          rect(4 * u, 3 * u, 96 * u, 94 * u, 26 * u, fill="#eef8fd", stroke=rim, sw=3 * u),
          rect(16 * u, 14 * u, 72 * u, 70 * u, 18 * u, fill="none", stroke="#ffffff", sw=5 * u,
               stroke_dasharray="%.1f %.1f" % (10 * u, 8 * u), stroke_opacity=0.95))
    return s.render()


def tool_icon(size, colour, art=""):
    """A flying tool icon `size` pixels square; art drawn in those pixels."""
    s = Svg(size, size)
    u = size / 96.0
    clip = s.clip(circle(48 * u, 48 * u, 40 * u, stroke=None))
    s.add(circle(48 * u, 49 * u, 44 * u, fill=darken(colour, 0.3), stroke=None),
          circle(48 * u, 47 * u, 43 * u, fill="#ffffff", stroke=colour, sw=6 * u))
    if art:
        s.add(group(art, clip_path=clip))
    return s.render()
