"""Finishing touches in pixels (y down): shines, shadows, eyes, smiles, cheeks."""

from .colours import INK
from .shapes import circle, ellipse, path, rotate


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
