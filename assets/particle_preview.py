#!/usr/bin/env python3
"""Draws a still of each built particle file, simulated for a moment, to check
by eye that the effect has a sensible size, colour and spread. A rough model
of a Particle Designer emitter (gravity and radial modes), not the engine's.

    python3 assets/particle_preview.py --res build/Resources --out /tmp/particles
"""

import argparse
import base64
import gzip
import math
import os
import plistlib
import random
import subprocess


def simulate(p, t_end, scale, rng):
    """Particles alive at t_end as (x, y, size, (r, g, b, a), rotation)."""
    dt = 1 / 60.0
    rate = p.get("emissionRate") or p["maxParticles"] / max(p["particleLifespan"], 0.01)
    alive = []
    acc = 0.0
    t = 0.0

    def var(base, v):
        return base + v * rng.uniform(-1, 1)

    while t < t_end:
        if p["duration"] < 0 or t < p["duration"]:
            acc += rate * dt
            while acc >= 1 and len(alive) < p["maxParticles"]:
                acc -= 1
                life = max(0.05, var(p["particleLifespan"], p["particleLifespanVariance"]))
                a = math.radians(var(p["angle"], p["angleVariance"]))
                sp = var(p["speed"], p["speedVariance"])
                s0 = max(0, var(p["startParticleSize"], p["startParticleSizeVariance"]))
                s1 = p["finishParticleSize"]
                s1 = s0 if s1 < 0 else max(0, var(s1, p["finishParticleSizeVariance"]))
                c0 = [var(p["startColor" + k], p["startColorVariance" + k]) for k in ("Red", "Green", "Blue", "Alpha")]
                c1 = [var(p["finishColor" + k], p["finishColorVariance" + k]) for k in ("Red", "Green", "Blue", "Alpha")]
                part = dict(age=0.0, life=life, x=var(0, p["sourcePositionVariancex"]),
                            y=var(0, p["sourcePositionVariancey"]), vx=sp * math.cos(a), vy=sp * math.sin(a),
                            s0=s0, s1=s1, c0=c0, c1=c1, angle=a,
                            radius=var(p["maxRadius"], p["maxRadiusVariance"]),
                            rot=var(p["rotationStart"], p["rotationStartVariance"]))
                part["dr"] = (var(p["minRadius"], p["minRadiusVariance"]) - part["radius"]) / life
                part["dang"] = math.radians(var(p["rotatePerSecond"], p["rotatePerSecondVariance"]))
                alive.append(part)
            acc = min(acc, 1.0)
        for q in alive:
            q["age"] += dt
            if p["emitterType"] == 1:
                q["angle"] += q["dang"] * dt
                q["radius"] += q["dr"] * dt
                q["x"], q["y"] = q["radius"] * math.cos(q["angle"]), q["radius"] * math.sin(q["angle"])
            else:
                q["vx"] += p["gravityx"] * dt
                q["vy"] += p["gravityy"] * dt
                q["x"] += q["vx"] * dt
                q["y"] += q["vy"] * dt
        alive = [q for q in alive if q["age"] < q["life"]]
        t += dt
    out = []
    for q in alive:
        f = q["age"] / q["life"]
        size = (q["s0"] + (q["s1"] - q["s0"]) * f) * scale
        col = [min(1, max(0, a + (b - a) * f)) for a, b in zip(q["c0"], q["c1"])]
        out.append((q["x"] * scale, q["y"] * scale, size, col, q["rot"]))
    return out


def texture_uri(p, res):
    if p.get("textureImageData"):
        png = gzip.decompress(base64.b64decode(p["textureImageData"]))
    else:
        with open(os.path.join(res, p["textureFileName"]), "rb") as f:
            png = f.read()
    return "data:image/png;base64," + base64.b64encode(png).decode()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--res", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--time", type=float, default=0.6)
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    names = sorted(n for n in os.listdir(args.res) if n.endswith(".plist"))
    cell = 300
    body = []
    for i, name in enumerate(names):
        with open(os.path.join(args.res, name), "rb") as f:
            p = plistlib.load(f)
        scale = 2.2 * 1.0417 if name == "Stars Explosion.plist" else 1.0417
        cx, cy = (i % 4) * cell + cell / 2, (i // 4) * cell + cell / 2
        body.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>'
                    % (cx - cell / 2, cy - cell / 2, cell, cell, "#2a2350" if (i + i // 4) % 2 else "#342c60"))
        tid = "tex%d" % i
        body.append('<defs><image id="%s" width="1" height="1" preserveAspectRatio="none" href="%s"/></defs>'
                    % (tid, texture_uri(p, args.res)))
        additive = p["blendFuncDestination"] == 1
        when = args.time if p["duration"] < 0 else min(args.time, p["duration"] + 0.2)
        for x, y, size, (r, g, b, a), rot in simulate(p, when, scale, random.Random(7)):
            fid = "c%d_%d_%d_%d" % (int(r * 15), int(g * 15), int(b * 15), i)
            body.append('<filter id="%s" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" values="%.2f 0 0 0 0 0 %.2f 0 0 0 0 0 %.2f 0 0 0 0 0 1 0"/></filter>'
                        % (fid, r, g, b))
            body.append('<use href="#%s" transform="translate(%.1f %.1f) rotate(%.1f) scale(%.1f) translate(-0.5 -0.5)" '
                        'opacity="%.2f" filter="url(#%s)"%s/>'
                        % (tid, cx + x, cy - y, rot, max(size, 0.1), a, fid,
                           ' style="mix-blend-mode:screen"' if additive else ""))
        body.append('<text x="%d" y="%d" font-size="14" font-family="sans" fill="#ffffff">%s</text>' % (cx - cell / 2 + 6, cy + cell / 2 - 8, name))
    rows = (len(names) + 3) // 4
    svg = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s</svg>' % (4 * cell, rows * cell, "".join(body))
    path = os.path.join(args.out, "particles.svg")
    with open(path, "w") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", path, "-o", os.path.join(args.out, "particles.png")], check=True)
    print(os.path.join(args.out, "particles.png"))


if __name__ == "__main__":
    main()
