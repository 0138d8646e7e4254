#pragma once
// Phase 6's layout, in reference units; scales are factors of k. The frog
// (patient 3) opens its mouth higher and tilts it by 5 degrees, so every
// place aimed at the mouth has a frog value; the other three patients
// share one layout.
#include "engine/base/Color.h"
#include "phases/common/Layout.h"
#include "phases/common/OpenMouth.h"

namespace feeding {

inline constexpr int kBottles = 7;
inline constexpr int kFoods = 9;
// Everything of the scene that depends on where the mouth is, beside the
// open mouth's own pieces (phases/common/OpenMouth.h).
struct MouthLayout {
    RefPoint pourTarget;    // "Bottle_Hint.png"
    RefPoint pourFrom;      // where the bottle tips over
    RefPoint stream;        // where the liquid runs
    RefPoint tongueChange;  // the sparkles of a new colour
    RefPoint tongueAfter;   // where the tongue settles after a pour

    RefPoint foodStart;
    std::array<RefPoint, 5> foodPath;  // the chosen food's way into the mouth
    RefPoint fire, puff;
};
extern const PerPatient<MouthLayout> kMouth;

struct BottleRow {
    RefPoint start;  // below the screen
    RefPoint home;   // its place in the row after the entrance
    float delay;     // when it starts its entrance
    engine::Color3B colour;
};
// Bottles 1..7, read with oneBased().
extern const std::array<BottleRow, kBottles> kBottleRows;
inline bool validBottle(int b) {
    return b >= 1 && b <= kBottles;
}
// The bottles' menus are scaled 0.55k; the seventh shrinks to 0.5k at
// the entrance.
inline constexpr double kBottleScale = 0.55;
inline constexpr double kSeventhBottleScale = 0.5;

// The foods' menus in the grid, 1..9, read with oneBased().
extern const std::array<RefPoint, kFoods> kFoodGrid;
inline bool validFood(int n) {
    return n >= 1 && n <= kFoods;
}

inline constexpr RefPoint kPlate{512, 40};
inline constexpr RefPoint kPacketStart{1900, 250};
inline constexpr RefPoint kPacketHome{900, 250};
inline constexpr float kPacketDelay = 2.3f;
inline constexpr float kPacketFlight = 0.9f;
// The food menu's back, shelf and close button grow at the packet and
// travel from there.
inline constexpr RefPoint kFoodMenuClosed{900, 250};
inline constexpr RefPoint kFoodMenuOpen{512, 384};
inline constexpr RefPoint kCloseOpen{900, 650};
inline constexpr RefPoint kChosenFoodAtBuild{145, 294};
inline constexpr RefPoint kStreamAtBuild{530, 384};
inline constexpr RefPoint kMenuOverlay{120, 600};

inline constexpr int kOverlayZ = 1000;
inline constexpr int kFoodMenuBackZ = 51;
inline constexpr int kFoodMenuZ = 52;
inline constexpr int kParticlesZ = 50;

// Timings, in seconds.
inline constexpr float kTouchableAfter = 2.5f;
inline constexpr float kPacketRestAfterClose = 1.5f;
inline constexpr float kFoodsSwellAfter = 1.2f;
inline constexpr float kBelchAfter = 3.0f;
inline constexpr float kBelchShows = 2.0f;
inline constexpr float kPourHold = 2.5f;
inline constexpr float kStreamFrame = 0.1f;
inline constexpr int kStreamPictures = 14;  // "Liquid0_Anim.png" .. "Liquid13_Anim.png"

}  // namespace feeding
