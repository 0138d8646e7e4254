"""The phases' placement tables: one JSON file per phase
(Classes/phases/<folder>/placement.json) that the game's code, the asset
generator and the tool-end test all read.

A table holds
  "offsets":      name -> [dX, dY] in reference units from the finger, or
                  {"points": [dx, dy]} in window points;
  "values":       name -> a number (probe sides in points, turns in degrees
                  clockwise, limits in reference units);
  "texts":        name -> a text (sounds);
  "workingEnds":  the held pictures whose working end must lie on a probe:
                  {"tool", "pictures", "heldAt", "turn", "end", "what"},
                  "heldAt" and "end" naming offsets ("" for the finger);
  "touching":     pictures held together that must touch:
                  {"tool", "a": [picture, offset], "b": [picture, offset]}.
Keys starting with "_" are comments.

Run as a program it writes the C++ header of one table:
    placement.py TABLE.json OUT.h NAMESPACE
"""

import json
import os
import sys

SOURCE_DIR = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PHASE_FOLDERS = {1: "teeth", 2: "tongue_care", 3: "tongue_cleaning", 4: "tongue_treatment",
                 5: "mouth_inspection", 6: "feeding"}


def table_path(phase):
    return os.path.join(SOURCE_DIR, "Classes", "phases", PHASE_FOLDERS[phase], "placement.json")


class Placement:
    def __init__(self, data, phase=None):
        self.phase = phase
        self.data = data
        self.offsets = data.get("offsets", {})
        self.values = data.get("values", {})
        self.texts = data.get("texts", {})

    def offset(self, name):
        """The named offset in window points (x right, y up) on the
        768 x 1024 window; "" is the finger itself."""
        if not name:
            return (0.0, 0.0)
        o = self.offsets[name]
        if isinstance(o, dict):
            return tuple(float(v) for v in o["points"])
        return (o[0] * 0.75, o[1] * 4.0 / 3.0)

    def value(self, name):
        return self.values[name]

    def text(self, name):
        return self.texts[name]

    def working_ends(self):
        return [dict(e) for e in self.data.get("workingEnds", [])]

    def touching(self):
        return [dict(t) for t in self.data.get("touching", [])]


def load_file(path, phase=None):
    with open(path, encoding="utf-8") as f:
        return Placement(json.load(f), phase)


def load(phase):
    return load_file(table_path(phase), phase)


def _cpp_text(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def _cpp_number(v):
    text = repr(float(v))
    return text + "f"


def header(placement, namespace, source_name):
    lines = ["#pragma once",
             "// Written by assets/lib/placement.py from %s; edit that file." % source_name,
             '#include "phases/common/ToolKit.h"',
             "",
             "namespace placement::%s {" % namespace,
             ""]
    for name, o in placement.offsets.items():
        if name.startswith("_"):
            continue
        if isinstance(o, dict):
            dx, dy = o["points"]
            lines.append("inline constexpr kit::Offset k%s{%s, %s, kit::Offset::Units::Points};"
                         % (name, _cpp_number(dx), _cpp_number(dy)))
        else:
            lines.append("inline constexpr kit::Offset k%s{%s, %s};" % (name, _cpp_number(o[0]), _cpp_number(o[1])))
    for name, v in placement.values.items():
        if not name.startswith("_"):
            lines.append("inline constexpr float k%s = %s;" % (name, _cpp_number(v)))
    for name, t in placement.texts.items():
        if not name.startswith("_"):
            lines.append("inline constexpr const char* k%s = %s;" % (name, _cpp_text(t)))
    lines += ["", "}  // namespace placement::%s" % namespace, ""]
    return "\n".join(lines)


def write_atomically(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return  # unchanged: nothing that includes it rebuilds
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)


def main(argv):
    if len(argv) != 4:
        sys.exit("usage: placement.py TABLE.json OUT.h NAMESPACE")
    source, out, namespace = argv[1:]
    rel = os.path.relpath(source, SOURCE_DIR)
    write_atomically(out, header(load_file(source), namespace, rel))


if __name__ == "__main__":
    main(sys.argv)
