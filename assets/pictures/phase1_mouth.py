"""Phase 1 mouth pieces shared by the four patients: white teeth and their
yellow and green coats, the drill spots, the green drop, the foam bubbles,
the braces and the crumbs that fly off a cleaned tooth."""

from drawkit import mouth
from drawkit import screen as kit
from drawkit.screen import n

# Colours of a tooth and its two coats: fill at the root, fill at the tip,
# outline. All three use the same outline width so a coat hides its tooth.
TOOTH_WIDTH = 2.6
WHITE = ("#efe6cf", "#fffdf7", "#c9bfa4")
YELLOW = ("#e2b531", "#f8dc62", "#b99020")
GREEN = ("#6faa2c", "#a3d651", "#4f8a1f")


def _tooth_geometry(row, i):
    table = mouth.UPPER_TEETH if row == "up" else mouth.LOWER_TEETH
    shapes = mouth.UPPER_SHAPES if row == "up" else mouth.LOWER_SHAPES
    center = kit.ref(*table[i][0])
    w, h, lean = shapes[i]
    return center, w, h, lean


def _tooth_picture(row, i, colours, name, stains=""):
    """One tooth (or coat) centred in its frame; the same silhouette for the
    white tooth and both coats."""
    center, w, h, lean = _tooth_geometry(row, i)
    upper = row == "up"
    d = mouth.tooth_path(w, h, upper)
    root, tip, outline = colours
    gid, cid = f"g_{name}", f"c_{name}"
    y0, y1 = (-h / 2, h / 2) if upper else (h / 2, -h / 2)
    defs = (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="0" '
            f'y1="{n(y0)}" x2="0" y2="{n(y1)}"><stop offset="0" stop-color="{root}"/>'
            f'<stop offset="1" stop-color="{tip}"/></linearGradient>'
            f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
    shine_x = -w * 0.2
    shine = (f'<path d="M{n(shine_x)},{n(-h * 0.22)} L{n(shine_x)},{n(h * 0.18)}" '
             f'stroke="#ffffff" stroke-opacity="0.55" stroke-width="{n(w * 0.12)}" '
             f'stroke-linecap="round" fill="none"/>')
    body = (f'<path d="{d}" fill="url(#{gid})"/>'
            f'<g clip-path="url(#{cid})">{stains}</g>{shine}'
            f'<path d="{d}" fill="none" stroke="{outline}" stroke-width="{TOOTH_WIDTH}" '
            f'stroke-linejoin="round"/>')
    sx, sy = center[0], kit.FLIP - center[1]
    body = f'<g transform="translate({n(sx)} {n(sy)}) rotate({n(lean)})">{body}</g>'
    size = (w ** 2 + h ** 2) ** 0.5 + 8
    return kit.frame(center, (size, size), body, defs=defs)


def _stains(kind, seed, w, h):
    """Blotches in local tooth units (svg, y down)."""
    out = []
    if kind == "yellow":
        for j, (fx, fy, fr) in enumerate(((0.22, 0.15, 0.22), (-0.18, -0.2, 0.16))):
            d = kit.blob(fx * w, fy * h, fr * w, seed + j, bumps=6)
            # blob() flips y; undo it so the stain stays in local units.
            out.append(f'<path d="{d}" transform="translate(0 {-kit.FLIP})" '
                       f'fill="#d29b22" fill-opacity="0.55"/>')
    else:
        for j, (fx, fy, fr) in enumerate(((0.2, 0.2, 0.24), (-0.22, -0.05, 0.2),
                                          (0.1, -0.3, 0.14))):
            d = kit.blob(fx * w, fy * h, fr * w, seed + 3 * j, bumps=6)
            out.append(f'<path d="{d}" transform="translate(0 {-kit.FLIP})" '
                       f'fill="#4c8a1e" fill-opacity="0.6"/>')
        for fx, fy in ((-0.12, 0.28), (0.28, -0.12), (-0.25, -0.32)):
            out.append(f'<circle cx="{n(fx * w)}" cy="{n(fy * h)}" r="{n(w * 0.06)}" '
                       f'fill="#d9f59a" fill-opacity="0.8"/>')
    return "".join(out)


def white_tooth(row, i):
    return lambda: _tooth_picture(row, i, WHITE, f"{row}_white_{i + 1}")


def coat(kind, j):
    """Coat j (1 to 12): 1 to 6 on the lower teeth, 7 to 12 on the upper."""
    row, i = ("down", j - 1) if j <= 6 else ("up", j - 7)
    colours = YELLOW if kind == "yellow" else GREEN

    def draw():
        _, w, h, _ = _tooth_geometry(row, i)
        return _tooth_picture(row, i, colours, f"{kind}_{j}", _stains(kind, j, w, h))
    return draw


# ---------------------------------------------------------------- drill spots
# Spot table positions: the spot sits on a tooth; the small offset keeps it on
# its tooth for patient 3 too, whose spots lie a little off their teeth.
SPOTS = [((367, 237), (0, -3), 6.5), ((398, 287), (-4, 5), 7.0),
         ((410, 227), (-2, -5), 7.5), ((515, 221), (1, -6), 7.0),
         ((398, 287), (7, -1), 5.5), ((540, 277), (-3, 0), 7.5),
         ((600, 285), (2, 3), 6.5)]


def spot(s):
    pos, (ox, oy), r = SPOTS[s - 1]
    center = kit.ref(*pos)
    cx, cy = center[0] + ox, center[1] + oy

    def draw():
        body = (kit.shape(kit.blob(cx, cy, r + 1.5, s * 7, bumps=7, wobble=0.18), "#7a5230")
                + kit.shape(kit.blob(cx, cy, r, s * 7 + 1, bumps=7, wobble=0.25), "#2d1b10")
                + kit.circle(cx - r * 0.3, cy + r * 0.3, r * 0.22, "#5e4331"))
        return kit.frame(center, (34, 34), body)
    return draw


# ---------------------------------------------------------------- green drop

def green_drop():
    """Hangs from the top middle of its picture (the game anchors it there)."""
    w, h = 32, 48
    d = ("M16,0.5 C17.5,9 28.5,20 28.5,31.5 A12.5,12.5 0 0 1 3.5,31.5 "
         "C3.5,20 14.5,9 16,0.5 Z")
    # A white rim round a dark outline: the drop shows on every face, the
    # frog's green one too.
    body = (f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="#9be04f" stroke="#2f6b14" stroke-width="2.2" '
            f'stroke-linejoin="round"/>'
            f'<ellipse cx="11" cy="31" rx="3.2" ry="5.5" fill="#ffffff" fill-opacity="0.6"/>'
            f'<circle cx="20" cy="37" r="2" fill="#d7f5a8"/>')
    return kit.local_svg(w, h, body)


# ---------------------------------------------------------------- bubbles

def bubble():
    body = ('<circle cx="26" cy="26" r="23" fill="#ffffff" fill-opacity="0.55" '
            'stroke="#a9dcf7" stroke-width="2.5"/>'
            '<path d="M13,21 A14,14 0 0 1 23,11" stroke="#ffffff" stroke-width="4" '
            'stroke-linecap="round" fill="none"/>'
            '<circle cx="35" cy="35" r="3.2" fill="#ffffff" fill-opacity="0.9"/>'
            '<circle cx="18" cy="33" r="5" fill="#e4f5ff" fill-opacity="0.7"/>')
    return kit.local_svg(52, 52, body)


# ---------------------------------------------------------------- braces
# The fitted braces: one picture over both rows, placed at (480, 270) turned
# 5 degrees (patient 3: (480, 365) turned 15 degrees), scale k*1.1.
BRACES_POS = ((480, 270), 5.0)
FROG_BRACES_POS = ((480, 365), 15.0)
BRACES_F = 1.1
ELASTICS = ["#ff5d8f", "#ffb238", "#3fc1ff", "#7ed957", "#b57bff", "#ff7a45"]


def _bracket_points():
    """Bracket positions in the drawing of patients 1, 2, 4, halfway between
    where patient 1's teeth are and where patient 3's teeth fall once the
    picture is turned for patient 3."""
    c1 = kit.ref(*BRACES_POS[0])
    c3 = kit.ref(*FROG_BRACES_POS[0])
    rows = []
    for table in (mouth.UPPER_TEETH, mouth.LOWER_TEETH):
        row = []
        for std, frog in table:
            a = kit.ref(*std)
            b = kit.ref(*frog)
            local = kit.rotate_about(b, c3, -FROG_BRACES_POS[1])
            moved = (local[0] - c3[0] + c1[0], local[1] - c3[1] + c1[1])
            b1 = kit.rotate_about(moved, c1, BRACES_POS[1])
            row.append(((a[0] + b1[0]) / 2, (a[1] + b1[1]) / 2))
        rows.append(row)
    return rows


def braces():
    upper, lower = _bracket_points()
    body = []
    for row, dy in ((upper, -4), (lower, 3)):
        pts = [(x, y + dy) for x, y in row]
        body.append(kit.line(kit.smooth_open(pts), "#6f7d8f", 4.2))
        body.append(kit.line(kit.smooth_open(pts), "#dfe6ee", 1.6))
    for row, dy in ((upper, -4), (lower, 3)):
        for i, (x, y) in enumerate(row):
            y += dy
            s = 6.5
            body.append(f'<rect x="{n(x - s)}" y="{n(kit.FLIP - y - s)}" width="{n(2 * s)}" '
                        f'height="{n(2 * s)}" rx="3" fill="#d6dee8" stroke="#6f7d8f" '
                        f'stroke-width="1.8"/>')
            body.append(kit.circle(x, y, 3.6, ELASTICS[i % len(ELASTICS)]))
            body.append(kit.circle(x - 1.2, y + 1.2, 1.1, "#ffffff"))
    center = kit.ref(*BRACES_POS[0])
    xs = [x for r in (upper, lower) for x, _ in r]
    ys = [y for r in (upper, lower) for _, y in r]
    bbox = (min(xs) - 12, min(ys) - 12, max(xs) + 12, max(ys) + 12)
    return kit.frame_around(center, bbox, "".join(body), f=BRACES_F, rot=BRACES_POS[1])


# ---------------------------------------------------------------- crumbs

def crumb(fill, rim):
    def draw():
        d = kit.blob(9, kit.FLIP - 9, 6.5, 3 if fill == "#7cc23a" else 5, bumps=6, wobble=0.3)
        return kit.local_svg(18, 18, f'<path d="{d}" fill="{fill}" stroke="{rim}" '
                                     f'stroke-width="1.5"/>')
    return draw


def tooth_chip():
    """What the drill throws off: a jagged chip of tooth, ivory with one shaded
    facet, so it reads as a bit of tooth and not a dark arrowhead."""
    pts = [(2.5, 9.5), (6.5, 3), (12.5, 2), (16, 7.5), (13.5, 14.5), (6.5, 16)]
    d = "M" + " L".join(f"{n(x)},{n(y)}" for x, y in pts) + " Z"
    facet = "M12.5,2 L16,7.5 L13.5,14.5 L10,9 Z"
    return kit.local_svg(18, 18, f'<path d="{d}" fill="#fdf7e6" stroke="#a8936c" '
                                 f'stroke-width="1.5" stroke-linejoin="round"/>'
                                 f'<path d="{facet}" fill="#e3d3ab"/>'
                                 f'<path d="M5.5,8 L8,4.5" stroke="#ffffff" stroke-width="1.6" '
                                 f'stroke-linecap="round"/>')


PICTURES = {}
for _i in range(6):
    PICTURES[f"down_white_teeth{_i + 1}.png"] = white_tooth("down", _i)
    PICTURES[f"up_white_teeth{_i + 1}.png"] = white_tooth("up", _i)
for _j in range(1, 13):
    PICTURES[f"yellow_teeth{_j}.png"] = coat("yellow", _j)
    PICTURES[f"green_teeth{_j}.png"] = coat("green", _j)
for _s in range(1, 8):
    PICTURES[f"drill_dote{_s}.png"] = spot(_s)
PICTURES["green_liquid.png"] = green_drop
PICTURES["brush_bubble.png"] = bubble
PICTURES["teeth_brackets.png"] = braces
PICTURES["green particle.png"] = crumb("#7cc23a", "#4f8a1f")
PICTURES["black_partical.png"] = tooth_chip
