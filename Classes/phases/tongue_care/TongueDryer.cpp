// Phase 2: the water dryer. Blown over a wet tongue it shrinks the puddle
// back to its dry spot, and a star burst shows the tongue is dry.
#include "phases/common/PhaseFitting.h"
#include "phases/tongue_care/Tongue_View.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorTimer.h"

using namespace PhaseFitting;
using namespace tongue;

// Drying starts at pick-up and runs from each move the dryer is allowed to follow. It acts only
// while puddleFlag_ is set, which waterStep() does; clearing the flag here makes each wetting dry
// once and lets water wet the tongue again.
void Tongue_View::func_waterdryerbtn_Action(engine::Ref*) {
    pickUp(Dryer);
    heldTool(Dryer).loopSound(tool(Dryer).sound);
}

bool Tongue_View::dryerMoved() {
    const engine::Vec2 at = touchPoint_;
    if (at.y > window().height * kDryerTop / 768.0f || at.x < window().height * kGuardLeft / 768.0f) return false;
    placeHeldTool(Dryer, at);
    dryerStep();
    return true;
}

void Tongue_View::dryerStep() {
    QorImage* water = puddle();
    if (puddleFlag_ && waterProbe_->boundingBox().intersectsRect(water->boundingBox())) {
        // A puddle still sliding in from the water would otherwise be moved by two actions at
        // once.
        water->stopAllActions();
        const engine::Vec2 dry = toPoints(dryPuddle(patient()));
        water->runAction(QorSequence::applySequence(QorMoveTo::applyMove(1.0f, dry.x, dry.y),
                                                    QorScaleTo::applyScale(0.5f, pictureScale(0.5)), nullptr));
        // 1.5 s is the 1.0 s slide plus the 0.5 s shrink.
        QorTimer::QorScheduleOnce(this, schedule_selector(Tongue_View::func_waterdryer_done), 1.5f);
        puddleFlag_ = 0;
    }
    // Must come first: on the first move it sets the dryerSoundId_ resumed below.
    func_PlaySound();
    QorSound::resumeEffect(dryerSoundId_);
}

void Tongue_View::func_waterdryer_done(float) {
    const RefPoint at = driedStars(patient());
    starBurst(toPoints(at), 2.2);
}

void Tongue_View::dryerReleased() {
    releaseTool(Dryer);
}
