#pragma once
// Phase 4's layout, per patient, in reference units. The frog (patient 3)
// opens its mouth higher: its mouth pieces, tongue, wound, pimples and
// plaster sit higher, and all but the small tongue lean by 5°.
#include <array>

#include "phases/common/Layout.h"
#include "phases/common/OpenMouth.h"
#include "phases/common/ToolKit.h"
#include "placement/tongue_treatment.h"

namespace treatment {

using Spot = RefPoint;

enum Tool { Laser = 1, Freshener, Thermometer, Plaster };
inline constexpr int kTools = 4;
inline constexpr int kPimples = 3;

// What lies in the open mouth (phases/common/OpenMouth.h) in this phase;
// the wound and the laid plaster turn with the mouth.
struct MouthLayout {
    Spot wound;
    std::array<Spot, kPimples> pimples;
    Spot tonguePlaster;  // where the plaster lies once laid on the wound
    Spot laserStars;     // the stars after the third pimple
};
const MouthLayout& mouth(int patient);

struct ToolRow {
    const char* picture;
    const char* icon;
    float slotX;  // the button's place in the open bag, at Y 60
};
const ToolRow& tool(int t);

// Fixed places of the tools, whoever the patient.
inline constexpr Spot kIconIn{900, 150};
inline constexpr Spot kIconOut{1200, 150};
// The laser leaves downwards, below its slot.
inline constexpr Spot kLaserReturn{300, -60};
inline constexpr Spot kThermometerProbe{300, 200};
inline constexpr float kThermometerTilt = -70;
// The laser works in the lower half only.
inline constexpr float kLaserCeilingY = 384;

// Offsets from the finger (dX, dY in reference units).
inline constexpr kit::Offset kLaserOffset = placement::tongue_treatment::kLaser;
inline constexpr kit::Offset kLaserLightOffset = placement::tongue_treatment::kLaserLight;
inline constexpr kit::Offset kLaserProbeOffset = placement::tongue_treatment::kLaserProbe;
inline constexpr kit::Offset kSprayOffset = placement::tongue_treatment::kFreshenerSpray;
inline constexpr kit::Offset kPlasterProbeOffset = placement::tongue_treatment::kPlasterProbe;
// How wide the probes touch, in points. The laser's glowing hit is about
// 70 points across and a pimple 44: a probe of 28 burns a pimple when the
// hit's bright core is on it. The plaster's probe, 37 points left of its
// centre, lays it once its left half covers the wound. The thermometer's
// spot is a target: the thermometer (73 points wide) reads once it stands
// on the spot's 20 points, which the hint marks.
inline constexpr float kLaserProbeSide = placement::tongue_treatment::kLaserProbeSide;
inline constexpr float kPlasterProbeSide = placement::tongue_treatment::kPlasterProbeSide;
inline constexpr float kThermometerSpotSide = 20;
// Below its button when picked up.
inline constexpr float kLaserPickUpDrop = 200;
// The hint and the reading sit this far right of the wound.
inline constexpr float kBesideWound = 160;

}  // namespace treatment
