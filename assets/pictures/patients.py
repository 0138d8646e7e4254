"""The four patients (1 hippo, 2 elephant, 3 frog, 4 giraffe): body, face,
their shadows, eyes and eyelids, nose, ear and lips.

Every part is drawn in screen points (see drawkit.screen) where the game puts
it, so the face, the eyes, the lids and the mouth line up; each picture is a
frame onto that drawing centred at the picture's own position.
"""

from drawkit import PALETTE, mouth
from drawkit import screen as kit
from drawkit.screen import n
from drawkit.units import ref, ref_w

FACE_POS = ref(552, 484)
FACE_SHADOW_POS = ref(540, 480)
BODY_POS = ref(512, 384)
BODY_SHADOW_POS = ref(520, 384)
EAR_POS = ref(545, 484)
NOSE_POS = ref(552, 484)
TRUNK_POS = ref(552, 500)

# Eye pictures: position (reference units), scale factor, rotation. Closed
# eyelids are given as X, Y with y computed from the width.
EYE_TABLE = {
    1: dict(white=((453, 553), (632, 549)),
            normal=(((454, 554), 1.01), ((632, 550), 1.01)),
            squint=(((454, 554), 1.0), ((628, 550), 1.0)),
            closed=(((458, 994), 1.07, 5.0), ((633, 985), 1.05, 0.0))),
    2: dict(white=((412, 514), (652, 520)),
            normal=(((415, 513), 1.0), ((650, 520), 1.0)),
            squint=(((411, 514), 1.0), ((650, 520), 1.0)),
            closed=(((414, 920), 1.07, -10.0), ((652, 925), 1.05, 0.0))),
    3: dict(white=((412, 554), (622, 550)),
            normal=(((410, 553), 1.0), ((614, 550), 1.035)),
            squint=(((410, 553), 1.0), ((617, 550), 1.025)),
            closed=(((412, 984), 1.0, 0.0), ((625, 980), 1.01, 0.0))),
    4: dict(white=((412, 514), (662, 520)),
            normal=(((412, 515), 1.0), ((660, 520), 1.0)),
            squint=(((412, 515), 1.0), ((660, 520), 1.0)),
            closed=(((415, 950), 1.03, 0.0), ((665, 950), 1.03, 0.0))),
}

# Blink frames 1 (open) to 5 (shut): how far the upper lid has come down.
BLINK = [0.03, 0.3, 0.55, 0.78, 1.0]
# Squint frames: upper lid and lower lid.
SQUINT = {1: (0.5, 0.22), 2: (0.62, 0.3)}
CLOSED_GROW = 9.0    # a closed lid reaches this far past the eye (it is moved a little at run time)


# ---------------------------------------------------------------- shape bits

def E(cx, cy, rx, ry, rot=0.0):
    """An ellipse as a (path, transform) part; rot is clockwise on screen."""
    sy = kit.FLIP - cy
    d = (f"M{n(cx - rx)},{n(sy)} a{n(rx)},{n(ry)} 0 1 0 {n(2 * rx)},0 "
         f"a{n(rx)},{n(ry)} 0 1 0 {n(-2 * rx)},0 Z")
    t = f"rotate({n(rot)} {n(cx)} {n(sy)})" if rot else None
    return (d, t)


def D(d, t=None):
    return (d, t)


def _attr(t):
    return f' transform="{t}"' if t else ""


def union(parts, fill, outline, sw=4.0):
    """Parts filled as one silhouette with a single outline around it."""
    out = [f'<path d="{d}"{_attr(t)} fill="{outline}" stroke="{outline}" '
           f'stroke-width="{n(2 * sw)}" stroke-linejoin="round"/>' for d, t in parts]
    out += [f'<path d="{d}"{_attr(t)} fill="{fill}"/>' for d, t in parts]
    return "".join(out)


def solid(parts, fill, outline=None, sw=3.0, extra=""):
    s = (f' stroke="{outline}" stroke-width="{n(sw)}" stroke-linejoin="round" '
         f'stroke-linecap="round"') if outline else ""
    return "".join(f'<path d="{d}"{_attr(t)} fill="{fill}"{s} {extra}/>' for d, t in parts)


def stroke(d, colour, sw, extra=""):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{n(sw)}" '
            f'stroke-linecap="round" stroke-linejoin="round" {extra}/>')


