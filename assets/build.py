#!/usr/bin/env python3
"""Builds the game's Resources/ folder from the editable sources in assets/.

Pictures come from SVG (assets/pictures/*.py, rendered by rsvg-convert),
particle files are Particle Designer property lists (assets/particles/*.py),
sounds are synthesised with sox and encoded with ffmpeg (assets/sounds/*.py),
and the alert font is copied from Debian's fonts-sil-andika.

Every file the game reads is listed in assets/manifest.txt. A listed name that
no source produces gets a magenta placeholder (or fails the build with
--strict). Rendered pictures and encoded sounds are cached by content hash, so
a rebuild only redoes what changed. Standard library only.
"""

import argparse
import concurrent.futures
import os
import shutil
import struct
import sys
import time

# Keep the source tree clean: no __pycache__ folders next to the sources.
sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "lib"))

import manifest as manifest_mod  # noqa: E402
import registry  # noqa: E402
import render  # noqa: E402
import soundgen  # noqa: E402
import particlegen  # noqa: E402

FONT_DIR = "/usr/share/fonts/truetype/andika"
FONT_SOURCE = "Andika-Regular.ttf"
FONT_NAME = "Andika-Regular.ttf"
FONT_LICENCE_SOURCE = "/usr/share/doc/fonts-sil-andika/copyright"
FONT_LICENCE_NAME = "Andika-OFL.txt"


def usable_cores():
    # sched_getaffinity honours taskset and container limits; cpu_count does not.
    try:
        return max(1, len(os.sched_getaffinity(0)))
    except AttributeError:
        return max(1, os.cpu_count() or 1)


def write_if_changed(path, data):
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    except OSError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    return True


# The size of every picture the game names, read by the engine to give a
# missing or broken picture a placeholder of its real size.
SIZES_NAME = "picture-sizes.txt"


def picture_sizes(rendered, names):
    lines = []
    for name in sorted(n for n in rendered if n in names):
        data = rendered[name]
        if data[:8] == b"\x89PNG\r\n\x1a\n" and len(data) >= 24:
            width, height = struct.unpack(">II", data[16:24])
            lines.append("%s\t%d %d\n" % (name, width, height))
    return "".join(lines).encode()


def parse_args(argv):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--out", required=True, help="the Resources folder to fill")
    p.add_argument("--src", default=HERE,
                   help="folder with manifest.txt and pictures/, particles/, sounds/ (default: this one)")
    p.add_argument("--cache", help="cache folder (default: OUT/../asset-cache)")
    p.add_argument("--strict", action="store_true",
                   help="fail when a manifest name has no producer")
    p.add_argument("--jobs", type=int, default=0, help="parallel jobs (default: all usable cores)")
    p.add_argument("--stamp", help="file to touch after a successful build")
    p.add_argument("--only", help="build only names containing this text (for quick looks)")
    p.add_argument("--quiet", action="store_true")
    return p.parse_args(argv)


