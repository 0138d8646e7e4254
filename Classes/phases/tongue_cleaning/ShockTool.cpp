// Phase 3's electric shock: the patient shuts its eyes while the tool
// crackles, and the first touch of the tool on the patient shakes it, once
// per pick-up. Right of X 700 the tool stays where it was.
#include "engine/base/Log.h"
#include "phases/common/FrameAnimation.h"
#include "phases/common/PhaseFitting.h"
#include "phases/tongue_cleaning/Toungue_Cleaner.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorLayer.h"
#include "toolkit/QorSound.h"

using namespace PhaseFitting;
using namespace tongue_cleaning;

void Toungue_Cleaner::func_shockbtn_Action(engine::Ref*) {
    pickUpTool(Shock);
    shockStarted_ = 0;
    faceFollowsFinger_ = 0;
    heldTool(Shock).loopSound(tool(Shock).loopSound);
    park(injectionHint_);
    tools_[Shock - 1]->runAction(kit::loopFrames(0.2f, {"shock2.png", "shock1.png"}));
    eye(figure::LeftClosed)->applyHidden(false);
    eye(figure::RightClosed)->applyHidden(false);
}

void Toungue_Cleaner::shockMove() {
    if (touchPoint_.x > refX(kShockRightEdge)) return;
    placeHeldTool(Shock, touchPoint_);
    const engine::Rect box = tools_[Shock - 1]->boundingBox();
    const bool onPatient =
        box.intersectsRect(bodyLayer()->boundingBox()) || box.intersectsRect(tongueLayer()->boundingBox());
    if (onPatient && shockStarted_ == 0) {
        shockStarted_ = 1;
        ShockAnimationStart();
    }
}

void Toungue_Cleaner::shockRelease() {
    engine::log("SHOCK tag=%d", 1);
    releaseTool(Shock);
    eye(figure::LeftSquint)->applyHidden(true);
    tongueLayer()->stopAllActions();
    tongueLayer()->applyPosition(0, 0);
    eye(figure::LeftClosed)->applyHidden(true);
    eye(figure::RightClosed)->applyHidden(true);
}
