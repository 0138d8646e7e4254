"""Tests of the asset generator (assets/build.py) on small fixture sources, and
of the built Resources/ folder: every listed asset has a real producer, the
sounds are in the containers their names say, within the level limits, and
the background tune loops without a seam."""

import array
import base64
import gzip
import json
import os
import plistlib
import shutil
import struct
import subprocess
import sys
import tempfile
import textwrap
import unittest

SOURCE_DIR = os.environ.get("AD_SOURCE_DIR", os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..")))
RESOURCES = os.environ.get("AD_RESOURCES_DIR", os.path.join(SOURCE_DIR, "build", "Resources"))
BUILD = os.path.join(SOURCE_DIR, "assets", "build.py")


def run_build(src, out, *extra):
    return subprocess.run([sys.executable, "-B", BUILD, "--src", src, "--out", out, *extra],
                          capture_output=True, text=True)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", path
    return struct.unpack(">II", head[16:24])


def decode(path):
    out = subprocess.run(["ffmpeg", "-nostdin", "-loglevel", "error", "-i", path, "-f", "f32le", "-ac", "1", "-"],
                         capture_output=True, check=True).stdout
    a = array.array("f")
    a.frombytes(out)
    return a


def probe(path):
    out = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "format=format_name:stream=codec_name",
                          "-of", "json", path], capture_output=True, text=True, check=True).stdout
    info = json.loads(out)
    return info["format"]["format_name"], info["streams"][0]["codec_name"]


PICTURES_MODULE = '''
def box(colour, w, h):
    def make():
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">'
                '<rect width="%d" height="%d" fill="%s"/></svg>' % (w, h, w, h, colour))
    return make

PICTURES = {"red.png": box("#ff0000", 30, 20), "tex_file.png": box("#ffffff", 8, 8),
            "tex_embedded.png": box("#00ff00", 16, 12)}
FALLBACK_PICTURES = {"red.png": box("#0000ff", 5, 5), "spare.png": box("#00ffff", 6, 7)}
'''

PARTICLES_MODULE = '''
BASE = {k: 0.0 for k in """angle angleVariance duration emissionRate startColorRed startColorGreen
startColorBlue startColorAlpha startColorVarianceRed startColorVarianceGreen startColorVarianceBlue
startColorVarianceAlpha finishColorRed finishColorGreen finishColorBlue finishColorAlpha
finishColorVarianceRed finishColorVarianceGreen finishColorVarianceBlue finishColorVarianceAlpha
startParticleSize startParticleSizeVariance finishParticleSize finishParticleSizeVariance
sourcePositionx sourcePositiony sourcePositionVariancex sourcePositionVariancey rotationStart
rotationStartVariance rotationEnd rotationEndVariance particleLifespan particleLifespanVariance
gravityx gravityy speed speedVariance radialAcceleration radialAccelVariance tangentialAcceleration
tangentialAccelVariance maxRadius maxRadiusVariance minRadius minRadiusVariance rotatePerSecond
rotatePerSecondVariance""".split()}
BASE.update(maxParticles=10, emitterType=0, blendFuncSource=770, blendFuncDestination=1,
            duration=-1.0, textureFileName="")
PARTICLES = {"named.plist": dict(BASE, texture="tex_file.png"),
             "Embedded one.plist": dict(BASE, embed="tex_embedded.png", emitterType=1)}
'''

SOUNDS_MODULE = '''
import array, math

class Tone:
    music = False
    def __init__(self, seconds):
        self.seconds = seconds
    def render(self):
        n = int(self.seconds * 44100)
        # deliberately far too loud: the generator must bring it under the ceiling
        return array.array("f", (3.0 * math.sin(2 * math.pi * 440 * i / 44100) for i in range(n))).tobytes()

SOUNDS = {name: Tone(0.5) for name in ("a.ogg", "b.mp3", "c.m4a", "d.acc")}
'''


# A red and a blue column with one transparent column between them, and a
# picture that says it is premultiplied: its transparent pixels stay black.
EDGE_PICTURES_MODULE = '''
def columns():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="9" height="3" shape-rendering="crispEdges">'
            '<rect x="3" width="1" height="3" fill="#ff0000"/><rect x="5" width="1" height="3" fill="#0000ff"/></svg>')

def glow():
    return columns()
glow.premultiplied = True

PICTURES = {"columns.png": columns, "glow.png": glow}
'''


