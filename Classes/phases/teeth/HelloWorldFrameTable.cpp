#include "phases/teeth/HelloWorldFrameTable.h"

#include "phases/teeth/HelloWorld.h"
#include "phases/tongue_care/Tongue_View.h"
#include "shell/LevelScreen.h"

const phaseframe::PhaseFrameTable& helloWorldFrame() {
    static const phaseframe::PhaseFrameTable table = [] {
        phaseframe::PhaseFrameTable t;
        t.phase = 1;
        t.hasNext = true;
        t.next = {945, 384};
        t.menu = phaseframe::MenuButton::Hidden;
        t.hasBag = true;
        t.bag = {100, 60};
        t.slotCount = 5;
        t.slots = {{
            {"greencolorremover_btn.png", menu_selector(HelloWorld::func_greenColorRemover_button), true, true},
            {"tissue_btn.png", menu_selector(HelloWorld::func_tissue_button), true, false},
            {"brush_btn.png", menu_selector(HelloWorld::func_brush_button), true, false},
            {"dril_btn.png", menu_selector(HelloWorld::func_dril_button), true, false},
            {"teeth_brackets_btn.png", menu_selector(HelloWorld::func_teethBrackets_button), true, false},
        }};
        t.closeDelay = {0, 0.1f, 0.2f, 0.3f, 0.35f};
        t.hideDelay = 0.05f;
        t.restoreKind = phaseframe::BagRestore::Timer;
        t.restoreAfterOpen = 1.14f;
        t.restoreAfterClose = 1.14f;
        t.bagZ = 700;
        t.phaseOneBag = true;
        // The back key leaves phase 1's sounds playing.
        t.stopEffectsOnBack = false;
        t.nextScene = &Tongue_View::scene;
        t.menuScene = &LevelScreen::scene;
        t.backScene = &LevelScreen::scene;
        return t;
    }();
    return table;
}
