"""The game's sound effects, synthesised with sox.

Loops (tool sounds that play while a tool is held) are cut with loop_clean so
they repeat without a click. Levels are evened out by the generator, so the
recipes only shape the sound.
"""

from soxkit import RATE, Sound, synth, fx, mix, fade, loop_clean, silence


# --- buttons -----------------------------------------------------------------

def btnpress():
    # A round bubble "bloop": a quick upward sine sweep with a soft body.
    body = synth(0.16, ("sine", "260/820"), effects=["fade", "q", "0.005", "0.16", "0.11"])
    tick = synth(0.03, ("sine", 1600), effects=["fade", "q", "0.001", "0.03", "0.025"])
    return mix([(0, body, 1.0), (0, tick, 0.25)])


def click():
    # A wooden tock: a damped 1.1 kHz tone with a short bandpassed noise transient.
    tone = synth(0.12, ("sine", 1100), ("sine", 1650),
                 effects=["fade", "q", "0.001", "0.12", "0.11"])
    hit = synth(0.02, ("whitenoise",), effects=["bandpass", "2500", "1000", "fade", "q", "0.001", "0.02", "0.018"])
    return mix([(0, tone, 1.0), (0, hit, 0.6)])


def touch_sound():
    # A bright two-note chime for sharing the picture.
    def bell(freq, length):
        return synth(length, ("sine", freq), ("sine", freq * 2.01),
                     effects=["fade", "q", "0.002", str(length), str(length - 0.01)])
    return fx(mix([(0, bell(1318.5, 0.35), 1.0), (0.09, bell(1760.0, 0.45), 0.9)]),
              "reverb", "20", "50", "40")


def joystick():
    # Played at every move of the joystick knob, so it is only a soft tick.
    return synth(0.05, ("triangle", "900/700"), effects=["fade", "q", "0.002", "0.05", "0.04", "lowpass", "3000"])


# --- phase 1 -------------------------------------------------------------------

def polish_machine():
    # A small electric polisher: a buzzing motor with a slight wobble.
    motor = synth(2.1, ("sawtooth", 150), ("square", 300), effects=[
        "lowpass", "1800", "tremolo", "18", "25", "bandpass", "600", "900"])
    whine = synth(2.1, ("sine", 1210), effects=["tremolo", "5", "40"])
    return loop_clean(mix([(0, motor, 1.0), (0, whine, 0.08)]), 2.0)


def tooth_brush():
    # Scrubbing back and forth: filtered noise swelling four times a second.
    scrub = synth(2.1, ("pinknoise",), effects=["bandpass", "3000", "2500", "tremolo", "4", "85"])
    return loop_clean(scrub, 2.0)


def sneeze():
    # "Ah-" (a rising vowel made from a sawtooth through two formants) "-choo!" (a noise burst).
    ah = synth(0.55, ("sawtooth", "220-330"), effects=[
        "bandpass", "800", "300", "fade", "q", "0.2", "0.55", "0.1"])
    ah2 = synth(0.55, ("sawtooth", "220-330"), effects=[
        "bandpass", "1200", "400", "fade", "q", "0.2", "0.55", "0.1"])
    choo = synth(0.35, ("whitenoise",), effects=[
        "highpass", "1800", "lowpass", "7000", "fade", "q", "0.005", "0.35", "0.3"])
    chooo = synth(0.35, ("sawtooth", "300-180"), effects=[
        "bandpass", "500", "300", "fade", "q", "0.01", "0.35", "0.3"])
    return mix([(0, ah, 0.7), (0, ah2, 0.5), (0.58, choo, 1.0), (0.6, chooo, 0.5)])


def drill():
    # A dentist's drill: a high whine with a fast flutter.
    whine = synth(2.1, ("square", 880), ("sine", 1760), effects=[
        "lowpass", "4000", "tremolo", "35", "20"])
    hiss = synth(2.1, ("whitenoise",), effects=["bandpass", "5000", "2000"])
    return loop_clean(mix([(0, whine, 1.0), (0, hiss, 0.12)]), 2.0)


def tissue():
    # A soft swish of paper.
    swish = synth(0.55, ("pinknoise",), effects=[
        "highpass", "1500", "lowpass", "8000", "tremolo", "9", "40", "fade", "q", "0.15", "0.55", "0.3"])
    return swish


