#pragma once
// Keeps the mixed sum inside [-ceiling, ceiling] without wrapping or hard
// clipping: the gain drops at once to what the loudest sample needs and
// recovers smoothly (about 80 ms), so loud moments duck instead of crackle.
#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

class Limiter {
public:
    explicit Limiter(int sampleRate, float ceiling = 0.98f)
        : ceiling_(ceiling), release_(1.0f - std::exp(-1.0f / (0.08f * static_cast<float>(sampleRate)))) {}

    void process(float* stereo, size_t frames) {
        for (size_t i = 0; i < frames; ++i) {
            float& l = stereo[2 * i];
            float& r = stereo[2 * i + 1];
            float peak = std::max(std::fabs(l), std::fabs(r));
            if (!std::isfinite(peak)) {  // a broken decode must not poison the mix
                l = r = 0.0f;
                continue;
            }
            gain_ += (1.0f - gain_) * release_;
            if (peak * gain_ > ceiling_) gain_ = ceiling_ / peak;
            l *= gain_;
            r *= gain_;
        }
    }
    float gain() const { return gain_; }

private:
    float ceiling_;
    float release_;
    float gain_ = 1.0f;
};

}  // namespace engine
