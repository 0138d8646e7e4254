/*
 * Keeps one entry per target, holding its timers and its per-frame update, and finds it by
 * address. Each update() first runs the per-frame updates in priority order and then advances the
 * timers. Removal only marks a timer or update; compact() erases the marked ones, at once outside
 * an update and at its end otherwise, so callbacks can unschedule anything while the loops are
 * running. Emptied entries go to a pool for reuse.
 */
#include "engine/director/Scheduler.h"

#include <algorithm>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {
// Sums of frame times can fall just short of the due time; without this slack a timer would then
// fire a frame late.
constexpr double kEps = 1e-6;
}

// An entry is either in use or in the pool, not both, so each is deleted once.
Scheduler::~Scheduler() {
    for (Target* t : targets_) delete t;
    for (Target* t : pool_) delete t;
}

Scheduler::Target* Scheduler::find(const Ref* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

// The paused flag counts only for a new or emptied entry; a target with live timers or a live
// update keeps its present state.
Scheduler::Target& Scheduler::findOrAdd(Ref* target, bool paused) {
    if (Target* t = find(target)) {
        // An entry whose timers are all gone (waiting to be compacted) may
        // belong to a dead node whose address was reused: start it afresh.
        bool empty = std::all_of(t->timers.begin(), t->timers.end(), [](const Timer& x) { return x.removed; }) &&
                     (!t->hasUpdate || t->updateRemoved);
        if (empty) t->paused = paused;
        return *t;
    }
    Target* t;
    if (!pool_.empty()) {
        t = pool_.back();
        pool_.pop_back();
        *t = Target{};
    } else {
        t = new Target();
    }
    t->target = target;
    t->paused = paused;
    targets_.push_back(t);
    byTarget_[target] = t;
    return *t;
}

void Scheduler::schedule(SEL_SCHEDULE sel, Ref* target, float interval, unsigned repeat, float delay, bool paused) {
    if (!sel || !target) return;
    Target& t = findOrAdd(target, paused);
    // A live timer keeps its elapsed time, delay and repeat count. One marked as removed is passed
    // over, so a selector unscheduled during an update can be scheduled anew in the same update.
    for (Timer& timer : t.timers) {
        if (timer.selector == sel && !timer.removed) {
            timer.interval = interval;
            return;
        }
    }
    Timer timer;
    timer.selector = sel;
    timer.interval = interval;
    timer.delay = delay;
    timer.repeat = repeat;
    // Without a delay the first firing waits for a full interval.
    timer.useDelay = delay > 0;
    timer.fresh = updating_;
    t.timers.push_back(timer);
}

void Scheduler::unschedule(SEL_SCHEDULE sel, Ref* target) {
    Target* t = find(target);
    if (!t) return;
    for (Timer& timer : t->timers)
        if (timer.selector == sel && !timer.removed) {
            timer.removed = true;
            dirty_ = true;
            break;
        }
    if (!updating_) compact();
}

bool Scheduler::isScheduled(SEL_SCHEDULE sel, const Ref* target) const {
    Target* t = find(target);
    if (!t) return false;
    for (const Timer& timer : t->timers)
        if (timer.selector == sel && !timer.removed) return true;
    return false;
}

size_t Scheduler::timerCount(const Ref* target) const {
    Target* t = find(target);
    if (!t) return 0;
    return static_cast<size_t>(
        std::count_if(t->timers.begin(), t->timers.end(), [](const Timer& x) { return !x.removed; }));
}

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused) {
    Target& t = findOrAdd(target, paused);
    // An update that is already active keeps its old priority. One marked as removed is revived
    // with the new priority.
    if (t.hasUpdate && !t.updateRemoved) return;
    t.hasUpdate = true;
    t.updateRemoved = false;
    t.updatePriority = priority;
    updateOrderDirty_ = true;
}

void Scheduler::unscheduleUpdate(Node* target) {
    Target* t = find(target);
    if (!t || !t->hasUpdate) return;
    t->updateRemoved = true;
    dirty_ = true;
    // updateOrder_ may still hold this node's address, so it must be rebuilt before it is walked
    // again.
    updateOrderDirty_ = true;
    if (!updating_) compact();
}

void Scheduler::unscheduleAllForTarget(const Ref* target) {
    Target* t = find(target);
    if (!t) return;
    for (Timer& timer : t->timers) timer.removed = true;
    if (t->hasUpdate) {
        t->updateRemoved = true;
        updateOrderDirty_ = true;
    }
    dirty_ = true;
    if (!updating_) compact();
}

