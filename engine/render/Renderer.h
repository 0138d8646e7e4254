#pragma once
// The renderer interface. The scene graph calls it while visiting; the
// GLES2 renderer draws, the null renderer only counts (unit tests run with
// it, without any GL).
//
// Coordinates: the scene graph hands over vertices already transformed into
// world points of the design area (768 x 1024, y up). The renderer maps
// the design area onto the current target (the window, or a render
// texture of its own size).
//
// Batching: consecutive drawQuads calls with the same texture and blend
// function are merged into one draw call; anything else (a state change,
// a mesh, a target change, flush) ends the batch.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>

#include "engine/base/Math.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Texture2D;
class RenderTarget;

struct RendererStats {
    int drawCalls = 0;
    int quads = 0;
    int frames = 0;
    // Draw calls whose quads all map texels 1:1 onto whole pixels, sampled
    // nearest (the same pixels as linear, and cheaper).
    int exactDraws = 0;
    // Draw calls of opaque pictures at full opacity drawn without blending
    // (the same pixels as blending "over", without reading the target).
    int opaqueDraws = 0;
    // Quads cut to the visible part of their texture, and quads left out
    // because none of their texture shows.
    int trimmedQuads = 0;
    int hiddenQuads = 0;
    // Textured draw calls whose vertices are all white, drawn without the
    // colour (the same pixels as multiplying by white).
    int whiteDraws = 0;
    // Textured draw calls of a large batch whose vertices share one other
    // colour, given once for the draw (the same pixels as per vertex).
    int tintedDraws = 0;
};

// Adds n to a statistics counter that never overflows: a counter that
// reaches the largest int stays there (a game left drawing for days, or a
// stroke of a billion stamps, must not wrap it).
inline void addToCount(int& counter, size_t n) {
    constexpr int kMost = std::numeric_limits<int>::max();
    const size_t room = counter >= 0 ? static_cast<size_t>(kMost - counter) : static_cast<size_t>(kMost);
    counter = n >= room ? kMost : counter + static_cast<int>(n);
}

class Renderer {
public:
    virtual ~Renderer() = default;

    // Size of the framebuffer in pixels and of the design area in points.
    virtual void setViewport(Size framebufferPixels, Size designPoints) = 0;
    virtual void beginFrame(Color4F clear) = 0;
    virtual void endFrame() = 0;
    // Clears the bound target (the window or a render target) to a colour,
    // within the colour mask and the scissor.
    virtual void clear(Color4F color) {}

    // nullptr texture draws plain colour (the vertex colour).
    virtual void drawQuads(Texture2D* texture, BlendFunc blend, std::span<const Quad> quads) = 0;
    // A triangle mesh; `perspective` asks for the 3D projection used by
    // grid effects and 3D-looking transitions (z in points towards the eye).
    virtual void drawMesh(Texture2D* texture, BlendFunc blend, std::span<const Vertex3> vertices,
                          std::span<const uint16_t> indices, bool perspective) = 0;
    virtual void flush() = 0;

    virtual void setColorMask(bool r, bool g, bool b, bool a) = 0;
    // Scissor in design points; nested scissors intersect.
    virtual void pushScissor(const Rect& designRect) = 0;
    virtual void popScissor() = 0;

    // GPU textures from straight-alpha RGBA8 pixels, top row first (as
    // image files store them). Returns a renderer handle, never 0.
    virtual uint32_t createTexture(int width, int height, const uint8_t* rgba) = 0;
    virtual void updateTexture(uint32_t handle, int width, int height, const uint8_t* rgba) = 0;
    virtual void deleteTexture(uint32_t handle) = 0;
    // Linear (smooth) or nearest (aliased) sampling of a texture.
    virtual void setTextureFilter(uint32_t handle, bool linear) {}

    // Render targets (framebuffer objects). While one is bound, drawing goes
    // into its texture, with the design area mapped onto the texture.
    virtual void bindRenderTarget(RenderTarget* target) = 0;  // nullptr: the window
    virtual RenderTarget* boundRenderTarget() const = 0;
    // The target is going away: drop the framebuffer the renderer made for it.
    virtual void releaseRenderTarget(RenderTarget* target) {}

    // Reads the window (or the bound target) back, RGBA8, top row first;
    // (x, y) is the bottom-left corner of the area in the target's pixels.
    virtual bool readPixels(int x, int y, int width, int height, uint8_t* rgbaOut) = 0;

    // Whether frames must be drawn at all. The headless runner draws only
    // when something needs pixels; the null renderer never needs them.
    virtual bool wantsFrames() const { return true; }

    // After a lost GL context, with the new context current: drop every GL
    // object name (they are invalid) and make the renderer's own objects
    // again. Textures come back through TextureCache::reloadAllTextures.
    virtual void contextLost() {}

    virtual bool isNull() const { return false; }
    // Counts lost contexts: a texture made under an older generation has
    // to be uploaded again.
    uint32_t contextGeneration() const { return generation_; }

    // While set, every vertex drawn widens `bounds` (grid captures use it to
    // clear and redraw only what was touched). A renderer that does not
    // track marks the bounds whole. nullptr stops tracking.
    void setBoundsTracker(DrawnBounds* bounds) {
        tracker_ = bounds;
        if (bounds && !tracksBounds()) bounds->whole = true;
    }
    DrawnBounds* boundsTracker() const { return tracker_; }
    virtual bool tracksBounds() const { return false; }

    const RendererStats& stats() const { return stats_; }
    void resetStats() { stats_ = {}; }

protected:
    RendererStats stats_;
    uint32_t generation_ = 0;
    DrawnBounds* tracker_ = nullptr;
    // Unique across renderers, so a texture of a closed window's renderer
    // never looks current to the next one.
    static uint32_t newGeneration() {
        static uint32_t counter = 0;
        return ++counter;
    }
};

}  // namespace engine
