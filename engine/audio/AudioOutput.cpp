#include "engine/audio/AudioOutput.h"

#include "engine/audio/null/NullOutput.h"
#include "engine/audio/sdl/SdlOutput.h"
#include "engine/base/Log.h"

namespace engine {

std::unique_ptr<AudioOutput> createDefaultAudioOutput() {
    std::string error;
    if (auto sdl = SdlOutput::open(&error)) {
        log("audio: %s device, %d Hz, %d-frame buffers", sdl->driver(), sdl->sampleRate(), sdl->bufferFrames());
        return sdl;
    }
    logWarning("audio: no audio device (%s); sound is mixed but not played", error);
    return std::make_unique<NullOutput>();
}

std::unique_ptr<AudioOutput> createGameClockAudioOutput() {
    constexpr int kRate = AudioOutput::kDefaultRate;
    log("audio: no device; sound is mixed on the game's clock, %d Hz", kRate);
    return std::make_unique<NullOutput>(kRate, kRate / 60, false);
}

}  // namespace engine
