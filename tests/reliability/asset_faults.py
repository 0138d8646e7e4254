#!/usr/bin/env python3
"""Asset files that crash, hang or lead outside, and pictures and particle
files far beyond the game's, in one resource folder: the game plays the
scene chain from the splash to the last phase and back, ends well (exit 0,
so every expect of the chain held: each scene was reached; no crash, no
hang), and says each fault in one line that names the asset.

    asset_faults.py --bin BIN --res RESOURCES

The folder is made of links to RESOURCES, with the assets of faults()
replaced: pictures and a sound that are a FIFO, a link to /dev/zero or a
sparse 3 GB file; pictures far larger or smaller than their listed size or
beyond the texture budget; particle files with 20,000 particles of 1024
points living 1e30 s, with a texture name that climbs out to /dev/zero or
names /etc/passwd, and with an embedded 8192 x 8192 texture.
"""
import argparse
import base64
import gzip
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
CHAIN = os.path.join(os.path.dirname(HERE), "scripts", "game-scene-chain.script")


def png(width, height, rgba=(200, 120, 40, 255)):
    """A PNG of one colour (rows compress to almost nothing)."""
    row = b"\x00" + bytes(rgba) * width
    raw = zlib.compress(row * height, 9)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", raw) + chunk(b"IEND", b""))


def with_keys(plist_text, keys):
    """The property list with these keys' values replaced (or added)."""
    for key, value in keys.items():
        plist_text = re.sub(r"<key>%s</key>\s*(<(\w+)>[^<]*</\2>|<\w+/>)" % re.escape(key), "", plist_text)
        plist_text = plist_text.replace("<dict>", "<dict><key>%s</key>%s" % (key, value), 1)
    return plist_text


def without_texture_data(plist_text):
    return with_keys(plist_text, {"textureImageData": "<string></string>"})


# Each fault: the asset, what it becomes, the text of the line that names it.
def faults(res):
    def read(name):
        with open(os.path.join(res, name)) as f:
            return f.read()

    return [
        ("setting_share.png", "fifo", None, "not a regular file"),
        ("mainbg.png", "link", "/dev/zero", "not a regular file"),
        ("level_bg.png", "sparse", 3 << 30, "more than 8388608"),
        ("btnpress.mp3", "fifo", None, "not a regular file"),
        ("setting_next.png", "bytes", png(1000, 1000), "far larger than its listed"),
        ("play.png", "bytes", png(1, 1), "far smaller than its listed"),
        ("setting_close.png", "bytes", png(8192, 8192), "more than the 4194304 a texture may take"),
        ("diamonds.plist", "text",
         with_keys(read("diamonds.plist"), {"maxParticles": "<integer>20000</integer>",
                                            "startParticleSize": "<real>1024</real>",
                                            "particleLifespan": "<real>1e30</real>",
                                            "emissionRate": "<real>1e30</real>"}),
         "goes beyond the limits of a particle system"),
        ("Fire.plist", "text",
         with_keys(without_texture_data(read("Fire.plist")),
                   {"textureFileName": "<string>../../../../../../dev/zero</string>"}),
         "leads outside the resources folder"),
        ("Normal_Particals.plist", "text",
         with_keys(without_texture_data(read("Normal_Particals.plist")),
                   {"textureFileName": "<string>/etc/passwd</string>"}),
         "leads outside the resources folder"),
        ("braces_done.plist", "text",
         with_keys(read("braces_done.plist"),
                   {"textureImageData": "<string>%s</string>" % base64.b64encode(gzip.compress(
                       png(8192, 8192))).decode()}),
         "too large for a particle"),
    ]


def build_folder(res, into):
    os.makedirs(into)
    made = {name: (how, arg) for name, how, arg, _ in faults(res)}
    for entry in os.listdir(res):
        path = os.path.join(into, entry)
        if entry not in made:
            os.symlink(os.path.join(res, entry), path)
            continue
        how, arg = made[entry]
        if how == "fifo":
            os.mkfifo(path)
        elif how == "link":
            os.symlink(arg, path)
        elif how == "sparse":
            with open(path, "wb") as f:
                f.truncate(arg)
        elif how == "bytes":
            with open(path, "wb") as f:
                f.write(arg)
        else:
            with open(path, "w") as f:
                f.write(arg)


def main(argv):
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("--bin", required=True)
    p.add_argument("--res", required=True)
    p.add_argument("--timeout", type=float, default=240)
    args = p.parse_args(argv)
    args.res = os.path.abspath(args.res)
    work = tempfile.mkdtemp(prefix="asset-faults-")
    try:
        res = os.path.join(work, "Resources")
        build_folder(args.res, res)
        log = os.path.join(work, "log")
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        try:
            run = subprocess.run([args.bin, "--headless", "--seed", "1", "--resources", res, "--data",
                                  os.path.join(work, "data"), "--shots", work, "--log", log, "--script", CHAIN],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=args.timeout, env=env)
        except subprocess.TimeoutExpired:
            print("FAIL the scene chain did not end in %.0f s (a hang)" % args.timeout)
            return 1
        with open(log, errors="replace") as f:
            lines = f.read().splitlines()
        failures = 0
        if run.returncode != 0:
            print("FAIL exit %d: %s" % (run.returncode, run.stderr.decode("utf-8", "replace")[-600:]))
            failures += 1
        for name, how, _, text in faults(args.res):
            naming = [l for l in lines if '"%s"' % name in l and text in l]
            if len(naming) != 1:
                print("FAIL %s (%s): %d lines name it with \"%s\"" % (name, how, len(naming), text))
                for l in [l for l in lines if name in l][:4]:
                    print("     " + l)
                failures += 1
            else:
                print("ok   %s (%s): %s" % (name, how, naming[0]))
        return 1 if failures else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
