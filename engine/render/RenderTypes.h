#pragma once
// Plain data shared by the scene graph and the renderers.
#include <cstdint>

#include "engine/base/Color.h"

namespace engine {

// OpenGL blend factors, by their GL values, so that a blend function is
// the same data on every renderer.
namespace blend {
inline constexpr uint32_t kZero = 0;
inline constexpr uint32_t kOne = 1;
inline constexpr uint32_t kSrcColor = 0x0300;
inline constexpr uint32_t kOneMinusSrcColor = 0x0301;
inline constexpr uint32_t kSrcAlpha = 0x0302;
inline constexpr uint32_t kOneMinusSrcAlpha = 0x0303;
inline constexpr uint32_t kDstAlpha = 0x0304;
inline constexpr uint32_t kOneMinusDstAlpha = 0x0305;
inline constexpr uint32_t kDstColor = 0x0306;
inline constexpr uint32_t kOneMinusDstColor = 0x0307;
}  // namespace blend

struct BlendFunc {
    uint32_t src = blend::kSrcAlpha;
    uint32_t dst = blend::kOneMinusSrcAlpha;
    constexpr bool operator==(const BlendFunc&) const = default;
};
// Pictures are kept with straight (not premultiplied) alpha.
inline constexpr BlendFunc kBlendAlpha{blend::kSrcAlpha, blend::kOneMinusSrcAlpha};
inline constexpr BlendFunc kBlendAdditive{blend::kSrcAlpha, blend::kOne};

// One vertex of a textured, coloured quad, in world (design) points.
struct Vertex {
    float x, y;
    float u, v;
    Color4B color;
};

// Corners in the order bottom-left, bottom-right, top-left, top-right.
struct Quad {
    Vertex bl, br, tl, tr;
};

// A vertex of a grid mesh, which may have depth (3D-looking effects).
struct Vertex3 {
    float x, y, z;
    float u, v;
    Color4B color;
};

// The area that drawing has touched, in the target's design points; grows
// with every vertex while a renderer tracks into it.
struct DrawnBounds {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    bool whole = false;  // something was drawn whose extent is not known
    void reset() { *this = DrawnBounds{}; }
    bool empty() const { return !whole && x1 < x0; }
    void add(float x, float y) {
        x0 = x < x0 ? x : x0;
        y0 = y < y0 ? y : y0;
        x1 = x > x1 ? x : x1;
        y1 = y > y1 ? y : y1;
    }
};

}  // namespace engine
