/*
 * Turns a scene id into a new scene. The shell's own scenes are built directly, while phases go
 * through a table of function pointers that registerScene must have filled before buildScene is
 * asked for them.
 */
#include "shell/SceneChain.h"

#include <array>

#include "engine/base/Log.h"
#include "shell/LevelScreen.h"
#include "shell/MainScreen.h"
#include "shell/SplashActivity.h"

namespace {

constexpr size_t kFirstPhase = static_cast<size_t>(SceneId::Phase1);
// Counts both ends; the table relies on the phase ids being consecutive.
constexpr size_t kPhases = static_cast<size_t>(SceneId::Phase6) - kFirstPhase + 1;

std::array<SceneBuilder, kPhases>& phaseBuilders() {
    // Created on first use, so registration works even during static initialisation.
    static std::array<SceneBuilder, kPhases> builders{};
    return builders;
}

bool isPhase(SceneId id) {
    return id >= SceneId::Phase1 && id <= SceneId::Phase6;
}

}  // namespace

void registerScene(SceneId id, SceneBuilder build) {
    if (!isPhase(id)) return;
    phaseBuilders()[static_cast<size_t>(id) - kFirstPhase] = build;
}

engine::Scene* buildScene(SceneId id) {
    switch (id) {
        case SceneId::Splash:
            return SplashActivity::scene();
        case SceneId::MainMenu:
            return MainScreen::scene();
        case SceneId::PatientSelection:
            return LevelScreen::scene();
        case SceneId::None:
            return nullptr;
        default:
            break;
    }
    // The shell scenes and None have already returned, so the subtraction expects a phase id.
    SceneBuilder build = phaseBuilders()[static_cast<size_t>(id) - kFirstPhase];
    if (!build) {
        engine::log("Scene chain: phase %d is not registered",
                    static_cast<int>(id) - static_cast<int>(kFirstPhase) + 1);
        return nullptr;
    }
    return build();
}
