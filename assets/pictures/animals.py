"""The four patients as small friendly figures, for the menu and the patient
selection (the phases' big figures are drawn elsewhere). Each function draws
into a 200 x 220 box and returns SVG text; callers place it with a group
transform."""

from drawkit import (INK, PALETTE, circle, darken, ellipse, eye, group, lighten, path, rect, cheek,
                     highlight, shadow, smooth_closed, rotate)

HIPPO = PALETTE["hippo"]["skin"]
HIPPO_LIGHT = PALETTE["hippo"]["belly"]
HIPPO_PINK = "#f6a9cf"
ELEPHANT = PALETTE["elephant"]["skin"]
ELEPHANT_LIGHT = PALETTE["elephant"]["belly"]
ELEPHANT_EAR = "#f7b3cd"
FROG = PALETTE["frog"]["skin"]
FROG_LIGHT = PALETTE["frog"]["belly"]
GIRAFFE = PALETTE["giraffe"]["skin"]
GIRAFFE_LIGHT = PALETTE["giraffe"]["belly"]
GIRAFFE_SPOT = "#d88a3c"
MOUTH = "#b3264f"
TONGUE = "#ff8fab"


def _open_mouth(cx, cy, w, h, teeth=True):
    """A smiling open mouth: dark inside, pink tongue, two little teeth."""
    if h < 2:
        return path("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" % (cx - w / 2, cy, cx, cy + w * 0.28, cx + w / 2, cy),
                    fill="none", stroke=INK, sw=5)
    d = "M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" % (
        cx - w / 2, cy, cx, cy + h * 0.25, cx + w / 2, cy, cx, cy + h * 2.0, cx - w / 2, cy)
    out = [path(d, fill=MOUTH, stroke=INK, sw=5)]
    out.append(ellipse(cx, cy + h * 1.25, w * 0.26, h * 0.42, fill=TONGUE, stroke=None))
    if teeth:
        tw = w * 0.14
        out.append(rect(cx - w * 0.27, cy + 1, tw, h * 0.35 + 3, 3, fill="#ffffff", stroke=None))
        out.append(rect(cx + w * 0.27 - tw, cy + 1, tw, h * 0.35 + 3, 3, fill="#ffffff", stroke=None))
    return "".join(out)


def hippo(mouth=0.0, wave=0.0, body=True):
    """mouth 0 (smile) .. 1 (wide open); wave lifts the right arm (0..1)."""
    out = []
    if body:
        out.append(shadow(100, 212, 78, 8))
        out.append(ellipse(100, 178, 78, 40, fill=HIPPO))
        out.append(ellipse(100, 186, 48, 26, fill=HIPPO_LIGHT, stroke=None))
        # arms
        out.append(ellipse(38, 178, 18, 24, fill=HIPPO, transform=rotate(20, 38, 178)))
        ang = -20 - 120 * wave
        out.append(group(ellipse(162, 178, 18, 24, fill=HIPPO), transform=rotate(-ang - 40, 150, 166)))
    # ears
    for x, a in ((54, -25), (146, 25)):
        out.append(ellipse(x, 36, 14, 17, fill=HIPPO, transform=rotate(a, x, 36)))
        out.append(ellipse(x, 37, 7, 9, fill=HIPPO_PINK, stroke=None, transform=rotate(a, x, 37)))
    # head and muzzle
    out.append(ellipse(100, 74, 60, 48, fill=HIPPO))
    out.append(highlight(78, 48, 20, 9, -20, 0.35))
    mh = 40 + 14 * mouth
    out.append(ellipse(100, 112 + 4 * mouth, 76, mh, fill=lighten(HIPPO, 0.35)))
    # nostrils
    out.append(ellipse(82, 98, 7, 5, fill=darken(HIPPO, 0.35), stroke=None))
    out.append(ellipse(118, 98, 7, 5, fill=darken(HIPPO, 0.35), stroke=None))
    out.append(_open_mouth(100, 118, 70 + 10 * mouth, 22 * mouth))
    out.append(cheek(52, 112, 12))
    out.append(cheek(148, 112, 12))
    out.append(eye(78, 56, 13, (0.2, 0.2)))
    out.append(eye(122, 56, 13, (-0.1, 0.2)))
    return "".join(out)


