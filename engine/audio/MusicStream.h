#pragma once
// Background music decoded a little ahead of playback. A non-realtime
// thread (the output's service thread, or the test pumping the null
// output) calls fill(); the mixer reads on the audio thread. The two meet
// only in a lock-free ring, so the audio thread never waits for FFmpeg.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Decoder.h"
#include "engine/audio/SpscRing.h"

namespace engine {

class MusicStream {
public:
    // ~0.7 s ahead at 48 kHz: enough to ride out a slow frame of the game.
    static constexpr size_t kDefaultAheadFrames = 32768;

    MusicStream(std::unique_ptr<Decoder> decoder, bool loop, uint32_t generation,
                size_t aheadFrames = kDefaultAheadFrames);

    uint32_t generation() const { return generation_; }
    bool looping() const { return loop_; }

    // Producer: decodes until the ring is full or the sound ends.
    void fill();
    // Consumer (audio thread): up to `frames` stereo frames; returns how many.
    size_t read(float* dst, size_t frames);
    // True once the decoder has ended and every decoded frame was read.
    bool finished() const;
    // Set by fill() when the decoder hit a broken file; read on the game thread.
    bool failed() const { return failed_.load(std::memory_order_acquire); }
    std::string error() const;
    // Set by fill() once the decoder finds the file cut short or damaged
    // (it plays on); read on the game thread.
    bool damaged() const { return damaged_.load(std::memory_order_acquire); }
    std::string damage() const { return damaged() ? damage_ : std::string(); }

private:
    std::unique_ptr<Decoder> decoder_;
    bool loop_;
    uint32_t generation_;
    SpscRing<float> ring_;
    std::vector<float> scratch_;
    std::atomic<bool> inputDone_{false};
    std::atomic<bool> failed_{false};
    std::string damage_;  // written once, before damaged_ is set
    std::atomic<bool> damaged_{false};
};

}  // namespace engine
