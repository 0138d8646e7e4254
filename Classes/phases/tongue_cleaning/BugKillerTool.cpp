// Phase 3's bug killer: sprayed at the mouth, it rests there and, three
// seconds later, drives a germ out (Germs.cpp) and goes back to the bag.
#include "phases/tongue_cleaning/Toungue_Cleaner.h"
#include "toolkit/QorActionEffects.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorParticle.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorTimer.h"

using namespace tongue_cleaning;

void Toungue_Cleaner::func_bugkillerbtn_Action(engine::Ref*) {
    pickUpTool(BugKiller);
    faceFollowsFinger_ = 0;
    heldTool(BugKiller).loopSound(tool(BugKiller).loopSound);
    // One spray for the whole scene, started afresh at every pick-up, so
    // that pick-ups never pile particle systems up.
    if (!spray_) {
        const engine::Vec2 away = toPoints(kOffScreen);
        spray_ = QorParticle::particleAdd(this, "Germs_Spray_Particals.plist", away.x, away.y);
        reorderChild(spray_, 500);
    } else {
        park(spray_);
        spray_->resetSystem();
    }
    injectionHint_->stopAllActions();
    park(injectionHint_);
    placeAt(bugKillerHint_, points(patient()).bugKiller);
}

void Toungue_Cleaner::bugKillerMove() {
    const PatientPoints& at = points(patient());
    placeAt(sprayTarget_, at.sprayTarget);
    sprayTarget_->applyHidden(true);
    placeHeldTool(BugKiller, touchPoint_);
    spray_->setPosition(kit::offsetFrom(touchPoint_, kSprayOffset));
    QorImage* can = tools_[BugKiller - 1];
    if (!can->boundingBox().intersectsRect(sprayTarget_->boundingBox())) return;
    // It rests at the mouth until the germ is out; the finger lets go of
    // it, and the slot's restore has nothing to end.
    sprayed_ = true;
    setSlotInUse(BugKiller, 0);
    heldTool(BugKiller).letGo();
    placeAt(can, at.bugKiller);
    placeAt(spray_, at.sprayAfterHit);
    runAction(QorSequence::applySequence(
        QorDelayTime::applyDelayTime(3.0f),
        QorCallFunc::create(this, callfunc_selector(Toungue_Cleaner::Move_Germs_Create)), nullptr));
    QorTimer::QorScheduleOnce(this, schedule_selector(Toungue_Cleaner::function_GermDone), 3.0f);
}

void Toungue_Cleaner::bugKillerRelease() {
    releaseTool(BugKiller);
    spray_->stopSystem();
    park(spray_);
    park(bugKillerHint_);
}

void Toungue_Cleaner::function_GermDone(float) {
    QorSound::stopAllEffects();
    // The germ comes out at the same moment (Move_Germs_Create runs first in
    // that frame): the stop is for the spray, so a germ that is out keeps
    // its crawl.
    if (crawlId_ != 0 && anyGermAlive()) crawlId_ = keepSceneSound(QorSound::playEffect("GermsMove.ogg", true));
    if (!sprayed_) return;
    sprayed_ = false;
    heldTool(BugKiller).putAway();
    func_ButtonEnabled();
    spray_->stopSystem();
    for (engine::Node* node :
         {static_cast<engine::Node*>(spray_), static_cast<engine::Node*>(bugKillerHint_),
          static_cast<engine::Node*>(tools_[BugKiller - 1]), static_cast<engine::Node*>(sprayTarget_)})
        park(node);
    QorButtonImage* button = slotItem(BugKiller);
    button->stopAllActions();
    QorActionEffects::QorEntryAction(button, 0.1f, 0, EffectJelly);
    button->changeNormalImage(tool(BugKiller).button);
    button->changeSelectedImage(tool(BugKiller).button);
    heldTool(BugKiller).sendIconOut();
}
