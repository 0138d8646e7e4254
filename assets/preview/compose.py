#!/usr/bin/env python3
"""Whole-scene previews of the patients, for checking that the pictures line
up where the game places them.

    python3 assets/preview/compose.py [--out DIR] [--patient N]

renders every picture it needs from assets/pictures/*.py into DIR (default
/tmp/animal-dentist-preview), then writes one composite SVG and PNG per scene:
phase 1 dirty, with the eyes shut (blink frame 5 and the closed lids), with
the squint, cleaned with foam and braces, and with each tool held at a touch
point (its probe marked with a red ring). Pictures that no module draws yet
(the background, for one) are replaced by plain stand-ins.

Placement follows the game: a reference position (X, Y) is the point
(0.75 X, 1.3333 Y) with y up; pictures are scaled by k = 1.0417 (or k*f),
anchored at their centre unless told, turned clockwise by their rotation, and
drawn in the order the scene builds them (the face layer over the body layer).
"""

import argparse
import glob
import importlib.util
import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
PICTURE_DIR = os.path.join(os.path.dirname(HERE), "pictures")
sys.path.insert(0, PICTURE_DIR)

import _patient_kit as kit  # noqa: E402
from _patient_kit import ref, ref_w  # noqa: E402

K = kit.K
W, H = 768, 1024


def load_pictures():
    pictures = {}
    for path in sorted(glob.glob(os.path.join(PICTURE_DIR, "*.py"))):
        name = os.path.splitext(os.path.basename(path))[0]
        config = importlib.util.spec_from_file_location(f"pictures_{name}", path)
        module = importlib.util.module_from_spec(config)
        try:
            config.loader.exec_module(module)
        except Exception as exc:  # a colleague's module may not run here
            print(f"skipping {name}: {exc}", file=sys.stderr)
            continue
        pictures.update(getattr(module, "PICTURES", {}))
    return pictures


class Scene:
    """Pictures in draw order, each placed like the game places it."""

    def __init__(self, pictures, out):
        self.pictures = pictures
        self.out = out
        self.items = []
        self.sizes = {}

    def size(self, name):
        if name not in self.sizes:
            fn = self.pictures.get(name)
            if fn is None:
                self.sizes[name] = None
            else:
                svg = fn()
                w, h = re.search(r'width="(\d+)" height="(\d+)"', svg).groups()
                src = os.path.join(self.out, "src", name[:-4] + ".svg")
                with open(src, "w") as f:
                    f.write(svg)
                subprocess.run(["rsvg-convert", "-o", os.path.join(self.out, "src", name), src],
                               check=True)
                self.sizes[name] = (int(w), int(h))
        return self.sizes[name]

    def add(self, name, pos, f=1.0, rot=0.0, anchor=(0.5, 0.5), scale=None, offset=(0, 0)):
        """pos in points (y up); scale overrides k*f with (sx, sy)."""
        self.items.append((name, pos, f, rot, anchor, scale, offset))

    def mark(self, pos, colour="#ff0000"):
        self.items.append(("#mark", pos, colour))

    def svg(self):
        out = [f'<svg xmlns="http://www.w3.org/2000/svg" '
               f'xmlns:xlink="http://www.w3.org/1999/xlink" width="{W}" height="{H}">']
        for item in self.items:
            if item[0] == "#mark":
                _, (x, y), colour = item
                out.append(f'<circle cx="{x:.1f}" cy="{H - y:.1f}" r="6" fill="none" '
                           f'stroke="{colour}" stroke-width="2.5"/>')
                continue
            name, (x, y), f, rot, (ax, ay), scale, (ox, oy) = item
            size = self.size(name)
            if size is None:
                out.append(self.stand_in(name, (x + ox, H - (y + oy)), rot))
                continue
            sx, sy = scale if scale else (K * f, K * f)
            w, h = size[0] * sx, size[1] * sy
            px, py = x + ox, H - (y + oy)
            out.append(f'<image xlink:href="src/{name}" x="{-ax * w:.2f}" y="{-(1 - ay) * h:.2f}" '
                       f'width="{w:.2f}" height="{h:.2f}" preserveAspectRatio="none" '
                       f'transform="translate({px:.2f} {py:.2f}) rotate({rot:.2f})"/>')
        out.append("</svg>")
        return "".join(out)

    @staticmethod
    def stand_in(name, at, rot):
        """Plain shapes for pictures that nobody draws yet, so the scene can
        still be judged (centred at `at`, svg coordinates)."""
        x, y = at
        t = f'transform="translate({x:.1f} {y:.1f}) rotate({rot:.1f})"'
        shapes = {
            "throat_inner.png": '<ellipse rx="135" ry="88" fill="#6a1830"/>',
            "throat_circle.png": '<ellipse rx="60" ry="26" fill="#4a0f22"/>',
            "small_tounge.png": '<ellipse rx="16" ry="22" fill="#e86a82"/>',
            "up-teeth.png": '<rect x="-120" y="-16" width="240" height="34" rx="14" fill="#fffdf6" stroke="#c9bfa4" stroke-width="2.5"/>',
            "down-teeth.png": '<rect x="-95" y="-16" width="190" height="32" rx="14" fill="#fffdf6" stroke="#c9bfa4" stroke-width="2.5"/>',
            "Toungue.png": '<ellipse rx="95" ry="62" fill="#f28aa0" stroke="#c85a73" stroke-width="3"/>',
        }
        if name in shapes:
            return f'<g {t} opacity="0.9">{shapes[name]}</g>'
        if name == "background-ipad.png":
            return ('<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">'
                    '<stop offset="0" stop-color="#bfe8ff"/><stop offset="1" stop-color="#fff3d6"/>'
                    f'</linearGradient></defs><rect width="{W}" height="{H}" fill="url(#bg)"/>')
        return ""

    def write(self, title):
        path = os.path.join(self.out, title + ".svg")
        with open(path, "w") as f:
            f.write(self.svg())
        png = os.path.join(self.out, title + ".png")
        subprocess.run(["rsvg-convert", "-o", png, path], check=True)
        return png


