"""Tools held by the finger, and tools fitted onto buttons and icons.

A held tool picture is drawn around the touch point: the game puts the
picture's centre at the finger plus the scene's picture offset, and the tool's
probe (its invisible contact area) at the finger plus the probe offset, both
in reference units. The working end of the tool is drawn where the probe
lands, so the tool works where it looks as if it works.

Drawings come from the tool art as (svg text, bounding box x0, y0, x1, y1) in
their own units, y down.
"""

import math

from .shapes import group
from .svg import Svg
from .units import K


def probe_in_picture(picture_at, probe_at, turn=0.0, picture_scale=K):
    """Where the probe lands in a held picture: pixels right of and below the
    picture's centre. picture_at and probe_at are the scene's offsets from
    the finger in points (y up; ref_offset turns reference units into
    points); turn is the scene's clockwise rotation of the picture."""
    dx, dy = probe_at[0] - picture_at[0], probe_at[1] - picture_at[1]
    a = math.radians(turn)
    # The picture is turned clockwise on screen; turn the offset back.
    lx = dx * math.cos(a) - dy * math.sin(a)
    ly = dx * math.sin(a) + dy * math.cos(a)
    return (lx / picture_scale, -ly / picture_scale)


def held(drawing, size, end, picture_at, probe_at, rot=0.0, scale=1.0, turn=0.0):
    """A held tool picture of `size` pixels: the drawing turned by rot degrees
    and scaled, with its working end `end` (drawing units) on the probe, from
    the scene's offsets of picture and probe (points from the finger, y up)
    and the scene's turn of the picture."""
    return held_at(drawing, size[0], size[1], rot, end, probe_in_picture(picture_at, probe_at, turn), scale)


def _fit(bbox, box_x, box_y, box_w, box_h, rot, pad):
    """Scale and shift that fit a drawing's box, turned by rot, into a box."""
    x0, y0, x1, y1 = bbox
    corners = [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
    a = math.radians(rot)
    rc = [(x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)) for x, y in corners]
    rx0, rx1 = min(p[0] for p in rc), max(p[0] for p in rc)
    ry0, ry1 = min(p[1] for p in rc), max(p[1] for p in rc)
    scale = min((box_w - 2 * pad) / (rx1 - rx0), (box_h - 2 * pad) / (ry1 - ry0))
    cx, cy = (rx0 + rx1) / 2, (ry0 + ry1) / 2
    return scale, box_x + box_w / 2 - cx * scale, box_y + box_h / 2 - cy * scale


def tool_fit(drawing, box_x, box_y, box_w, box_h, rot=0.0, pad=0.0):
    """A group that rotates the drawing by rot degrees and scales it to fit
    the box, centred."""
    svg, bbox = drawing
    scale, tx, ty = _fit(bbox, box_x, box_y, box_w, box_h, rot, pad)
    return group(svg, transform="translate(%.2f %.2f) scale(%.4f) rotate(%.2f)" % (tx, ty, scale, rot))


def fitted_point(drawing, box_x, box_y, box_w, box_h, rot, pad, point):
    """Where a point of the drawing lands once tool_fit has fitted it."""
    _, bbox = drawing
    scale, tx, ty = _fit(bbox, box_x, box_y, box_w, box_h, rot, pad)
    a = math.radians(rot)
    x, y = point
    return (tx + scale * (x * math.cos(a) - y * math.sin(a)), ty + scale * (x * math.sin(a) + y * math.cos(a)))


def held_at(drawing, w, h, rot, end, probe, scale=1.0):
    """A w x h tool picture whose working end lies on the probe: the drawing is
    turned by rot degrees and scaled, and its point `end` (drawing units)
    lands `probe` pixels (dx right, dy down) from the picture's centre, which
    is where the finger holds it."""
    def make():
        svg, _ = drawing()
        a = math.radians(rot)
        ex, ey = end
        rx, ry = (ex * math.cos(a) - ey * math.sin(a)) * scale, (ex * math.sin(a) + ey * math.cos(a)) * scale
        tx, ty = w / 2 + probe[0] - rx, h / 2 + probe[1] - ry
        s = Svg(w, h)
        s.add(group(svg, transform="translate(%.2f %.2f) scale(%.4f) rotate(%.2f)" % (tx, ty, scale, rot)))
        return s.render()
    return make
