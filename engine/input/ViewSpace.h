#pragma once
// The height of the design area, which turns a window point (y growing
// downwards) into the engine's y-up point. The director hands it over
// whenever the design size changes, so touches need not reach up to it.
#include "engine/base/Math.h"

namespace engine {

void setViewDesignHeight(float height);
float viewDesignHeight();
inline Vec2 viewToGL(Vec2 view) {
    return {view.x, viewDesignHeight() - view.y};
}

}  // namespace engine
