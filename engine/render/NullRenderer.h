/*
 * Stands in for a drawing renderer and keeps only counts, texture handles and the bound target.
 * Whatever would break a batch, such as a colour mask, a scissor or another target, goes through
 * flush(), so the draw-call count follows the order of calls. endFrame() closes the last batch;
 * without it those quads would be missing from the count.
 */
#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Draws nothing; counts quads and batches like a real renderer would, so
// tests can check batching and visiting without GL.
class NullRenderer : public Renderer {
public:
    void setViewport(Size, Size) override {}
    void beginFrame(Color4F) override { ++stats_.frames; }
    void endFrame() override { flush(); }
    void drawQuads(Texture2D* texture, BlendFunc blend, std::span<const Quad> quads) override;
    void drawMesh(Texture2D*, BlendFunc, std::span<const Vertex3>, std::span<const uint16_t>, bool) override;
    void flush() override;
    void setColorMask(bool, bool, bool, bool) override { flush(); }
    void pushScissor(const Rect&) override { flush(); }
    void popScissor() override { flush(); }
    // Handles count up from 1 and are not reused after deleteTexture().
    uint32_t createTexture(int, int, const uint8_t*) override { return nextHandle_++; }
    void updateTexture(uint32_t, int, int, const uint8_t*) override {}
    void deleteTexture(uint32_t) override {}
    void bindRenderTarget(RenderTarget* t) override {
        flush();
        bound_ = t;
    }
    // Forgets a target that is going away, so that boundRenderTarget() does not return a dangling
    // pointer.
    void releaseRenderTarget(RenderTarget* t) override {
        if (bound_ == t) bound_ = nullptr;
    }
    RenderTarget* boundRenderTarget() const override { return bound_; }
    bool readPixels(int, int, int w, int h, uint8_t* out) override;
    bool wantsFrames() const override { return false; }
    bool isNull() const override { return true; }

private:
    // Meaningful only while batchQuads_ is above 0; flush() leaves the old texture and blend here.
    Texture2D* batchTexture_ = nullptr;
    BlendFunc batchBlend_{};
    int batchQuads_ = 0;
    uint32_t nextHandle_ = 1;
    RenderTarget* bound_ = nullptr;
};

}  // namespace engine
