/*
 * Writes the settings shared by the later phases into a caller's frame table, leaving the slots
 * and their count alone so that laterPhase can add the buttons afterwards.
 */
#include "phases/common/PlaceholderFrameTables.h"

namespace phaseframe {

void applyLaterPhase(PhaseFrameTable& t, int phase, SceneId next) {
    t.phase = phase;
    t.hasNext = true;
    t.next = {945, 384};
    t.menu = MenuButton::Visible;
    t.hasBag = true;
    t.hideDelay = 0.1f;
    t.restoreKind = BagRestore::ItemAction;
    t.restoreAfterOpen = 1.02f;
    t.restoreAfterClose = 1.04f;
    t.stopEffectsOnBack = true;
    t.nextScene = next;
    t.menuScene = SceneId::PatientSelection;
    t.backScene = SceneId::PatientSelection;
}

}  // namespace phaseframe
