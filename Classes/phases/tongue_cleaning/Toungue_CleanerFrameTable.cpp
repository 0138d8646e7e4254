#include "phases/common/PlaceholderFrameTables.h"
#include "phases/tongue_cleaning/Toungue_Cleaner.h"

const phaseframe::PhaseFrameTable& toungueCleanerFrame() {
    static const phaseframe::PhaseFrameTable table = [] {
        auto t = phaseframe::laterPhase(
            3, SceneId::Phase4,
            {"toungueCleaner_btn.png", "injection_btn.png", "shock_btn.png", "bugkiller_btn.png"},
            &Toungue_Cleaner::func_tool_placeholder);
        t.closeDelay = {0, 0.1f, 0.2f, 0.35f};
        return t;
    }();
    return table;
}
