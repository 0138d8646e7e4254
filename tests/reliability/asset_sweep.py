#!/usr/bin/env python3
"""Asset sweep: every asset of the manifest removed, and cut to half its
size, in turn; with each, the scene chain (its navigation expects kept: every
scene can still be left) and each patient's whole-game scripts (expects left
out: they run to their end) must finish with exit 0, no crash and no hang.

    asset_sweep.py --bin BIN --res RESOURCES [--sample N] [--seed S] [--all] [--whole] [--report FILE]

--sample N takes N assets at random (the seed is printed, --seed repeats a
sweep); --all takes every asset and, with --report, writes per asset whether
a log line named it, the lines that did and how the run ended. --whole plays
the scene chain and two whole-game scripts that play every phase with all
four patients, instead of the per-phase scripts, with one screenshot in
sixteen: the full sweep of every asset in a time one can wait for.
"""
import argparse
import collections
import concurrent.futures
import glob
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(os.path.dirname(HERE), "scripts")
ANIMALS = ["hippo", "elephant", "frog", "giraffe"]
PATIENT_TAPS = ["tap 268 474", "tap 753 474", "tap 278 194", "tap 733 199"]
# What LeakSanitizer prints when its tracer, not the game, failed.
LSAN_TRACER_CRASH = ("Tracer caught signal", "LeakSanitizer has encountered a fatal error")
NAMING = ("Cannot load picture", "ParticleSystem: cannot use", "audio: cannot load", "is cut short or damaged", "Label",
          "font")


def manifest(res):
    names = []
    with open(os.path.join(res, "manifest.txt")) as f:
        for line in f:
            line = line.rstrip("\n")
            if line.strip() and not line.startswith("#"):
                names.append(line)
    return names


def kind(name):
    ext = os.path.splitext(name)[1].lower()
    return {".png": "picture", ".plist": "particle file", ".ttf": "font"}.get(ext, "sound")


def without_expects(source, dest, shot_every=1):
    """The script without its expects, keeping one screenshot in shot_every
    (each draws the whole scene; drawing is what costs time headless)."""
    out, shots = [], 0
    with open(source) as f:
        for l in f:
            word = l.lstrip()
            if word.startswith("expect"):
                continue
            if word.startswith("shot"):
                shots += 1
                if shots % shot_every:
                    continue
            out.append(l)
    with open(dest, "w") as f:
        f.writelines(out)


def scripts_for(patient, work, whole=False):
    """The scene chain with this patient, and the patient's game scripts."""
    out = []
    with open(os.path.join(SCRIPTS, "game-scene-chain.script")) as f:
        chain = f.read().replace("tap 268 474", PATIENT_TAPS[patient])
    path = os.path.join(work, "chain-%d.script" % patient)
    with open(path, "w") as f:
        f.write(chain)
    out.append(("scene chain", path))
    if whole:
        # Each whole-game script plays two patients: these two play all four.
        found = [os.path.join(SCRIPTS, "game-whole-%s.script" % ANIMALS[(patient + k) % 4]) for k in (0, 2)]
    else:
        found = sorted(glob.glob(os.path.join(SCRIPTS, "game-phase*-%s.script" % ANIMALS[patient])))
    for s in found:
        path = os.path.join(work, os.path.basename(s))
        without_expects(s, path, shot_every=16 if whole else 1)
        out.append((os.path.basename(s), path))
    return out


