// Phase 2: the bandage. Laid on a red injury it sticks there and the tray of
// designs opens (TongueTray.cpp); the bandage's state is its slot's in-use
// flag.
#include "phases/tongue_care/Tongue_View.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorTimer.h"

using namespace ScreenFitting;
using namespace tongue;

void Tongue_View::func_bandagebtn_Action(engine::Ref*) {
    pickUp(Bandage);
    bandagePicture_->applyHidden(false);
    bandagePicture_->imageChange(tool(Bandage).picture);
}

void Tongue_View::bandageMoved() {
    bandagePicture_->applyPosition(touchPoint_.x, touchPoint_.y);
    fitBandage();
}

// The first red injury under the bandage gets it; the others are not
// looked at.
void Tongue_View::fitBandage() {
    const engine::Rect held = bandagePicture_->boundingBox();
    for (int i = 1; i <= kInjuries; ++i) {
        QorImage* red = redInjury_[i - 1];
        if (!held.intersectsRect(red->boundingBox())) continue;
        func_ButtonDisabled();
        currentInjury_ = i;
        bandaged_[i - 1] = 1;
        bandageOn_[i - 1] = 1;
        QorSound::playEffect("BandaidAdd.ogg");
        QorImage* fitted = fitted_[i - 1];
        fitted->applyHidden(false);
        const Fitting turn = bandageFitting(patient(), i);
        if (turn.turns) {
            fitted->applyRotation(turn.rotation);
            fitted->applyPositionY(fitted->fetchPositionY() - refY(turn.lower));
        }
        func_bandage_tray();
        red->applyPosition(refX(kOffScreen.X), refY(kOffScreen.Y));
        return;
    }
}

void Tongue_View::bandageReleased() {
    setTouchEnabled(false);
    bool onAnInjury = false;
    const engine::Rect held = bandagePicture_->boundingBox();
    for (QorImage* fitted : fitted_) onAnInjury = onAnInjury || held.intersectsRect(fitted->boundingBox());
    bandagePicture_->stopAllActions();
    if (onAnInjury) {
        bandagePicture_->applyPosition(refX(kOffScreen.X), refY(kOffScreen.Y));
    } else {
        const engine::Vec2 back = refPoint(tool(Bandage).returnTo.X, tool(Bandage).returnTo.Y);
        bandagePicture_->runAction(QorSequence::applySequence(QorMoveTo::applyMove(returnDelay(), back.x, back.y),
                                                              QorDelayTime::applyDelayTime(0.5f), nullptr));
    }
    QorTimer::QorScheduleOnce(this, schedule_selector(Tongue_View::func_normal_button_jelly), returnDelay());
    QorImage* icon = icons_[Bandage - 1];
    icon->stopAllActions();
    const engine::Vec2 out = refPoint(kIconOut.X, kIconOut.Y);
    icon->runAction(QorMoveTo::applyMove(0.5f, out.x, out.y));
}