def rgba_row(path, y):
    out = subprocess.run(["ffmpeg", "-v", "error", "-i", path, "-f", "rawvideo", "-pix_fmt", "rgba", "-"],
                         capture_output=True, check=True).stdout
    w, _ = png_size(path)
    return [tuple(out[(y * w + x) * 4:(y * w + x) * 4 + 4]) for x in range(w)]


class Fixture:
    """A throw-away source tree for the generator."""

    def __init__(self, manifest, pictures=PICTURES_MODULE, particles=PARTICLES_MODULE, sounds=None):
        self.root = tempfile.mkdtemp(prefix="assets-test-")
        self.src = os.path.join(self.root, "src")
        self.out = os.path.join(self.root, "out", "Resources")
        for sub, text in (("pictures", pictures), ("particles", particles), ("sounds", sounds)):
            os.makedirs(os.path.join(self.src, sub))
            if text:
                with open(os.path.join(self.src, sub, "fixture_%s.py" % sub), "w") as f:
                    f.write(textwrap.dedent(text))
        with open(os.path.join(self.src, "manifest.txt"), "w") as f:
            f.write(manifest)

    def close(self):
        shutil.rmtree(self.root, ignore_errors=True)


class GeneratorTest(unittest.TestCase):
    def fixture(self, manifest, **kw):
        fx = Fixture(manifest, **kw)
        self.addCleanup(fx.close)
        return fx

    def test_duplicate_manifest_name_fails_with_its_lines(self):
        fx = self.fixture("# pictures\nred.png\n\nred.png\n")
        proc = run_build(fx.src, fx.out)
        self.assertEqual(proc.returncode, 1)
        self.assertIn("'red.png' already listed on line 2", proc.stderr)

    def test_missing_producer_gives_placeholder_or_fails_when_strict(self):
        fx = self.fixture("red.png\nnobody draws this.png\n")
        proc = run_build(fx.src, fx.out)
        self.assertEqual(proc.returncode, 0, proc.stderr)
        self.assertIn("no producer for 'nobody draws this.png'", proc.stderr)
        self.assertEqual(png_size(os.path.join(fx.out, "nobody draws this.png")), (100, 100))
        self.assertEqual(png_size(os.path.join(fx.out, "red.png")), (30, 20))
        strict = run_build(fx.src, fx.out + "-strict", "--strict")
        self.assertEqual(strict.returncode, 1)
        self.assertIn("1 manifest names have no producer", strict.stderr)

    def test_fallback_pictures_fill_gaps_only(self):
        fx = self.fixture("red.png\nspare.png\n")
        proc = run_build(fx.src, fx.out, "--strict")
        self.assertEqual(proc.returncode, 0, proc.stderr)
        self.assertEqual(png_size(os.path.join(fx.out, "red.png")), (30, 20))   # PICTURES wins
        self.assertEqual(png_size(os.path.join(fx.out, "spare.png")), (6, 7))

    def test_particle_files_name_or_embed_their_texture(self):
        fx = self.fixture("named.plist\nEmbedded one.plist\n")
        proc = run_build(fx.src, fx.out, "--strict")
        self.assertEqual(proc.returncode, 0, proc.stderr)
        with open(os.path.join(fx.out, "named.plist"), "rb") as f:
            named = plistlib.load(f)
        self.assertEqual(named["textureFileName"], "tex_file.png")
        self.assertNotIn("textureImageData", named)
        self.assertEqual(png_size(os.path.join(fx.out, "tex_file.png")), (8, 8))
        with open(os.path.join(fx.out, "Embedded one.plist"), "rb") as f:
            embedded = plistlib.load(f)
        png = gzip.decompress(base64.b64decode(embedded["textureImageData"]))
        self.assertEqual(struct.unpack(">II", png[16:24]), (16, 12))
        self.assertEqual(embedded["emitterType"], 1)
        self.assertIsInstance(embedded["maxParticles"], int)
        self.assertEqual(embedded["duration"], -1.0)
        self.assertFalse(os.path.exists(os.path.join(fx.out, "tex_embedded.png")))

    def test_sounds_get_the_container_their_name_says_under_the_peak_ceiling(self):
        fx = self.fixture("a.ogg\nb.mp3\nc.m4a\nd.acc\n", sounds=SOUNDS_MODULE)
        proc = run_build(fx.src, fx.out, "--strict")
        self.assertEqual(proc.returncode, 0, proc.stderr)
        expected = {"a.ogg": ("ogg", "vorbis"), "b.mp3": ("mp3", "mp3"),
                    "c.m4a": ("mov,mp4,m4a,3gp,3g2,mj2", "aac"), "d.acc": ("aac", "aac")}
        for name, want in expected.items():
            path = os.path.join(fx.out, name)
            self.assertEqual(probe(path), want, name)
            samples = decode(path)
            self.assertLessEqual(max(max(samples), -min(samples)), 10 ** (-1.0 / 20), name)

    def test_transparent_edge_pixels_take_their_neighbours_colour(self):
        fx = self.fixture("columns.png\nglow.png\n", pictures=EDGE_PICTURES_MODULE)
        proc = run_build(fx.src, fx.out, "--strict")
        self.assertEqual(proc.returncode, 0, proc.stderr)
        clear, red, blue, purple = (0, 0, 0, 0), (255, 0, 0, 0), (0, 0, 255, 0), (128, 0, 128, 0)
        # two rings round each column; further out stays black, the columns themselves are untouched
        self.assertEqual(rgba_row(os.path.join(fx.out, "columns.png"), 1),
                         [clear, red, red, (255, 0, 0, 255), purple, (0, 0, 255, 255), blue, blue, clear])
        self.assertEqual(rgba_row(os.path.join(fx.out, "glow.png"), 1),
                         [clear, clear, clear, (255, 0, 0, 255), clear, (0, 0, 255, 255), clear, clear, clear])

    def test_rebuild_uses_the_cache_and_removes_stale_files(self):
        fx = self.fixture("red.png\na.ogg\n", sounds=SOUNDS_MODULE)
        self.assertEqual(run_build(fx.src, fx.out).returncode, 0)
        with open(os.path.join(fx.out, "left over.png"), "wb") as f:
            f.write(b"x")
        again = run_build(fx.src, fx.out)
        self.assertEqual(again.returncode, 0, again.stderr)
        self.assertIn("1 pictures (1 cached)", again.stdout)
        self.assertIn("1 sounds (1 cached)", again.stdout)
        self.assertIn("0 files written", again.stdout)
        self.assertFalse(os.path.exists(os.path.join(fx.out, "left over.png")))


