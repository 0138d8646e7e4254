#pragma once
// Phase 3's layout and tools, in reference units; scales are factors of k.
// The frog (patient 3) opens its mouth higher and turns it by 5 degrees, so
// its mouth pieces have rows of their own; the other patients share one.
#include <string>

#include "phases/common/Layout.h"
#include "phases/common/OpenMouth.h"
#include "phases/common/ToolKit.h"
#include "placement/tongue_cleaning.h"

namespace tongue_cleaning {

// The mouth pieces, in their order of creation.
enum MouthPiece {
    Throat,
    ThroatRing,
    SmallTongue,
    UpperLipFront,
    LipsSide,
    UpperLipTop,
    UpperTeeth,
    Tongue,
    Dirt,
    LowerTeeth,
    kMouthPieces
};
enum class MouthLayer { Face, Tongue };
struct MouthRow {
    std::string file;
    MouthLayer layer;
    RefPoint at;
    float rotation;  // degrees, clockwise
};
MouthRow mouthPiece(int patient, MouthPiece part);

// The points that differ from patient to patient.
struct PatientPoints {
    RefPoint injectionHint;
    RefPoint bugKiller;  // the bug killer hint, and where the tool rests after its hit
    RefPoint sprayTarget;
    RefPoint sprayAfterHit;
    RefPoint germStart;
};
const PatientPoints& points(int patient);

// The four tools, slots 1 to 4 of the bag.
enum Tool { Cleaner = 1, Injection, Shock, BugKiller };
inline constexpr int kTools = 4;
struct ToolRow {
    const char* button;
    const char* picture;
    const char* icon;
    const char* loopSound;   // looped while held; null for none
    kit::ToolPlaces places;  // slot, return, offsets, icon spots
};
const ToolRow& tool(int t);

inline constexpr float kInjectionTurn = placement::tongue_cleaning::kInjectionTurn;
// The shock tool does not follow the finger right of this X.
inline constexpr float kShockRightEdge = placement::tongue_cleaning::kShockRightEdge;
// The injection's stars, and their plain (not k) scale.
inline constexpr RefPoint kInjectionStars{484, 312};
inline constexpr float kInjectionStarsScale = 3.2f;
// The bug killer's spray leaves the nozzle this far from the finger.
inline constexpr kit::Offset kSprayOffset = placement::tongue_cleaning::kBugKillerSpray;

// The germs: 1 to 3, and the tint of the burst of each.
inline constexpr int kGerms = 3;
struct Tint {
    int r, g, b;
};
const Tint& burstTint(int germ);

}  // namespace tongue_cleaning
