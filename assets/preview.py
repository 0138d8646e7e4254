#!/usr/bin/env python3
"""Composes still previews of the game's scenes from the built Resources/, for
checking by eye that the pictures fit their places (the positions and scales
are the scenes' own). Not part of the build.

    python3 assets/preview.py --res build/Resources --out /tmp/previews [scene ...]

Positions are reference units (X 0..1024, Y 0..768 from the bottom left) on
the 768 by 1024 point window; scales are multiples of k = 1.0416667.
"""

import argparse
import base64
import os
import struct
import subprocess
import sys

W, H = 768, 1024
K = (W / 1024 + H / 768) / 2


def P(name, X, Y, f=1.0, rot=0.0, anchor=(0.5, 0.5), opacity=1.0, sx=None, sy=None, points=False,
      tint=None):
    """One picture: reference position (or window points), scale k*f."""
    return dict(name=name, X=X, Y=Y, f=f, rot=rot, anchor=anchor, opacity=opacity,
                sx=sx, sy=sy, points=points, tint=tint)


def bag_row(buttons, y=60):
    return [P(b, 300 + 160 * i, y) for i, b in enumerate(buttons)]


def frame(next_pos=(945, 384), menu=True):
    out = [P("setting_next.png", *next_pos)]
    if menu:
        out.append(P("setting_menu.png", 120, 600))
    out.append(P("setting_open.png", 100, 60))
    return out


def figure(p=1, tongue=True):
    """The patient as phases 2 to 6 build it, mouth open."""
    out = [P("background-ipad.png", 512, 384),
           P("char%d_body_shadow.png" % p, 520, 384), P("char%d_body.png" % p, 512, 384),
           P("char%d_face_shadow.png" % p, 540, 480), P("char%d_face.png" % p, 552, 484)]
    eyes = {1: [(453, 553), (632, 549), (462, 530), (632, 530), (454, 554), (632, 550)],
            2: [(412, 514), (652, 520), (432, 510), (632, 530), (415, 513), (650, 520)],
            3: [(412, 554), (622, 550), (432, 530), (632, 530), (410, 553), (614, 550)],
            4: [(412, 514), (662, 520), (432, 530), (632, 530), (412, 515), (660, 520)]}[p]
    names = ["char%d_eye_white_bg_left_side.png", "char%d_eye_white_bg_right_side.png",
             "char%d_eye.png", "char%d_eye.png", "Char%d_L_Side_Normal1.png", "Char%d_R_Side_Normal1.png"]
    out += [P(n % p, *xy) for n, xy in zip(names, eyes)]
    if p == 4:
        out.append(P("char4_ear.png", 545, 484))
    if p in (1, 4):
        out.append(P("char%d_nose.png" % p, 552, 484))
    dy, r = (85, 5) if p == 3 else (0, 0)
    out += [P("throat_inner.png", 502, 284 + dy, rot=r), P("throat_circle.png", 502, 250 + dy, rot=r),
            P("small_tounge.png", 502, 265 + dy),
            P("char%d_lips_up_view1.png" % p, 502, 284 + dy, rot=r),
            P("char%d_lips_side_view.png" % p, 502, 284 + dy, rot=r),
            P("char%d_lips_up_view2.png" % p, 502, 285 + dy, rot=r),
            P("up-teeth.png", 502, 320 + dy, rot=r)]
    if tongue:
        out.append(P("Toungue.png", 312, 177 + (94 if p == 3 else 0), rot=r))
    out.append(P("down-teeth.png", 462, 230 + dy, rot=r))
    if p == 2:
        out.append(P("char2_nose.png", 552, 500))
    return out


