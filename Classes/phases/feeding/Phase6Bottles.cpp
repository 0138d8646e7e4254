// Phase 6: the potion bottles. A bottle's QorBeganMenu fires on touch-down
// and lets the same touch go on to the layer, so the finger that takes a
// bottle drags it; over the pour target it tips over into the mouth and the
// tongue takes the potion's colour.
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "phases/common/FrameAnimation.h"
#include "phases/common/Layout.h"
#include "phases/common/PhaseFitting.h"
#include "phases/feeding/Phase6.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButton.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorParticle.h"
#include "toolkit/QorSound.h"
#include "toolkit/QorTimer.h"

using namespace PhaseFitting;
using namespace feeding;

namespace {

constexpr float kRise = 0.5f;
constexpr float kTip = 0.5f;

}  // namespace

// ---- The row -----------------------------------------------------------

void Phase6::stopBottles() {
    for (int b = 0; b < kBottles; ++b) {
        bottleMenus_[b]->stopAllActions();
        bottleItems_[b]->stopAllActions();
    }
}

void Phase6::enableBottles(bool enabled) {
    for (int b = 0; b < kBottles; ++b) {
        bottleMenus_[b]->applyEnabled(enabled);
        bottleItems_[b]->applyEnabled(enabled);
    }
}

void Phase6::enableBottleItems() {
    for (QorButtonImage* item : bottleItems_) item->applyEnabled(true);
}

void Phase6::showBottles() {
    for (QorBeganMenu* menu : bottleMenus_) menu->applyHidden(false);
}

void Phase6::func_Bottle_Entrance() {
    bottleMenus_[kBottles - 1]->applyScale(pictureScale(kSeventhBottleScale));
    for (QorBeganMenu* menu : bottleMenus_) menu->applyAnchorPoint(0, 0);
    enableBottles(false);
    for (int b = 1; b <= kBottles; ++b) {
        const engine::Vec2 home = toPoints(oneBased(kBottleRows, b).home);
        bottleMenus_[b - 1]->runAction(QorSequence::applySequence(
            QorDelayTime::applyDelayTime(oneBased(kBottleRows, b).delay),
            QorEaseBackOut::applyAction(QorMoveTo::applyMove(kRise, home.x, home.y)), nullptr));
    }
    // The packet takes no touch before it has landed: pressed on its way
    // in, it would stop the last bottles half way up for good.
    enablePacket(false);
    packetWaits_ = true;
    const engine::Vec2 packet = toPoints(kPacketHome);
    packetMenu_->runAction(QorSequence::applySequence(
        QorDelayTime::applyDelayTime(kPacketDelay),
        QorEaseBackOut::applyAction(QorMoveTo::applyMove(kPacketFlight, packet.x, packet.y)),
        QorCallFunc::create(this, callfunc_selector(Phase6::func_enable_foodPacket)), nullptr));
    QorTimer::QorScheduleOnce(this, schedule_selector(Phase6::func_Set_Touchable), kTouchableAfter);
}

void Phase6::func_Set_Touchable() {
    setTouchEnabled(true);
    enableBottles(true);
}

// ---- Taking, dragging and dropping ------------------------------------

void Phase6::func_Bottle_Action(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    const int b = item ? item->getTag() : 0;
    // Neighbouring bottles overlap and their menus let the touch through,
    // so one touch may reach two of them: the first one taken is held.
    if (!validBottle(b) || holding_) return;
    QorSound::playEffect("Click.ogg");
    faceFollows_ = 0;
    enablePacket(false);
    engine::log("BOTTLE_TAG:%d", b);
    bottleNumber_ = b;

    QorBeganMenu* row = bottleMenus_[b - 1];
    row->applyHidden(true);
    bottleHome_ = row->getPosition();
    bottleInHand_->stopAllActions();
    bottleInHand_->applyPosition(bottleHome_.x, bottleHome_.y);
    bottleInHand_->imageChangeWhole(engine::format("bottle%dopen.png", b));
    // A wobble that ends stretched (k, 1.1k) and stays so while held.
    const float k = pictureScale(), wide = pictureScale(1.1);
    bottleInHand_->runAction(
        QorSequence::applySequence(QorScaleTo::applyScale(0.1f, wide, k), QorScaleTo::applyScale(0.1f, k, wide),
                                   QorScaleTo::applyScale(0.1f, wide, k), QorScaleTo::applyScale(0.1f, k, wide),
                                   QorDelayTime::applyDelayTime(6.0f), nullptr));

    pourTarget_->applyHidden(false);
    holding_ = true;
    // The finger that pressed the bottle carries it.
    handTool().take();
}

