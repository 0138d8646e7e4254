/*
 * Fills in the settings that the shared phase frame works from in phase 1: button and bag places,
 * tool buttons, timings, and the scenes reached from here. The table is built once, on the first
 * call, and each caller gets a reference to that same constant object. The tool handlers are
 * HelloWorld members, so the rows are set through a FrameTable typed on that class and handed out
 * as the plain table type.
 */
#include "phases/teeth/HelloWorldFrameTable.h"

#include "phases/teeth/HelloWorld.h"

const phaseframe::PhaseFrameTable& helloWorldFrame() {
    static const phaseframe::PhaseFrameTable table = [] {
        phaseframe::FrameTable<HelloWorld> t;
        t.phase = 1;
        t.hasNext = true;
        t.next = {945, 384};
        t.menu = phaseframe::MenuButton::Hidden;
        t.hasBag = true;
        t.bag = {100, 60};
        t.setTools({
            {"greencolorremover_btn.png", &HelloWorld::func_greenColorRemover_button, true, true},
            {"tissue_btn.png", &HelloWorld::func_tissue_button, true, false},
            {"brush_btn.png", &HelloWorld::func_brush_button, true, false},
            {"dril_btn.png", &HelloWorld::func_dril_button, true, false},
            {"teeth_brackets_btn.png", &HelloWorld::func_teethBrackets_button, true, false},
        });
        // Five entries, as many as the tools above; a change to the tool list needs a look here
        // too.
        t.closeDelay = {0, 0.1f, 0.2f, 0.3f, 0.35f};
        t.hideDelay = 0.05f;
        t.restoreKind = phaseframe::BagRestore::Timer;
        t.restoreAfterOpen = 1.14f;
        t.restoreAfterClose = 1.14f;
        t.bagZ = 700;
        t.toolMenusAboveBag = true;
        t.logBagToggle = true;
        t.stopBagItemsAfterOpen = true;
        t.showBagAfterRestore = true;
        t.showMenuOnButtonRestore = true;
        // The back key leaves phase 1's sounds playing.
        t.stopEffectsOnBack = false;
        t.nextScene = SceneId::Phase2;
        t.menuScene = SceneId::PatientSelection;
        t.backScene = SceneId::PatientSelection;
        return t;
    }();
    return table;
}
