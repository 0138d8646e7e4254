#pragma once
// The parts of a composite action (sequence, spawn, repeat) and how they
// are driven. Internal to engine/actions.
#include <vector>

#include "engine/actions/Action.h"

namespace engine::detail {

struct Part {
    RefPtr<FiniteTimeAction> action;
    ActionInterval* interval = nullptr;  // the same action when it has a duration
    double begin = 0;                    // seconds after the composite's start
    double duration = 0;

    Part(FiniteTimeAction* a, double beginAt)
        : action(a), interval(dynamic_cast<ActionInterval*>(a)), begin(beginAt), duration(a->getDuration()) {}
};

// Moves a started part to `local` seconds after its start: an interval
// through stepTo, an instant by its one step (only once).
inline void drive(const Part& p, double local) {
    if (p.interval)
        p.interval->stepTo(local);
    else if (!p.action->isDone())
        p.action->step(0);
}

// Sets a started part to progress t (the path of easing wrappers).
inline void driveProgress(const Part& p, float t) {
    if (p.interval)
        p.interval->update(t);
    else if (!p.action->isDone())
        p.action->step(0);
}

// Clones of the parts' actions, or nothing when one cannot be cloned.
inline std::vector<FiniteTimeAction*> cloneActions(const std::vector<Part>& parts) {
    std::vector<FiniteTimeAction*> out;
    out.reserve(parts.size());
    for (const Part& p : parts) out.push_back(p.action->clone());
    return out;
}

}  // namespace engine::detail
