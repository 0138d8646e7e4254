#pragma once
// Phase 3's layout and tools, in reference units; scales are factors of k.
// The frog (patient 3) opens its mouth higher and turns it by 5 degrees, so
// its mouth pieces have rows of their own; the other patients share one.
#include <array>

#include "engine/base/Math.h"

namespace tongue_cleaning {

struct Ref2 {
    float X, Y;
};

// One table row per patient (1 hippo, 2 elephant, 3 frog, 4 giraffe); an
// unknown patient reads the hippo's row.
template <class T>
struct PerPatient {
    std::array<T, 4> rows;
    const T& operator[](int patient) const { return rows[patient >= 1 && patient <= 4 ? patient - 1 : 0]; }
};

inline constexpr Ref2 kOffScreen{10000, 10000};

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
    const char* file;  // "%d" is the patient's number
    MouthLayer layer;
    Ref2 at;
    float rotation;  // degrees, clockwise
};
MouthRow mouthPiece(int patient, MouthPiece piece);

// The points that differ from patient to patient.
struct PatientPoints {
    Ref2 injectionHint;
    Ref2 bugKiller;  // the bug killer hint, and where the tool rests after its hit
    Ref2 sprayTarget;
    Ref2 sprayAfterHit;
    Ref2 germStart;
};
const PatientPoints& points(int patient);

// The four tools, slots 1 to 4 of the bag.
enum Tool { Cleaner = 1, Injection, Shock, BugKiller };
inline constexpr int kTools = 4;
struct ToolRow {
    const char* button;
    const char* picture;
    const char* icon;
    float slotX;            // its slot in the open bag, at Y 60
    const char* loopSound;  // looped while held; null for none
};
const ToolRow& tool(int t);

inline constexpr Ref2 kIconIn{900, 150};
inline constexpr float kIconOutX = 1200;
inline constexpr float kBugKillerIconOutX = 1300;
inline constexpr float kInjectionTurn = 120;
// The shock tool does not follow the finger right of this X.
inline constexpr float kShockRightEdge = 700;
// The injection's stars, and their plain (not k) scale.
inline constexpr Ref2 kInjectionStars{484, 312};
inline constexpr float kInjectionStarsScale = 3.2f;

// The germs: 1 to 3, and the tint of the burst of each.
inline constexpr int kGerms = 3;
struct Tint {
    int r, g, b;
};
Tint burstTint(int germ);

}  // namespace tongue_cleaning
