#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"

namespace engine {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache() {
    NotificationCenter::instance().addObserver(kEventComeToForeground, this, [this] { reloadAllTextures(); });
}

void TextureCache::prefetch(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (textures_.count(name) || prefetched_.count(name)) continue;
        prefetched_.emplace(name, std::async(std::launch::async, [name] {
                                Decoded d;
                                d.image = Image::load(name, &d.error);
                                if (d.image) d.coverage = scanAlpha(*d.image);
                                return d;
                            }));
    }
}

TextureCache::Decoded TextureCache::decodeFor(const std::string& name) {
    if (auto it = prefetched_.find(name); it != prefetched_.end()) {
        Decoded d = it->second.get();
        prefetched_.erase(it);
        return d;
    }
    Decoded d;
    d.image = Image::load(name, &d.error);
    return d;
}

Texture2D* TextureCache::addImage(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second.get();
    if (failed_.count(name)) return nullptr;
    Decoded decoded = decodeFor(name);
    const std::string& error = decoded.error;
    std::optional<Image>& img = decoded.image;
    if (!img) {
        failed_[name] = true;
        logError("Cannot load picture \"%s\": %s", name, error);
        return nullptr;
    }
    auto tex = RefPtr<Texture2D>::adopt(new Texture2D());
    if (!tex->initWithImage(*img, false, decoded.coverage ? &*decoded.coverage : nullptr)) {
        failed_[name] = true;
        logError("Cannot create texture for \"%s\"", name);
        return nullptr;
    }
    tex->setSource(name);
    Texture2D* raw = tex.get();
    textures_.emplace(name, std::move(tex));
    return raw;
}

Texture2D* TextureCache::addImage(const Image& image, const std::string& key) {
    auto tex = RefPtr<Texture2D>::adopt(new Texture2D());
    if (!tex->initWithImage(image, true)) return nullptr;
    Texture2D* raw = tex.get();
    textures_[key] = std::move(tex);
    failed_.erase(key);
    return raw;
}

Texture2D* TextureCache::textureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeAllTextures() {
    prefetched_.clear();  // waits for decodes still running
    textures_.clear();
    failed_.clear();
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](const auto& kv) { return kv.second->refCount() == 1; });
}

void TextureCache::removeTextureForKey(const std::string& key) {
    textures_.erase(key);
    failed_.erase(key);
}

size_t TextureCache::totalBytes() const {
    size_t total = 0;
    for (auto& [k, t] : textures_) total += t->memoryBytes();
    return total;
}

void TextureCache::dumpCachedTextureInfo() const {
    for (auto& [k, t] : textures_)
        log("\"%s\" rc=%d id=%u %d x %d => %zu KB", k, t->refCount(), t->handle(), t->pixelWidth(), t->pixelHeight(),
            t->memoryBytes() / 1024);
    log("TextureCache dumpDebugInfo: %zu textures, for %zu KB (%.2f MB)", textures_.size(), totalBytes() / 1024,
        static_cast<double>(totalBytes()) / (1024.0 * 1024.0));
}

void TextureCache::reloadAllTextures() {
    for (auto& [k, t] : textures_)
        if (!t->reload()) log("Cannot reload texture \"%s\"", k);
}

}  // namespace engine
