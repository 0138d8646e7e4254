#!/usr/bin/env python3
"""Writes game-phase3-<patient>.script: phase 3 played the way a child
would, from the splash through phases 1 and 2 to phase 3 and on to phase 4,
for each patient: the tongue scrubbed clean, the injection given, the shock
used, the bug killer aimed at the mouth and the germ tapped as it wanders.

The germ goes where the random numbers take it, so the scripts tap it
where it stands at that moment (`tap-picture`): they pass with any --seed.
Run it again after the phase's play changes:

    python3 tests/scripts/make-phase3-scripts.py
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PATIENTS = {1: ("hippo", (268, 474)), 2: ("elephant", (753, 474)), 3: ("frog", (278, 194)), 4: ("giraffe", (733, 199))}
SLOTS = {"cleaner": 300, "injection": 460, "shock": 620, "bugkiller": 780}
# The tongue and its dirt; the cleaner's blade lies 100 points left of the
# finger and 50 above it (133.3 and 37.5 units).
TONGUE = {1: (312, 177), 2: (312, 177), 3: (312, 271), 4: (312, 177)}
# The injection's spot; the needle's tip lies 50 units below the finger.
HINT = {1: (384, 312), 2: (384, 312), 3: (384, 397), 4: (384, 312)}
SPRAY_TARGET = {1: (350, 400), 2: (430, 200), 3: (430, 400), 4: (350, 400)}
CRY = {1: "Frog Hippo.m4a", 2: "Girrafe Elephant Aauch.m4a", 3: "Frog Hippo.m4a", 4: "Girrafe Elephant Aauch.m4a"}
# Whichever germ is out, wherever it is: a tap bursts it, germ 3 half a
# second later, the others at once.
GERM_TAP = ["# the germ wanders where the random numbers take it: tap it where it is",
            "tap-picture Germs1.png Germs2.png Germs3.png", "wait 0.6",
            'expect sound: play "GermsMoveKill.ogg" id']


def script(patient):
    name, pick = PATIENTS[patient]
    tx, ty = TONGUE[patient]
    fx, fy = round(tx + 133.3), round(ty - 37.5)
    hx, hy = HINT[patient]
    sx, sy = SPRAY_TARGET[patient]
    # An expect sees only the lines written after the previous one, so lines
    # written in the same frame get one expect between them.
    L = [f"# Phase 3 with the {name}: the tongue scrubbed clean, the injection given,",
         "# the shock used, the bug killer aimed and the germ tapped as it wanders,",
         "# then Next to phase 4. Written by make-phase3-scripts.py.",
         "wait 1", "tap 531 133", "wait 2", "tap 512 160", "wait 2",
         f"tap {pick[0]} {pick[1]}", "wait 3.6", "expect BAG OPEN: 1",
         "# Next twice: phase 2, then phase 3; its bag opens by itself after 1 s",
         "tap 945 384", "wait 2", "tap 945 384", "wait 1.1", "expect host: hideMore", "wait 2.5",
         f"dump phase3-{name}", "# after the patient's blink", "wait 0.6", f"shot phase3-{name}-dirty",
         "# the cleaner over the tongue: 51 scrubs take the dirt away",
         f"down {SLOTS['cleaner']} 60", "wait 0.1", 'expect sound: play "scrab.ogg" loop id',
         f"glide {fx} {fy} 0.3", f"glide {fx + 30} {fy + 20} 0.4", f"shot phase3-{name}-scrubbing",
         f"glide {fx - 20} {fy - 10} 0.4", f"glide {fx} {fy} 0.4", f"up {fx} {fy}",
         "expect sound: stop all", "wait 1", f"shot phase3-{name}-clean",
         "# the injection, pushed into its spot from the right",
         f"down {SLOTS['injection']} 60", "wait 0.1", f"glide {hx + 160} {hy + 110} 0.4",
         f"shot phase3-{name}-injection-aim", f"glide {hx} {hy + 50} 0.5",
         "expect INJECTION STATRED", "wait 1.2",
         f"shot phase3-{name}-injecting", f"up {hx} {hy + 50}", "wait 1.8", "expect sound: stop all",
         f"shot phase3-{name}-injected", "wait 1",
         "# the shock: it crackles and the patient shakes with its eyes shut",
         f"down {SLOTS['shock']} 60", "wait 0.1", 'expect sound: play "Electricity_Shock.ogg" loop id',
         "glide 520 420 0.4", "glide 480 380 0.6", f"shot phase3-{name}-shocking", "up 480 380",
         "expect SHOCK tag=1", "wait 1",
         "# the bug killer brought beside the mouth, then onto its target",
         f"down {SLOTS['bugkiller']} 60", "wait 0.1", 'expect sound: play "Nose Spray.acc" loop id',
         f"glide {sx + 220} {sy} 0.5", f"move {sx} {sy}", "wait 1", f"shot phase3-{name}-spraying",
         f"up {sx} {sy}", "wait 2",
         "# 3 s after the hit the germ jumps out of the mouth with its crawl",
         'expect sound: play "GermsMove.ogg" loop id', "wait 0.4", f"shot phase3-{name}-germ-out",
         "# it wanders every 2 s, always on the screen and clear of the buttons;",
         "# the finger waits for its second wandering and taps it where it starts",
         "wait 1.65", "expect GERMS ", "wait 2", "expect GERMS ", f"shot phase3-{name}-germ"]
    L += GERM_TAP + ["wait 0.2", f"shot phase3-{name}-burst", "wait 1.5"]
    L += ["# Next, to phase 4",
          "tap 945 384", "wait 2", "expect host: hideMore",
          f"shot phase3-{name}-phase4"]
    return "\n".join(L) + "\n"


def main():
    for p, (name, _) in PATIENTS.items():
        with open(os.path.join(HERE, f"game-phase3-{name}.script"), "w") as f:
            f.write(script(p))


main()
