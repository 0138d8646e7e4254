/*
 * Builds autoreleased sprites from a file or a sprite frame and swaps the texture of existing
 * ones. The file creators load into an object that createEmpty has already made, so a failed load
 * still leaves something to place and add. The two change methods take their texture from the
 * shared TextureCache and touch the sprite only once it is found.
 */
#include "toolkit/QorImage.h"

#include "engine/base/Format.h"
#include "engine/render/TextureCache.h"
#include "toolkit/QorAssert.h"

namespace {
constexpr const char* kSource = "jni/../../Classes/QorImage";
}

QorImage* QorImage::createEmpty() {
    return engine::createAutoreleased<QorImage>();
}

QorImage* QorImage::imageAdd(const std::string& file) {
    QorImage* image = createEmpty();
    image->initWithFile(file);  // stays empty when the file cannot be loaded
    return image;
}

QorImage* QorImage::imageAdd(engine::Node* parent, const std::string& file) {
    QorImage* image = imageAdd(file);
    if (parent) parent->addChild(image);
    return image;
}

QorImage* QorImage::imageAdd(engine::Node* parent, const std::string& file, float x, float y) {
    QorImage* image = imageAdd(file);
    image->setPosition(x, y);
    if (parent) parent->addChild(image);
    return image;
}

QorImage* QorImage::imageAddWithSpriteFrame(engine::SpriteFrame* frame) {
    if (!frame) return nullptr;
    QorImage* image = createEmpty();
    image->initWithSpriteFrame(frame);
    return image;
}

QorImage* QorImage::imageAddWithSpriteFrameName(const std::string& name) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().spriteFrameByName(name);
    QOR_ASSERT(frame != nullptr, kSource, engine::format("Invalid spriteFrameName: %s", name));
    // Needed when the assertion lets execution go on: imageAddWithSpriteFrame would turn the null
    // frame into a null picture.
    if (!frame) return createEmpty();
    return imageAddWithSpriteFrame(frame);
}

void QorImage::imageChange(const std::string& file) {
    engine::Texture2D* texture = engine::TextureCache::instance().addImage(file);
    if (texture) setTexture(texture);
}

void QorImage::imageChangeWhole(const std::string& file) {
    engine::Texture2D* texture = engine::TextureCache::instance().addImage(file);
    if (!texture) return;
    setTexture(texture);
    // setTexture alone keeps the old rectangle: after a 100x50 picture, a 200x80 file would show
    // only a 100x50 part.
    setTextureRect(engine::Rect{0, 0, texture->contentSize().width, texture->contentSize().height});
}

void QorImage::applyColor(int r, int g, int b) {
    // Masking wraps instead of clamping: 256 becomes 0 and -1 becomes 255.
    setColor({static_cast<uint8_t>(r & 0xff), static_cast<uint8_t>(g & 0xff), static_cast<uint8_t>(b & 0xff)});
}
