/*
 * Connects the mixer to an SDL device whose callback both services the mixer and mixes. open()
 * prepares the page's audio context, then SDL, then the device, which stays paused until start().
 * When any of these steps fails, createDefaultAudioOutput() falls back to a null output, so the
 * caller still gets an output.
 */
#include "engine/audio/web/WebAudioOutput.h"

#include <cstring>

#include "engine/audio/Mixer.h"
#include "engine/audio/null/NullOutput.h"
#include "engine/base/Log.h"

extern "C" int ad_web_prepare_audio_context(int rate);

namespace engine {

std::unique_ptr<WebAudioOutput> WebAudioOutput::open(std::string* error) {
    // The audio context runs at the mixer's rate, the one the page decoded
    // the sounds at.
    if (ad_web_prepare_audio_context(kDefaultRate) == 0) {
        if (error) *error = "the browser has no Web Audio";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // Created before the device opens because the callback receives its raw address; returning the
    // unique_ptr leaves the object where it is.
    std::unique_ptr<WebAudioOutput> out(new WebAudioOutput);
    SDL_AudioSpec want{};
    want.freq = kDefaultRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 2048;
    want.callback = &WebAudioOutput::callback;
    want.userdata = out.get();
    // The 0 before the closing bracket allows no format changes, so the callback can treat its
    // bytes as stereo floats.
    out->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &out->obtained_, 0);
    if (out->device_ == 0) {
        if (error) *error = SDL_GetError();
        // The destructor skips its cleanup when device_ is 0, so the subsystem has to be released
        // here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return out;
}

WebAudioOutput::~WebAudioOutput() {
    stop();
    if (device_) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void WebAudioOutput::callback(void* userdata, Uint8* stream, int len) {
    auto* self = static_cast<WebAudioOutput*>(userdata);
    // len is in bytes: 16384 bytes at 8 per stereo frame make 2048 frames.
    const size_t frames = static_cast<size_t>(len) / (2 * sizeof(float));
    if (self->mixer_) {
        self->mixer_->service();
        self->mixer_->mix(reinterpret_cast<float*>(stream), frames);
    } else {
        std::memset(stream, 0, static_cast<size_t>(len));
    }
}

bool WebAudioOutput::start(Mixer& mixer) {
    mixer_ = &mixer;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void WebAudioOutput::stop() {
    // Lets the destructor call stop() again after an explicit one.
    if (!mixer_) return;
    SDL_PauseAudioDevice(device_, 1);
    mixer_ = nullptr;
}

std::unique_ptr<AudioOutput> createDefaultAudioOutput() {
    std::string error;
    if (auto web = WebAudioOutput::open(&error)) {
        log("audio: web device, %d Hz, %d-frame buffers", web->sampleRate(), web->bufferFrames());
        return web;
    }
    log("audio: no audio device (%s); sound is mixed but not played", error);
    return std::make_unique<NullOutput>();
}

}  // namespace engine
