/*
 * Builds phase 5's frame settings once, on the first call, and hands out the same table
 * afterwards; the shared later-phase settings go in first, so that the values set after them have
 * the last word.
 */
#include "phases/common/PlaceholderFrameTables.h"
#include "phases/mouth_inspection/Phase5.h"

const phaseframe::PhaseFrameTable& phase5Frame() {
    static const phaseframe::PhaseFrameTable table = [] {
        phaseframe::FrameTable<Phase5> t;
        phaseframe::applyLaterPhase(t, 5, SceneId::Phase6);
        // Rows follow the Tool enum, so the first button takes CottonStick, slot 1.
        t.setTools({
            {"cottonstick_btn.png", &Phase5::func_cottonstickbtn_Action},
            {"tube_btn.png", &Phase5::func_tubebtn_Action},
            {"laser_btn.png", &Phase5::func_laserbtn_Action},
            {"drill_btn.png", &Phase5::func_drillbtn_Action},
        });
        t.next = {120, 544};
        t.menu = phaseframe::MenuButton::None;
        t.bag = {10000, 60};  // never reachable: the bag opens by itself and stays open
        t.closeDelay = {0, 0.1f, 0.2f, 0.25f};
        return t;
    }();
    return table;
}
