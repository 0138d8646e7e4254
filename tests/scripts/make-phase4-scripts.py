#!/usr/bin/env python3
"""Writes game-phase4-<patient>.script: phase 4 played the way a child
would, for each patient: every pimple burnt, the freshener sprayed, the
temperature taken, the plaster laid, painted in three colours and shown
on the tongue, then scraped away with the scissors, and Next to phase 5.
Run it again after the phase's layout changes; the scripts are committed."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PATIENTS = {1: ("hippo", (268, 474)), 2: ("elephant", (753, 474)), 3: ("frog", (278, 194)), 4: ("giraffe", (733, 199))}
NEXT = (965, 400)

PIMPLES = [(170, 200), (200, 140), (300, 200)]
WOUND = (262, 200)
LAID = (228, 177)
FROG_RISE = 95  # the frog's wound and pimples sit higher (pimples 105)
LASER_PROBE = (-180, 40)
PLASTER_PROBE = (-50, 0)
SLOTS = {"laser": 300, "freshener": 460, "thermometer": 620, "plaster": 780}
# The drawing view: bottles 1 and 6..10 down the sides, the buttons along the bottom.
BOTTLES = {1: (250, 600), 3: (250, 400), 8: (800, 400)}
ERASER, RIGHT, SCISSORS = (400, 150), (550, 150), (700, 150)


def script(patient):
    name, pick = PATIENTS[patient]
    frog = patient == 3
    pimples = [(x, y + (105 if frog else 0)) for x, y in PIMPLES]
    wound = (WOUND[0], WOUND[1] + (FROG_RISE if frog else 0))
    laid = (LAID[0], 272 if frog else LAID[1])
    L = [f"# Phase 4 with the {name}: every pimple burnt, the freshener sprayed, the",
         "# temperature taken, the plaster laid, painted and shown on the tongue,",
         "# then scraped away, and Next to phase 5.",
         "# Written by make-phase4-scripts.py.",
         "wait 1", "tap 531 133", "wait 2", "tap 512 160", "wait 2",
         f"tap {pick[0]} {pick[1]}", "wait 4",
         "# through phases 1 to 3", f"tap {NEXT[0]} {NEXT[1]}", "wait 2", f"tap {NEXT[0]} {NEXT[1]}", "wait 2",
         f"tap {NEXT[0]} {NEXT[1]}",
         "expect PIMPLE PARTICLE CREATED",
         "# the slide in (1 s), then the bag opens by itself", "wait 3.5", f"shot phase4-{name}-start",
         "# the laser's beam over the three pimples", f"down {SLOTS['laser']} 60", "wait 0.1",
         'expect sound: play "Laser.ogg" loop']
    for i, (x, y) in enumerate(pimples):
        fx, fy = x - LASER_PROBE[0], y - LASER_PROBE[1]
        L += [f"glide {fx} {fy} 0.3", f"glide {fx + 3} {fy + 2} 0.2"]
        if i == 1:
            L.append(f"shot phase4-{name}-laser")
    L += ["expect plaster tag laser: 0", f"up {fx + 3} {fy + 2}", "expect sound: stop", "wait 1.2",
          f"shot phase4-{name}-pimples-gone",
          "# the freshener sprayed over the mouth", f"down {SLOTS['freshener']} 60", "wait 0.1",
          'expect sound: play "Spray.acc" loop',
          "glide 520 300 0.3", "glide 600 380 0.4", f"shot phase4-{name}-spray", "up 600 380",
          "expect plaster tag freshner: 0", "wait 1",
          "# the thermometer: the hint beside the wound, then the reading spot", f"down {SLOTS['thermometer']} 60",
          "wait 0.1", "glide 480 300 0.3", f"shot phase4-{name}-thermometer", "glide 300 200 0.3",
          'expect sound: play "Thermometer.ogg" loop', "wait 1.5", f"shot phase4-{name}-reading", "up 300 200", "wait 2.5", "expect sound: stop all", f"shot phase4-{name}-temperature",
          "# the plaster onto the wound"]
    fx, fy = wound[0] - PLASTER_PROBE[0], wound[1] - PLASTER_PROBE[1]
    L += [f"down {SLOTS['plaster']} 60", "wait 0.1", f"glide {fx + 150} {fy + 60} 0.3", f"glide {fx} {fy} 0.3",
          "expect PLASTER TAG (moved): 2", f"up {fx} {fy}", "wait 0.5", f"shot phase4-{name}-plaster",
          "# a tap on the plaster opens the drawing view", f"tap {laid[0]} {laid[1]}", "expect visible", "wait 2", f"shot phase4-{name}-view",
          "# three colours over the plaster"]
    for i, (bottle, (bx, by)) in enumerate(BOTTLES.items()):
        y = 360 + 25 * i
        L += [f"tap {bx} {by}", f"expect TAG :{bottle - 1}", "wait 0.3",
              f"down 430 {y}", f"glide 440 {y} 0.1", f"glide 600 {y + 20} 0.6", f"glide 450 {y + 30} 0.6",
              f"up 450 {y + 30}", "wait 0.2"]
    L += [f"shot phase4-{name}-design", "# Right puts the design on the tongue", f"tap {RIGHT[0]} {RIGHT[1]}",
          "wait 1", f"shot phase4-{name}-designed",
          "# open it again and scrape the plaster away with the scissors", f"tap {laid[0]} {laid[1]}",
          "expect Open menu falg:0", "wait 2", f"down {SCISSORS[0]} {SCISSORS[1]}",
          # the "SCISSOR BUTTON" line comes with the sound; one expect sees both
          'expect sound: play "Scissor.ogg" loop',
          "glide 512 384 0.3"]
    for _ in range(3):
        L += ["glide 560 400 0.3", "glide 470 370 0.3"]
    L += [f"shot phase4-{name}-scraped", "up 470 370", "expect not vivisblr",
          f"tap {RIGHT[0]} {RIGHT[1]}", "wait 1", f"shot phase4-{name}-done",
          "# Next, to phase 5", f"tap {NEXT[0]} {NEXT[1]}", "wait 2", "expect host: hideMore",
          f"shot phase4-{name}-phase5"]
    return "\n".join(L) + "\n"


for p, (name, _) in PATIENTS.items():
    with open(os.path.join(HERE, f"game-phase4-{name}.script"), "w") as f:
        f.write(script(p))
