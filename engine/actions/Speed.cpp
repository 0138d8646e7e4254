/*
 * Wraps another action and changes how time reaches it. Speed scales each frame's time step and
 * moves the inner action by absolute time, whereas ReverseTime has the inner action's duration and
 * hands it mirrored progress. Both start and stop the inner action along with themselves, and init
 * refuses a null one because the other methods use it unchecked.
 */
#include "engine/actions/Speed.h"

namespace engine {

Speed* Speed::create(ActionInterval* action, float speed) {
    return createAutoreleased<Speed>(action, speed);
}

bool Speed::init(ActionInterval* action, float speed) {
    if (!action) return false;
    inner_ = action;
    speed_ = speed;
    return true;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

void Speed::step(double dt) {
    // Counting on from the inner action's own clock means a new rate affects only the time still
    // to come. At speed 2 a step of 0.1 advances it by 0.2; at speed 0 it stays where it is.
    inner_->stepTo(inner_->getElapsed() + dt * speed_);
}

Speed* Speed::clone() const {
    return create(inner_->clone(), speed_);
}

ReverseTime* ReverseTime::create(FiniteTimeAction* action) {
    return createAutoreleased<ReverseTime>(action);
}

bool ReverseTime::init(FiniteTimeAction* action) {
    if (!action) return false;
    inner_ = action;
    return initWithDuration(action->getDuration());
}

void ReverseTime::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ReverseTime::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ReverseTime::update(float t) {
    // Progress 0.25 becomes 0.75, so the inner action begins at its end and finishes at its start.
    if (target_) inner_->update(1.0f - t);
}

ReverseTime* ReverseTime::clone() const {
    return create(inner_->clone());
}

}  // namespace engine