EYES = {  # phase 1 rest look: (left pupil, right pupil)
    1: ((462, 530), (632, 530)), 2: ((462, 510), (632, 530)),
    3: ((462, 530), (632, 530)), 4: ((462, 510), (632, 510)),
}
DROPS = {1: (400, 450), 2: (485, 384), 3: (470, 453), 4: (350, 440)}
SPOTS = [((367, 237), (367, 342)), ((398, 287), (398, 372)), ((410, 227), (410, 332)),
         ((515, 221), (515, 326)), ((398, 287), (398, 372)), ((540, 277), (540, 371)),
         ((600, 285), (600, 370))]
BUBBLES = [((340, 250), 0.5), ((340, 315), 0.5), ((345, 275), 0.6), ((340, 230), 0.4),
           ((395, 315), 0.7), ((395, 270), 0.5), ((382, 225), 0.4), ((390, 245), 0.7),
           ((450, 315), 0.5), ((455, 270), 0.3), ((452, 225), 0.7), ((450, 245), 0.5),
           ((520, 315), 0.4), ((520, 280), 0.6), ((520, 225), 0.6), ((520, 245), 0.5),
           ((600, 315), 0.4), ((610, 280), 0.6), ((590, 225), 0.5), ((582, 245), 0.6),
           ((651, 315), 0.5), ((455, 280), 0.7), ((630, 260), 0.5)]


