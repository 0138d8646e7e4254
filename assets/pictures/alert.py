"""The alert pop-up's pictures: a soft shade, a rounded body, a glossy button.

The alert tints the shade red and shows it at opacity 225, so the shade is a
mid grey at low alpha (a dim, warm veil once tinted). The body is a
saturated blue-violet so the alert's white title and message read on it; the
button is bright yellow for its black caption. Given as fallbacks so that
drawn versions elsewhere take precedence.
"""

from svgkit import Svg, darken, glossy_button, lighten, rect, sparkle, star

BODY_W, BODY_H = 520, 380


def shade():
    s = Svg(768, 1024)
    veil = s.radial([(0, "#8a8a8a", 0.25), (0.7, "#6a6a6a", 0.45), (1, "#505050", 0.6)], r=0.75)
    s.add(rect(0, 0, 768, 1024, 0, fill=veil, stroke=None))
    return s.render()


def body():
    s = Svg(BODY_W, BODY_H)
    face = s.linear([(0, "#8f7dff"), (1, "#5a7dff")])
    band = s.linear([(0, "#ffb347"), (1, "#ff7a59")])
    r = 56
    # Soft drop, white ring, face, a warm title band and a shine.
    s.add(rect(10, 18, BODY_W - 20, BODY_H - 24, r, fill="#000000", stroke=None, opacity=0.18))
    s.add(rect(6, 6, BODY_W - 12, BODY_H - 16, r, fill="#ffffff", stroke=None))
    s.add(rect(14, 14, BODY_W - 28, BODY_H - 32, r - 10, fill=face, stroke=darken("#5a7dff", 0.35), sw=4))
    # The title sits 40 points below the top edge: the band is centred there.
    s.add(rect(40, 18, BODY_W - 80, 44, 22, fill=band, stroke=darken("#ff7a59", 0.3), sw=3))
    s.add(rect(64, 22, BODY_W - 128, 12, 6, fill="#ffffff", stroke=None, opacity=0.35))
    s.add(star(64, 40, 14, fill="#fff27a", stroke=darken("#ffb347", 0.3), sw=2))
    s.add(star(BODY_W - 64, 40, 14, fill="#fff27a", stroke=darken("#ffb347", 0.3), sw=2))
    s.add(sparkle(70, BODY_H - 70, 10, opacity=0.8))
    s.add(sparkle(BODY_W - 72, BODY_H - 80, 8, opacity=0.7))
    s.add(sparkle(BODY_W - 110, 140, 6, opacity=0.6))
    return s.render()


def button():
    s = Svg(200, 72)
    s.add(glossy_button(s, 4, 2, 192, 66, "#ffd23f", r=30))
    return s.render()


FALLBACK_PICTURES = {
    "alertbg.png": shade,
    "alert_body.png": body,
    "alert_button1.png": button,
}
