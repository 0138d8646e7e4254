// Phase 5: the four tools. A tool button fires on touch-down and lets the
// same touch go on to this layer, so the finger that takes a tool drags
// it; each move puts the tool's marker on its working point and asks for
// its kind's check. The lift sends the tool back, and the frame's button
// restore ends its use once it has arrived.
#include "phases/mouth_inspection/Phase5.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorArray.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorFrameAnimation.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorString.h"
#include "toolkit/QorTimer.h"

using namespace ScreenFitting;
using namespace mouth;

namespace {

// Tags the light's pending show, so that there is never more than one.
constexpr int kLightShowTag = 51;

// The pictures "format" 1..count, `delay` seconds each, forever.
engine::Action* frameLoop(const char* format, int count, float delay) {
    QorArray* names = QorArray::create();
    for (int i = 1; i <= count; ++i) names->setObject(QorString::stringWithFormat(format, i));
    return QorRepeatForever::applyRepeatForever(QorFrameAnimation::applyFrame(delay, names));
}

void slide(engine::Node* node, Ref2 to, float seconds) {
    node->stopAllActions();
    node->runAction(QorMoveTo::applyMove(seconds, refX(to.X), refY(to.Y)));
}

void park(engine::Node* node, Ref2 at = kOffScreen) {
    node->setPosition(refX(at.X), refY(at.Y));
}

}  // namespace

// ---- Taking a tool -----------------------------------------------------

void Phase5::pickUp(int t) {
    QorSound::playEffect("Click.ogg");
    func_ButtonDisabled();
    QorButtonImage* button = slotItem(t);
    button->changeNormalImage("empty_button.png");
    setSlotInUse(t, 1);

    const ToolRow& row = tool(t);
    QorImage* picture = toolPicture(t);
    picture->stopAllActions();
    const engine::Vec2 from = slotMenu(t)->getPosition();
    picture->applyPosition(from.x, from.y - row.pickUpDrop);
    QorSound::playEffect(row.sound, true);
    buttonJelly(button);
    slide(toolIcon(t), kIconIn, 0.5f);
}

void Phase5::func_cottonstickbtn_Action(engine::Ref*) {
    pickUp(CottonStick);
}

void Phase5::func_tubebtn_Action(engine::Ref*) {
    pickUp(Tube);
    QorImage* tube = toolPicture(Tube);
    tube->applyAlpha(0);
    tube->runAction(QorFadeIn::applyFadeIn(0.1f));
}

void Phase5::func_laserbtn_Action(engine::Ref*) {
    pickUp(Laser);
    laserLight_->stopAllActions();
    laserLight_->runAction(frameLoop("laserlight%d.png", 2, 0.2f));
}

void Phase5::func_drillbtn_Action(engine::Ref*) {
    pickUp(Drill);
    toolPicture(Drill)->runAction(frameLoop("drillani%d.png", 4, 0.2f));
}

// ---- Dragging ----------------------------------------------------------

void Phase5::placeMarker(int t, engine::Vec2 at) {
    const Ref2 d = tool(t).marker;
    QorImage* m = marker(t);
    m->applyPosition(at.x + refX(d.X), at.y + refY(d.Y));
    m->applyHidden(true);
}

void Phase5::dragTool(engine::Vec2 at) {
    if (slotInUse(CottonStick)) {
        toolPicture(CottonStick)->applyPosition(at.x, at.y);
        placeMarker(CottonStick, at);
        askForCheck(Dust);
    }
    if (slotInUse(Tube)) {
        toolPicture(Tube)->applyPosition(at.x, at.y);
        placeMarker(Tube, at);
        askForCheck(Injury);
    }
    // The laser cannot be lifted above its ceiling: it stays where it was.
    if (slotInUse(Laser) && at.y <= refY(kLaserCeilingY)) {
        toolPicture(Laser)->applyPosition(at.x + refX(kLaserPicture.X), at.y + refY(kLaserPicture.Y));
        laserLight_->applyPosition(at.x + refX(kLaserLight.X), at.y + refY(kLaserLight.Y));
        showLaserLightSoon();
        placeMarker(Laser, at);
        askForCheck(Pimple);
    }
    if (slotInUse(Drill)) {
        toolPicture(Drill)->applyPosition(at.x, at.y);
        placeMarker(Drill, at);
        askForCheck(Bug);
    }
}

// The light comes on half a second into the laser's use. One pending show
// at a time, so a release that hides it is not undone by a later one.
void Phase5::showLaserLightSoon() {
    if (laserLight_->getActionByTag(kLightShowTag)) return;
    engine::Action* show =
        QorSequence::applySequence(QorDelayTime::applyDelayTime(kLaserLightDelay), QorShow::create(), nullptr);
    show->setTag(kLightShowTag);
    laserLight_->runAction(show);
}

// ---- Letting go --------------------------------------------------------

void Phase5::releaseTool() {
    for (int t = 1; t <= kTools; ++t) {
        if (!slotInUse(t)) continue;
        setTouchEnabled(false);
        const ToolRow& row = tool(t);
        QorImage* picture = toolPicture(t);
        picture->runAction(QorSequence::applySequence(
            QorMoveTo::applyMove(returnDelay(), refX(row.restsAt.X), refY(row.restsAt.Y)),
            QorDelayTime::applyDelayTime(0.5f), nullptr));
        park(marker(t));
        if (t == Laser) {
            laserLight_->stopActionByTag(kLightShowTag);
            park(laserLight_);
            laserLight_->applyHidden(true);
        }
        slide(toolIcon(t), kIconOut, 0.5f);
        QorSound::stopAllEffects();
        QorTimer::QorScheduleOnce(this, schedule_selector(Phase5::func_normal_button_jelly), returnDelay());
    }
}

void Phase5::restoreSlotExtras(int slot) {
    // The glide back may still hold the picture for its last frame; it must
    // not put it back on screen after the restore parked it.
    if (QorImage* picture = toolPicture(slot)) {
        picture->stopAllActions();
        park(picture);
    }
    if (slot != Laser) return;
    laserLight_->stopAllActions();
    park(laserLight_);
}
