#include "shell/SceneMemory.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/NotificationCenter.h"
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
    engine::AudioEngine::shared().unloadUnusedEffects();
    engine::returnFreeMemory();
}

}  // namespace SceneMemory
