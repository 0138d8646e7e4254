// Phase 3's injection: a hint marks the spot; the needle pushed into it
// plays its ten frames while the patient cries out, the stars burst at
// 2.9 s and the tool is back in the bag at 3.0 s.
#include "engine/base/Log.h"
#include "phases/tongue_cleaning/Toungue_Cleaner.h"
#include "shell/GameState.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorParticle.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorTimer.h"

using namespace ScreenFitting;
using namespace tongue_cleaning;

namespace {
// The needle's tip lies this far below the finger, in reference units.
constexpr float kProbeDY = -50;
}  // namespace

void Toungue_Cleaner::func_injectionbtn_Action(engine::Ref*) {
    QorSound::playEffect("Click.ogg");
    faceFollowsFinger_ = 0;
    func_ButtonDisabled();
    setSlotInUse(Injection, 1);
    // The probe may still lie on the hint from the last injection: away
    // with it, so that a lift without a move still ends the tool's use.
    const engine::Vec2 away = refPoint(kOffScreen.X, kOffScreen.Y);
    injectionProbe_->applyPosition(away.x, away.y);
    injectionHint_->applyHidden(false);
    injectionHint_->runAction(QorSequence::applySequence(QorFadeIn::applyFadeIn(0.1f), QorShow::create(), nullptr));
    const Ref2 spot = points(patient()).injectionHint;
    injectionHint_->applyPosition(refX(spot.X), refY(spot.Y));
    QorImage* syringe = tools_[Injection - 1];
    pickUpTool(Injection);
    syringe->applyRotation(kInjectionTurn);
    // After an injection the picture still shows the last frame.
    syringe->imageChange(tool(Injection).picture);
}

void Toungue_Cleaner::injectionMove() {
    tools_[Injection - 1]->applyPosition(touchPoint_.x, touchPoint_.y);
    injectionProbe_->applyPosition(touchPoint_.x, touchPoint_.y + refY(kProbeDY));
    injectionProbe_->applyHidden(true);
    if (injectionProbe_->boundingBox().intersectsRect(injectionHint_->boundingBox())) injectionStart();
}

void Toungue_Cleaner::injectionStart() {
    setTouchEnabled(false);
    injecting_ = true;
    const engine::Vec2 away = refPoint(kOffScreen.X, kOffScreen.Y);
    injectionProbe_->applyPosition(away.x, away.y);
    QorImage* syringe = tools_[Injection - 1];
    syringe->applyPosition(injectionHint_->fetchPositionX(), injectionHint_->fetchPositionY());
    injectionHint_->applyHidden(true);
    QorSound::playEffect(select_char == 3 || select_char == 1 ? "Frog Hippo.m4a" : "Girrafe Elephant Aauch.m4a");
    syringe->stopAllActions();
    syringe->runAction(engine::Animate::create(injectionFrames_.get()));
    engine::log("INJECTION STATRED");
    QorTimer::QorScheduleOnce(this, schedule_selector(Toungue_Cleaner::func_injection_done), 2.9f);
    QorTimer::QorScheduleOnce(this, schedule_selector(Toungue_Cleaner::func_normal_button_jelly), 3.0f);
}

void Toungue_Cleaner::func_injection_done(float) {
    // One star system for every injection of the scene, burst afresh.
    const engine::Vec2 at = refPoint(kInjectionStars.X, kInjectionStars.Y);
    if (!injectionStars_) {
        injectionStars_ = QorParticle::particleAdd(this, "Stars Explosion.plist", at.x, at.y);
        injectionStars_->applyScale(kInjectionStarsScale);
        reorderChild(injectionStars_, 500);
    } else {
        injectionStars_->resetSystem();
    }
    QorSound::stopAllEffects();
    iconOut(Injection, kIconOutX, 0.5f);
}

void Toungue_Cleaner::injectionRelease() {
    setTouchEnabled(false);
    eye(figure::LeftSquint)->applyHidden(true);
    // Once the needle is in, the injection ends by itself at 3.0 s; any
    // other lift sends the tool home.
    if (!injecting_) {
        sendToolHome(Injection, true);
        injectionHint_->stopAllActions();
        injectionHint_->runAction(QorFadeOut::applyFadeOut(1.0f));
        QorTimer::QorScheduleOnce(this, schedule_selector(Toungue_Cleaner::func_normal_button_jelly), returnDelay());
    }
    iconOut(Injection, kIconOutX, 0.5f);
}
