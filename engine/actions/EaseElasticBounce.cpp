/*
 * Binds the elastic and bounce curves to the ease wrapper. Each in, out or in-out variant supplies
 * its curve(), while starting, stopping and updating come from ActionEase. Reversing swaps the in
 * and out variants and keeps the others as they are.
 */
#include "engine/actions/EaseElasticBounce.h"

namespace engine {

EaseElastic* EaseElastic::create(ActionInterval* action, float period) {
    return createAutoreleased<EaseElastic>(action, period);
}
// The period is stored unchecked, because the curves deal with zero or negative values: in and out
// then pass progress unshaped, and in-out uses 0.45.
bool EaseElastic::init(ActionInterval* action, float period) {
    period_ = period;
    return ActionEase::init(action);
}
EaseElastic* EaseElastic::clone() const {
    return create(inner_->clone(), period_);
}
EaseElastic* EaseElastic::reverse() const {
    ActionInterval* r = reversedInner();
    return r ? create(r, period_) : nullptr;
}

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    return createAutoreleased<EaseElasticIn>(action, period);
}
// Each variant needs its own clone(), since the inherited one would build a plain EaseElastic that
// does not shape time.
EaseElasticIn* EaseElasticIn::clone() const {
    return create(inner_->clone(), period_);
}
EaseElastic* EaseElasticIn::reverse() const {
    ActionInterval* r = reversedInner();
    // The out curve is the in curve turned around, elasticOut(t) = 1 - elasticIn(1 - t), provided
    // both use the same period.
    return r ? EaseElasticOut::create(r, period_) : nullptr;
}
// The period is read on each call, so setPeriod() on a running action takes effect at its next
// update.
float EaseElasticIn::curve(float t) const {
    return ease::elasticIn(t, period_);
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    return createAutoreleased<EaseElasticOut>(action, period);
}
EaseElasticOut* EaseElasticOut::clone() const {
    return create(inner_->clone(), period_);
}
EaseElastic* EaseElasticOut::reverse() const {
    ActionInterval* r = reversedInner();
    return r ? EaseElasticIn::create(r, period_) : nullptr;
}
float EaseElasticOut::curve(float t) const {
    return ease::elasticOut(t, period_);
}

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period) {
    return createAutoreleased<EaseElasticInOut>(action, period);
}
EaseElasticInOut* EaseElasticInOut::clone() const {
    return create(inner_->clone(), period_);
}
EaseElasticInOut* EaseElasticInOut::reverse() const {
    ActionInterval* r = reversedInner();
    // The in-out curve mirrors itself about its middle, so the same class and period serve for the
    // reverse.
    return r ? create(r, period_) : nullptr;
}
float EaseElasticInOut::curve(float t) const {
    return ease::elasticInOut(t, period_);
}

EaseBounce* EaseBounce::create(ActionInterval* action) {
    return createAutoreleased<EaseBounce>(action);
}
EaseBounce* EaseBounce::clone() const {
    return create(inner_->clone());
}
EaseBounce* EaseBounce::reverse() const {
    ActionInterval* r = reversedInner();
    return r ? create(r) : nullptr;
}

EaseBounceIn* EaseBounceIn::create(ActionInterval* action) {
    return createAutoreleased<EaseBounceIn>(action);
}
EaseBounceIn* EaseBounceIn::clone() const {
    return create(inner_->clone());
}
EaseBounce* EaseBounceIn::reverse() const {
    ActionInterval* r = reversedInner();
    // bounceIn(t) is computed as 1 - bounceOut(1 - t), so a reversed bounce at the start becomes
    // one at the end.
    return r ? EaseBounceOut::create(r) : nullptr;
}
float EaseBounceIn::curve(float t) const {
    return ease::bounceIn(t);
}

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
    return createAutoreleased<EaseBounceOut>(action);
}
EaseBounceOut* EaseBounceOut::clone() const {
    return create(inner_->clone());
}
EaseBounce* EaseBounceOut::reverse() const {
    ActionInterval* r = reversedInner();
    return r ? EaseBounceIn::create(r) : nullptr;
}
float EaseBounceOut::curve(float t) const {
    return ease::bounceOut(t);
}

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* action) {
    return createAutoreleased<EaseBounceInOut>(action);
}
EaseBounceInOut* EaseBounceInOut::clone() const {
    return create(inner_->clone());
}
EaseBounceInOut* EaseBounceInOut::reverse() const {
    ActionInterval* r = reversedInner();
    // Both halves mirror each other: progress 0.25 and 0.75 give results that add up to 1.
    return r ? create(r) : nullptr;
}
float EaseBounceInOut::curve(float t) const {
    return ease::bounceInOut(t);
}

}  // namespace engine
