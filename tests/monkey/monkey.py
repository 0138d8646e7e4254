#!/usr/bin/env python3
"""The monkey: seeded random input played through every scene of the game.

Each run takes one scene (splash, main menu, patient selection, phases 1 to
6, in turn by seed), walks there the way a child would, then plays random
events: taps, drags, glides, single finger events, cancels, the back key,
background and foreground, host callbacks and waits. Two thirds of the
points fall near the scene's active places (the visible pictures of a node
dump taken once per scene), the rest anywhere, a few off the screen.

A run fails on a crash, a sanitizer report, a hang (judged by the time the
game ran), an error line (runs are strict) or resident memory that grows in
the run and again when the seed is played a second time; the seed replays
it exactly:
    scripts/monkey --replay SEED
"""
import argparse
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import threading
import time

SCENES = ["splash", "menu", "level"] + ["phase%d" % i for i in range(1, 7)]
PATIENTS = [(268, 474), (753, 474), (278, 194), (733, 199)]
NEXT_BUTTONS = [(945, 384)] * 4 + [(120, 544)]  # phases 1-4, then phase 5's
HOST_CALLS = ["isAdColonyAdAvailable", "AdColonyVideoShown", "saveShareCallback"]
# Active places known without a dump: the buttons of the scene chain.
KNOWN_PLACES = [(530.67, 132.75), (512, 160), (945, 384), (120, 544), (120, 600)] + PATIENTS
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "UndefinedBehaviorSanitizer", "AddressSanitizer:DEADLYSIGNAL")
LSAN_TRACER_CRASH = "Tracer caught signal"


def route(scene, patient):
    """Script lines that lead from the start to `scene`."""
    lines = ["wait 0.5"]
    if scene == "splash":
        return lines
    lines += ["tap 530.67 132.75", "wait 0.3"]
    if scene == "menu":
        return lines
    lines += ["tap 512 160", "wait 1.7"]
    if scene == "level":
        return lines
    x, y = PATIENTS[patient - 1]
    lines += ["tap %g %g" % (x, y), "wait 1.7"]
    for i in range(int(scene[5:]) - 1):
        lines += ["tap %g %g" % NEXT_BUTTONS[i], "wait 1.2"]
    return lines


def num(node, key, default):
    """A number of a dumped node; null (a value beyond every number) counts as the default."""
    v = node.get(key, default)
    return default if v is None else v


def world_places(dump):
    """Approximate reference-unit positions of the visible pictures."""
    nodes = dump.get("nodes", [])
    world = {}
    places = []
    for n in nodes:
        p = n.get("parent", -1)
        if p in world:
            px, py, sx, sy, shown = world[p]
        else:
            px, py, sx, sy, shown = 0.0, 0.0, 1.0, 1.0, True
        x = px + num(n, "x", 0) * sx
        y = py + num(n, "y", 0) * sy
        shown = shown and n.get("visible", True) and n.get("opacity", 255) > 0
        world[n.get("index")] = (x, y, sx * num(n, "scaleX", 1), sy * num(n, "scaleY", 1), shown)
        if shown and n.get("picture") and 0 <= x <= 1024 and 0 <= y <= 768:
            places.append((round(x, 1), round(y, 1)))
    return places


def survey(args, scene):
    """The active places of a scene, from one dump (cached in the output folder)."""
    cache = os.path.join(args.out, "places-%s.json" % scene)
    if os.path.exists(cache):
        with open(cache) as f:
            return [tuple(p) for p in json.load(f)]
    work = tempfile.mkdtemp(prefix="monkey-survey-")
    try:
        script = os.path.join(work, "survey.script")
        with open(script, "w") as f:
            f.write("\n".join(route(scene, 1) + ["dump survey"]) + "\n")
        subprocess.run([args.bin, "--headless", "--seed", "1", "--resources", args.res, "--data",
                        os.path.join(work, "data"), "--shots", work, "--script", script],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300)
        with open(os.path.join(work, "survey.json")) as f:
            places = world_places(json.load(f))
    except (OSError, ValueError, subprocess.TimeoutExpired):
        places = []
    finally:
        shutil.rmtree(work, ignore_errors=True)
    places = sorted(set(places)) or list(KNOWN_PLACES)
    with open(cache, "w") as f:
        json.dump(places, f)
    return places


