/*
 * Counts the draw calls a batching renderer would make: quads gather while texture and blend stay
 * the same, and flush() turns a non-empty batch into one call.
 */
#include "engine/render/NullRenderer.h"

#include <cstring>

namespace engine {

void NullRenderer::drawQuads(Texture2D* texture, BlendFunc blend, std::span<const Quad> quads) {
    if (quads.empty()) return;
    // Quads with textures A, A, B give two calls: B's arrival closes the first batch, the next
    // flush the second.
    if (batchQuads_ > 0 && (texture != batchTexture_ || !(blend == batchBlend_))) flush();
    batchTexture_ = texture;
    batchBlend_ = blend;
    addToCount(batchQuads_, quads.size());
    addToCount(stats_.quads, quads.size());
}

void NullRenderer::drawMesh(Texture2D*, BlendFunc, std::span<const Vertex3>, std::span<const uint16_t>, bool) {
    flush();
    ++stats_.drawCalls;
}

void NullRenderer::flush() {
    if (batchQuads_ > 0) ++stats_.drawCalls;
    batchQuads_ = 0;
}

bool NullRenderer::readPixels(int, int, int w, int h, uint8_t* out) {
    std::memset(out, 0, static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    return true;
}

}  // namespace engine
