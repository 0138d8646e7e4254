#include "phases/feeding/Phase6FrameTable.h"

#include "shell/LevelScreen.h"

const phaseframe::PhaseFrameTable& phase6Frame() {
    static const phaseframe::PhaseFrameTable table = [] {
        phaseframe::PhaseFrameTable t;
        t.phase = 6;
        t.menu = phaseframe::MenuButton::Visible;  // the last phase has no way forward
        t.stopEffectsOnBack = true;
        t.menuScene = &LevelScreen::scene;
        t.backScene = &LevelScreen::scene;
        return t;
    }();
    return table;
}
