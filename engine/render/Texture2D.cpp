#include "engine/render/Texture2D.h"

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

bool everyPixelOpaque(const Image& image) {
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 255) return false;
    return !image.rgba.empty();
}

}  // namespace

Texture2D::~Texture2D() {
    if (handle_ && Director::exists()) Director::instance().renderer().deleteTexture(handle_);
}

bool Texture2D::initWithImage(const Image& image, bool keepImage) {
    if (image.empty()) return false;
    width_ = image.width;
    height_ = image.height;
    opaque_ = everyPixelOpaque(image);
    handle_ = Director::instance().renderer().createTexture(width_, height_, image.rgba.data());
    generation_ = Director::instance().renderer().contextGeneration();
    if (keepImage) kept_ = std::make_unique<Image>(image);
    return handle_ != 0;
}

bool Texture2D::initEmpty(int width, int height) {
    width_ = width;
    height_ = height;
    opaque_ = false;
    handle_ = Director::instance().renderer().createTexture(width, height, nullptr);
    generation_ = Director::instance().renderer().contextGeneration();
    return handle_ != 0;
}

void Texture2D::replacePixels(const Image& image) {
    if (image.width != width_ || image.height != height_) return;
    opaque_ = everyPixelOpaque(image);
    Director::instance().renderer().updateTexture(handle_, width_, height_, image.rgba.data());
    if (kept_) *kept_ = image;
}

void Texture2D::setAliasTexParameters() {
    linear_ = false;
    if (handle_) Director::instance().renderer().setTextureFilter(handle_, false);
}

void Texture2D::setAntiAliasTexParameters() {
    linear_ = true;
    if (handle_) Director::instance().renderer().setTextureFilter(handle_, true);
}

bool Texture2D::reload() {
    auto& r = Director::instance().renderer();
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
