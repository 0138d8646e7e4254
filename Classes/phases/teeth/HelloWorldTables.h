#pragma once
// Phase 1's layout and tools, per patient, in reference units; scales are
// factors of k. Patient 3 (the frog) opens its mouth higher than the
// others, so most of its rows differ.
#include "phases/common/Layout.h"
#include "phases/common/ToolKit.h"

namespace teeth {

inline constexpr int kCoats = 12;  // 6 lower and 6 upper teeth, one coat each of green and yellow
inline constexpr int kSpots = 7;
inline constexpr int kBubbles = 23;
inline constexpr int kTools = 5;

// Coat j (1..12) lies on its white tooth: 1..6 lower, 7..12 upper.
RefPoint coatPosition(int patient, int coat);
RefPoint spotPosition(int patient, int spot);
// The top edge of the drop, and the sparkle that a wipe sets off.
RefPoint dropPosition(int patient);
RefPoint wipeSparkle(int patient);
struct Bubble {
    RefPoint at;
    double scale;  // factor of k
};
Bubble bubble(int patient, int b);
// The star bursts of a layer cleaned.
RefPoint greenStars(int patient);
RefPoint yellowStars(int patient);
RefPoint drillStars(int patient);
// The lips (and their rotation).
RefPoint lipsPosition(int patient);
float lipsRotation(int patient);

enum Tool { Remover = 1, Tissue, Brush, Drill, Brackets };

// Where a dragged tool picture and its probe sit relative to the finger.
inline constexpr RefPoint kRemoverPictureOffset{-30, -400};
inline constexpr RefPoint kRemoverProbeOffset{40, 70};
inline constexpr RefPoint kBrushProbeOffset{40, 80};
inline constexpr RefPoint kDrillProbeOffset{70, 60};
// How wide each tool's working end touches, in points. A coat is 45 to 66
// points across and a black spot 34: the remover's nib and the brush's
// bristles cover a good part of a tooth, so a child's quick strokes clean at
// a steady pace; the drill's burr stays smaller than a spot, so it works
// where it is aimed. None reaches past the teeth onto the lips.
inline constexpr float kRemoverProbeSide = 24;
inline constexpr float kBrushProbeSide = 36;
inline constexpr float kDrillProbeSide = 26;

struct ToolRow {
    const char* button;
    const char* picture;
    const char* icon;
    const char* probe;       // null: the picture's own box is the contact area
    kit::ToolPlaces places;  // slot, return, offsets, icon spots
};
const ToolRow& tool(int t);

}  // namespace teeth