def resources_without(res, name, mode, into):
    """A resource folder of links, with `name` missing or cut to half."""
    os.makedirs(into)
    for entry in os.listdir(res):
        src = os.path.join(res, entry)
        if entry == name:
            if mode == "half":
                with open(src, "rb") as f:
                    data = f.read()
                with open(os.path.join(into, entry), "wb") as f:
                    f.write(data[: len(data) // 2])
            continue
        os.symlink(src, os.path.join(into, entry))


def sweep_one(args, name, mode, patient):
    work = tempfile.mkdtemp(prefix="asset-sweep-")
    try:
        res = os.path.join(work, "Resources")
        resources_without(args.res, name, mode, res)
        runs = []
        lines = []
        for label, script in scripts_for(patient, work, args.whole):
            log = os.path.join(work, "log")
            # Under the sanitizers, LeakSanitizer's own tracer now and then
            # crashes at exit while the driver's or the loaders' threads end;
            # such a run is made once more, as the test runner does for a test.
            for attempt in (1, 2):
                try:
                    p = subprocess.run([args.bin, "--headless", "--seed", "1", "--resources", res, "--data",
                                        os.path.join(work, "data"), "--shots", work, "--log", log, "--script", script],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=args.timeout)
                    rc, err = p.returncode, p.stderr.decode("utf-8", "replace")
                except subprocess.TimeoutExpired:
                    rc, err = "hang", ""
                if rc == 0 or not any(m in err for m in LSAN_TRACER_CRASH):
                    break
            text = open(log, encoding="utf-8", errors="replace").read() if os.path.exists(log) else ""
            for l in text.splitlines():
                if name in l and any(m in l for m in NAMING) and l not in lines:
                    lines.append(l)
            runs.append({"script": label, "exit": rc, "stderr": "\n".join(err.splitlines()[-3:])})
        ok = all(r["exit"] == 0 for r in runs)
        return {"asset": name, "kind": kind(name), "mode": mode, "patient": ANIMALS[patient], "ok": ok,
                "named": bool(lines), "lines": lines[:3], "runs": runs}
    finally:
        shutil.rmtree(work, ignore_errors=True)


def print_reasons(results):
    """Per kind of asset and fault: the log lines that named it, in general
    form, and the assets no line named (not used by the scripts played)."""
    groups = {}
    for r in results:
        groups.setdefault("%s %s" % (r["kind"], r["mode"]), []).append(r)
    for key in sorted(groups):
        reasons = collections.Counter()
        for r in groups[key]:
            for line in r["lines"]:
                line = re.sub(r"\(/[^)]*\)", "(path)", line.replace(r["asset"], "NAME"))
                reasons[re.sub(r"[0-9]+(\.[0-9]+)?", "N", line)] += 1
        unnamed = [r["asset"] for r in groups[key] if not r["named"]]
        print("  %s: %d cases" % (key, len(groups[key])))
        for line, n in reasons.most_common(6):
            print("    %4d  %s" % (n, line))
        if unnamed:
            print("    not named (%d): %s" % (len(unnamed), ", ".join(unnamed)))


def main(argv):
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--bin", required=True)
    p.add_argument("--res", required=True)
    p.add_argument("--sample", type=int, default=8)
    p.add_argument("--seed", type=int)
    p.add_argument("--all", action="store_true")
    p.add_argument("--whole", action="store_true", help="whole-game scripts, one screenshot in sixteen")
    p.add_argument("--jobs", type=int, default=2)
    p.add_argument("--timeout", type=int, default=300)
    p.add_argument("--report")
    args = p.parse_args(argv)
    args.res = os.path.abspath(args.res)  # the links of each case's folder point here
    names = manifest(args.res)
    if args.seed is None and os.environ.get("AD_SWEEP_SEED", "").isdigit():
        args.seed = int(os.environ["AD_SWEEP_SEED"])
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1 << 30)
    rng = random.Random(seed)
    chosen = names if args.all else rng.sample(names, min(args.sample, len(names)))
    print("asset sweep: seed %d, %d of %d assets, removed and cut to half" % (seed, len(chosen), len(names)),
          flush=True)
    jobs = [(n, mode, (i + (mode == "half")) % 4) for i, n in enumerate(chosen) for mode in ("removed", "half")]
    results = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for r in pool.map(lambda j: sweep_one(args, *j), jobs):
            results.append(r)
            if len(results) % 50 == 0:
                print("asset sweep: %d of %d cases" % (len(results), len(jobs)), flush=True)
            if not r["ok"]:
                print("FAIL %s %s (%s): %s" % (r["mode"], r["asset"], r["patient"],
                                               "; ".join("%s exit %s %s" % (x["script"], x["exit"], x["stderr"])
                                                         for x in r["runs"] if x["exit"] != 0)), flush=True)
    failed = [r for r in results if not r["ok"]]
    by_kind = {}
    for r in results:
        k = by_kind.setdefault("%s %s" % (r["kind"], r["mode"]), {"runs": 0, "ok": 0, "named": 0})
        k["runs"] += 1
        k["ok"] += r["ok"]
        k["named"] += r["named"]
    print("asset sweep: seed %d: %d cases, %d failed; %s" % (seed, len(results), len(failed), json.dumps(by_kind)))
    print_reasons(results)
    if args.report:
        with open(args.report, "w") as f:
            json.dump({"seed": seed, "by_kind": by_kind, "results": results}, f, indent=1)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
