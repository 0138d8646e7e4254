"""Alpha bleeding: fully transparent pixels next to visible ones take their colour.

The renderer writes straight alpha, so every fully transparent pixel is black.
The game draws pictures with straight alpha and linear filtering; a sample
between a visible pixel and a transparent black one mixes black into the edge,
which shows as a faint dark ring round light shapes (a closed eyelid on a pale
face). Giving the transparent pixels round every visible one the colour of
their visible neighbours ends that, and changes nothing else: alpha and every
pixel with any alpha stay exactly as they were.

Linear filtering without mipmaps reads a 2 x 2 block, so one ring of
neighbours would do; RINGS gives a margin for pictures drawn much smaller.
The pixels are decoded and encoded with ffmpeg; the work in Python is bounded
by the length of the shapes' edges (bit masks per row), not by their area."""

import subprocess

RINGS = 2
VERSION = "bleed-1 rings=%d" % RINGS

# alpha byte -> '0' (transparent) or '1' (has colour), for one mask per row
_HAS_ALPHA = bytes([0x30] + [0x31] * 255)


def _row_masks(alpha, w, h):
    """One int per row: bit x is set when pixel x has any alpha."""
    return [int(alpha[y * w:(y + 1) * w].translate(_HAS_ALPHA)[::-1], 2) for y in range(h)]


def _decode(png, w, h):
    proc = subprocess.run(["ffmpeg", "-v", "error", "-i", "-", "-f", "rawvideo", "-pix_fmt", "rgba", "-"],
                          input=png, capture_output=True)
    if proc.returncode != 0 or len(proc.stdout) != w * h * 4:
        raise RuntimeError("ffmpeg could not decode the picture: " + proc.stderr.decode(errors="replace")[:300])
    return bytearray(proc.stdout)


def _encode(rgba, w, h):
    proc = subprocess.run(["ffmpeg", "-v", "error", "-f", "rawvideo", "-pix_fmt", "rgba", "-s", "%dx%d" % (w, h),
                           "-i", "-", "-frames:v", "1", "-f", "image2pipe", "-c:v", "png", "-pred", "mixed", "-"],
                          input=bytes(rgba), capture_output=True)
    if proc.returncode != 0 or proc.stdout[:8] != b"\x89PNG\r\n\x1a\n":
        raise RuntimeError("ffmpeg could not encode the picture: " + proc.stderr.decode(errors="replace")[:300])
    return proc.stdout


def _grow(masks, w, h):
    """The pixels next to (8 ways) a set pixel that are not set themselves, per row."""
    full = (1 << w) - 1
    rings = []
    for y in range(h):
        near = 0
        for yy in (y - 1, y, y + 1):
            if 0 <= yy < h:
                m = masks[yy]
                near |= m | (m << 1) | (m >> 1)
        rings.append(near & full & ~masks[y])
    return rings


def _fill(rgba, coloured, rings, w, h):
    """Gives every ring pixel the mean colour of its coloured neighbours, weighted
    by their alpha (a nearly transparent pixel's colour is the least exact)."""
    for y, ring in enumerate(rings):
        while ring:
            low = ring & -ring
            x = low.bit_length() - 1
            ring ^= low
            r = g = b = n = 0
            for yy in (y - 1, y, y + 1):
                if not 0 <= yy < h:
                    continue
                row = coloured[yy]
                for xx in (x - 1, x, x + 1):
                    if 0 <= xx < w and (row >> xx) & 1:
                        i = (yy * w + xx) * 4
                        a = rgba[i + 3] or 1
                        r += rgba[i] * a
                        g += rgba[i + 1] * a
                        b += rgba[i + 2] * a
                        n += a
            i = (y * w + x) * 4
            rgba[i] = (r + n // 2) // n
            rgba[i + 1] = (g + n // 2) // n
            rgba[i + 2] = (b + n // 2) // n


def bleed(png, w, h):
    """The picture with its transparent edge pixels coloured, or the same bytes
    when no transparent pixel touches a visible one."""
    rgba = _decode(png, w, h)
    coloured = _row_masks(bytes(rgba[3::4]), w, h)
    changed = False
    for _ in range(RINGS):
        rings = _grow(coloured, w, h)
        if not any(rings):
            break
        _fill(rgba, coloured, rings, w, h)
        coloured = [m | r for m, r in zip(coloured, rings)]
        changed = True
    return _encode(rgba, w, h) if changed else png
