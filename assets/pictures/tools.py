"""Tool pictures, bag buttons and icons of phases 2 to 5, and the frame's
buttons (Next, Menu, the bag, the empty slot) and probes.

Tool pictures are drawn for where the scenes hold them relative to the finger
(the finger is at the picture's centre unless the scene offsets it): the
working end sits where the scene puts the tool's probe or particles
(drawkit.held; tests/assets/test_tool_ends.py checks every held tool).
"""

from drawkit import (BLUE, GREEN, INK, K, ORANGE, PINK, PURPLE, YELLOW, Svg, circle, darken, ellipse,
                     empty_tool_button, glossy_button, group, highlight, line, path, rect, sparkle,
                     tool_button, tool_icon)
from drawkit.held import fitted_point, held
import placement
import toolart as t



# --- buttons and icons: the one style of every phase (drawkit.tool_button) ----------------

def button(drawing, rot=0.0, colour=BLUE):
    def make():
        return tool_button(100, colour, t.tool_fit(drawing(), 14, 12, 72, 72, rot))
    return make


def icon(drawing, rot=0.0, colour=BLUE):
    def make():
        return tool_icon(120, colour, t.tool_fit(drawing(), 26, 26, 68, 68, rot))
    return make


def tool(drawing, w, h, rot=0.0):
    def make():
        s = Svg(w, h)
        s.add(t.tool_fit(drawing(), 0, 0, w, h, rot, pad=2))
        return s.render()
    return make


def ghost(drawing, w, h, rot=0.0):
    """A hint: where the tool should go, as a pale, dashed outline of it."""
    def make():
        s = Svg(w, h)
        s.add(rect(4, 4, w - 8, h - 8, min(w, h) * 0.3, fill="#ffffff", stroke="#ffffff", sw=5,
                   stroke_dasharray="12 9", fill_opacity=0.18, stroke_opacity=0.9))
        s.add(group(t.tool_fit(drawing(), 0, 0, w, h, rot, pad=8), opacity=0.3))
        return s.render()
    return make


def empty_button():
    return empty_tool_button(100)


def next_button():
    s = Svg(100, 100)
    s.add(glossy_button(s, 4, 4, 92, 92, "#4cd964", r=30))
    s.add(path("M30,50 L64,50 M50,32 L68,50 L50,68", fill="none", stroke="#ffffff", sw=12))
    return s.render()


def menu_button():
    s = Svg(100, 100)
    s.add(glossy_button(s, 4, 4, 92, 92, "#4cc9f0", r=30))
    s.add(path("M50,24 L76,48 L68,48 L68,72 L32,72 L32,48 L24,48 Z", fill="#ffffff", stroke="#ffffff", sw=6))
    s.add(rect(44, 56, 12, 16, 3, fill="#4cc9f0", stroke=None))
    return s.render()


def bag(open_):
    def make():
        s = Svg(124, 116)
        s.add(ellipse(62, 108, 50, 7, fill="#000000", stroke=None, opacity=0.18))
        s.add(path("M42,34 Q42,12 62,12 Q82,12 82,34", fill="none", stroke="#6b3a2a", sw=9))
        if open_:
            # tools peeking out of the open bag
            s.add(group(t.tool_fit(t.syringe(0.3), 24, 4, 40, 60, -20)))
            s.add(group(t.tool_fit(t.thermometer(0.5), 62, 0, 34, 60, 25)))
            s.add(rect(12, 40, 100, 66, 20, fill="#e2574c"))
            s.add(path("M12,52 Q62,30 112,52 L112,44 Q62,20 12,44 Z", fill="#b8392f", stroke=None))
        else:
            s.add(rect(12, 34, 100, 72, 20, fill="#e2574c"))
            s.add(rect(12, 34, 100, 24, 16, fill="#f07167", stroke=None))
            s.add(rect(54, 48, 16, 14, 4, fill="#ffd84a"))
        s.add(rect(50, 64, 24, 8, 2, fill="#ffffff", stroke=None))
        s.add(rect(58, 56, 8, 24, 2, fill="#ffffff", stroke=None))
        s.add(highlight(32, 70, 8, 16, 10, 0.35))
        return s.render()
    return make


def probe():
    """Invisible contact area of a tool (never meant to be seen)."""
    s = Svg(16, 16)
    s.add(rect(0, 0, 16, 16, 0, fill="#ffffff", stroke=None, opacity=0))
    return s.render()


def dot():
    s = Svg(12, 12)
    s.add(circle(6, 6, 5, fill=INK, stroke=None))
    return s.render()


# --- the tools' own pictures ----------------------------------------------------------------

