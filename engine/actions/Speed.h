#pragma once
// Time changers: Speed runs an action faster or slower (the rate may be
// changed while it runs); ReverseTime plays an action backwards.
#include "engine/actions/Action.h"

namespace engine {

class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);
    bool init(ActionInterval* action, float speed);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return inner_->isDone(); }
    void step(double dt) override;
    Speed* clone() const override;
    float getSpeed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }
    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<ActionInterval> inner_;
    float speed_ = 1;
};

class ReverseTime : public ActionInterval {
public:
    static ReverseTime* create(FiniteTimeAction* action);
    bool init(FiniteTimeAction* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ReverseTime* clone() const override;
    FiniteTimeAction* reverse() const override { return inner_->clone(); }

private:
    RefPtr<FiniteTimeAction> inner_;
};

}  // namespace engine
