"""The game's particle effects. Sizes are points and speeds points per second
before the node's own scale (most systems are scaled by k or 2.2k)."""

from particlekit import emitter, RADIAL

GOLD = (1.0, 0.86, 0.25, 1.0)
WHITE = (1.0, 1.0, 1.0, 1.0)

PARTICLES = {
    # The whole treatment done: a shower of bright paper bits from the top.
    "Confetti.plist": emitter(
        embed="particle_confetti.png", max_particles=160, duration=2.5, rate=70,
        life=3.2, life_var=0.6, angle=270, angle_var=25, speed=140, speed_var=60,
        gravity=(0, -60), pos_var=(400, 10), start_size=18, start_size_var=6, end_size=16,
        start_colour=(0.9, 0.5, 0.5, 1.0), start_colour_var=(0.1, 0.5, 0.5, 0.0),
        end_colour=(0.9, 0.6, 0.6, 0.0), spin=(0, 540), spin_var=(180, 360)),

    # Completion burst, everywhere; scaled 2.2k, never removed, so it ends by itself.
    "Stars Explosion.plist": emitter(
        texture="particle_star.png", max_particles=36, duration=0.12, rate=300,
        life=1.0, life_var=0.3, angle=90, angle_var=180, speed=110, speed_var=50,
        gravity=(0, -90), start_size=16, start_size_var=6, end_size=5,
        start_colour=GOLD, start_colour_var=(0.0, 0.14, 0.5, 0.0),
        end_colour=(1.0, 0.6, 0.9, 0.0), spin=(0, 360), spin_var=(90, 90), additive=True),

    # Patient chosen, and a kind of target cleared in phase 5: coloured gems
    # fountain up and rain down. Runs for ever; the scenes show and hide it.
    "diamonds.plist": emitter(
        embed="particle_diamond.png", max_particles=90, rate=45, life=1.6, life_var=0.4,
        angle=90, angle_var=50, speed=260, speed_var=80, gravity=(0, -330),
        pos_var=(40, 10), start_size=22, start_size_var=8, end_size=14,
        start_colour=(0.6, 0.8, 1.0, 1.0), start_colour_var=(0.4, 0.2, 0.0, 0.0),
        end_colour=(1.0, 0.7, 1.0, 0.0), spin=(0, 180), spin_var=(180, 180)),

    # Foam that follows the tooth brush.
    "spongeBubbles.plist": emitter(
        embed="particle_bubble.png", max_particles=40, rate=28, life=1.1, life_var=0.3,
        angle=90, angle_var=70, speed=45, speed_var=20, gravity=(0, 25), pos_var=(18, 10),
        start_size=14, start_size_var=8, end_size=22, end_size_var=6,
        start_colour=(1.0, 1.0, 1.0, 0.95), end_colour=(0.85, 0.95, 1.0, 0.0)),

    # Twinkles circling the freshly fitted braces (a radial emitter).
    "braces_done.plist": emitter(
        embed="particle_sparkle.png", kind=RADIAL, max_particles=40, rate=40, life=1.0,
        life_var=0.2, angle=0, angle_var=180, max_radius=70, max_radius_var=20,
        min_radius=5, rotate_per_second=140, rotate_per_second_var=40,
        start_size=18, start_size_var=6, end_size=4,
        start_colour=WHITE, start_colour_var=(0.0, 0.2, 0.3, 0.0),
        end_colour=(0.6, 0.9, 1.0, 0.0), additive=True),

    # Phase 3 bug killer: a green mist shooting upwards from the nozzle.
    "Germs_Spray_Particals.plist": emitter(
        texture="particle_smoke.png", max_particles=60, rate=70, life=0.7, life_var=0.2,
        angle=90, angle_var=12, speed=260, speed_var=60, gravity=(0, -60),
        start_size=12, start_size_var=4, end_size=46, end_size_var=10,
        start_colour=(0.55, 0.95, 0.45, 0.85), start_colour_var=(0.1, 0.05, 0.1, 0.0),
        end_colour=(0.8, 1.0, 0.7, 0.0)),

    # Phase 4 freshener: a minty, sparkling mist towards the mouth.
    "MouthFreshnerParticals.plist": emitter(
        texture="particle_smoke.png", max_particles=60, rate=70, life=0.8, life_var=0.2,
        angle=105, angle_var=18, speed=230, speed_var=50, gravity=(0, -40),
        start_size=10, start_size_var=4, end_size=50, end_size_var=10,
        start_colour=(0.55, 1.0, 0.9, 0.85), start_colour_var=(0.1, 0.0, 0.1, 0.0),
        end_colour=(0.7, 0.9, 1.0, 0.0)),

    # A pimple popped by the laser: a small red and yellow burst.
    "Pimple.plist": emitter(
        texture="particle_circle.png", max_particles=30, duration=0.12, rate=260,
        life=0.55, life_var=0.15, angle=90, angle_var=180, speed=130, speed_var=40,
        gravity=(0, -280), start_size=15, start_size_var=5, end_size=4,
        start_colour=(1.0, 0.35, 0.35, 1.0), start_colour_var=(0.0, 0.3, 0.1, 0.0),
        end_colour=(1.0, 0.85, 0.3, 0.0)),

    # A bug drilled away; the scene sets each bug's own start colour.
    "Bug_Blast.plist": emitter(
        texture="particle_circle.png", max_particles=30, duration=0.12, rate=250,
        life=0.6, life_var=0.2, angle=90, angle_var=180, speed=150, speed_var=50,
        gravity=(0, -200), start_size=14, start_size_var=6, end_size=4,
        start_colour=(0.5, 0.7, 0.2, 1.0), end_colour=(0.3, 0.3, 0.3, 0.0)),

    # Food 1 makes the patient breathe fire.
    "Fire.plist": emitter(
        texture="particle_fire.png", max_particles=80, rate=80, life=0.9, life_var=0.25,
        angle=90, angle_var=12, speed=150, speed_var=40, gravity=(0, 40), pos_var=(16, 4),
        start_size=46, start_size_var=10, end_size=12, end_size_var=4,
        start_colour=(1.0, 0.75, 0.15, 1.0), start_colour_var=(0.0, 0.15, 0.1, 0.0),
        end_colour=(0.9, 0.15, 0.05, 0.0), additive=True),

    # The belch after the other foods: a puff of soft green clouds.
    "Normal_Particals.plist": emitter(
        texture="particle_smoke.png", max_particles=40, rate=30, life=1.3, life_var=0.3,
        angle=90, angle_var=28, speed=90, speed_var=30, gravity=(0, 20), pos_var=(14, 4),
        start_size=24, start_size_var=8, end_size=70, end_size_var=16,
        start_colour=(0.8, 0.95, 0.6, 0.8), start_colour_var=(0.1, 0.05, 0.1, 0.0),
        end_colour=(0.9, 1.0, 0.85, 0.0)),

    # The tongue changes colour: one swirl of sparkles (a radial emitter that ends).
    "TongueChangeParticals.plist": emitter(
        texture="particle_star.png", kind=RADIAL, max_particles=40, duration=0.6, rate=70,
        life=1.0, life_var=0.2, angle=0, angle_var=180, max_radius=20, min_radius=110,
        min_radius_var=20, rotate_per_second=200, rotate_per_second_var=40,
        start_size=20, start_size_var=6, end_size=6,
        start_colour=(1.0, 0.9, 0.5, 1.0), start_colour_var=(0.0, 0.1, 0.5, 0.0),
        end_colour=(1.0, 0.6, 1.0, 0.0), spin=(0, 360), additive=True),

    # Phase 2 injury spray: a fine white-blue mist to the upper right.
    "drug_spray_particle.plist": emitter(
        texture="particle_smoke.png", max_particles=50, rate=70, life=0.55, life_var=0.15,
        angle=45, angle_var=12, speed=230, speed_var=50, gravity=(0, -60),
        start_size=8, start_size_var=3, end_size=34, end_size_var=8,
        start_colour=(0.9, 0.97, 1.0, 0.9), end_colour=(0.7, 0.85, 1.0, 0.0)),

    # Phase 2 water: drops from the shower head, falling to the left.
    "tongue_shower.plist": emitter(
        embed="particle_drop.png", max_particles=90, rate=120, life=0.6, life_var=0.15,
        angle=235, angle_var=14, speed=320, speed_var=60, gravity=(0, -500), pos_var=(10, 10),
        start_size=12, start_size_var=4, end_size=8,
        start_colour=(0.55, 0.8, 1.0, 1.0), start_colour_var=(0.1, 0.1, 0.0, 0.0),
        end_colour=(0.75, 0.9, 1.0, 0.2)),
}
