"""The SVG document of one picture drawn in its own pixels (y down).

A picture module defines PICTURES = {file name: function}; each function
returns an SVG string (from Svg.render()) or (svg, (width, height)). The
generator renders it with rsvg-convert at that pixel size; a picture shown at
scale 1 covers its pixel size in points.
"""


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
