// The output of runs on the game's clock, the same on every platform (the
// web build has its own default output, not this one).
#include "engine/audio/AudioOutput.h"
#include "engine/audio/null/NullOutput.h"
#include "engine/base/Log.h"

namespace engine {

std::unique_ptr<AudioOutput> createGameClockAudioOutput() {
    constexpr int kRate = AudioOutput::kDefaultRate;
    log("audio: no device; sound is mixed on the game's clock, %d Hz", kRate);
    return std::make_unique<NullOutput>(kRate, kRate / 60, false);
}

}  // namespace engine
