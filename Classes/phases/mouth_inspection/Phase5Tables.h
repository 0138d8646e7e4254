#pragma once
// Phase 5's layout in reference units (scales are factors of k): the
// targets hidden in the dark mouth, the joystick, the lens and the four
// tools. The mouth is the same for every patient.
#include <array>
#include <cstddef>

#include "engine/base/Color.h"
#include "phases/common/Layout.h"
#include "phases/common/ToolKit.h"
#include "placement/mouth_inspection.h"

namespace mouth {

inline constexpr RefPoint kCentre{512, 384};
inline constexpr RefPoint kJoystick{900, 650};
// The dark cover spans twice the window each way, so that it covers the
// window wherever the lens goes. Its picture has the window's size and is
// shown at twice the scale: a quarter of the texels to sample each frame
// for the same smooth darkness.
inline constexpr double kCoverScale = 2;
// Burst pimples go further down than the other targets.
inline constexpr RefPoint kPimpleOffScreen{10000, 100000};

enum Kind { Dust, Injury, Pimple, Bug };
inline constexpr int kKinds = 4;

struct TargetKind {
    const char* pictureFormat;  // "BUG%d.png"
    int count;
    std::array<RefPoint, 4> at;
    const char* burst;  // the particle file of a burst
    double burstScale;  // factor of k
    RefPoint parkedAt;  // where a burst target goes
    bool onePerCheck;   // a check changes at most one target (dust)
};
const TargetKind& targetKind(Kind kind);

// The start colour of each bug's burst.
engine::Color4F bugBlastColour(int bug);

// Slots of the bag, in order.
enum Tool { CottonStick = 1, Tube, Laser, Drill };
inline constexpr int kTools = 4;

struct ToolRow {
    const char* picture;
    const char* icon;
    const char* sound;  // looping while the tool is out
    Kind treats;
    // Taken at its button (the drill and the laser start lower), dragged
    // with the picture and the marker at their offsets from the finger,
    // and flown back to its resting place.
    kit::ToolPlaces places;
};
const ToolRow& tool(int t);

// The laser's light shines in front of it.
inline constexpr kit::Offset kLaserLight = placement::mouth_inspection::kLaserLight;
// Above this the laser cannot be lifted.
inline constexpr float kLaserCeilingY = 450;
inline constexpr float kLaserLightDelay = 0.5f;

// Icons wait off to the left until their tool is first taken.
inline constexpr RefPoint kIconWaits{-10000, 200};

inline constexpr float kCheckDelay = 0.1f;
inline constexpr float kFadeStep = 15;
inline constexpr float kCelebrationScale = 1.2f;
inline constexpr int kCelebrationZ = 50;
inline constexpr float kCelebrationWait = 0.2f;
inline constexpr float kCelebrationShown = 3.0f;

// The lens moves this many points a frame and stays above this line.
inline constexpr float kLensStep = 5;
inline constexpr float kLensFloorY = 150;

}  // namespace mouth
