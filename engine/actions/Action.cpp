/*
 * Gives the base actions their clock: startWithTarget() resets the elapsed time, step() adds to it
 * through stepTo(), and stepTo() turns it into a progress for update(). The two plain classes back
 * the create() functions and change nothing on the target.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {
namespace {

class PlainAction : public Action {
public:
    bool init() { return true; }
    PlainAction* clone() const override { return createAutoreleased<PlainAction>(); }
};

class PlainInterval : public ActionInterval {
public:
    bool init(float d) { return initWithDuration(d); }
    PlainInterval* clone() const override { return createAutoreleased<PlainInterval>(duration_); }
    PlainInterval* reverse() const override { return clone(); }
};

}  // namespace

Action* Action::create() {
    return createAutoreleased<PlainAction>();
}

ActionInterval* ActionInterval::create(float duration) {
    return createAutoreleased<PlainInterval>(duration);
}

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() {
    // originalTarget_ is kept, so a stopped action can still be looked up by its node.
    target_ = nullptr;
}

bool ActionInterval::initWithDuration(float d) {
    duration_ = d > 0 ? d : 0;  // a negative duration means "at once"
    elapsed_ = 0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

bool ActionInterval::isDone() const {
    return elapsed_ + kActionTimeEpsilon >= duration_;
}

void ActionInterval::stepTo(double elapsed) {
    elapsed_ = elapsed;
    // Progress is exactly 1 at the end and for a zero duration, which is never divided by. With a
    // duration of 2 s, 0.5 s gives 0.25.
    float t = 1.0f;
    if (duration_ > 0 && elapsed_ + kActionTimeEpsilon < duration_)
        t = elapsed_ <= kActionTimeEpsilon ? 0.0f : static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
    update(t);
}

}  // namespace engine
