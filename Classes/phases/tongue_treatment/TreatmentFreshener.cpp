// Phase 4, the mouth freshener: a can that sprays a scented mist wherever
// it goes. It has no target and no end.
#include "engine/base/Log.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorParticle.h"
#include "toolkit/QorSound.h"

using namespace ScreenFitting;
using namespace treatment;

namespace {
constexpr int kMistZ = 500;
constexpr int kIconZ = 501;
constexpr int kSprayZ = 502;
}  // namespace

void Toungue_Treatment::func_freshnerbtn_Action(engine::Ref*) {
    QorSound::playEffect("Click.ogg");
    sprayCan_->applyHidden(false);
    sprayCan_->stopAllActions();
    sprayCan_->runAction(QorSequence::applySequence(QorFadeIn::applyFadeIn(0.1f), QorShow::create(), nullptr));
    sprayCan_->setPosition(refPoint(kSprayCanStart.X, kSprayCanStart.Y));
    pickUp(Freshener, sprayCan_, slotMenu(Freshener)->getPosition());

    // One mist for the scene, made at the first pick-up and started afresh
    // at every later one.
    const engine::Vec2 away = refPoint(kOffScreen.X, kOffScreen.Y);
    if (!freshenerParticles_) {
        freshenerParticles_ = QorParticle::particleAdd(this, "MouthFreshnerParticals.plist", away.x, away.y);
        reorderChild(freshenerParticles_, kMistZ);
    } else {
        freshenerParticles_->setPosition(away);
        freshenerParticles_->resetSystem();
    }
    sprayEffect_ = QorSound::playEffect("Spray.acc", true);
    reorderChild(toolIcon(Freshener), kIconZ);
    reorderChild(sprayCan_, kSprayZ);
    reorderChild(freshenerParticles_, kSprayZ);
}

void Toungue_Treatment::freshenerMove() {
    engine::log("plaster tag freshner: %d", plasterState());
    const engine::Vec2 at = touchPoint_;
    sprayCan_->setPosition(at);
    freshenerParticles_->setPosition(at.x + refX(kSprayOffset.X), at.y + refY(kSprayOffset.Y));
}

void Toungue_Treatment::freshenerRelease() {
    sendBack(Freshener, sprayCan_, {tool(Freshener).slotX, 60}, returnDelay());
    freshenerParticles_->stopAllActions();
    freshenerParticles_->stopSystem();
    freshenerParticles_->setPosition(refPoint(kOffScreen.X, kOffScreen.Y));
    QorSound::stopAllEffects();
    sprayEffect_ = 0;
}
