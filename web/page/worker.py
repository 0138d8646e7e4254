#!/usr/bin/env python3
"""Writes the service worker of one built site: worker.py TEMPLATE OUT

The template's lines "const BUILD = ...;" and "const FILES = [...];" get the
build's id and the files to cache: every file under OUT but the worker itself
and hidden files, plus "./" (the address the app starts at). The id is the
first 16 hex digits of a SHA-256 over every listed file's name and content.
"""

import hashlib
import json
import os
import re
import sys

WORKER = "sw.js"


def site_files(out):
    files = []
    for folder, dirs, names in os.walk(out):
        dirs[:] = sorted(d for d in dirs if not d.startswith("."))
        for name in names:
            if name.startswith("."):
                continue
            rel = os.path.relpath(os.path.join(folder, name), out).replace(os.sep, "/")
            if rel != WORKER:
                files.append(rel)
    return sorted(files)


def build_id(out, files):
    digest = hashlib.sha256()
    for rel in files:
        digest.update(rel.encode() + b"\0")
        with open(os.path.join(out, rel), "rb") as f:
            for block in iter(lambda: f.read(1 << 20), b""):
                digest.update(block)
        digest.update(b"\0")
    return digest.hexdigest()[:16]


def main(argv):
    if len(argv) != 3:
        print("usage: worker.py TEMPLATE OUT", file=sys.stderr)
        return 2
    template, out = argv[1], argv[2]
    with open(template, encoding="utf-8") as f:
        text = f.read()
    files = site_files(out)
    build = build_id(out, files)
    text, n_build = re.subn(r"^const BUILD = .*;$", "const BUILD = %s;" % json.dumps(build), text, flags=re.M)
    text, n_files = re.subn(r"^const FILES = .*;$", lambda _: "const FILES = %s;" % json.dumps(["./"] + files),
                            text, flags=re.M)
    if n_build != 1 or n_files != 1:
        print("worker.py: %s has no BUILD or FILES line" % template, file=sys.stderr)
        return 1
    target = os.path.join(out, WORKER)
    tmp = target + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, target)
    size = sum(os.path.getsize(os.path.join(out, rel)) for rel in files)
    print("web page: build %s, %d files, %.1f MB cached offline" % (build, len(files) + 1, size / 1e6))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
