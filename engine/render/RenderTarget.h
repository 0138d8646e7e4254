#pragma once
#include <cstdint>

namespace engine {

// What a renderer needs to draw into an off-screen texture. The GLES2
// renderer keeps its framebuffer object behind `handle`.
class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
    virtual uint32_t textureHandle() const = 0;
    uint32_t framebuffer = 0;  // set and owned by the renderer
};

}  // namespace engine
