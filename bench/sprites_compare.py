#!/usr/bin/env python3
"""The sprite duel: the engine against SDL2 (SDL_RenderGeometry), SFML
(sf::VertexArray) and LOVE (SpriteBatch), drawing the same 32-pixel
alpha-blended sprites, each frame presented. The peers filter linear; the
engine filters linear too but samples nearest where a sprite's texels fall
exactly on pixels (sprites on whole pixels): the filtering of each program
is printed with the figures.

    bench/sprites_compare.py BUILD_DIR [--reps 5] [--cores 11-14]
                             [--threads 4] [--seconds 1.5]

Every program runs on one Xvfb (SFML and LOVE need an X display; the
engine and SDL use SDL's x11 driver there), pinned to the same cores with
the same number of llvmpipe threads. The runs are interleaved: each
repetition runs every size, kind and program once, the programs in a
rotated order. Printed: the median frame rate of each, and the engine's
ratio to each peer's (the median of the repetitions' ratios and their
range), for sprites moving at fractional positions and for sprites on
whole pixels.

The peers come from `scripts/setup --bench`; a missing one is left out.
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys

SIZES = (1000, 10000, 50000)
KINDS = ((0, "moving, fractional positions"), (1, "aligned on whole pixels"))
HERE = os.path.dirname(os.path.abspath(__file__))


def start_xvfb(cores):
    read, write = os.pipe()
    xvfb = subprocess.Popen(
        ["taskset", "-c", cores, "Xvfb", "-displayfd", str(write), "-screen", "0", "1024x1280x24", "-nolisten", "tcp"],
        pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            xvfb.kill()
            sys.exit("Xvfb did not start")
        number += chunk
    os.close(read)
    return xvfb, ":" + number.decode().strip()


def gbench(binary, name):
    def run(n, aligned, seconds, env, cores):
        cmd = ["taskset", "-c", cores, binary,
               f"--benchmark_filter=^{name}/sprites:{n}/aligned:{aligned}/real_time$",
               f"--benchmark_min_time={seconds}", "--benchmark_format=json"]
        out = subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=600)
        runs = [r for r in json.loads(out.stdout)["benchmarks"] if "fps" in r]
        return runs[0]["fps"] if runs else None
    return run


def love(n, aligned, seconds, env, cores):
    cmd = ["taskset", "-c", cores, "love", os.path.join(HERE, "love"), str(n), str(aligned), str(seconds)]
    out = subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=600)
    for line in out.stdout.splitlines():
        if line.startswith("fps "):
            return float(line.split()[1])
    return None


# How each program samples its sprites' texture.
FILTERING = {
    "engine": "linear, nearest where a sprite's texels fall exactly on pixels (the aligned case)",
    "SDL2": "linear",
    "SFML": "linear (smooth)",
    "LOVE": "linear",
}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--reps", type=int, default=5)
    ap.add_argument("--cores", default="11-14")
    ap.add_argument("--threads", type=int, default=4)
    ap.add_argument("--seconds", type=float, default=1.5)
    args = ap.parse_args()

    bench = os.path.join(args.build, "bench")
    programs = [("engine", gbench(os.path.join(bench, "bench_sprites"), "BM_EngineFrame"))]
    for label, binary, name in (("SDL2", "bench_sprites_sdl", "BM_SdlRenderGeometry"),
                                ("SFML", "bench_sprites_sfml", "BM_SfmlVertexArray")):
        programs.append((label, gbench(os.path.join(bench, binary), name)))
    if shutil.which("love"):
        programs.append(("LOVE", love))
    else:
        print("love is not installed (scripts/setup --bench): LOVE left out")

    xvfb, display = start_xvfb(args.cores)
    env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy",
               LP_NUM_THREADS=str(args.threads), vblank_mode="0")
    fps = {}
    try:
        for rep in range(args.reps):
            order = programs[rep % len(programs):] + programs[:rep % len(programs)]
            for aligned, _ in KINDS:
                for n in SIZES:
                    for label, run in order:
                        f = run(n, aligned, args.seconds, env, args.cores)
                        if f is not None:
                            fps.setdefault((label, aligned, n), []).append(f)
            print(f"repetition {rep + 1} of {args.reps} done", file=sys.stderr)
    finally:
        xvfb.terminate()
        xvfb.wait()

    labels = [p[0] for p in programs]
    peers = labels[1:]
    print(f"Xvfb {display}, every program pinned to cores {args.cores}, LP_NUM_THREADS={args.threads}, "
          f"{args.reps} interleaved repetitions of {args.seconds} s; median frames per second")
    print("filtering: " + "; ".join(f"{l} {FILTERING.get(l, 'linear')}" for l in labels))
    for aligned, title in KINDS:
        print(f"\n{title}")
        head = f"{'sprites':>8s}" + "".join(f"{l:>9s}" for l in labels)
        head += "".join(f"{'vs ' + p + ' (range)':>22s}" for p in peers)
        print(head)
        for n in SIZES:
            runs = {l: fps.get((l, aligned, n), []) for l in labels}
            med = {l: statistics.median(runs[l]) if runs[l] else float("nan") for l in labels}
            row = f"{n:8d}" + "".join(f"{med[l]:9.1f}" for l in labels)
            for p in peers:
                # The ratio of each repetition (the engine's and the peer's
                # runs of one repetition ran next to each other).
                ratios = [e / q for e, q in zip(runs["engine"], runs[p]) if q > 0]
                if ratios:
                    row += f"{statistics.median(ratios):10.2f} ({min(ratios):.2f}-{max(ratios):.2f})"
                else:
                    row += f"{'nan':>22s}"
            print(row)


if __name__ == "__main__":
    main()
