#include "phases/common/PlaceholderFrameTables.h"
#include "phases/tongue_cleaning/Toungue_Cleaner.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"

const phaseframe::PhaseFrameTable& toungueCleanerFrame() {
    static const phaseframe::PhaseFrameTable table = [] {
        auto t = phaseframe::laterPhase(
            3, &Toungue_Treatment::scene,
            {"toungueCleaner_btn.png", "injection_btn.png", "shock_btn.png", "bugkiller_btn.png"},
            menu_selector(Toungue_Cleaner::func_tool_placeholder));
        t.closeDelay = {0, 0.1f, 0.2f, 0.35f};
        return t;
    }();
    return table;
}
