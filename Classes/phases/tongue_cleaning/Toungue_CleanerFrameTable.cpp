/*
 * Builds phase 3's frame table on the first call, from the settings shared by later phases plus
 * this phase's four tool buttons, and returns that same table on every call.
 */
#include "phases/tongue_cleaning/Toungue_CleanerFrameTable.h"

#include "phases/common/PlaceholderFrameTables.h"
#include "phases/tongue_cleaning/Toungue_Cleaner.h"

const phaseframe::PhaseFrameTable& toungueCleanerFrame() {
    static const phaseframe::PhaseFrameTable table = [] {
        using namespace tongue_cleaning;
        phaseframe::FrameTable<Toungue_Cleaner> t;
        phaseframe::applyLaterPhase(t, 3, SceneId::Phase4);
        // The rows keep the order of the Tool enum, slots 1 to 4.
        t.setTools({
            {tool(Cleaner).button, &Toungue_Cleaner::func_cleanerbtn_Action},
            {tool(Injection).button, &Toungue_Cleaner::func_injectionbtn_Action},
            {tool(Shock).button, &Toungue_Cleaner::func_shockbtn_Action},
            {tool(BugKiller).button, &Toungue_Cleaner::func_bugkillerbtn_Action},
        });
        t.closeDelay = {0, 0.1f, 0.2f, 0.35f};
        return t;
    }();
    return table;
}
