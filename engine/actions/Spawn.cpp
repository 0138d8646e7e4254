/*
 * Runs several actions side by side on one target. Starting the spawn starts the parts in list
 * order, and stepTo drives those still running by absolute time, stopping each at its own end; the
 * spawn is done when none is left. The update path only sets progress and ends no part. The
 * finished_ flags and the running_ count must change together, since the flags decide which parts
 * still need a stop and the count decides isDone.
 */
#include "engine/actions/Spawn.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Spawn>(actions);
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(std::vector<FiniteTimeAction*>{first, second});
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    parts_.clear();
    parts_.reserve(actions.size());
    longest_ = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        parts_.emplace_back(a, 0.0);
        longest_ = std::max(longest_, parts_.back().duration);
    }
    // Parts count as finished until they are started, so stopping or first starting a new spawn
    // stops no part that never ran.
    finished_.assign(parts_.size(), 1);
    running_ = 0;
    return initWithDuration(static_cast<float>(longest_));
}

void Spawn::startWithTarget(Node* target) {
    // A restart first ends the parts still running from the previous run, so that each start is
    // matched by one stop.
    for (size_t i = 0; i < parts_.size(); ++i)
        if (!finished_[i]) parts_[i].action->stop();
    ActionInterval::startWithTarget(target);
    for (size_t i = 0; i < parts_.size(); ++i) {
        finished_[i] = 0;
        parts_[i].action->startWithTarget(target);
    }
    running_ = parts_.size();
}

void Spawn::stop() {
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (finished_[i]) continue;
        // Marked before the call, so a nested stop of this spawn passes over the part.
        finished_[i] = 1;
        parts_[i].action->stop();
    }
    running_ = 0;
    ActionInterval::stop();
}

void Spawn::stepTo(double elapsed) {
    elapsed_ = elapsed;
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (finished_[i]) continue;
        const detail::Part& p = parts_[i];
        // Time is capped at the part's own duration, so it lands on its end even when the frame
        // goes past it. With durations 1 and 3 and a step to 1.2, the first part gets 1 and is
        // stopped, and the second gets 1.2.
        detail::drive(p, std::min(elapsed, p.duration));
        if (!target_) return;  // a callback stopped this spawn
        if (elapsed + kActionTimeEpsilon >= p.duration) {
            finished_[i] = 1;
            --running_;
            p.action->stop();
        }
    }
}

void Spawn::update(float t) {
    if (!target_) return;
    double time = static_cast<double>(t) * longest_;
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (finished_[i]) continue;
        const detail::Part& p = parts_[i];
        // With durations 1 and 3 and t at 0.5, the time is 1.5: the first part is held at 1 and
        // the second gets 0.5. An instant part gets 1, which also avoids dividing by zero.
        double lt = p.duration > 0 ? time / p.duration : 1.0;
        // Shorter parts wait at their end; the longest follows the ease.
        if (p.duration < longest_) lt = std::min(lt, 1.0);
        detail::driveProgress(p, static_cast<float>(lt));
        if (!target_) return;
    }
}

Spawn* Spawn::clone() const {
    return create(detail::cloneActions(parts_));
}

Spawn* Spawn::reverse() const {
    // Reversed parts of different lengths must still end together: the
    // shorter ones are delayed by the difference.
    std::vector<FiniteTimeAction*> list;
    list.reserve(parts_.size());
    for (const detail::Part& p : parts_) {
        FiniteTimeAction* r = p.action->reverse();
        if (!r) return nullptr;
        // With durations 1 and 3, the short part played during the first second, so backwards it
        // has to play during the last one and waits 2 seconds first. Differences within the
        // epsilon get no delay.
        double wait = longest_ - p.duration;
        if (wait > kActionTimeEpsilon) r = Sequence::create({DelayTime::create(static_cast<float>(wait)), r});
        list.push_back(r);
    }
    return create(list);
}

}  // namespace engine