SCENES = {
    "splash": [P("splash_velmora_portarit.png", 384, 512, f=1 / K, points=True),
               P("play_portrait.png", 398, 177, f=1 / K, points=True)],
    "mainmenu": [P("mainbg.png", 512, 384, f=(H / 768) / K), P("play.png", 512, 160, f=0.75),
                 P("zandoria.png", 512, 434), P("sound-on.png", 850, 100),
                 P("hippo3.png", 148, 465), P("giraffe4.png", 853, 465),
                 P("setting_share.png", 100, 200, f=1 / K)],
    "selection": [P("background-ipad.png", 512, 384), P("level_bg.png", 512, 384),
                  P("hippo.png", 268, 474, 0.85), P("elephant.png", 753, 474, 0.85),
                  P("frog.png", 278, 194, 0.85), P("jiraf.png", 733, 199, 0.85),
                  P("elephantnose.png", 753, 490, 0.85), P("back.png", 802, 650),
                  P("level_tools.png", 512, 384)],
    "alert": [P("mainbg.png", 512, 384, f=(H / 768) / K),
              P("alertbg.png", 384, 512, f=1 / K, points=True, opacity=225 / 255, tint="#ff0000"),
              P("alert_body.png", 384, 512, f=1 / K, points=True),
              P("alert_button1.png", 384 - 108, 512 - 170 + 40, f=1 / K, points=True),
              P("alert_button1.png", 384 + 108, 512 - 170 + 40, f=1 / K, points=True)],
    "phase2": figure(1) + [
        P("pain.png", 202, 350), P("red_injury1.png", 300, 460), P("white_injury2.png", 600, 460),
        P("bandage3.png", 752, 384, rot=25),
        P("germs1_1.png", 422, 270), P("germs2_1.png", 282, 250, 0.85), P("germs3_1.png", 312, 180),
        P("germs4_1.png", 182, 120),
        P("fork_skin.png", 240, 200, anchor=(0.6, 0), sx=0.8, sy=0.6), P("fork.png", 242, 227),
        P("fork_skin.png", 112, 185, anchor=(0.6, 0), sx=0.8, sy=0.6), P("fork.png", 114, 210),
        P("fork_skin.png", 230, 160, anchor=(0.6, 0), sx=0.8, sy=0.6), P("fork.png", 232, 180),
        P("playarea_gems_blast_2.png", 600, 620, f=1 / K, tint="#60c538"),
    ] + frame() + bag_row(["ice_btn.png", "injury_spray_btn.png", "empty_button.png",
                           "waterdryer_btn.png", "bandagebtn.png"]) + [
        P("water.png", 560 + 300, 420 - 150), P("water_icon.png", 900, 150)],
    "phase2tools": figure(1) + frame() + bag_row(["ice_btn.png", "empty_button.png", "water_btn.png",
                                                 "waterdryer_btn.png", "bandagebtn.png"]) + [
        P("ice.png", 200, 300), P("injury_spray.png", 560, 420),
        P("Spray_White.png", 663, 504), P("injury_spray_icon.png", 900, 150),
        P("waterdryer.png", 850, 420 - 300)],
    "tray": figure(2) + frame() + [P("playarea_injury_complete_bg.png", 512, 384), P("Tray.png", 512, 384),
                                   P("Bandages_Close.png", 820, 582)] +
        [P("bandage%d.png" % (i + 1), 284 + 120 * (i % 5), 484 if i < 5 else 284) for i in range(10)],
    "phase3": figure(3) + [P("toungue_mask.png", 312, 271, rot=5), P("Hint_Injection.png", 384, 397, rot=120),
                           P("Hint_BugKiller.png", 450, 320), P("Germs2.png", 700, 500)] + frame() +
        bag_row(["toungueCleaner_btn.png", "empty_button.png", "shock_btn.png", "bugkiller_btn.png"]) +
        [P("Injection4_Animation.png", 520, 330, rot=120), P("injection_icon.png", 900, 150),
         P("Move_ToungeClener.png", 150, 600), P("shock1.png", 880, 560)],
    "phase4": figure(4) + [P("tanka1.png", 262, 200), P("pimple.png", 170, 200), P("pimple.png", 200, 140),
                           P("pimple.png", 300, 200), P("plaster1.png", 228, 177),
                           P("THERMOMETERHint.png", 422, 200, rot=-70)] + frame() +
        bag_row(["empty_button.png", "freshner_btn.png", "thermometer_btn.png", "plaster_btn.png"]) +
        [P("LASER.png", 700 - 50, 330 - 230), P("laserlight1.png", 700 - 150, 330 + 35),
         P("laser_icon.png", 900, 150), P("freshner_spray.png", 150, 560),
         P("thermometer6.png", 880, 560, rot=-70)],
    "drawing": figure(4) + [P("BG_Plaster_Board.png", 512, 384), P("plaster1.png", 512, 384, 1.01)] +
        [P("Color%d_Bottle.png" % (i + 1), 250 if i < 5 else 800, 600 - 100 * (i % 5)) for i in range(10)] +
        [P("Eraser_btn.png", 400, 150), P("Right_btn.png", 550, 150), P("Scissor_btn.png", 700, 150),
         P("Design_Brush.png", 470, 400, 0.5, tint="#ce040c"), P("Plaster_Knife1.png", 600, 300)],
    "phase5": [P("innerBG.png", 512, 384)] +
        [P("BUG%d.png" % (i + 1), *xy) for i, xy in enumerate([(200, 600), (650, 500), (600, 300), (150, 290)])] +
        [P("PIMPLE%d.png" % (i + 1), *xy) for i, xy in enumerate([(300, 450), (250, 250), (700, 150)])] +
        [P("DUST%d.png" % (i + 1), *xy) for i, xy in enumerate([(450, 450), (900, 350), (450, 200)])] +
        [P("INJURY%d.png" % (i + 1), *xy) for i, xy in enumerate([(150, 400), (750, 200)])] +
        [P("BLACKPART.png", 560, 420), P("BACKPART.png", 900, 650), P("BTN.png", 900, 650),
         P("CIRCLE.png", 930, 670), P("Round.png", 560, 420), P("setting_next.png", 120, 544)] +
        bag_row(["cottonstick_btn.png", "tube_btn.png", "laser_btn.png", "empty_button.png"]) +
        [P("drillani2.png", 560, 330), P("p5drill_icon.png", 115, 200)],
    "phase6": figure(1) + [P("setting_menu.png", 120, 600), P("plate.png", 512, 40)] +
        [P("bottle%d.png" % (i + 1), *xy, f=0.55 if i < 6 else 0.5)
         for i, xy in enumerate([(150, 100), (390, 100), (610, 100), (275, 70), (500, 70), (735, 70), (850, 100)])] +
        [P("foodPacket.png", 900, 250), P("Bottle_Hint.png", 582, 304),
         P("bottle3open.png", 625, 324, rot=-90, sx=1.0, sy=1.1),
         P("Liquid9_Anim.png", 430, 280, tint="#a83502"), P("food2big.png", 300, 250)],
    "foodmenu": figure(1) + [P("foodbg.png", 512, 384), P("foodshelf.png", 512, 384), P("foodclose.png", 900, 650)] +
        [P("food%d.png" % (i + 1), 270 + 230 * (i % 3), [530, 400, 230][i // 3]) for i in range(9)],
}


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def compose(scene, res):
    body = []
    for p in scene:
        path = os.path.join(res, p["name"])
        if not os.path.exists(path):
            print("preview: missing %s" % p["name"], file=sys.stderr)
            continue
        w, h = png_size(path)
        sx = K * (p["sx"] if p["sx"] is not None else p["f"])
        sy = K * (p["sy"] if p["sy"] is not None else p["f"])
        if p["points"]:
            x, y = p["X"], H - p["Y"]
        else:
            x, y = W * p["X"] / 1024, H - H * p["Y"] / 768
        ax, ay = p["anchor"]
        with open(path, "rb") as f:
            data = base64.b64encode(f.read()).decode()
        img = ('<image width="%d" height="%d" x="%.2f" y="%.2f" href="data:image/png;base64,%s"/>'
               % (w, h, -ax * w, -(1 - ay) * h, data))
        if p["tint"]:
            fid = "t%d" % len(body)
            r, g, b = (int(p["tint"][i:i + 2], 16) / 255 for i in (1, 3, 5))
            img = ('<filter id="%s"><feColorMatrix type="matrix" values="%f 0 0 0 0 0 %f 0 0 0 0 0 %f 0 0 0 0 0 1 0"/></filter>'
                   '<g filter="url(#%s)">%s</g>' % (fid, r, g, b, fid, img))
        body.append('<g transform="translate(%.2f %.2f) rotate(%.2f) scale(%.4f %.4f)" opacity="%.3f">%s</g>'
                    % (x, y, p["rot"], sx, sy, p["opacity"], img))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"><rect width="100%%" height="100%%" fill="#000"/>%s</svg>'
            % (W, H, "".join(body)))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--res", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--scale", type=float, default=0.5, help="size of the preview against the window")
    ap.add_argument("scenes", nargs="*")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name in args.scenes or SCENES:
        svg = compose(SCENES[name], args.res)
        svg_path = os.path.join(args.out, name + ".svg")
        with open(svg_path, "w") as f:
            f.write(svg)
        out = os.path.join(args.out, name + ".png")
        subprocess.run(["rsvg-convert", "-w", str(int(W * args.scale)), "-h", str(int(H * args.scale)),
                        "-o", out, svg_path], check=True)
        os.remove(svg_path)
        print(out)


if __name__ == "__main__":
    main()