def phase1(scene, p, eyes="open", coats=True, foam=False, braces=False, look=None):
    from patients import EYE_TABLE
    t = EYE_TABLE[p]
    scene.add("background-ipad.png", ref(512, 384))
    # Body layer.
    scene.add(f"char{p}_body_shadow.png", ref(520, 384))
    scene.add(f"char{p}_body.png", ref(512, 384))
    # Face layer.
    scene.add(f"char{p}_face_shadow.png", ref(540, 480))
    scene.add(f"char{p}_face.png", ref(552, 484))
    whites = ((411, 514), (663, 520)) if p == 4 else t["white"]
    scene.add(f"char{p}_eye_white_bg_left_side.png", ref(*whites[0]))
    scene.add(f"char{p}_eye_white_bg_right_side.png", ref(*whites[1]))
    lp, rp = look or EYES[p]
    scene.add(f"char{p}_eye.png", ref(*lp))
    scene.add(f"char{p}_eye.png", ref(*rp))
    blink = 5 if eyes == "closed" else 1
    for side, s in ((0, "L"), (1, "R")):
        pos, f = t["normal"][side]
        if not (eyes == "closed" and p == 3):   # the frog's normal lids are hidden then
            scene.add(f"Char{p}_{s}_Side_Normal{blink}.png", ref(*pos), f)
    if eyes == "squint":
        for side, s in ((0, "L"), (1, "R")):
            pos, f = t["squint"][side]
            if p == 2 and side == 1:
                pos = (651, 520)
            scene.add(f"Char{p}_{s}_Side_Blow1.png", ref(*pos), f)
    if eyes == "closed":
        for side, s in ((0, "L"), (1, "R")):
            XY, f, rot = t["closed"][side]
            scene.add(f"Char{p}_{s}_Side_Close2.png", ref_w(*XY), f, rot)
    if p == 4:
        scene.add("char4_ear.png", ref(545, 484))
    lips = ["background", "side_view", "up_view1", "up_view2"]
    if p == 3:
        for l in lips:
            scene.add(f"char3_lips_{l}.png", ref(502, 374), rot=5)
    if p in (1, 4):
        scene.add(f"char{p}_nose.png", ref(552, 484))
    if p != 3:
        for l in lips:
            scene.add(f"char{p}_lips_{l}.png", ref(502, 284))
    frog = 1 if p == 3 else 0
    from _patient_kit import LOWER_TEETH, UPPER_TEETH
    teeth = []
    for i in range(6):
        scene.add(f"down_white_teeth{i + 1}.png", ref(*LOWER_TEETH[i][frog]))
        scene.add(f"up_white_teeth{i + 1}.png", ref(*UPPER_TEETH[i][frog]))
    for j in range(1, 13):
        teeth.append(LOWER_TEETH[j - 1][frog] if j <= 6 else UPPER_TEETH[j - 7][frog])
    if coats:
        for j in range(1, 13):
            scene.add(f"yellow_teeth{j}.png", ref(*teeth[j - 1]))
            scene.add(f"green_teeth{j}.png", ref(*teeth[j - 1]))
    if p == 2:
        scene.add("char2_nose.png", ref(552, 500))
    scene.add("green_liquid.png", ref(*DROPS[p]), anchor=(0.5, 1.0))
    if coats:
        for s in range(7):
            scene.add(f"drill_dote{s + 1}.png", ref(*SPOTS[s][frog]))
    if braces:
        pos, rot = ((480, 365), 15) if p == 3 else ((480, 270), 5)
        scene.add("teeth_brackets.png", ref(*pos), 1.1, rot)
    if foam:
        for (X, Y), f in BUBBLES:
            scene.add("brush_bubble.png", ref(X, Y + (105 if p == 3 else 0)), f)


def later_phase(scene, p, phase):
    """The figure and mouth of phases 2, 3, 4 and 6 (the tongue sticks out)."""
    from patients import EYE_TABLE
    t = EYE_TABLE[p]
    frog = p == 3
    r5 = 5 if frog else 0
    scene.add("background-ipad.png", ref(512, 384))
    scene.add(f"char{p}_body_shadow.png", ref(520, 384))
    scene.add(f"char{p}_body.png", ref(512, 384))
    if p == 4 and phase in (2, 3):
        scene.add("char4_ear.png", ref(545, 484))
    face = []
    face.append((f"char{p}_face_shadow.png", ref(540, 480), 1, 0))
    face.append((f"char{p}_face.png", ref(552, 484), 1, 0))
    face.append((f"char{p}_eye_white_bg_left_side.png", ref(*t["white"][0]), 1, 0))
    face.append((f"char{p}_eye_white_bg_right_side.png", ref(*t["white"][1]), 1, 0))
    looks = {1: ((462, 520), (632, 530)), 2: ((462, 520), (632, 530)),
             3: ((462, 520), (632, 530)), 4: ((462, 510), (632, 510))}
    for lp in looks[p]:
        face.append((f"char{p}_eye.png", ref(*lp), 1, 0))
    for side, s in ((0, "L"), (1, "R")):
        pos, f = t["normal"][side]
        face.append((f"Char{p}_{s}_Side_Normal1.png", ref(*pos), f, 0))
    if p == 4 and phase in (4, 6):
        face.append(("char4_ear.png", ref(545, 484), 1, 0))
    if p in (1, 4):
        face.append((f"char{p}_nose.png", ref(552, 484), 1, 0))
    ys = (369, 335, 350, 369, 369, 370, 405) if frog else (284, 250, 265, 284, 284, 285, 320)
    for name, y, r in (("throat_inner.png", ys[0], r5), ("throat_circle.png", ys[1], r5),
                       ("small_tounge.png", ys[2], 0),
                       (f"char{p}_lips_up_view1.png", ys[3], r5),
                       (f"char{p}_lips_side_view.png", ys[4], r5),
                       (f"char{p}_lips_up_view2.png", ys[5], r5), ("up-teeth.png", ys[6], r5)):
        face.append((name, ref(502, y), 1, r))
    face.append(("down-teeth.png", ref(462, 315 if frog else 230), 1, r5))
    if p == 2:
        face.append(("char2_nose.png", ref(552, 500), 1, 0))
    for name, pos, f, r in face:
        scene.add(name, pos, f, r)
    scene.add("Toungue.png", ref(312, 271 if frog else 177), rot=r5)


