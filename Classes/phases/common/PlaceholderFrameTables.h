#pragma once
// The frame tables of phases 2 to 6 and the common shape of phases 2 to 5.
#include "phases/common/PhaseFrameTable.h"

const phaseframe::PhaseFrameTable& tongueViewFrame();
const phaseframe::PhaseFrameTable& toungueTreatmentFrame();
const phaseframe::PhaseFrameTable& phase5Frame();
const phaseframe::PhaseFrameTable& phase6Frame();

namespace phaseframe {

// The common shape of phases 2 to 5: Next at the right, Menu at the top
// left (both lead on through the scene chain), the bag at the bottom left,
// picture restores by an action on the bag item, sounds stopped by the
// back key.
void applyLaterPhase(PhaseFrameTable& t, int phase, SceneId next);

// That shape with the bag's buttons, every one picked up by `pickUp`
// until the phase sets its own (setPickUp).
template <class Phase>
FrameTable<Phase> laterPhase(int phase, SceneId next, std::initializer_list<const char*> buttons,
                             void (Phase::*pickUp)(engine::Ref*)) {
    FrameTable<Phase> t;
    applyLaterPhase(t, phase, next);
    for (const char* button : buttons) {
        if (t.slotCount == kMaxSlots) break;
        t.slots[static_cast<size_t>(t.slotCount++)].button = button;
        t.setPickUp(t.slotCount, pickUp);
    }
    return t;
}

}  // namespace phaseframe
