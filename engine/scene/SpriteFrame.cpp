/*
 * Pairs a texture with a rectangle and keeps such frames by name in one shared map. The map holds
 * counted references, so removing a name drops only the cache's own hold on the frame.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    return createAutoreleased<SpriteFrame>(texture, rect);
}

SpriteFrame* SpriteFrame::createWithFile(const std::string& file) {
    Texture2D* t = TextureCache::instance().addImage(file);
    if (!t) return nullptr;
    return create(t, Rect{0, 0, t->contentSize().width, t->contentSize().height});
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect) {
    // A frame that passes init therefore has a texture.
    if (!texture) return false;
    texture_ = texture;
    rect_ = rect;
    return true;
}

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache c;
    return c;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* f, const std::string& name) {
    // A name already present gets the new frame; a null frame leaves the old entry in place.
    if (f) frames_[name] = f;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
}
void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
}

}  // namespace engine
