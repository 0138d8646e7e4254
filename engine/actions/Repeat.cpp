/*
 * Plays an inner action in rounds, a set number of times or without end. stepTo() drives it by
 * elapsed seconds, and Repeat::update() by a fraction of the whole, as a wrapping ease does. A
 * round is finished by driving the inner action to its end and stopping it, and the next begins
 * with a fresh start. In Repeat, round_ counts finished rounds and innerRunning_ pairs each start
 * with one stop. Callbacks may stop the outer action midway, so target_ is tested again after the
 * inner action runs.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>
#include <cmath>

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) return false;
    inner_ = action;
    // Null for an instant action, which is then stepped instead of being given a time.
    interval_ = dynamic_cast<ActionInterval*>(action);
    innerDuration_ = action->getDuration();
    times_ = times;
    round_ = 0;
    return initWithDuration(static_cast<float>(innerDuration_ * times));
}

void Repeat::startWithTarget(Node* target) {
    // A restart in mid-round first stops the inner action, so it is not started twice.
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::startWithTarget(target);
    round_ = 0;
    if (times_ > 0) {
        inner_->startWithTarget(target);
        innerRunning_ = true;
    }
}

void Repeat::stop() {
    if (innerRunning_) {
        // Cleared before the call, so a nested stop() does not stop the inner action again.
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

void Repeat::driveInner(double local) {
    if (interval_)
        interval_->stepTo(local);
    else if (!inner_->isDone())
        inner_->step(0);
}

void Repeat::stepTo(double elapsed) {
    elapsed_ = elapsed;
    // One long frame may cover several rounds: with rounds of 0.5 s and 1.2 s elapsed, two are
    // finished and the third is driven to 0.2.
    while (round_ < times_) {
        if (!innerRunning_) {
            inner_->startWithTarget(target_);
            innerRunning_ = true;
        }
        double local = elapsed - round_ * innerDuration_;
        if (local + kActionTimeEpsilon < innerDuration_) {
            driveInner(local);
            return;
        }
        // Driven to its exact end first, so the next round starts from the finished state.
        driveInner(innerDuration_);
        if (!target_) return;  // a callback stopped this repeat
        innerRunning_ = false;
        inner_->stop();
        ++round_;
    }
}

void Repeat::update(float t) {
    if (!target_ || times_ == 0) return;
    double time = static_cast<double>(t) * innerDuration_ * times_;
    unsigned k = times_ - 1;
    if (innerDuration_ > 0) {
        double r = std::floor(time / innerDuration_);
        // Clamped before the cast, as easing can make it negative or too large. With 3 rounds, t =
        // 1 gives 3, which becomes the last index, 2.
        k = static_cast<unsigned>(std::clamp(r, 0.0, static_cast<double>(times_ - 1)));
    }
    auto progress = [this](float p) {
        if (interval_)
            interval_->update(p);
        else if (!inner_->isDone())
            inner_->step(0);
    };
    // stepTo() leaves round_ equal to times_ after the last round, which is no valid index here.
    if (round_ >= times_) round_ = times_ - 1;
    while (round_ < k) {
        if (!innerRunning_) {
            inner_->startWithTarget(target_);
            innerRunning_ = true;
        }
        progress(1.0f);
        if (!target_) return;
        innerRunning_ = false;
        inner_->stop();
        ++round_;
    }
    if (round_ > k) {
        // An overshooting ease went back into an earlier round.
        if (innerRunning_) {
            // Takes the inner action back to the beginning of its round before it is stopped.
            if (interval_) interval_->update(0.0f);
            innerRunning_ = false;
            inner_->stop();
        }
        round_ = k;
    }
    if (!innerRunning_) {
        inner_->startWithTarget(target_);
        innerRunning_ = true;
    }
    double lt = 1.0;
    if (innerDuration_ > 0) {
        lt = (time - k * innerDuration_) / innerDuration_;
        // Only the outer edges may overshoot: below 0 in the first round, above 1 in the last.
        // With 3 rounds, t = 1.1 gives the last one 1.3.
        if (k + 1 < times_) lt = std::min(lt, 1.0);
        if (k > 0) lt = std::max(lt, 0.0);
    }
    progress(static_cast<float>(lt));
}

Repeat* Repeat::clone() const {
    return create(inner_->clone(), times_);
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(r, times_) : nullptr;
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
    if (!action) return false;
    inner_ = action;
    return initWithDuration(0);
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    roundStart_ = 0;
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void RepeatForever::stepTo(double elapsed) {
    elapsed_ = elapsed;
    double d = inner_->getDuration();
    if (d <= kActionTimeEpsilon) {
        // A round of no length: one per frame, never a busy loop.
        inner_->stepTo(d);
        if (!target_) return;
        inner_->stop();
        inner_->startWithTarget(target_);
        roundStart_ = elapsed;
        return;
    }
    double local = elapsed - roundStart_;
    while (local + kActionTimeEpsilon >= d) {
        inner_->stepTo(d);
        if (!target_) return;  // a callback stopped this action
        inner_->stop();
        // Advancing by d, not to the current time, carries the remainder over, so rounds do not
        // drift.
        roundStart_ += d;
        inner_->startWithTarget(target_);
        local = elapsed - roundStart_;
    }
    inner_->stepTo(local);
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

RepeatForever* RepeatForever::reverse() const {
    auto* r = dynamic_cast<ActionInterval*>(inner_->reverse());
    return r ? create(r) : nullptr;
}

}  // namespace engine
