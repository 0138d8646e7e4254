/*
 * Moves a node by computing its absolute position from start and end points recorded in
 * startWithTarget(), never by adding small steps. The path therefore does not depend on the frame
 * rate, and a position set elsewhere during the action is overwritten at the next update. The
 * jumps add a vertical arc to the straight line.
 */
#include "engine/actions/MoveActions.h"

#include <cmath>

#include "engine/actions/ActionMath.h"
#include "engine/scene/Node.h"

namespace engine {

using detail::lerpExact;

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createAutoreleased<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Vec2& delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    // Recomputed at each start, so a repeated move goes on from where it got to: x 10 with delta 5
    // ends at 15, then at 20.
    end_ = start_ + delta_;
}

void MoveBy::update(float t) {
    if (target_) target_->setPosition(lerpExact(start_, end_, t));
}

MoveBy* MoveBy::clone() const {
    return create(duration_, delta_);
}
MoveBy* MoveBy::reverse() const {
    return create(duration_, -delta_);
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createAutoreleased<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position) {
    end_ = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    if (target_) target_->setPosition(lerpExact(start_, end_, t));
}

MoveTo* MoveTo::clone() const {
    return create(duration_, end_);
}

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return createAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    end_ = start_ + delta_;
}

void JumpBy::update(float t) {
    if (!target_) return;
    // The end point is set directly, since start plus delta may differ from it by rounding.
    if (t == 1.0f) {
        target_->setPosition(end_);
        return;
    }
    // Each jump is a parabola over its share of the time, on top of the
    // straight line to the end point.
    float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // The product 4 * frac * (1 - frac) peaks at 1 when frac is 0.5. With 2 jumps, t 0.25 is at
    // full height and t 0.5 is back on the line.
    float arc = height_ * 4.0f * frac * (1.0f - frac);
    target_->setPosition(Vec2{start_.x + delta_.x * t, start_.y + delta_.y * t + arc});
}

JumpBy* JumpBy::clone() const {
    return create(duration_, delta_, height_, jumps_);
}
JumpBy* JumpBy::reverse() const {
    // Only the displacement is negated; the arcs keep their direction.
    return create(duration_, -delta_, height_, jumps_);
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return createAutoreleased<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps) {
    destination_ = position;
    // The displacement is unknown until the node's position is read, so zero stands in for it.
    return JumpBy::init(duration, Vec2{}, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    // The base start must come first: it records start_, and it also writes an end_ from the old
    // delta_, which is replaced below.
    JumpBy::startWithTarget(target);
    delta_ = destination_ - start_;
    end_ = destination_;
}

JumpTo* JumpTo::clone() const {
    return create(duration_, destination_, height_, jumps_);
}

}  // namespace engine
