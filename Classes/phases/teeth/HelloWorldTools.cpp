// Phase 1: the tools. A tool button fires on touch-down and lets the same
// touch go on to this layer, so the finger that picks a tool drags it; the
// lift sends it back and the frame's button restore ends its use.
#include "engine/actions/Animation.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "phases/teeth/HelloWorld.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorLayer.h"
#include "toolkit/QorParticle.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorTimer.h"

using namespace ScreenFitting;
using namespace teeth;
using namespace figure;

namespace {

engine::Vec2 offset(Ref2 d) {
    return {refX(d.X), refY(d.Y)};
}

// Two pictures, 0.1 s each, forever.
engine::Action* twoFrameLoop(const char* first, const char* second) {
    engine::Animation* animation = engine::Animation::create(0.1f);
    animation->addSpriteFrameWithFileName(first);
    animation->addSpriteFrameWithFileName(second);
    return QorRepeatForever::applyRepeatForever(engine::Animate::create(animation));
}

void show(QorImage* image, bool shown) {
    if (image) image->applyHidden(!shown);
}

}  // namespace

// ---- Picking up --------------------------------------------------------

void HelloWorld::pickUp(int t) {
    func_ButtonDisabled();
    setTouchEnabled(true);
    if (t != Brush) func_bubble_fadeOut();
    setSlotInUse(t, 1);
    idle_ = 0;

    QorImage* picture = tools_[t - 1];
    picture->stopAllActions();
    const engine::Vec2 slot = refPoint(tool(t).slot.X, tool(t).slot.Y);
    picture->applyPosition(slot.x, slot.y);
    const int z = slotMenu(Remover)->getZOrder() + 1;
    reorderChild(picture, z);
    if (QorImage* p = probe(t)) {
        p->applyHidden(false);
        reorderChild(p, z);
    }

    QorButtonImage* button = slotItem(t);
    if (t == Remover) {
        button->stopAllActions();
        button->changeSelectedImage("empty_button.png");
    }
    button->changeNormalImage("empty_button.png");
    buttonJelly(button);

    QorImage* icon = icons_[t - 1];
    icon->stopAllActions();
    const engine::Vec2 in = refPoint(900, 150);
    icon->runAction(QorMoveTo::applyMove(0.5f, in.x, in.y));

    switch (t) {
        case Remover:
            polishStart_ = true;
            brushStart_ = false;
            break;
        case Brush:
            brushStart_ = true;
            polishStart_ = false;
            break;
        case Tissue:
        case Drill:
            polishStart_ = brushStart_ = false;
            break;
        default:
            break;
    }
}

void HelloWorld::func_greenColorRemover_button(engine::Ref*) {
    QorSound::playEffect("Click.ogg");
    pickUp(Remover);
    stopBlink();
    stopLookAround();
    func_EyeOriginal();
    func_blow_eye_animation();
    if (patient() == 2) eye(LeftNormal)->applyScale(pictureScale(0.95));
    func_green_remover_animation();
}

void HelloWorld::func_green_remover_animation() {
    tools_[Remover - 1]->runAction(twoFrameLoop("greencolorremover-1.png", "greencolorremover-2.png"));
}

void HelloWorld::func_tissue_button(engine::Ref*) {
    QorSound::playEffect("Click.ogg");
    QorSound::playEffect("tissue.ogg");
    pickUp(Tissue);
    QorImage* closed = eye(RightClosed);
    closed->applyHidden(false);
    switch (patient()) {
        case 1:
            closed->applyPosition(refX(633), refY(550));
            break;
        case 2:
            closed->applyPositionX(refX(652));
            break;
        case 3:
            closed->applyPosition(refX(620), refY(550));
            eye(RightNormal)->applyHidden(true);
            eye(LeftSquint)->applyHidden(true);
            break;
        case 4:
            closed->applyPosition(refX(664), refY(530));
            break;
        default:
            break;
    }
    // The tissue tilts the shut eye a little, whoever the patient.
    closed->applyRotation(-1);
    stopBlink();
    shakeStarted_ = 0;
    sneeze_ = true;
}

void HelloWorld::func_brush_button(engine::Ref*) {
    func_Show_Bubbles();
    QorSound::playEffect("Click.ogg");
    pickUp(Brush);
    const int above = spots_[0]->getZOrder() + 1;
    for (QorImage* b : bubbles_) {
        faceLayer()->reorderChild(b, above);
        b->applyAlpha(0);
    }
}

void HelloWorld::func_dril_button(engine::Ref*) {
    QorSound::playEffect("Click.ogg");
    pickUp(Drill);
    QorSound::playEffect("Dril.mp3", true);  // only the stop of all effects ends it
    stopBlink();
    stopLookAround();
    func_EyeOriginal();
    func_blow_eye_animation();
    tools_[Drill - 1]->runAction(twoFrameLoop("drill1.png", "drill2.png"));
    eye(RightClosed)->applyHidden(false);
    if (patient() == 3) {
        eye(RightNormal)->applyHidden(true);
        eye(RightSquint)->applyHidden(true);
    }
}

