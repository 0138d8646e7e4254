/*
 * Fills in the phase's frame settings on the first call and hands out a reference to that same
 * constant table on every call.
 */
#include "phases/feeding/Phase6FrameTable.h"

const phaseframe::PhaseFrameTable& phase6Frame() {
    static const phaseframe::PhaseFrameTable table = [] {
        phaseframe::PhaseFrameTable t;
        t.phase = 6;
        t.menu = phaseframe::MenuButton::Visible;  // the last phase has no way forward
        t.stopEffectsOnBack = true;
        t.menuScene = SceneId::PatientSelection;
        t.backScene = SceneId::PatientSelection;
        return t;
    }();
    return table;
}
