#pragma once
// QorFrameAnimation: a frame-by-frame animation from a list of picture
// names (QorString elements), played once; wrap it in a repeat-forever
// for a loop.
#include "engine/actions/Action.h"

class QorArray;

struct QorFrameAnimation {
    // One frame per name, `delay` seconds each: the action lasts
    // delay × count.
    static engine::ActionInterval* applyFrame(float delay, QorArray* names);
};
