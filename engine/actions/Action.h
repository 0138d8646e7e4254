#pragma once
// The base of every action.
//
// Timing: an interval action accumulates the frame time it is stepped
// with, starting with the first step after it was run, and is done on the
// step where its elapsed time reaches its duration (within a microsecond,
// so that sums of 1/60 s frames land exactly; a time within a microsecond
// of the start counts as the start). Instant actions act on
// their first step. Actions are copied with clone() so that one built
// action can be run on many nodes.
//
// Composite actions (sequences, spawns, repeats) keep one clock in double
// precision and move their parts to `clock - part start` with stepTo(), so
// a frame that crosses the end of one part carries its leftover time into
// the next, and nothing drifts however long they run. update(t) is still
// implemented by every action, for easing wrappers that reshape time.
#include "engine/base/Ref.h"

namespace engine {

class Node;

inline constexpr int kActionTagInvalid = -1;
inline constexpr double kActionTimeEpsilon = 1e-6;

class Action : public Ref {
public:
    // A plain action that does nothing and is done on its first step.
    static Action* create();
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual bool isDone() const { return true; }
    // Advances by `dt` seconds (double: frame times of 1/60 s add up
    // without the drift a float step would bring).
    virtual void step(double dt) {}
    // Sets the state at progress t (0..1).
    virtual void update(float t) {}
    // A new action with the same parameters, autoreleased.
    virtual Action* clone() const = 0;

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTarget(Node* t) { target_ = t; }
    int getTag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kActionTagInvalid;
};

// An action with a duration.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    // The action that undoes this one, autoreleased; nullptr when none.
    virtual FiniteTimeAction* reverse() const { return nullptr; }
    FiniteTimeAction* clone() const override = 0;

protected:
    float duration_ = 0;
};

class ActionInterval : public FiniteTimeAction {
public:
    // A plain interval that only lasts its duration.
    static ActionInterval* create(float duration);
    bool initWithDuration(float d);
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(double dt) override { stepTo(elapsed_ + dt); }
    // Moves the action to `elapsed` seconds after its start (monotonic in
    // the normal course; composites override it to drive their parts).
    virtual void stepTo(double elapsed);
    double getElapsed() const { return elapsed_; }
    ActionInterval* clone() const override = 0;

protected:
    double elapsed_ = 0;
};

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        done_ = false;
    }
    void step(double) override {
        update(1.0f);
        done_ = true;
    }
    ActionInstant* clone() const override = 0;

private:
    bool done_ = false;
};

}  // namespace engine
