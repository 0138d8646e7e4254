// Phase 2: the bandage. Laid on a red injury it sticks there and the tray of
// designs opens (TongueTray.cpp).
#include "phases/common/PhaseFitting.h"
#include "phases/tongue_care/Tongue_View.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorTimer.h"

using namespace PhaseFitting;
using namespace tongue;

void Tongue_View::func_bandagebtn_Action(engine::Ref*) {
    pickUp(Bandage);
    bandagePicture_->applyHidden(false);
    bandagePicture_->imageChange(tool(Bandage).picture);
}

// Only the bandage held by its finger fits one, and not while the tray it
// opened is showing.
bool Tongue_View::bandageMoved() {
    if (trayOpen()) return true;
    placeHeldTool(Bandage, touchPoint_);
    fitBandage();
    return true;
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
        park(red);
        return;
    }
}

// Let go on a fitted bandage's place, the held one simply goes; anywhere
// else it glides back to the bag.
void Tongue_View::bandageReleased() {
    // A lift while the tray is open leaves the bandage to the tray.
    if (trayOpen()) return;
    bool onAnInjury = false;
    const engine::Rect held = bandagePicture_->boundingBox();
    for (QorImage* fitted : fitted_) onAnInjury = onAnInjury || held.intersectsRect(fitted->boundingBox());
    releaseTool(Bandage, {.stopSounds = false});
    if (onAnInjury) {
        bandagePicture_->stopAllActions();
        park(bandagePicture_);
    }
}