# --- phase 2 -------------------------------------------------------------------

def germs_move():
    # Little wobbling blips, as of germs scurrying about (loops).
    parts = []
    pattern = [(0.00, 330), (0.17, 392), (0.36, 294), (0.55, 440), (0.71, 349),
               (0.90, 392), (1.08, 262), (1.27, 330), (1.45, 440), (1.62, 294), (1.80, 370)]
    for t, f in pattern:
        blip = synth(0.12, ("sine", "%d/%d" % (f, f * 0.7)), effects=[
            "tremolo", "30", "60", "fade", "q", "0.01", "0.12", "0.08"])
        parts.append((t, blip, 1.0))
    parts.append((1.98, silence(0.2), 1.0))
    return loop_clean(mix(parts, length=2.1), 2.0, crossfade=0.02)


def germs_kill():
    # A wet splat: a noise burst with a falling "pew".
    splat = synth(0.25, ("brownnoise",), effects=["lowpass", "1200", "fade", "q", "0.002", "0.25", "0.22"])
    pew = synth(0.3, ("sine", "900/120"), effects=["fade", "q", "0.005", "0.3", "0.2"])
    return mix([(0, splat, 1.0), (0.02, pew, 0.8)])


def fork_removing():
    # A cork "pop" and a springy wobble as the fork comes free.
    pop = synth(0.06, ("sine", "300/900"), effects=["fade", "q", "0.002", "0.06", "0.03"])
    boing = synth(0.5, ("sine", 420), effects=[
        "bend", "0,400,0.4", "tremolo", "12", "50", "fade", "q", "0.01", "0.5", "0.4"])
    return mix([(0, pop, 1.0), (0.05, boing, 0.7)])


def bandaid_add():
    # A soft pat followed by a little sparkle.
    pat = synth(0.1, ("brownnoise",), effects=["lowpass", "900", "fade", "q", "0.003", "0.1", "0.08"])
    ding = synth(0.4, ("sine", 1568), ("sine", 2093), effects=["fade", "q", "0.005", "0.4", "0.35"])
    return mix([(0, pat, 1.0), (0.08, ding, 0.5)])


def bandaid_removing():
    # A quick rip (crackling noise) and a cheerful two-note ding.
    rip = synth(0.35, ("whitenoise",), effects=[
        "bandpass", "3500", "3000", "tremolo", "70", "90", "fade", "q", "0.01", "0.35", "0.05"])
    ding1 = synth(0.3, ("sine", 1047), effects=["fade", "q", "0.005", "0.3", "0.25"])
    ding2 = synth(0.45, ("sine", 1568), effects=["fade", "q", "0.005", "0.45", "0.4"])
    return mix([(0, rip, 1.0), (0.38, ding1, 0.55), (0.5, ding2, 0.55)])


def ice_particle():
    # Icy shimmer while the ice cools the pain: twinkles over a cold hiss (loops).
    hiss = synth(2.1, ("whitenoise",), effects=["highpass", "6000", "tremolo", "3", "30"])
    parts = [(0, hiss, 0.35)]
    notes = [2637, 3136, 2349, 3520, 2794, 3951, 2637, 3136]
    for i, f in enumerate(notes):
        tw = synth(0.22, ("sine", f), effects=["fade", "q", "0.003", "0.22", "0.2"])
        parts.append((0.02 + i * 0.25, tw, 0.5))
    return loop_clean(mix(parts, length=2.1), 2.0)


def spray():
    # A steady aerosol hiss (loops). Raw AAC cannot say how long it is, so the
    # loop is a whole number of 1024-sample AAC frames: no padding at its end.
    return loop_clean(synth(2.1, ("whitenoise",), effects=[
        "highpass", "2500", "lowpass", "11000", "tremolo", "2", "10"]), 86 * 1024 / RATE)


def shower():
    # Running water: broad noise with many tiny droplets (loops).
    base = synth(2.1, ("pinknoise",), effects=["bandpass", "1800", "3000"])
    drops = synth(2.1, ("whitenoise",), effects=["highpass", "3000", "tremolo", "23", "70", "tremolo", "7", "50"])
    return loop_clean(mix([(0, base, 1.0), (0, drops, 0.5)]), 2.0)


