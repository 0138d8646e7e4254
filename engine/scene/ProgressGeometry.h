#pragma once
// Shapes of partly revealed rectangles, shared by the progress timer and
// the progress transitions.
#include <vector>

#include "engine/base/Math.h"

namespace engine {

// The part of `rect` swept by a hand turning from twelve o'clock around
// `centre` through `fraction` of a full turn (clockwise or not), as a
// triangle fan: out[0] is the centre, then points on the rectangle's edge
// in sweep order. Empty for fraction <= 0. `out` is reused (no allocation
// once it has grown).
void radialFan(const Rect& rect, Vec2 centre, float fraction, bool clockwise, std::vector<Vec2>& out);

}  // namespace engine
