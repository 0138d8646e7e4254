#pragma once
// A picture on the GPU. The texture remembers where its pixels came from
// (a resource name, or an image kept in memory for pictures that have no
// file) so that the cache can re-create it after a lost GL context.
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/platform/Image.h"

namespace engine {

struct TexelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 exclusive
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// What a picture's alpha says about drawing it: whether every pixel is
// opaque, and the texels that can show. Found once per decode; a thread
// that decodes a picture can find it too, off the drawing thread.
struct AlphaCoverage {
    bool opaque = false;
    TexelBox visible;
};
AlphaCoverage scanAlpha(const Image& image);

class Texture2D : public Ref {
public:
    ~Texture2D() override;

    // Uploads `image`; keeps a copy only when `keepImage` (needed to reload
    // pictures that have no file). `coverage`, when given, is the image's
    // scanAlpha, already found.
    bool initWithImage(const Image& image, bool keepImage, const AlphaCoverage* coverage = nullptr);
    bool initEmpty(int width, int height);  // for render targets
    // Re-uploads after a lost context, from `source` or the kept image;
    // does nothing while the texture's context is still the current one.
    bool reload();

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    Size contentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    uint32_t handle() const { return handle_; }
    uint32_t generation() const { return generation_; }
    void replacePixels(const Image& image);  // same size, new content
    // Nearest (aliased) or linear sampling; linear is the default.
    void setAliasTexParameters();
    void setAntiAliasTexParameters();
    bool isLinear() const { return linear_; }
    // Every pixel fully opaque (alpha 255): drawn at full opacity over
    // anything it hides what is under it, so blending can be skipped.
    bool isOpaque() const { return opaque_; }
    // The texels that can show (alpha above 0) with one more on every side,
    // in texels from the top-left corner; the whole picture when its
    // content is not known (render targets). Empty when nothing shows.
    const TexelBox& visibleTexels() const { return visible_; }

    const std::string& source() const { return source_; }
    void setSource(std::string s) { source_ = std::move(s); }
    size_t memoryBytes() const { return static_cast<size_t>(width_) * height_ * 4; }

private:
    int width_ = 0, height_ = 0;
    uint32_t handle_ = 0;
    bool linear_ = true;
    bool opaque_ = false;
    TexelBox visible_;
    void setCoverage(const AlphaCoverage& c) { opaque_ = c.opaque, visible_ = c.visible; }
    uint32_t generation_ = 0;  // the renderer's context generation at upload
    std::string source_;
    std::unique_ptr<Image> kept_;
};

}  // namespace engine
