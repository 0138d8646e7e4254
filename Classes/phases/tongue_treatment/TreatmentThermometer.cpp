// Phase 4, the thermometer: a hint beside the wound shows where to hold it;
// on the reading spot it takes a 3 s reading (touches off) and the stars
// burst over the wound half a second after.
#include "phases/tongue_treatment/Toungue_Treatment.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorTimer.h"

using namespace ScreenFitting;
using namespace treatment;

namespace {
constexpr float kReadingTime = 3.5f;
}  // namespace

void Toungue_Treatment::func_thermometerbtn_Action(engine::Ref*) {
    QorSound::playEffect("Click.ogg");
    pickUp(Thermometer, thermometer_, slotMenu(Thermometer)->getPosition());
    thermometer_->stopAllActions();
    thermometer_->setRotation(kThermometerTilt);
    thermometerHint_->setPosition(wound_->getPositionX() + refX(kBesideWound), wound_->getPositionY());
    thermometerHint_->setRotation(kThermometerTilt);
    thermometer_->imageChange("thermometer1.png");
}

void Toungue_Treatment::thermometerMove() {
    thermometer_->setPosition(touchPoint_);
    thermometerProbe_->setPosition(refPoint(kThermometerProbe.X, kThermometerProbe.Y));
    thermometerProbe_->applyHidden(true);
    if (!thermometer_->boundingBox().intersectsRect(thermometerProbe_->boundingBox())) return;

    reading_ = true;
    setTouchEnabled(false);
    thermometerEffect_ = QorSound::playEffect("Thermometer.ogg", true);
    thermometerHint_->setPosition(refPoint(kOffScreen.X, kOffScreen.Y));
    thermometer_->setPosition(wound_->getPositionX() + refX(kBesideWound), wound_->getPositionY());
    thermometer_->runAction(engine::Animate::create(readingFrames_.get()));
    QorTimer::QorScheduleOnce(this, schedule_selector(Toungue_Treatment::func_star_explosion), kReadingTime);
}

void Toungue_Treatment::func_star_explosion(float) {
    starBurst(wound_->getPosition());
    thermometer_->setPosition(refPoint(kOffScreen.X, kOffScreen.Y));
    iconOut(Thermometer);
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
    const bool onSpot = thermometer_->boundingBox().intersectsRect(thermometerProbe_->boundingBox());
    sendBack(Thermometer, thermometer_, {tool(Thermometer).slotX, 60}, onSpot ? 1.0f : returnDelay());
    thermometerHint_->setPosition(refPoint(kOffScreen.X, kOffScreen.Y));
}
