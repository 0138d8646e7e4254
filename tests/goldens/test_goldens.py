"""goldens.py on small made-up runs: a shot like its golden passes, one
with two swapped patches fails and gets its diff beside it, noise within
the tolerance passes, and accept makes the run's shots the goldens."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAM = os.path.join(HERE, "goldens.py")


def make_shot(path, patches):
    """A 768 x 1024 picture: grey, with coloured squares (x, y, size, rgb)."""
    w, h = 768, 1024
    data = bytearray([90] * (w * h * 3))
    for x0, y0, size, rgb in patches:
        for y in range(y0, y0 + size):
            for x in range(x0, x0 + size):
                data[3 * (y * w + x):3 * (y * w + x) + 3] = bytes(rgb)
    subprocess.run(["ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb24",
                    "-s", f"{w}x{h}", "-i", "-", "-frames:v", "1", path], input=bytes(data), check=True)


PINK, GREEN = (236, 80, 150), (60, 190, 90)
ICONS = [(600, 700, 100, PINK), (600, 850, 100, GREEN)]
SWAPPED = [(600, 700, 100, GREEN), (600, 850, 100, PINK)]


class Goldens(unittest.TestCase):
    def run_program(self, goldens, verb, shots):
        env = dict(os.environ, AD_GOLDENS_DIR=goldens)
        return subprocess.run([sys.executable, PROGRAM, verb, shots, "game-whole-test"], env=env,
                              capture_output=True, text=True, check=False)

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.goldens = os.path.join(self.tmp.name, "goldens")
        self.shots = os.path.join(self.tmp.name, "shots")
        os.makedirs(self.goldens)
        os.makedirs(self.shots)
        with open(os.path.join(self.goldens, "shots.txt"), "w") as f:
            f.write("# test\ngame-whole-test bag\n")
        make_shot(os.path.join(self.shots, "bag.png"), ICONS)
        self.assertEqual(self.run_program(self.goldens, "accept", self.shots).returncode, 0)
        self.assertTrue(os.path.exists(os.path.join(self.goldens, "game-whole-test", "bag.png")))

    def tearDown(self):
        self.tmp.cleanup()

    def test_the_same_shot_passes(self):
        result = self.run_program(self.goldens, "check", self.shots)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertFalse(os.path.exists(os.path.join(self.shots, "bag.diff.png")))

    def test_swapped_icons_fail_with_a_diff_beside_the_shot(self):
        make_shot(os.path.join(self.shots, "bag.png"), SWAPPED)
        result = self.run_program(self.goldens, "check", self.shots)
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn("scripts/accept-goldens", result.stdout)
        diff = os.path.join(self.shots, "bag.diff.png")
        self.assertTrue(os.path.exists(diff))
        size = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "stream=width,height", "-of", "csv=p=0",
                               diff], capture_output=True, text=True, check=True).stdout.strip()
        self.assertEqual(size, "288,128")

    def test_noise_within_the_tolerance_passes(self):
        # Colours a few levels off and a patch moved by two pixels.
        make_shot(os.path.join(self.shots, "bag.png"),
                  [(602, 700, 100, (240, 84, 146)), (600, 852, 100, (56, 194, 94))])
        result = self.run_program(self.goldens, "check", self.shots)
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_a_missing_shot_or_golden_fails(self):
        os.remove(os.path.join(self.shots, "bag.png"))
        self.assertEqual(self.run_program(self.goldens, "check", self.shots).returncode, 1)
        make_shot(os.path.join(self.shots, "bag.png"), ICONS)
        os.remove(os.path.join(self.goldens, "game-whole-test", "bag.png"))
        self.assertEqual(self.run_program(self.goldens, "check", self.shots).returncode, 1)


if __name__ == "__main__":
    unittest.main()
