#pragma once
// Phase 6's layout, in reference units; scales are factors of k. The frog
// (patient 3) opens its mouth higher and tilts it by 5 degrees, so every
// place aimed at the mouth has a frog value; the other three patients
// share one layout.
#include "engine/base/Color.h"

namespace feeding {

inline constexpr int kBottles = 7;
inline constexpr int kFoods = 9;
// Where nodes wait when they are out of play.
inline constexpr float kAway = 10000;

struct Ref2 {
    float X = 0, Y = 0;
};

// Everything of the scene that depends on where the mouth is.
struct MouthLayout {
    Ref2 throat, throatRing, smallTongue;
    Ref2 lips[3];  // up view 1, side view, up view 2
    Ref2 upperTeeth, tongue, lowerTeeth;
    // The turn of every mouth piece but the small tongue.
    float rotation = 0;

    Ref2 pourTarget;    // "Bottle_Hint.png"
    Ref2 pourFrom;      // where the bottle tips over
    Ref2 stream;        // where the liquid runs
    Ref2 tongueChange;  // the sparkles of a new colour
    Ref2 tongueAfter;   // where the tongue settles after a pour

    Ref2 foodStart;
    Ref2 foodPath[5];  // the chosen food's way into the mouth
    Ref2 fire, puff;
};
const MouthLayout& mouthLayout(int patient);

struct BottleRow {
    Ref2 start;   // below the screen
    Ref2 home;    // its place in the row after the entrance
    float delay;  // when it starts its entrance
    engine::Color3B colour;
};
// Bottle b (1..7); an out-of-range number gives bottle 1.
const BottleRow& bottle(int b);
inline bool validBottle(int b) {
    return b >= 1 && b <= kBottles;
}
// The bottles' menus are scaled 0.55k; the seventh shrinks to 0.5k at
// the entrance.
inline constexpr double kBottleScale = 0.55;
inline constexpr double kSeventhBottleScale = 0.5;

// Food n's (1..9) menu in the grid; out of range gives food 1.
Ref2 foodCell(int n);
inline bool validFood(int n) {
    return n >= 1 && n <= kFoods;
}

inline constexpr Ref2 kPlate{512, 40};
inline constexpr Ref2 kPacketStart{1900, 250};
inline constexpr Ref2 kPacketHome{900, 250};
inline constexpr float kPacketDelay = 2.3f;
inline constexpr float kPacketFlight = 0.9f;
// The food menu's back, shelf and close button grow at the packet and
// travel from there.
inline constexpr Ref2 kFoodMenuClosed{900, 250};
inline constexpr Ref2 kFoodMenuOpen{512, 384};
inline constexpr Ref2 kCloseOpen{900, 650};
inline constexpr Ref2 kChosenFoodAtBuild{145, 294};
inline constexpr Ref2 kStreamAtBuild{530, 384};
inline constexpr Ref2 kMenuOverlay{120, 600};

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
