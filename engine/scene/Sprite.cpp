/*
 * Shows a rectangle of a texture as one quad. The factories make an empty sprite and pass it to an
 * init method; setTextureRect then stores the rectangle and takes the content size from it.
 * Whatever changes the texture also clears the placeholder name, so the name never outlives its
 * placeholder. At draw time the stored rectangle becomes texture coordinates and the content size
 * becomes the quad's extent.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/PicturePlaceholder.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/QuadBuilder.h"

namespace engine {

Sprite* Sprite::create() {
    return createAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    auto* s = create();
    // The result is dropped on purpose of the contract: a failed load still returns a sprite, not
    // null.
    if (s) s->initWithFile(file);
    return s;
}

Sprite* Sprite::createWithTexture(Texture2D* t) {
    auto* s = create();
    if (s && t) s->initWithTexture(t, Rect{0, 0, t->contentSize().width, t->contentSize().height});
    return s;
}

Sprite* Sprite::createWithTexture(Texture2D* t, const Rect& rect) {
    auto* s = create();
    if (s) s->initWithTexture(t, rect);
    return s;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* f) {
    // Null in, null out; createWithSpriteFrameName relies on this for a name the cache does not
    // know.
    if (!f) return nullptr;
    auto* s = create();
    if (s) s->initWithSpriteFrame(f);
    return s;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::instance().spriteFrameByName(name));
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* t = TextureCache::instance().addImage(file);
    if (!t) {
        if (Texture2D* stand = PicturePlaceholder::textureFor(file)) {
            initWithTexture(stand, Rect{0, 0, stand->contentSize().width, stand->contentSize().height});
            // Must follow initWithTexture, which clears the name.
            standsFor_ = file;
        }
        return false;
    }
    return initWithTexture(t, Rect{0, 0, t->contentSize().width, t->contentSize().height});
}

bool Sprite::initWithTexture(Texture2D* t, const Rect& rect) {
    if (!t) return false;
    texture_ = t;
    standsFor_.clear();
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* f) {
    if (!f) return false;
    setDisplayFrame(f);
    return true;
}

void Sprite::setTexture(Texture2D* t) {
    // Read before the assignment below, which would hide whether the sprite was empty.
    bool hadTexture = static_cast<bool>(texture_);
    texture_ = t;
    standsFor_.clear();
    if (!hadTexture && t) setTextureRect(Rect{0, 0, t->contentSize().width, t->contentSize().height});
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setDisplayFrame(SpriteFrame* f) {
    if (!f) return;
    texture_ = f->getTexture();
    standsFor_.clear();
    setTextureRect(f->getRect());
}

bool Sprite::isFrameDisplayed(SpriteFrame* f) const {
    // Compares texture and rectangle, not the frame object, so two frames cut from the same place
    // count as equal.
    return f && f->getTexture() == texture_.get() && f->getRect() == rect_;
}

SpriteFrame* Sprite::displayFrame() const {
    return texture_ ? SpriteFrame::create(texture_.get(), rect_) : nullptr;
}

// Needs a texture: draw checks for one before calling, and other callers must do the same.
Quad Sprite::makeWorldQuad(const AffineTransform& world) const {
    float tw = static_cast<float>(texture_->pixelWidth()), th = static_cast<float>(texture_->pixelHeight());
    float u0 = rect_.minX() / tw, u1 = rect_.maxX() / tw, v0 = rect_.minY() / th, v1 = rect_.maxY() / th;
    // Swapped edges mirror the picture without moving the quad. With a 256 pixel wide texture, x
    // 32 and width 64 give u 0.125 to 0.375; flipped, u starts at 0.375 with width -0.25.
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    return makeQuad(world, Rect{0, 0, contentSize_.width, contentSize_.height}, Rect{u0, v0, u1 - u0, v1 - v0},
                    Color4B{color_.r, color_.g, color_.b, opacity_});
}

void Sprite::draw(Renderer& r, const AffineTransform& world) {
    if (!texture_ || contentSize_.width <= 0 || contentSize_.height <= 0) return;
    // After a lost GL context the cache reloads what it holds; a texture
    // that left the cache while this sprite still shows it comes back here.
    if (texture_->generation() != r.contextGeneration()) texture_->reload();
    Quad q = makeWorldQuad(world);
    r.drawQuads(texture_.get(), blend_, {&q, 1});
}

}  // namespace engine
