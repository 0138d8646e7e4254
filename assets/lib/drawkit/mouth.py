"""The open mouth of phase 1 and its tooth table, in points (y up).

The mouth sits at the place of the lips pictures of patients 1, 2 and 4
(reference (502, 284)). The teeth of the tooth table stand inside it: the
upper row hangs from the upper gum, the lower row stands on the lower gum.
Patient 3's lips are the same pictures placed at (502, 374) and turned 5
degrees, which is how its tooth table was laid out.
"""

from .screen import n, rotate_about, smooth_closed
from .units import ref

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
