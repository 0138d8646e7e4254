#include "engine/audio/sdl/SdlOutput.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "engine/audio/Mixer.h"

namespace engine {
namespace {

// ALSA opens its default device even on a machine with no sound card, and
// prints a dozen "cannot find card" lines for the failed attempt. Where no
// card exists, only the sound servers are worth trying; when none answers,
// the caller says so in one line of its own.
bool hasAlsaCard() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", ec))
        if (std::string_view(entry.path().filename().c_str()).starts_with("pcm")) return true;
    return false;
}

}  // namespace

std::unique_ptr<SdlOutput> SdlOutput::open(std::string* error) {
    // A driver asked for in the environment wins over this default.
    if (!hasAlsaCard()) SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlOutput> out(new SdlOutput);
    SDL_AudioSpec want{};
    want.freq = kDefaultRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = &SdlOutput::callback;
    want.userdata = out.get();
    // SDL converts to whatever the hardware takes; the mixer keeps one format.
    out->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &out->obtained_, 0);
    if (out->device_ == 0) {
        if (error) *error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return out;
}

SdlOutput::~SdlOutput() {
    stop();
    if (device_) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

const char* SdlOutput::driver() const {
    const char* d = SDL_GetCurrentAudioDriver();
    return d ? d : "";
}

void SdlOutput::callback(void* userdata, Uint8* stream, int len) {
    auto* self = static_cast<SdlOutput*>(userdata);
    const size_t frames = static_cast<size_t>(len) / (2 * sizeof(float));
    if (self->mixer_)
        self->mixer_->mix(reinterpret_cast<float*>(stream), frames);
    else
        std::memset(stream, 0, static_cast<size_t>(len));
}

bool SdlOutput::start(Mixer& mixer) {
    // Joins any earlier service thread first, since assigning over a joinable std::thread ends the
    // program.
    stop();
    SDL_LockAudioDevice(device_);
    mixer_ = &mixer;
    SDL_UnlockAudioDevice(device_);
    quit_ = false;
    service_ = std::thread([this] { serviceLoop(); });
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlOutput::stop() {
    if (!mixer_) return;
    SDL_PauseAudioDevice(device_, 1);
    SDL_LockAudioDevice(device_);  // waits for a running callback
    mixer_ = nullptr;
    SDL_UnlockAudioDevice(device_);
    {
        // Under the mutex the change cannot fall between the loop's check of quit_ and its wait,
        // where the notification would be missed.
        std::lock_guard lock(serviceMutex_);
        quit_ = true;
    }
    wake_.notify_all();
    if (service_.joinable()) service_.join();
}

void SdlOutput::serviceLoop() {
    Mixer* mixer = mixer_;
    std::unique_lock lock(serviceMutex_);
    while (!quit_) {
        // Unlocked while decoding, so stop() can set quit_ meanwhile.
        lock.unlock();
        mixer->service();
        lock.lock();
        // A quarter of the music's look-ahead would do; 5 ms keeps it full.
        wake_.wait_for(lock, std::chrono::milliseconds(5), [this] { return quit_; });
    }
}

}  // namespace engine
