// The decoder of the web build: the browser decodes every sound of the
// resource folder before the game starts (web-library.js), and a Decoder
// reads one of those, found by its bytes. Trimming of encoder padding is
// done by the page; damage is not detected here (the browser either
// decodes a file or refuses it).
#include <algorithm>
#include <cstring>

#include "engine/audio/Decoder.h"
#include "engine/audio/DecoderWarmup.h"
#include "engine/audio/web/BrowserSounds.h"
#include "engine/base/Format.h"

namespace engine {

// FFmpeg's parts of the decoder are not built on the web.
class FfmpegInput {};
struct Decoder::Resampler {};

Decoder::Decoder(EncodedBytes bytes, int outRate) : bytes_(std::move(bytes)), outRate_(outRate) {}

Decoder::~Decoder() = default;

std::unique_ptr<Decoder> Decoder::open(EncodedBytes bytes, int outRate, std::string* error) {
    if (!bytes || bytes->empty()) {
        if (error) *error = "empty file";
        return nullptr;
    }
    std::string why;
    const int sound = web::findBrowserSound(*bytes, outRate, why);
    if (!sound) {
        if (error) *error = why;
        return nullptr;
    }
    std::unique_ptr<Decoder> d(new Decoder(std::move(bytes), outRate));
    d->browserSound_ = sound;
    d->emittedThisPass_ = web::browserSoundFrames(sound);
    return d;
}

std::string Decoder::description() const {
    return "browser";
}

size_t Decoder::read(float* out, size_t maxFrames) {
    const size_t total = emittedThisPass_;
    size_t written = 0;
    while (written < maxFrames && total > 0) {
        if (framesThisPass_ >= total) {
            if (!looping_) break;
            framesThisPass_ = 0;
        }
        const size_t n = std::min(maxFrames - written, total - framesThisPass_);
        web::copyBrowserSound(browserSound_, framesThisPass_, n, out + written * 2);
        framesThisPass_ += n;
        written += n;
    }
    return written;
}

std::optional<SoundData> Decoder::decodeAll(EncodedBytes bytes, int outRate, double maxSeconds, std::string* error,
                                            bool* truncated, std::string* damage) {
    auto d = open(std::move(bytes), outRate, error);
    if (!d) return std::nullopt;
    const size_t total = d->emittedThisPass_;
    const size_t maxFrames = static_cast<size_t>(std::max(0.0, maxSeconds) * outRate);
    if (total == 0) {
        if (error) *error = "no sound in the file";
        return std::nullopt;
    }
    SoundData data;
    data.sampleRate = outRate;
    const size_t frames = std::min(total, maxFrames);
    data.samples.resize(frames * 2);
    d->read(data.samples.data(), frames);
    if (truncated) *truncated = total > frames;
    if (damage) damage->clear();
    return data;
}

// The page decoded every sound before the game started.
void warmUpSoundDecoder() {}

}  // namespace engine
