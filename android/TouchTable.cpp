/*
 * Filters the host's touch points and converts them to view points before the finger table sees
 * them. A point that is not finite is treated by phase: a begin is dropped, a move leaves out that
 * finger alone, and an end still goes through without a position, so the finger is released.
 */
#include "android/TouchTable.h"

#include <array>
#include <cmath>

#include "engine/director/Director.h"

namespace android_glue {
namespace {
bool finite(engine::Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}
}  // namespace

TouchTable::TouchTable() : fingers_(engine::Director::instance().touchDispatcher()) {}

engine::Vec2 TouchTable::toView(engine::Vec2 pixels) {
    return engine::Director::instance().pixelsToView(pixels);
}

void TouchTable::begin(int id, engine::Vec2 pixels) {
    if (finite(pixels)) fingers_.begin(id, toView(pixels));
}

void TouchTable::move(const int* ids, const float* xs, const float* ys, int count) {
    std::array<engine::FingerPoint, kMaxFingers> points;
    size_t n = 0;
    // A skipped point takes no slot, so the first n entries stay packed for the span below.
    for (int k = 0; k < count && n < points.size(); ++k) {
        const engine::Vec2 p{xs[k], ys[k]};
        if (finite(p)) points[n++] = {ids[k], toView(p)};
    }
    if (n > 0) fingers_.move(std::span<const engine::FingerPoint>(points.data(), n));
}

void TouchTable::end(int id, engine::Vec2 pixels) {
    fingers_.end(id, finite(pixels) ? std::optional<engine::Vec2>(toView(pixels)) : std::nullopt);
}

// A cancelled pointer keeps its last point: the host's cancel carries no
// place the finger reached.
void TouchTable::cancel(const int* ids, const float* /*xs*/, const float* /*ys*/, int count) {
    for (int k = 0; k < count; ++k) fingers_.cancel(ids[k]);
}

}  // namespace android_glue
