#pragma once
#include "engine/base/Math.h"
#include "engine/render/RenderTypes.h"

namespace engine {

// A quad covering `local` (node space) transformed to world points, with
// texture coordinates `uv` (origin top left, v down, as textures are
// stored).
inline Quad makeQuad(const AffineTransform& t, const Rect& local, const Rect& uv, Color4B color) {
    float x0 = local.minX(), x1 = local.maxX(), y0 = local.minY(), y1 = local.maxY();
    float u0 = uv.minX(), u1 = uv.maxX(), v0 = uv.minY(), v1 = uv.maxY();
    auto vert = [&](float x, float y, float u, float v) {
        return Vertex{t.a * x + t.c * y + t.tx, t.b * x + t.d * y + t.ty, u, v, color};
    };
    // v0 is the top row of the picture, drawn at the top (y1).
    return Quad{vert(x0, y0, u0, v1), vert(x1, y0, u1, v1), vert(x0, y1, u0, v0), vert(x1, y1, u1, v0)};
}

}  // namespace engine
