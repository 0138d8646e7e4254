/*
 * Keeps two handler lists sorted by priority and walks them to deliver an event, targeted handlers
 * first, then standard ones with the touches not swallowed. The lists must keep their shape while
 * a dispatch walks them, so adds and removals made meanwhile go to pending_ and are applied when
 * the outermost dispatch ends. dispatchDepth_ tells which case holds and also gives a nested
 * dispatch its own set of remaining touches. A targeted handler's claims link a touch's beginning
 * to its later moves and end.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

void TouchDispatcher::insert(std::vector<Handler>& list, Handler h) {
    // Stops at the first greater priority, so an equal one goes in after its peers: adding 0 to 0,
    // 0, 5 puts it at index 2.
    auto it = std::find_if(list.begin(), list.end(), [&](const Handler& x) { return x.priority > h.priority; });
    list.insert(it, std::move(h));
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* d, int priority, bool swallows) {
    if (!d) return;
    if (dispatchDepth_ > 0) {
        pending_.push_back({true, true, d, priority, swallows});
        return;
    }
    // isRegistered() looks in both lists, so a second add of either sort changes nothing, not even
    // the priority.
    if (isRegistered(d)) return;
    insert(targeted_, Handler{d, priority, swallows, false, {}});
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* d, int priority) {
    if (!d) return;
    if (dispatchDepth_ > 0) {
        pending_.push_back({true, false, d, priority, false});
        return;
    }
    if (isRegistered(d)) return;
    insert(standard_, Handler{d, priority, false, false, {}});
}

void TouchDispatcher::removeDelegate(TouchDelegate* d) {
    if (!d) return;
    if (dispatchDepth_ > 0) {
        // Stop delivering to it at once, but keep the lists intact.
        for (auto& h : targeted_)
            if (h.delegate == d) h.removed = true;
        for (auto& h : standard_)
            if (h.delegate == d) h.removed = true;
        // Queued in order with the adds, so an add requested earlier in the same dispatch is
        // undone when the queue is replayed.
        pending_.push_back({false, false, d, 0, false});
        return;
    }
    std::erase_if(targeted_, [d](const Handler& h) { return h.delegate == d; });
    std::erase_if(standard_, [d](const Handler& h) { return h.delegate == d; });
}

void TouchDispatcher::removeAllDelegates() {
    if (dispatchDepth_ > 0) {
        // At this depth removal flags entries and queues the rest, so the loops can walk the very
        // lists they empty.
        for (auto& h : targeted_) removeDelegate(h.delegate);
        for (auto& h : standard_) removeDelegate(h.delegate);
        return;
    }
    targeted_.clear();
    standard_.clear();
}

bool TouchDispatcher::isRegistered(const TouchDelegate* d) const {
    for (auto& h : targeted_)
        if (h.delegate == d && !h.removed) return true;
    for (auto& h : standard_)
        if (h.delegate == d && !h.removed) return true;
    return false;
}

void TouchDispatcher::applyPending() {
    // The depth is 0 by now, so the calls below change the lists directly, in the order requested:
    // a removal followed by an add leaves the delegate registered.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& p : pending) {
        if (p.add) {
            if (p.targeted)
                addTargetedDelegate(p.delegate, p.priority, p.swallows);
            else
                addStandardDelegate(p.delegate, p.priority);
        } else {
            removeDelegate(p.delegate);
        }
    }
    std::erase_if(targeted_, [](const Handler& h) { return h.removed; });
    std::erase_if(standard_, [](const Handler& h) { return h.removed; });
}

void TouchDispatcher::dispatch(TouchPhase phase, const TouchSet& touches) {
    // Checked on entry only: a handler that turns delivery off does not stop the event under way,
    // while later ones are dropped, not queued.
    if (!enabled_ || touches.empty()) return;
    ++dispatchDepth_;
    Event event;
    // One set per nesting level, kept between dispatches so that a steady
    // stream of moves allocates nothing; a deque keeps outer levels in place.
    if (remaining_.size() < static_cast<size_t>(dispatchDepth_)) remaining_.emplace_back();
    TouchSet& remaining = remaining_[static_cast<size_t>(dispatchDepth_) - 1];
    remaining = touches;

    // Keep every handler's owner alive for the whole dispatch: a handler may
    // replace the scene that holds the others.
    size_t ownersStart = owners_.size();  // dispatches may nest (a handler injecting touches)
    for (auto& h : targeted_)
        if (Ref* o = h.delegate->touchDelegateOwner()) {
            o->retain();
            owners_.push_back(o);
        }
    for (auto& h : standard_)
        if (Ref* o = h.delegate->touchDelegateOwner()) {
            o->retain();
            owners_.push_back(o);
        }

    for (size_t i = 0; i < targeted_.size() && !remaining.empty(); ++i) {
        // Walks the event's own set, because swallowing shrinks remaining during the loop.
        for (Touch* t : touches) {
            Handler& h = targeted_[i];
            // Tested for each touch, since the handler's call for the previous one may have
            // removed it.
            if (h.removed || !remaining.contains(t)) continue;
            bool claimed = false;
            if (phase == TouchPhase::Began) {
                claimed = h.delegate->touchBegan(t, &event);
                auto& cl = targeted_[i].claimed;
                if (claimed && !targeted_[i].removed && std::find(cl.begin(), cl.end(), t) == cl.end()) cl.push_back(t);
            } else {
                auto& cl = targeted_[i].claimed;
                auto it = std::find(cl.begin(), cl.end(), t);
                if (it != cl.end()) {
                    claimed = true;
                    if (phase == TouchPhase::Moved) {
                        h.delegate->touchMoved(t, &event);
                    } else {
                        // The claim goes before the callback, so a dispatch started from there no
                        // longer finds this touch claimed.
                        targeted_[i].claimed.erase(
                            std::find(targeted_[i].claimed.begin(), targeted_[i].claimed.end(), t));
                        if (phase == TouchPhase::Ended)
                            h.delegate->touchEnded(t, &event);
                        else
                            h.delegate->touchCancelled(t, &event);
                    }
                }
            }
            // Swallowing needs a claim: a touch this handler declined goes on to later handlers
            // even if it swallows.
            if (claimed && targeted_[i].swallows) remaining.remove(t);
        }
    }

    if (!remaining.empty()) {
        for (size_t i = 0; i < standard_.size(); ++i) {
            if (standard_[i].removed) continue;
            TouchDelegate* d = standard_[i].delegate;
            switch (phase) {
                case TouchPhase::Began:
                    d->touchesBegan(remaining, &event);
                    break;
                case TouchPhase::Moved:
                    d->touchesMoved(remaining, &event);
                    break;
                case TouchPhase::Ended:
                    d->touchesEnded(remaining, &event);
                    break;
                case TouchPhase::Cancelled:
                    d->touchesCancelled(remaining, &event);
                    break;
            }
        }
    }
    // A nested dispatch leaves the queue alone, since the outer loops still index these lists.
    if (--dispatchDepth_ == 0) applyPending();
    // Released last, as this may destroy handlers called above; this level drops its own tail of
    // owners_ and leaves the outer levels' entries.
    for (size_t i = ownersStart; i < owners_.size(); ++i) owners_[i]->release();
    owners_.resize(ownersStart);
}

}  // namespace engine
