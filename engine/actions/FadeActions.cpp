/*
 * Fades a node by blending from the opacity it has at the start to a fixed target. FadeIn and
 * FadeOut only fix that target, and each reverses into the other.
 */
#include "engine/actions/FadeActions.h"

#include "engine/actions/ActionMath.h"
#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    to_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_) return;
    // The blend is done in float because a fade may go down as well as up.
    float v = detail::lerpExact(static_cast<float>(from_), static_cast<float>(to_), t);
    target_->setOpacity(detail::opacityByte(v));
}

FadeTo* FadeTo::clone() const {
    return create(duration_, to_);
}

FadeIn* FadeIn::create(float duration) {
    return createAutoreleased<FadeIn>(duration);
}
FadeIn* FadeIn::clone() const {
    return create(duration_);
}
FiniteTimeAction* FadeIn::reverse() const {
    // The reverse ends at 0, not at the opacity this action started from.
    return FadeOut::create(duration_);
}

FadeOut* FadeOut::create(float duration) {
    return createAutoreleased<FadeOut>(duration);
}
FadeOut* FadeOut::clone() const {
    return create(duration_);
}
FiniteTimeAction* FadeOut::reverse() const {
    return FadeIn::create(duration_);
}

}  // namespace engine
