#!/usr/bin/env python3
"""Draws the web app's icons (assets/web/app_icon.py) into a folder:
web_icons.py --out DIR [--cache DIR]. Rendered by rsvg-convert through the
same renderer and content-hash cache as the game's pictures."""

import argparse
import os
import shutil
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
for folder in ("lib", "pictures", "web"):
    sys.path.insert(0, os.path.join(HERE, folder))

import render  # noqa: E402
import app_icon  # noqa: E402


def main(argv):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--out", required=True)
    p.add_argument("--cache", help="cache folder (default: OUT/../asset-cache)")
    p.add_argument("--quiet", action="store_true")
    args = p.parse_args(argv)
    if shutil.which("rsvg-convert") is None:
        print("web_icons: error: 'rsvg-convert' not found (run scripts/setup)", file=sys.stderr)
        return 2
    out = os.path.abspath(args.out)
    cache = os.path.abspath(args.cache or os.path.join(os.path.dirname(out), "asset-cache"))
    os.makedirs(out, exist_ok=True)
    os.makedirs(cache, exist_ok=True)
    for name, producer in sorted(app_icon.ICONS.items()):
        data, _ = render.picture(name, producer, cache)
        tmp = os.path.join(out, name + ".tmp")
        with open(tmp, "wb") as f:
            f.write(data)
        os.replace(tmp, os.path.join(out, name))
        if not args.quiet:
            print("web_icons: %s (%d bytes)" % (name, len(data)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
