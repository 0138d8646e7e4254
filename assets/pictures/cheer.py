"""Rewards and hints: the glint of happy eyes, the smile marks at the corners
of a happy mouth, the confetti bit, and the hand that shows a child what to
do next."""

from drawkit import Svg, circle, ellipse, path, rect, sparkle


def happy_glint():
    # A bright star of light for the upper side of a pupil: open, shining eyes.
    s = Svg(44, 44)
    s.add(sparkle(26, 18, 16, "#ffffff"))
    s.add(circle(12, 30, 5, fill="#ffffff", stroke=None))
    return s.render()


def happy_smile(flip):
    # The corner of a smile: an upturned curve with a round cheek above it,
    # drawn for the left corner (the right one is its mirror).
    def make():
        s = Svg(70, 60)
        d = "M12,18 Q18,44 48,44"
        g = []
        g.append(path(d, fill="none", stroke="#b3264f", sw=7))
        g.append(ellipse(30, 16, 16, 10, fill="#ff9db0", stroke=None, opacity=0.75))
        body = "".join(g)
        if flip:
            body = '<g transform="translate(70 0) scale(-1 1)">%s</g>' % body
        s.add(body)
        return s.render()
    return make


def confetti():
    s = Svg(24, 16)
    s.add(rect(1, 1, 22, 14, 4, fill="#ffffff", stroke=None))
    return s.render()


def hint_hand():
    # A friendly pointing hand, the fingertip at the picture's top left
    # (where the hint puts the point it shows), with a white rim so it shows
    # on every backdrop.
    s = Svg(120, 140)
    skin, rim, line = "#ffd7b0", "#ffffff", "#c9875a"
    finger = "M20,14 a12,12 0 0 1 24,0 v56 h-24 Z"
    palm = "M14,62 h74 a18,18 0 0 1 18,18 v24 a30,30 0 0 1 -30,30 h-34 a30,30 0 0 1 -30,-30 v-28 a14,14 0 0 1 2,-14 Z"
    knuckles = ["M44,62 a11,11 0 0 1 22,0 v10 h-22 Z", "M66,64 a11,11 0 0 1 22,0 v10 h-22 Z"]
    for d in [finger, palm] + knuckles:
        s.add(path(d, fill=rim, stroke=rim, sw=14))
    for d in [palm, finger] + knuckles:
        s.add(path(d, fill=skin, stroke=line, sw=4))
    s.add(ellipse(32, 20, 6, 4, fill="#ffffff", stroke=None, opacity=0.6))
    s.add(path("M14,100 q10,6 20,0", fill="none", stroke=line, sw=3))
    return s.render()


PICTURES = {
    "happy_glint.png": happy_glint,
    "happy_smile_left.png": happy_smile(False),
    "happy_smile_right.png": happy_smile(True),
    "particle_confetti.png": confetti,
    "hint_hand.png": hint_hand,
}