class Events:
    """The random part of one run's script."""

    def __init__(self, rng, places):
        self.rng = rng
        self.places = places + KNOWN_PLACES
        self.down = False
        self.frames = 0

    def point(self):
        r = self.rng
        roll = r.random()
        if roll < 0.65:
            x, y = r.choice(self.places)
            x, y = x + r.gauss(0, 25), y + r.gauss(0, 25)
        elif roll < 0.97:
            x, y = r.uniform(0, 1024), r.uniform(0, 768)
        else:
            x, y = r.uniform(-80, 1100), r.uniform(-80, 850)
        return "%.1f %.1f" % (x, y)

    def seconds(self, lo, hi):
        s = round(self.rng.uniform(lo, hi), 3)
        self.frames += int(s * 60) + 1
        return s

    def next(self):
        r = self.rng
        kind = r.choices(["tap", "drag", "down", "move", "up", "glide", "cancel", "wait", "back",
                          "background", "host"],
                         weights=[30, 18, 7, 8, 7, 6, 3, 13, 2, 2, 4])[0]
        if kind == "tap":
            self.down = False
            self.frames += 1
            return ["tap " + self.point()]
        if kind == "drag":
            self.down = False
            return ["drag %s %s %g" % (self.point(), self.point(), self.seconds(0.03, 0.8))]
        if kind == "down":
            self.down = True
            return ["down " + self.point()]
        if kind == "move":
            return ["move " + self.point()]
        if kind in ("up", "cancel"):
            self.down = False
            return ["%s %s" % (kind, self.point())]
        if kind == "glide":
            lines = [] if self.down else ["down " + self.point()]
            self.down = True
            return lines + ["glide %s %g" % (self.point(), self.seconds(0.03, 0.6))]
        if kind == "wait":
            return ["wait %g" % self.seconds(0.01, 0.6)]
        if kind == "back":
            self.down = False
            return ["back"]
        if kind == "background":
            return ["background", "wait %g" % self.seconds(0.0, 0.3), "foreground"]
        roll = r.random()
        if roll < 0.4:
            value = r.choice([str(r.randint(0, 100)), str(r.randint(-50, 200)), "abc", "", "1e300", "nan"])
            return [("host ScaleMyView " + value).rstrip()]
        return ["host " + r.choice(HOST_CALLS)]


