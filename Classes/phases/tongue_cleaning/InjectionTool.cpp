// Phase 3's injection: a hint marks the spot; the needle pushed into it
// plays its ten frames while the patient cries out, the stars burst at
// 2.9 s and the tool is back in the bag at 3.0 s.
#include "engine/base/Log.h"
#include "phases/common/FrameAnimation.h"
#include "phases/common/PhaseFitting.h"
#include "phases/tongue_cleaning/Toungue_Cleaner.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorParticle.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorTimer.h"

using namespace tongue_cleaning;

void Toungue_Cleaner::func_injectionbtn_Action(engine::Ref*) {
    pickUpTool(Injection);
    faceFollowsFinger_ = 0;
    // The probe may still lie on the hint from the last injection: away
    // with it, so that a lift without a move still ends the tool's use.
    park(injectionProbe_);
    injectionHint_->applyHidden(false);
    injectionHint_->runAction(QorSequence::applySequence(QorFadeIn::applyFadeIn(0.1f), QorShow::create(), nullptr));
    placeAt(injectionHint_, points(patient()).injectionHint);
    QorImage* syringe = tools_[Injection - 1];
    syringe->applyRotation(kInjectionTurn);
    // After an injection the picture still shows the last frame.
    syringe->imageChange(tool(Injection).picture);
}

void Toungue_Cleaner::injectionMove() {
    // Once the needle is in, the injection runs by itself.
    if (injecting_) return;
    placeHeldTool(Injection, touchPoint_);
    if (injectionProbe_->boundingBox().intersectsRect(injectionHint_->boundingBox())) injectionStart();
}

void Toungue_Cleaner::injectionStart() {
    setTouchEnabled(false);
    injecting_ = true;
    park(injectionProbe_);
    QorImage* syringe = tools_[Injection - 1];
    syringe->setPosition(injectionHint_->getPosition());
    injectionHint_->applyHidden(true);
    QorSound::playEffect(PhaseFitting::chosenPatient() == 3 || PhaseFitting::chosenPatient() == 1
                             ? "Frog Hippo.m4a"
                             : "Girrafe Elephant Aauch.m4a");
    syringe->stopAllActions();
    syringe->runAction(kit::playFrames(
        0.3f,
        {"Injection1_Animation.png", "Injection2_Animation.png", "Injection3_Animation.png", "Injection4_Animation.png",
         "Injection5_Animation.png", "Injection6_Animation.png", "Injection7_Animation.png", "Injection8_Animation.png",
         "Injection9_Animation.png", "Injection10_Animation.png"}));
    engine::log("INJECTION STATRED");
    QorTimer::QorScheduleOnce(this, schedule_selector(Toungue_Cleaner::func_injection_done), 2.9f);
    scheduleButtonRestore(3.0f);
}

void Toungue_Cleaner::func_injection_done(float) {
    // One star system for every injection of the scene, burst afresh.
    const engine::Vec2 at = toPoints(kInjectionStars);
    if (!injectionStars_) {
        injectionStars_ = QorParticle::particleAdd(this, "Stars Explosion.plist", at.x, at.y);
        injectionStars_->applyScale(kInjectionStarsScale);
        reorderChild(injectionStars_, 500);
    } else {
        injectionStars_->resetSystem();
    }
    QorSound::stopAllEffects();
    heldTool(Injection).sendIconOut();
}

void Toungue_Cleaner::injectionRelease() {
    eye(figure::LeftSquint)->applyHidden(true);
    // Once the needle is in, the injection ends by itself at 3.0 s (no lift
    // reaches the layer then); any other lift sends the tool home.
    if (injecting_) return;
    releaseTool(Injection, {.stopSounds = false});
    injectionHint_->stopAllActions();
    injectionHint_->runAction(QorFadeOut::applyFadeOut(1.0f));
}
