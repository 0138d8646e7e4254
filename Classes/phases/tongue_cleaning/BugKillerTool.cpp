// Phase 3's bug killer: sprayed at the mouth, it rests there and, three
// seconds later, drives a germ out (Germs.cpp) and goes back to the bag.
#include "phases/tongue_cleaning/Toungue_Cleaner.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorActionEffects.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorParticle.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorTimer.h"

using namespace ScreenFitting;
using namespace tongue_cleaning;

namespace {

// The spray leaves the can's nozzle, this far above the finger.
constexpr float kSprayDX = 2, kSprayDY = 112;

void park(engine::Node* node) {
    const engine::Vec2 away = refPoint(kOffScreen.X, kOffScreen.Y);
    node->setPosition(away.x, away.y);
}

}  // namespace

void Toungue_Cleaner::func_bugkillerbtn_Action(engine::Ref*) {
    QorSound::playEffect("Click.ogg");
    faceFollowsFinger_ = 0;
    QorSound::playEffect(tool(BugKiller).loopSound, true);
    func_ButtonDisabled();
    setSlotInUse(BugKiller, 1);
    pickUpTool(BugKiller);
    // One spray for the whole scene, started afresh at every pick-up.
    if (!spray_) {
        const engine::Vec2 away = refPoint(kOffScreen.X, kOffScreen.Y);
        spray_ = QorParticle::particleAdd(this, "Germs_Spray_Particals.plist", away.x, away.y);
        reorderChild(spray_, 500);
    } else {
        park(spray_);
        spray_->resetSystem();
    }
    injectionHint_->stopAllActions();
    park(injectionHint_);
    const Ref2 aim = points(patient()).bugKiller;
    bugKillerHint_->applyPosition(refX(aim.X), refY(aim.Y));
}

void Toungue_Cleaner::bugKillerMove() {
    const PatientPoints& at = points(patient());
    sprayTarget_->applyPosition(refX(at.sprayTarget.X), refY(at.sprayTarget.Y));
    sprayTarget_->applyHidden(true);
    QorImage* can = tools_[BugKiller - 1];
    can->applyPosition(touchPoint_.x, touchPoint_.y);
    spray_->applyPosition(touchPoint_.x + refX(kSprayDX), touchPoint_.y + refY(kSprayDY));
    if (!can->boundingBox().intersectsRect(sprayTarget_->boundingBox())) return;
    setSlotInUse(BugKiller, 2);
    can->applyPosition(refX(at.bugKiller.X), refY(at.bugKiller.Y));
    spray_->applyPosition(refX(at.sprayAfterHit.X), refY(at.sprayAfterHit.Y));
    runAction(QorSequence::applySequence(
        QorDelayTime::applyDelayTime(3.0f),
        QorCallFunc::create(this, callfunc_selector(Toungue_Cleaner::Move_Germs_Create)), nullptr));
    QorTimer::QorScheduleOnce(this, schedule_selector(Toungue_Cleaner::function_GermDone), 3.0f);
}

void Toungue_Cleaner::bugKillerRelease() {
    setTouchEnabled(false);
    iconOut(BugKiller, kBugKillerIconOutX, 1.0f);
    spray_->stopSystem();
    park(spray_);
    park(bugKillerHint_);
    sendToolHome(BugKiller, false);
    QorSound::stopAllEffects();
    QorTimer::QorScheduleOnce(this, schedule_selector(Toungue_Cleaner::func_normal_button_jelly), returnDelay());
}

void Toungue_Cleaner::function_GermDone(float) {
    QorSound::stopAllEffects();
    // The germ comes out at the same moment (Move_Germs_Create runs first in
    // that frame): the stop is for the spray, so a germ that is out keeps
    // its crawl.
    if (crawlId_ != 0 && anyGermAlive()) crawlId_ = QorSound::playEffect("GermsMove.ogg", true);
    if (bugKillerState() != 2) return;
    func_ButtonEnabled();
    setSlotInUse(BugKiller, 0);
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
    iconOut(BugKiller, kBugKillerIconOutX, 1.0f);
}
