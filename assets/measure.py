#!/usr/bin/env python3
"""Measures the built sounds with ffmpeg (independently of the generator's own
levelling): sample peak (volumedetect), max momentary and integrated loudness
(ebur128). Sounds shorter than the 400 ms momentary window are padded with
silence to 0.5 s, so they get a momentary value too. Prints one line per sound and the spread of the effects.

    python3 assets/measure.py build/Resources
"""

import os
import re
import subprocess
import sys

SOUND_EXT = (".ogg", ".mp3", ".m4a", ".acc", ".wav")
MUSIC = {"Bg.ogg"}


def measure(path):
    proc = subprocess.run(["ffmpeg", "-nostdin", "-hide_banner", "-i", path, "-af",
                           "apad=whole_dur=0.5,volumedetect,ebur128=peak=sample", "-f", "null", "-"],
                          capture_output=True, text=True)
    err = proc.stderr
    peak = float(re.search(r"max_volume: (-?[0-9.]+) dB", err).group(1))
    moments = [float(m) for m in re.findall(r" M:\s*(-?[0-9.]+)", err)]
    integrated = float(re.findall(r"I:\s+(-?[0-9.]+) LUFS", err)[-1])
    duration = re.search(r"Duration: (\d+):(\d+):([0-9.]+)", err)
    secs = int(duration.group(1)) * 3600 + int(duration.group(2)) * 60 + float(duration.group(3)) if duration else 0
    return peak, (max(moments) if moments else -120.0), integrated, secs


def main():
    res = sys.argv[1] if len(sys.argv) > 1 else "build/Resources"
    rows = []
    for name in sorted(os.listdir(res)):
        if name.lower().endswith(SOUND_EXT):
            rows.append((name,) + measure(os.path.join(res, name)))
    print("%-28s %6s %8s %8s %6s" % ("sound", "peak", "max M", "I", "secs"))
    for name, peak, mom, integ, secs in rows:
        print("%-28s %6.1f %8.1f %8.1f %6.2f" % (name, peak, mom, integ, secs))
    effects = [r for r in rows if r[0] not in MUSIC]
    loud = sorted(r[2] for r in effects)
    print("loudest peak: %.1f dBFS" % max(r[1] for r in rows))
    print("effects, max momentary loudness: %.1f to %.1f LUFS (spread %.1f dB); "
          "without the lowest (%s): spread %.1f dB"
          % (loud[0], loud[-1], loud[-1] - loud[0], min(effects, key=lambda r: r[2])[0], loud[-1] - loud[1]))
    for r in rows:
        if r[0] in MUSIC:
            print("music %s: integrated %.1f LUFS, max momentary %.1f LUFS" % (r[0], r[3], r[2]))


if __name__ == "__main__":
    main()
