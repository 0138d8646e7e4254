#!/usr/bin/env python3
"""Golden images of the whole-game runs: a chosen few of the shots each
tests/scripts/game-whole-<patient>.script takes, kept small (shrunk 8 times,
to 96 x 128) in tests/goldens/<script>/<shot>.png, and compared with the
shots of a run.

    goldens.py check  SHOTS_DIR SCRIPT   compares the run's shots with the goldens
    goldens.py accept SHOTS_DIR SCRIPT   makes the run's shots the new goldens

The shots compared are listed in tests/goldens/shots.txt. Tolerance: both
pictures are shrunk to 96 x 128 by averaging (so that a pixel's worth of
rasteriser noise is spread over 64); a shrunk pixel differs when one of its
colour channels differs by more than 24 of 255, and a shot fails when more
than 0.5% of its pixels (61 of 12 288) differ. A failing shot gets
<shot>.diff.png beside it in SHOTS_DIR: the golden, the shot and the
differing pixels in red, side by side. Pictures are read and written with
ffmpeg.
"""
import os
import subprocess
import sys

# The goldens folder; a test of this program points it elsewhere.
HERE = os.environ.get("AD_GOLDENS_DIR", os.path.dirname(os.path.abspath(__file__)))
W, H = 96, 128
CHANNEL_TOLERANCE = 24
MOST_DIFFERING = int(W * H * 0.005)


def listed_shots(script):
    with open(os.path.join(HERE, "shots.txt"), encoding="utf-8") as f:
        for line in f:
            words = line.split("#", 1)[0].split()
            if words and words[0] == script:
                yield from words[1:]


def shrunk_rgb(path):
    """The picture shrunk to W x H, as RGB bytes."""
    return subprocess.run(["ffmpeg", "-nostdin", "-loglevel", "error", "-i", path, "-vf",
                           f"scale={W}:{H}:flags=area", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"],
                          capture_output=True, check=True).stdout


def write_png(path, rgb, width, height):
    tmp = path + ".tmp.png"
    subprocess.run(["ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb24",
                    "-s", f"{width}x{height}", "-i", "-", "-frames:v", "1", tmp], input=rgb, check=True)
    os.replace(tmp, path)


def differing(a, b):
    """Indices of the pixels of two W x H RGB pictures that differ."""
    out = []
    for i in range(W * H):
        if max(abs(a[3 * i + c] - b[3 * i + c]) for c in range(3)) > CHANNEL_TOLERANCE:
            out.append(i)
    return out


def diff_picture(golden, shot, where):
    marks = bytearray(W * H * 3)
    for i in where:
        marks[3 * i] = 255
    rows = []
    for y in range(H):
        for panel in (golden, shot, marks):
            rows.append(bytes(panel[3 * W * y:3 * W * (y + 1)]))
    return b"".join(rows)


def check(shots_dir, script):
    failures = 0
    names = list(listed_shots(script))
    if not names:
        print(f"goldens: no shots listed for {script} in tests/goldens/shots.txt")
        return 1
    for name in names:
        shot = os.path.join(shots_dir, name + ".png")
        golden = os.path.join(HERE, script, name + ".png")
        if not os.path.exists(shot):
            print(f"{name}: the run wrote no shot {shot}")
            failures += 1
            continue
        if not os.path.exists(golden):
            print(f"{name}: no golden {golden} (scripts/accept-goldens makes it)")
            failures += 1
            continue
        a, b = shrunk_rgb(golden), shrunk_rgb(shot)
        where = differing(a, b)
        if len(where) > MOST_DIFFERING:
            out = os.path.join(shots_dir, name + ".diff.png")
            write_png(out, diff_picture(a, b, where), 3 * W, H)
            print(f"{name}: {len(where)} of {W * H} pixels differ (at most {MOST_DIFFERING} may): see {out}")
            failures += 1
        else:
            print(f"{name}: matches ({len(where)} pixels differ)")
    if failures:
        print(f"goldens: {failures} of {len(names)} shots of {script} differ; if the change is meant, "
              "accept them with scripts/accept-goldens")
    return 1 if failures else 0


def accept(shots_dir, script):
    os.makedirs(os.path.join(HERE, script), exist_ok=True)
    for name in listed_shots(script):
        shot = os.path.join(shots_dir, name + ".png")
        if not os.path.exists(shot):
            sys.exit(f"goldens: the run wrote no shot {shot}; run the script first")
        write_png(os.path.join(HERE, script, name + ".png"), shrunk_rgb(shot), W, H)
        print(f"{script}/{name}.png accepted")
    return 0


def main(argv):
    if len(argv) != 4 or argv[1] not in ("check", "accept"):
        sys.exit(__doc__)
    return (check if argv[1] == "check" else accept)(argv[2], argv[3])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
