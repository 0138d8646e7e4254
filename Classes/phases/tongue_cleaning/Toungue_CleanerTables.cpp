#include "phases/tongue_cleaning/Toungue_CleanerTables.h"

namespace tongue_cleaning {
namespace {

// Every patient but the frog.
constexpr std::array<MouthRow, kMouthPieces> kMouth = {{
    {"throat_inner.png", MouthLayer::Face, {502, 284}, 0},
    {"throat_circle.png", MouthLayer::Face, {502, 250}, 0},
    {"small_tounge.png", MouthLayer::Face, {502, 265}, 0},
    {"char%d_lips_up_view1.png", MouthLayer::Face, {502, 284}, 0},
    {"char%d_lips_side_view.png", MouthLayer::Face, {502, 284}, 0},
    {"char%d_lips_up_view2.png", MouthLayer::Face, {502, 285}, 0},
    {"up-teeth.png", MouthLayer::Face, {502, 320}, 0},
    {"Toungue.png", MouthLayer::Tongue, {312, 177}, 0},
    {"toungue_mask.png", MouthLayer::Tongue, {312, 177}, 0},
    {"down-teeth.png", MouthLayer::Face, {462, 230}, 0},
}};

// The frog's pieces sit higher and turn by 5 degrees, all but the small
// tongue; their X stays.
constexpr std::array<MouthRow, kMouthPieces> kMouthFrog = {{
    {"throat_inner.png", MouthLayer::Face, {502, 369}, 5},
    {"throat_circle.png", MouthLayer::Face, {502, 335}, 5},
    {"small_tounge.png", MouthLayer::Face, {502, 350}, 0},
    {"char%d_lips_up_view1.png", MouthLayer::Face, {502, 369}, 5},
    {"char%d_lips_side_view.png", MouthLayer::Face, {502, 369}, 5},
    {"char%d_lips_up_view2.png", MouthLayer::Face, {502, 370}, 5},
    {"up-teeth.png", MouthLayer::Face, {502, 405}, 5},
    {"Toungue.png", MouthLayer::Tongue, {312, 271}, 5},
    {"toungue_mask.png", MouthLayer::Tongue, {312, 271}, 5},
    {"down-teeth.png", MouthLayer::Face, {462, 315}, 5},
}};

constexpr PerPatient<PatientPoints> kPoints = {{
    // injection hint, bug killer, spray target, spray after the hit, germ start
    {{384, 312}, {380, 320}, {350, 400}, {380, 430}, {355, 468}},  // hippo
    {{384, 312}, {470, 250}, {430, 200}, {470, 360}, {455, 418}},  // elephant
    {{384, 397}, {450, 320}, {430, 400}, {452, 430}, {430, 468}},  // frog
    {{384, 312}, {350, 320}, {350, 400}, {350, 430}, {355, 468}},  // giraffe
}};

// Each tool is picked up where its button is, and flies back to that slot.
constexpr kit::ToolPlaces placesOf(float slotX, kit::Offset probe, float probeSide, RefPoint iconOut,
                                   float iconOutTime) {
    kit::ToolPlaces p;
    p.atButton = true;
    p.slot = {slotX, 60};
    p.returnTo = {slotX, 60};
    p.probe = probe;
    p.probeSide = probeSide;
    p.iconOut = iconOut;
    p.iconOutTime = iconOutTime;
    return p;
}

// The cleaner's blade lies 100 window points left of the finger and 50
// above it; the needle's tip 50 units below the finger.
constexpr kit::Offset kBlade{-100, 50, kit::Offset::Units::Points};
constexpr kit::Offset kNeedle{0, -50};
// How wide they touch, in points. The scraper's pad is about 80 by 55
// points: a probe a little smaller than it scrubs the dirt wherever the pad
// lies on the tongue. The needle works at its tip: a probe of 16 points
// reaches the 87-point hint only when the tip is on it.
constexpr float kBladeSide = 44;
constexpr float kNeedleSide = 16;

constexpr std::array<ToolRow, kTools> kToolRows = {{
    {"toungueCleaner_btn.png", "Move_ToungeClener.png", "cleaner_icon.png", "scrab.ogg",
     placesOf(300, kBlade, kBladeSide, {1200, 150}, 0.5f)},
    {"injection_btn.png", "Injection1_Animation.png", "injection_icon.png", nullptr,
     placesOf(460, kNeedle, kNeedleSide, {1200, 150}, 0.5f)},
    {"shock_btn.png", "shock1.png", "shock_icon.png", "Electricity_Shock.ogg", placesOf(620, {}, 0, {1200, 150}, 0.5f)},
    {"bugkiller_btn.png", "bugkiller.png", "bugkiller_icon.png", "Nose Spray.acc",
     placesOf(780, {}, 0, {1300, 150}, 1.0f)},
}};

constexpr std::array<Tint, kGerms> kTints = {{{239, 230, 118}, {238, 98, 84}, {78, 187, 92}}};

}  // namespace

const MouthRow& mouthPiece(int patient, MouthPiece piece) {
    return (patient == 3 ? kMouthFrog : kMouth)[piece];
}

const PatientPoints& points(int patient) {
    return forPatient(kPoints, patient);
}

const ToolRow& tool(int t) {
    return oneBased(kToolRows, t);
}

const Tint& burstTint(int germ) {
    return oneBased(kTints, germ);
}

}  // namespace tongue_cleaning
