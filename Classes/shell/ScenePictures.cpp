#include "shell/ScenePictures.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/NodeDump.h"
#include "engine/scene/Scene.h"

namespace ScenePictures {

namespace {
// What prepare() asked for last, so that a chosen patient's pictures add to it.
std::vector<std::string>& current() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

std::vector<std::string> forScene(SceneId scene, int patient) {
    for (const Entry& e : table()) {
        if (e.scene != scene) continue;
        std::vector<std::string> names = e.common;
        if (patient >= 1 && patient <= 4) {
            const auto& own = e.patients[static_cast<size_t>(patient - 1)];
            names.insert(names.end(), own.begin(), own.end());
        }
        return names;
    }
    return {};
}

SceneId identify(const engine::Scene* scene) {
    // By the class of its layer, so that the shell names the phases
    // without including them.
    if (!scene) return SceneId::None;
    for (engine::Node* child : scene->getChildren()) {
        const std::string kind = engine::nodeKind(*child);
        for (const Entry& e : table())
            if (kind == e.kind) return e.scene;
    }
    return SceneId::None;
}

void prepare(SceneId scene, int patient) {
    auto& cache = engine::TextureCache::instance();
    current() = forScene(scene, patient);
    cache.keep(current());
    cache.prefetch(current());
}

void preparePatient(int patient) {
    std::vector<std::string> own = forScene(SceneId::PatientSelection, patient);
    auto& names = current();
    names.insert(names.end(), own.begin(), own.end());
    auto& cache = engine::TextureCache::instance();
    cache.keep(names);
    cache.prefetch(own);
}

}  // namespace ScenePictures