def dryer():
    # A hair dryer: a rushing of air over a low motor hum (loops).
    air = synth(2.1, ("brownnoise",), ("pinknoise",), effects=["highpass", "120", "lowpass", "5000"])
    hum = synth(2.1, ("sawtooth", 110), effects=["lowpass", "800"])
    return loop_clean(mix([(0, air, 1.0), (0, hum, 0.15)]), 2.0)


# --- phase 3 -------------------------------------------------------------------

def scrab():
    # Scraping the tongue: a rough rasp, two strokes a second (loops).
    rasp = synth(2.1, ("whitenoise",), effects=[
        "bandpass", "2200", "1500", "tremolo", "2", "95", "tremolo", "40", "30"])
    return loop_clean(rasp, 2.0)


def electricity():
    # A crackling electric buzz (loops).
    buzz = synth(1.6, ("square", 100), ("sawtooth", 150), effects=["lowpass", "2500", "tremolo", "13", "60"])
    crackle = synth(1.6, ("whitenoise",), effects=["highpass", "3000", "tremolo", "47", "100", "tremolo", "11", "80"])
    return loop_clean(mix([(0, buzz, 0.8), (0, crackle, 0.6)]), 1.5)


def nose_spray():
    # Two puffs of a pump spray per loop.
    parts = []
    for t in (0.0, 0.75):
        puff = synth(0.4, ("whitenoise",), effects=[
            "highpass", "2000", "lowpass", "9000", "fade", "q", "0.02", "0.4", "0.3"])
        parts.append((t + 0.05, puff, 1.0))
    return loop_clean(mix(parts, length=1.6), 1.5, crossfade=0.02)


def ouch(base, top):
    """A cartoon "ouch": a voice-like sawtooth sliding down through an 'ow' vowel."""
    def voice(formant, width):
        # Sawtooth sweeps use '-': with '/' a falling sawtooth comes out as DC.
        return fade(synth(0.75, ("sawtooth", "%d-%d" % (top, base)), effects=[
            "bandpass", str(formant), str(width), "tremolo", "6", "15"]), 0.03, 0.3)
    return mix([(0, voice(700, 300), 1.0), (0, voice(1100, 300), 0.6), (0, voice(2500, 500), 0.15)])


def frog_hippo_ouch():
    return ouch(110, 240)


def giraffe_elephant_ouch():
    return ouch(220, 460)


# --- phase 4 -------------------------------------------------------------------

def laser():
    # Soft sci-fi zaps, four a second, over a humming beam (loops).
    parts = []
    for i in range(8):
        zap = synth(0.2, ("sine", "2400/700"), effects=["fade", "q", "0.003", "0.2", "0.15"])
        parts.append((i * 0.25, zap, 0.8))
    hum = synth(2.1, ("sine", 520), ("sine", 780), effects=["tremolo", "7", "40"])
    parts.append((0, hum, 0.3))
    return loop_clean(mix(parts, length=2.1), 2.0, crossfade=0.03)


def thermometer():
    # The digital thermometer's beep while it reads (loops).
    parts = []
    for t in (0.0, 0.4, 0.8):
        beep = synth(0.09, ("sine", 2000), ("sine", 4000), effects=["fade", "q", "0.004", "0.09", "0.02"])
        parts.append((t + 0.02, beep, 1.0))
    return loop_clean(mix(parts, length=1.25), 1.2, crossfade=0.01)


def scissor():
    # Snip, snip: short metallic clicks with a ring (loops).
    parts = []
    for t in (0.0, 0.45):
        snip = synth(0.09, ("whitenoise",), effects=["bandpass", "5000", "2500", "fade", "q", "0.001", "0.09", "0.08"])
        ring = synth(0.15, ("sine", 3300), ("sine", 4700), effects=["fade", "q", "0.001", "0.15", "0.14"])
        parts.append((t + 0.02, snip, 1.0))
        parts.append((t + 0.02, ring, 0.35))
    return loop_clean(mix(parts, length=0.95), 0.9, crossfade=0.01)


# --- phase 6 -------------------------------------------------------------------