def make_script(seed, events, places_of, render=False):
    rng = random.Random(seed)
    scene = SCENES[seed % len(SCENES)]
    patient = 1 + (seed // len(SCENES)) % 4
    lines = ["# monkey seed %d: %s, patient %d" % (seed, scene, patient)] + route(scene, patient)
    gen = Events(rng, places_of(scene))
    if render:
        events = max(40, events // 10)  # drawing every frame on a software rasteriser costs far more
    count = 0
    while count < events:
        step = gen.next()
        lines += step
        count += len(step)  # every line is one event
    lines.append("wait 0.2")
    return scene, "\n".join(lines) + "\n", gen.frames + 300, count


def resident_kb(pid):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def cpu_seconds(pid):
    """User and system time of the process and all its threads."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
    except (OSError, IndexError, ValueError):
        return None


def play(args, seed, places_of):
    render = args.render_every > 0 and seed % args.render_every == 0
    scene, text, frames, events = make_script(seed, args.events, places_of, render)
    work = tempfile.mkdtemp(prefix="monkey-%d-" % seed)
    script = os.path.join(work, "run.script")
    with open(script, "w") as f:
        f.write(text)
    cmd = [args.bin, "--headless", "--strict", "--seed", str(seed), "--resources", args.res,
           "--data", os.path.join(work, "data"), "--shots", work, "--log", os.path.join(work, "log"),
           "--script", script] + (["--render-every-frame"] if render else [])
    # A hang is judged by the time the game itself ran, not by the clock: on
    # a loaded machine a run waits for a core far longer than it runs
    # (seed 1825, drawn, took 34 s alone on one core and 207 s sharing it
    # with five others). A run that gets no time at all for a minute while
    # not finished is stuck.
    timeout = (60 + frames * (0.2 if render else 0.02)) * args.slow
    started = time.monotonic()
    cpu_seen, cpu_moved_at = 0.0, 0.0
    proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    err_chunks = []
    reader = threading.Thread(target=lambda: err_chunks.append(proc.stderr.read()))
    reader.start()
    samples = []  # (seconds, resident KB)
    hung = False
    while proc.poll() is None:
        now = time.monotonic() - started
        kb = resident_kb(proc.pid)
        if kb is not None:
            samples.append((now, kb))
        cpu = cpu_seconds(proc.pid)
        if cpu is not None and cpu > cpu_seen + 0.05:
            cpu_seen, cpu_moved_at = cpu, now
        if cpu_seen > timeout or now - cpu_moved_at > 60 or now > timeout * 20:
            hung = True
            proc.kill()
            break
        time.sleep(0.1)
    # Each picture and sound is loaded once, when first shown or played,
    # and a monkey reaches new scenes all through a run; by half of it most
    # are loaded. Growth is measured from there to the end.
    rss_start = rss_end = None
    if samples:
        half = samples[-1][0] / 2
        rss_start = next(kb for t, kb in samples if t >= half)
        rss_end = samples[-1][1]
    proc.wait()
    reader.join()
    stderr = b"".join(err_chunks).decode("utf-8", "replace")
    rc = proc.returncode
    result = {"seed": seed, "scene": scene, "events": events, "frames": frames, "exit": rc,
              "seconds": round(time.monotonic() - started, 2), "rss_start_kb": rss_start,
              "rss_end_kb": rss_end, "render": render}
    problem = None
    if hung:
        problem = "hang (%.0f s of its own time, %.0f s in all; over %d s)" % (cpu_seen, time.monotonic() - started,
                                                                           timeout)
    elif any(m in stderr for m in SANITIZER_MARKS):
        problem = "sanitizer report"
    elif LSAN_TRACER_CRASH in stderr:
        problem = "lsan-tracer"  # LeakSanitizer's own crash, not the game's; run again
    elif rc < 0 or rc >= 128:
        problem = "crash (exit %d)" % rc
    elif rc == 4:
        problem = "error line"
    elif rc != 0:
        problem = "exit %d" % rc
    elif rss_start and rss_end and rss_end > rss_start * 1.25 + 32 * 1024:
        problem = "resident memory grew from %d to %d KB" % (rss_start, rss_end)
    result["problem"] = problem
    if problem:
        lines = [l for l in stderr.splitlines() if l.strip()]
        result["detail"] = "\n".join(lines[:12])
        keep = os.path.join(args.out, "failures")
        os.makedirs(keep, exist_ok=True)
        shutil.copy(script, os.path.join(keep, "seed-%d.script" % seed))
        with open(os.path.join(keep, "seed-%d.stderr" % seed), "w") as f:
            f.write(stderr)
    shutil.rmtree(work, ignore_errors=True)
    return result


def main(argv):
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--bin", required=True)
    p.add_argument("--res", required=True)
    p.add_argument("--out", required=True)
    p.add_argument("--seeds", type=int, default=18, help="runs to play (with --minutes: at least)")
    p.add_argument("--minutes", type=float, default=0, help="keep playing new seeds this long")
    p.add_argument("--first-seed", type=int, default=1)
    p.add_argument("--events", type=int, default=600, help="random events per run")
    p.add_argument("--jobs", type=int, default=2)
    p.add_argument("--render-every", type=int, default=6, help="every Nth seed draws each frame (0: none)")
    p.add_argument("--slow", type=float, default=1.0, help="factor on the hang timeout (seconds the game runs)")
    p.add_argument("--replay", type=int, help="play this one seed and keep its script")
    args = p.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)

    places = {}
    lock = threading.Lock()

    def places_of(scene):
        with lock:
            if scene not in places:
                places[scene] = survey(args, scene)
            return places[scene]

    if args.replay is not None:
        r = play(args, args.replay, places_of)
        print(json.dumps(r, indent=1))
        return 1 if r["problem"] else 0

    started = time.monotonic()
    results = []
    next_seed = [args.first_seed]

    def worker():
        while True:
            with lock:
                done = next_seed[0] - args.first_seed
                elapsed = (time.monotonic() - started) / 60
                if done >= args.seeds and (args.minutes <= 0 or elapsed >= args.minutes):
                    return
                seed = next_seed[0]
                next_seed[0] += 1
            r = play(args, seed, places_of)
            if r["problem"] == "lsan-tracer":
                r = play(args, seed, places_of)
                r["retried"] = True
            elif r["problem"] and r["problem"].startswith("resident"):
                # The start of the growth is sampled at half of the run: in
                # a run of a second on a loaded machine that moment may fall
                # in the loading of the scene (seed 153 was flagged once in
                # six runs sharing a core, and ended at 150-165 MB each
                # time). A leak grows again when the seed is played again.
                first = r["problem"]
                r = play(args, seed, places_of)
                if not r["problem"]:
                    r["growth_not_repeated"] = first
            with lock:
                results.append(r)
                if r["problem"]:
                    print("monkey: seed %d (%s): %s\n%s" % (seed, r["scene"], r["problem"], r.get("detail", "")),
                          flush=True)

    for scene in SCENES:
        places_of(scene)
    threads = [threading.Thread(target=worker) for _ in range(max(1, args.jobs))]
    for t in threads:
        t.start()
    for t in threads:
        t.join()

    results.sort(key=lambda r: r["seed"])
    failed = [r for r in results if r["problem"]]
    starts = [r["rss_start_kb"] for r in results if r["rss_start_kb"]]
    ends = [r["rss_end_kb"] for r in results if r["rss_end_kb"]]
    per_scene = {s: sum(1 for r in results if r["scene"] == s) for s in SCENES}
    summary = {
        "runs": len(results),
        "events": sum(r["events"] for r in results),
        "frames_estimated": sum(r["frames"] for r in results),
        "minutes": round((time.monotonic() - started) / 60, 1),
        "runs_per_scene": per_scene,
        "rendered_runs": sum(1 for r in results if r["render"]),
        "crashes": sum(1 for r in failed if r["problem"].startswith("crash")),
        "sanitizer_reports": sum(1 for r in failed if r["problem"] == "sanitizer report"),
        "hangs": sum(1 for r in failed if r["problem"].startswith("hang")),
        "error_lines": sum(1 for r in failed if r["problem"] == "error line"),
        "memory_growth": sum(1 for r in failed if r["problem"].startswith("resident")),
        "other_failures": sum(1 for r in failed if r["problem"].startswith("exit")),
        "lsan_tracer_retries": sum(1 for r in results if r.get("retried")),
        "growth_not_repeated": sum(1 for r in results if r.get("growth_not_repeated")),
        "rss_start_kb": [min(starts), max(starts)] if starts else None,
        "rss_end_kb": [min(ends), max(ends)] if ends else None,
        "failed_seeds": [r["seed"] for r in failed],
    }
    with open(os.path.join(args.out, "summary.json"), "w") as f:
        json.dump({"summary": summary, "runs": results}, f, indent=1)
    print("monkey: " + json.dumps(summary))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
