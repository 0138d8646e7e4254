"""Normalises and encodes one synthesised sound, cached by hash.

A recipe (see assets/sounds/soxkit.py) renders mono 32-bit float samples at
RATE. Effects are brought to a common loudness (the loudest 400 ms window,
K-weighted, like EBU max momentary loudness), the music to a lower gated
integrated loudness; every file's peak stays at or below PEAK_CEILING dBFS,
checked on the decoded result, since lossy codecs overshoot a little.
"""

import array
import functools
import hashlib
import json
import math
import os
import subprocess
import tempfile

RATE = 44100
EFFECT_TARGET = -16.0   # LUFS-like, loudest 400 ms window
MUSIC_TARGET = -21.0    # LUFS-like, gated mean
PEAK_CEILING = -1.0     # dBFS on the decoded file
PEAK_AIM = -1.5         # dBFS before encoding

CONTAINERS = {
    ".ogg": ["-c:a", "libvorbis", "-q:a", "5", "-f", "ogg"],
    ".mp3": ["-c:a", "libmp3lame", "-b:a", "128k", "-f", "mp3"],
    ".m4a": ["-c:a", "aac", "-b:a", "128k", "-f", "mp4"],
    ".acc": ["-c:a", "aac", "-b:a", "128k", "-f", "adts"],   # raw ADTS AAC, as the game names it
    ".wav": ["-c:a", "pcm_s16le", "-f", "wav"],
}


@functools.lru_cache(maxsize=1)
def tool_versions():
    out = []
    for cmd in (["sox", "--version"], ["ffmpeg", "-hide_banner", "-version"]):
        try:
            out.append(subprocess.run(cmd, capture_output=True, text=True).stdout.splitlines()[0])
        except (OSError, IndexError):
            out.append("unknown")
    return "\n".join(out)


def floats(data):
    a = array.array("f")
    a.frombytes(data)
    return a


def peak_db(samples):
    if not samples:
        return -120.0
    p = max(max(samples), -min(samples))
    return 20 * math.log10(p) if p > 0 else -120.0


def _k_weighted(data):
    # Close to the BS.1770 pre-filter: a high shelf of +4 dB and a 38 Hz high-pass.
    proc = subprocess.run(["sox", "-D", "-t", "f32", "-r", str(RATE), "-c", "1", "-",
                           "-t", "f32", "-", "highpass", "38", "treble", "4", "1681", "0.7"],
                          input=data, capture_output=True, check=True)
    return floats(proc.stdout)


def loudness(data, music):
    """Effects: the loudest 400 ms window. Music: mean of the windows above -70
    and within 10 dB of the plain mean (the BS.1770 relative gate)."""
    s = _k_weighted(data)
    win = int(0.4 * RATE)
    hop = int(0.1 * RATE)
    energies = []
    acc = [0.0]
    total = 0.0
    for x in s:
        total += x * x
        acc.append(total)
    n = len(s)
    if n <= win:
        energies.append(total / win)
    else:
        for start in range(0, n - win + 1, hop):
            energies.append((acc[start + win] - acc[start]) / win)

    def lufs(e):
        return -0.691 + 10 * math.log10(e) if e > 0 else -120.0
    if not music:
        return lufs(max(energies))
    gated = [e for e in energies if lufs(e) > -70]
    if not gated:
        return -120.0
    rel = lufs(sum(gated) / len(gated)) - 10
    gated = [e for e in gated if lufs(e) > rel]
    return lufs(sum(gated) / len(gated))


def _to_pcm16(data, gain_db):
    proc = subprocess.run(["sox", "-D", "-t", "f32", "-r", str(RATE), "-c", "1", "-",
                           "-t", "s16", "-", "gain", "%.3f" % gain_db],
                          input=data, capture_output=True, check=True)
    return proc.stdout


def _encode(pcm, ext, workdir):
    out = os.path.join(workdir, "out" + ext)
    cmd = ["ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y",
           "-f", "s16le", "-ar", str(RATE), "-ac", "1", "-i", "-",
           "-map_metadata", "-1", "-fflags", "+bitexact", "-flags:a", "+bitexact"]
    cmd += CONTAINERS[ext] + [out]
    proc = subprocess.run(cmd, input=pcm, capture_output=True)
    if proc.returncode != 0:
        raise RuntimeError("ffmpeg failed: " + proc.stderr.decode(errors="replace")[:400])
    with open(out, "rb") as f:
        return f.read()


def _decoded_peak(encoded, ext, workdir):
    path = os.path.join(workdir, "check" + ext)
    with open(path, "wb") as f:
        f.write(encoded)
    proc = subprocess.run(["ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error",
                           "-i", path, "-f", "f32le", "-ac", "1", "-"],
                          capture_output=True, check=True)
    return peak_db(floats(proc.stdout))


def build(name, recipe_and_digest, cache):
    """Returns (encoded bytes, came from cache); writes a .json with the levels."""
    recipe, digest = recipe_and_digest
    ext = os.path.splitext(name)[1].lower()
    key = hashlib.sha256(("%s\n%s\n%s" % (tool_versions(), digest, name)).encode()).hexdigest()
    cached = os.path.join(cache, key + ext)
    try:
        with open(cached, "rb") as f:
            return f.read(), True
    except OSError:
        pass
    data = recipe.render()
    if not isinstance(data, (bytes, bytearray)) or len(data) < 4 * 100:
        raise ValueError("recipe produced no samples")
    music = bool(getattr(recipe, "music", False))
    level = loudness(data, music)
    peak = peak_db(floats(data))
    target = MUSIC_TARGET if music else EFFECT_TARGET
    gain = min(target - level, PEAK_AIM - peak)
    with tempfile.TemporaryDirectory(dir=cache) as work:
        for _ in range(5):
            encoded = _encode(_to_pcm16(data, gain), ext, work)
            decoded = _decoded_peak(encoded, ext, work)
            if decoded <= PEAK_CEILING:
                break
            gain -= decoded - PEAK_CEILING + 0.2
        else:
            raise RuntimeError("cannot bring the peak under %.1f dBFS" % PEAK_CEILING)
    tmp = cached + ".tmp"
    with open(tmp, "wb") as f:
        f.write(encoded)
    os.replace(tmp, cached)
    with open(os.path.join(cache, key + ".json"), "w") as f:
        json.dump({"name": name, "loudness": level + gain, "peak": decoded,
                   "gain": gain, "music": music,
                   "seconds": len(data) / 4 / RATE}, f)
    return encoded, False


class _Silence:
    music = False

    def __init__(self, name):
        self.name = name

    def render(self):
        # A soft 440 Hz beep, so a missing sound is heard as missing.
        n = int(0.3 * RATE)
        a = array.array("f", (0.3 * math.sin(2 * math.pi * 440 * i / RATE) * (1 - i / n)
                              for i in range(n)))
        return a.tobytes()


def placeholder(name):
    return (_Silence(name), "placeholder")
