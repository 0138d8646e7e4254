#pragma once
// The animations the menus share: the squash-and-stretch of a pressed or
// idle button, and the liquid wobble of the main menu's title and animals.
#include "engine/actions/Action.h"
#include "engine/base/Math.h"

namespace MenuAnimations {

// Scale-to (k·1.3, k), (k, k·1.3), (k·1.1, k), (k, k·1.1), 0.1 s each, then
// a pause of `pause` seconds. Runs once; wrap it for a loop.
engine::ActionInterval* squash(float pause);

// Forever: a liquid grid effect of 1.0 s (grid 20 by 10, 5 waves,
// amplitude 5), then a 3.0 s rest.
engine::ActionInterval* liquidForever();

// Move-to the point (in points) over `duration` with back-out easing.
engine::ActionInterval* dropTo(float duration, engine::Vec2 point);

}  // namespace MenuAnimations
