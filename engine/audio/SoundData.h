#pragma once
// Decoded sound: interleaved stereo float samples at the mixer's rate.
// Effects are decoded once into one of these and shared by every voice
// that plays them; it is never changed after decoding.
#include <cstddef>
#include <vector>

namespace engine {

struct SoundData {
    static constexpr int kChannels = 2;
    // Length of the crossfade that smooths a clicking loop join (2 ms).
    static constexpr size_t kJoinFrames = 96;

    int sampleRate = 0;
    std::vector<float> samples;  // frames * kChannels
    // When the end does not run smoothly into the start, the last
    // kJoinFrames frames crossfaded into the first ones. A looping voice
    // plays this instead of both, so the join neither clicks nor gaps.
    std::vector<float> loopJoin;

    size_t frames() const { return samples.size() / kChannels; }
    double seconds() const { return sampleRate > 0 ? double(frames()) / sampleRate : 0.0; }

    // Fills loopJoin if the sound would click when looped; leaves it empty
    // when the join is already smooth (or the sound too short to fade).
    void prepareLoopJoin();
};

}  // namespace engine
