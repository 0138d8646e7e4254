/*
 * Plays a list of actions back to back on a single time line. Building the sequence gives each
 * part a begin time, the sum of the durations before it. Two paths then drive the parts: stepTo,
 * by absolute time, ends parts and finally the sequence, while update, by progress, finds the part
 * under that time and can also go back. Both share current_ and currentStarted_, which say which
 * part is in turn and whether it still needs a stop. A part is started just before it is first
 * driven, so it sees the target as the earlier parts left it.
 */
#include "engine/actions/Sequence.h"

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(std::vector<FiniteTimeAction*>{first, second});
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    parts_.clear();
    parts_.reserve(actions.size());
    double begin = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        parts_.emplace_back(a, begin);
        // For durations 1, 0 and 2 the parts begin at 0, 1 and 1, and the total is 3. The sum is
        // kept in double and rounded to float only for the base class.
        begin += parts_.back().duration;
    }
    current_ = 0;
    currentStarted_ = false;
    return initWithDuration(static_cast<float>(begin));
}

void Sequence::startWithTarget(Node* target) {
    if (currentStarted_ && current_ < parts_.size()) {
        // The flag is cleared before the call, so a stop that comes back into this sequence cannot
        // stop the same part twice.
        currentStarted_ = false;
        parts_[current_].action->stop();
    }
    ActionInterval::startWithTarget(target);
    // No part is started here; the first step or update does that through startCurrent.
    current_ = 0;
}

void Sequence::stop() {
    if (currentStarted_ && current_ < parts_.size()) {
        currentStarted_ = false;
        parts_[current_].action->stop();
    }
    ActionInterval::stop();
}

void Sequence::startCurrent() {
    currentStarted_ = true;
    parts_[current_].action->startWithTarget(target_);
}

void Sequence::stepTo(double elapsed) {
    elapsed_ = elapsed;
    while (current_ < parts_.size()) {
        if (!currentStarted_) startCurrent();
        const detail::Part& p = parts_[current_];
        double local = elapsed - p.begin;
        // With begins 0, 1 and 1 and a step to 1.5, the first part is driven to its end, the
        // instant one acts, and the third is driven to 0.5, all in this loop. The epsilon lets a
        // part end when rounding leaves it a hair short.
        if (local + kActionTimeEpsilon < p.duration) {
            detail::drive(p, local);
            return;
        }
        detail::drive(p, p.duration);
        if (!target_) return;  // a callback stopped this sequence
        currentStarted_ = false;
        p.action->stop();
        ++current_;
    }
}

void Sequence::finishCurrentByProgress() {
    if (!currentStarted_) startCurrent();
    const detail::Part& p = parts_[current_];
    detail::driveProgress(p, 1.0f);
    if (!target_) return;
    currentStarted_ = false;
    p.action->stop();
    ++current_;
}

void Sequence::update(float t) {
    size_t n = parts_.size();
    if (n == 0 || !target_) return;
    // Taken from the parts rather than the float duration, so that time is on the same scale as
    // the begin times.
    double total = parts_.back().begin + parts_.back().duration;
    double time = static_cast<double>(t) * total;
    size_t k = 0;
    while (k + 1 < n && parts_[k + 1].begin <= time) ++k;

    // The parts have run out on the stepTo path; the last one becomes current again and is started
    // afresh below.
    if (current_ >= n) {
        current_ = n - 1;
        currentStarted_ = false;
    }
    // Parts that progress has jumped over are still started, driven to 1 and stopped in order, so
    // their effects are not lost.
    while (current_ < k) {
        finishCurrentByProgress();
        if (!target_) return;
    }
    if (current_ > k) {
        // An overshooting ease went back into an earlier part.
        if (currentStarted_) {
            const detail::Part& p = parts_[current_];
            if (p.interval) p.interval->update(0.0f);
            currentStarted_ = false;
            p.action->stop();
        }
        current_ = k;
    }
    if (!currentStarted_) startCurrent();
    const detail::Part& p = parts_[k];
    float local = 1.0f;
    if (p.duration > 0) {
        double lt = (time - p.begin) / p.duration;
        // Only the first part may go before its start and the last past
        // its end (back and elastic eases).
        if (k + 1 < n) lt = std::min(lt, 1.0);
        // For durations 1, 0 and 2, a time of 3.2 gives the last part 1.1, and a time of -0.1
        // gives the first part -0.1.
        if (k > 0) lt = std::max(lt, 0.0);
        local = static_cast<float>(lt);
    }
    detail::driveProgress(p, local);
}

Sequence* Sequence::clone() const {
    return create(detail::cloneActions(parts_));
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> list;
    list.reserve(parts_.size());
    for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) {
        FiniteTimeAction* r = it->action->reverse();
        // One part that cannot be reversed makes the whole sequence irreversible.
        if (!r) return nullptr;
        list.push_back(r);
    }
    return create(list);
}

}  // namespace engine
