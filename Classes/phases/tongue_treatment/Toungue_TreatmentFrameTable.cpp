#include "phases/common/PlaceholderFrameTables.h"
#include "phases/mouth_inspection/Phase5.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"

const phaseframe::PhaseFrameTable& toungueTreatmentFrame() {
    static const phaseframe::PhaseFrameTable table = [] {
        auto t = phaseframe::laterPhase(4, &Phase5::scene,
                                        {"laser_btn.png", "freshner_btn.png", "thermometer_btn.png", "plaster_btn.png"},
                                        menu_selector(Toungue_Treatment::func_laserbtn_Action));
        t.slots[1].pickUp = menu_selector(Toungue_Treatment::func_freshnerbtn_Action);
        t.slots[2].pickUp = menu_selector(Toungue_Treatment::func_thermometerbtn_Action);
        t.slots[3].pickUp = menu_selector(Toungue_Treatment::func_plasterbtn_Action);
        t.closeDelay = {0, 0.1f, 0.2f, 0.25f};
        t.slots[3].restoreSelected = true;  // the plaster's button gets both pictures back
        return t;
    }();
    return table;
}
