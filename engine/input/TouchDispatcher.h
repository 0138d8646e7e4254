#pragma once
// Delivers touches to handlers.
//
// One-touch ("targeted") handlers come first, in priority order (lower
// first, ties in order of registration). A handler claims a touch by
// returning true from touchBegan and then receives that touch's moves and
// its end or cancel. A swallowing handler hides the touches it claims from
// every handler after it. Multi-touch ("standard") handlers then receive
// the remaining touches of the event, also by priority.
// Handlers added or removed during a dispatch take effect afterwards.
// While disabled (during scene transitions) no touch is delivered.
#include <deque>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;
    // One-touch handlers.
    virtual bool touchBegan(Touch*, Event*) { return false; }
    virtual void touchMoved(Touch*, Event*) {}
    virtual void touchEnded(Touch*, Event*) {}
    virtual void touchCancelled(Touch*, Event*) {}
    // Multi-touch handlers.
    virtual void touchesBegan(const TouchSet&, Event*) {}
    virtual void touchesMoved(const TouchSet&, Event*) {}
    virtual void touchesEnded(const TouchSet&, Event*) {}
    virtual void touchesCancelled(const TouchSet&, Event*) {}
    // The object to keep alive during a dispatch (the node), if any.
    virtual Ref* touchDelegateOwner() { return nullptr; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class TouchDispatcher {
public:
    void addTargetedDelegate(TouchDelegate* d, int priority, bool swallows);
    void addStandardDelegate(TouchDelegate* d, int priority);
    void removeDelegate(TouchDelegate* d);
    void removeAllDelegates();
    bool isRegistered(const TouchDelegate* d) const;

    void setDispatchEvents(bool enabled) { enabled_ = enabled; }
    bool isDispatchEvents() const { return enabled_; }

    void dispatch(TouchPhase phase, const TouchSet& touches);

private:
    struct Handler {
        TouchDelegate* delegate = nullptr;
        int priority = 0;
        bool swallows = false;
        bool removed = false;
        std::vector<Touch*> claimed;
    };
    struct Pending {
        bool add;
        bool targeted;
        TouchDelegate* delegate;
        int priority;
        bool swallows;
    };
    void insert(std::vector<Handler>& list, Handler h);
    void applyPending();

    std::vector<Handler> targeted_;
    std::vector<Handler> standard_;
    std::vector<Pending> pending_;
    std::deque<TouchSet> remaining_;
    std::vector<Ref*> owners_;
    int dispatchDepth_ = 0;  // a handler may dispatch touches of its own
    bool enabled_ = true;
};

}  // namespace engine
