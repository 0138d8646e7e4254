#include "phases/tongue_cleaning/Toungue_CleanerTables.h"

namespace tongue_cleaning {
namespace {

// Phase 3's mouth pieces in their order of creation: the open mouth's
// (phases/common/OpenMouth.h), with the dirt mask laid where the tongue is.
struct PieceOf {
    OpenMouthPiece piece;
    MouthLayer layer;
    const char* picture;  // null: the open mouth's own picture
};
constexpr std::array<PieceOf, kMouthPieces> kPieces = {{
    {OpenMouthPiece::Throat, MouthLayer::Face, nullptr},
    {OpenMouthPiece::ThroatRing, MouthLayer::Face, nullptr},
    {OpenMouthPiece::SmallTongue, MouthLayer::Face, nullptr},
    {OpenMouthPiece::LipsFront, MouthLayer::Face, nullptr},
    {OpenMouthPiece::LipsSide, MouthLayer::Face, nullptr},
    {OpenMouthPiece::LipsTop, MouthLayer::Face, nullptr},
    {OpenMouthPiece::UpperTeeth, MouthLayer::Face, nullptr},
    {OpenMouthPiece::Tongue, MouthLayer::Tongue, nullptr},
    {OpenMouthPiece::Tongue, MouthLayer::Tongue, "toungue_mask.png"},
    {OpenMouthPiece::LowerTeeth, MouthLayer::Face, nullptr},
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

// The cleaner's blade, the needle's tip and how wide they touch come from
// the placement table.
namespace place = placement::tongue_cleaning;

constexpr std::array<ToolRow, kTools> kToolRows = {{
    {"toungueCleaner_btn.png", "Move_ToungeClener.png", "cleaner_icon.png", place::kCleanerSound,
     placesOf(300, place::kBlade, place::kBladeSide, {1200, 150}, 0.5f)},
    {"injection_btn.png", "Injection1_Animation.png", "injection_icon.png", nullptr,
     placesOf(460, place::kNeedle, place::kNeedleSide, {1200, 150}, 0.5f)},
    {"shock_btn.png", "shock1.png", "shock_icon.png", place::kShockSound, placesOf(620, {}, 0, {1200, 150}, 0.5f)},
    {"bugkiller_btn.png", "bugkiller.png", "bugkiller_icon.png", place::kBugKillerSound,
     placesOf(780, {}, 0, {1300, 150}, 1.0f)},
}};

constexpr std::array<Tint, kGerms> kTints = {{{239, 230, 118}, {238, 98, 84}, {78, 187, 92}}};

}  // namespace

MouthRow mouthPiece(int patient, MouthPiece part) {
    const PieceOf& of = kPieces[part];
    const MouthSpot spot = openMouth(patient, of.piece);
    return {of.picture ? std::string(of.picture) : openMouthPicture(patient, of.piece), of.layer, spot.at,
            spot.rotation};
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