def laser_light(frame):
    """The beam: from the laser's tip to a glowing hit on the laser's probe."""
    def make():
        w, h = LIGHT_SIZE
        s = Svg(w, h)

        def at(p):
            return (w / 2 + (p[0] - LIGHT_AT[0]) / K, h / 2 - (p[1] - LIGHT_AT[1]) / K)
        (tx, ty), (hx, hy) = at(laser_tip()), at(LASER_PROBE)
        glow = s.radial([(0, "#ffffff", 1), (0.35, "#ff8fa3", 0.9), (1, "#ff4d5e", 0)])
        width = 10 if frame == 1 else 16
        s.add(line(tx, ty, hx, hy, stroke="#ff4d5e", sw=width + 10, opacity=0.35))
        s.add(line(tx, ty, hx, hy, stroke="#ff7a8a", sw=width))
        s.add(line(tx, ty, hx, hy, stroke="#ffffff", sw=width * 0.35))
        s.add(circle(hx, hy, 34 if frame == 1 else 40, fill=glow, stroke=None))
        s.add(sparkle(hx, hy, 22 if frame == 1 else 30, "#ffffff"))
        return s.render()
    return make


def laser_tip():
    """Where the laser's glowing tip is, in points from the finger."""
    w, h = LASER_SIZE
    x, y = fitted_point(t.laser_wand(), 0, 0, w, h, LASER_TURN, 2, t.LASER_TIP)
    return (LASER_AT[0] + (x - w / 2) * K, LASER_AT[1] - (y - h / 2) * K)


def spray_mist():
    """The spray's mist, puffing from the nozzle to the upper right, where the
    particles fly."""
    s = Svg(220, 200)
    nx, ny = 110 + (SPRAY_PARTICLES[0] - SPRAY_MIST[0]) / K, 100 - (SPRAY_PARTICLES[1] - SPRAY_MIST[1]) / K
    for dx, dy, r in ((10, -6, 16), (30, -24, 24), (56, -44, 30), (44, -12, 18), (24, -48, 18), (74, -70, 22)):
        g = s.radial([(0, "#ffffff", 0.95), (1, "#ffffff", 0.0)])
        s.add(circle(nx + dx, ny + dy, r, fill=g, stroke=None))
    s.add(sparkle(nx + 70, ny - 30, 10, "#ffffff"), sparkle(nx + 30, ny - 70, 8, "#ffffff"))
    return s.render()


def bugkiller_drawing():
    return t.spray_can("#ffb020", t.bug_label, height=270)


def freshener_drawing():
    return t.spray_can(t.MINT, t.mint_label, height=240)


# --- held tools: the offsets of picture and probe from the finger, in points, ---------------
# from the phases' placement tables (Classes/phases/<phase>/placement.json),
# which the game reads too; drawkit.held puts each drawing's working end on
# its probe.

P2, P3, P4 = placement.load(2), placement.load(3), placement.load(4)
FINGER = (0, 0)
ICE_PROBE = P2.offset("IceProbe")
SPRAY_PARTICLES = P2.offset("SprayParticles")   # the spray's contact is its particles' box
SPRAY_MIST = P2.offset("SprayMist")
WATER_AT, SHOWER_PARTICLES = P2.offset("WaterPicture"), P2.offset("ShowerParticles")
DRYER_AT, DRYER_PROBE = P2.offset("DryerPicture"), P2.offset("DryerProbe")
CLEANER_PROBE = P3.offset("Blade")
INJECTION_TURN, INJECTION_PROBE = P3.value("InjectionTurn"), P3.offset("Needle")
LASER_AT, LIGHT_AT, LASER_PROBE = P4.offset("Laser"), P4.offset("LaserLight"), P4.offset("LaserProbe")
LASER_SIZE, LASER_TURN, LIGHT_SIZE = (200, 640), 7, (240, 120)


