// Phase 3: the touch calls. A tool button fires on touch-down and lets the
// same touch go on to this layer, so the finger that picks a tool drags it;
// the lift sends it back and the frame's button restore ends its use.
#include "engine/director/Director.h"
#include "phases/tongue_cleaning/Toungue_Cleaner.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorTimer.h"

using namespace tongue_cleaning;

void Toungue_Cleaner::storeTouch(const engine::TouchSet& touches) {
    if (engine::Touch* t = touches.anyObject())
        touchPoint_ = convertToNodeSpace(engine::Director::instance().convertToGL(t->getLocationInView()));
}

void Toungue_Cleaner::xtTouchesBegan(const engine::TouchSet& touches, engine::Event*) {
    storeTouch(touches);
    for (int g = 1; g <= kGerms; ++g)
        if (germs_[g - 1]->boundingBox().containsPoint(touchPoint_)) germTapped(g);
    QorTimer::QorScheduleOnce(this, schedule_selector(Toungue_Cleaner::func_empty_button_jelly), 0.1f);
}

void Toungue_Cleaner::xtTouchesMoved(const engine::TouchSet& touches, engine::Event*) {
    storeTouch(touches);
    noteMove(touchPoint_);
    followFinger(touchPoint_, faceFollowsFinger_ != 0);
    if (cleanerActive() == 1) cleanerMove();
    if (injectionActive() == 1 && !injecting_) injectionMove();
    if (shockActive() == 1) shockMove();
    if (bugKillerState() == 1) bugKillerMove();
}

void Toungue_Cleaner::xtTouchesEnded(const engine::TouchSet& touches, engine::Event*) {
    storeTouch(touches);
    if (cleanerActive() == 1) cleanerRelease();
    if (injectionActive() == 1) injectionRelease();
    if (shockActive() == 1) shockRelease();
    if (bugKillerState() == 1) bugKillerRelease();
    settleAfterRelease();
}
