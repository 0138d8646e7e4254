#include "phases/common/PlaceholderFrameTables.h"
#include "phases/tongue_care/Tongue_View.h"
#include "phases/tongue_cleaning/Toungue_Cleaner.h"

const phaseframe::PhaseFrameTable& tongueViewFrame() {
    static const phaseframe::PhaseFrameTable table = [] {
        auto t = phaseframe::laterPhase(2, &Toungue_Cleaner::scene, {}, nullptr);
        t.slotCount = 5;
        t.slots = {{
            {"ice_btn.png", menu_selector(Tongue_View::func_icebtn_Action)},
            {"injury_spray_btn.png", menu_selector(Tongue_View::func_spraybtn_Action)},
            {"water_btn.png", menu_selector(Tongue_View::func_waterbtn_Action)},
            {"waterdryer_btn.png", menu_selector(Tongue_View::func_waterdryerbtn_Action)},
            {"bandagebtn.png", menu_selector(Tongue_View::func_bandagebtn_Action)},
        }};
        t.closeDelay = {0, 0.1f, 0.2f, 0.3f, 0.35f};
        return t;
    }();
    return table;
}
