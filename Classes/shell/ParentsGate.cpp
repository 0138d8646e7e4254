/*
 * Shows a modal panel and measures how long two spots are held at once. The touch callbacks only
 * record which touch holds which spot, while update does the timing and decides between passing
 * and giving up. Both outcomes end in leave, which sets closed_; the callbacks, update and cancel
 * check that flag first, so a gate finishes once.
 */
#include "shell/ParentsGate.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Menu.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorImage.h"

using namespace ScreenFitting;

namespace {
// Above every menu of the scene below, as a modal alert is.
constexpr int kGatePriority = engine::kMenuHandlerPriority - 1;
constexpr int kOnTop = 5000;
// A finger counts on a spot within this radius of its centre, in points:
// the drawn spot and a little more, so a grown-up's thumb need not aim.
constexpr float kSpotReach = 80.0f;
constexpr float kHeldGrow = 1.12f;
}  // namespace

ParentsGate* ParentsGate::openOver(engine::Node* parent, engine::Ref* target, engine::SEL_CallFunc passed) {
    ParentsGate* gate = engine::createAutoreleased<ParentsGate>(target, passed);
    if (gate && parent) parent->addChild(gate, kOnTop);
    return gate;
}

bool ParentsGate::init(engine::Ref* target, engine::SEL_CallFunc passed) {
    if (!Layer::init()) return false;
    target_ = target;
    passed_ = passed;
    const float k = pictureScale();
    const engine::Vec2 centre = refPoint(512, 384);
    QorImage* shade = QorImage::imageAdd(this, "gate_shade.png", centre.x, centre.y);
    shade->applyAlpha(0);
    shade->applyAction(QorFadeTo::applyFade(0.2f, 255));
    QorImage* panel = QorImage::imageAdd(this, "gate_panel.png", centre.x, centre.y);
    panel->applyScale(k);
    for (int i = 0; i < 2; ++i) {
        const engine::Vec2 at = refPoint(kSpotX[i], kSpotY);
        spots_[i] = QorImage::imageAdd(this, "gate_spot.png", at.x, at.y);
        // Each breath lasts 1.4 s: the first spot waits 0 s before and 0.4 s after its 1.0 s
        // swell, the second the other way round. Equal cycles keep them 0.4 s apart for good.
        spots_[i]->applyScale(k);
        // A slow breath, out of step, invites a finger on each.
        spots_[i]->applyAction(QorRepeatForever::applyRepeatForever(QorSequence::applySequence(
            QorDelayTime::applyDelayTime(0.4f * static_cast<float>(i)), QorScaleTo::applyScale(0.5f, k * 1.06f),
            QorScaleTo::applyScale(0.5f, k), QorDelayTime::applyDelayTime(0.4f * static_cast<float>(1 - i)), nullptr)));
        fills_[i] = QorImage::imageAdd(this, "gate_spot_fill.png", at.x, at.y);
        fills_[i]->applyScale(0);
    }
    const engine::Vec2 c = refPoint(kCloseX, kCloseY);
    close_ = QorImage::imageAdd(this, "gate_close.png", c.x, c.y);
    close_->applyScale(k);
    setTouchEnabled(true);
    scheduleUpdate();
    engine::log("gate: open");
    return true;
}

void ParentsGate::registerWithTouchDispatcher() {
    // Lower priority numbers are served first, and `true` swallows each touch that touchBegan
    // claims.
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, kGatePriority, true);
}

int ParentsGate::spotUnder(engine::Vec2 point) const {
    for (int i = 0; i < 2; ++i) {
        const engine::Vec2 at = spots_[i]->getPosition();
        const float dx = point.x - at.x, dy = point.y - at.y;
        // Comparing squares avoids a root, and the edge counts: an offset of (48, 64) gives 2304 +
        // 4096 = 6400, exactly 80 squared.
        if (dx * dx + dy * dy <= kSpotReach * kSpotReach) return i;
    }
    return -1;
}

