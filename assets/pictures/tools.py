"""Tool pictures, bag buttons and icons of phases 2 to 5, and the frame's
buttons (Next, Menu, the bag, the empty slot) and probes.

Tool pictures are sized and oriented for where the scenes hold them relative
to the finger (the finger is at the picture's centre unless the scene offsets
it): the working end sits where the scene puts the tool's probe or particles.
"""

import math

from drawkit import (BLUE, GREEN, INK, ORANGE, PINK, PURPLE, YELLOW, Svg, circle, darken, ellipse,
                     empty_tool_button, glossy_button, group, highlight, line, path, rect, sparkle,
                     tool_button, tool_icon)
from drawkit.held import held_at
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


# The injection is shown turned by 120 degrees, so its needle points down;
# its probe lies 50 units (64 pixels at k) below the finger. In the stored
# picture that point is 64 pixels from the centre, turned back by 120.
NEEDLE_PROBE = (64 * math.sin(math.radians(120)), 64 * math.cos(math.radians(120)))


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
    """The beam: from the laser's tip at the lower right to a glowing hit on the left."""
    def make():
        s = Svg(230, 80)
        glow = s.radial([(0, "#ffffff", 1), (0.35, "#ff8fa3", 0.9), (1, "#ff4d5e", 0)])
        width = 10 if frame == 1 else 16
        # from the laser's tip (bottom right) up to the hit
        s.add(line(224, 70, 92, 38, stroke="#ff4d5e", sw=width + 10, opacity=0.35))
        s.add(line(224, 70, 92, 38, stroke="#ff7a8a", sw=width))
        s.add(line(224, 70, 92, 38, stroke="#ffffff", sw=width * 0.35))
        s.add(circle(92, 38, 34 if frame == 1 else 40, fill=glow, stroke=None))
        s.add(sparkle(92, 38, 22 if frame == 1 else 30, "#ffffff"))
        return s.render()
    return make


def spray_mist():
    s = Svg(130, 110)
    for x, y, r in ((40, 60, 30), (70, 44, 34), (96, 62, 26), (62, 74, 28), (30, 40, 18)):
        g = s.radial([(0, "#ffffff", 0.95), (1, "#ffffff", 0.0)])
        s.add(circle(x, y, r, fill=g, stroke=None))
    s.add(sparkle(100, 30, 10, "#ffffff"), sparkle(22, 82, 8, "#ffffff"))
    return s.render()


def bugkiller_drawing():
    return t.spray_can("#ffb020", t.bug_label, height=270)


def freshener_drawing():
    return t.spray_can(t.MINT, t.mint_label, height=240)


# The water is held 300 units right of and 150 below the finger while its
# shower pours 190 units left of the finger: its head sits 353 px left of
# and 205 px above the centre of a wide picture, near its top left corner.
WATER_SIZE = (800, 560)
WATER_HEAD = (-353, -205)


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
    "ice_btn.png": button(t.ice, colour=BLUE), "ice_icon.png": icon(t.ice, colour=BLUE), "ice.png": tool(t.ice, 120, 120),
    "injury_spray_btn.png": button(t.injury_spray, colour=PINK), "injury_spray_icon.png": icon(t.injury_spray, colour=PINK),
    "injury_spray.png": tool(t.injury_spray, 140, 210),
    "Spray_White.png": spray_mist,
    "water_btn.png": button(lambda: t.shower(False), colour=GREEN),
    "water_icon.png": icon(lambda: t.shower(False), colour=GREEN),
    "water.png": held_at(t.shower, WATER_SIZE[0], WATER_SIZE[1], 0, (-12, 10), WATER_HEAD, 1.15),
    "waterdryer_btn.png": button(lambda: t.hair_dryer(False), colour=ORANGE),
    "waterdryer_icon.png": icon(lambda: t.hair_dryer(False), colour=ORANGE),
    "waterdryer.png": tool(t.hair_dryer, 260, 820),
    "bandagebtn.png": button(t.bandage, -30, colour=PURPLE), "bandage_icon.png": icon(t.bandage, -30, colour=PURPLE),

    # phase 3
    "toungueCleaner_btn.png": button(t.scraper, colour=GREEN), "cleaner_icon.png": icon(t.scraper, colour=GREEN),
    # its loop on the probe, 100 points left of the finger and 50 above
    "Move_ToungeClener.png": held_at(t.scraper, 300, 180, 0, (-70, -34), (-96, -48)),
    "injection_btn.png": button(t.syringe, 45, colour=BLUE), "injection_icon.png": icon(t.syringe, 45, colour=BLUE),
    "shock_btn.png": button(t.shock, colour=YELLOW), "shock_icon.png": icon(lambda: t.shock(True), colour=YELLOW),
    "shock1.png": tool(t.shock, 150, 210), "shock2.png": tool(lambda: t.shock(True), 150, 210),
    "bugkiller_btn.png": button(bugkiller_drawing, colour=PINK), "bugkiller_icon.png": icon(bugkiller_drawing, colour=PINK),
    "bugkiller.png": tool(bugkiller_drawing, 130, 290),
    "Hint_BugKiller.png": ghost(bugkiller_drawing, 130, 290),

    # phase 4
    "laser_btn.png": button(t.laser_wand, 40, colour=PINK), "laser_icon.png": icon(t.laser_wand, 40, colour=PINK),
    "p5laser_icon.png": icon(t.laser_wand, 40, colour=PINK),
    "LASER.png": tool(t.laser_wand, 200, 640, 7),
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
PICTURES.update({"Injection%d_Animation.png" % i: held_at(lambda i=i: t.syringe((i - 1) / 9.0), 260, 260, 60,
                                                         (0, -96), NEEDLE_PROBE, 0.95)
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
