#pragma once
// A finger on the screen. Locations in view space are design points with y
// growing downwards (as windows report them); getLocation() gives the
// engine's y-up coordinates.
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Touch : public Ref {
public:
    int getId() const { return id_; }
    Vec2 getLocationInView() const { return point_; }
    Vec2 getPreviousLocationInView() const { return previous_; }
    Vec2 getStartLocationInView() const { return start_; }
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;

    void setTouchInfo(int id, Vec2 viewPoint) {
        id_ = id;
        previous_ = point_;
        point_ = viewPoint;
    }
    void start(int id, Vec2 viewPoint) {
        id_ = id;
        start_ = previous_ = point_ = viewPoint;
    }

private:
    int id_ = 0;
    Vec2 point_, previous_, start_;
};

// The touches of one event, in the order they were reported.
class TouchSet {
public:
    using const_iterator = std::vector<Touch*>::const_iterator;
    void add(Touch* t) { touches_.push_back(t); }
    void remove(Touch* t) { std::erase(touches_, t); }
    bool contains(const Touch* t) const {
        for (Touch* x : touches_)
            if (x == t) return true;
        return false;
    }
    Touch* anyObject() const { return touches_.empty() ? nullptr : touches_.front(); }
    size_t count() const { return touches_.size(); }
    bool empty() const { return touches_.empty(); }
    void clear() { touches_.clear(); }
    const_iterator begin() const { return touches_.begin(); }
    const_iterator end() const { return touches_.end(); }
    Touch* operator[](size_t i) const { return touches_[i]; }

private:
    std::vector<Touch*> touches_;
};

// Placeholder for the event that accompanies touches.
class Event {};

}  // namespace engine
