// Phase 3: the touch calls and the steps that every tool shares. A tool
// button fires on touch-down and lets the same touch go on to this layer,
// so the finger that picks a tool drags it; the lift sends it back and the
// frame's button restore ends its use.
#include "engine/director/Director.h"
#include "phases/tongue_cleaning/Toungue_Cleaner.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorLayer.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorTimer.h"

using namespace ScreenFitting;
using namespace tongue_cleaning;

// ---- Steps shared by the tools --------------------------------------------

// The tool picture at its button, the button emptied with a jelly, the icon
// flown in.
void Toungue_Cleaner::pickUpTool(int t) {
    QorImage* picture = tools_[t - 1];
    const engine::Vec2 at = slotMenu(t)->getPosition();
    picture->applyPosition(at.x, at.y);
    QorButtonImage* button = slotItem(t);
    button->changeNormalImage("empty_button.png");
    buttonJelly(button);
    QorImage* icon = icons_[t - 1];
    icon->stopAllActions();
    const engine::Vec2 in = refPoint(kIconIn.X, kIconIn.Y);
    icon->runAction(QorMoveTo::applyMove(0.5f, in.x, in.y));
}

// Back to its slot in the open bag over the return delay.
void Toungue_Cleaner::sendToolHome(int t, bool thenPause) {
    QorImage* picture = tools_[t - 1];
    picture->stopAllActions();
    const engine::Vec2 slot = refPoint(tool(t).slotX, 60);
    engine::ActionInterval* fly = QorMoveTo::applyMove(returnDelay(), slot.x, slot.y);
    if (thenPause)
        picture->runAction(QorSequence::applySequence(fly, QorDelayTime::applyDelayTime(0.5f), nullptr));
    else
        picture->runAction(fly);
}

void Toungue_Cleaner::iconOut(int t, float x, float seconds) {
    QorImage* icon = icons_[t - 1];
    icon->stopAllActions();
    const engine::Vec2 out = refPoint(x, 150);
    icon->runAction(QorMoveTo::applyMove(seconds, out.x, out.y));
}

void Toungue_Cleaner::storeTouch(const engine::TouchSet& touches) {
    if (engine::Touch* t = touches.anyObject())
        touchPoint_ = convertToNodeSpace(engine::Director::instance().convertToGL(t->getLocationInView()));
}

// The pupils follow the finger a little; with no tool in hand the face and
// the tongue lean towards it.
void Toungue_Cleaner::followFinger() {
    const engine::Vec2 at = touchPoint_;
    for (bool left : {true, false}) {
        const engine::Vec2 rest = pupilRest(left);
        eye(left ? figure::LeftPupil : figure::RightPupil)
            ->applyPosition(rest.x + 0.04f * (at.x - rest.x), rest.y + 0.04f * (at.y - rest.y));
    }
    if (!faceFollowsFinger_) return;
    faceLayer()->applyPosition(faceLayerHome_.x + 0.02f * (at.x - faceLayerHome_.x),
                               faceLayerHome_.y + 0.02f * (at.y - faceLayerHome_.y));
    tongueLayer_->applyPosition(tongueLayerHome_.x + 0.02f * (at.x - tongueLayerHome_.x),
                                tongueLayerHome_.y + 0.02f * (at.y - tongueLayerHome_.y));
}

// ---- Touch calls ----------------------------------------------------------

void Toungue_Cleaner::xtTouchesBegan(const engine::TouchSet& touches, engine::Event*) {
    storeTouch(touches);
    for (int g = 1; g <= kGerms; ++g)
        if (germs_[g - 1]->boundingBox().containsPoint(touchPoint_)) germTapped(g);
    QorTimer::QorScheduleOnce(this, schedule_selector(Toungue_Cleaner::func_empty_button_jelly), 0.1f);
}

void Toungue_Cleaner::xtTouchesMoved(const engine::TouchSet& touches, engine::Event*) {
    storeTouch(touches);
    // A tool let go at the far side of the screen flies home faster than
    // one let go near the bag.
    setReturnDelay(touchPoint_.x > refX(350) || touchPoint_.y > refY(350) ? 0.35f : 0.65f);
    followFinger();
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
