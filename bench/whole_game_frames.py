#!/usr/bin/env python3
"""Whole-game frame times: plays tests/scripts/game-whole-<patient>.script
headless (--render-every-frame) and in a window on Xvfb, each frame timed
by the game itself (AD_FRAME_TIMES: input, update, draw, swap and the wait
until the frame is finished), and prints per scene the mean, the 99th
percentile, the busiest frame and the frames over the budget. Fails (exit
1) when any run has a frame over the budget, and says which.

  bench/whole_game_frames.py [--build DIR] [--rounds N] [--cores LIST]
                             [--threads N] [--patients LIST] [--ways LIST]
                             [--budget MS] [--keep DIR]

Rounds are interleaved (every way and patient once per round); the table
shows the median over the rounds of each figure, with the range of the
means. Pin it (--cores, default 11-14) and give llvmpipe its threads
(--threads, default 4): the machine's load is printed before and after.
"""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def load():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def start_xvfb():
    n = 90
    while os.path.exists("/tmp/.X11-unix/X%d" % n) or os.path.exists("/tmp/.X%d-lock" % n):
        n += 1
    proc = subprocess.Popen(["Xvfb", ":%d" % n, "-screen", "0", "1024x1280x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if os.path.exists("/tmp/.X11-unix/X%d" % n):
            return proc, ":%d" % n
        time.sleep(0.05)
    proc.kill()
    sys.exit("whole_game_frames: Xvfb did not start")


def run_once(args, way, patient, env, tsv):
    data = tempfile.mkdtemp(prefix="ad-frames-")
    try:
        argv = [os.path.join(args.build, "animal-dentist"), "--strict", "--seed", "1",
                "--resources", os.path.join(args.build, "Resources"), "--data", data,
                "--script", os.path.join(ROOT, "tests", "scripts", "game-whole-%s.script" % patient)]
        if way == "headless":
            argv += ["--headless", "--render-every-frame"]
        if args.cores:
            argv = ["taskset", "-c", args.cores] + argv
        out = subprocess.run(argv, env=dict(env, AD_FRAME_TIMES=tsv), stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE, text=True, timeout=1800)
        if out.returncode != 0:
            sys.exit("whole_game_frames: %s run of %s failed (exit %d):\n%s"
                     % (way, patient, out.returncode, out.stderr[-2000:]))
    finally:
        shutil.rmtree(data, ignore_errors=True)
    frames = []
    with open(tsv) as f:
        for line in f:
            scene, ms = line.rstrip("\n").split("\t")
            frames.append((scene, float(ms)))
    return frames


def percentile(sorted_values, p):
    if not sorted_values:
        return 0.0
    k = min(len(sorted_values) - 1, max(0, int(round(p / 100.0 * len(sorted_values) + 0.5)) - 1))
    return sorted_values[k]


def figures(frames, budget):
    """Per scene, in order of first appearance: mean, p99, busiest, over."""
    by_scene = {}
    for scene, ms in frames:
        by_scene.setdefault(scene, []).append(ms)
    result = {}
    for scene, values in by_scene.items():
        s = sorted(values)
        result[scene] = (len(s), statistics.fmean(s), percentile(s, 99), s[-1], sum(1 for v in s if v > budget))
    result["(whole run)"] = figures_all(frames, budget)
    return result


def figures_all(frames, budget):
    s = sorted(ms for _, ms in frames)
    return (len(s), statistics.fmean(s), percentile(s, 99), s[-1], sum(1 for v in s if v > budget))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build", "release"))
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--cores", default="11-14")
    ap.add_argument("--threads", default="4", help="LP_NUM_THREADS for llvmpipe")
    ap.add_argument("--patients", default="hippo", help="comma-separated: hippo,elephant,frog,giraffe")
    ap.add_argument("--ways", default="headless,window")
    ap.add_argument("--budget", type=float, default=16.7, help="ms")
    ap.add_argument("--keep", default="", help="a folder to keep every run's frame times in")
    args = ap.parse_args()

    if not os.access(os.path.join(args.build, "animal-dentist"), os.X_OK):
        sys.exit("whole_game_frames: %s has no animal-dentist" % args.build)
    ways = args.ways.split(",")
    patients = args.patients.split(",")
    base = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "DISPLAY")}
    base["SDL_AUDIODRIVER"] = "dummy"
    base["LP_NUM_THREADS"] = args.threads
    envs = {"headless": dict(base, SDL_VIDEODRIVER="offscreen")}
    xvfb = None
    if "window" in ways:
        if not shutil.which("Xvfb"):
            sys.exit("whole_game_frames: Xvfb is missing (scripts/setup --bench installs xvfb)")
        xvfb, display = start_xvfb()
        envs["window"] = dict(base, DISPLAY=display, SDL_VIDEODRIVER="x11")
    keep = args.keep or tempfile.mkdtemp(prefix="ad-frames-keep-")
    os.makedirs(keep, exist_ok=True)
    print("load before: %s; cores %s, LP_NUM_THREADS=%s, %d rounds, budget %.1f ms"
          % (load(), args.cores or "any", args.threads, args.rounds, args.budget))
    runs = {}  # (way, patient) -> list of figures per round
    over = []
    try:
        jobs = [(w, p) for w in ways for p in patients]
        for r in range(args.rounds):
            for k in range(len(jobs)):
                way, patient = jobs[(r + k) % len(jobs)]
                tsv = os.path.join(keep, "%s-%s-%d.tsv" % (way, patient, r))
                frames = run_once(args, way, patient, envs[way], tsv)
                runs.setdefault((way, patient), []).append(figures(frames, args.budget))
                for i, (scene, ms) in enumerate(frames):
                    if ms > args.budget:
                        over.append((way, patient, r, i, scene, ms))
    finally:
        if xvfb:
            xvfb.send_signal(signal.SIGTERM)
            xvfb.wait()
    print("load after: %s; frame times kept in %s" % (load(), keep))

    for (way, patient), rounds in runs.items():
        print("\n%s, %s: median of %d rounds (ms)" % (way, patient, len(rounds)))
        print("  %-34s %7s %7s %12s %7s %7s %6s" % ("scene", "frames", "mean", "(range)", "p99", "busiest", "over"))
        for scene in rounds[0]:
            per = [f[scene] for f in rounds if scene in f]
            means = [p[1] for p in per]
            print("  %-34s %7d %7.2f %5.2f-%-6.2f %7.2f %7.2f %6g"
                  % (scene, statistics.median(p[0] for p in per), statistics.median(means), min(means), max(means),
                     statistics.median(p[2] for p in per), statistics.median(p[3] for p in per),
                     statistics.median(p[4] for p in per)))
    if over:
        print("\n%d frames over %.1f ms:" % (len(over), args.budget))
        for way, patient, r, i, scene, ms in over[:60]:
            print("  %s %s round %d frame %d (%s): %.2f ms" % (way, patient, r, i, scene, ms))
        print("FAIL: frames over the budget")
        return 1
    print("\nno frame over %.1f ms" % args.budget)
    return 0


if __name__ == "__main__":
    sys.exit(main())