def eat():
    # Chomp, chomp, chomp: low thumps with a crunch.
    parts = []
    for i, t in enumerate((0.0, 0.33, 0.66)):
        thump = synth(0.15, ("sine", "180/70"), effects=["fade", "q", "0.003", "0.15", "0.12"])
        crunch = synth(0.12, ("whitenoise",), effects=[
            "bandpass", "2500", "2000", "tremolo", "60", "90", "fade", "q", "0.003", "0.12", "0.1"])
        parts.append((t, thump, 1.0))
        parts.append((t + 0.01, crunch, 0.5))
    return mix(parts)


def belch():
    # A big, funny burp: a low, rough, wobbling sawtooth.
    burp = synth(0.85, ("sawtooth", "95-70"), effects=[
        "lowpass", "700", "tremolo", "23", "60", "overdrive", "10", "fade", "q", "0.04", "0.85", "0.35"])
    vowel = synth(0.85, ("sawtooth", "95-70"), effects=[
        "bandpass", "450", "200", "fade", "q", "0.04", "0.85", "0.35"])
    return mix([(0, burp, 1.0), (0, vowel, 0.8)])


# --- rewards -------------------------------------------------------------------

def _chime(freq, length):
    return synth(length, ("sine", freq), ("triangle", freq * 2.0), ("sine", freq * 3.01),
                 effects=["fade", "q", "0.003", str(length), str(length - 0.02)])


def reward():
    # A phase well done: three bright notes running up, C6 E6 G6, with a
    # sparkle on top.
    notes = [(0.0, 1046.5), (0.09, 1318.5), (0.18, 1568.0)]
    sparkle = synth(0.25, ("sine", "2600/4200"), effects=["fade", "q", "0.005", "0.25", "0.2"])
    return fx(mix([(t, _chime(f, 0.32), 1.0) for t, f in notes] + [(0.26, sparkle, 0.25)]),
              "reverb", "25", "50", "50")


def fanfare():
    # The whole treatment done: a little fanfare, C5 E5 G5 and a long C6 over
    # a major chord.
    notes = [(0.0, 523.3, 0.18), (0.15, 659.3, 0.18), (0.30, 784.0, 0.18), (0.45, 1046.5, 0.9)]
    chord = synth(0.9, ("triangle", 523.3), ("triangle", 659.3), ("triangle", 784.0),
                  effects=["fade", "q", "0.05", "0.9", "0.5"])
    return fx(mix([(t, _chime(f, d), 1.0) for t, f, d in notes] + [(0.45, chord, 0.35)]),
              "reverb", "35", "50", "60")


SOUNDS = {
    "Reward.ogg": Sound(reward),
    "Fanfare.ogg": Sound(fanfare),
    "btnpress.mp3": Sound(btnpress),
    "Click.ogg": Sound(click),
    "touch-sound.m4a": Sound(touch_sound),
    "Joystick.ogg": Sound(joystick),
    "teeth polish machine.mp3": Sound(polish_machine),
    "Tooth Brush.ogg": Sound(tooth_brush),
    "Sneeze.ogg": Sound(sneeze),
    "Dril.mp3": Sound(drill),
    "tissue.ogg": Sound(tissue),
    "GermsMove.ogg": Sound(germs_move),
    "GermsMoveKill.ogg": Sound(germs_kill),
    "Fork_Removing.ogg": Sound(fork_removing),
    "BandaidAdd.ogg": Sound(bandaid_add),
    "Bandaid Removing.ogg": Sound(bandaid_removing),
    "Particle.ogg": Sound(ice_particle),
    "Spray.acc": Sound(spray),
    "Shower.m4a": Sound(shower),
    "Dryer.m4a": Sound(dryer),
    "scrab.ogg": Sound(scrab),
    "Electricity_Shock.ogg": Sound(electricity),
    "Nose Spray.acc": Sound(nose_spray),
    "Frog Hippo.m4a": Sound(frog_hippo_ouch),
    "Girrafe Elephant Aauch.m4a": Sound(giraffe_elephant_ouch),
    "Laser.ogg": Sound(laser),
    "Thermometer.ogg": Sound(thermometer),
    "Scissor.ogg": Sound(scissor),
    "Eat.ogg": Sound(eat),
    "Belch 2.ogg": Sound(belch),
}
