/*
 * Builds phase 4's frame table on the first call and returns that same static table on later ones.
 * It ties the four bag buttons to their pick-up callbacks.
 */
#include "phases/common/PlaceholderFrameTables.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"

const phaseframe::PhaseFrameTable& toungueTreatmentFrame() {
    static const phaseframe::PhaseFrameTable table = [] {
        auto t = phaseframe::laterPhase(4, SceneId::Phase5,
                                        {"laser_btn.png", "freshner_btn.png", "thermometer_btn.png", "plaster_btn.png"},
                                        &Toungue_Treatment::func_laserbtn_Action);
        // Tools count from 1 here, and the laser's callback went in above; slots below is indexed
        // from 0, so slots[3] is tool 4.
        t.setPickUp(2, &Toungue_Treatment::func_freshnerbtn_Action);
        t.setPickUp(3, &Toungue_Treatment::func_thermometerbtn_Action);
        t.setPickUp(4, &Toungue_Treatment::func_plasterbtn_Action);
        t.closeDelay = {0, 0.1f, 0.2f, 0.25f};
        t.slots[3].restoreSelected = true;  // the plaster's button gets both pictures back
        return t;
    }();
    return table;
}
