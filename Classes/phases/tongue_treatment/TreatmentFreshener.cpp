// Phase 4, the mouth freshener: a can that sprays a scented mist wherever
// it goes. It has no target and no end.
#include "engine/base/Log.h"
#include "phases/common/PhaseFitting.h"
#include "phases/common/ToolKit.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorParticle.h"
#include "toolkit/QorSound.h"

using namespace PhaseFitting;
using namespace treatment;

namespace {
constexpr int kMistZ = 500;
constexpr int kIconZ = 501;
constexpr int kSprayZ = 502;
}  // namespace

void Toungue_Treatment::func_freshnerbtn_Action(engine::Ref*) {
    pickUp(Freshener);
    sprayCan_->applyHidden(false);
    sprayCan_->runAction(QorSequence::applySequence(QorFadeIn::applyFadeIn(0.1f), QorShow::create(), nullptr));

    // One mist for the scene, made at the first pick-up and started afresh
    // at every later one.
    if (!freshenerParticles_) {
        const engine::Vec2 away = toPoints(kOffScreen);
        freshenerParticles_ = QorParticle::particleAdd(this, "MouthFreshnerParticals.plist", away.x, away.y);
        reorderChild(freshenerParticles_, kMistZ);
    } else {
        park(freshenerParticles_);
        freshenerParticles_->resetSystem();
    }
    sprayEffect_ = heldTool(Freshener).loopSound("Spray.acc");
    reorderChild(toolIcon(Freshener), kIconZ);
    reorderChild(sprayCan_, kSprayZ);
    reorderChild(freshenerParticles_, kSprayZ);
}

void Toungue_Treatment::freshenerMove() {
    engine::log("plaster tag freshner: %d", plasterState());
    placeHeldTool(Freshener, touchPoint_);
    freshenerParticles_->setPosition(kit::offsetFrom(touchPoint_, kSprayOffset));
}

void Toungue_Treatment::freshenerRelease() {
    releaseTool(Freshener);
    freshenerParticles_->stopAllActions();
    freshenerParticles_->stopSystem();
    park(freshenerParticles_);
    sprayEffect_ = 0;
}
