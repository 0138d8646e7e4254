#!/usr/bin/env python3
"""Writes Classes/shell/ScenePictureTable.cpp: for every scene of the chain,
the pictures that are asked for while it runs (its own, loaded as it plays,
those of the scene it builds next and of the transition to it), common to every patient and each
patient's own. The game decodes them ahead when the scene has taken over.

  tests/scripts/make-scene-pictures.py BUILD_DIR

It plays the four whole-game scripts headless with AD_TRACE_PICTURES set,
which logs every picture the cache has to decode and every scene that takes
over (and decodes nothing ahead). Only visits that went on forward count:
a way back to a menu is not prepared for. Run it again when a scene's
pictures change.
"""

import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCENES = ["SplashActivity", "MainScreen", "LevelScreen", "HelloWorld", "Tongue_View", "Toungue_Cleaner",
          "Toungue_Treatment", "Phase5", "Phase6"]
IDS = {"SplashActivity": "Splash", "MainScreen": "MainMenu", "LevelScreen": "PatientSelection",
       "HelloWorld": "Phase1", "Tongue_View": "Phase2", "Toungue_Cleaner": "Phase3",
       "Toungue_Treatment": "Phase4", "Phase5": "Phase5", "Phase6": "Phase6"}
# Where each scene leads forward: only visits that went on there count
# (a way back, to the menu or to patient selection, is not prepared for).
FORWARD = {"SplashActivity": "MainScreen", "MainScreen": "LevelScreen", "LevelScreen": "HelloWorld",
           "HelloWorld": "Tongue_View", "Tongue_View": "Toungue_Cleaner", "Toungue_Cleaner": "Toungue_Treatment",
           "Toungue_Treatment": "Phase5", "Phase5": "Phase6", "Phase6": "LevelScreen"}
PATIENT = re.compile(r"^[Cc]har([1-4])_")


def trace(build, patient, tmp):
    log = os.path.join(tmp, patient + ".log")
    data = os.path.join(tmp, "data-" + patient)
    subprocess.run([os.path.join(build, "animal-dentist"), "--headless", "--strict", "--seed", "1",
                    "--resources", os.path.join(build, "Resources"), "--data", data, "--shots", tmp,
                    "--log", log, "--script",
                    os.path.join(ROOT, "tests", "scripts", "game-whole-%s.script" % patient)],
                   env=dict(os.environ, AD_TRACE_PICTURES="1"), check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    segments = []  # (scene, [pictures])
    with open(log) as f:
        for line in f:
            if "TRACE scene " in line:
                # A scene's pictures are decoded ahead once it has taken
                # over: what its transition in asks for is the scene
                # before's to fetch.
                scene = line.split("TRACE scene ", 1)[1].strip()
                if not scene.startswith("transition>") and (not segments or segments[-1][0] != scene):
                    segments.append((scene, []))
            elif "TRACE picture " in line and segments:
                segments[-1][1].append(line.split("TRACE picture ", 1)[1].strip().split(" ", 1)[1])
    return [seg for seg, after in zip(segments, segments[1:]) if FORWARD[seg[0]] == after[0]]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = sys.argv[1]
    per = {s: {} for s in SCENES}  # scene -> patient (0: none) -> set
    with tempfile.TemporaryDirectory() as tmp:
        for patient in ("hippo", "elephant", "frog", "giraffe"):
            for scene, pictures in trace(build, patient, tmp):
                found = {int(m.group(1)) for m in map(PATIENT.match, pictures) if m}
                who = found.pop() if len(found) == 1 else 0
                per[scene].setdefault(who, set()).update(pictures)
    lines = ["// Written by tests/scripts/make-scene-pictures.py from the whole-game runs;",
             "// run it again when a scene's pictures change.",
             '#include "shell/ScenePictures.h"', "", "namespace ScenePictures {", "",
             "const std::vector<Entry>& table() {", "    static const std::vector<Entry> entries = {"]
    for scene in SCENES:
        sets = per[scene]
        patients = [p for p in sets if p]
        common = set.intersection(*(sets[p] for p in patients)) if patients else set()
        common |= sets.get(0, set())
        lines.append('        {SceneId::%s, "%s",' % (IDS[scene], scene))
        lines.append("         {%s}," % ", ".join('"%s"' % n for n in sorted(common)))
        own = []
        for p in (1, 2, 3, 4):
            own.append("{%s}" % ", ".join('"%s"' % n for n in sorted(sets.get(p, set()) - common)))
        lines.append("         {{%s}}}," % ", ".join(own))
    lines += ["    };", "    return entries;", "}", "", "}  // namespace ScenePictures", ""]
    out = os.path.join(ROOT, "Classes", "shell", "ScenePictureTable.cpp")
    with open(out, "w") as f:
        f.write("\n".join(lines))
    subprocess.run(["clang-format", "-i", out], check=False)
    print("wrote", out)


if __name__ == "__main__":
    main()
