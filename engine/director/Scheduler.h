#pragma once
// Timers per target and selector, and per-frame updates.
//
// - A timer fires when its delay (first time) or interval has elapsed; an
//   interval of 0 fires every frame. `repeat` counts the firings after the
//   first; kRepeatForever never ends.
// - Scheduling a selector that is already scheduled for the target only
//   changes its interval: a pending one-shot keeps its due time.
// - Paused targets' timers do not advance.
// - Unscheduling from inside a callback (itself or others) is safe;
//   timers scheduled during an update first advance on the next frame.
// Targets are not retained; a node unschedules itself on clean-up and when
// it is destroyed.
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/base/Selectors.h"

namespace engine {

class Ref;
class Node;

class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay, bool paused);
    void unschedule(SEL_SCHEDULE selector, Ref* target);
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;
    void scheduleUpdate(Node* target, int priority, bool paused);
    void unscheduleUpdate(Node* target);
    void unscheduleAllForTarget(const Ref* target);
    void unscheduleAll();
    void pauseTarget(const Ref* target);
    void resumeTarget(const Ref* target);
    bool isTargetPaused(const Ref* target) const;
    // Number of timers of the target (for tests and reports).
    std::size_t timerCount(const Ref* target) const;

    void update(float dt);

private:
    struct Timer {
        SEL_SCHEDULE selector = nullptr;
        double interval = 0;
        double delay = 0;
        double elapsed = 0;
        unsigned repeat = 0;
        unsigned fired = 0;
        bool useDelay = false;
        bool removed = false;
        bool fresh = false;  // added during the current update
    };
    struct Target {
        Ref* target = nullptr;
        std::vector<Timer> timers;
        bool paused = false;
        bool hasUpdate = false;
        int updatePriority = 0;
        bool updateRemoved = false;
    };
    Target* find(const Ref* target) const;
    Target& findOrAdd(Ref* target, bool paused);
    void compact();

    std::vector<Target*> targets_;
    std::unordered_map<const Ref*, Target*> byTarget_;
    std::vector<Target*> pool_;
    std::vector<Node*> updateOrder_;  // targets with a per-frame update, by priority
    bool updating_ = false;
    bool dirty_ = false;
    bool updateOrderDirty_ = false;
};

}  // namespace engine
