// Phase 4: the touch calls. Every move leads the eyes, face and tongue
// towards the finger and then runs the step of whichever tool is held; every
// release sends the held tool back and lets the face and tongue settle.
#include "phases/common/PhaseFitting.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorLayer.h"
#include "toolkit/QorTimer.h"

using namespace PhaseFitting;
using namespace treatment;

bool Toungue_Treatment::noOtherToolActive() const {
    return !slotInUse(Laser) && !slotInUse(Freshener) && !slotInUse(Thermometer);
}

void Toungue_Treatment::xtTouchesBegan(const engine::TouchSet&, engine::Event*) {
    touchPoint_ = fingerPoint(kit::Space::Layer);
    QorTimer::QorScheduleOnce(this, schedule_selector(Toungue_Treatment::func_empty_button_jelly), 0.1f);
}

void Toungue_Treatment::xtTouchesMoved(const engine::TouchSet& touches, engine::Event*) {
    touchPoint_ = fingerPoint(kit::Space::Layer);
    noteMove(touchPoint_);
    followFinger(touchPoint_, faceFollowsFinger_ != 0);
    moveHeldTool();
    viewMoveSteps(touches);
}

void Toungue_Treatment::xtTouchesEnded(const engine::TouchSet&, engine::Event*) {
    touchPoint_ = fingerPoint(kit::Space::Layer);
    endHeldTool();
    if (plasterLock_ == PlasterLock::Ready && noOtherToolActive()) plasterTap();
    if (plasterLock_ == PlasterLock::OnWound && noOtherToolActive()) plasterLock_ = PlasterLock::Ready;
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