void HelloWorld::func_teethBrackets_button(engine::Ref*) {
    QorSound::playEffect("Click.ogg");
    pickUp(Brackets);
    tools_[Brackets - 1]->applyHidden(false);
    braces_->applyHidden(true);
    bracesSparkle_->applyHidden(true);
}

// ---- Touches -----------------------------------------------------------

void HelloWorld::storeTouch(const engine::TouchSet& touches) {
    if (engine::Touch* t = touches.anyObject())
        touchPoint_ = engine::Director::instance().convertToGL(t->getLocationInView());
}

void HelloWorld::xtTouchesBegan(const engine::TouchSet& touches, engine::Event*) {
    storeTouch(touches);
    engine::log("tOUCH X:%f Y:%f", touchPoint_.x * window().width / 1024.0f, touchPoint_.y * window().height / 768.0f);
    if (tools_[Remover - 1]->boundingBox().containsPoint(touchPoint_)) setSlotInUse(Remover, 1);
}

void HelloWorld::xtTouchesMoved(const engine::TouchSet& touches, engine::Event*) {
    storeTouch(touches);
    const engine::Vec2 at = touchPoint_;
    setReturnDelay(at.x > refX(350) || at.y > refY(350) ? 0.35f : 0.65f);

    const engine::Vec2 restL = pupilRest(true), restR = pupilRest(false);
    eye(LeftPupil)->applyPosition(restL.x + 0.04f * (at.x - restL.x), restL.y + 0.04f * (at.y - restL.y));
    eye(RightPupil)->applyPosition(restR.x + 0.04f * (at.x - restR.x), restR.y + 0.04f * (at.y - restR.y));
    if (idle_) {
        const engine::Vec2 rest = faceRest();
        faceLayer()->applyPosition(rest.x + 0.02f * (at.x - rest.x), rest.y + 0.02f * (at.y - rest.y));
    }

    if (slotInUse(Remover)) {
        if (at.y > refY(580)) return;
        const engine::Vec2 pic = offset(kRemoverPictureOffset), probeAt = offset(kRemoverProbeOffset);
        tools_[Remover - 1]->applyPosition(at.x + pic.x, at.y + pic.y);
        removerProbe_->applyHidden(true);
        removerProbe_->applyPosition(at.x + probeAt.x, at.y + probeAt.y);
        func_green_teeth_fadeOut();
        stopLookAround();
        stopBlink();
        removerOverEyes();
    }
    if (slotInUse(Tissue)) {
        tools_[Tissue - 1]->applyPosition(at.x, at.y);
        func_green_liquid_fadeOut();
        stopLookAround();
        stopBlink();
        show(eye(LeftClosed), true);
        show(eye(RightClosed), true);
        show(eye(LeftSquint), false);
        show(eye(RightSquint), false);
        if (!shakeStarted_) {
            shakeStarted_ = 1;
            ShockAnimationStart();
        }
    }
    if (slotInUse(Brush)) {
        const engine::Vec2 probeAt = offset(kBrushProbeOffset);
        tools_[Brush - 1]->applyPosition(at.x, at.y);
        brushProbe_->applyHidden(true);
        brushProbe_->applyPosition(at.x + probeAt.x, at.y + probeAt.y);
        func_yellow_teeth_fadeOut();
        func_show_brush_bubbles();
        stopLookAround();
    }
    if (slotInUse(Drill)) {
        const engine::Vec2 probeAt = offset(kDrillProbeOffset);
        QorImage* drill = tools_[Drill - 1];
        drill->applyPosition(at.x, at.y);
        drillProbe_->applyHidden(true);
        drillProbe_->applyPosition(at.x + probeAt.x, at.y + probeAt.y);
        func_drill_fadeOut();
        stopLookAround();
        stopBlink();
        const bool overLeft = drill->boundingBox().intersectsRect(eye(LeftPupil)->boundingBox());
        show(eye(LeftClosed), overLeft);
        if (overLeft && patient() == 3) show(eye(LeftNormal), false);
    }
    if (slotInUse(Brackets)) {
        tools_[Brackets - 1]->applyPosition(at.x, at.y);
        fitBraces();
        stopLookAround();
    }
}

