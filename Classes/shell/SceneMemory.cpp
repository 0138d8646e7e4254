#include "shell/SceneMemory.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/platform/MemoryPolicy.h"
#include "shell/GameState.h"
#include "shell/ScenePictures.h"
#include "toolkit/QorMemoryManagement.h"

namespace SceneMemory {

namespace {
// The observer's key: one registration for the whole process.
constexpr char kOwner = 0;
}  // namespace

void releaseAfterEachSceneChange() {
    auto& center = engine::NotificationCenter::instance();
    center.removeObserver(&kOwner);
    center.addObserver(engine::kEventSceneSettled, &kOwner, [] { releaseUnused(); });
}

void releaseUnused() {
    // What the scene that took over will ask for is kept and decoded ahead.
    // The splash starts its own a frame later, clear of the first frame.
    // The menus hold no more than their own pictures while they wait (the
    // game ends on them, and memory is measured there): the main menu
    // starts on patient selection's when play is pressed, patient
    // selection on phase 1's when a patient is chosen.
    const SceneId scene = ScenePictures::identify(engine::Director::instance().getRunningScene());
    if (scene == SceneId::PatientSelection || scene == SceneId::MainMenu)
        ScenePictures::prepare(SceneId::None, 0);
    else if (scene != SceneId::Splash)
        ScenePictures::prepare(scene, select_char);
    QorMemoryManagement::releaseUnusedImageCatch();
    // Before the first sound there is nothing to unload, and asking would
    // open the audio device ahead of the first frame (a device that does not
    // answer costs a tenth of a second).
    if (auto* audio = engine::AudioEngine::sharedIfOpen()) audio->unloadUnusedEffects();
    engine::returnFreeMemory();
}

}  // namespace SceneMemory
