#!/usr/bin/env python3
"""Writes two kinds of scripts for each patient:

- game-phase6-<patient>.script: phase 6 played the way a child would:
  every bottle poured into the mouth, one dropped beside it, the food menu
  opened and closed, three foods eaten (the first makes fire), then Menu
  back to patient selection.
- game-whole-<patient>.script: the game's acceptance run. From the splash
  through the main menu and patient selection, every phase as a child
  plays it, to the end of phase 6 and back to patient selection; then a
  second patient the same way. Each phase's part is taken from that
  phase's own play-through (game-phaseN-<patient>.script); a phase that has
  none yet is passed with its Next button.

Phase 3's germ is tapped wherever the random numbers have taken it
(`tap-picture`), so the scripts pass with any --seed. Run it again after a
phase's play-through changes; the scripts are committed:

    python3 tests/scripts/make-game-scripts.py
"""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
PATIENTS = {1: ("hippo", (268, 474)), 2: ("elephant", (753, 474)), 3: ("frog", (278, 194)), 4: ("giraffe", (733, 199))}
# Who comes second after each patient.
SECOND = {1: 2, 2: 3, 3: 4, 4: 1}
# The Next button of phases 1 to 4, and phase 5's at the left edge.
NEXT = {1: (945, 384), 2: (945, 384), 3: (945, 384), 4: (945, 384), 5: (120, 544)}
MENU = (120, 600)

# Phase 6: where the bottles stand after their entrance, the mouth's pour
# target (the frog's sits higher), the packet, the food grid, the close button.
BOTTLES = [(150, 100), (390, 100), (610, 100), (275, 70), (500, 70), (735, 70), (850, 100)]
TARGET = {False: (582, 304), True: (582, 409)}
PACKET = (900, 250)
FOODS = [(270, 530), (500, 530), (730, 530), (270, 400), (500, 400), (730, 400), (270, 230), (500, 230), (730, 230)]
CLOSE = (880, 634)  # the close button after it has grown and risen


def arrive(name):
    """From the main menu's play to the patient's first phase."""
    return ["wait 1", "tap 531 133", "wait 2", "tap 512 160", "wait 2",
            f"tap {PATIENTS[name][1][0]} {PATIENTS[name][1][1]}", "wait 0.6"]


def phase6(patient, shots=True):
    """Phase 6 from the moment its slide begins to the Menu press."""
    name = PATIENTS[patient][0]
    frog = patient == 3
    tx, ty = TARGET[frog]
    L = ["# phase 6: the bottles come up one by one, then the food packet lands",
         "expect host: hideMore", "wait 1.6"]
    if shots:
        L.append(f"shot phase6-{name}-bottles")
    L += ["wait 2"]
    for b, (x, y) in enumerate(BOTTLES, start=1):
        L += [f"# bottle {b} onto the mouth: it tips over and pours", f"down {x} {y}", "wait 0.1",
              f"expect BOTTLE_TAG:{b}", f"glide {tx} {ty} 0.4", f"up {tx} {ty}", "wait 1.5",
              f"expect TAG: {b}"]
        if shots and b == 2:
            L.append(f"shot phase6-{name}-pouring")
        L += ["wait 3.2"]
        if shots and b == 2:
            L.append(f"shot phase6-{name}-tongue2")
    L += ["# a bottle put down beside the mouth goes back to the row", "down 150 100", "wait 0.1",
          "glide 60 400 0.4", "up 60 400", "wait 0.5"]
    L += ["# the food menu: opened, closed, opened again", f"tap {PACKET[0]} {PACKET[1]}", "wait 2.2",
          'expect sound: play "btnpress.mp3"']
    if shots:
        L.append(f"shot phase6-{name}-food-menu")
    L += [f"tap {CLOSE[0]} {CLOSE[1]}", "wait 2"]
    for n in (1, 5, 9):
        fx, fy = FOODS[n - 1]
        L += [f"# food {n} into the mouth", f"tap {PACKET[0]} {PACKET[1]}", "wait 2.2", f"tap {fx} {fy}",
              f"expect FOOD TAG:{n}", "wait 3.2",
              # in the frame the food lands: "Eat.ogg", then the belch
              'expect sound: play "Belch 2.ogg"']
        if shots and n in (1, 5):
            L.append(f"shot phase6-{name}-{'fire' if n == 1 else 'puff'}")
        L += ["wait 2"]
    L += ["# Menu, back to patient selection", f"tap {MENU[0]} {MENU[1]}", "wait 1.5",
          "expect host: showInterstitialAd"]
    return L


