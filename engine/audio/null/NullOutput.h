#pragma once
// An output that plays nothing. Whoever owns it calls pump(frames) to mix
// that many frames, as the device would, or advance(seconds) to mix what
// a stretch of the game's clock is worth; what came out is kept for tests
// (the mixed buffer and, per voice, peak and RMS) unless it was made not to
// record (headless runs, which mix for hours).
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

class NullOutput : public AudioOutput {
public:
    struct Levels {
        float peak = 0.0f;
        double sumSquares = 0.0;
        uint64_t samples = 0;
        double rms() const;
    };

    explicit NullOutput(int sampleRate = kDefaultRate, int bufferFrames = 480, bool record = true)
        : rate_(sampleRate), bufferFrames_(bufferFrames), record_(record), keepSamples_(record) {}

    const char* name() const override { return "null"; }
    int sampleRate() const override { return rate_; }
    int bufferFrames() const override { return bufferFrames_; }
    bool start(Mixer& mixer) override;
    void stop() override;

    // Mixes `frames` frames, one device buffer at a time, decoding music
    // ahead before each buffer.
    void pump(size_t frames);
    void pumpSeconds(double seconds) { pump(static_cast<size_t>(seconds * rate_ + 0.5)); }
    // Mixes the frames that bring the clock's total to the rounded frame of
    // its total time: 800 frames for every 1/60 s at 48 kHz, with no drift
    // however many frames go by.
    void advance(double seconds) override;

    // Recording of what was mixed since the last clear.
    void setKeepSamples(bool keep) { keepSamples_ = keep; }
    const std::vector<float>& samples() const { return samples_; }    // interleaved stereo
    const std::vector<float>& lastBuffer() const { return buffer_; }  // the last device buffer
    Levels effectLevels(unsigned id) const;
    Levels musicLevels() const { return music_; }
    Levels mixLevels() const { return mix_; }
    uint64_t framesMixed() const { return framesMixed_; }
    void clearRecording();

private:
    void pumpBuffer(size_t frames);

    int rate_;
    int bufferFrames_;
    bool record_;
    Mixer* mixer_ = nullptr;
    bool keepSamples_;
    double clockSeconds_ = 0;
    uint64_t clockFrames_ = 0;
    std::vector<float> buffer_;
    std::vector<float> samples_;
    std::map<unsigned, Levels> effects_;
    Levels music_;
    Levels mix_;
    uint64_t framesMixed_ = 0;
};

}  // namespace engine
