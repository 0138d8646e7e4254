#pragma once
// Every picture is decoded and uploaded once and shared by name.
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/PictureLoader.h"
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
    // Starts decoding these pictures on the loader's threads (the first
    // scene's while the window and its GL context are being made, the next
    // scene's while the one before it plays); addImage of such a name takes
    // the decoded picture, waiting for it if need be. Decoded pictures are
    // uploaded by uploadPrefetched, a few a frame. Without loader threads
    // the pictures are decoded there too, one a frame.
    void prefetch(const std::vector<std::string>& names);
    // Uploads prefetched pictures that are decoded (without threads: first
    // decodes one) until `budgetSeconds` is spent, at least one; the
    // director calls it once a frame. True when it did anything.
    bool uploadPrefetched(double budgetSeconds);
    // Prefetched pictures still decoding or waiting for their upload.
    size_t prefetchPending() const { return loader_.pending(); }
    // How the pictures arrived: uploaded ahead by uploadPrefetched, or
    // decoded (or waited for) by addImage when asked, and the time that took.
    struct LoadStats {
        size_t uploadedAhead = 0;
        size_t whenAsked = 0;
        double whenAskedSeconds = 0;
    };
    const LoadStats& loadStats() const { return stats_; }
    // Loader threads: PictureLoader::defaultThreads() unless set (0: none).
    void setLoaderThreads(int threads) { loader_.setThreads(threads); }

    // The pictures that removeUnusedTextures spares although no node uses
    // them yet (the running scene's and the next one's); replaces the
    // previous set. Prefetches of pictures not in it are given up.
    void keep(const std::vector<std::string>& names);

    // Empties the cache; pictures kept are decoded again in the background.
    void removeAllTextures();
    void removeUnusedTextures();  // those that only the cache holds and nothing keeps
    void removeTextureForKey(const std::string& key);
    // Writes every texture and the total memory to the log.
    void dumpCachedTextureInfo() const;
    size_t totalBytes() const;
    size_t count() const { return textures_.size(); }

    // With AD_TRACE_PICTURES set, every picture that has to be decoded and
    // every scene that takes over writes a "TRACE" line, and nothing is
    // decoded ahead: tests/scripts/make-scene-pictures.py reads them.
    static bool tracing();

    // Re-creates every texture after a lost GL context.
    void reloadAllTextures();

private:
    using Decoded = PictureLoader::Decoded;
    TextureCache();
    Decoded decodeFor(const std::string& name);
    // Makes the texture of a decoded picture; null when it cannot.
    Texture2D* upload(const std::string& name, const Decoded& decoded);
    PictureLoader loader_;
    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
    std::unordered_map<std::string, bool> failed_;
    std::unordered_set<std::string> kept_;
    LoadStats stats_;
    // Decoded pictures that could not be uploaded ahead (failures): addImage
    // reports them when it is asked for them.
    std::unordered_map<std::string, Decoded> heldBack_;
};

}  // namespace engine
