// The GLES2 renderer's textures, render targets and read-back.
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/gles2/GLES2Renderer.h"

namespace engine {

// A null rgba reserves the storage with undefined contents. The direct bind is recorded in
// currentTexture_ to keep bindTexture's cache true.
uint32_t GLES2Renderer::createTexture(int w, int h, const uint8_t* rgba) {
    flush();
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // ES 2.0 samples textures whose sides are not powers of two only with clamped edges and no
    // mipmap filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    currentTexture_ = tex;
    // Names are chosen by the driver; the limit keeps the table, one byte per name, within 1 MiB.
    if (tex < (1u << 20)) {
        if (tex >= sampling_.size()) sampling_.resize(tex + 1, 0);
        // GL may hand out a deleted name again, and its old flags must not carry over.
        sampling_[tex] = 0;
    }
    return tex;
}

void GLES2Renderer::updateTexture(uint32_t handle, int w, int h, const uint8_t* rgba) {
    if (!handle || !rgba) return;
    // Queued quads must be drawn with the old pixels.
    flush();
    bindTexture(handle);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void GLES2Renderer::deleteTexture(uint32_t handle) {
    if (!handle) return;
    if (handle == batchTexName_) flush();
    // GL unbinds a deleted texture. If its name were reused, a stale cache would make bindTexture
    // skip a needed bind.
    if (handle == currentTexture_) currentTexture_ = 0;
    GLuint t = handle;
    glDeleteTextures(1, &t);
}

void GLES2Renderer::setTextureFilter(uint32_t handle, bool linear) {
    if (!handle) return;
    flush();
    bindTexture(handle);
    GLint f = linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    // Records both the wish and the state, so applySampling restores the right filter after an
    // exact batch.
    if (handle < sampling_.size()) sampling_[handle] = linear ? 0 : kWantsNearest | kSampledNearest;
}

// The framebuffer is made on first use and kept until release or context loss.
void GLES2Renderer::bindRenderTarget(RenderTarget* t) {
    flush();
    if (t && !t->framebuffer) {
        GLuint fbo = 0;
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t->textureHandle(), 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            log("GLES2: render target of %d x %d pixels is not usable", t->pixelWidth(), t->pixelHeight());
            glDeleteFramebuffers(1, &fbo);
            fbo = 0;
        }
        t->framebuffer = fbo;
        if (fbo) targets_.insert(t);
    }
    if (t && !t->framebuffer) t = nullptr;  // draw to the window rather than nowhere
    glBindFramebuffer(GL_FRAMEBUFFER, t ? t->framebuffer : 0);
    target_ = t;
    applyTarget();
}

void GLES2Renderer::releaseRenderTarget(RenderTarget* t) {
    if (!t) return;
    // Comes first: it flushes quads meant for this target while its framebuffer still exists.
    if (target_ == t) bindRenderTarget(nullptr);
    targetScissors_.erase(t);
    if (targets_.erase(t) && t->framebuffer) glDeleteFramebuffers(1, &t->framebuffer);
    t->framebuffer = 0;
}

bool GLES2Renderer::readPixels(int x, int y, int w, int h, uint8_t* out) {
    if (w <= 0 || h <= 0 || !out) return false;
    flush();
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out);
    if (glGetError() != GL_NO_ERROR) return false;
    // GL gives the bottom row first; callers want the top row first.
    const size_t row = static_cast<size_t>(w) * 4;
    // With 5 rows, 0 swaps with 4 and 1 with 3; the middle row stays.
    for (int i = 0; i < h / 2; ++i) {
        uint8_t* a = out + static_cast<size_t>(i) * row;
        std::swap_ranges(a, a + row, out + static_cast<size_t>(h - 1 - i) * row);
    }
    return true;
}

}  // namespace engine
