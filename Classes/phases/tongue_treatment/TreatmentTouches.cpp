// Phase 4: the touch calls. Every move leads the eyes, face and tongue
// towards the finger and then runs the step of whichever tool is held; every
// release sends the held tool back and lets the face and tongue settle.
#include "engine/director/Director.h"
#include "phases/common/PhaseFitting.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorLayer.h"
#include "toolkit/QorTimer.h"

using namespace PhaseFitting;
using namespace treatment;

void Toungue_Treatment::storeTouch(const engine::TouchSet& touches) {
    if (engine::Touch* t = touches.anyObject())
        touchPoint_ = convertToNodeSpace(engine::Director::instance().convertToGL(t->getLocationInView()));
}

bool Toungue_Treatment::noOtherToolActive() const {
    return !slotInUse(Laser) && !slotInUse(Freshener) && !slotInUse(Thermometer);
}

void Toungue_Treatment::xtTouchesBegan(const engine::TouchSet& touches, engine::Event*) {
    storeTouch(touches);
    QorTimer::QorScheduleOnce(this, schedule_selector(Toungue_Treatment::func_empty_button_jelly), 0.1f);
}

void Toungue_Treatment::xtTouchesMoved(const engine::TouchSet& touches, engine::Event*) {
    storeTouch(touches);
    const engine::Vec2 at = touchPoint_;
    noteMove(at);
    followFinger(at, faceFollowsFinger_ != 0);
    if (slotInUse(Laser)) laserMove();
    if (slotInUse(Freshener)) freshenerMove();
    if (slotInUse(Thermometer) && !reading_) thermometerMove();
    if (slotInUse(Plaster) == 1) plasterMove();
    viewMoveSteps(touches);
}

void Toungue_Treatment::xtTouchesEnded(const engine::TouchSet& touches, engine::Event*) {
    storeTouch(touches);
    if (slotInUse(Laser)) laserRelease();
    if (slotInUse(Freshener)) freshenerRelease();
    if (slotInUse(Thermometer) && !reading_) thermometerRelease();
    if (slotInUse(Plaster) == 1) plasterRelease();
    if (slotInUse(Plaster) == 3 && noOtherToolActive()) plasterTap();
    if (slotInUse(Plaster) == 2 && noOtherToolActive()) setSlotInUse(Plaster, 3);
    viewReleaseSteps();
    resetLayers();
}

// The face and the tongue come back from wherever the finger led them and
// start their idle motion afresh; the body is left as it is.
void Toungue_Treatment::resetLayers() {
    faceFollowsFinger_ = 1;
    restartIdleBob(faceLayer());
    restartIdleBob(tongueLayer());
    startSwing(2.7f, 2.5f);
}
