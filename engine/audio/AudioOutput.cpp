/*
 * Tries the SDL device first and falls back to an output that plays nothing, so callers get an
 * output either way and the log says which one it was.
 */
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

}  // namespace engine
