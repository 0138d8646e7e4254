/*
 * Shares textures by name and splits loading into a decode, which can run ahead of need, and an
 * upload. prefetch queues names at the loader, uploadPrefetched turns finished decodes into
 * textures, and addImage fetches whatever is still absent through decodeFor. A decode that failed
 * ahead waits in heldBack_ until addImage asks for it and moves the name to failed_. The names in
 * kept_ limit which prefetches survive and which unused textures are spared.
 */
#include "engine/render/TextureCache.h"

#include <chrono>
#include <cstdlib>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"

namespace engine {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache() : loader_(PictureLoader::defaultThreads()) {
    NotificationCenter::instance().addObserver(kEventComeToForeground, this, [this] { reloadAllTextures(); });
}

bool TextureCache::tracing() {
    static const bool on = [] {
        const char* v = std::getenv("AD_TRACE_PICTURES");
        return v && *v && std::string_view(v) != "0";
    }();
    return on;
}

void TextureCache::prefetch(const std::vector<std::string>& names) {
    if (tracing()) return;  // the trace shows what is asked for without help
    for (const std::string& name : names) {
        // A held-back failure counts as decoded too; asking again would only repeat it.
        if (textures_.count(name) || failed_.count(name) || heldBack_.count(name)) continue;
        loader_.request(name);
    }
}

bool TextureCache::uploadPrefetched(double budgetSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    bool did = false;
    if (loader_.threads() == 0) did = loader_.decodeOne();
    // With loader threads `did` is still false here, so the first ready picture is taken whatever
    // the budget: at 0 seconds one goes through and the loop ends.
    while (!did || std::chrono::duration<double>(Clock::now() - start).count() < budgetSeconds) {
        auto ready = loader_.takeReady();
        if (!ready) break;
        did = true;
        auto& [name, decoded] = *ready;
        // addImage can have stored a texture under this name since the request; that one stays and
        // the decoded copy is dropped.
        if (textures_.count(name)) continue;
        if (!decoded.image) {
            heldBack_.emplace(name, std::move(decoded));
            continue;
        }
        if (upload(name, decoded)) ++stats_.uploadedAhead;
    }
    return did;
}

void TextureCache::keep(const std::vector<std::string>& names) {
    kept_.clear();
    // While tracing the set stays empty, so nothing is spared or decoded again on its account.
    if (!tracing()) kept_.insert(names.begin(), names.end());
    // Pictures decoded ahead for scenes that will not come are let go of
    // before they take memory in the cache.
    loader_.retainOnly(kept_);
    std::erase_if(heldBack_, [this](const auto& kv) { return !kept_.count(kv.first); });
}

TextureCache::Decoded TextureCache::decodeFor(const std::string& name) {
    // Sources go from cheapest to dearest: a held-back result, then the loader's, then a decode on
    // the calling thread. Failure shows as a result without an image, with the reason in `error`.
    if (auto it = heldBack_.find(name); it != heldBack_.end()) {
        Decoded d = std::move(it->second);
        heldBack_.erase(it);
        return d;
    }
    if (auto d = loader_.take(name)) return std::move(*d);
    Decoded d;
    d.image = Image::load(name, &d.error);
    return d;
}

// Needs decoded.image to be set, which both callers check first. The texture keeps no copy of the
// pixels, because its source name lets reload read them again.
Texture2D* TextureCache::upload(const std::string& name, const Decoded& decoded) {
    auto tex = RefPtr<Texture2D>::adopt(new Texture2D());
    if (!tex->initWithImage(*decoded.image, false, decoded.coverage ? &*decoded.coverage : nullptr)) {
        failed_[name] = true;
        logError("Cannot create texture for \"%s\"", name);
        return nullptr;
    }
    tex->setSource(name);
    // Taken before the move empties `tex`. The map holds the reference; callers get a plain
    // pointer.
    Texture2D* raw = tex.get();
    textures_.emplace(name, std::move(tex));
    return raw;
}

Texture2D* TextureCache::addImage(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second.get();
    // A failed name is not tried again until removeTextureForKey, removeAllTextures or an image
    // added under that key clears it.
    if (failed_.count(name)) return nullptr;
    if (tracing()) log("TRACE picture %s %s", loader_.requested(name) ? "ahead" : "cold", name);
    const auto start = std::chrono::steady_clock::now();
    Decoded decoded = decodeFor(name);
    // Counted before the result is checked, so failed loads and their time are included; the
    // upload's time is not.
    ++stats_.whenAsked;
    stats_.whenAskedSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!decoded.image) {
        failed_[name] = true;
        logError("Cannot load picture \"%s\": %s", name, decoded.error);
        return nullptr;
    }
    return upload(name, decoded);
}
Texture2D* TextureCache::addImage(const Image& image, const std::string& key) {
    auto tex = RefPtr<Texture2D>::adopt(new Texture2D());
    // The key need not name a file, so the texture keeps its own copy for reload.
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
    loader_.clear();  // waits for decodes still running
    textures_.clear();
    failed_.clear();
    heldBack_.clear();
    // What the running and the next scene will ask for is made ready again.
    for (const std::string& name : kept_) loader_.request(name);
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the cache's own reference, so nothing else holds the texture.
    std::erase_if(textures_, [this](const auto& kv) { return kv.second->refCount() == 1 && !kept_.count(kv.first); });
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