def capsule(a, b, r):
    """A rounded bar from a to b (points, y up) of radius r, as a part."""
    import math
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy)
    ang = math.degrees(math.atan2(-dy, dx))   # svg angle
    ax, ay = a[0], kit.FLIP - a[1]
    d = (f"M{n(ax)},{n(ay - r)} h{n(length)} a{n(r)},{n(r)} 0 0 1 0,{n(2 * r)} "
         f"h{n(-length)} a{n(r)},{n(r)} 0 0 1 0,{n(-2 * r)} Z")
    return (d, f"rotate({n(ang)} {n(ax)} {n(ay)})")


# ---------------------------------------------------------------- patient base

class Patient:
    number = 0
    skin = outline = belly = lid = lip = cheek = "#000000"
    pupil_r = 16.0
    eyes = ((0, 0, 1, 1), (0, 0, 1, 1))   # left, right: cx, cy, rx, ry (points)
    lashes = 2
    face_box = body_box = (0, 0, 768, 1024)

    # -- to be drawn by each patient
    def face_art(self):
        raise NotImplementedError

    def body_art(self):
        raise NotImplementedError

    # -- figure
    def face(self):
        return kit.frame_around(FACE_POS, self.face_box, self.face_art())

    def body(self):
        return kit.frame_around(BODY_POS, self.body_box, self.body_art())

    def _shadow(self, pos, art_pos, box, art):
        """The silhouette of `art`, darkened and blurred, drawn with the same
        local layout as the art so the game's offset makes it a drop shadow."""
        dx, dy = pos[0] - art_pos[0], pos[1] - art_pos[1]
        fid = f"sh{self.number}"
        defs = (f'<filter id="{fid}" x="-10%" y="-10%" width="120%" height="120%">'
                f'<feColorMatrix type="matrix" values="0 0 0 0 0.12 0 0 0 0 0.08 '
                f'0 0 0 0 0.2 0 0 0 0.32 0"/><feGaussianBlur stdDeviation="7"/></filter>')
        body = (f'<g transform="translate({n(dx)} {n(-dy)})" filter="url(#{fid})">'
                f'{art}</g>')
        bx = (box[0] + dx - 14, box[1] + dy - 14, box[2] + dx + 14, box[3] + dy + 14)
        return kit.frame_around(pos, bx, body, defs=defs)

    def face_shadow(self):
        return self._shadow(FACE_SHADOW_POS, FACE_POS, self.face_box, self.face_art())

    def body_shadow(self):
        return self._shadow(BODY_SHADOW_POS, BODY_POS, self.body_box, self.body_art())

    # -- eyes
    def _eye_frame(self, side, pos, body, f=1.0, rot=0.0, grow=14.0, defs=""):
        cx, cy, rx, ry = self.eyes[side]
        box = (cx - rx - grow, cy - ry - grow, cx + rx + grow, cy + ry + grow)
        return kit.frame_around(pos, box, body, f=f, rot=rot, defs=defs)

    def eye_white(self, side):
        cx, cy, rx, ry = self.eyes[side]
        body = (kit.ellipse(cx, cy, rx, ry, "#ffffff", self.outline, 3.5)
                + f'<path d="{kit.path("M", (cx - rx * 0.8, cy - ry * 0.35), "Q", (cx, cy - ry * 1.05), (cx + rx * 0.8, cy - ry * 0.35))}" '
                f'fill="none" stroke="#dfe7f2" stroke-width="{n(ry * 0.14)}" stroke-linecap="round"/>')
        pos = ref(*EYE_TABLE[self.number]["white"][side])
        return self._eye_frame(side, pos, body)

    def pupil(self):
        r = self.pupil_r / kit.K
        s = int(2 * r + 4)
        c = s / 2
        body = (f'<circle cx="{n(c)}" cy="{n(c)}" r="{n(r)}" fill="#2b2233"/>'
                f'<circle cx="{n(c)}" cy="{n(c)}" r="{n(r * 0.62)}" fill="#1a141f"/>'
                f'<circle cx="{n(c + r * 0.35)}" cy="{n(c - r * 0.38)}" r="{n(r * 0.32)}" fill="#ffffff"/>'
                f'<circle cx="{n(c - r * 0.38)}" cy="{n(c + r * 0.4)}" r="{n(r * 0.13)}" fill="#ffffff" fill-opacity="0.8"/>')
        return kit.local_svg(s, s, body)

    def _lash_marks(self, side, curve, count, length, down=False):
        """Lashes along the outer end of a lid edge, a quadratic curve
        (p0, control, p1) in points, pointing away from the eye."""
        if count <= 0:
            return ""
        p0, c, p1 = curve
        out = []
        for i in range(count):
            t = 0.93 - 0.11 * i
            if side == 0:
                t = 1 - t
            x = (1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * c[0] + t * t * p1[0]
            y = (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * c[1] + t * t * p1[1]
            dx = 2 * (1 - t) * (c[0] - p0[0]) + 2 * t * (p1[0] - c[0])
            dy = 2 * (1 - t) * (c[1] - p0[1]) + 2 * t * (p1[1] - c[1])
            ln = (dx * dx + dy * dy) ** 0.5 or 1
            nx, ny = -dy / ln, dx / ln          # left normal of the curve
            if (ny > 0) == down:
                nx, ny = -nx, -ny
            # Lean outwards, away from the nose.
            nx += (-0.5 if side == 0 else 0.5)
            tip = (x + nx * length, y + ny * length)
            out.append(stroke(kit.path("M", (x, y), "L", tip), self.outline, 3))
        return "".join(out)

    def _clip(self, side, cid, grow=3.5):
        cx, cy, rx, ry = self.eyes[side]
        return (f'<clipPath id="{cid}">{kit.ellipse(cx, cy, rx + grow, ry + grow, "#000")}'
                f'</clipPath>')

    def _upper_lid(self, side, t):
        """Upper lid down to fraction t of the eye, with its lash line."""
        cx, cy, rx, ry = self.eyes[side]
        top = cy + ry + 6
        edge = cy + ry - 2 * ry * t
        bulge = ry * (0.1 + 0.2 * t)   # flatter while open, so the eye looks awake
        left, right = cx - rx - 6, cx + rx + 6
        lid = kit.path("M", (left, top), "L", (right, top), "L", (right, edge),
                       "Q", (cx, edge - 2 * bulge), (left, edge), "Z")
        if t < 0.99:
            curve = ((left, edge), (cx, edge - 2 * bulge), (right, edge))
        else:
            curve = ((cx - rx * 0.95, cy - ry * 0.55), (cx, cy - ry * 1.05),
                     (cx + rx * 0.95, cy - ry * 0.55))
        edge_line = kit.path("M", curve[0], "Q", curve[1], curve[2])
        return lid, edge_line, curve

    def blink(self, side, frame_no):
        t = BLINK[frame_no - 1]
        cid = f"lid{self.number}{side}{frame_no}"
        lid, edge_line, curve = self._upper_lid(side, t)
        cx, cy, rx, ry = self.eyes[side]
        crease = ""
        if t < 0.99:
            crease = stroke(kit.path("M", (cx - rx * 0.55, cy + ry * 0.92 - 2 * ry * t * 0.35),
                                     "Q", (cx, cy + ry * 1.02 - 2 * ry * t * 0.35),
                                     (cx + rx * 0.55, cy + ry * 0.92 - 2 * ry * t * 0.35)),
                            kit.shade(self.lid, 1.25), 3, 'stroke-opacity="0.7"')
        body = (f'<g clip-path="url(#{cid})">'
                f'<path d="{lid}" fill="{self.lid}"/>{crease}'
                f'{stroke(edge_line, self.outline, 3.5)}</g>'
                + self._lash_marks(side, curve, self.lashes, 9, down=t >= 0.99))
        (pos, f) = EYE_TABLE[self.number]["normal"][side]
        return self._eye_frame(side, ref(*pos), body, f=f, defs=self._clip(side, cid))

    def squint(self, side, frame_no):
        up, low = SQUINT[frame_no]
        cid = f"sq{self.number}{side}{frame_no}"
        lid, edge_line, _ = self._upper_lid(side, up)
        cx, cy, rx, ry = self.eyes[side]
        bottom = cy - ry - 6
        edge = cy - ry + 2 * ry * low
        left, right = cx - rx - 6, cx + rx + 6
        lower = kit.path("M", (left, bottom), "L", (right, bottom), "L", (right, edge),
                         "Q", (cx, edge - ry * 0.3), (left, edge), "Z")
        lower_line = kit.path("M", (left, edge), "Q", (cx, edge - ry * 0.3), (right, edge))
        body = (f'<g clip-path="url(#{cid})">'
                f'<path d="{lid}" fill="{self.lid}"/><path d="{lower}" fill="{self.lid}"/>'
                f'{stroke(edge_line, self.outline, 3.5)}{stroke(lower_line, self.outline, 2.5)}</g>')
        (pos, f) = EYE_TABLE[self.number]["squint"][side]
        return self._eye_frame(side, ref(*pos), body, f=f, defs=self._clip(side, cid))

    def closed(self, side):
        cx, cy, rx, ry = self.eyes[side]
        g = CLOSED_GROW
        curve = ((cx - rx * 0.95, cy - ry * 0.5), (cx, cy - ry * 1.02),
                 (cx + rx * 0.95, cy - ry * 0.5))
        line_d = kit.path("M", curve[0], "Q", curve[1], curve[2])
        # The lid has no outline of its own: a ring round it would show as a
        # faint oval on the face at every blink.
        body = (kit.ellipse(cx, cy, rx + g, ry + g, self.lid)
                + stroke(kit.path("M", (cx - rx * 0.5, cy + ry * 0.45), "Q", (cx, cy + ry * 0.62),
                                  (cx + rx * 0.5, cy + ry * 0.45)),
                         kit.shade(self.lid, 1.25), 3, 'stroke-opacity="0.7"')
                + stroke(line_d, self.outline, 4)
                + self._lash_marks(side, curve, self.lashes, 8, down=True))
        (XY, f, rot) = EYE_TABLE[self.number]["closed"][side]
        return self._eye_frame(side, ref_w(*XY), body, f=f, rot=rot, grow=g + 4)

    # -- mouth (phase 1 lips and the lips of the later phases)
    def _lips_frame(self, body, defs=""):
        top, bottom = mouth.edges(self.number)
        xs = [x for x, _ in top + bottom]
        ys = [y for _, y in top + bottom]
        box = (min(xs) - 30, min(ys) - 30, max(xs) + 30, max(ys) + 30)
        return kit.frame_around(mouth.LIPS_CENTER, box, body, defs=defs)

    def lips_background(self):
        """Inside of the open mouth with both gums, under the teeth."""
        cid = f"mo{self.number}"
        top, bottom = mouth.edges(self.number)
        outline = mouth.mouth_outline(self.number)
        defs = f'<clipPath id="{cid}"><path d="{outline}"/></clipPath>'
        gum = "#f59ab2"
        # The gums reach far enough inside the lips for every tooth's root.
        body = (f'<path d="{outline}" fill="#7a1d33"/>'
                f'<g clip-path="url(#{cid})">'
                + kit.ellipse(378, 352, 78, 40, "#55112a")
                + kit.ellipse(372, 298, 120, 44, "#ee7e95", "#c85a73", 3)
                + stroke(kit.smooth_open(top), "#d5718d", 64)
                + stroke(kit.smooth_open(top), gum, 58)
                + stroke(kit.smooth_open(bottom), "#d5718d", 66)
                + stroke(kit.smooth_open(bottom), gum, 60)
                + "</g>")
        return self._lips_frame(body, defs)

    def lips_side_view(self):
        """The lower lip and the corners of the mouth."""
        top, bottom = mouth.edges(self.number)
        left, right = bottom[-1], bottom[0]
        d = kit.smooth_open(bottom)
        shine = [(x, y - 8) for x, y in bottom[3:6]]
        body = (stroke(d, kit.shade(self.lip, 0.7), 28) + stroke(d, self.lip, 22)
                + kit.circle(*left, 15, kit.shade(self.lip, 0.7))
                + kit.circle(*right, 15, kit.shade(self.lip, 0.7))
                + kit.circle(*left, 12, self.lip)
                + kit.circle(*right, 12, self.lip)
                + stroke(kit.smooth_open(shine), kit.shade(self.lip, 1.3), 4, 'stroke-opacity="0.7"'))
        return self._lips_frame(body)

    def lips_up_view1(self):
        """The upper lip."""
        d = kit.smooth_open(mouth.edges(self.number)[0])
        body = stroke(d, kit.shade(self.lip, 0.7), 28) + stroke(d, self.lip, 22)
        return self._lips_frame(body)

    def lips_up_view2(self):
        """The shine along the upper lip."""
        pts = [(x, y + 5) for x, y in mouth.edges(self.number)[0][1:-1]]
        body = stroke(kit.smooth_open(pts[1:-1]), kit.shade(self.lip, 1.4), 5,
                      'stroke-opacity="0.85"')
        return self._lips_frame(body)

    # -- names
    def pictures(self):
        p = self.number
        out = {
            f"char{p}_face.png": self.face,
            f"char{p}_face_shadow.png": self.face_shadow,
            f"char{p}_body.png": self.body,
            f"char{p}_body_shadow.png": self.body_shadow,
            f"char{p}_eye_white_bg_left_side.png": lambda: self.eye_white(0),
            f"char{p}_eye_white_bg_right_side.png": lambda: self.eye_white(1),
            f"char{p}_eye.png": self.pupil,
            f"Char{p}_L_Side_Close2.png": lambda: self.closed(0),
            f"Char{p}_R_Side_Close2.png": lambda: self.closed(1),
            f"char{p}_lips_background.png": self.lips_background,
            f"char{p}_lips_side_view.png": self.lips_side_view,
            f"char{p}_lips_up_view1.png": self.lips_up_view1,
            f"char{p}_lips_up_view2.png": self.lips_up_view2,
        }
        for side, s in ((0, "L"), (1, "R")):
            for i in range(1, 6):
                out[f"Char{p}_{s}_Side_Normal{i}.png"] = (lambda side=side, i=i: self.blink(side, i))
            for i in (1, 2):
                out[f"Char{p}_{s}_Side_Blow{i}.png"] = (lambda side=side, i=i: self.squint(side, i))
        return out


# ---------------------------------------------------------------- 1 hippo

class Hippo(Patient):
    number = 1
    skin, outline, belly = (PALETTE["hippo"][k] for k in ("skin", "outline", "belly"))
    muzzle = "#b9aadf"
    lid, lip, cheek = skin, "#d98cb0", "#f4a6c6"
    pupil_r = 16.0
    eyes = ((348, 726, 42, 52), (471, 732, 42, 52))
    lashes = 2
    face_box = (118, 190, 642, 812)
    body_box = (70, 0, 700, 560)

    def face_art(self):
        ears = [E(240, 770, 34, 28, -30), E(572, 768, 34, 28, 30)]
        head = [E(405, 672, 200, 118)] + [E(cx, cy + 8, rx + 17, ry + 22)
                                         for cx, cy, rx, ry in self.eyes]
        # Wide cheeks and muzzle: the marks of phase 2 (pain, injuries) sit on them.
        cheeks = [E(392, 560, 245, 135)]
        muzzle = [E(380, 420, 252, 212)]
        out = union(ears + head + cheeks + muzzle, self.skin, self.outline, 4)
        out += solid([E(240, 770, 17, 13, -30), E(572, 768, 17, 13, 30)], self.cheek)
        out += solid(muzzle, self.muzzle, self.outline, 3)
        out += solid([E(188, 470, 30, 20), E(575, 478, 30, 20)], self.cheek, extra='fill-opacity="0.7"')
        for x, y in ((210, 540), (228, 520), (196, 515), (548, 545), (532, 522), (562, 520)):
            out += kit.circle(x, y, 4, kit.shade(self.muzzle, 0.75))
        return out

    def nose(self):
        bumps = [E(300, 616, 50, 34), E(458, 616, 50, 34)]
        body = (solid(bumps, kit.shade(self.muzzle, 1.08), self.outline, 3)
                + solid([E(300, 611, 17, 10), E(458, 611, 17, 10)], "#4a3a72")
                + kit.ellipse(292, 628, 12, 5, "#ffffff", extra='fill-opacity="0.4"')
                + kit.ellipse(450, 628, 12, 5, "#ffffff", extra='fill-opacity="0.4"'))
        return kit.frame_around(NOSE_POS, (240, 575, 518, 660), body)

    def body_art(self):
        # The body runs off the bottom of the screen: no feet or toes in the
        # tool row, where they would peek out between the buttons.
        torso = [E(384, 222, 296, 300)]
        # The hands rest on the belly above the tool row.
        arms = [capsule((128, 360), (214, 190), 52), capsule((640, 360), (554, 190), 52)]
        out = union(torso, self.skin, self.outline, 4)
        out += solid([E(384, 180, 190, 200)], self.belly)
        out += union(arms, self.skin, self.outline, 4)
        for hx in (214, 554):
            for dx in (-22, 0, 22):
                out += kit.ellipse(hx + dx, 152, 11, 9, "#efe8ff", self.outline, 2)
        return out


# ---------------------------------------------------------------- 2 elephant

class Elephant(Patient):
    number = 2
    skin, outline, belly = (PALETTE["elephant"][k] for k in ("skin", "outline", "belly"))
    lid, lip, cheek = skin, "#e79db4", "#f5b3c7"
    ear_inner = "#f2b3c5"
    pupil_r = 15.0
    eyes = ((337, 680, 46, 56), (471, 705, 44, 52))
    lashes = 3
    face_box = (0, 215, 800, 870)
    body_box = (70, 0, 700, 540)

    def face_art(self):
        ears = [E(160, 640, 152, 190, -12), E(652, 640, 148, 186, 12)]
        inner = [E(172, 628, 112, 146, -12), E(640, 628, 108, 142, 12)]
        head = [E(405, 668, 188, 178), E(380, 470, 238, 125), E(378, 388, 208, 160)]
        out = union(ears, self.skin, self.outline, 4)
        out += solid(inner, self.ear_inner)
        out += union(head, self.skin, self.outline, 4)
        out += solid([E(222, 470, 30, 20), E(536, 474, 30, 20)], self.cheek, extra='fill-opacity="0.7"')
        # Forehead wrinkles.
        for dy in (0, 14):
            out += stroke(kit.path("M", (370, 800 - dy), "Q", (405, 812 - dy), (440, 800 - dy)),
                          kit.shade(self.skin, 0.82), 3)
        return out

    # The trunk's centre line (points, y up) and its width along it: narrow
    # between the eyes, then bending to the left and curling up at the end,
    # as on the menu and patient selection. The drop hangs under the bend.
    TRUNK_LINE = ((405, 800), (404, 700), (398, 632), (386, 584), (365, 550), (338, 543),
                  (316, 558), (310, 586), (326, 606))
    TRUNK_WIDTH = (40, 40, 46, 54, 62, 58, 52, 46, 42)

    @staticmethod
    def _catmull(pts, per=8):
        """Points along a Catmull-Rom curve through pts, with the index of
        the segment each one lies on."""
        ext = [pts[0]] + list(pts) + [pts[-1]]
        out = []
        for i in range(1, len(ext) - 2):
            p0, p1, p2, p3 = ext[i - 1], ext[i], ext[i + 1], ext[i + 2]
            for j in range(per):
                t = j / per
                t2, t3 = t * t, t * t * t
                x = 0.5 * (2 * p1[0] + (-p0[0] + p2[0]) * t + (2 * p0[0] - 5 * p1[0] + 4 * p2[0] - p3[0]) * t2
                           + (-p0[0] + 3 * p1[0] - 3 * p2[0] + p3[0]) * t3)
                y = 0.5 * (2 * p1[1] + (-p0[1] + p2[1]) * t + (2 * p0[1] - 5 * p1[1] + 4 * p2[1] - p3[1]) * t2
                           + (-p0[1] + 3 * p1[1] - 3 * p2[1] + p3[1]) * t3)
                out.append(((x, y), i - 1 + t))
        out.append((pts[-1], len(pts) - 1.0))
        return out

    def nose(self):
        """The trunk, hanging between the eyes and curling up at its end."""
        import math
        samples = self._catmull(self.TRUNK_LINE)
        widths = self.TRUNK_WIDTH
        left, right, frames = [], [], []
        for k, ((x, y), u) in enumerate(samples):
            a, b = samples[max(k - 1, 0)][0], samples[min(k + 1, len(samples) - 1)][0]
            dx, dy = b[0] - a[0], b[1] - a[1]
            ln = math.hypot(dx, dy) or 1.0
            nx, ny = -dy / ln, dx / ln
            i = min(int(u), len(widths) - 2)
            w = (widths[i] + (widths[i + 1] - widths[i]) * (u - i)) / 2
            left.append((x + nx * w, y + ny * w))
            right.append((x - nx * w, y - ny * w))
            frames.append(((x, y), (nx, ny), w, (dx / ln, dy / ln)))
        shape_d = kit.smooth_closed(left + right[::-1])
        body = f'<path d="{shape_d}" fill="{self.skin}" stroke="{self.outline}" stroke-width="4" stroke-linejoin="round"/>'
        # A lighter underside along the inner edge of the curl.
        body += stroke(kit.smooth_open([(x - nx * w * 0.55, y - ny * w * 0.55)
                                        for (x, y), (nx, ny), w, _ in frames[16:60]]),
                       kit.shade(self.skin, 1.12), 8, 'stroke-opacity="0.8"')
        # Wrinkles across the trunk.
        for k in (10, 16, 22, 28, 34):
            (x, y), (nx, ny), w, (tx, ty) = frames[k]
            p0 = (x + nx * w * 0.75, y + ny * w * 0.75)
            p1 = (x - nx * w * 0.75, y - ny * w * 0.75)
            c = (x - tx * 7, y - ty * 7)
            body += stroke(kit.path("M", p0, "Q", c, p1), kit.shade(self.skin, 0.78), 3)
        # The nostril at the curled end.
        (x, y), (nx, ny), w, (tx, ty) = frames[-1]
        ang = math.degrees(math.atan2(ny, nx))
        body += kit.ellipse(x, y, w * 0.95, 9, kit.shade(self.skin, 0.92), self.outline, 3.5,
                            f'transform="{kit.rot_cw(-ang, x, y)}"')
        body += kit.ellipse(x, y, w * 0.45, 4.5, "#3d4a5e", extra=f'transform="{kit.rot_cw(-ang, x, y)}"')
        return kit.frame_around(TRUNK_POS, (270, 495, 450, 810), body)

    def body_art(self):
        # Off the bottom of the screen, like the hippo: no toes in the tool row.
        torso = [E(384, 200, 270, 292)]
        arms = [capsule((150, 350), (226, 190), 50), capsule((618, 350), (542, 190), 50)]
        out = union(torso, self.skin, self.outline, 4)
        out += solid([E(384, 165, 170, 185)], self.belly)
        out += union(arms, self.skin, self.outline, 4)
        for hx in (226, 542):
            for dx in (-22, 0, 22):
                out += kit.ellipse(hx + dx, 152, 11, 9, "#fbf7ee", self.outline, 2)
        return out


# ---------------------------------------------------------------- 3 frog

class Frog(Patient):
    number = 3
    skin, outline, belly = (PALETTE["frog"][k] for k in ("skin", "outline", "belly"))
    # Rose lips: a green mouth on a green face hid the green coats.
    lid, lip, cheek = skin, "#e8738c", "#ff9db0"
    pupil_r = 17.0
    eyes = ((332, 703, 46, 50), (471, 706, 46, 50))
    lashes = 0
    face_box = (120, 320, 670, 800)
    body_box = (20, 0, 750, 470)

    def face_art(self):
        head = [E(392, 540, 266, 198)] + [E(cx, cy + 4, rx + 17, ry + 18)
                                         for cx, cy, rx, ry in self.eyes]
        out = union(head, self.skin, self.outline, 4)
        out += solid([E(392, 432, 190, 70)], kit.mix(self.skin, self.belly, 0.35))
        out += solid([E(170, 470, 36, 24), E(618, 470, 36, 24)], self.cheek, extra='fill-opacity="0.75"')
        for x, y, r in ((230, 640, 16), (560, 650, 14), (400, 668, 12), (250, 590, 9), (540, 600, 10)):
            out += kit.circle(x, y, r, kit.shade(self.skin, 0.82))
        drop = ref(470, 453)
        out += kit.ellipse(drop[0], drop[1] + 6, 6.5, 5, "#2f5f22")
        out += kit.ellipse(drop[0] + 58, drop[1] + 7, 6.5, 5, "#2f5f22")
        return out

    def body_art(self):
        legs = [E(150, 110, 118, 84, -15), E(618, 110, 118, 84, 15)]
        torso = [E(384, 212, 248, 246)]
        # The haunches sit at the sides; no toes under the bag's buttons.
        out = union(legs, self.skin, self.outline, 4)
        out += union(torso, self.skin, self.outline, 4)
        out += solid([E(384, 180, 165, 180)], self.belly)
        arms = [capsule((236, 330), (190, 234), 26), capsule((190, 234), (252, 162), 24),
                capsule((532, 330), (578, 234), 26), capsule((578, 234), (516, 162), 24)]
        out += union(arms, self.skin, self.outline, 3.5)
        for hx, sgn in ((262, 1), (506, -1)):
            for i, dx in enumerate((-22, 0, 22)):
                out += kit.circle(hx + dx * sgn, 144 - abs(i - 1) * 6, 12, self.skin, self.outline, 3)
        return out


# ---------------------------------------------------------------- 4 giraffe

class Giraffe(Patient):
    number = 4
    skin, outline, belly = (PALETTE["giraffe"][k] for k in ("skin", "outline", "belly"))
    lid, lip, cheek = skin, "#d88d62", "#ffab9a"
    spot = "#c97a33"
    muzzle = "#fbe3a6"
    pupil_r = 15.0
    eyes = ((329, 700, 40, 44), (485, 700, 40, 44))
    lashes = 3
    face_box = (120, 170, 645, 955)
    body_box = (40, 0, 800, 720)

    def _spots(self, parts, spots, cid):
        """Spots clipped to the silhouette they lie on."""
        clip = "".join(f'<path d="{d}"{_attr(t)}/>' for d, t in parts)
        blobs = "".join(kit.shape(kit.blob(x, y, r, sd, bumps=5, wobble=0.14), self.spot)
                        for x, y, r, sd in spots)
        return f'<clipPath id="{cid}">{clip}</clipPath><g clip-path="url(#{cid})">{blobs}</g>'

    def face_art(self):
        horns = [capsule((350, 820), (332, 912), 13), capsule((466, 820), (484, 912), 13)]
        knobs = [E(331, 920, 21, 19), E(485, 920, 21, 19)]
        # Broad cheeks: the marks of phase 2 (pain, injuries) sit on them.
        head = [D(kit.smooth_closed([(407, 842), (520, 826), (576, 776), (600, 700),
                                     (626, 600), (636, 500), (612, 380), (560, 270),
                                     (470, 196), (380, 184), (290, 196), (200, 270),
                                     (146, 380), (126, 480), (150, 590), (214, 690),
                                     (240, 776), (296, 826)]))]
        out = union(horns, self.skin, self.outline, 3.5)
        out += union(knobs, self.spot, kit.shade(self.spot, 0.7), 3.5)
        out += union(head, self.skin, self.outline, 4)
        out += self._spots(head, ((238, 640, 24, 1), (578, 632, 22, 2), (406, 800, 20, 3),
                                  (298, 800, 16, 4), (518, 796, 17, 5), (196, 540, 20, 6),
                                  (566, 548, 18, 7), (406, 646, 12, 8)), "fsp")
        out += solid([E(380, 395, 192, 196)], kit.mix(self.skin, self.muzzle, 0.7))
        out += solid([E(206, 462, 28, 18), E(556, 468, 28, 18)], self.cheek, extra='fill-opacity="0.7"')
        return out

    def nose(self):
        drop = ref(350, 440)
        left = (drop[0] + 1, drop[1] + 10)
        right = (482, drop[1] + 12)
        body = (solid([E(*left, 15, 10, 15), E(*right, 15, 10, -15)], "#8a5224")
                + solid([E(left[0] - 4, left[1] + 4, 5, 3, 15), E(right[0] + 4, right[1] + 4, 5, 3, -15)],
                        "#ffffff", extra='fill-opacity="0.35"'))
        return kit.frame_around(NOSE_POS, (240, 580, 500, 660), body)

    def ear(self):
        leaves = [E(200, 806, 66, 27, 22), E(614, 806, 66, 27, -22)]
        inner = [E(196, 807, 44, 14, 22), E(618, 807, 44, 14, -22)]
        body = union(leaves, self.skin, self.outline, 3.5) + solid(inner, "#f3a48f")
        return kit.frame_around(EAR_POS, (120, 760, 700, 855), body)

    def body_art(self):
        # The long neck bends down from behind the head to the lower right
        # corner, so the phases' close-up still shows a giraffe on its neck
        # (as the menu and patient selection do); the shoulders run off the
        # bottom edge behind the tool row.
        back = ((560, 700), (700, 520), (790, 300), (830, -20))     # the mane's edge
        front = ((300, -20), (420, 180), (520, 330), (470, 560))   # the throat's edge
        neck = [D(kit.path("M", front[0], "C", front[1], front[2], front[3],
                           "L", back[0], "C", back[1], back[2], back[3], "Z"))]
        shoulders = [E(470, -80, 400, 170)]
        parts = neck + shoulders
        # Mane: tufts along the back of the neck, half hidden by it.
        p0, c1, c2, p3 = back
        tufts = []
        for i in range(13):
            t = 0.08 + i / 12 * 0.84
            x = ((1 - t) ** 3 * p0[0] + 3 * (1 - t) ** 2 * t * c1[0]
                 + 3 * (1 - t) * t * t * c2[0] + t ** 3 * p3[0])
            y = ((1 - t) ** 3 * p0[1] + 3 * (1 - t) ** 2 * t * c1[1]
                 + 3 * (1 - t) * t * t * c2[1] + t ** 3 * p3[1])
            tufts.append(E(x + 10, y + 6, 17, 16))
        out = union(tufts, self.spot, kit.shade(self.spot, 0.7), 3)
        out += union(parts, self.skin, self.outline, 4)
        out += self._spots(parts, ((640, 470, 26, 11), (700, 350, 28, 12), (610, 330, 22, 13),
                                   (690, 220, 30, 14), (590, 200, 24, 15), (720, 100, 26, 16),
                                   (600, 90, 28, 17), (480, 130, 22, 18), (360, 40, 26, 19),
                                   (160, 40, 30, 20), (520, 30, 24, 21), (260, 60, 22, 22),
                                   (680, 20, 22, 23), (80, 20, 20, 24)), "bsp")
        # A lighter throat stripe along the front of the neck.
        out += stroke(kit.path("M", (360, 0), "C", (450, 160), (530, 300), (500, 520)),
                      kit.mix(self.skin, self.muzzle, 0.8), 26, 'stroke-opacity="0.8"')
        return out


HIPPO, ELEPHANT, FROG, GIRAFFE = Hippo(), Elephant(), Frog(), Giraffe()
PATIENTS = {1: HIPPO, 2: ELEPHANT, 3: FROG, 4: GIRAFFE}

PICTURES = {}
for _patient in PATIENTS.values():
    PICTURES.update(_patient.pictures())
PICTURES["char1_nose.png"] = HIPPO.nose
PICTURES["char2_nose.png"] = ELEPHANT.nose
PICTURES["char4_nose.png"] = GIRAFFE.nose
PICTURES["char4_ear.png"] = GIRAFFE.ear
