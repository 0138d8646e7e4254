/*
 * Stateless formulas that turn linear progress into shaped progress. The in-out forms play an in
 * curve over the first half and an out curve over the second, each at half height, meeting at 0.5.
 */
#include "engine/actions/EaseCurves.h"

#include <cmath>
#include <numbers>

namespace engine::ease {
namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// The formulas may miss the end points slightly: elasticIn at 0 with period 0.3 would give about
// -0.0005.
bool isEnd(float t) {
    return t == 0.0f || t == 1.0f;
}
}  // namespace

float rateIn(float t, float rate) {
    return std::pow(t, rate);
}

float rateOut(float t, float rate) {
    return rate == 0 ? 1.0f : std::pow(t, 1.0f / rate);
}

float rateInOut(float t, float rate) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * std::pow(t, rate);
    return 1.0f - 0.5f * std::pow(2.0f - t, rate);
}

float backIn(float t) {
    if (isEnd(t)) return t;
    const float s = kBackOvershoot;
    // Negative until t passes s / (s + 1), about 0.63; at 0.5 the result is about -0.088.
    return t * t * ((s + 1.0f) * t - s);
}

float backOut(float t) {
    if (isEnd(t)) return t;
    const float s = kBackOvershoot;
    t -= 1.0f;
    return t * t * ((s + 1.0f) * t + s) + 1.0f;
}

float backInOut(float t) {
    if (isEnd(t)) return t;
    // Halving the height also halves the overshoot, so a larger value, about 2.595, keeps it near
    // 0.1.
    const float s = kBackOvershoot * 1.525f;
    t *= 2.0f;
    if (t < 1.0f) return t * t * ((s + 1.0f) * t - s) * 0.5f;
    t -= 2.0f;
    return t * t * ((s + 1.0f) * t + s) * 0.5f + 1.0f;
}

float elasticIn(float t, float period) {
    if (isEnd(t) || period <= 0) return t;
    // The quarter-period shift makes the sine -1 where the shifted t reaches 0, so the curve
    // arrives at 1.
    float s = period / 4.0f;
    t -= 1.0f;
    return -std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / period);
}

float elasticOut(float t, float period) {
    if (isEnd(t) || period <= 0) return t;
    float s = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / period) + 1.0f;
}

float elasticInOut(float t, float period) {
    if (isEnd(t)) return t;
    // Unlike elasticIn and elasticOut, which turn linear, this one substitutes a default period.
    if (period <= 0) period = kElasticInOutPeriod;
    float s = period / 4.0f;
    t = t * 2.0f - 1.0f;
    if (t < 0) return -0.5f * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / period);
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / period) * 0.5f + 1.0f;
}

float bounceOut(float t) {
    if (isEnd(t)) return t;
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        // Centres the parabola on its piece, so it dips to 0.75 midway and is back at 1 on both
        // edges.
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float bounceIn(float t) {
    if (isEnd(t)) return t;
    return 1.0f - bounceOut(1.0f - t);
}

float bounceInOut(float t) {
    if (isEnd(t)) return t;
    if (t < 0.5f) return (1.0f - bounceOut(1.0f - t * 2.0f)) * 0.5f;
    return bounceOut(t * 2.0f - 1.0f) * 0.5f + 0.5f;
}

}  // namespace engine::ease
