"""The monkey's long run: one game played at random for many minutes.

One process plays rounds until the time is up (then SIGTERM ends it, as a
player closing the game would): each round goes from the main menu to a
scene chosen at random (patient selection or a phase, any patient), plays
random events there (the monkey's, the held-Next-then-back sequence among
them), then comes back to the main menu with the back key and writes the
`memory` line there: resident memory, the texture cache and the live
scenes.

What a settled main menu holds must not grow with the rounds: every round
ends on the same menu, so its resident memory stays within a band of the
first rounds' (BAND_MB above their median, once the first WARMUP rounds
have loaded what a round ever loads), its textures are the menu's own (no
more than the fewest seen, plus TEXTURE_SLACK: a leaked scene keeps dozens)
and one scene is alive.

    scripts/monkey --long 30 [--build DIR]      (figures in OUT/long.json)
"""
import json
import os
import random
import re
import shutil
import signal
import statistics
import subprocess
import tempfile
import time

import monkey

WARMUP = 5
BAND_MB = 40.0
TEXTURE_SLACK = 4  # the menu is not in the same moment of its animations in every round
EVENTS_PER_ROUND = 120
ROUNDS = 2500  # more than any run plays; the time limit ends it
MEMORY = re.compile(r"memory: resident ([0-9.]+) MB, textures ([0-9.]+) MB in ([0-9]+), scenes ([0-9]+)")


def from_menu(scene, patient):
    """Lines from a settled main menu to `scene`."""
    lines = ["tap 512 160", "wait 1.7"]
    if scene == "level":
        return lines
    lines += ["tap %g %g" % monkey.PATIENTS[patient - 1], "wait 1.7"]
    for i in range(int(scene[5:]) - 1):
        lines += ["tap %g %g" % monkey.NEXT_BUTTONS[i], "wait 1.2"]
    return lines


def back_to_menu():
    """From any scene but the splash: a phase's back goes to patient
    selection, its back to the main menu, where back changes nothing. A
    press during a slide waits for its end."""
    return ["back", "wait 1.5", "back", "wait 1.5", "back", "wait 2", "memory"]


def make_long_script(seed, places_of):
    rng = random.Random(seed)
    lines = ["# monkey long run, seed %d" % seed] + monkey.route("menu", 1) + ["wait 2", "memory"]
    scenes = ["level"] + ["phase%d" % i for i in range(1, 7)]
    for _ in range(ROUNDS):
        scene = rng.choice(scenes)
        lines += ["# round: %s" % scene] + from_menu(scene, rng.randint(1, 4))
        gen = monkey.Events(rng, places_of(scene), monkey.next_button_of(scene))
        count = 0
        while count < EVENTS_PER_ROUND:
            step = gen.next()
            lines += step
            count += len(step)
        lines += ["up 512 384"] + back_to_menu()  # a finger left down would hold a tool
    return "\n".join(lines) + "\n"


def run(args):
    places = {}

    def places_of(scene):
        if scene not in places:
            places[scene] = monkey.survey(args, scene)
        return places[scene]

    seed = args.first_seed
    work = tempfile.mkdtemp(prefix="monkey-long-")
    script = os.path.join(work, "long.script")
    log = os.path.join(args.out, "long.log")
    with open(script, "w") as f:
        f.write(make_long_script(seed, places_of))
    cmd = [args.bin, "--headless", "--strict", "--seed", str(seed), "--resources", args.res, "--data",
           os.path.join(work, "data"), "--shots", work, "--log", log, "--script", script, "--render-every-frame"]
    started = time.monotonic()
    proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    peak_kb = 0
    while proc.poll() is None and time.monotonic() - started < args.long * 60:
        kb = monkey.resident_kb(proc.pid)
        peak_kb = max(peak_kb, kb or 0)
        time.sleep(1)
    stopped = proc.poll() is None
    if stopped:
        proc.send_signal(signal.SIGTERM)
    try:
        _, err = proc.communicate(timeout=60)
    except subprocess.TimeoutExpired:
        proc.kill()
        _, err = proc.communicate()
    minutes = (time.monotonic() - started) / 60
    shutil.rmtree(work, ignore_errors=True)

    rounds = []
    with open(log, errors="replace") as f:
        for line in f:
            m = MEMORY.search(line)
            if m:
                rounds.append({"resident_mb": float(m.group(1)), "texture_mb": float(m.group(2)),
                               "textures": int(m.group(3)), "scenes": int(m.group(4))})
    rounds = rounds[:-1] if stopped and rounds else rounds  # the last line is the end's, maybe mid-round
    problems = []
    rc = proc.returncode
    if stopped and rc != 128 + signal.SIGTERM:
        problems.append("the game did not end on SIGTERM as it should (exit %s)" % rc)
    if not stopped:
        problems.append("the game ended by itself before the time was up (exit %s): %s" % (rc, err.decode(
            "utf-8", "replace").strip()[-400:]))
    if len(rounds) <= WARMUP:
        problems.append("only %d rounds played" % len(rounds))
    summary = {"minutes": round(minutes, 1), "rounds": len(rounds), "peak_resident_mb": round(peak_kb / 1024, 1)}
    if rounds:
        base = statistics.median(r["resident_mb"] for r in rounds[1:WARMUP + 1] or rounds)
        later = rounds[WARMUP:] or rounds
        fewest = min(r["textures"] for r in rounds)
        summary.update({
            "resident_mb_at_menu": {"first": rounds[0]["resident_mb"], "warm_median": base,
                                    "min": min(r["resident_mb"] for r in later),
                                    "max": max(r["resident_mb"] for r in later), "last": rounds[-1]["resident_mb"]},
            "textures_at_menu": {"min": fewest, "max": max(r["textures"] for r in rounds),
                                 "last": rounds[-1]["textures"]},
            "texture_mb_at_menu": {"min": min(r["texture_mb"] for r in rounds),
                                   "max": max(r["texture_mb"] for r in rounds)},
            "scenes_at_menu": {"min": min(r["scenes"] for r in rounds), "max": max(r["scenes"] for r in rounds)},
            "band": {"resident_mb_above_warm_median": BAND_MB, "textures_above_fewest": TEXTURE_SLACK},
        })
        worst = max(later, key=lambda r: r["resident_mb"])
        if worst["resident_mb"] > base + BAND_MB:
            problems.append("resident memory at the menu reached %.1f MB, over %.1f + %.0f MB" %
                            (worst["resident_mb"], base, BAND_MB))
        if summary["textures_at_menu"]["max"] > fewest + TEXTURE_SLACK:
            problems.append("the menu held %d textures in a round, %d in another" %
                            (summary["textures_at_menu"]["max"], fewest))
        if summary["scenes_at_menu"]["max"] != 1:
            problems.append("%d scenes alive at the menu" % summary["scenes_at_menu"]["max"])
    summary["problems"] = problems
    with open(os.path.join(args.out, "long.json"), "w") as f:
        json.dump({"summary": summary, "rounds": rounds}, f, indent=1)
    print("monkey long run: " + json.dumps(summary))
    return 1 if problems else 0
