/*
 * Lets nodes be drawn into a texture, shows that texture through a sprite, and reads it back as an
 * image. Everything that touches the pixels binds this object as the renderer's target and
 * afterwards puts back the target that was bound before, so it can be used in the middle of other
 * drawing. Two notifications save the pixels on the way to the background and restore them on
 * return if the GL context was replaced.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
    return createAutoreleased<RenderTexture>(width, height);
}

bool RenderTexture::initWithWidthAndHeight(int w, int h) {
    if (!Node::init() || w <= 0 || h <= 0) return false;
    width_ = w;
    height_ = h;
    texture_ = RefPtr<Texture2D>::adopt(new Texture2D());
    if (!texture_->initEmpty(w, h)) return false;
    sprite_ = Sprite::createWithTexture(texture_.get());
    sprite_->setFlipY(true);
    sprite_->setBlendFunc({blend::kOne, blend::kOneMinusSrcAlpha});
    clear(0, 0, 0, 0);  // a new GL texture holds whatever the memory held
    auto& nc = NotificationCenter::instance();
    // The callbacks hold a bare this, so the destructor must remove them. They are added last,
    // when the texture and sprite they rely on exist.
    nc.addObserver(kEventComeToBackground, this, [this] { saveContent(); });
    nc.addObserver(kEventComeToForeground, this, [this] { restoreContent(); });
    return true;
}

RenderTexture::~RenderTexture() {
    NotificationCenter::instance().removeObserver(this);
    if (Director::exists()) Director::instance().renderer().releaseRenderTarget(this);
}

// A second begin() before end() does nothing; otherwise previous_ would become this very target
// and the outer one would be lost. The first end() therefore closes the drawing. Different render
// textures can nest if they are ended in reverse order.
void RenderTexture::begin() {
    if (drawing_) return;
    Renderer& r = Director::instance().renderer();
    previous_ = r.boundRenderTarget();
    r.bindRenderTarget(this);
    drawing_ = true;
}

void RenderTexture::beginWithClear(float red, float green, float blue, float alpha) {
    begin();
    Director::instance().renderer().clear(Color4F{red, green, blue, alpha});
}

void RenderTexture::end() {
    if (!drawing_) return;
    Director::instance().renderer().bindRenderTarget(previous_);
    previous_ = nullptr;
    drawing_ = false;
}

void RenderTexture::clear(float red, float green, float blue, float alpha) {
    // Inside an open begin() the drawing stays open after the clear; otherwise the target is bound
    // for the clear alone.
    bool wasDrawing = drawing_;
    beginWithClear(red, green, blue, alpha);
    if (!wasDrawing) end();
}

void RenderTexture::drawNode(Node* node) {
    if (node) node->visit(Director::instance().renderer(), AffineTransform::identity());
}

void RenderTexture::visit(Renderer& r, const AffineTransform& parentToWorld) {
    if (!visible_) return;
    AffineTransform world = parentToWorld * nodeToParentTransform();
    sortAllChildren();
    visitChildren(r, world, true);
    // The sprite is not in the child list, so it is visited by hand, between the two passes over
    // the children.
    sprite_->visit(r, world);
    visitChildren(r, world, false);
}

std::optional<Image> RenderTexture::newImage() const {
    // With the null renderer this is a transparent picture of the right size.
    Renderer& r = Director::instance().renderer();
    if (!texture_) return std::nullopt;
    Image img;
    img.width = width_;
    img.height = height_;
    img.rgba.resize(static_cast<size_t>(width_) * height_ * 4);
    RenderTarget* prev = r.boundRenderTarget();
    auto* self = const_cast<RenderTexture*>(this);
    r.bindRenderTarget(self);
    // Reads only if the binding took effect, since the pixels would otherwise come from another
    // target. The old target is put back before a failure is returned.
    bool ok = r.boundRenderTarget() == self && r.readPixels(0, 0, width_, height_, img.rgba.data());
    r.bindRenderTarget(prev);
    if (!ok) return std::nullopt;
    unpremultiply(img);
    return img;
}

bool RenderTexture::saveToFile(const std::string& name, ImageFormat format) const {
    std::string path = FileUtils::instance().writablePath() + name;
    auto img = newImage();
    // This text is logged when newImage() gives nothing; savePng() can replace it with its own
    // reason.
    std::string error = "no pixels to read";
    if (img && img->savePng(path, format == ImageFormat::RGBA, &error)) return true;
    log("RenderTexture: cannot save \"%s\": %s", path, error);
    return false;
}

void RenderTexture::saveContent() {
    Renderer& r = Director::instance().renderer();
    if (r.isNull()) return;
    saved_.resize(static_cast<size_t>(width_) * height_ * 4);
    RenderTarget* prev = r.boundRenderTarget();
    r.bindRenderTarget(this);
    // A failed read leaves saved_ empty, which restoreContent() detects by its size and answers
    // with a transparent clear. The bytes stay premultiplied because they go back into the
    // texture, not into a file.
    if (!r.readPixels(0, 0, width_, height_, saved_.data())) saved_.clear();
    r.bindRenderTarget(prev);
}

void RenderTexture::restoreContent() {
    Renderer& r = Director::instance().renderer();
    if (!texture_ || r.isNull()) return;
    // An equal generation means the texture outlived the background, so its content is left alone
    // and only the saved copy is dropped.
    if (texture_->generation() != r.contextGeneration()) {
        texture_->reload();
        // A new GL texture: the old framebuffer (if any) was lost with it.
        framebuffer = 0;
        if (saved_.size() == static_cast<size_t>(width_) * height_ * 4) {
            // readPixels gave the top row first; the texture keeps GL's order.
            Image flipped;
            flipped.width = width_;
            flipped.height = height_;
            flipped.rgba.resize(saved_.size());
            const size_t row = static_cast<size_t>(width_) * 4;
            // Rows are copied in reverse: with a height of 3, row 0 of the upload is saved row 2.
            for (int y = 0; y < height_; ++y)
                std::copy_n(&saved_[static_cast<size_t>(height_ - 1 - y) * row], row,
                            &flipped.rgba[static_cast<size_t>(y) * row]);
            r.updateTexture(texture_->handle(), width_, height_, flipped.rgba.data());
        } else {
            clear(0, 0, 0, 0);
        }
    }
    saved_.clear();
    // clear() alone would keep the memory: 4 MB for a texture of 1024 x 1024.
    saved_.shrink_to_fit();
}

void unpremultiply(Image& image) {
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        unsigned a = image.rgba[i + 3];
        // Alpha 0 cannot be divided by, and at 255 both forms are equal.
        if (a == 0 || a == 255) continue;
        for (int c = 0; c < 3; ++c) {
            // Adding half of alpha rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
            // 128. A colour above its alpha would pass 255, hence the cap below.
            unsigned v = (image.rgba[i + c] * 255u + a / 2) / a;
            image.rgba[i + static_cast<size_t>(c)] = static_cast<uint8_t>(v > 255 ? 255 : v);
        }
    }
}

}  // namespace engine
