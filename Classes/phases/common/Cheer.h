#pragma once
// Cheer: what a phase shows when its own treatments are all done, once per
// visit (PhaseLayer decides when), and the celebration of the whole
// treatment at the end of phase 6. Nothing is scored; this only says "well
// done" in pictures and sound.
//
// A phase's cheer: a burst of stars, "Reward.ogg", the patient's happy face
// (glints of light in both pupils, the eyes wide open, smile marks at the
// corners of the mouth) and the Next button bouncing in place, inviting,
// until the phase is left; it logs "reward: phase N". The game's cheer adds
// confetti from the top of the window and "Fanfare.ogg" instead, and the
// Menu button bounces; it logs "reward: game".
#include "engine/base/Math.h"
#include "phases/common/Layout.h"

namespace engine {
class Node;
}

namespace kit {

// The figure's parts a happy face changes; all null in phase 5.
struct HappyFace {
    engine::Node* leftPupil = nullptr;
    engine::Node* rightPupil = nullptr;
    engine::Node* mouthLayer = nullptr;  // where the smile marks go
    RefPoint leftCorner{}, rightCorner{};
    // Lids that are drawn over open eyes while a tool works; hidden.
    engine::Node* lids[4] = {nullptr, nullptr, nullptr, nullptr};
};

void cheerPhase(engine::Node* scene, int phase, engine::Vec2 burstAt, engine::Node* invite, const HappyFace& face);
void cheerGame(engine::Node* scene, engine::Node* invite, const HappyFace& face);

// The bounce of an inviting button: squash and stretch round k, then a
// short rest, forever; the button stays where it is.
void startInvite(engine::Node* button);

}  // namespace kit
