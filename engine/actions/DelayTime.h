/*
 * An interval action that changes nothing on its target and only fills time, so its reverse is
 * simply another delay of equal length.
 */
#pragma once
#include "engine/actions/Action.h"

namespace engine {

// Waits.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration) { return createAutoreleased<DelayTime>(duration); }
    bool init(float duration) { return initWithDuration(duration); }
    DelayTime* clone() const override { return create(duration_); }
    DelayTime* reverse() const override { return create(duration_); }
};

}  // namespace engine