def elephant_body(mouth=0.0):
    """The elephant without its trunk (the trunk is a picture of its own)."""
    out = [shadow(100, 212, 76, 8)]
    out.append(ellipse(100, 180, 72, 38, fill=ELEPHANT))
    out.append(ellipse(100, 188, 44, 24, fill=ELEPHANT_LIGHT, stroke=None))
    # ears
    for x, flip in ((36, -1), (164, 1)):
        out.append(ellipse(x, 82, 40, 50, fill=ELEPHANT, transform=rotate(12 * flip, x, 82)))
        out.append(ellipse(x + 4 * flip, 84, 27, 36, fill=ELEPHANT_EAR, stroke=None,
                           transform=rotate(12 * flip, x, 82)))
    out.append(ellipse(100, 84, 56, 56, fill=ELEPHANT))
    out.append(highlight(80, 50, 18, 9, -25, 0.4))
    # a smile peeking out either side of the trunk
    out.append(path("M68,122 Q78,134 88,130", fill="none", stroke=INK, sw=4))
    out.append(path("M132,122 Q122,134 112,130", fill="none", stroke=INK, sw=4))
    if mouth > 0:
        out.append(_open_mouth(100, 128, 40, 16 * mouth, teeth=False))
    out.append(cheek(62, 104, 11))
    out.append(cheek(138, 104, 11))
    out.append(eye(80, 76, 12, (0.15, 0.2)))
    out.append(eye(120, 76, 12, (-0.15, 0.2)))
    return "".join(out)


def elephant_trunk(dx=0.0, dy=0.0):
    """The trunk, curling up at the tip; drawn in the same frame as the body
    unless shifted by (dx, dy)."""
    d = ("M88,92 C86,118 84,140 92,156 C100,170 120,172 128,160 C132,152 126,146 120,150 "
         "C114,154 108,150 106,140 C104,128 110,110 112,92 Z")
    return group(path(d, fill=ELEPHANT),
                 path("M90,112 Q98,116 108,112 M90,126 Q98,130 106,126 M92,140 Q98,144 105,140",
                      fill="none", stroke=darken(ELEPHANT, 0.3), sw=3),
                 transform="translate(%.2f %.2f)" % (dx, dy))


def frog(mouth=0.0):
    out = [shadow(100, 212, 80, 8)]
    out.append(ellipse(100, 176, 76, 42, fill=FROG))
    out.append(ellipse(100, 186, 48, 26, fill=FROG_LIGHT, stroke=None))
    # feet
    for x in (46, 154):
        out.append(path("M%.1f,200 q-18,6 -22,0 q6,-10 22,-10 q16,0 22,10 q-4,6 -22,0 Z" % x, fill=FROG))
    # head
    out.append(ellipse(100, 104, 82, 56, fill=FROG))
    # bulging eyes on top
    for x in (58, 142):
        out.append(circle(x, 58, 30, fill=FROG))
        out.append(eye(x, 56, 20, (0.0, 0.25)))
    out.append(highlight(70, 96, 16, 7, -15, 0.35))
    out.append(ellipse(88, 94, 3, 2, fill=darken(FROG, 0.4), stroke=None))
    out.append(ellipse(112, 94, 3, 2, fill=darken(FROG, 0.4), stroke=None))
    if mouth > 0:
        out.append(_open_mouth(100, 116, 96, 20 * mouth, teeth=False))
    else:
        out.append(path("M40,112 Q100,150 160,112", fill="none", stroke=INK, sw=5))
    out.append(cheek(40, 126, 13))
    out.append(cheek(160, 126, 13))
    return "".join(out)


def _spots(points, scale=1.0):
    out = []
    for i, (x, y, r) in enumerate(points):
        pts = [(x + r * 1.1, y), (x + r * 0.3, y + r * 0.9), (x - r * 0.9, y + r * 0.6),
               (x - r * 1.0, y - r * 0.5), (x + r * 0.2, y - r * 1.0)]
        out.append(path(smooth_closed(pts), fill=GIRAFFE_SPOT, stroke=None, opacity=0.9))
    return "".join(out)


