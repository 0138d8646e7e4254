"""Writes Particle Designer property lists (XML plist) from Python dicts.

A particle source gives the Particle Designer keys directly, plus one of two
keys for its texture:
  "texture": "file.png"   the texture ships as its own file; the plist names it
                          in textureFileName
  "embed":   "file.png"   the PNG is gzipped, base64-encoded and stored in
                          textureImageData; textureFileName carries the same
                          name for the texture cache, but no such file ships
"""

import base64
import gzip
import plistlib

# Keys a loader may rely on; every written file has all of them.
REQUIRED = (
    "maxParticles", "duration", "emitterType", "angle", "angleVariance",
    "blendFuncSource", "blendFuncDestination",
    "startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha",
    "startColorVarianceRed", "startColorVarianceGreen", "startColorVarianceBlue", "startColorVarianceAlpha",
    "finishColorRed", "finishColorGreen", "finishColorBlue", "finishColorAlpha",
    "finishColorVarianceRed", "finishColorVarianceGreen", "finishColorVarianceBlue", "finishColorVarianceAlpha",
    "startParticleSize", "startParticleSizeVariance", "finishParticleSize", "finishParticleSizeVariance",
    "sourcePositionx", "sourcePositiony", "sourcePositionVariancex", "sourcePositionVariancey",
    "rotationStart", "rotationStartVariance", "rotationEnd", "rotationEndVariance",
    "particleLifespan", "particleLifespanVariance", "emissionRate",
    "gravityx", "gravityy", "speed", "speedVariance",
    "radialAcceleration", "radialAccelVariance", "tangentialAcceleration", "tangentialAccelVariance",
    "maxRadius", "maxRadiusVariance", "minRadius", "minRadiusVariance",
    "rotatePerSecond", "rotatePerSecondVariance",
    "textureFileName",
)


def textures_needed(config):
    return [config[k] for k in ("texture", "embed") if config.get(k)]


def textures_shipped(config):
    return [config["texture"]] if config.get("texture") else []


def build(name, config, rendered):
    """Returns the XML plist bytes for one particle file."""
    data = {k: v for k, v in config.items() if k not in ("texture", "embed")}
    if config.get("texture"):
        data["textureFileName"] = config["texture"]
    elif config.get("embed"):
        png = rendered[config["embed"]]
        data["textureFileName"] = config["embed"]
        data["textureImageData"] = base64.b64encode(gzip.compress(png, 9, mtime=0)).decode("ascii")
    else:
        raise ValueError("no texture given (use 'texture' or 'embed')")
    data.setdefault("configName", name.rsplit(".", 1)[0])
    missing = [k for k in REQUIRED if k not in data]
    if missing:
        raise ValueError("missing keys: " + ", ".join(missing))
    for key in ("maxParticles", "emitterType", "blendFuncSource", "blendFuncDestination"):
        data[key] = int(data[key])
    if data["maxParticles"] <= 0:
        raise ValueError("maxParticles must be positive")
    return plistlib.dumps(data, fmt=plistlib.FMT_XML, sort_keys=True)


def placeholder(name):
    """A slow magenta fountain, obviously not the real effect."""
    config = {k: 0.0 for k in REQUIRED if k != "textureFileName"}
    config.update(maxParticles=30, duration=-1.0, emitterType=0, angle=90.0, angleVariance=30.0,
                blendFuncSource=770, blendFuncDestination=771,
                startColorRed=1.0, startColorBlue=1.0, startColorAlpha=1.0,
                finishColorRed=1.0, finishColorBlue=1.0,
                startParticleSize=24.0, finishParticleSize=8.0, particleLifespan=1.0,
                emissionRate=30.0, speed=80.0, embed="placeholder_particle.png")
    return config