PICTURES = {
    # frame
    "setting_next.png": next_button,
    "setting_menu.png": menu_button,
    "setting_close.png": bag(False),
    "setting_open.png": bag(True),
    "empty_button.png": empty_button,
    "BLANCK--BTN.png": empty_button,
    "black_dot5.png": dot,

    # phase 2
    "ice_btn.png": button(t.ice, colour=BLUE), "ice_icon.png": icon(t.ice, colour=BLUE),
    "ice.png": held(t.ice_on_stick, (130, 260), (0, 0), FINGER, ICE_PROBE),
    "injury_spray_btn.png": button(t.injury_spray, colour=PINK), "injury_spray_icon.png": icon(t.injury_spray, colour=PINK),
    "injury_spray.png": held(t.injury_spray, (260, 300), t.SPRAY_NOZZLE, FINGER, SPRAY_PARTICLES, rot=20, scale=1.1),
    "Spray_White.png": spray_mist,
    "water_btn.png": button(lambda: t.shower(False), colour=GREEN),
    "water_icon.png": icon(lambda: t.shower(False), colour=GREEN),
    "water.png": held(t.shower, (800, 560), (-12, 10), WATER_AT, SHOWER_PARTICLES, scale=1.15),
    "waterdryer_btn.png": button(lambda: t.hair_dryer(False), colour=ORANGE),
    "waterdryer_icon.png": icon(lambda: t.hair_dryer(False), colour=ORANGE),
    "waterdryer.png": held(t.hair_dryer, (300, 900), (-92, 5), DRYER_AT, DRYER_PROBE, scale=1.07),
    "bandagebtn.png": button(t.bandage, -30, colour=PURPLE), "bandage_icon.png": icon(t.bandage, -30, colour=PURPLE),

    # phase 3
    "toungueCleaner_btn.png": button(t.scraper, colour=GREEN), "cleaner_icon.png": icon(t.scraper, colour=GREEN),
    "Move_ToungeClener.png": held(t.scraper, (300, 180), (-70, -34), FINGER, CLEANER_PROBE),
    "injection_btn.png": button(t.syringe, 45, colour=BLUE), "injection_icon.png": icon(t.syringe, 45, colour=BLUE),
    "shock_btn.png": button(t.shock, colour=YELLOW), "shock_icon.png": icon(lambda: t.shock(True), colour=YELLOW),
    "shock1.png": tool(t.shock, 150, 210), "shock2.png": tool(lambda: t.shock(True), 150, 210),
    "bugkiller_btn.png": button(bugkiller_drawing, colour=PINK), "bugkiller_icon.png": icon(bugkiller_drawing, colour=PINK),
    "bugkiller.png": tool(bugkiller_drawing, 130, 290),
    "Hint_BugKiller.png": ghost(bugkiller_drawing, 130, 290),

    # phase 4
    "laser_btn.png": button(t.laser_wand, 40, colour=PINK), "laser_icon.png": icon(t.laser_wand, 40, colour=PINK),
    "p5laser_icon.png": icon(t.laser_wand, 40, colour=PINK),
    "LASER.png": tool(t.laser_wand, LASER_SIZE[0], LASER_SIZE[1], LASER_TURN),
    "laserlight1.png": laser_light(1), "laserlight2.png": laser_light(2),
    "freshner_btn.png": button(freshener_drawing, colour=GREEN), "freshner_icon.png": icon(freshener_drawing, colour=GREEN),
    "freshner_spray.png": tool(freshener_drawing, 120, 260),
    "thermometer_btn.png": button(lambda: t.thermometer(0.6), 40, colour=BLUE),
    "thermometer_icon.png": icon(lambda: t.thermometer(0.6), 40, colour=BLUE),
    "thermometer.png": tool(t.thermometer, 70, 250),
    "THERMOMETERHint.png": ghost(t.thermometer, 70, 250),
    "plaster_btn.png": button(t.plaster_shape, -20, colour=ORANGE), "plaster_icon.png": icon(t.plaster_shape, -20, colour=ORANGE),

    # phase 4 drawing view
    "Eraser_btn.png": button(t.eraser, colour=PURPLE),
    "Scissor_btn.png": button(lambda: t.scissors(1.0), 30, colour=ORANGE),
    "Plaster_Knife1.png": tool(lambda: t.scissors(1.0), 110, 110, 30),
    "Plaster_Knife2.png": tool(lambda: t.scissors(0.1), 110, 110, 30),

    # phase 5
    "cottonstick_btn.png": button(t.cotton_stick, 40, colour=BLUE), "cottonstick_icon.png": icon(t.cotton_stick, 40, colour=BLUE),
    "COTTONSTICK.png": tool(t.cotton_stick, 64, 270),
    "tube_btn.png": button(t.ointment_tube, 30, colour=ORANGE), "tube_icon.png": icon(t.ointment_tube, 30, colour=ORANGE),
    "tube.png": tool(t.ointment_tube, 110, 290),
    "drill_btn.png": button(t.dental_drill, 40, colour=PINK), "p5drill_icon.png": icon(t.dental_drill, 40, colour=PINK),
}
PICTURES.update({"Injection%d_Animation.png" % i: held(lambda i=i: t.syringe((i - 1) / 9.0), (260, 260), (0, -96),
                                                      FINGER, INJECTION_PROBE, rot=60, scale=0.95,
                                                      turn=INJECTION_TURN)
                 for i in range(1, 11)})
PICTURES.update({"thermometer%d.png" % i: tool(lambda i=i: t.thermometer((i - 1) / 9.0), 70, 250)
                 for i in range(1, 11)})
PICTURES.update({"drillani%d.png" % i: tool(lambda i=i: t.dental_drill(i - 1), 70, 270) for i in range(1, 5)})


def right_button():
    s = Svg(100, 100)
    s.add(glossy_button(s, 4, 4, 92, 92, "#4cd964", r=30))
    s.add(t.tool_fit(t.check_mark(), 20, 20, 60, 60))
    return s.render()


PICTURES["Right_btn.png"] = right_button

# The probes are phase 1's as well; whoever draws them there wins.
FALLBACK_PICTURES = {"pixel.png": probe, "pixel2.png": probe, "pixel3.png": probe}
