#pragma once
// Volume clamping and formatting shared by the audio engine's sources.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Format.h"

namespace engine {

// NaN counts as silence; everything else is clamped to 0.0..1.0.
inline float clampVolume(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

// "0.5", "1.0", "0.25": short and exact in recorded calls.
inline std::string volumeText(float v) {
    std::string s = format("%.3f", v);
    while (s.size() > 3 && s.back() == '0' && s[s.size() - 2] != '.') s.pop_back();
    return s;
}

}  // namespace engine
