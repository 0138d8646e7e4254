/*
 * Uploads a picture's pixels through the active renderer and makes the GPU texture again once the
 * GL context has changed. The init methods store the alpha coverage, create the handle and note
 * the renderer's context generation; reload compares that generation with the current one to
 * decide whether to upload again. The coverage comes from scanAlpha unless the caller passes one
 * in.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

#include "engine/render/ActiveRenderer.h"
#include "engine/render/Renderer.h"

namespace engine {

// Whether every pixel is opaque (stops at the first that is not), and the
// box of the pixels that show, found from the ends of each row inwards: a
// picture costs what its transparent part costs, not a pass over it all.
AlphaCoverage scanAlpha(const Image& image) {
    const int w = image.width, h = image.height;
    // Starts at the first pixel's alpha byte, so that index i * 4 is the alpha of pixel i.
    const uint8_t* alpha = image.rgba.data() + 3;
    const size_t pixels = static_cast<size_t>(w) * static_cast<size_t>(h);
    AlphaCoverage c;
    c.opaque = pixels > 0;
    for (size_t i = 0; i < pixels && c.opaque; ++i) c.opaque = alpha[i * 4] == 255;
    if (c.opaque) {
        c.visible = {0, 0, w, h};
        return c;
    }
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = alpha + static_cast<size_t>(y) * static_cast<size_t>(w) * 4;
        int first = 0;
        while (first < w && row[static_cast<size_t>(first) * 4] == 0) ++first;
        // Past this check the row has a visible pixel, which is what stops the scan from the right
        // without a bounds test.
        if (first == w) continue;
        int last = w - 1;
        while (row[static_cast<size_t>(last) * 4] == 0) --last;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y;
    }
    // x1 and y1 are inclusive until here: + 2 makes them exclusive and adds the margin. Visible
    // columns 2 to 5 of 8 give 1 to 7. With nothing visible the box keeps its empty default.
    if (x1 >= 0) c.visible = {std::max(0, x0 - 1), std::max(0, y0 - 1), std::min(w, x1 + 2), std::min(h, y1 + 2)};
    return c;
}

Texture2D::~Texture2D() {
    if (Renderer* r = handedOverRenderer(); handle_ && r) r->deleteTexture(handle_);
}

bool Texture2D::initWithImage(const Image& image, bool keepImage, const AlphaCoverage* coverage) {
    if (image.empty()) return false;
    width_ = image.width;
    height_ = image.height;
    setCoverage(coverage ? *coverage : scanAlpha(image));
    handle_ = activeRenderer().createTexture(width_, height_, image.rgba.data());
    generation_ = activeRenderer().contextGeneration();
    if (keepImage) kept_ = std::make_unique<Image>(image);
    return handle_ != 0;
}

bool Texture2D::initEmpty(int width, int height) {
    width_ = width;
    height_ = height;
    opaque_ = false;
    visible_ = {0, 0, width, height};
    handle_ = activeRenderer().createTexture(width, height, nullptr);
    generation_ = activeRenderer().contextGeneration();
    return handle_ != 0;
}

void Texture2D::replacePixels(const Image& image) {
    if (image.width != width_ || image.height != height_) return;
    setCoverage(scanAlpha(image));
    activeRenderer().updateTexture(handle_, width_, height_, image.rgba.data());
    // Keeps the copy in step, or a reload would bring back the old pixels.
    if (kept_) *kept_ = image;
}

void Texture2D::setAliasTexParameters() {
    linear_ = false;
    if (handle_) activeRenderer().setTextureFilter(handle_, false);
}

void Texture2D::setAntiAliasTexParameters() {
    linear_ = true;
    if (handle_) activeRenderer().setTextureFilter(handle_, true);
}

bool Texture2D::reload() {
    auto& r = activeRenderer();
    // Past this line the old handle is overwritten, not deleted: it belonged to the lost context.
    if (handle_ && generation_ == r.contextGeneration()) return true;
    generation_ = r.contextGeneration();
    if (kept_) {
        handle_ = r.createTexture(width_, height_, kept_->rgba.data());
    } else if (!source_.empty()) {
        auto img = Image::load(source_);
        if (!img) return false;
        handle_ = r.createTexture(img->width, img->height, img->rgba.data());
    } else {
        handle_ = r.createTexture(width_, height_, nullptr);
    }
    if (handle_ && !linear_) r.setTextureFilter(handle_, false);
    return handle_ != 0;
}

}  // namespace engine
