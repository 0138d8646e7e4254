#pragma once
// The web build's audio device: SDL2's Web Audio driver, on the page's one
// thread. The browser calls the SDL callback between frames; the callback
// first lets the mixer decode music ahead (what the desktop's service
// thread does), then mixes. 2048-frame buffers (~43 ms at 48 kHz) ride out
// a slow frame of software WebGL. The browser starts the sound at the first
// touch or key (SDL resumes the audio context then).
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace engine {

class WebAudioOutput : public AudioOutput {
public:
    static std::unique_ptr<WebAudioOutput> open(std::string* error = nullptr);
    ~WebAudioOutput() override;

    const char* name() const override { return "web"; }
    int sampleRate() const override { return obtained_.freq; }
    int bufferFrames() const override { return obtained_.samples; }
    bool start(Mixer& mixer) override;
    void stop() override;

private:
    WebAudioOutput() = default;
    static void callback(void* userdata, Uint8* stream, int len);

    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec obtained_{};
    Mixer* mixer_ = nullptr;
};

}  // namespace engine
