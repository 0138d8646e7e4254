"""The open mouth of phase 1 and its tooth table, in points (y up).

The mouth sits at the place of the lips pictures of patients 1, 2 and 4
(reference (502, 284)). The teeth of the tooth table stand inside it: the
upper row hangs from the upper gum, the lower row stands on the lower gum.
Patient 3's lips are placed at (502, 374) and turned 5 degrees; its opening
is bent a little to fit its own tooth table (edges()).
"""

import math

from .screen import n, rotate_about, smooth_closed
from .units import ref

LIPS_CENTER = ref(502, 284)
FROG_LIPS_CENTER = ref(502, 374)
FROG_LIPS_ROT = 5.0

# The opening is wide enough at its corners for the corner teeth: every tooth
# of the table stands inside the lips with its root on the gum.
MOUTH_LEFT = (222, 366)     # corners of the opening
MOUTH_RIGHT = (540, 446)

# Top edge, left corner to right corner; bottom edge, right corner to left.
MOUTH_TOP = [MOUTH_LEFT, (236, 428), (266, 460), (320, 426), (380, 412),
             (432, 421), (466, 462), (502, 494), MOUTH_RIGHT]
MOUTH_BOTTOM = [MOUTH_RIGHT, (526, 370), (480, 294), (424, 262), (370, 250),
                (318, 256), (276, 274), (234, 292), MOUTH_LEFT]


def edges(patient):
    """The top and bottom edges of the opening in the lips pictures' own
    drawing. Patient 3's teeth do not follow its shifted and turned lips
    exactly (the upper row stands up to 8 points higher): its opening is
    bent by the same amounts, tooth by tooth, so they stay inside."""
    if patient != 3:
        return MOUTH_TOP, MOUTH_BOTTOM
    top = _follow_teeth(MOUTH_TOP, [UPPER_TEETH])
    bottom = _follow_teeth(MOUTH_BOTTOM, [LOWER_TEETH])
    left, right = _follow_teeth([MOUTH_LEFT, MOUTH_RIGHT], [UPPER_TEETH, LOWER_TEETH])
    return [left] + top[1:-1] + [right], [right] + bottom[1:-1] + [left]


def _follow_teeth(pts, tables, reach=40.0):
    """Each point moved by the nearby teeth's offsets from where patient 3's
    lips would put them, weighted by distance along the mouth."""
    offsets = []
    for table in tables:
        for std, frog in table:
            s = ref(*std)
            expected, actual = mouth_point(s, 3), ref(*frog)
            d = rotate_about((actual[0] - expected[0], actual[1] - expected[1]), (0, 0), -FROG_LIPS_ROT)
            offsets.append((s[0], d))
    out = []
    for x, y in pts:
        weights = [math.exp(-((x - tx) / reach) ** 2) for tx, _ in offsets]
        total = sum(weights)
        dx = sum(w * d[0] for w, (_, d) in zip(weights, offsets)) / total
        dy = sum(w * d[1] for w, (_, d) in zip(weights, offsets)) / total
        out.append((x + dx, y + dy))
    return out


def mouth_outline(patient=1):
    """The opening as one closed path."""
    top, bottom = edges(patient)
    return smooth_closed(top[:-1] + bottom[:-1])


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
