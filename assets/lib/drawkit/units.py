"""Units of the game's window and the picture scale.

The window is 768 x 1024 points with y growing upwards. Reference units are a
1024 x 768 frame; a reference point (X, Y) lands at (0.75 X, 1.3333 Y) points.
The game shows most pictures at scale K, so a picture meant to cover P points
is P / K pixels.
"""

K = (768 / 1024 + 1024 / 768) / 2   # picture scale on the 768 x 1024 window
SCREEN_W, SCREEN_H = 768.0, 1024.0
FLIP = SCREEN_H                      # svg y = FLIP - y


def ref(X, Y):
    """Reference units (1024 x 768 frame) to points."""
    return (X * SCREEN_W / 1024.0, Y * SCREEN_H / 768.0)


def ref_w(X, Y):
    """A point whose y, like x, is computed from the width (closed eyelids)."""
    return (X * SCREEN_W / 1024.0, Y * SCREEN_W / 1024.0)


def ref_offset(dX, dY):
    """A reference-unit offset (a tool's picture or probe from the finger) in points."""
    return (dX * 0.75, dY * 4.0 / 3.0)


def ref_offset_px(dX, dY, f=1.0):
    """A reference-unit offset in the pixels (dx right, dy down) of a picture
    shown at scale K * f."""
    x, y = ref_offset(dX, dY)
    return (x / (K * f), -y / (K * f))


def window_px(X, Y, w, h, f=1.0):
    """A reference point in the pixels of a w x h picture centred on the
    window and shown at scale K * f."""
    dx, dy = ref_offset_px(X - 512, Y - 384, f)
    return (w / 2 + dx, h / 2 + dy)
