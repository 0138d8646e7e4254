#pragma once
// The base of every action.
//
// Timing: an interval action accumulates the frame time it is stepped
// with, starting with the first step after it was run, and is done on the
// step where its elapsed time reaches its duration (within a microsecond,
// so that sums of 1/60 s frames land exactly). Instant actions act on
// their first step. Actions are copied with clone() so that one built
// action can be run on many nodes.
#include "engine/base/Ref.h"

namespace engine {

class Node;

inline constexpr int kActionTagInvalid = -1;
inline constexpr double kActionTimeEpsilon = 1e-6;

class Action : public Ref {
public:
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual bool isDone() const { return true; }
    // Advances by `dt` seconds.
    virtual void step(float dt) {}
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
    bool initWithDuration(float d);
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float dt) override;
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
    void step(float) override {
        update(1.0f);
        done_ = true;
    }
    ActionInstant* clone() const override = 0;

private:
    bool done_ = false;
};

}  // namespace engine
