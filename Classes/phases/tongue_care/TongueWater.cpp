// Phase 2: the water. Poured over the tongue it wets it: the puddle slides
// onto the tongue and stays until the dryer takes it away.
#include "engine/base/Log.h"
#include "phases/common/PhaseFitting.h"
#include "phases/tongue_care/Tongue_View.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorParticle.h"
#include "toolkit/QorSound.h"

using namespace PhaseFitting;
using namespace tongue;

namespace {
constexpr int kIconZ = 100, kToolZ = 101;
}

void Tongue_View::func_waterbtn_Action(engine::Ref*) {
    pickUp(Water);
    heldTool(Water).loopSound(tool(Water).sound);
    // One shower for the whole scene, started afresh at each pick-up.
    if (!showerParticle_) {
        showerParticle_ = QorParticle::particleAdd(this, "tongue_shower.plist", 0, 0);
        park(showerParticle_.get());
        showerParticle_->applyScale(pictureScale());
    }
    showerParticle_->resetSystem();
    showerParticle_->applyHidden(false);
    // The frog's puddle waits at its dry spot; a wet one stays where it is.
    if (patient() == 3 && !puddleFlag_) {
        const engine::Vec2 dry = toPoints(kFrogPuddleAtPickUp);
        puddle()->applyPosition(dry.x, dry.y);
    }
    reorderChild(icons_[Water - 1], kIconZ);
    reorderChild(tools_[Water - 1], kToolZ);
    reorderChild(showerParticle_.get(), kToolZ);
}

bool Tongue_View::waterMoved() {
    const engine::Vec2 at = touchPoint_;
    if (at.y > window().height * kWaterTop / 768.0f || at.x < window().height * kGuardLeft / 768.0f) return false;
    placeHeldTool(Water, at);
    showerParticle_->setPosition(kit::offsetFrom(at, kShowerOffset));
    tongueTarget_->applyScale(pictureScale(kTongueTargetGrow));
    func_PlaySound();
    QorSound::resumeEffect(waterSoundId_);
    waterStep();
    return true;
}

void Tongue_View::waterStep() {
    if (!waterProbe_->boundingBox().intersectsRect(tongueTarget_->boundingBox())) return;
    engine::log("water spray touched pixel 3");
    if (puddleFlag_) return;
    QorImage* water = puddle();
    water->stopAllActions();
    water->applyScale(pictureScale());
    const engine::Vec2 wet = toPoints(wetPuddle(patient()));
    if (patient() == 3)
        water->runAction(QorSequence::applySequence(QorDelayTime::applyDelayTime(1.0f),
                                                    QorMoveTo::applyMove(1.0f, wet.x, wet.y),
                                                    QorScaleTo::applyScale(0.5f, pictureScale()), nullptr));
    else
        water->runAction(QorMoveTo::applyMove(1.0f, wet.x, wet.y));
    puddleFlag_ = 1;
}

void Tongue_View::waterReleased() {
    releaseTool(Water);
    showerParticle_->stopSystem();
    showerParticle_->applyHidden(true);
    park(showerParticle_.get());
}
