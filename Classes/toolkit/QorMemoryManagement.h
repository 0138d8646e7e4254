/*
 * Static shorthands over the one shared TextureCache, so a call affects textures used by any
 * scene, not just the current one.
 */
#pragma once
// QorMemoryManagement: the shared texture cache.
#include <string>

#include "engine/render/TextureCache.h"

struct QorMemoryManagement {
    static void releaseAllImageCatch() { engine::TextureCache::instance().removeAllTextures(); }
    static void releaseUnusedImageCatch() { engine::TextureCache::instance().removeUnusedTextures(); }
    static void releaseImageCatchForName(const std::string& file) {
        engine::TextureCache::instance().removeTextureForKey(file);
    }
    // Returns nothing despite its prefix; the cache only dumps its information.
    static void fetchImageCatchMemory() { engine::TextureCache::instance().dumpCachedTextureInfo(); }
};
