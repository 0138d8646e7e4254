"""The grown-ups' gate in front of the share: a veil, a band with a padlock
and two hand spots (one for each hand), the fill that grows while both are
held, and the red cross that closes it. No words: the hands say it."""

from drawkit import Svg, circle, ellipse, highlight, path, rect, star

GOLD, GOLD_RIM = "#ffc93c", "#d08a00"


def gate_shade():
    s = Svg(768, 1024)
    s.add(rect(0, 0, 768, 1024, 0, fill="#1d3557", stroke=None, opacity=0.72))
    return s.render()


def _padlock(s, cx, cy):
    s.add(path("M%d,%d v-34 a34,34 0 0 1 68,0 v34" % (cx - 34, cy - 10), fill="none", stroke="#8896a8", sw=16))
    s.add(rect(cx - 56, cy - 18, 112, 92, 22, fill="#ffb020", stroke="#c77c00", sw=6))
    s.add(circle(cx, cy + 18, 12, fill="#7a4a00", stroke=None))
    s.add(rect(cx - 5, cy + 22, 10, 28, 5, fill="#7a4a00", stroke=None))
    s.add(highlight(cx - 28, cy - 4, 16, 6, -20, 0.6))


def gate_panel():
    w, h = 720, 330
    s = Svg(w, h)
    s.add(rect(10, 18, w - 20, h - 26, 60, fill="#2f6f9a", stroke=None, opacity=0.5))
    face = s.linear([(0, "#ffffff"), (1, "#dff3ff")])
    s.add(rect(10, 10, w - 20, h - 26, 60, fill=face, stroke="#5ec8f2", sw=10))
    # dotted arms from the padlock to both hand spots: both at once
    for x0, x1 in ((300, 200), (420, 520)):
        step = 1 if x1 > x0 else -1
        for x in range(x0, x1, 26 * step):
            s.add(circle(x, h / 2 - 4, 6, fill="#9fd8f5", stroke=None))
    _padlock(s, w // 2, h // 2 - 20)
    s.add(star(w / 2 - 110, 60, 14, fill="#ffd84a"), star(w / 2 + 110, 60, 14, fill="#ff7aa8"))
    return s.render()


def _hand(cx, cy, colour):
    """An open hand, palm towards the viewer."""
    out = [ellipse(cx, cy + 14, 34, 38, fill=colour, stroke=None)]
    for dx, dy, ang in ((-30, -34, -18), (-11, -46, -6), (9, -46, 6), (27, -36, 18)):
        out.append(rect(cx + dx - 9, cy + dy - 22, 18, 46, 9, fill=colour, stroke=None,
                        transform="rotate(%d %d %d)" % (ang, cx + dx, cy + dy)))
    out.append(rect(cx + 28, cy + 4, 18, 40, 9, fill=colour, stroke=None,
                    transform="rotate(-55 %d %d)" % (cx + 37, cy + 24)))
    return "".join(out)


def gate_spot():
    s = Svg(160, 160)
    s.add(circle(80, 86, 70, fill=GOLD_RIM, stroke=None, opacity=0.6))
    s.add(circle(80, 80, 70, fill=GOLD, stroke="#ffffff", sw=8))
    s.add(_hand(80, 84, "#ffffff"))
    s.add(highlight(56, 44, 22, 9, -25, 0.5))
    return s.render()


def gate_spot_fill():
    s = Svg(160, 160)
    s.add(circle(80, 80, 74, fill="#5fd35a", stroke="#ffffff", sw=6, opacity=0.7))
    return s.render()


def gate_close():
    s = Svg(96, 96)
    s.add(circle(48, 52, 40, fill="#b3264f", stroke=None))
    s.add(circle(48, 48, 40, fill="#ff4d5e", stroke="#ffffff", sw=6))
    s.add(path("M34,34 L62,62 M62,34 L34,62", fill="none", stroke="#ffffff", sw=10))
    return s.render()


PICTURES = {
    "gate_shade.png": gate_shade,
    "gate_panel.png": gate_panel,
    "gate_spot.png": gate_spot,
    "gate_spot_fill.png": gate_spot_fill,
    "gate_close.png": gate_close,
}
