// Phase 4: the touch calls. Every move leads the eyes, face and tongue
// towards the finger and then runs the step of whichever tool is held; every
// release sends the held tool back and lets the face and tongue settle.
#include "engine/director/Director.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorLayer.h"
#include "toolkit/QorTimer.h"

using namespace ScreenFitting;
using namespace treatment;
using figure::LeftPupil;
using figure::RightPupil;

namespace {

// `home` moved by `factor` of the way towards `to`.
engine::Vec2 towards(engine::Vec2 home, engine::Vec2 to, float factor) {
    return {home.x + factor * (to.x - home.x), home.y + factor * (to.y - home.y)};
}

}  // namespace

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
    setReturnDelay(at.x > refX(350) || at.y > refY(350) ? 0.35f : 0.65f);
    eye(LeftPupil)->setPosition(towards(pupilRest(true), at, 0.04f));
    eye(RightPupil)->setPosition(towards(pupilRest(false), at, 0.04f));
    if (faceFollowsFinger_) {
        faceLayer()->setPosition(towards(faceLayerHome_, at, 0.02f));
        tongueLayer_->setPosition(towards(tongueLayerHome_, at, 0.02f));
    }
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
    faceLayer()->stopAllActions();
    faceLayer()->setPosition(0, 0);
    startJump(faceLayer());
    tongueLayer_->stopAllActions();
    tongueLayer_->setPosition(0, 0);
    startSwing(2.7f, 2.5f);
    startJump(tongueLayer_);
}
