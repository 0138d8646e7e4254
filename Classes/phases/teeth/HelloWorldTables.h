#pragma once
// Phase 1's layout and tools, per patient, in reference units; scales are
// factors of k. Patient 3 (the frog) opens its mouth higher than the
// others, so most of its rows differ.
#include "engine/base/Math.h"

namespace teeth {

inline constexpr int kCoats = 12;  // 6 lower and 6 upper teeth, one coat each of green and yellow
inline constexpr int kSpots = 7;
inline constexpr int kBubbles = 23;
inline constexpr int kTools = 5;

struct Ref2 {
    float X, Y;
};

// Coat j (1..12) lies on its white tooth: 1..6 lower, 7..12 upper.
Ref2 coatPosition(int patient, int coat);
Ref2 spotPosition(int patient, int spot);
// The top edge of the drop, and the sparkle that a wipe sets off.
Ref2 dropPosition(int patient);
Ref2 wipeSparkle(int patient);
struct Bubble {
    Ref2 at;
    double scale;  // factor of k
};
Bubble bubble(int patient, int b);
// The star bursts of a layer cleaned.
Ref2 greenStars(int patient);
Ref2 yellowStars(int patient);
Ref2 drillStars(int patient);
// The lips (and their rotation).
Ref2 lipsPosition(int patient);
float lipsRotation(int patient);

enum Tool { Remover = 1, Tissue, Brush, Drill, Brackets };

struct ToolRow {
    const char* button;
    const char* picture;
    const char* icon;
    Ref2 slot;      // pick-up position
    Ref2 returnTo;  // where it flies back
    float iconLeavesX;
};
const ToolRow& tool(int t);

// Where a dragged tool picture and its probe sit relative to the finger.
inline constexpr Ref2 kRemoverPictureOffset{-30, -400};
inline constexpr Ref2 kRemoverProbeOffset{40, 70};
inline constexpr Ref2 kBrushProbeOffset{40, 80};
inline constexpr Ref2 kDrillProbeOffset{70, 60};

}  // namespace teeth