# Phase 2 marks on the face: the pain mark and the three injuries.
PAIN = {1: (202, 350), 2: (202, 350), 3: (180, 550), 4: (202, 350)}
INJURIES = {1: [(300, 460), (600, 460), (752, 384)], 2: [(175, 460), (600, 400), (752, 384)],
            3: [(225, 460), (800, 460), (752, 384)], 4: [(300, 460), (600, 460), (752, 384)]}


def mark_phase2(scene, p):
    scene.mark(ref(*PAIN[p]), "#ff00ff")
    for pos in INJURIES[p]:
        scene.mark(ref(*pos), "#ff8000")


def ref_off(dX, dY):
    return (dX * 0.75, dY * 4 / 3)


# Tool, picture offset from the touch point, probe name and offset (reference units).
TOOLS = [("greencolorremover-1.png", (-30, -400), "pixel.png", (40, 70)),
         ("brush.png", (0, 0), "pixel2.png", (40, 80)),
         ("drill1.png", (0, 0), "pixel3.png", (70, 60)),
         ("tissue.png", (0, 0), None, None),
         ("teeth_brackets.png", (0, 0), None, None)]


def tools_scene(scene, p):
    phase1(scene, p, coats=True)
    touches = [(330, 250), (640, 260), (140, 330), (ref(*DROPS[p])[0], ref(*DROPS[p])[1] - 20),
               (600, 140)]
    for (name, off, probe, poff), touch in zip(TOOLS, touches):
        o = ref_off(*off)
        scene.add(name, (touch[0] + o[0], touch[1] + o[1]))
        if probe:
            q = ref_off(*poff)
            scene.add(probe, (touch[0] + q[0], touch[1] + q[1]))
            scene.mark((touch[0] + q[0], touch[1] + q[1]))
        scene.mark(touch, "#0050ff")


# Pupil rest points (left, right) and looks (right, left) of every phase, for
# the eye check: phase 1 first, then phases 2, 3, 4 and 6.
PUPIL_REST = {1: [((462, 560), (632, 560))], 2: [((432, 510), (632, 530)), ((462, 510), (632, 530))],
              3: [((432, 530), (632, 530))], 4: [((432, 530), (652, 530))]}
PUPIL_LOOKS = {
    1: [((632, 530), (462, 530)), ((625, 548), (455, 548)), ((650, 540), (481, 558)),
        ((632, 530), (462, 520))],
    2: [((632, 530), (462, 510)), ((625, 548), (455, 528)), ((650, 540), (471, 528)),
        ((632, 530), (462, 520))],
    3: [((632, 530), (462, 530)), ((625, 548), (455, 528)), ((650, 540), (471, 528)),
        ((632, 530), (462, 520))],
    4: [((632, 510), (462, 510)), ((632, 510), (452, 510)), ((637, 510), (452, 510)),
        ((650, 540), (451, 528))],
}


