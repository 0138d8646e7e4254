// Phase 3's electric shock: the patient shuts its eyes while the tool
// crackles, and the first touch of the tool on the patient shakes it, once
// per pick-up. Right of X 700 the tool stays where it was.
#include "engine/base/Log.h"
#include "phases/tongue_cleaning/Toungue_Cleaner.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorLayer.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorTimer.h"

using namespace ScreenFitting;
using namespace tongue_cleaning;

void Toungue_Cleaner::func_shockbtn_Action(engine::Ref*) {
    QorSound::playEffect("Click.ogg");
    func_ButtonDisabled();
    setSlotInUse(Shock, 1);
    shockStarted_ = 0;
    faceFollowsFinger_ = 0;
    QorSound::playEffect(tool(Shock).loopSound, true);
    pickUpTool(Shock);
    const engine::Vec2 away = refPoint(kOffScreen.X, kOffScreen.Y);
    injectionHint_->applyPosition(away.x, away.y);
    tools_[Shock - 1]->runAction(QorRepeatForever::applyRepeatForever(engine::Animate::create(shockFrames_.get())));
    eye(figure::LeftClosed)->applyHidden(false);
    eye(figure::RightClosed)->applyHidden(false);
}

void Toungue_Cleaner::shockMove() {
    if (touchPoint_.x > refX(kShockRightEdge)) return;
    QorImage* shock = tools_[Shock - 1];
    shock->applyPosition(touchPoint_.x, touchPoint_.y);
    const engine::Rect box = shock->boundingBox();
    const bool onPatient =
        box.intersectsRect(bodyLayer()->boundingBox()) || box.intersectsRect(tongueLayer_->boundingBox());
    if (onPatient && shockStarted_ == 0) {
        shockStarted_ = 1;
        ShockAnimationStart();
    }
}

void Toungue_Cleaner::shockRelease() {
    engine::log("SHOCK tag=%d", 1);
    setTouchEnabled(false);
    sendToolHome(Shock, true);
    eye(figure::LeftSquint)->applyHidden(true);
    iconOut(Shock, kIconOutX, 0.5f);
    QorSound::stopAllEffects();
    tongueLayer_->stopAllActions();
    tongueLayer_->applyPosition(0, 0);
    eye(figure::LeftClosed)->applyHidden(true);
    eye(figure::RightClosed)->applyHidden(true);
    QorTimer::QorScheduleOnce(this, schedule_selector(Toungue_Cleaner::func_normal_button_jelly), returnDelay());
}