def phase6_script(patient):
    name = PATIENTS[patient][0]
    L = [f"# Phase 6 with the {name}: every bottle poured, one put back, the food",
         "# menu opened and closed, three foods eaten, then Menu.",
         "# Written by make-game-scripts.py."]
    L += arrive(patient)[:-1]
    L += ["wait 4", "# through phases 1 to 5"]
    for n in range(1, 6):
        L += [f"tap {NEXT[n][0]} {NEXT[n][1]}"] + (["wait 2"] if n < 5 else [])
    L += phase6(patient)
    return "\n".join(L) + "\n"


def phase_part(n, patient):
    """Phase n's own play-through, from the frame it is entered to its Next
    press and the arrival in the following phase; or just its Next."""
    name = PATIENTS[patient][0]
    path = os.path.join(HERE, f"game-phase{n}-{name}.script")
    if not os.path.exists(path):
        # A phase without the patient's figure plays the same for everyone.
        path = os.path.join(HERE, f"game-phase{n}.script")
    if not os.path.exists(path):
        return [f"# phase {n}: passed with Next", "wait 3", f"tap {NEXT[n][0]} {NEXT[n][1]}"]
    lines = [l for l in open(path).read().splitlines() if l.strip()]
    # The play-through begins with the splash, the main menu and the
    # patient (three taps), then the Next of each phase before it.
    taps = 0
    start = None
    for i, line in enumerate(lines):
        if re.match(r"tap\s", line):
            taps += 1
            if taps == 3 + (n - 1):
                start = i + 1
                break
    if start is None:
        raise SystemExit(f"{path}: cannot find where phase {n} begins")
    part = lines[start:]
    # The script ends with its Next and a look at the following phase,
    # which goes: the following phase's own part begins with the wait for
    # its slide and its own checks.
    last_tap = max(i for i, line in enumerate(part) if re.match(r"tap\s", line))
    return [f"# phase {n}, from {os.path.basename(path)}"] + part[:last_tap + 1]


def whole_script(patient):
    second = SECOND[patient]
    L = [f"# The whole game with the {PATIENTS[patient][0]}, then the {PATIENTS[second][0]}: from the splash",
         "# through the main menu and patient selection, every phase as a child plays",
         "# it, to the end of phase 6 and back to patient selection.",
         "# Written by make-game-scripts.py from the phases' own play-throughs."]
    L += arrive(patient)
    for n in range(1, 6):
        L += phase_part(n, patient)
    L += phase6(patient, shots=True)
    # Patient selection again: the animals come in after 0.5 s.
    px, py = PATIENTS[second][1]
    L += [f"# the second patient, the {PATIENTS[second][0]}", "wait 0.6", f"tap {px} {py}", "wait 0.6"]
    for n in range(1, 6):
        L += phase_part(n, second)
    L += phase6(second, shots=False)
    L += ["# the back key from patient selection goes to the main menu", "back", "wait 0.5",
          "expect host: mainScreenTrue"]
    return L


def main():
    for p, (name, _) in PATIENTS.items():
        with open(os.path.join(HERE, f"game-phase6-{name}.script"), "w") as f:
            f.write(phase6_script(p))
        with open(os.path.join(HERE, f"game-whole-{name}.script"), "w") as f:
            f.write("\n".join(whole_script(p)) + "\n")


main()
