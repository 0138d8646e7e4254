// Phase 3's tongue cleaner: it scrubs the dirt off the tongue, five steps of
// opacity a move, while the patient squints. Picking it up stops the blink
// for the rest of the scene.
#include "engine/base/Log.h"
#include "phases/tongue_cleaning/Toungue_Cleaner.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorLayer.h"
#include "toolkit/QorParticle.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorTimer.h"

using namespace ScreenFitting;
using namespace tongue_cleaning;

namespace {
// Where the cleaner's blade lies from the finger, in window points.
constexpr float kProbeDX = -100, kProbeDY = 50;
}  // namespace

void Toungue_Cleaner::func_cleanerbtn_Action(engine::Ref*) {
    QorSound::playEffect("Click.ogg");
    func_ButtonDisabled();
    func_blow_eye_animation();
    stopBlink();
    setSlotInUse(Cleaner, 1);
    faceFollowsFinger_ = 0;
    QorSound::playEffect(tool(Cleaner).loopSound, true);
    pickUpTool(Cleaner);
    const engine::Vec2 away = refPoint(kOffScreen.X, kOffScreen.Y);
    injectionHint_->applyPosition(away.x, away.y);
}

void Toungue_Cleaner::cleanerMove() {
    tools_[Cleaner - 1]->applyPosition(touchPoint_.x, touchPoint_.y);
    cleanerProbe_->applyPosition(touchPoint_.x + kProbeDX, touchPoint_.y + kProbeDY);
    cleanerProbe_->applyHidden(true);
    QorImage* dirt = this->dirt();
    if (!cleanerProbe_->boundingBox().intersectsRect(dirt->boundingBox())) return;
    if (dirt->fetchAlpha() > 1) {
        dirt->applyAlpha(static_cast<float>(static_cast<uint8_t>(dirt->fetchAlpha() - 5)));
        if (dirt->fetchAlpha() == 0) {
            QorImage* tongue = mouthPiece(Tongue);
            QorParticle* stars = QorParticle::particleAdd(this, "Stars Explosion.plist", tongue->fetchPositionX(),
                                                          tongue->fetchPositionY());
            stars->applyScale(pictureScale(2.2));
            reorderChild(stars, 500);
        }
    } else {
        dirt->applyAlpha(0);
    }
}

void Toungue_Cleaner::cleanerRelease() {
    setTouchEnabled(false);
    sendToolHome(Cleaner, true);
    const engine::Vec2 away = refPoint(kOffScreen.X, kOffScreen.Y);
    cleanerProbe_->applyPosition(away.x, away.y);
    iconOut(Cleaner, kIconOutX, 0.5f);
    QorSound::stopAllEffects();
    // The squint ends with the tool.
    for (figure::EyePicture lid : {figure::LeftSquint, figure::RightSquint}) {
        eye(lid)->stopAllActions();
        eye(lid)->applyHidden(true);
    }
    QorTimer::QorScheduleOnce(this, schedule_selector(Toungue_Cleaner::func_normal_button_jelly), returnDelay());
}
