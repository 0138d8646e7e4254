#include "shell/ScenePictures.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "phases/feeding/Phase6.h"
#include "phases/mouth_inspection/Phase5.h"
#include "phases/teeth/HelloWorld.h"
#include "phases/tongue_care/Tongue_View.h"
#include "phases/tongue_cleaning/Toungue_Cleaner.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"
#include "shell/LevelScreen.h"
#include "shell/MainScreen.h"
#include "shell/SplashActivity.h"

namespace ScenePictures {

namespace {
// What prepare() asked for last, so that a chosen patient's pictures add to it.
std::vector<std::string>& current() {
    static std::vector<std::string> names;
    return names;
}

template <class Layer>
bool holds(const engine::Scene& scene) {
    for (engine::Node* child : scene.getChildren())
        if (dynamic_cast<Layer*>(child)) return true;
    return false;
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
    if (!scene) return SceneId::None;
    if (holds<SplashActivity>(*scene)) return SceneId::Splash;
    if (holds<MainScreen>(*scene)) return SceneId::MainMenu;
    if (holds<LevelScreen>(*scene)) return SceneId::PatientSelection;
    if (holds<HelloWorld>(*scene)) return SceneId::Phase1;
    if (holds<Tongue_View>(*scene)) return SceneId::Phase2;
    if (holds<Toungue_Cleaner>(*scene)) return SceneId::Phase3;
    if (holds<Toungue_Treatment>(*scene)) return SceneId::Phase4;
    if (holds<Phase5>(*scene)) return SceneId::Phase5;
    if (holds<Phase6>(*scene)) return SceneId::Phase6;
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
