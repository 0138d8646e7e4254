/*
 * Builds phase 2's table of tool buttons and their pick-up handlers on the first call; later calls
 * return the same constant object.
 */
#include "phases/common/PlaceholderFrameTables.h"
#include "phases/tongue_care/Tongue_View.h"

const phaseframe::PhaseFrameTable& tongueViewFrame() {
    static const phaseframe::PhaseFrameTable table = [] {
        auto t = phaseframe::laterPhase(
            2, SceneId::Phase3,
            {"ice_btn.png", "injury_spray_btn.png", "water_btn.png", "waterdryer_btn.png", "bandagebtn.png"},
            &Tongue_View::func_icebtn_Action);
        // Slots count from 1 in the order of the pictures above; slot 1's handler went in as
        // laterPhase's last argument.
        t.setPickUp(2, &Tongue_View::func_spraybtn_Action);
        t.setPickUp(3, &Tongue_View::func_waterbtn_Action);
        t.setPickUp(4, &Tongue_View::func_waterdryerbtn_Action);
        t.setPickUp(5, &Tongue_View::func_bandagebtn_Action);
        t.closeDelay = {0, 0.1f, 0.2f, 0.3f, 0.35f};
        return t;
    }();
    return table;
}