bool ParentsGate::touchBegan(engine::Touch* touch, engine::Event*) {
    if (closed_) return true;
    const engine::Vec2 at = touch->getLocation();
    const int i = spotUnder(at);
    // A spot keeps its first finger; a second one on the same spot does not replace it.
    if (i >= 0 && !holders_[i]) {
        holders_[i] = touch;
        showHold();
    } else if (close_->boundingBox().containsPoint(at)) {
        closeTouch_ = touch;
    }
    return true;  // modal: nothing behind the gate sees the touch
}

void ParentsGate::touchMoved(engine::Touch* touch, engine::Event*) {
    if (closed_) return;
    for (int i = 0; i < 2; ++i)
        if (holders_[i] == touch && spotUnder(touch->getLocation()) != i) {
            // Slid off its spot: that hold is over.
            holders_[i] = nullptr;
            // The hold must be unbroken, so losing either finger sends the count back to zero.
            held_ = 0.0f;
            showHold();
        }
}

void ParentsGate::touchEnded(engine::Touch* touch, engine::Event*) {
    if (closed_) return;
    // Worked out before letGo, which clears closeTouch_. The cross acts only when the finger that
    // pressed it also lifts on it.
    const bool onClose = closeTouch_ == touch && close_->boundingBox().containsPoint(touch->getLocation());
    letGo(touch);
    if (onClose) cancel();
}

void ParentsGate::touchCancelled(engine::Touch* touch, engine::Event*) {
    if (!closed_) letGo(touch);
}

void ParentsGate::letGo(const engine::Touch* touch) {
    if (closeTouch_ == touch) closeTouch_ = nullptr;
    for (const engine::Touch*& holder : holders_)
        if (holder == touch) {
            holder = nullptr;
            held_ = 0.0f;
        }
    showHold();
}

void ParentsGate::update(float dt) {
    if (closed_) return;
    if (holders_[0] && holders_[1]) {
        // The waiting time restarts from zero after a hold by both fingers; one finger alone does
        // not stop it.
        waited_ = 0.0f;
        held_ += dt;
        showHold();
        // Summed frame times can land a hair under 2.0 in float; the small tolerance saves waiting
        // another frame.
        if (held_ >= kHoldSeconds - 1e-4f) {
            engine::log("gate: passed");
            // Out of the scene before the caller draws it; kept alive
            // until the call returns.
            engine::RefPtr<ParentsGate> self(this);
            engine::Ref* target = target_;
            engine::SEL_CallFunc passed = passed_;
            leave();
            if (target && passed) (target->*passed)();
        }
        return;
    }
    waited_ += dt;
    if (waited_ >= kIgnoredSeconds) cancel();
}

void ParentsGate::showHold() {
    const float k = pictureScale();
    // A held spot's fill starts at 0.35k, so even a single finger gets an answer. After 1.0 s of
    // holding, share is 0.5 and the fill is 0.675k; the cap stops it at k when the last frame
    // overshoots.
    const float share = held_ / kHoldSeconds;
    for (int i = 0; i < 2; ++i) {
        // The fill grows in each held spot as the hold goes on.
        fills_[i]->applyScale(holders_[i] ? k * (0.35f + 0.65f * (share > 1.0f ? 1.0f : share)) : 0.0f);
        if (holders_[i]) {
            // The breathing loop would otherwise keep overwriting the held size.
            spots_[i]->stopAllActions();
            spots_[i]->applyScale(k * kHeldGrow);
        }
    }
}

void ParentsGate::cancel() {
    if (closed_) return;
    engine::log("gate: cancelled");
    // Leaving can drop the parent's reference, so this one keeps the gate alive until the function
    // ends.
    engine::RefPtr<ParentsGate> self(this);
    leave();
}

void ParentsGate::leave() {
    // Set before the teardown, so a callback that still arrives returns early.
    closed_ = true;
    unscheduleUpdate();
    setTouchEnabled(false);
    removeFromParentAndCleanup(true);
}
