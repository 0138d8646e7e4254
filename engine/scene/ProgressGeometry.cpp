#include "engine/scene/ProgressGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Angle measured from straight up, growing in the sweep direction, 0..2pi.
float sweepAngle(Vec2 d, bool clockwise) {
    float a = std::atan2(clockwise ? d.x : -d.x, d.y);
    if (a < 0) a += 2.0f * kPi;
    return a;
}

// Where the ray from `c` at sweep angle `a` leaves the rectangle.
Vec2 edgePoint(const Rect& r, Vec2 c, float a, bool clockwise) {
    float dx = std::sin(a) * (clockwise ? 1.0f : -1.0f), dy = std::cos(a);
    float t = 1e30f;
    if (dx > 1e-6f) t = std::min(t, (r.maxX() - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (r.minX() - c.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (r.maxY() - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.minY() - c.y) / dy);
    if (t > 1e29f) t = 0;
    return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

void radialFan(const Rect& rect, Vec2 centre, float fraction, bool clockwise, std::vector<Vec2>& out) {
    out.clear();
    if (fraction <= 0) return;
    float end = std::min(fraction, 1.0f) * 2.0f * kPi;
    std::array<float, 6> angles{};
    size_t n = 0;
    angles[n++] = 0;
    // The corners, so that no triangle cuts one off.
    for (Vec2 corner : {Vec2{rect.minX(), rect.minY()}, Vec2{rect.maxX(), rect.minY()}, Vec2{rect.minX(), rect.maxY()},
                        Vec2{rect.maxX(), rect.maxY()}}) {
        float a = sweepAngle(corner - centre, clockwise);
        if (a > 0 && a < end) angles[n++] = a;
    }
    for (size_t i = 1; i < n; ++i)  // a handful of angles: insertion sort
        for (size_t j = i; j > 0 && angles[j - 1] > angles[j]; --j) std::swap(angles[j - 1], angles[j]);
    out.push_back(centre);
    for (size_t i = 0; i < n; ++i) out.push_back(edgePoint(rect, centre, angles[i], clockwise));
    out.push_back(edgePoint(rect, centre, end, clockwise));
}

}  // namespace engine
