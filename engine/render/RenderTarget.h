#pragma once
#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

// What a renderer needs to draw into an off-screen texture. The GLES2
// renderer keeps its framebuffer object behind `handle`.
class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
    virtual uint32_t textureHandle() const = 0;
    // The design points that the target covers, from its bottom-left corner:
    // by default one point per pixel.
    virtual Size pointSize() const { return {static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight())}; }
    uint32_t framebuffer = 0;  // set and owned by the renderer
};

}  // namespace engine
