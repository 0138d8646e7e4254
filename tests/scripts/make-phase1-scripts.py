#!/usr/bin/env python3
"""Writes game-phase1-<patient>.script: phase 1 played the way a child
would, from the splash to phase 2, for each patient. Run it again after
the phase's layout changes; the scripts are committed."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PATIENTS = {1: ("hippo", (268, 474)), 2: ("elephant", (753, 474)), 3: ("frog", (278, 194)), 4: ("giraffe", (733, 199))}

COATS = [(340, 250), (367, 237), (410, 227), (467, 220), (515, 221), (565, 225),
         (355, 305), (398, 287), (473, 275), (540, 277), (600, 285), (642, 315)]
COATS_FROG = [(339, 347), (363, 335), (400, 322), (457, 315), (508, 313), (563, 315),
              (357, 405), (398, 382), (473, 370), (540, 369), (600, 376), (642, 400)]
SPOTS = [(367, 237), (398, 287), (410, 227), (515, 221), (540, 277), (600, 285)]
SPOTS_FROG = [(367, 342), (398, 372), (410, 332), (515, 326), (540, 371), (600, 370)]
DROPS = {1: (400, 450), 2: (485, 384), 3: (470, 453), 4: (350, 440)}
SLOTS = {"remover": 300, "tissue": 460, "brush": 620, "drill": 780, "brackets": 940}
# Where each tool's working end sits relative to the finger.
PROBE = {"remover": (40, 70), "brush": (40, 80), "drill": (70, 60)}


def scrub(lines, tool, targets, shot=None):
    dx, dy = PROBE[tool]
    lines.append(f"down {SLOTS[tool]} 60")
    lines.append("wait 0.1")
    for x, y in targets:
        fx, fy = x - dx, y - dy
        lines.append(f"glide {fx} {fy} 0.15")
        # About 60 move events on the target: more than the 51 a coat needs.
        lines.append(f"glide {fx + 2} {fy + 1} 0.5")
        lines.append(f"glide {fx} {fy} 0.5")
        if shot and (x, y) == targets[len(targets) // 2]:
            lines.append(f"shot {shot}")
    x, y = targets[-1]
    lines.append(f"up {x - dx} {y - dy}")
    lines.append("wait 0.8")


def script(patient):
    name, pick = PATIENTS[patient]
    frog = patient == 3
    coats = COATS_FROG if frog else COATS
    spots = SPOTS_FROG if frog else SPOTS
    L = [f"# Phase 1 with the {name}: every tool from the open bag, every coat, spot",
         "# and drop cleaned, braces fitted, then Next to phase 2.",
         "# Written by make-phase1-scripts.py.",
         "wait 1", "tap 531 133", "wait 2", "tap 512 160", "wait 2",
         f"tap {pick[0]} {pick[1]}", "wait 0.6",
         "# the slide in (1 s), then the bag opens by itself and the buttons fly out",
         "wait 3", "expect BAG OPEN: 1", f"shot phase1-{name}-dirty",
         "# green colour remover over the twelve green coats"]
    scrub(L, "remover", coats, f"phase1-{name}-polishing")
    L += ["expect TEETH OPACITY 0", "# brush over the yellow coats"]
    scrub(L, "brush", coats)
    L.append(f"shot phase1-{name}-white")
    L.append("# drill over the black spots (2 and 5 share a place)")
    scrub(L, "drill", spots, f"phase1-{name}-drilling")
    dx, dy = DROPS[patient]
    L += ["# tissue over the drop (grown by now)", f"down {SLOTS['tissue']} 60", "wait 0.1",
          f"glide {dx} {dy - 20} 0.3", f"glide {dx + 10} {dy - 25} 0.3", f"up {dx + 10} {dy - 25}", "wait 1",
          "# teeth brackets onto upper tooth 1", f"down {SLOTS['brackets']} 60", "wait 0.1"]
    tx, ty = coats[6]
    L += [f"glide {tx} {ty} 0.5", "wait 0.3", f"up {tx} {ty}", "wait 1", f"shot phase1-{name}-clean",
          "# Next, to phase 2: its build tells the host to hide the more button", "tap 945 384", "wait 2",
          "expect host: hideMore", f"shot phase1-{name}-phase2"]
    return "\n".join(L) + "\n"


for p, (name, _) in PATIENTS.items():
    with open(os.path.join(HERE, f"game-phase1-{name}.script"), "w") as f:
        f.write(script(p))
