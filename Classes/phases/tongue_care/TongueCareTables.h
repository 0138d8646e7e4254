#pragma once
// Phase 2's layout and tools, per patient (1 hippo, 2 elephant, 3 frog,
// 4 giraffe), in reference units; scales are factors of k. The frog holds
// its mouth higher and turned by 5 degrees, so most of its rows differ.
#include <array>
#include <string>

#include "engine/base/Math.h"
#include "phases/common/Layout.h"
#include "phases/common/OpenMouth.h"
#include "phases/common/ToolKit.h"
#include "placement/tongue_care.h"

namespace tongue {

// The germ burst waits further away than the other parked nodes.
inline constexpr RefPoint kBurstAway{10000, 270000};

struct Placed {
    RefPoint at;
    float rotation = 0;  // degrees
};

// The eight mouth pictures, in their order of creation on the face layer;
// the puddle is the fourth and starts off screen.
inline constexpr int kMouthPieces = 8;
inline constexpr int kPuddlePiece = 3;  // index into the mouth pictures
std::string mouthFile(int patient, int piece);
Placed mouthPiece(int patient, int piece);

Placed tonguePlace(int patient);
Placed lowerTeeth(int patient);
Placed painMark(int patient);
// The nose's place (patients 1 and 4 before the mouth, 2 after the lower
// teeth); patient 3 has none.
RefPoint nose(int patient);

inline constexpr int kInjuries = 3;
RefPoint injury(int patient, int i);
// The turn of fitted bandage i when it is fitted, and how far it drops.
struct Fitting {
    bool turns = false;
    float rotation = 0;
    float lower = 0;  // reference units
};
Fitting bandageFitting(int patient, int i);
inline constexpr float kBandageTurn = 25;

inline constexpr int kGerms = 4;
struct GermRow {
    RefPoint at;
    double scale;  // factor of k
    int frames;    // "germs%d_%d.png", germ and frame
    int r, g, b;   // the burst's tint
};
GermRow germ(int patient, int g);
inline constexpr int kBlastFrames = 4;
inline constexpr float kGermFrameTime = 0.2f;
inline constexpr float kBlastDelay = 0.1f;

inline constexpr int kForks = 3;
struct ForkRow {
    RefPoint skin, fork;
};
ForkRow fork(int patient, int i);
// The skin under a fork: anchor and scales at rest (factors of k).
inline constexpr engine::Vec2 kSkinAnchor{0.6f, 0.0f};
inline constexpr double kSkinRestX = 0.8, kSkinRestY = 0.6;

// How far a pull has gone, d in points, sets the stretch: the first row
// with d below limit·k applies; from 80k on nothing changes.
struct PullRow {
    double limit;  // factor of k
    double skin;   // skin's vertical scale, factor of k
    double fork;   // fork's vertical scale, factor of k
    bool eyesShut;
};
inline constexpr std::array<PullRow, 9> kPullTable{{{1, 0.7, 1.05, false},
                                                    {10, 0.8, 1.1, false},
                                                    {20, 0.9, 1.15, true},
                                                    {30, 1.0, 1.2, true},
                                                    {40, 1.1, 1.25, true},
                                                    {50, 1.2, 1.3, true},
                                                    {60, 1.3, 1.35, true},
                                                    {70, 1.35, 1.4, true},
                                                    {80, 1.35, 1.45, true}}};
// Beyond this (factor of k) one move tears the fork out.
inline constexpr double kPullTear = 90;
inline constexpr double kTearSkin = 1.31, kTearFork = 1.5;
// The skin lets the fork go once stretched past this (factor of k).
inline constexpr double kSkinGives = 1.3;

// The bandage tray: overlay and tray at the window's centre.
inline constexpr int kDesigns = 10;
inline constexpr RefPoint kTrayCentre{512, 384};
inline constexpr RefPoint kTrayClose{820, 582};
RefPoint design(int d);
inline constexpr int kOverlayZ = 600, kTrayZ = 602, kDesignZ = 603, kStarsZ = 500;

// Star bursts of this phase.
RefPoint driedStars(int patient);

// The tools, in their bag slots.
enum Tool { Ice = 1, Spray, Water, Dryer, Bandage };
inline constexpr int kTools = 5;
struct ToolRow {
    const char* picture;
    const char* icon;
    const char* sound;       // looping while held; null for none
    kit::ToolPlaces places;  // picked up where its button is, the offsets, the return
};
const ToolRow& tool(int t);

inline constexpr RefPoint kIconStart{10000, 150};

// Companions of the dragged tools, reference units from the finger.
inline constexpr kit::Offset kMistOffset = placement::tongue_care::kSprayMist;
inline constexpr kit::Offset kSprayParticleOffset = placement::tongue_care::kSprayParticles;
inline constexpr kit::Offset kShowerOffset = placement::tongue_care::kShowerParticles;
inline constexpr double kTongueTargetGrow = 5;
// The water and the dryer stop following above these (reference y) and
// left of 250 (reference units of the window's height).
inline constexpr float kWaterTop = placement::tongue_care::kWaterTop;
inline constexpr float kDryerTop = placement::tongue_care::kDryerTop;
inline constexpr float kGuardLeft = placement::tongue_care::kGuardLeft;

// How wide the probes touch, in points. The pain mark is 115 points
// across and the ice cube 104: a probe half the cube's size cools the mark
// at a good pace while the cube lies on it, and nothing while the cube is
// beside it. The water probe, which the water and the dryer share, is about
// as wide as the shower's spray and the dryer's nozzle, so the tongue
// (a 31-point target while the water is held) and the puddle (177 by 73)
// are reached where the water and the air visibly land.
inline constexpr float kIceProbeSide = placement::tongue_care::kIceProbeSide;
inline constexpr float kWaterProbeSide = placement::tongue_care::kWaterProbeSide;

// The probes at the build.
inline constexpr RefPoint kWaterProbeStart{512, 700};
RefPoint tongueTarget(int patient);

// The puddle.
RefPoint wetPuddle(int patient);
RefPoint dryPuddle(int patient);
// Patient 3's water pick-up lays the puddle here (a dry tongue only).
inline constexpr RefPoint kFrogPuddleAtPickUp{437, 310};

}  // namespace tongue
