// Phase 4, the plaster: carried onto the wound it stays there, and the
// tool buttons stay off until the drawing view has been opened by a tap on
// the plaster and closed with Right. Let go away from the wound, it flies
// back (and a plaster already on the tongue goes with it).
#include "engine/base/Log.h"
#include "phases/common/PhaseFitting.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorSound.h"

using namespace PhaseFitting;
using namespace treatment;

void Toungue_Treatment::func_plasterbtn_Action(engine::Ref*) {
    pickUp(Plaster);
    handPlaster_->applyHidden(false);
    engine::log("PLASTER TAG (plasterbtn action):%d", plasterState());
}

int Toungue_Treatment::plasterState() const {
    switch (plasterLock_) {
        case PlasterLock::OnWound:
            return 2;
        case PlasterLock::Ready:
            return 3;
        case PlasterLock::None:
            break;
    }
    return slotInUse(Plaster);
}

void Toungue_Treatment::plasterMove() {
    placeHeldTool(Plaster, touchPoint_);
    // The wound's box is in the tongue layer's coordinates, the probe's in
    // the scene's; they are compared as they are.
    if (!plasterProbe_->boundingBox().intersectsRect(wound_->boundingBox())) return;

    // Laid: no finger holds it any more, and no restore ends it.
    plasterLock_ = PlasterLock::OnWound;
    setSlotInUse(Plaster, 0);
    heldTool(Plaster).letGo();
    const MouthLayout& m = mouth(patient());
    tonguePlaster_->applyHidden(false);
    placeAt(tonguePlaster_, m.tonguePlaster);
    if (openMouthTurn(patient()) != 0) tonguePlaster_->setRotation(openMouthTurn(patient()));
    park(handPlaster_);
    slotItem(Plaster)->applyEnabled(false);
    plasterCut_ = 0;
    func_ButtonDisabled();
    engine::log("PLASTER TAG (moved): %d", plasterState());
}

void Toungue_Treatment::plasterRelease() {
    releaseTool(Plaster, {.stopSounds = false});
}

// A release with the plaster lying on the wound and no tool held: a touch
// on the plaster opens the drawing view.
void Toungue_Treatment::plasterTap() {
    engine::log("Open menu falg:%d", designOpen_);
    engine::log("scissor crop falg:%d", plasterCut_);
    const bool visible = tonguePlaster_->isVisible();
    engine::log(visible ? "visible" : "not vivisblr");
    // The plaster's box is in the tongue layer's coordinates, the touch in
    // the scene's.
    if (tonguePlaster_->boundingBox().containsPoint(touchPoint_) && !designOpen_ && !plasterCut_ && visible)
        openPlasterView();
}
