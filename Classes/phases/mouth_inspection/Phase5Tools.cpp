// Phase 5: the four tools. A tool button fires on touch-down and lets the
// same touch go on to this layer, so the finger that takes a tool drags
// it; each move puts the tool's marker on its working point and asks for
// its kind's check. The lift sends the tool back, and the frame's button
// restore ends its use once it has arrived.
#include "phases/common/FrameAnimation.h"
#include "phases/common/PhaseFitting.h"
#include "phases/mouth_inspection/Phase5.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorSound.h"

using namespace PhaseFitting;
using namespace mouth;

namespace {

// Tags the light's pending show, so that there is never more than one.
constexpr int kLightShowTag = 51;

}  // namespace

// ---- Taking a tool -----------------------------------------------------

void Phase5::pickUp(int t) {
    pickUpTool(t);
    heldTool(t).loopSound(tool(t).sound);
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
    laserLight_->runAction(kit::loopFrames(0.2f, {"laserlight1.png", "laserlight2.png"}));
}

void Phase5::func_drillbtn_Action(engine::Ref*) {
    pickUp(Drill);
    toolPicture(Drill)->runAction(
        kit::loopFrames(0.2f, {"drillani1.png", "drillani2.png", "drillani3.png", "drillani4.png"}));
}

// ---- Dragging ----------------------------------------------------------

void Phase5::registerToolSteps() {
    for (int t = 1; t <= kTools; ++t)
        setToolSteps(t,
                     {.moved = [this, t](engine::Vec2 at) { return toolMoved(t, at); },
                      .ended = [this, t](engine::Vec2) { toolReleased(t); }},
                     kit::Space::Layer);
}

bool Phase5::toolMoved(int t, engine::Vec2 at) {
    switch (t) {
        case CottonStick:
            placeHeldTool(CottonStick, at);
            askForCheck(Dust);
            break;
        case Tube:
            placeHeldTool(Tube, at);
            askForCheck(Injury);
            break;
        case Laser:
            // The laser cannot be lifted above its ceiling: it stays where
            // it was.
            if (at.y > refY(kLaserCeilingY)) break;
            placeHeldTool(Laser, at);
            {
                const engine::Vec2 light = kit::offsetFrom(at, kLaserLight);
                laserLight_->applyPosition(light.x, light.y);
            }
            showLaserLightSoon();
            askForCheck(Pimple);
            break;
        case Drill:
            placeHeldTool(Drill, at);
            askForCheck(Bug);
            break;
        default:
            break;
    }
    return true;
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

void Phase5::toolReleased(int t) {
    releaseTool(t);
    if (t != Laser) return;
    laserLight_->stopActionByTag(kLightShowTag);
    park(laserLight_);
    laserLight_->applyHidden(true);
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
