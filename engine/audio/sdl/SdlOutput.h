#pragma once
// The SDL2 audio device: 48 kHz stereo float, 512-frame buffers (~10 ms).
// SDL's audio thread calls the mixer directly; a service thread of ours
// decodes music ahead so the callback only copies and sums.
#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/audio/AudioOutput.h"

namespace engine {

class SdlOutput : public AudioOutput {
public:
    // Opens the default device; nullptr (and `error`) when none opens.
    static std::unique_ptr<SdlOutput> open(std::string* error = nullptr);
    ~SdlOutput() override;

    const char* name() const override { return "sdl"; }
    int sampleRate() const override { return obtained_.freq; }
    int bufferFrames() const override { return obtained_.samples; }
    bool start(Mixer& mixer) override;
    void stop() override;
    const char* driver() const;

private:
    SdlOutput() = default;
    static void callback(void* userdata, Uint8* stream, int len);
    void serviceLoop();

    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec obtained_{};
    Mixer* mixer_ = nullptr;
    std::thread service_;
    std::mutex serviceMutex_;
    std::condition_variable wake_;
    bool quit_ = false;
};

}  // namespace engine
