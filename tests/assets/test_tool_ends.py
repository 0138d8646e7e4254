"""Held tools of phases 2 to 5 work where they look as if they work.

A scene holds each tool picture at an offset from the finger and its probe
(or its particles, for the sprays) at another. For every tool the probe's
place inside the built picture is worked out from those two offsets, the
picture's scale k and its turn, and the picture must be opaque there: the
tool's working end is drawn on its probe, not beside it.

The offsets come from the phases' placement tables: (dX, dY) in reference
units, that is 0.75 dX and 4/3 dY points on the 768 x 1024 window, or in
points where marked. Run with AD_RESOURCES_DIR set to a built Resources
folder.
"""

import math
import os
import subprocess
import sys
import unittest

SOURCE_DIR = os.environ.get("AD_SOURCE_DIR", os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..")))
RESOURCES = os.environ.get("AD_RESOURCES_DIR", os.path.join(SOURCE_DIR, "build", "Resources"))

K = (768 / 1024 + 1024 / 768) / 2


def read_rgba(name):
    """(width, height, RGBA bytes) of a built picture."""
    path = os.path.join(RESOURCES, name)
    probe = subprocess.run(["ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                            "stream=width,height", "-of", "csv=p=0", path],
                           capture_output=True, text=True, check=True).stdout
    w, h = (int(v) for v in probe.strip().split(","))
    data = subprocess.run(["ffmpeg", "-nostdin", "-loglevel", "error", "-i", path, "-f", "rawvideo",
                           "-pix_fmt", "rgba", "-"], capture_output=True, check=True).stdout
    assert len(data) == w * h * 4, name
    return w, h, data


def place_in_picture(size, picture_at, rotation, probe_at):
    """Pixel (x right, y down) of the picture under the probe: the picture's
    centre is `picture_at` and the probe `probe_at` points from the finger
    (y up); the picture is shown at scale k, turned `rotation` degrees
    clockwise."""
    w, h = size
    dx, dy = probe_at[0] - picture_at[0], probe_at[1] - picture_at[1]
    a = math.radians(rotation)
    # Undo the clockwise turn: turn the screen offset anticlockwise.
    lx = dx * math.cos(a) - dy * math.sin(a)
    ly = dx * math.sin(a) + dy * math.cos(a)
    return (w / 2 + lx / K, h / 2 - ly / K)


def alpha_near(picture, at, reach):
    """The highest alpha within `reach` pixels of `at` (0 off the picture)."""
    w, h, data = picture
    best = 0
    r = int(math.ceil(reach))
    for y in range(int(at[1]) - r, int(at[1]) + r + 1):
        for x in range(int(at[0]) - r, int(at[0]) + r + 1):
            if 0 <= x < w and 0 <= y < h and math.hypot(x + 0.5 - at[0], y + 0.5 - at[1]) <= reach:
                best = max(best, data[(y * w + x) * 4 + 3])
    return best


# The held pictures and where their working ends must lie come from the
# phases' placement tables (Classes/phases/<phase>/placement.json), the same
# tables the game places its tools and probes from and the art is drawn
# for: a tool whose probe moves in the table without its art moving with it
# fails here. (Whether the table still holds the places the game's tools
# work at is the business of the phases' own probe tests, which write those
# places down.) The probe offset is the probe's centre, or where the spray's
# particles (which the scene tests instead of a probe) come out. The shock,
# the bandage, the thermometer and phase 6's bottles touch with their own
# box.
sys.path.insert(0, os.path.join(SOURCE_DIR, "assets", "lib"))
import placement  # noqa: E402

TABLES = {phase: placement.load(phase) for phase in (2, 3, 4, 5)}

# phase, tool, picture, picture offset, turn (degrees clockwise), probe
# offset, what lies there; offsets in points from the finger.
TOOLS = [(phase, e["tool"], name, table.offset(e["heldAt"]), e["turn"], table.offset(e["end"]), e["what"])
         for phase, table in TABLES.items() for e in table.working_ends() for name in e["pictures"]]

# Pictures held together that must touch: the laser's beam leaves its tip.
TOUCHING = [(phase, t["tool"], (t["a"][0], table.offset(t["a"][1])), (t["b"][0], table.offset(t["b"][1])))
            for phase, table in TABLES.items() for t in table.touching()]


def solid_overlap(a, a_at, b, b_at):
    """How many solid pixels of picture a lie on solid pixels of picture b,
    both held unturned at their offsets from the finger."""
    (aw, ah, ad), (bw, bh, bd) = a, b
    shift_x, shift_y = (a_at[0] - b_at[0]) / K, -(a_at[1] - b_at[1]) / K
    count = 0
    for y in range(ah):
        for x in range(aw):
            if ad[(y * aw + x) * 4 + 3] < 200:
                continue
            bx, by = int(x - aw / 2 + shift_x + bw / 2), int(y - ah / 2 + shift_y + bh / 2)
            if 0 <= bx < bw and 0 <= by < bh and bd[(by * bw + bx) * 4 + 3] >= 200:
                count += 1
    return count


class ToolEndsTest(unittest.TestCase):
    def test_every_table_names_its_held_pictures(self):
        # An empty or misread table would let the checks below pass on nothing.
        for phase, table in TABLES.items():
            with self.subTest(phase=phase):
                self.assertTrue(table.working_ends())
                for e in table.working_ends():
                    for name in e["pictures"]:
                        self.assertTrue(os.path.exists(os.path.join(RESOURCES, name)), name)

    def test_every_working_end_lies_on_its_probe(self):
        for phase, tool, name, picture_at, turn, probe_at, end in TOOLS:
            with self.subTest(phase=phase, tool=tool, picture=name):
                picture = read_rgba(name)
                at = place_in_picture(picture[:2], picture_at, turn, probe_at)
                # Within 4 points of the probe's centre, the tool is solid.
                self.assertGreaterEqual(alpha_near(picture, at, 4 / K), 200,
                                        "%s: %s is not at pixel (%.0f, %.0f) of %dx%d"
                                        % (name, end, at[0], at[1], picture[0], picture[1]))

    def test_pictures_held_together_touch(self):
        for phase, tool, (a, a_at), (b, b_at) in TOUCHING:
            with self.subTest(phase=phase, tool=tool, pictures=(a, b)):
                self.assertGreater(solid_overlap(read_rgba(a), a_at, read_rgba(b), b_at), 20)

    def test_the_place_maths_on_a_known_case(self):
        # A 100 x 60 picture held 10 points right of the finger, turned a
        # quarter clockwise, with the probe 20 points above the finger: the
        # probe is 10 points left of and 20 above the picture's centre on
        # screen; in the upright picture that is 20 points left of its
        # centre and 10 below it.
        x, y = place_in_picture((100, 60), (10, 0), 90, (0, 20))
        self.assertAlmostEqual(x, 50 - 20 / K, places=4)
        self.assertAlmostEqual(y, 30 + 10 / K, places=4)


if __name__ == "__main__":
    unittest.main()
