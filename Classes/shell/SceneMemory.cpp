#include "shell/SceneMemory.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/NotificationCenter.h"
#include "engine/platform/MemoryPolicy.h"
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
    QorMemoryManagement::releaseUnusedImageCatch();
    // Before the first sound there is nothing to unload, and asking would
    // open the audio device ahead of the first frame (a device that does not
    // answer costs a tenth of a second).
    if (auto* audio = engine::AudioEngine::sharedIfOpen()) audio->unloadUnusedEffects();
    engine::returnFreeMemory();
}

}  // namespace SceneMemory
