#include "phases/common/PlaceholderFrameTables.h"

#include "shell/LevelScreen.h"

namespace phaseframe {

PhaseFrameTable laterPhase(int phase, SceneMaker next, std::initializer_list<const char*> buttons,
                           engine::SEL_MenuHandler pickUp) {
    PhaseFrameTable t;
    t.phase = phase;
    t.hasNext = true;
    t.next = {945, 384};
    t.menu = MenuButton::Visible;
    t.hasBag = true;
    for (const char* button : buttons) t.slots[static_cast<size_t>(t.slotCount++)] = {button, pickUp};
    t.hideDelay = 0.1f;
    t.restoreKind = BagRestore::ItemAction;
    t.restoreAfterOpen = 1.02f;
    t.restoreAfterClose = 1.04f;
    t.stopEffectsOnBack = true;
    t.nextScene = next;
    t.menuScene = &LevelScreen::scene;
    t.backScene = &LevelScreen::scene;
    return t;
}

}  // namespace phaseframe
