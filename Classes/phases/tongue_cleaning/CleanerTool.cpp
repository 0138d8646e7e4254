// Phase 3's tongue cleaner: it scrubs the dirt off the tongue, five steps of
// opacity a move, while the patient squints. Picking it up stops the blink
// for the rest of the scene.
#include "phases/common/PhaseFitting.h"
#include "phases/tongue_cleaning/Toungue_Cleaner.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorParticle.h"
#include "toolkit/QorSound.h"

using namespace PhaseFitting;
using namespace tongue_cleaning;

void Toungue_Cleaner::func_cleanerbtn_Action(engine::Ref*) {
    pickUpTool(Cleaner);
    func_blow_eye_animation();
    stopBlink();
    faceFollowsFinger_ = 0;
    heldTool(Cleaner).loopSound(tool(Cleaner).loopSound);
    park(injectionHint_);
}

void Toungue_Cleaner::cleanerMove() {
    placeHeldTool(Cleaner, touchPoint_);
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
    releaseTool(Cleaner);
    // The squint ends with the tool.
    for (figure::EyePicture lid : {figure::LeftSquint, figure::RightSquint}) {
        eye(lid)->stopAllActions();
        eye(lid)->applyHidden(true);
    }
}
