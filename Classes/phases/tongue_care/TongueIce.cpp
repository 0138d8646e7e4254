// Phase 2: the ice. Held over the pain mark it cools it away, three steps
// of opacity a move, and the patient squints while it is held.
#include "phases/common/PhaseFitting.h"
#include "phases/tongue_care/Tongue_View.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorSound.h"

using namespace PhaseFitting;
using namespace tongue;
using namespace figure;

void Tongue_View::func_icebtn_Action(engine::Ref*) {
    pickUp(Ice);
    stopBlink();
    func_blow_eye_animation();
    // One ice loop at a time: the old one is stopped before the new one
    // starts, or every pick-up would leave a paused loop in the mixer.
    heldTool(Ice).stopSounds();
    iceSoundId_ = heldTool(Ice).loopSound(tool(Ice).sound);
    QorSound::pauseEffect(iceSoundId_);
}

bool Tongue_View::iceMoved() {
    placeHeldTool(Ice, touchPoint_);
    func_pain_fadeOut();
    eye(LeftSquint)->applyHidden(false);
    eye(LeftNormal)->applyHidden(true);
    eye(RightNormal)->applyHidden(true);
    return true;
}

void Tongue_View::func_pain_fadeOut() {
    if (!iceProbe_->boundingBox().intersectsRect(pain_->boundingBox())) return;
    QorSound::resumeEffect(iceSoundId_);
    const int opacity = (static_cast<int>(pain_->fetchAlpha()) - 3) & 0xff;
    pain_->applyAlpha(static_cast<float>(opacity));
    pain_->applyScaleX(pain_->fetchScaleX() - window().width / 1024.0f * 0.01f);
    if (opacity != 0) return;
    starBurst(pain_->getPosition(), 2.0);
    pain_->applyPosition(10000, 10000);
    QorSound::pauseEffect(iceSoundId_);
}

void Tongue_View::iceReleased() {
    // The ice's loop is paused, not stopped: the next pick-up replaces it.
    releaseTool(Ice, {.stopSounds = false});
    QorSound::pauseEffect(iceSoundId_);
    eye(LeftNormal)->applyHidden(false);
    eye(RightNormal)->applyHidden(false);
    eye(LeftSquint)->applyHidden(true);
    eye(RightSquint)->applyHidden(true);
    startBlink();
}
