#pragma once
// Easing wrappers: run an interval action with its progress reshaped by a
// curve (see EaseCurves.h). The wrapper lasts as long as the action.
#include "engine/actions/Action.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    // The shaped progress; the plain wrapper passes time through.
    virtual float curve(float t) const { return t; }
    // The inner action reversed, or nullptr.
    ActionInterval* reversedInner() const;

    RefPtr<ActionInterval> inner_;
};

class EaseRateAction : public ActionEase {
public:
    bool init(ActionInterval* action, float rate);
    float getRate() const { return rate_; }
    void setRate(float r) { rate_ = r; }

protected:
    float rate_ = 2;
};

class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;
    EaseIn* reverse() const override;

protected:
    float curve(float t) const override;
};

class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;
    EaseOut* reverse() const override;

protected:
    float curve(float t) const override;
};

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    EaseInOut* clone() const override;
    EaseInOut* reverse() const override;

protected:
    float curve(float t) const override;
};

// Back eases overshoot by 1.70158 (about 10 %): pulling back before
// leaving, or going past the end and settling.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    EaseBackIn* clone() const override;
    ActionEase* reverse() const override;

protected:
    float curve(float t) const override;
};

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    EaseBackOut* clone() const override;
    ActionEase* reverse() const override;

protected:
    float curve(float t) const override;
};

class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);
    EaseBackInOut* clone() const override;
    EaseBackInOut* reverse() const override;

protected:
    float curve(float t) const override;
};

}  // namespace engine
