#pragma once
// Every picture is decoded and uploaded once and shared by name.
#include <future>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

class TextureCache {
public:
    static TextureCache& instance();

    // Loads the named picture once; nullptr (and one log line per name)
    // when it is missing or broken.
    Texture2D* addImage(const std::string& name);
    // Adds a decoded image under a key; replaces an older one of that key.
    Texture2D* addImage(const Image& image, const std::string& key);
    Texture2D* textureForKey(const std::string& key) const;
    // Starts decoding these pictures on another thread (the first scene's,
    // while the window and its GL context are being made); addImage of
    // such a name takes the decoded picture, waiting for it if need be.
    void prefetch(const std::vector<std::string>& names);

    void removeAllTextures();
    void removeUnusedTextures();  // those that only the cache holds
    void removeTextureForKey(const std::string& key);
    // Writes every texture and the total memory to the log.
    void dumpCachedTextureInfo() const;
    size_t totalBytes() const;
    size_t count() const { return textures_.size(); }

    // Re-creates every texture after a lost GL context.
    void reloadAllTextures();

private:
    struct Decoded {
        std::optional<Image> image;
        std::optional<AlphaCoverage> coverage;  // found by the thread that decoded it
        std::string error;
    };
    TextureCache();
    Decoded decodeFor(const std::string& name);
    std::unordered_map<std::string, std::future<Decoded>> prefetched_;
    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
    std::unordered_map<std::string, bool> failed_;
};

}  // namespace engine