void Phase6::dragBottle(engine::Vec2 finger) {
    bottleInHand_->applyPosition(finger.x, finger.y);
    stopBottles();
    enableBottles(false);
    pourTarget_->applyHidden(false);
    if (bottleInHand_->boundingBox().intersectsRect(pourTarget_->boundingBox())) startPour();
}

void Phase6::dropBottle() {
    pourTarget_->stopAllActions();
    pourTarget_->applyHidden(true);
    bottleInHand_->stopAllActions();
    park(bottleInHand_);
    stopBottles();
    enableBottles(true);
    showBottles();
    holding_ = false;
    handTool().putAway();
    bottleNumber_ = 0;
    enablePacketIfFree();
}

// ---- The pour ----------------------------------------------------------

void Phase6::startPour() {
    setTouchEnabled(false);
    stopBottles();
    enableBottles(false);
    poured_ = true;
    pourTarget_->applyHidden(true);
    holding_ = false;
    handTool().putAway();
    const engine::Vec2 from = toPoints(mouth_.pourFrom);
    bottleInHand_->runAction(
        QorSequence::applySequence(QorMoveTo::applyMove(kTip, from.x, from.y), QorRotateBy::applyRotate(kTip, -90),
                                   QorCallFunc::create(this, callfunc_selector(Phase6::func_liquid_animation)),
                                   QorDelayTime::applyDelayTime(kPourHold), QorRotateBy::applyRotate(kTip, 90),
                                   QorMoveTo::applyMove(kTip, bottleHome_.x, bottleHome_.y),
                                   QorCallFunc::create(this, callfunc_selector(Phase6::func_ShowAll_Bottle)), nullptr));
}

void Phase6::func_liquid_animation() {
    const engine::Vec2 p = toPoints(mouth_.stream);
    stream_->applyPosition(p.x, p.y);
    engine::log("TAG: %d", bottleNumber_);
    if (validBottle(bottleNumber_)) {
        const engine::Color3B c = oneBased(kBottleRows, bottleNumber_).colour;
        stream_->applyColor(c.r, c.g, c.b);
    }
    stream_->stopAllActions();
    stream_->runAction(kit::playFrames(kStreamFrame, pourFrames_));
}

void Phase6::func_ShowAll_Bottle() {
    if (validBottle(bottleNumber_) && !holding_ && poured_) {
        stopBottles();
        enableBottles(true);
        const engine::Vec2 p = toPoints(mouth_.tongueChange);
        QorParticle* sparkle = QorParticle::particleAdd(this, "TongueChangeParticals.plist", p.x, p.y);
        sparkle->applyScale(pictureScale());
        reorderChild(sparkle, kParticlesZ);
        // One burst per pour: it leaves the scene when its last sparkle dies.
        sparkle->setAutoRemoveOnFinish(true);
        tongue_->imageChangeWhole(bottleNumber_ == kBottles ? std::string("Toung normal.png")
                                                            : engine::format("Toung%d.png", bottleNumber_));
        const engine::Vec2 t = toPoints(mouth_.tongueAfter);
        tongue_->applyPosition(t.x, t.y);
    }
    poured_ = false;
    park(bottleInHand_);
    setTouchEnabled(true);
    showBottles();
    holding_ = false;
    enablePacketIfFree();
    // The finger that brought the bottle lifted while the layer took no
    // touches, so its end never came: the face comes back to rest here.
    faceAtRest();
}
