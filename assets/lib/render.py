"""Renders one picture producer to PNG bytes with rsvg-convert, cached by hash."""

import functools
import hashlib
import os
import re
import struct
import subprocess
import tempfile

import bleed

_SIZE = re.compile(r"<svg\b[^>]*?\bwidth=\"([0-9.]+)(?:px)?\"[^>]*?\bheight=\"([0-9.]+)(?:px)?\"", re.S)


@functools.lru_cache(maxsize=1)
def rsvg_version():
    try:
        return subprocess.run(["rsvg-convert", "--version"], capture_output=True,
                              text=True, check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return "unknown"


def svg_and_size(producer):
    result = producer()
    if isinstance(result, tuple):
        svg, size = result
    else:
        svg, size = result, None
    if not isinstance(svg, str):
        raise TypeError("producer returned %r, expected an SVG string" % type(svg).__name__)
    if size is None:
        m = _SIZE.search(svg)
        if not m:
            raise ValueError("the SVG has no width and height and no size was given")
        size = (float(m.group(1)), float(m.group(2)))
    w, h = int(round(size[0])), int(round(size[1]))
    if w <= 0 or h <= 0 or w > 4096 or h > 4096:
        raise ValueError("picture size %dx%d out of range" % (w, h))
    return svg, (w, h)


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise ValueError("not a PNG file")
    return struct.unpack(">II", data[16:24])


def picture(name, producer, cache):
    """Returns (png bytes, came from cache). The transparent pixels round the
    shapes are alpha-bled (bleed.py), except in a picture whose producer says it
    is drawn premultiplied (its transparent pixels must stay black)."""
    svg, (w, h) = svg_and_size(producer)
    premultiplied = getattr(producer, "premultiplied", False)
    steps = "premultiplied" if premultiplied else bleed.VERSION
    key = hashlib.sha256(("%s\n%s\n%dx%d\n%s" % (rsvg_version(), steps, w, h, svg)).encode()).hexdigest()
    cached = os.path.join(cache, key + ".png")
    try:
        with open(cached, "rb") as f:
            return f.read(), True
    except OSError:
        pass
    fd, svg_path = tempfile.mkstemp(suffix=".svg", dir=cache)
    with os.fdopen(fd, "w", encoding="utf-8") as f:
        f.write(svg)
    tmp_png = svg_path[:-4] + ".png"
    try:
        proc = subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-f", "png",
                               "-o", tmp_png, svg_path], capture_output=True, text=True)
        if proc.returncode != 0:
            raise RuntimeError("rsvg-convert failed: " + proc.stderr.strip()[:500])
        with open(tmp_png, "rb") as f:
            data = f.read()
        if png_size(data) != (w, h):
            raise RuntimeError("rendered %dx%d, expected %dx%d" % (png_size(data) + (w, h)))
        if not premultiplied:
            data = bleed.bleed(data, w, h)
            with open(tmp_png, "wb") as f:
                f.write(data)
        os.replace(tmp_png, cached)
        return data, False
    finally:
        for p in (svg_path, tmp_png):
            try:
                os.remove(p)
            except OSError:
                pass
