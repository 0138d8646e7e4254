#pragma once
// Frame-by-frame animations of the phases, played through
// QorFrameAnimation: the picture names in order, `delay` seconds each.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/actions/Action.h"

namespace kit {

// Plays the pictures once (delay × count seconds).
engine::ActionInterval* playFrames(float delay, std::initializer_list<std::string> names);
// The same for a list of names made at run time.
engine::ActionInterval* playFrames(float delay, const std::vector<std::string>& names);
// Plays them over and over.
engine::Action* loopFrames(float delay, std::initializer_list<std::string> names);

}  // namespace kit