class BuiltResourcesTest(unittest.TestCase):
    """Checks on the game's own Resources/, as the build made it."""

    @classmethod
    def setUpClass(cls):
        if not os.path.isdir(RESOURCES):
            raise AssertionError("no built Resources at %s (build the 'assets' target first)" % RESOURCES)
        with open(os.path.join(SOURCE_DIR, "assets", "manifest.txt")) as f:
            cls.names = [l.strip() for l in f if l.strip() and not l.startswith("#")]

    def test_every_listed_asset_has_a_real_producer(self):
        with tempfile.TemporaryDirectory() as tmp:
            cache = os.path.join(os.path.dirname(RESOURCES), "asset-cache")
            proc = run_build(os.path.join(SOURCE_DIR, "assets"), os.path.join(tmp, "Resources"),
                             "--strict", "--cache", cache)
            self.assertEqual(proc.returncode, 0, proc.stderr[-2000:])
            self.assertIn("0 placeholders", proc.stdout)

    def test_sounds_stay_under_the_ceiling_and_loop_cleanly(self):
        sounds = [n for n in self.names if os.path.splitext(n)[1] in (".ogg", ".mp3", ".m4a", ".acc")]
        self.assertGreater(len(sounds), 20)
        for name in sounds:
            samples = decode(os.path.join(RESOURCES, name))
            self.assertGreater(len(samples), 1000, name)
            peak = max(max(samples), -min(samples))
            self.assertLessEqual(peak, 10 ** (-1.0 / 20), name)
            self.assertGreater(peak, 10 ** (-20 / 20), name)       # not silent
        tune = decode(os.path.join(RESOURCES, "Bg.ogg"))
        self.assertEqual(len(tune), 32 * 44100)                      # whole bars, sample exact
        steps = sorted(abs(tune[i + 1] - tune[i]) for i in range(0, len(tune) - 1, 7))
        self.assertLess(abs(tune[0] - tune[-1]), steps[int(len(steps) * 0.99)])


if __name__ == "__main__":
    unittest.main()
