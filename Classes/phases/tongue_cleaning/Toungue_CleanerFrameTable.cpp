#include "phases/tongue_cleaning/Toungue_CleanerFrameTable.h"

#include "phases/common/PlaceholderFrameTables.h"
#include "phases/tongue_cleaning/Toungue_Cleaner.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"

const phaseframe::PhaseFrameTable& toungueCleanerFrame() {
    static const phaseframe::PhaseFrameTable table = [] {
        using namespace tongue_cleaning;
        auto t = phaseframe::laterPhase(
            3, &Toungue_Treatment::scene,
            {tool(Cleaner).button, tool(Injection).button, tool(Shock).button, tool(BugKiller).button}, nullptr);
        t.slots[Cleaner - 1].pickUp = menu_selector(Toungue_Cleaner::func_cleanerbtn_Action);
        t.slots[Injection - 1].pickUp = menu_selector(Toungue_Cleaner::func_injectionbtn_Action);
        t.slots[Shock - 1].pickUp = menu_selector(Toungue_Cleaner::func_shockbtn_Action);
        t.slots[BugKiller - 1].pickUp = menu_selector(Toungue_Cleaner::func_bugkillerbtn_Action);
        t.closeDelay = {0, 0.1f, 0.2f, 0.35f};
        return t;
    }();
    return table;
}
