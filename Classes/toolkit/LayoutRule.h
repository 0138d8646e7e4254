#pragma once
// The layout rule, for a given window W x H: (X, Y) in reference units of
// the 1024 x 768 frame is the point (W·X/1024, H·Y/768), and pictures are
// scaled by k = (W/1024 + H/768)/2 or k·f, the product formed in double
// precision. The shell's scenes (ScreenFitting) and the phases
// (PhaseFitting) apply it to the window they are given.
#include "engine/base/Math.h"

namespace LayoutRule {

inline float refX(engine::Size w, float X) {
    return w.width * X / 1024.0f;
}
inline float refY(engine::Size w, float Y) {
    return w.height * Y / 768.0f;
}
inline float pictureScale(engine::Size w) {
    return (w.width / 1024.0f + w.height / 768.0f) / 2.0f;
}
inline float pictureScale(engine::Size w, double factor) {
    return static_cast<float>(factor * static_cast<double>(pictureScale(w)));
}

}  // namespace LayoutRule