def check(pictures):
    """Geometric rules the pictures must keep; returns the list of faults."""
    import patients
    from _patient_kit import LOWER_TEETH  # noqa: F401  (tables live with the kit)
    faults = []

    def size(name):
        return tuple(int(v) for v in re.search(r'width="(\d+)" height="(\d+)"',
                                                pictures[name]()).groups())

    def first_path(name):
        return re.search(r'<path d="([^"]+)"', pictures[name]()).group(1)

    for p, pat in patients.PATIENTS.items():
        for side, sname in ((0, "L"), (1, "R")):
            if len({size(f"Char{p}_{sname}_Side_Normal{i}.png") for i in range(1, 6)}) != 1:
                faults.append(f"patient {p} {sname}: blink frames differ in size")
            if len({size(f"Char{p}_{sname}_Side_Blow{i}.png") for i in (1, 2)}) != 1:
                faults.append(f"patient {p} {sname}: squint frames differ in size")
            # Every pupil position (rest, looks, following the finger to any
            # corner of the screen) stays inside the eye white.
            cx, cy, rx, ry = pat.eyes[side]
            r = pat.pupil_r * 0.8
            pts = []
            for rest in PUPIL_REST[p]:
                x0, y0 = ref(*rest[side])
                pts += [(x0 + 0.04 * (tx - x0), y0 + 0.04 * (ty - y0))
                        for tx in (0, W) for ty in (0, H)]
            pts += [ref(*look[1 - side]) for look in PUPIL_LOOKS[p]]
            worst = max(((x - cx) / (rx - r)) ** 2 + ((y - cy) / (ry - r)) ** 2 for x, y in pts)
            if worst > 1.0:
                faults.append(f"patient {p} {sname}: a pupil leaves the eye white ({worst:.2f})")
    for j in range(1, 13):
        tooth = f"down_white_teeth{j}.png" if j <= 6 else f"up_white_teeth{j - 6}.png"
        for coat in (f"yellow_teeth{j}.png", f"green_teeth{j}.png"):
            if size(coat) != size(tooth) or first_path(coat) != first_path(tooth):
                faults.append(f"{coat} does not have the silhouette of {tooth}")
    for probe in ("pixel.png", "pixel2.png", "pixel3.png"):
        if max(size(probe)) > 8:
            faults.append(f"{probe} is not tiny")
    return faults


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", default="/tmp/animal-dentist-preview")
    ap.add_argument("--patient", type=int, action="append")
    ap.add_argument("--check", action="store_true",
                    help="only check the geometric rules of the pictures")
    args = ap.parse_args()
    os.makedirs(os.path.join(args.out, "src"), exist_ok=True)
    pictures = load_pictures()
    if args.check:
        faults = check(pictures)
        for f in faults:
            print(f)
        print("all pictures keep the rules" if not faults else f"{len(faults)} faults")
        sys.exit(1 if faults else 0)
    made = []
    for p in args.patient or [1, 2, 3, 4]:
        for title, kw in ((f"phase1_p{p}", {}),
                          (f"phase1_p{p}_closed", {"eyes": "closed"}),
                          (f"phase1_p{p}_squint", {"eyes": "squint"}),
                          (f"phase1_p{p}_clean", {"coats": False, "foam": True, "braces": True})):
            s = Scene(pictures, args.out)
            phase1(s, p, **kw)
            made.append(s.write(title))
        s = Scene(pictures, args.out)
        tools_scene(s, p)
        made.append(s.write(f"phase1_p{p}_tools"))
        for phase in (2, 4):
            s = Scene(pictures, args.out)
            later_phase(s, p, phase)
            if phase == 2:
                mark_phase2(s, p)
            made.append(s.write(f"phase{phase}_p{p}"))
    for m in made:
        print(m)
    print(write_sheet(args.out, made))


def write_sheet(out, pngs, cols=7, scale=0.5):
    """All scenes side by side at half size, one patient a row."""
    w, h = int(W * scale), int(H * scale)
    rows = (len(pngs) + cols - 1) // cols
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'width="{w * cols}" height="{h * rows}">']
    for i, png in enumerate(pngs):
        x, y = (i % cols) * w, (i // cols) * h
        parts.append(f'<image xlink:href="{os.path.basename(png)}" x="{x}" y="{y}" '
                     f'width="{w}" height="{h}"/>')
    parts.append("</svg>")
    path = os.path.join(out, "overview.svg")
    with open(path, "w") as f:
        f.write("".join(parts))
    png = os.path.join(out, "overview.png")
    subprocess.run(["rsvg-convert", "-o", png, path], check=True)
    return png


if __name__ == "__main__":
    main()
