#pragma once
// Decoded sound: interleaved stereo float samples at the mixer's rate.
// Effects are decoded once into one of these and shared by every voice
// that plays them; it is never changed after decoding.
#include <cstddef>
#include <vector>

namespace engine {

struct SoundData {
    static constexpr int kChannels = 2;
    int sampleRate = 0;
    std::vector<float> samples;  // frames * kChannels

    size_t frames() const { return samples.size() / kChannels; }
    double seconds() const { return sampleRate > 0 ? double(frames()) / sampleRate : 0.0; }
};

}  // namespace engine
