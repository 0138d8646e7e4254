"""The main menu's background tune, "Bg.ogg": a cheerful 32 s loop.

16 bars of 4/4 at 120 beats a minute in C major (C, Am, F, G), with a plucked
melody, a bouncy bass, off-beat chord stabs, a soft kick, a clap and a shaker.
Each instrument is one track of back-to-back notes cut to exact sample counts,
so the tracks line up to the sample. The whole tune is played twice through a
light reverb and the second pass is kept: its start already carries the
reverb tail of the end, so the file loops without a seam.
"""

import functools
import os
import subprocess
import tempfile

import soxkit as k
from soxkit import RATE, Sound

BEAT = 0.5            # seconds (120 bpm)
BARS = 16
LENGTH = BARS * 4 * BEAT

CHORDS = {  # bar chord -> (bass root, triad)
    "C": ("C3", ("C4", "E4", "G4")),
    "Am": ("A2", ("C4", "E4", "A4")),
    "F": ("F2", ("C4", "F4", "A4")),
    "G": ("G2", ("B3", "D4", "G4")),
}
PROGRESSION = ["C", "Am", "F", "G"] * 4

# Melody in (note, beats); "-" is a rest.
A = [("C5", .5), ("E5", .5), ("G5", 1), ("E5", .5), ("G5", .5), ("C6", 1),
     ("A5", 1), ("E5", 1), ("C5", .5), ("E5", .5), ("A5", 1),
     ("F5", .5), ("A5", .5), ("C6", 1), ("A5", .5), ("F5", .5), ("A5", 1),
     ("G5", 1), ("B5", .5), ("A5", .5), ("G5", 1), ("D5", 1)]
B = [("E5", .5), ("E5", .5), ("G5", 1), ("E5", 1), ("C5", 1),
     ("C5", .5), ("E5", .5), ("A5", 1), ("G5", 1), ("E5", 1),
     ("F5", 1), ("A5", 1), ("G5", .5), ("F5", .5), ("E5", .5), ("D5", .5),
     ("D5", 1), ("G5", 1), ("B4", 1), ("-", 1)]
END = [("G5", .5), ("E5", .5), ("C5", 1), ("G5", .5), ("E5", .5), ("C5", 1),
       ("A5", .5), ("E5", .5), ("C5", 1), ("A4", 1), ("C5", 1),
       ("F5", .5), ("E5", .5), ("D5", .5), ("C5", .5), ("A4", 1), ("C5", 1),
       ("D5", 1), ("E5", .5), ("F5", .5), ("G5", 2)]
MELODY = A + B + A + END


def _samples(t):
    return int(round(t * RATE))


@functools.lru_cache(maxsize=None)
def _note(kind, name, n):
    """One note of exactly n samples; its release ends inside the slot."""
    dur = n / RATE
    length = "%ds" % n
    if name == "-":
        return k.silence(dur)[:4 * n].ljust(4 * n, b"\0")
    if kind == "lead":
        f = k.note_freq(name)
        # A soft plucked tone; the low-pass keeps it round rather than twangy.
        return k.synth(length, ("pluck", "%.3f" % f), ("sine", "%.3f" % (f * 2)), effects=[
            "lowpass", "4500", "fade", "q", "0.005", length, "%.3f" % min(dur * 0.8, 0.3)])
    if kind == "bass":
        f = k.note_freq(name)
        return k.synth(length, ("triangle", "%.3f" % f), ("sine", "%.3f" % f), effects=[
            "fade", "q", "0.01", length, "%.3f" % (dur * 0.6), "lowpass", "900"])
    if kind == "stab":
        parts = [("pluck", "%.3f" % k.note_freq(x)) for x in name.split("+")]
        return k.synth(length, *parts, effects=["fade", "q", "0.005", length, "%.3f" % (dur * 0.7),
                                                "lowpass", "3500"])
    if kind == "kick":
        return k.synth(length, ("sine", "140/45"), effects=["fade", "q", "0.002", length, "%.3f" % (dur * 0.8)])
    if kind == "clap":
        return k.synth(length, ("whitenoise",), effects=[
            "bandpass", "1500", "1200", "fade", "q", "0.002", length, "%.3f" % (dur * 0.95)])
    if kind == "shaker":
        return k.synth(length, ("whitenoise",), effects=[
            "highpass", "6000", "fade", "q", "0.004", length, "%.3f" % (dur * 0.9)])
    raise ValueError(kind)


def _track(events):
    """events: (kind, note, start beat, beats); gaps are filled with silence."""
    out = []
    pos = 0
    for kind, name, start, beats in sorted(events, key=lambda e: e[2]):
        s = _samples(start * BEAT)
        if s > pos:
            out.append(bytes(4 * (s - pos)))
            pos = s
        e = _samples((start + beats) * BEAT)
        out.append(_note(kind, name, e - pos))
        pos = e
    total = _samples(LENGTH)
    if pos < total:
        out.append(bytes(4 * (total - pos)))
    return b"".join(out)[:4 * total]


def _tracks():
    lead, bass, stabs, kick, clap, shaker = [], [], [], [], [], []
    beat = 0.0
    for name, beats in MELODY:
        lead.append(("lead", name, beat, beats))
        beat += beats
    assert abs(beat - BARS * 4) < 1e-9, beat
    for bar, chord in enumerate(PROGRESSION):
        root, triad = CHORDS[chord]
        b0 = bar * 4
        fifth = {"C3": "G3", "A2": "E3", "F2": "C3", "G2": "D3"}[root]
        octave = root[:-1] + str(int(root[-1]) + 1)
        for i, n in enumerate((root, fifth, octave, fifth)):
            bass.append(("bass", n, b0 + i, 1))
        for off in (1.5, 3.5):
            stabs.append(("stab", "+".join(triad), b0 + off, 0.5))
        for off in (0, 2):
            kick.append(("kick", "x", b0 + off, 0.5))
        for off in (1, 3):
            clap.append(("clap", "x", b0 + off, 0.25))
        for i in range(4):
            shaker.append(("shaker", "x", b0 + i + 0.5, 0.25))
    return [(_track(lead), 0.55), (_track(bass), 0.6), (_track(stabs), 0.3),
            (_track(kick), 0.55), (_track(clap), 0.12), (_track(shaker), 0.1)]


def background_tune():
    with tempfile.TemporaryDirectory() as work:
        args = ["sox", "-R", "-D", "-V1", "-m"]
        for i, (data, vol) in enumerate(_tracks()):
            path = os.path.join(work, "t%d.f32" % i)
            with open(path, "wb") as f:
                f.write(data + data)   # two passes
            args += ["-v", "%.3f" % (vol * 0.35),  # headroom for the mix and the reverb
                      "-t", "f32", "-r", str(RATE), "-c", "1", path]
        args += ["-t", "f32", "-r", str(RATE), "-c", "1", "-",
                 "reverb", "25", "50", "60", "100", "10"]
        mixed = subprocess.run(args, capture_output=True, check=True).stdout
    n = _samples(LENGTH)
    return mixed[4 * n:8 * n]


SOUNDS = {"Bg.ogg": Sound(background_tune, music=True)}