def main(argv):
    args = parse_args(argv)
    started = time.monotonic()
    out = os.path.abspath(args.out)
    cache = os.path.abspath(args.cache or os.path.join(os.path.dirname(out), "asset-cache"))
    os.makedirs(out, exist_ok=True)
    os.makedirs(cache, exist_ok=True)
    jobs = args.jobs or usable_cores()

    def log(msg):
        if not args.quiet:
            print("assets: " + msg, flush=True)

    def warn(msg):
        print("assets: warning: " + msg, file=sys.stderr, flush=True)

    src = os.path.abspath(args.src)
    try:
        entries = manifest_mod.read(os.path.join(src, "manifest.txt"))
    except (OSError, ValueError) as exc:
        print("assets: error: %s" % exc, file=sys.stderr)
        return 1
    names = [e.name for e in entries]
    if args.only:
        names = [n for n in names if args.only in n]

    for tool in ("rsvg-convert", "sox", "ffmpeg"):
        if shutil.which(tool) is None:
            print("assets: error: '%s' not found (run scripts/setup)" % tool, file=sys.stderr)
            return 2

    pictures = registry.load_pictures(os.path.join(src, "pictures"), warn)
    particles = registry.load_particles(os.path.join(src, "particles"), warn)
    sounds = registry.load_sounds(os.path.join(src, "sounds"), warn)

    missing = []
    picture_jobs = {}
    particle_jobs = {}
    sound_jobs = {}
    copies = {}
    for name in names:
        ext = os.path.splitext(name)[1].lower()
        if name == FONT_NAME:
            copies[name] = os.path.join(FONT_DIR, FONT_SOURCE)
        elif ext == ".png":
            if name in pictures:
                picture_jobs[name] = pictures[name]
            else:
                missing.append(name)
                picture_jobs[name] = registry.placeholder_producer(name)
        elif ext == ".plist":
            if name in particles:
                particle_jobs[name] = particles[name]
            else:
                missing.append(name)
                particle_jobs[name] = particlegen.placeholder(name)
        elif ext in soundgen.CONTAINERS:
            if name in sounds:
                sound_jobs[name] = sounds[name]
            else:
                missing.append(name)
                sound_jobs[name] = soundgen.placeholder(name)
        else:
            missing.append(name)
            warn("no way to build '%s' (unknown kind)" % name)

    if missing:
        for name in missing:
            warn("no producer for '%s': placeholder written" % name)
        if args.strict:
            print("assets: error: %d manifest names have no producer" % len(missing), file=sys.stderr)
            return 1

    # Textures that particle files embed or name must be rendered too.
    for name, config in particle_jobs.items():
        for tex in particlegen.textures_needed(config):
            if tex not in picture_jobs:
                if tex in pictures:
                    picture_jobs[tex] = pictures[tex]
                else:
                    warn("particle file '%s' wants texture '%s', which nothing draws" % (name, tex))
                    picture_jobs[tex] = registry.placeholder_producer(tex)

    rendered = {}   # picture name -> PNG bytes
    produced = {}   # output name -> bytes
    failures = []
    stats = {"pictures": 0, "pictures_cached": 0, "sounds": 0, "sounds_cached": 0}

    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = {}
        for name, producer in picture_jobs.items():
            futures[pool.submit(render.picture, name, producer, cache)] = ("picture", name)
        for name, recipe in sound_jobs.items():
            futures[pool.submit(soundgen.build, name, recipe, cache)] = ("sound", name)
        for fut in concurrent.futures.as_completed(futures):
            kind, name = futures[fut]
            try:
                data, cached = fut.result()
            except Exception as exc:  # report every failure, not just the first
                failures.append("%s '%s': %s" % (kind, name, exc))
                continue
            stats[kind + "s"] += 1
            stats[kind + "s_cached"] += int(cached)
            if kind == "picture":
                rendered[name] = data
            produced[name] = data if (kind == "sound" or name in names) else None

    if failures:
        for f in failures:
            print("assets: error: " + f, file=sys.stderr)
        return 1

    for name, config in particle_jobs.items():
        try:
            produced[name] = particlegen.build(name, config, rendered)
        except Exception as exc:
            print("assets: error: particle file '%s': %s" % (name, exc), file=sys.stderr)
            return 1

    # Textures named (not embedded) by particle files ship as pictures.
    for name, config in particle_jobs.items():
        for tex in particlegen.textures_shipped(config):
            produced[tex] = rendered[tex]

    for name, origin in copies.items():
        with open(origin, "rb") as f:
            produced[name] = f.read()
    if FONT_NAME in copies and os.path.exists(FONT_LICENCE_SOURCE):
        with open(FONT_LICENCE_SOURCE, "rb") as f:
            produced[FONT_LICENCE_NAME] = f.read()
    with open(os.path.join(src, "manifest.txt"), "rb") as f:
        produced["manifest.txt"] = f.read()
    produced[SIZES_NAME] = picture_sizes(rendered, names)

    changed = 0
    for name, data in produced.items():
        if data is None:
            continue
        changed += write_if_changed(os.path.join(out, name), data)

    if not args.only:
        for entry in os.listdir(out):
            path = os.path.join(out, entry)
            if os.path.isfile(path) and entry not in produced:
                os.remove(path)
                log("removed stale '%s'" % entry)

    total = sum(os.path.getsize(os.path.join(out, n)) for n in os.listdir(out)
                if os.path.isfile(os.path.join(out, n)))
    log("%d pictures (%d cached), %d particle files, %d sounds (%d cached); "
        "%d files written; %d placeholders; %.1f MB in %s; %.1f s on %d jobs"
        % (stats["pictures"], stats["pictures_cached"], len(particle_jobs),
           stats["sounds"], stats["sounds_cached"], changed, len(missing),
           total / 1e6, out, time.monotonic() - started, jobs))

    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("%d placeholders\n" % len(missing))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
