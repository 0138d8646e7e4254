#!/usr/bin/env python3
"""Writes game-phase5.script: phase 5 played the way a child would. The
lens is steered with the joystick over every target in turn, each target is
rubbed with its tool until it bursts, each kind ends in diamonds, and Next
leads to phase 6. Run it again after the phase's layout changes; the script
is committed."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

W, H = 768, 1024          # the window in points
JOYSTICK = (900, 650)     # reference units
STEP = 2.5                # points the lens moves a frame
REACH = 60                # the knob's reach in points: half the ring's 160 pixels, times W/1024
LENS_FLOOR = 150 * H / 768
# The lens's centre keeps 60 points inside the window and clear of Next (its
# box reaches 46 pixels at k right of (120, 544)) and of the tool buttons
# (50 pixels at k above y 60: under the floor), in points.
K = (W / 1024 + H / 768) / 2
LENS_AREA = (120 * W / 1024 + 46 * K + 60, max(LENS_FLOOR, 60 * H / 768 + 50 * K + 60), W - 60, H - 60)

SLOTS = {"cotton": 300, "tube": 460, "laser": 620, "drill": 780}
# Where each tool's working point sits from the finger.
MARKER = {"cotton": (0, 80), "tube": (0, 100), "laser": (-180, 40), "drill": (0, 80)}
KINDS = [
    ("dust", "cotton", [(450, 450), (900, 350), (450, 200)]),
    ("injury", "tube", [(150, 400), (750, 200)]),
    ("pimple", "laser", [(300, 450), (250, 250), (700, 150)]),
    ("bug", "drill", [(200, 600), (650, 500), (600, 300), (150, 290)]),
]
# The log names every sound the game plays.
SOUND_LINES = True
SOUNDS = {"cotton": "scrab.ogg", "tube": "scrab.ogg", "laser": "Laser.ogg", "drill": "Dril.mp3"}


def points(X, Y):
    return X * W / 1024, Y * H / 768


def ref(x, y):
    return round(x * 1024 / W, 2), round(y * 768 / H, 2)


class Lens:
    """Tracks the lens as the joystick moves it, 2.5 points a frame, kept in
    its area."""

    def __init__(self, lines):
        self.x, self.y = points(512, 384)
        self.lines = lines

    shots = 0

    def push(self, sx, sy, frames):
        """Holds the knob towards (sx, sy), each -1, 0 or 1, for whole frames."""
        if frames <= 0:
            return
        # Two thirds of the reach: inside the ring, in the zone of that direction.
        d = REACH * 2 / 3
        cx, cy = points(*JOYSTICK)
        kx, ky = ref(cx + sx * d, cy + sy * d)
        self.lines += [f"down {JOYSTICK[0]} {JOYSTICK[1]}", f"move {kx} {ky}"]
        if Lens.shots == 0 and frames > 2:
            # The first push, photographed half-way with the knob held over.
            half = frames // 2
            self.lines += [f"wait {half / 60:.4f}", "shot phase5-joystick", f"wait {(frames - half) / 60:.4f}"]
            Lens.shots += 1
        else:
            self.lines.append(f"wait {frames / 60:.4f}")
        self.lines.append(f"up {kx} {ky}")
        # Clamped each frame, a push along one axis ends where the whole
        # push, clamped once, would.
        self.x = min(max(self.x + sx * STEP * frames, LENS_AREA[0]), LENS_AREA[2])
        self.y = min(max(self.y + sy * STEP * frames, LENS_AREA[1]), LENS_AREA[3])

    def steer_to(self, X, Y):
        tx, ty = points(X, max(Y, 150))
        tx = min(max(tx, LENS_AREA[0]), LENS_AREA[2])
        ty = min(max(ty, LENS_AREA[1]), LENS_AREA[3])
        fx, fy = round((tx - self.x) / STEP), round((ty - self.y) / STEP)
        if self.y + fy * STEP < LENS_FLOOR:
            fy += 1
        diag = min(abs(fx), abs(fy))
        sx, sy = (fx > 0) - (fx < 0), (fy > 0) - (fy < 0)
        self.push(sx, sy, diag)
        self.push(sx, 0, abs(fx) - diag)
        self.push(0, sy, abs(fy) - diag)


def scrub(lines, tool, X, Y, seconds=3.0, shot=None):
    dx, dy = MARKER[tool]
    fx, fy = X - dx, Y - dy
    lines += [f"glide {fx} {fy} 0.3"]
    # About one check every 0.1 s while the finger moves: 18 make a target burst.
    half = seconds / 6
    for i in range(3):
        lines += [f"glide {fx + 2} {fy + 1} {half:.2f}", f"glide {fx} {fy} {half:.2f}"]
        if shot and i == 0:
            lines.append(f"shot {shot}")
    return fx, fy


def script():
    L = ["# Phase 5 with the hippo: the lens steered over every target with the",
         "# joystick, every bug, pimple, injury and piece of dust cleared with its",
         "# tool, the diamonds of each kind, then Next to phase 6.",
         "# Written by make-phase5-script.py.",
         "wait 1", "tap 531 133", "wait 2", "tap 512 160", "wait 2", "tap 268 474", "wait 2",
         "# Next in phases 1 to 4",
         "tap 945 384", "wait 1.2", "tap 945 384", "wait 1.2", "tap 945 384", "wait 1.2", "tap 945 384",
         "# the slide in (1 s), then the bag opens by itself",
         "wait 2.5", "shot phase5-dark"]
    lens = Lens(L)
    for kind, tool, targets in KINDS:
        L.append(f"# {kind}: the {tool}")
        for n, (X, Y) in enumerate(targets, 1):
            L.append(f"# {kind} {n} at ({X}, {Y}): the lens over it")
            lens.steer_to(X, Y)
            if kind == "dust" and n == 1:
                L.append('expect sound: play "Joystick.ogg"')
            if kind == "bug" and n == 1:
                L.append("shot phase5-lens-over-bug")
            L += [f"down {SLOTS[tool]} 60"]
            if n == 1 and SOUND_LINES:
                L.append(f'expect sound: play "{SOUNDS[tool]}" loop')
            L.append("wait 0.1")
            fx, fy = scrub(L, tool, X, Y, shot=f"phase5-{tool}" if n == 1 else None)
            if n == len(targets):
                L += ["wait 0.1", f"shot phase5-diamonds-{kind}"]
            L += [f"up {fx} {fy}", "wait 0.8"]
    L += ["# Next, at the left edge", "tap 125 550", "wait 1.2", "expect host: hideMore", "shot phase6"]
    return "\n".join(L) + "\n"


if __name__ == "__main__":
    with open(os.path.join(HERE, "game-phase5.script"), "w") as f:
        f.write(script())
