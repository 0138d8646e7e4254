#pragma once
// Trimming a textured quad to the part of its texture that can show.
//
// Where a texture is fully transparent, blending with the source alpha as
// the source factor (over, or additive) leaves the target as it was, so
// those pixels need not be drawn at all. A sprite's picture often has wide
// transparent borders; on a software rasteriser they cost as much as
// visible pixels.
#include "engine/render/RenderTypes.h"

namespace engine {

// The visible part of the texture, in texture coordinates (0..1, v = 0 at
// the top row, as the texture's rows are uploaded).
struct UvBox {
    float u0, v0, u1, v1;
};

enum class Trim {
    Whole,   // `out` is the quad as it was
    Part,    // `out` is the part of the quad that maps into the box
    Nothing  // no pixel of the quad maps into the box
};

// Quads whose texture coordinates are not axis-aligned, whose corners are
// not a parallelogram or whose corners differ in colour are kept whole.
Trim trimToVisible(const Quad& quad, const UvBox& visible, Quad& out);

}  // namespace engine
