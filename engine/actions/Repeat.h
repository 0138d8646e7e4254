#pragma once
// Repetitions. Each round restarts the inner action from the target's
// state at that moment (a move-by keeps going, a move-to starts again from
// where the previous round ended). Round boundaries are computed from the
// repeat's own clock, so a frame that ends one round starts the next with
// the leftover time and nothing drifts, however many rounds pass.
#include "engine/actions/Action.h"

namespace engine {

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return round_ >= times_; }
    void stepTo(double elapsed) override;
    void update(float t) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }
    unsigned getTimes() const { return times_; }

private:
    void driveInner(double local);

    RefPtr<FiniteTimeAction> inner_;
    ActionInterval* interval_ = nullptr;  // inner_ when it has a duration
    double innerDuration_ = 0;
    unsigned times_ = 0;
    unsigned round_ = 0;
    bool innerRunning_ = false;
};

// Repeats an interval action until stopped; never done.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void stepTo(double elapsed) override;
    void update(float) override {}
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<ActionInterval> inner_;
    double roundStart_ = 0;
};

}  // namespace engine
