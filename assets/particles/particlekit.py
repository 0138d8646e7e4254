"""Defaults for Particle Designer emitters, so each effect states only what
makes it different. Colours are (r, g, b, a) from 0 to 1; sizes in points;
times in seconds; duration -1 runs for ever."""

GL_ONE = 1
GL_SRC_ALPHA = 770
GL_ONE_MINUS_SRC_ALPHA = 771

GRAVITY = 0
RADIAL = 1


def _colour(prefix, rgba):
    r, g, b, a = rgba
    return {prefix + "Red": float(r), prefix + "Green": float(g),
            prefix + "Blue": float(b), prefix + "Alpha": float(a)}


def emitter(*, texture=None, embed=None, kind=GRAVITY, max_particles=100, duration=-1.0,
            rate=None, life=1.0, life_var=0.0, angle=90.0, angle_var=0.0,
            speed=100.0, speed_var=0.0, gravity=(0.0, 0.0), pos_var=(0.0, 0.0),
            radial_accel=0.0, radial_accel_var=0.0, tangential_accel=0.0, tangential_accel_var=0.0,
            start_size=32.0, start_size_var=0.0, end_size=-1.0, end_size_var=0.0,
            start_colour=(1, 1, 1, 1), start_colour_var=(0, 0, 0, 0),
            end_colour=(1, 1, 1, 0), end_colour_var=(0, 0, 0, 0),
            spin=(0.0, 0.0), spin_var=(0.0, 0.0),
            max_radius=100.0, max_radius_var=0.0, min_radius=0.0, min_radius_var=0.0,
            rotate_per_second=0.0, rotate_per_second_var=0.0, additive=False):
    """end_size -1 keeps the start size (Particle Designer's convention)."""
    config = {
        "maxParticles": int(max_particles), "duration": float(duration), "emitterType": int(kind),
        "angle": float(angle), "angleVariance": float(angle_var),
        "blendFuncSource": GL_SRC_ALPHA,
        "blendFuncDestination": GL_ONE if additive else GL_ONE_MINUS_SRC_ALPHA,
        "startParticleSize": float(start_size), "startParticleSizeVariance": float(start_size_var),
        "finishParticleSize": float(end_size), "finishParticleSizeVariance": float(end_size_var),
        "sourcePositionx": 0.0, "sourcePositiony": 0.0,
        "sourcePositionVariancex": float(pos_var[0]), "sourcePositionVariancey": float(pos_var[1]),
        "rotationStart": float(spin[0]), "rotationStartVariance": float(spin_var[0]),
        "rotationEnd": float(spin[1]), "rotationEndVariance": float(spin_var[1]),
        "particleLifespan": float(life), "particleLifespanVariance": float(life_var),
        "emissionRate": float(rate if rate is not None else max_particles / max(life, 0.01)),
        "gravityx": float(gravity[0]), "gravityy": float(gravity[1]),
        "speed": float(speed), "speedVariance": float(speed_var),
        "radialAcceleration": float(radial_accel), "radialAccelVariance": float(radial_accel_var),
        "tangentialAcceleration": float(tangential_accel),
        "tangentialAccelVariance": float(tangential_accel_var),
        "maxRadius": float(max_radius), "maxRadiusVariance": float(max_radius_var),
        "minRadius": float(min_radius), "minRadiusVariance": float(min_radius_var),
        "rotatePerSecond": float(rotate_per_second),
        "rotatePerSecondVariance": float(rotate_per_second_var),
        "textureFileName": "",
    }
    config.update(_colour("startColor", start_colour))
    config.update(_colour("startColorVariance", start_colour_var))
    config.update(_colour("finishColor", end_colour))
    config.update(_colour("finishColorVariance", end_colour_var))
    if (texture is None) == (embed is None):
        raise ValueError("give exactly one of texture= and embed=")
    if texture:
        config["texture"] = texture
    else:
        config["embed"] = embed
    return config
