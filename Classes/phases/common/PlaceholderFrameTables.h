#pragma once
// The frame tables of phases 2 to 6 while they are minimal: their real
// buttons, bags and targets, with tools that do nothing yet.
#include "phases/common/PhaseFrameTable.h"

const phaseframe::PhaseFrameTable& tongueViewFrame();
const phaseframe::PhaseFrameTable& toungueTreatmentFrame();
const phaseframe::PhaseFrameTable& phase5Frame();

namespace phaseframe {
// The common shape of phases 2 to 5: Next at the right, Menu at the top
// left, the bag at the bottom left, picture restores by an action on the
// bag item, sounds stopped by the back key.
PhaseFrameTable laterPhase(int phase, SceneMaker next, std::initializer_list<const char*> buttons,
                           engine::SEL_MenuHandler pickUp);
}  // namespace phaseframe
