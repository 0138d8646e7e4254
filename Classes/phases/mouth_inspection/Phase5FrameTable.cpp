#include "phases/mouth_inspection/Phase5.h"
#include "phases/common/PlaceholderFrameTables.h"

const phaseframe::PhaseFrameTable& phase5Frame() {
    static const phaseframe::PhaseFrameTable table = [] {
        auto t = phaseframe::laterPhase(5, SceneId::Phase6,
                                        {"cottonstick_btn.png", "tube_btn.png", "laser_btn.png", "drill_btn.png"},
                                        &Phase5::func_tool_placeholder);
        t.next = {120, 544};
        t.menu = phaseframe::MenuButton::None;
        t.bag = {10000, 60};  // never reachable: the bag opens by itself and stays open
        t.closeDelay = {0, 0.1f, 0.2f, 0.25f};
        return t;
    }();
    return table;
}
