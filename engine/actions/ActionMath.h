#pragma once
// Small helpers shared by the interval actions.
#include <algorithm>
#include <cstdint>

#include "engine/base/Math.h"

namespace engine::detail {

// a + (b - a)·t that lands exactly on b at t = 1, so a sequence of moves
// reaches each target exactly at its boundary. Values of t outside 0..1
// (overshooting eases) extrapolate.
inline float lerpExact(float a, float b, float t) {
    return t == 1.0f ? b : a + (b - a) * t;
}
inline Vec2 lerpExact(Vec2 a, Vec2 b, float t) {
    return {lerpExact(a.x, b.x, t), lerpExact(a.y, b.y, t)};
}

// Opacity bytes are truncated, as the engine has always done for fades.
inline uint8_t opacityByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

}  // namespace engine::detail
