#pragma once
// The patient's figure as every phase with one builds it: background,
// shadows, body, face, the ten eye pictures and the giraffe's ear, in
// reference units, written from the figure's node tables. A phase's layout
// test calls expectFigure() once per patient.
#include <string>

#include "LayoutCheck.h"
#include "engine/base/Format.h"

namespace gametest {

enum class FigureOf { PhaseOne, LaterPhases };

// The eye pictures' places: whites, pupils, normal, squint and closed
// eyelids (the closed eyelids' Y in units of the window's width).
struct EyeRow {
    float lwX, lwY, rwX, rwY;
    float lpX, lpY, rpX, rpY;
    float lnX, lnY, lnF, rnX, rnY, rnF;
    float lsX, lsY, rsX, rsY, rsF;
    float lcX, lcY, lcF, lcRot, rcX, rcY, rcF;
};

// The rows of the later phases; phase 1 moves three pictures a unit.
inline EyeRow eyeRow(int patient, FigureOf phase) {
    static const EyeRow rows[5] = {
        {},
        {453,   553, 632, 549, 462, 530, 632, 530, 454,   554, 1.01f, 632, 550,
         1.01f, 454, 554, 628, 550, 1,   458, 994, 1.07f, 5,   633,   985, 1.05f},
        {412, 514, 652, 520, 432, 510, 632, 530, 415,   513, 1,   650, 520,
         1,   411, 514, 650, 520, 1,   414, 920, 1.07f, -10, 652, 925, 1.05f},
        {412,    554, 622, 550, 432, 530,    632, 530, 410, 553, 1,   614, 550,
         1.035f, 410, 553, 617, 550, 1.025f, 412, 984, 1,   0,   625, 980, 1.01f},
        {412, 514, 662, 520, 432, 530, 632, 530, 412,   515, 1,   660, 520,
         1,   412, 515, 660, 520, 1,   415, 950, 1.03f, 0,   665, 950, 1.03f},
    };
    EyeRow row = rows[patient];
    if (phase == FigureOf::PhaseOne && patient == 2) row.rsX = 651;  // right squint eyelid (651, 520)
    if (phase == FigureOf::PhaseOne && patient == 4) {
        row.lwX = 411;  // left eye white (411, 514)
        row.rwX = 663;  // right eye white (663, 520)
    }
    return row;
}

// `sceneLayer` is the phase's layer class ("HelloWorld"); the ear is on the
// body layer in phases 2 and 3, on the face layer elsewhere.
inline void expectFigure(const Layout& layout, int patient, FigureOf phase, const char* sceneLayer,
                         bool earOnBodyLayer = false) {
    auto pic = [patient](const char* pattern) { return engine::format(pattern, patient); };
    const std::string where = std::string(sceneLayer) + " patient " + std::to_string(patient);
    layout.expectPlaced(sceneLayer, {{"background-ipad.png", 512, 384}}, where);
    const std::string bodyShadow = pic("char%d_body_shadow.png"), body = pic("char%d_body.png");
    layout.expectPlaced(kBodyLayer, {{bodyShadow.c_str(), 520, 384}, {body.c_str(), 512, 384}}, where);

    const EyeRow e = eyeRow(patient, phase);
    const bool frog = patient == 3;
    const std::string names[] = {pic("char%d_face_shadow.png"),
                                 pic("char%d_face.png"),
                                 pic("char%d_eye_white_bg_left_side.png"),
                                 pic("char%d_eye_white_bg_right_side.png"),
                                 pic("char%d_eye.png"),
                                 pic("Char%d_L_Side_Normal1.png"),
                                 pic("Char%d_R_Side_Normal1.png"),
                                 pic(frog ? "Char%d_L_Side_Blow2.png" : "Char%d_L_Side_Blow1.png"),
                                 pic(frog ? "Char%d_R_Side_Blow2.png" : "Char%d_R_Side_Blow1.png"),
                                 pic("Char%d_L_Side_Close2.png"),
                                 pic("Char%d_R_Side_Close2.png")};
    const Placed face[] = {
        {names[0].c_str(), 540, 480},
        {names[1].c_str(), 552, 484},
        {names[2].c_str(), e.lwX, e.lwY},
        {names[3].c_str(), e.rwX, e.rwY},
        {names[4].c_str(), e.lpX, e.lpY, 1},
        {names[4].c_str(), e.rpX, e.rpY, 2},
        {names[5].c_str(), e.lnX, e.lnY, 1, e.lnF},
        {names[6].c_str(), e.rnX, e.rnY, 1, e.rnF},
        {names[7].c_str(), e.lsX, e.lsY, 1, 1, 0, false},
        {names[8].c_str(), e.rsX, e.rsY, 1, e.rsF, 0, false},
        {names[9].c_str(), e.lcX, widthUnitsY(e.lcY), 1, e.lcF, e.lcRot, false},
        {names[10].c_str(), e.rcX, widthUnitsY(e.rcY), 1, e.rcF, 0, false},
    };
    layout.expectPlaced(kFaceLayer, face, where);
    EXPECT_EQ(layout.count(kFaceLayer, names[4]), 2) << where;
    if (patient == 4)
        layout.expectPlaced(earOnBodyLayer ? kBodyLayer : kFaceLayer, {{"char4_ear.png", 545, 484}}, where);
}

}  // namespace gametest
