// Phase 1: the tools. A tool button fires on touch-down and lets the same
// touch go on to this layer, so the finger that picks a tool drags it; the
// lift sends it back and the frame's button restore ends its use.
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "phases/common/FrameAnimation.h"
#include "phases/common/PhaseFitting.h"
#include "phases/teeth/HelloWorld.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorLayer.h"
#include "toolkit/QorParticle.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorTimer.h"

using namespace PhaseFitting;
using namespace teeth;
using namespace figure;

namespace {

// Passes over a null picture, so callers can list eye pictures without checking each one.
void show(QorImage* image, bool shown) {
    if (image) image->applyHidden(!shown);
}

}  // namespace

// ---- Picking up --------------------------------------------------------

// The kit's common pick-up, then what every tool of this phase adds: the
// foam goes (but for the brush), the face stops leaning, the start flags.
void HelloWorld::takeOut(int t) {
    pickUpTool(t);
    // func_brush_button has just brought the bubbles up when it calls this, and clearing them here
    // would undo that.
    if (t != Brush) func_bubble_fadeOut();
    // While this is 0, the move handler passes false to followFinger; the end of the touch sets it
    // back to 1.
    idle_ = 0;
    // Only one of the two flags may be up, or func_PlaySound would start the other tool's loop as
    // well. The tissue and the drill lower both because neither starts its sound through them.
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

// Blinking and looking around stop first, because removerOverEyes sets the eye pictures itself on
// each move and either motion could change them in between.
void HelloWorld::func_greenColorRemover_button(engine::Ref*) {
    takeOut(Remover);
    stopBlink();
    stopLookAround();
    func_EyeOriginal();
    func_blow_eye_animation();
    // Lasts only while the remover is held; removerReleased restores the full scale.
    if (patient() == 2) eye(LeftNormal)->applyScale(pictureScale(0.95));
    func_green_remover_animation();
}

// Loops two pictures on the held tool so that it looks as if it is running.
void HelloWorld::func_green_remover_animation() {
    tools_[Remover - 1]->runAction(kit::loopFrames(0.1f, {"greencolorremover-1.png", "greencolorremover-2.png"}));
}

// Shuts the right eye as soon as the tissue is taken, before any contact. The closed-eye picture
// needs its own place for each patient, and for patient 2 only its x changes.
void HelloWorld::func_tissue_button(engine::Ref*) {
    takeOut(Tissue);
    QorSound::playEffect("tissue.ogg");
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
            // The frog's open and squinting pictures would otherwise show along with the closed
            // one. tissueReleased brings RightNormal back.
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
    // With shakeStarted_ at 0 the first move starts the shake, once per pick-up. With sneeze_
    // raised, a wipe over a drop of scale 0 sets off no sparkle.
    shakeStarted_ = 0;
    sneeze_ = true;
}

// Puts the bubbles just above the first black spot and makes them fully transparent, so that each
// stroke can build them up again from nothing.
void HelloWorld::func_brush_button(engine::Ref*) {
    func_Show_Bubbles();
    takeOut(Brush);
    const int above = spots_[0]->getZOrder() + 1;
    for (QorImage* b : bubbles_) {
        faceLayer()->reorderChild(b, above);
        b->applyAlpha(0);
    }
}

// The loop starts here and not on first contact, because the drill pass plays no sound of its own.
void HelloWorld::func_dril_button(engine::Ref*) {
    takeOut(Drill);
    drillId_ = heldTool(Drill).loopSound("Dril.mp3");  // the release stops all effects
    stopBlink();
    stopLookAround();
    func_EyeOriginal();
    func_blow_eye_animation();
    tools_[Drill - 1]->runAction(kit::loopFrames(0.1f, {"drill1.png", "drill2.png"}));
    // The right eye stays shut while drilling; drillMoved changes only the left one.
    eye(RightClosed)->applyHidden(false);
    if (patient() == 3) {
        eye(RightNormal)->applyHidden(true);
        eye(RightSquint)->applyHidden(true);
    }
}

// Taking the brackets again removes braces fitted earlier, along with their sparkle, until
// fitBraces puts them back.
void HelloWorld::func_teethBrackets_button(engine::Ref*) {
    takeOut(Brackets);
    tools_[Brackets - 1]->applyHidden(false);
    braces_->applyHidden(true);
    bracesSparkle_->applyHidden(true);
}

// ---- Touches -----------------------------------------------------------

// What each tool does with its finger's moves and lift; the frame calls
// the held tool's steps with the point in the window's GL points.
void HelloWorld::registerToolSteps() {
    using Step = bool (HelloWorld::*)(engine::Vec2);
    using End = void (HelloWorld::*)(engine::Vec2);
    // Pairs a tool with its two member functions. Each row names its slot, so the order of the
    // rows does not matter.
    struct Row {
        int slot;
        Step moved;
        End ended;
    };
    static constexpr Row kRows[] = {
        {Remover, &HelloWorld::removerMoved, &HelloWorld::removerReleased},
        {Tissue, &HelloWorld::tissueMoved, &HelloWorld::tissueReleased},
        {Brush, &HelloWorld::brushMoved, &HelloWorld::brushReleased},
        {Drill, &HelloWorld::drillMoved, &HelloWorld::drillReleased},
        {Brackets, &HelloWorld::bracketsMoved, &HelloWorld::bracketsReleased},
    };
    // The lambdas copy the member pointers but hold this as a bare pointer, so the steps may be
    // called only while this layer exists.
    for (const Row& row : kRows)
        setToolSteps(row.slot,
                     {.moved = [this, m = row.moved](engine::Vec2 at) { return (this->*m)(at); },
                      .ended = [this, e = row.ended](engine::Vec2 at) { (this->*e)(at); }},
                     kit::Space::Window);
}

// A touch that lands on the remover's picture marks its slot as in use. The other tools get no
// such test here.
void HelloWorld::xtTouchesBegan(const engine::TouchSet&, engine::Event*) {
    touchPoint_ = fingerPoint(kit::Space::Window);
    engine::log("tOUCH X:%f Y:%f", touchPoint_.x * window().width / 1024.0f, touchPoint_.y * window().height / 768.0f);
    if (tools_[Remover - 1]->boundingBox().containsPoint(touchPoint_)) setSlotInUse(Remover, 1);
}

// touchPoint_ has to be current before the held tool's step runs, because the brush's bubble pass
// places the foam from it and not from the step's argument.
void HelloWorld::xtTouchesMoved(const engine::TouchSet&, engine::Event*) {
    touchPoint_ = fingerPoint(kit::Space::Window);
    noteMove(touchPoint_);
    followFinger(touchPoint_, idle_ != 0);
    moveHeldTool();
}

bool HelloWorld::removerMoved(engine::Vec2 at) {
    // Above y 580 the remover stays at its last place and cleans nothing, but the move still
    // returns true like every other step.
    if (at.y > refY(580)) return true;
    placeHeldTool(Remover, at);
    func_green_teeth_fadeOut();
    stopLookAround();
    stopBlink();
    removerOverEyes();
    return true;
}

// Keeps both eyes shut for as long as the wiping goes on, whichever way the tissue moves.
bool HelloWorld::tissueMoved(engine::Vec2 at) {
    placeHeldTool(Tissue, at);
    func_green_liquid_fadeOut();
    stopLookAround();
    stopBlink();
    show(eye(LeftClosed), true);
    show(eye(RightClosed), true);
    show(eye(LeftSquint), false);
    show(eye(RightSquint), false);
    // Without this flag every move event would start the shake anew.
    if (!shakeStarted_) {
        shakeStarted_ = 1;
        ShockAnimationStart();
    }
    return true;
}

bool HelloWorld::brushMoved(engine::Vec2 at) {
    placeHeldTool(Brush, at);
    func_yellow_teeth_fadeOut();
    // Must follow the yellow pass, which pauses the brush sound when it touches no visible coat.
    // This call resumes the sound if a bubble under the brush is still filling, so brushing clean
    // teeth is still heard.
    func_show_brush_bubbles();
    stopLookAround();
    return true;
}

bool HelloWorld::drillMoved(engine::Vec2 at) {
    placeHeldTool(Drill, at);
    func_drill_fadeOut();
    stopLookAround();
    stopBlink();
    // Tests the whole drill picture against the pupil, not the small probe that cleans the spots,
    // so the eye reacts to the body of the tool.
    const bool overLeft = tools_[Drill - 1]->boundingBox().intersectsRect(eye(LeftPupil)->boundingBox());
    show(eye(LeftClosed), overLeft);
    if (overLeft && patient() == 3) show(eye(LeftNormal), false);
    return true;
}

bool HelloWorld::bracketsMoved(engine::Vec2 at) {
    placeHeldTool(Brackets, at);
    fitBraces();
    stopLookAround();
    return true;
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
    // Runs after the left eye's test and overrides it. If the remover covers both pupils, the
    // first part shuts the left eye and this one opens it again and shuts the right, so just one
    // eye is ever closed.
    if (remover.intersectsRect(eye(RightPupil)->boundingBox())) {
        show(eye(LeftClosed), false);
        show(eye(RightClosed), true);
        for (EyePicture p : {RightNormal, RightSquint, RightWhite, RightPupil}) show(eye(p), false);
        for (EyePicture p : {LeftWhite, LeftPupil, LeftNormal, LeftSquint}) show(eye(p), true);
    } else {
        // Touches only the right eye, so the result of the left test stands.
        show(eye(RightClosed), false);
        for (EyePicture p : {RightWhite, RightPupil, RightNormal, RightSquint}) show(eye(p), true);
    }
}

// The first upper white tooth stands for the whole row: once the held picture's box meets it, that
// picture is hidden and the fitted braces appear in its place.
void HelloWorld::fitBraces() {
    QorImage* brackets = tools_[Brackets - 1];
    if (!brackets->boundingBox().intersectsRect(upperWhite_[0]->boundingBox())) return;
    brackets->applyHidden(true);
    braces_->applyHidden(false);
    // Keeps the braces in front of the first green coat.
    faceLayer()->reorderChild(braces_, green_[0]->getZOrder() + 1);
    if (patient() == 3) {
        braces_->applyPosition(refX(480), refY(365));
        braces_->applyRotation(15);
    }
    // Comes after the frog's shift above, so the sparkle is placed where the braces end up.
    // Stopping its actions first lets a repeated fit begin the timing again: hidden for 0.5 s,
    // shown for 3.5 s, then hidden.
    bracesSparkle_->stopAllActions();
    bracesSparkle_->applyPosition(braces_->fetchPositionX(), braces_->fetchPositionY());
    bracesSparkle_->applyAction(QorSequence::applySequence(QorHide::create(), QorDelayTime::applyDelayTime(0.5f),
                                                           QorShow::create(), QorDelayTime::applyDelayTime(3.5f),
                                                           QorHide::create(), nullptr));
    // Ends the tool's use soon after the fit, without waiting for the finger to lift.
    scheduleButtonRestore(0.1f);
}

// Always hides the closed and squinting pictures. Passing false leaves whites, pupils and normal
// pictures as they were, so a caller that hid one of those must show it again itself.
void HelloWorld::eyesOpen(bool allOpen) {
    for (EyePicture p : {LeftSquint, RightSquint, LeftClosed, RightClosed}) show(eye(p), false);
    if (allOpen)
        for (EyePicture p : {LeftWhite, RightWhite, LeftPupil, RightPupil, LeftNormal, RightNormal}) show(eye(p), true);
}

// The drill keeps whirring on its way back (the next pick-up stops it);
// the tissue and the brackets have no sound of their own to stop.
void HelloWorld::removerReleased(engine::Vec2) {
    // The remover may have hidden any part of either eye, so its release asks for every open-eye
    // picture to be shown.
    releaseTool(Remover);
    startLookAround(2.0f);
    startBlink();
    eyesOpen(true);
    if (patient() == 2) eye(LeftNormal)->applyScale(pictureScale());
}

void HelloWorld::tissueReleased(engine::Vec2) {
    releaseTool(Tissue, {.stopSounds = false});
    // Cuts off whatever motion is still running on the face and puts it back at its origin, so
    // that it does not stay displaced.
    faceLayer()->stopAllActions();
    faceLayer()->applyPosition(0, 0);
    startLookAround(2.0f);
    eyesOpen(false);
    show(eye(RightNormal), true);
    startBlink();
}

void HelloWorld::brushReleased(engine::Vec2) {
    releaseTool(Brush);
    // The foam is moved far off the screen instead of being hidden; the next brush move places it
    // at the finger again.
    const engine::Vec2 away = refPoint(10000, 100000);
    foam_->applyPosition(away.x, away.y);
    startLookAround(1.0f);
}

void HelloWorld::drillReleased(engine::Vec2) {
    releaseTool(Drill, {.stopPicture = false});
    startLookAround(2.0f);
    startBlink();
    eyesOpen(false);
    // Undoes the hiding done at pick-up, which eyesOpen(false) does not cover.
    if (patient() == 3) show(eye(RightNormal), true);
}

// Restarts only the looking around, because bracketsMoved stops that and leaves the blinking
// alone.
void HelloWorld::bracketsReleased(engine::Vec2) {
    releaseTool(Brackets, {.stopSounds = false});
    startLookAround(2.0f);
}

void HelloWorld::xtTouchesEnded(const engine::TouchSet&, engine::Event*) {
    touchPoint_ = fingerPoint(kit::Space::Window);
    // Has to run before the bob is restarted below: the tissue's release stops all actions on the
    // face layer and would stop a fresh bob too.
    endHeldTool();
    // Every touch end, with or without a tool, brings the face back from
    // wherever the finger led it and starts its bob afresh.
    idle_ = 1;
    restartIdleBob(faceLayer());
}
