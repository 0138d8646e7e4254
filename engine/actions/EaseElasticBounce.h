#pragma once
// Elastic eases (a spring that overshoots and settles, with a period in
// progress units) and bounce eases (a ball dropped on the end). The plain
// EaseElastic and EaseBounce wrappers pass time through unchanged; they
// are the common base of their variants.
#include "engine/actions/Ease.h"
#include "engine/actions/EaseCurves.h"

namespace engine {

class EaseElastic : public ActionEase {
public:
    static EaseElastic* create(ActionInterval* action, float period = ease::kElasticPeriod);
    bool init(ActionInterval* action, float period);
    float getPeriod() const { return period_; }
    void setPeriod(float p) { period_ = p; }
    EaseElastic* clone() const override;
    EaseElastic* reverse() const override;

protected:
    float period_ = ease::kElasticPeriod;
};

class EaseElasticIn : public EaseElastic {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = ease::kElasticPeriod);
    EaseElasticIn* clone() const override;
    EaseElastic* reverse() const override;

protected:
    float curve(float t) const override;
};

class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = ease::kElasticPeriod);
    EaseElasticOut* clone() const override;
    EaseElastic* reverse() const override;

protected:
    float curve(float t) const override;
};

// The in-out spring is longer by default (0.45), and a period of 0 means
// that default.
class EaseElasticInOut : public EaseElastic {
public:
    static EaseElasticInOut* create(ActionInterval* action, float period = ease::kElasticInOutPeriod);
    EaseElasticInOut* clone() const override;
    EaseElasticInOut* reverse() const override;

protected:
    float curve(float t) const override;
};

class EaseBounce : public ActionEase {
public:
    static EaseBounce* create(ActionInterval* action);
    EaseBounce* clone() const override;
    EaseBounce* reverse() const override;
};

class EaseBounceIn : public EaseBounce {
public:
    static EaseBounceIn* create(ActionInterval* action);
    EaseBounceIn* clone() const override;
    EaseBounce* reverse() const override;

protected:
    float curve(float t) const override;
};

class EaseBounceOut : public EaseBounce {
public:
    static EaseBounceOut* create(ActionInterval* action);
    EaseBounceOut* clone() const override;
    EaseBounce* reverse() const override;

protected:
    float curve(float t) const override;
};

class EaseBounceInOut : public EaseBounce {
public:
    static EaseBounceInOut* create(ActionInterval* action);
    EaseBounceInOut* clone() const override;
    EaseBounceInOut* reverse() const override;

protected:
    float curve(float t) const override;
};

}  // namespace engine
