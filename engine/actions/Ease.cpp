/*
 * Runs an interval action on reshaped time: update() sends its progress through the virtual
 * curve() and hands the result to the inner action. Start and stop are forwarded, so the inner
 * action begins and ends with its wrapper. Clones wrap a clone of the inner action, while
 * reversals wrap its reverse in a matching ease and give nullptr when there is no such reverse.
 */
#include "engine/actions/Ease.h"

#include "engine/actions/EaseCurves.h"

namespace engine {

// The inner duration is read once here, so the wrapper does not follow a later change to it.
bool ActionEase::init(ActionInterval* action) {
    if (!action) return false;
    inner_ = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// The curve may leave 0..1, as the back eases do, so the inner action has to accept progress below
// 0 or above 1.
void ActionEase::update(float t) {
    if (target_) inner_->update(curve(t));
}

// The cast yields nullptr both for an action without a reverse and for a reverse that is not an
// interval action.
ActionInterval* ActionEase::reversedInner() const {
    return dynamic_cast<ActionInterval*>(inner_->reverse());
}

bool EaseRateAction::init(ActionInterval* action, float rate) {
    rate_ = rate;
    return ActionEase::init(action);
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return createAutoreleased<EaseIn>(action, rate);
}
EaseIn* EaseIn::clone() const {
    return create(inner_->clone(), rate_);
}
EaseIn* EaseIn::reverse() const {
    ActionInterval* r = reversedInner();
    // The exponent is inverted, so rate 2 becomes 0.5 and reversing twice restores 2; a rate of 0
    // has no inverse.
    return r && rate_ != 0 ? create(r, 1.0f / rate_) : nullptr;
}
float EaseIn::curve(float t) const {
    return ease::rateIn(t, rate_);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return createAutoreleased<EaseOut>(action, rate);
}
EaseOut* EaseOut::clone() const {
    return create(inner_->clone(), rate_);
}
EaseOut* EaseOut::reverse() const {
    ActionInterval* r = reversedInner();
    return r && rate_ != 0 ? create(r, 1.0f / rate_) : nullptr;
}
float EaseOut::curve(float t) const {
    return ease::rateOut(t, rate_);
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return createAutoreleased<EaseInOut>(action, rate);
}
EaseInOut* EaseInOut::clone() const {
    return create(inner_->clone(), rate_);
}
EaseInOut* EaseInOut::reverse() const {
    ActionInterval* r = reversedInner();
    // The curve is symmetric about its middle, so the rate stays: at rate 2, 0.25 gives 0.125 and
    // 0.75 gives 0.875.
    return r ? create(r, rate_) : nullptr;
}
float EaseInOut::curve(float t) const {
    return ease::rateInOut(t, rate_);
}

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    return createAutoreleased<EaseBackIn>(action);
}
EaseBackIn* EaseBackIn::clone() const {
    return create(inner_->clone());
}
ActionEase* EaseBackIn::reverse() const {
    ActionInterval* r = reversedInner();
    // In and out swap because backOut(t) equals 1 - backIn(1 - t).
    return r ? EaseBackOut::create(r) : nullptr;
}
float EaseBackIn::curve(float t) const {
    return ease::backIn(t);
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    return createAutoreleased<EaseBackOut>(action);
}
EaseBackOut* EaseBackOut::clone() const {
    return create(inner_->clone());
}
ActionEase* EaseBackOut::reverse() const {
    ActionInterval* r = reversedInner();
    return r ? EaseBackIn::create(r) : nullptr;
}
float EaseBackOut::curve(float t) const {
    return ease::backOut(t);
}

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) {
    return createAutoreleased<EaseBackInOut>(action);
}
EaseBackInOut* EaseBackInOut::clone() const {
    return create(inner_->clone());
}
EaseBackInOut* EaseBackInOut::reverse() const {
    ActionInterval* r = reversedInner();
    return r ? create(r) : nullptr;
}
float EaseBackInOut::curve(float t) const {
    return ease::backInOut(t);
}

}  // namespace engine