// The eye under the remover screws itself shut; the other stays open.
void HelloWorld::removerOverEyes() {
    const engine::Rect remover = tools_[Remover - 1]->boundingBox();
    if (remover.intersectsRect(eye(LeftPupil)->boundingBox())) {
        show(eye(LeftClosed), true);
        show(eye(RightClosed), false);
        show(eye(LeftWhite), false);
        show(eye(LeftPupil), false);
        show(eye(RightWhite), true);
        show(eye(RightPupil), true);
        if (patient() == 3) {
            show(eye(LeftSquint), false);
            show(eye(LeftNormal), false);
        }
    } else {
        show(eye(LeftClosed), false);
        for (EyePicture p : {LeftWhite, LeftPupil, LeftSquint, LeftNormal}) show(eye(p), true);
    }
    if (remover.intersectsRect(eye(RightPupil)->boundingBox())) {
        show(eye(LeftClosed), false);
        show(eye(RightClosed), true);
        for (EyePicture p : {RightNormal, RightSquint, RightWhite, RightPupil}) show(eye(p), false);
        for (EyePicture p : {LeftWhite, LeftPupil, LeftNormal, LeftSquint}) show(eye(p), true);
    } else {
        show(eye(RightClosed), false);
        for (EyePicture p : {RightWhite, RightPupil, RightNormal, RightSquint}) show(eye(p), true);
    }
}

void HelloWorld::fitBraces() {
    QorImage* brackets = tools_[Brackets - 1];
    if (!brackets->boundingBox().intersectsRect(upperWhite_[0]->boundingBox())) return;
    brackets->applyHidden(true);
    braces_->applyHidden(false);
    faceLayer()->reorderChild(braces_, green_[0]->getZOrder() + 1);
    if (patient() == 3) {
        braces_->applyPosition(refX(480), refY(365));
        braces_->applyRotation(15);
    }
    bracesSparkle_->stopAllActions();
    bracesSparkle_->applyPosition(braces_->fetchPositionX(), braces_->fetchPositionY());
    bracesSparkle_->applyAction(QorSequence::applySequence(QorHide::create(), QorDelayTime::applyDelayTime(0.5f),
                                                           QorShow::create(), QorDelayTime::applyDelayTime(3.5f),
                                                           QorHide::create(), nullptr));
    QorTimer::QorScheduleOnce(this, schedule_selector(HelloWorld::func_normal_button_jelly), 0.1f);
}

void HelloWorld::releaseTool(int t) {
    setTouchEnabled(false);
    QorImage* picture = tools_[t - 1];
    // The remover stops its two-frame loop; the drill keeps whirring on its
    // way back (the next pick-up stops it).
    if (t == Remover) picture->stopAllActions();
    const engine::Vec2 back = refPoint(tool(t).returnTo.X, tool(t).returnTo.Y);
    picture->runAction(QorMoveTo::applyMove(returnDelay(), back.x, back.y));
    if (QorImage* p = probe(t)) p->applyPosition(10000, 10000);
    QorImage* icon = icons_[t - 1];
    icon->stopAllActions();
    const engine::Vec2 out = refPoint(tool(t).iconLeavesX, 150);
    icon->runAction(QorMoveTo::applyMove(0.5f, out.x, out.y));
    QorTimer::QorScheduleOnce(this, schedule_selector(HelloWorld::func_normal_button_jelly), returnDelay());
}

void HelloWorld::xtTouchesEnded(const engine::TouchSet& touches, engine::Event*) {
    storeTouch(touches);
    auto eyesOpen = [this](bool allOpen) {
        for (EyePicture p : {LeftSquint, RightSquint, LeftClosed, RightClosed}) show(eye(p), false);
        if (allOpen)
            for (EyePicture p : {LeftWhite, RightWhite, LeftPupil, RightPupil, LeftNormal, RightNormal})
                show(eye(p), true);
    };
    if (slotInUse(Remover)) {
        releaseTool(Remover);
        startLookAround(2.0f);
        startBlink();
        QorSound::stopAllEffects();
        eyesOpen(true);
        if (patient() == 2) eye(LeftNormal)->applyScale(pictureScale());
    } else if (slotInUse(Tissue)) {
        releaseTool(Tissue);
        faceLayer()->stopAllActions();
        faceLayer()->applyPosition(0, 0);
        startLookAround(2.0f);
        eyesOpen(false);
        show(eye(RightNormal), true);
        startBlink();
    } else if (slotInUse(Brush)) {
        releaseTool(Brush);
        const engine::Vec2 away = refPoint(10000, 100000);
        foam_->applyPosition(away.x, away.y);
        QorSound::stopAllEffects();
        startLookAround(1.0f);
    } else if (slotInUse(Drill)) {
        releaseTool(Drill);
        QorSound::stopAllEffects();
        startLookAround(2.0f);
        startBlink();
        eyesOpen(false);
        if (patient() == 3) show(eye(RightNormal), true);
    } else if (slotInUse(Brackets)) {
        releaseTool(Brackets);
        startLookAround(2.0f);
    }
    // Every touch end, with or without a tool, brings the face back from
    // wherever the finger led it and starts its bob afresh.
    idle_ = 1;
    faceLayer()->stopAllActions();
    faceLayer()->applyPosition(0, 0);
    startIdleBob(faceLayer());
}