def _giraffe_head(mouth):
    head = []
    # ossicones
    for x in (84, 116):
        head.append(rect(x - 4, 12, 8, 28, 4, fill=GIRAFFE))
        head.append(circle(x, 12, 8, fill="#a8642c"))
    # ears
    head.append(ellipse(50, 48, 22, 10, fill=GIRAFFE, transform=rotate(-25, 50, 48)))
    head.append(ellipse(150, 48, 22, 10, fill=GIRAFFE, transform=rotate(25, 150, 48)))
    head.append(ellipse(52, 48, 12, 5, fill="#f6a7b9", stroke=None, transform=rotate(-25, 52, 48)))
    head.append(ellipse(148, 48, 12, 5, fill="#f6a7b9", stroke=None, transform=rotate(25, 148, 48)))
    head.append(ellipse(100, 66, 46, 42, fill=GIRAFFE))
    head.append(_spots([(70, 50, 7), (128, 46, 6), (118, 30, 4)]))
    head.append(ellipse(100, 98, 38, 26, fill=GIRAFFE_LIGHT))
    head.append(ellipse(88, 94, 4, 3, fill="#8a5a2b", stroke=None))
    head.append(ellipse(112, 94, 4, 3, fill="#8a5a2b", stroke=None))
    head.append(_open_mouth(100, 106, 34, 12 * mouth, teeth=False))
    head.append(cheek(66, 86, 9))
    head.append(cheek(134, 86, 9))
    head.append(eye(82, 62, 11, (0.1, 0.2)))
    head.append(eye(118, 62, 11, (-0.1, 0.2)))
    head.append(path("M72,52 l-5,-5 M78,49 l-2,-6 M128,52 l5,-5 M122,49 l2,-6", fill="none", stroke=INK, sw=3))
    return head


def giraffe(mouth=0.0, tilt=0.0):
    """Head and shoulders, for the patient selection."""
    out = [shadow(100, 212, 64, 7)]
    out.append(ellipse(100, 184, 62, 30, fill=GIRAFFE))
    out.append(path("M78,180 L84,112 Q100,104 116,112 L122,180 Z", fill=GIRAFFE))
    out.append(_spots([(100, 148, 8), (92, 114, 7), (70, 186, 9), (130, 182, 9), (100, 196, 7)]))
    out.append(group(*_giraffe_head(mouth), transform=rotate(tilt, 100, 100)))
    return "".join(out)


def giraffe_standing(mouth=0.0, tilt=0.0, step=0.0):
    """The whole giraffe on four legs, in a 200 x 300 box; step swings the
    front leg forward (0..1)."""
    out = [shadow(100, 292, 70, 7)]
    # far legs, then tail, body, near legs
    for x in (74, 128):
        out.append(rect(x - 7, 214, 14, 70, 7, fill=darken(GIRAFFE, 0.08)))
        out.append(rect(x - 8, 278, 16, 12, 5, fill="#8a5a2b"))
    out.append(path("M150,200 Q170,214 166,240", fill="none", stroke=darken(GIRAFFE, 0.45), sw=5))
    out.append(circle(166, 244, 6, fill="#8a5a2b"))
    out.append(ellipse(100, 206, 58, 32, fill=GIRAFFE))
    for x, swing in ((62, 0.0), (140, step)):
        out.append(group(rect(x - 7, 218, 14, 68, 7, fill=GIRAFFE),
                         rect(x - 8, 280, 16, 12, 5, fill="#8a5a2b"),
                         transform=rotate(-30 * swing, x, 220)))
    out.append(path("M64,200 L82,112 Q100,104 116,112 L130,196 Z", fill=GIRAFFE))
    out.append(_spots([(100, 158, 9), (92, 126, 7), (106, 186, 8), (70, 208, 9), (128, 210, 9),
                       (100, 224, 7)]))
    out.append(group(*_giraffe_head(mouth), transform=rotate(tilt, 100, 100)))
    return "".join(out)