void Scheduler::unscheduleAll() {
    // Mark everything first: compacting per target would shrink targets_
    // under the loop and skip every other target.
    for (Target* t : targets_) {
        for (Timer& timer : t->timers) timer.removed = true;
        if (t->hasUpdate) t->updateRemoved = true;
    }
    updateOrderDirty_ = true;
    dirty_ = true;
    if (!updating_) compact();
}

// Holds back both the timers and the per-frame update. A target without an entry is not remembered
// as paused.
void Scheduler::pauseTarget(const Ref* target) {
    if (Target* t = find(target)) t->paused = true;
}

void Scheduler::resumeTarget(const Ref* target) {
    if (Target* t = find(target)) t->paused = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    Target* t = find(target);
    return t && t->paused;
}

void Scheduler::update(float dt) {
    updating_ = true;
    if (updateOrderDirty_) {
        updateOrder_.clear();
        for (Target* t : targets_)
            if (t->hasUpdate && !t->updateRemoved) updateOrder_.push_back(static_cast<Node*>(t->target));
        // Lower priorities run first; equal ones keep the order in which their entries were added.
        std::stable_sort(updateOrder_.begin(), updateOrder_.end(),
                         [this](Node* a, Node* b) { return find(a)->updatePriority < find(b)->updatePriority; });
        updateOrderDirty_ = false;
    }
    for (size_t i = 0; i < updateOrder_.size(); ++i) {
        // An earlier update may have paused or unscheduled this node, so the entry is checked
        // through the map before the node itself is touched.
        Target* t = find(updateOrder_[i]);
        if (t && !t->paused && t->hasUpdate && !t->updateRemoved) updateOrder_[i]->update(dt);
    }

    // Entries added by callbacks go to the end, past this count, and wait for the next frame.
    size_t count = targets_.size();
    for (size_t ti = 0; ti < count; ++ti) {
        Target* t = targets_[ti];
        if (t->paused) continue;
        // Walks by index because a callback may add timers and move the vector's storage.
        for (size_t i = 0; i < t->timers.size(); ++i) {
            Timer* timer = &t->timers[i];
            if (timer->removed || timer->fresh) continue;
            timer->elapsed += dt;
            bool fire = false;
            if (timer->useDelay) {
                if (timer->elapsed + kEps >= timer->delay) {
                    fire = true;
                    // The excess counts towards the first interval: a delay of 0.5 reached at 0.52
                    // leaves 0.02.
                    timer->elapsed -= timer->delay;
                    timer->useDelay = false;
                }
            } else if (timer->elapsed + kEps >= timer->interval) {
                fire = true;
                // Fires at most once per frame and carries the rest over: an interval of 0.1 and a
                // frame of 0.35 leave 0.25, so the next frame fires again.
                timer->elapsed = timer->interval > 0 ? timer->elapsed - timer->interval : 0;
            }
            if (!fire) continue;
            SEL_SCHEDULE sel = timer->selector;
            // With a repeat of 2, fired is 0, 1 and then 2 at the third firing, which is the last.
            bool last = timer->repeat != kRepeatForever && timer->fired >= timer->repeat;
            ++timer->fired;
            if (last) {
                // Marked before the callback runs, so that the callback can schedule the same
                // selector again as a new timer.
                timer->removed = true;
                dirty_ = true;
            }
            // The callback receives the frame time, not the time since its last firing.
            Ref* target = t->target;
            (target->*sel)(dt);
            // The callback may have added timers (reallocating) or removed
            // this target entirely; re-find it.
            if (find(target) != t) break;
        }
        if (ti >= targets_.size()) break;
    }
    for (Target* t : targets_)
        for (Timer& timer : t->timers) timer.fresh = false;
    updating_ = false;
    compact();
}

// Must not run while update() walks the entries, since it erases from the vectors being walked.
void Scheduler::compact() {
    if (!dirty_) return;
    dirty_ = false;
    for (size_t i = 0; i < targets_.size();) {
        Target* t = targets_[i];
        std::erase_if(t->timers, [](const Timer& x) { return x.removed; });
        if (t->updateRemoved) {
            t->hasUpdate = false;
            t->updateRemoved = false;
        }
        // The index stays put after an erase, because the next entry has moved into this place.
        if (t->timers.empty() && !t->hasUpdate) {
            byTarget_.erase(t->target);
            targets_.erase(targets_.begin() + static_cast<std::ptrdiff_t>(i));
            pool_.push_back(t);
        } else {
            ++i;
        }
    }
}

}  // namespace engine
