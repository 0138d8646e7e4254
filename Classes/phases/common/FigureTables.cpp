/*
 * Answers where the patient's eye pictures and pupils go and which picture files they use, from
 * constant tables in reference units. Every table row is read through forPatient, so an unknown
 * patient number gets the hippo's places. The phase 1 differences are small overrides for the eye
 * pictures, but whole second tables for the pupils. Only eyePoint converts to window points; the
 * placements and pupil pairs come back in reference units for the caller to convert.
 */
#include "phases/common/FigureTables.h"

#include "phases/common/PhaseFitting.h"

namespace figure {
namespace {

// [patient - 1][picture], the placements of every phase but phase 1.
constexpr PerPatient<std::array<Placement, kEyePictureCount>> kEyes = {{
    // hippo
    {{{{453, 553}},
      {{632, 549}},
      {{462, 530}},
      {{632, 530}},
      {{454, 554}, 1.01},
      {{632, 550}, 1.01},
      {{454, 554}},
      {{628, 550}},
      {{458, 994}, 1.07, 5},
      {{633, 985}, 1.05}}},
    // elephant
    {{{{412, 514}},
      {{652, 520}},
      {{432, 510}},
      {{632, 530}},
      {{415, 513}},
      {{650, 520}},
      {{411, 514}},
      {{650, 520}},
      {{414, 920}, 1.07, -10},
      {{652, 925}, 1.05}}},
    // frog
    {{{{412, 554}},
      {{622, 550}},
      {{432, 530}},
      {{632, 530}},
      {{410, 553}},
      {{614, 550}, 1.035},
      {{410, 553}},
      {{617, 550}, 1.025},
      {{412, 984}},
      {{625, 980}, 1.01}}},
    // giraffe
    {{{{412, 514}},
      {{662, 520}},
      {{432, 530}},
      {{632, 530}},
      {{412, 515}},
      {{660, 520}},
      {{412, 515}},
      {{660, 520}},
      {{415, 950}, 1.03},
      {{665, 950}, 1.03}}},
}};

// Differs from the phase 1 table only in the elephant's left pupil, whose X is 462 here and 432
// there.
constexpr PerPatient<PupilPair> kRestOthers = {
    {{{462, 560}, {632, 560}}, {{462, 510}, {632, 530}}, {{432, 530}, {632, 530}}, {{432, 530}, {652, 530}}}};
constexpr PerPatient<PupilPair> kRestPhaseOne = {
    {{{462, 560}, {632, 560}}, {{432, 510}, {632, 530}}, {{432, 530}, {632, 530}}, {{432, 530}, {652, 530}}}};

// [patient - 1][rest, left, right]: {left pupil, right pupil}.
constexpr PerPatient<std::array<PupilPair, 3>> kLooksOthers = {{
    {{{{462, 520}, {632, 530}}, {{455, 548}, {625, 548}}, {{481, 558}, {650, 540}}}},
    {{{{462, 520}, {632, 530}}, {{455, 528}, {625, 548}}, {{471, 528}, {650, 540}}}},
    {{{{462, 520}, {632, 530}}, {{471, 528}, {650, 540}}, {{471, 528}, {650, 540}}}},
    {{{{462, 510}, {632, 510}}, {{451, 528}, {650, 540}}, {{451, 528}, {650, 540}}}},
}};
// The frog shows why phase 1 needs its own rows: its Left look here is {455, 528}, {625, 548},
// while in the other phases Left equals Right at {471, 528}, {650, 540}.
constexpr PerPatient<std::array<PupilPair, 3>> kLooksPhaseOne = {{
    {{{{462, 530}, {632, 530}}, {{455, 548}, {625, 548}}, {{481, 558}, {650, 540}}}},
    {{{{462, 510}, {632, 530}}, {{455, 528}, {625, 548}}, {{471, 528}, {650, 540}}}},
    {{{{462, 530}, {632, 530}}, {{455, 528}, {625, 548}}, {{471, 528}, {650, 540}}}},
    {{{{462, 510}, {632, 510}}, {{452, 510}, {632, 510}}, {{452, 510}, {637, 510}}}},
}};

}  // namespace

Placement eyePlacement(int patient, EyePicture picture, Variant variant) {
    // Works on a copy, so the overrides below never touch the shared table. The picture indexes
    // the row directly and must be below kEyePictureCount.
    Placement p = forPatient(kEyes, patient)[picture];
    if (variant == Variant::PhaseOne) {
        // The overrides replace X alone; Y, scale and rotation stay as in the table. The giraffe's
        // left white thus moves from 412 to 411 and keeps Y 514 + 0, that is 514.
        if (patient == 4 && picture == LeftWhite) p.at.X = 411;
        if (patient == 4 && picture == RightWhite) p.at.X = 663;
        if (patient == 2 && picture == RightSquint) p.at.X = 651;
    }
    return p;
}

engine::Vec2 eyePoint(int patient, EyePicture picture, Variant variant) {
    const Placement p = eyePlacement(patient, picture, variant);
    const engine::Size w = PhaseFitting::window();
    const bool closed = picture == LeftClosed || picture == RightClosed;
    // Both Y formulas agree on a 4:3 window and part on others: at 1136 x 640 the hippo's left
    // closed lid, Y 994, lands at 1102.7 by width, where the height would give 828.3.
    return {w.width * p.at.X / 1024.0f, closed ? w.width * p.at.Y / 1024.0f : w.height * p.at.Y / 768.0f};
}

// Returns a pattern with one %d that the caller still has to fill in, or an empty string for a
// value that is no picture. The mix of "char" and "Char" matters where file names are
// case-sensitive.
const char* eyeFileFormat(EyePicture picture, int patient) {
    switch (picture) {
        case LeftWhite:
            return "char%d_eye_white_bg_left_side.png";
        case RightWhite:
            return "char%d_eye_white_bg_right_side.png";
        case LeftPupil:
        case RightPupil:
            return "char%d_eye.png";
        case LeftNormal:
            return "Char%d_L_Side_Normal1.png";
        case RightNormal:
            return "Char%d_R_Side_Normal1.png";
        case LeftSquint:
            return patient == 3 ? "Char%d_L_Side_Blow2.png" : "Char%d_L_Side_Blow1.png";
        case RightSquint:
            return patient == 3 ? "Char%d_R_Side_Blow2.png" : "Char%d_R_Side_Blow1.png";
        case LeftClosed:
            return "Char%d_L_Side_Close2.png";
        case RightClosed:
            return "Char%d_R_Side_Close2.png";
        default:
            return "";
    }
}

PupilPair pupilRest(int patient, Variant variant) {
    return forPatient(variant == Variant::PhaseOne ? kRestPhaseOne : kRestOthers, patient);
}

PupilPair lookTarget(int patient, Look look, Variant variant) {
    const auto& table = variant == Variant::PhaseOne ? kLooksPhaseOne : kLooksOthers;
    // The cast relies on the columns standing in the order of Look: Rest 0, Left 1, Right 2.
    return forPatient(table, patient)[static_cast<size_t>(look)];
}

}  // namespace figure
