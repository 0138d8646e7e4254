"""Small helpers for synthesising sounds with sox.

Everything works on mono 32-bit float samples at RATE, passed around as bytes.
`synth` runs sox's synth effect (tones, sweeps, noise) followed by any sox
effects; `fx` pipes samples through sox effects; `mix`, `concat`, `loop_clean`
and `scale` combine them in Python. sox runs with -R (repeatable noise) and -D
(no dither), so every build produces the same samples.
"""

import array
import math
import subprocess

RATE = 44100
_RAW = ["-t", "f32", "-r", str(RATE), "-c", "1"]


def _sox(args, data=None):
    cmd = ["sox", "-R", "-D", "-V1"]
    if data is None:
        # The null input needs the rate too, or sample counts ("123s") are read at 48 kHz.
        cmd += ["-r", str(RATE), "-c", "1", "-n"] + _RAW + ["-"] + [str(a) for a in args]
    else:
        cmd += _RAW + ["-"] + _RAW + ["-"] + [str(a) for a in args]
    proc = subprocess.run(cmd, input=data, capture_output=True)
    if proc.returncode != 0:
        raise RuntimeError("sox %s: %s" % (" ".join(map(str, args)), proc.stderr.decode()[:300]))
    return proc.stdout


def synth(seconds, *parts, effects=()):
    """seconds: a float, or a sox time such as "2205s" (samples).
    sox synth: parts such as ("sine", 440), ("square", "300-900"), ("pinknoise",).
    Several parts are mixed together (sox's "mix" combiner)."""
    args = []
    for i, part in enumerate(parts):
        part = [str(p) for p in part]
        # Each further synth mixes its wave into what the earlier ones made.
        length = seconds if isinstance(seconds, str) else "%.4f" % seconds
        args += ["synth", length, part[0]] + (["mix"] if i else []) + part[1:]
    # Half level first: filters ring above the input peak and sox clips at 1.0.
    return _sox(args + ["vol", "0.5"] + list(effects))


def fx(data, *effects):
    """Pipes samples through sox effects, keeping headroom so sox never clips
    (float samples from mix() may exceed 1.0)."""
    a = floats(data)
    p = max(max(a), -min(a)) if a else 0.0
    if p <= 0.5:
        return _sox(list(effects), data)
    out = _sox(list(effects), scale(data, 0.5 / p))
    return scale(out, p / 0.5)


def silence(seconds):
    return array.array("f", bytes(4 * int(seconds * RATE))).tobytes()


def floats(data):
    a = array.array("f")
    a.frombytes(data)
    return a


def seconds(data):
    return len(data) / 4 / RATE


def scale(data, gain):
    a = floats(data)
    return array.array("f", (x * gain for x in a)).tobytes()


def db(value):
    return 10 ** (value / 20.0)


def mix(parts, length=None):
    """parts: (start seconds, samples, gain). The result is as long as the last
    part's end, or `length` seconds."""
    parts = [(int(round(t * RATE)), floats(d), g) for t, d, g in parts]
    end = max(s + len(a) for s, a, _ in parts)
    if length is not None:
        end = int(round(length * RATE))
    out = array.array("f", bytes(4 * end))
    for start, a, g in parts:
        stop = min(len(a), end - start)
        for i in range(max(0, -start), stop):
            out[start + i] += a[i] * g
    return out.tobytes()


def concat(*datas):
    return b"".join(datas)


def fade(data, fade_in, fade_out):
    """Linear fades in seconds; cheap and clickless for short effects."""
    a = floats(data)
    n = len(a)
    fi = max(1, int(fade_in * RATE))
    fo = max(1, int(fade_out * RATE))
    for i in range(min(fi, n)):
        a[i] *= i / fi
    for i in range(min(fo, n)):
        a[n - 1 - i] *= i / fo
    return a.tobytes()


def loop_clean(data, loop_seconds, crossfade=0.08):
    """Cuts `loop_seconds` from data that is longer by at least `crossfade`, and
    blends the overhang into the head with an equal-power crossfade, so the
    file loops without a click."""
    a = floats(data)
    n = int(round(loop_seconds * RATE))
    x = int(crossfade * RATE)
    if len(a) < n + x:
        raise ValueError("need %.3f s of material for a %.3f s loop" % ((n + x) / RATE, loop_seconds))
    out = a[:n]
    for i in range(x):
        t = i / x
        out[i] = a[i] * math.sin(t * math.pi / 2) + a[n + i] * math.cos(t * math.pi / 2)
    return out.tobytes()


class Sound:
    """A recipe: render() returns the samples; music marks the background tune."""

    def __init__(self, render, music=False):
        self._render = render
        self.music = music

    def render(self):
        return self._render()


def note_freq(name):
    """'A4' -> 440.0; sharps as 'C#5'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    step = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        step += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        step -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((step + 12 * (octave - 4)) / 12.0)
