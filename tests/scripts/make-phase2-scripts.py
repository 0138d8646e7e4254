#!/usr/bin/env python3
"""Writes game-phase2-<patient>.script: phase 2 played the way a child
would, for each patient: from the splash through phase 1's Next, every germ
tapped, every fork pulled out, the pain cooled away, every injury sprayed
white, the tongue watered and dried, a bandage with a different design on
each injury, then Next to phase 3. Run it again after the phase's layout
changes; the scripts are committed."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PATIENTS = {1: ("hippo", (268, 474)), 2: ("elephant", (753, 474)), 3: ("frog", (278, 194)), 4: ("giraffe", (733, 199))}
SLOTS = {"ice": 300, "spray": 460, "water": 620, "dryer": 780, "bandage": 940}

GERMS = [(422, 270), (282, 250), (312, 180), (182, 120)]
GERMS_FROG = [(422, 355), (282, 355), (312, 300), (182, 225)]
FORKS = [(242, 227), (114, 210), (232, 180)]
FORKS_FROG = [(242, 310), (114, 290), (232, 260)]
PAIN = {1: (202, 350), 2: (202, 350), 3: (215, 420), 4: (202, 350)}
INJURIES = {1: [(300, 460), (600, 460), (752, 384)], 2: [(175, 460), (600, 400), (752, 384)],
            3: [(225, 460), (800, 460), (752, 384)], 4: [(300, 460), (600, 460), (752, 384)]}
TONGUE_TARGET = {1: (552, 250), 2: (552, 250), 3: (552, 320), 4: (552, 250)}
WET_PUDDLE = {1: (462, 250), 2: (462, 250), 3: (462, 330), 4: (462, 250)}
# Each patient gets three different designs of the ten.
DESIGNS = {1: (2, 5, 9), 2: (3, 7, 10), 3: (1, 6, 8), 4: (4, 7, 9)}
DESIGN_ROWS = {d: (284 + 120 * ((d - 1) % 5), 484 if d <= 5 else 284) for d in range(1, 11)}
# Where each tool's working end sits relative to the finger.
ICE_PROBE = (0, 50)
SPRAY_MIST = (140, 80)
WATER_PROBE = (-150, 0)
DRYER_PROBE = (-100, 0)


def script(patient):
    name, pick = PATIENTS[patient]
    frog = patient == 3
    germs = GERMS_FROG if frog else GERMS
    forks = FORKS_FROG if frog else FORKS
    L = [f"# Phase 2 with the {name}: every germ tapped, every fork pulled out, the pain",
         "# cooled away, every injury sprayed white, the tongue watered and dried, a",
         "# bandage on each injury with a different design, then Next to phase 3.",
         "# Written by make-phase2-scripts.py.",
         "wait 1", "tap 531 133", "wait 2", "tap 512 160", "wait 2", f"tap {pick[0]} {pick[1]}", "wait 4",
         "# phase 1's Next: the slide in (1 s), then phase 2's bag opens by itself",
         "tap 945 384", "wait 3", 'expect sound: play "GermsMove.ogg" loop id', f"dump phase2-{name}",
         f"shot phase2-{name}-start",
         "# the germs, each tapped and blasted 0.1 s later"]
    for g, (x, y) in enumerate(germs, 1):
        # One expect per burst of lines: the blast's log line, its sound, and
        # for the last germ the stop of every effect (the crawl with them).
        L += [f"tap {x} {y}", "wait 0.3",
              {1: "expect GERMS1", 2: "expect GERMS2", 3: 'expect sound: play "GermsMoveKill.ogg" id',
               4: "expect sound: stop all"}[g]]
        if g == 2:
            L.append(f"shot phase2-{name}-germ-burst")
    L += ["wait 1.5", "# the forks, pulled up until they come out, carried off and let go"]
    for i, (x, y) in enumerate(forks, 1):
        L += [f"down {x} {y}", f"glide {x} {y + 25} 0.3", f"glide {x} {y + 60} 0.3",
              'expect sound: play "Fork_Removing.ogg" id']
        if i == 1:
            L.append(f"shot phase2-{name}-fork-out")
        L += [f"glide {x + 60} {y + 120} 0.3", f"up {x + 60} {y + 120}", "wait 0.3"]
        if i == 1:
            L.append(f"shot phase2-{name}-fork-falling")
        L.append("wait 2.5")
    px, py = PAIN[patient]
    fx, fy = px - ICE_PROBE[0], py - ICE_PROBE[1]
    L += ["# the ice over the pain mark: about a hundred moves on it",
          f"down {SLOTS['ice']} 60", "wait 0.1", 'expect sound: play "Particle.ogg" loop id',
          f"glide {fx} {fy} 0.4", "expect sound: resume id", f"glide {fx + 8} {fy + 4} 0.5"]
    L += [f"shot phase2-{name}-icing", f"glide {fx} {fy} 0.6", f"glide {fx + 6} {fy - 4} 0.6",
          "# the mark gone: the ice's loop is paused", "expect sound: pause id",
          f"up {fx + 6} {fy - 4}", "wait 1", f"shot phase2-{name}-pain-gone",
          "# the spray's mist over the three injuries",
          f"down {SLOTS['spray']} 60", "wait 0.1", 'expect sound: play "Spray.acc" loop id']
    for i, (x, y) in enumerate(INJURIES[patient], 1):
        mx, my = x - SPRAY_MIST[0], y - SPRAY_MIST[1]
        L += [f"glide {mx} {my} 0.4", f"glide {mx + 4} {my + 2} 0.3"]
        if i == 2:
            L.append(f"shot phase2-{name}-spraying")
    L += [f"up {mx + 4} {my + 2}", "expect sound: stop all", "wait 1", f"shot phase2-{name}-white"]
    tx, ty = TONGUE_TARGET[patient]
    wx, wy = tx - WATER_PROBE[0], ty - WATER_PROBE[1]
    L += ["# the water over the tongue", f"down {SLOTS['water']} 60", "wait 0.1",
          'expect sound: play "Shower.m4a" loop id',
          f"glide {wx} {wy} 0.4", "expect water spray touched pixel 3", f"glide {wx + 3} {wy + 2} 0.6",
          f"shot phase2-{name}-watering", f"up {wx + 3} {wy + 2}", "expect sound: stop all", "wait 2.5",
          f"shot phase2-{name}-wet"]
    ux, uy = WET_PUDDLE[patient]
    dx, dy = ux - DRYER_PROBE[0], uy - DRYER_PROBE[1]
    L += ["# the dryer over the puddle", f"down {SLOTS['dryer']} 60", "wait 0.1",
          'expect sound: play "Dryer.m4a" loop id',
          f"glide {dx} {dy} 0.4", f"glide {dx + 3} {dy + 2} 0.4", f"shot phase2-{name}-drying",
          f"up {dx + 3} {dy + 2}", "wait 1.7", f"shot phase2-{name}-dry",
          "# a bandage on each injury, each with its own design from the tray"]
    for n, (i, d) in enumerate(zip((3, 2, 1), DESIGNS[patient])):
        x, y = INJURIES[patient][i - 1]
        sx, sy = DESIGN_ROWS[d]
        L += [f"down {SLOTS['bandage']} 60", "wait 0.1", f"glide {x} {y} 0.5",
              'expect sound: play "BandaidAdd.ogg" id', "wait 0.1", f"up {x} {y}", "wait 0.6"]
        if n == 0:
            L.append(f"shot phase2-{name}-tray")
        L += [f"tap {sx} {sy}", "expect BANDAGES TOUCHED, BANDAGE TAG:0", "wait 0.3",
              "expect EMPTY BUTTON JELLY, BANDAGE TAG:0", "wait 1.7"]
    L += [f"shot phase2-{name}-bandaged", "# ten seconds later the bandages come off, the injuries healed",
          "wait 9", 'expect sound: play "Bandaid Removing.ogg" id', f"shot phase2-{name}-healed",
          "# Next, to phase 3", "tap 945 384", 'expect sound: play "Click.ogg" id', "wait 2", f"shot phase2-{name}-phase3"]
    return "\n".join(L) + "\n"


for p, (name, _) in PATIENTS.items():
    with open(os.path.join(HERE, f"game-phase2-{name}.script"), "w") as f:
        f.write(script(p))
