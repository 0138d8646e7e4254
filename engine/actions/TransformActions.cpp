/*
 * Animates a node's scale and rotation between a start and an end value. The end points are
 * settled in startWithTarget, which reads the node, and update then only blends between them, so a
 * start must come before the updates. The relative actions keep the amount they were given apart
 * from the computed end, which lets them be restarted, cloned or reversed whatever the node's
 * state was.
 */
#include "engine/actions/TransformActions.h"

#include <cmath>

#include "engine/actions/ActionMath.h"
#include "engine/scene/Node.h"

namespace engine {

using detail::lerpExact;

ScaleTo* ScaleTo::create(float duration, float scale) {
    return createAutoreleased<ScaleTo>(duration, scale, scale);
}
ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
    return createAutoreleased<ScaleTo>(duration, sx, sy);
}

bool ScaleTo::init(float duration, float sx, float sy) {
    endX_ = sx;
    endY_ = sy;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(lerpExact(startX_, endX_, t));
    target_->setScaleY(lerpExact(startY_, endY_, t));
}

ScaleTo* ScaleTo::clone() const {
    return create(duration_, endX_, endY_);
}

ScaleBy* ScaleBy::create(float duration, float f) {
    return createAutoreleased<ScaleBy>(duration, f, f);
}
ScaleBy* ScaleBy::create(float duration, float fx, float fy) {
    return createAutoreleased<ScaleBy>(duration, fx, fy);
}

bool ScaleBy::init(float duration, float fx, float fy) {
    byX_ = fx;
    byY_ = fy;
    // The factors serve as end values only until the start, which replaces them with real scales.
    return ScaleTo::init(duration, fx, fy);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The base class has just read the start scale, which this needs: a node at scale 2 with
    // factor 1.5 ends at 3.
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

ScaleBy* ScaleBy::clone() const {
    return create(duration_, byX_, byY_);
}

ScaleBy* ScaleBy::reverse() const {
    if (byX_ == 0 || byY_ == 0) return nullptr;  // a scaling to nothing cannot be undone
    // The inverse factor undoes the scaling: 2 becomes 0.5.
    return create(duration_, 1.0f / byX_, 1.0f / byY_);
}

RotateTo* RotateTo::create(float duration, float degrees) {
    return createAutoreleased<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
    destination_ = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    float current = target->getRotation();
    start_ = std::fmod(current, 360.0f);
    // From 350 to 10 the difference is -340, which becomes a turn of 20 and an end of 370, not a
    // long way back. A turn of exactly 180 either way is kept, so from 0 to 180 it goes up and
    // from 180 to 0 it goes down.
    float turn = std::fmod(destination_ - start_, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn < -180.0f) turn += 360.0f;
    end_ = start_ + turn;
    // Land on the very angle asked for when no wrapping was needed.
    if (std::fabs(end_ - destination_) < 1e-3f) end_ = destination_;
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(lerpExact(start_, end_, t));
}

RotateTo* RotateTo::clone() const {
    return create(duration_, destination_);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return createAutoreleased<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
    angle_ = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // The angle is not wrapped here, so 720 makes two full turns.
    end_ = start_ + angle_;
}

void RotateBy::update(float t) {
    if (target_) target_->setRotation(lerpExact(start_, end_, t));
}

RotateBy* RotateBy::clone() const {
    return create(duration_, angle_);
}
RotateBy* RotateBy::reverse() const {
    return create(duration_, -angle_);
}

}  // namespace engine
