// Phase 4, the thermometer: a hint beside the wound shows where to hold it;
// on the reading spot it takes a 3 s reading (touches off) and the stars
// burst over the wound half a second after.
#include "phases/common/FrameAnimation.h"
#include "phases/common/PhaseFitting.h"
#include "phases/common/ToolKit.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorTimer.h"

using namespace PhaseFitting;
using namespace treatment;

namespace {
constexpr float kReadingTime = 3.5f;
}  // namespace

void Toungue_Treatment::func_thermometerbtn_Action(engine::Ref*) {
    pickUp(Thermometer);
    thermometer_->setRotation(kThermometerTilt);
    thermometerHint_->setPosition(wound_->getPositionX() + refX(kBesideWound), wound_->getPositionY());
    thermometerHint_->setRotation(kThermometerTilt);
    thermometer_->imageChange("thermometer1.png");
}

void Toungue_Treatment::thermometerMove() {
    if (reading_) return;
    placeHeldTool(Thermometer, touchPoint_);
    placeAt(thermometerProbe_, kThermometerProbe);
    thermometerProbe_->applyHidden(true);
    if (!thermometer_->boundingBox().intersectsRect(thermometerProbe_->boundingBox())) return;

    reading_ = true;
    setTouchEnabled(false);
    thermometerEffect_ = heldTool(Thermometer).loopSound("Thermometer.ogg");
    park(thermometerHint_);
    thermometer_->setPosition(wound_->getPositionX() + refX(kBesideWound), wound_->getPositionY());
    thermometer_->runAction(kit::playFrames(
        0.3f, {"thermometer1.png", "thermometer2.png", "thermometer3.png", "thermometer4.png", "thermometer5.png",
               "thermometer6.png", "thermometer7.png", "thermometer8.png", "thermometer9.png", "thermometer10.png"}));
    QorTimer::QorScheduleOnce(this, schedule_selector(Toungue_Treatment::func_star_explosion), kReadingTime);
}

void Toungue_Treatment::func_star_explosion(float) {
    starBurst(wound_->getPosition());
    park(thermometer_);
    QorImage* icon = toolIcon(Thermometer);
    icon->stopAllActions();
    icon->runAction(QorMoveTo::applyMove(0.5f, refX(kIconOut.X), refY(kIconOut.Y)));
    QorButtonImage* button = slotItem(Thermometer);
    button->changeNormalImage("thermometer_btn.png");
    buttonJelly(button);
    QorSound::stopAllEffects();
    thermometerEffect_ = 0;
    reading_ = false;
    setSlotInUse(Thermometer, 0);
    func_ButtonEnabled();
    setTouchEnabled(true);
}

// Let go before the reading began: back to its button. The restore waits a
// second instead when the thermometer still lies on the reading spot.
void Toungue_Treatment::thermometerRelease() {
    if (reading_) return;
    const bool onSpot = thermometer_->boundingBox().intersectsRect(thermometerProbe_->boundingBox());
    releaseTool(Thermometer, {.stopSounds = false});
    if (onSpot) scheduleButtonRestore(1.0f);
    park(thermometerHint_);
}
