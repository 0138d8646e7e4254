/*
 * Logs one debug reading, taken at the moment of the call, of the process, the shared texture
 * cache and the scene count, with the cache's bytes divided down to megabytes.
 */
#include "MemoryReport.h"

#include "engine/base/Log.h"
#include "engine/platform/ResidentMemory.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

namespace desktop {

void logMemory() {
    const auto& cache = engine::TextureCache::instance();
    engine::logDebug("memory: resident %.1f MB, textures %.1f MB in %zu, scenes %d", engine::residentMegabytes(),
                     static_cast<double>(cache.totalBytes()) / (1024.0 * 1024.0), cache.count(),
                     engine::Scene::liveCount());
}

}  // namespace desktop
