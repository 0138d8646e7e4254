#include "engine/audio/SoundData.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SoundData::prepareLoopJoin() {
    loopJoin.clear();
    const size_t n = frames();
    if (n < 4 * kJoinFrames) return;
    // A join is smooth when the step from the last frame to the first is
    // no bigger than the steps the sound itself takes there. Noise passes
    // (its every step is large); a cut through a smooth wave does not.
    bool clicks = false;
    for (int c = 0; c < kChannels; ++c) {
        auto at = [&](size_t f) { return samples[f * kChannels + c]; };
        float jump = std::fabs(at(0) - at(n - 1));
        float local = std::max(std::fabs(at(1) - at(0)), std::fabs(at(n - 1) - at(n - 2)));
        if (jump > 2.0f * local + 1.0f / 256.0f) clicks = true;
    }
    if (!clicks) return;
    loopJoin.resize(kJoinFrames * kChannels);
    const size_t tail = n - kJoinFrames;
    for (size_t k = 0; k < kJoinFrames; ++k) {
        // Equal-power weights keep the level steady through the fade.
        const double t = (k + 0.5) / kJoinFrames * 1.5707963267948966;
        const float in = float(std::sin(t)), out = float(std::cos(t));
        for (int c = 0; c < kChannels; ++c)
            loopJoin[k * kChannels + c] = samples[(tail + k) * kChannels + c] * out + samples[k * kChannels + c] * in;
    }
}

}  // namespace engine
