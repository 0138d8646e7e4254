// Phase 2: the injury spray. Its mist, not its can, turns a red injury
// white.
#include "phases/common/PhaseFitting.h"
#include "phases/tongue_care/Tongue_View.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorParticle.h"
#include "toolkit/QorSound.h"

using namespace PhaseFitting;
using namespace tongue;

namespace {
constexpr int kIconZ = 100, kToolZ = 101;
}

void Tongue_View::func_spraybtn_Action(engine::Ref*) {
    pickUp(Spray);
    heldTool(Spray).loopSound(tool(Spray).sound);
    // One spray for the whole scene, started afresh at each pick-up.
    if (!sprayParticle_) {
        sprayParticle_ = QorParticle::particleAdd(this, "drug_spray_particle.plist", 0, 0);
        park(sprayParticle_.get());
    }
    sprayParticle_->resetSystem();
    sprayParticle_->applyHidden(false);
    reorderChild(icons_[Spray - 1], kIconZ);
    for (engine::Node* node : {static_cast<engine::Node*>(tools_[Spray - 1]), static_cast<engine::Node*>(mist_),
                               static_cast<engine::Node*>(sprayParticle_.get())})
        reorderChild(node, kToolZ);
}

bool Tongue_View::sprayMoved() {
    const engine::Vec2 at = touchPoint_;
    placeHeldTool(Spray, at);
    mist_->setPosition(kit::offsetFrom(at, kMistOffset));
    sprayParticle_->setPosition(kit::offsetFrom(at, kSprayParticleOffset));
    func_PlaySound();
    QorSound::resumeEffect(spraySoundId_);
    func_spray_on_injury();
    return true;
}

void Tongue_View::func_spray_on_injury() {
    static constexpr const char* kWhite[kInjuries] = {"white_injury1.png", "white_injury2.png", "white_injury3.png"};
    const engine::Rect spray = sprayParticle_->boundingBox();
    for (int i = 1; i <= kInjuries; ++i) {
        // A white injury stays white: nothing to change on later moves.
        if (white_[i - 1] || !spray.intersectsRect(redInjury_[i - 1]->boundingBox())) continue;
        redInjury_[i - 1]->imageChange(kWhite[i - 1]);
        white_[i - 1] = true;
    }
}

void Tongue_View::sprayReleased() {
    releaseTool(Spray);
    mist_->stopAllActions();
    park(mist_);
    sprayParticle_->stopSystem();
    sprayParticle_->applyHidden(true);
    park(sprayParticle_.get());
}

// The first move of the spray, the water or the dryer starts a second copy
// of its loop; later moves only resume it.
void Tongue_View::func_PlaySound() {
    if (waterStart_) {
        waterSoundId_ = heldTool(Water).loopSound(tool(Water).sound);
        waterStart_ = false;
    }
    if (dryerStart_) {
        dryerSoundId_ = heldTool(Dryer).loopSound(tool(Dryer).sound);
        dryerStart_ = false;
    }
    if (sprayStart_) {
        spraySoundId_ = heldTool(Spray).loopSound(tool(Spray).sound);
        sprayStart_ = false;
    }
}
