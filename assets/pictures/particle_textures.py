"""White particle textures; the particle files tint them."""

from drawkit import Svg, path, circle, star_points, rounded_polygon_path, sparkle as sparkle_shape


def soft_disc(size, core=0.35):
    def make():
        s = Svg(size, size)
        g = s.radial([(0, "#ffffff", 1), (core, "#ffffff", 0.85), (1, "#ffffff", 0)])
        s.add(circle(size / 2, size / 2, size / 2, fill=g, stroke=None))
        return s.render()
    return make


def star():
    s = Svg(64, 64)
    pts = star_points(32, 34, 30, 14, 5)
    s.add(path(rounded_polygon_path(pts, 4), fill="#ffffff", stroke=None))
    return s.render()


def circle_blob():
    s = Svg(32, 32)
    g = s.radial([(0, "#ffffff", 1), (0.7, "#ffffff", 1), (1, "#ffffff", 0)])
    s.add(circle(16, 16, 15.5, fill=g, stroke=None))
    return s.render()


def diamond():
    s = Svg(48, 48)
    s.add(path("M24,2 L44,18 L24,46 L4,18 Z", fill="#ffffff", stroke=None))
    s.add(path("M24,2 L32,18 L24,46 L16,18 Z", fill="#e8f0ff", stroke=None))
    s.add(path("M4,18 L44,18", fill="none", stroke="#d0dcf5", sw=2))
    return s.render()


def bubble():
    s = Svg(48, 48)
    g = s.radial([(0, "#ffffff", 0.15), (0.75, "#ffffff", 0.35), (0.92, "#ffffff", 0.95), (1, "#ffffff", 0)])
    s.add(circle(24, 24, 23, fill=g, stroke=None))
    s.add(circle(16, 15, 5, fill="#ffffff", stroke=None, opacity=0.9))
    return s.render()


def sparkle():
    s = Svg(48, 48)
    g = s.radial([(0, "#ffffff", 0.9), (1, "#ffffff", 0)])
    s.add(circle(24, 24, 14, fill=g, stroke=None))
    s.add(sparkle_shape(24, 24, 23))
    return s.render()


def drop():
    s = Svg(32, 32)
    s.add(path("M16,2 C22,12 27,17 27,22 A11,11 0 0 1 5,22 C5,17 10,12 16,2 Z", fill="#ffffff", stroke=None))
    return s.render()


PICTURES = {
    "particle_star.png": star,
    "particle_smoke.png": soft_disc(64, 0.2),
    "particle_fire.png": soft_disc(64, 0.45),
    "particle_circle.png": circle_blob,
    "particle_diamond.png": diamond,
    "particle_bubble.png": bubble,
    "particle_sparkle.png": sparkle,
    "particle_drop.png": drop,
}
