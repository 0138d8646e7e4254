#pragma once
// The host's pointers (ids, surface pixels, y growing downwards) turned
// into view points and handed to the engine's finger table, which builds
// the touches and dispatches them to the director's touch dispatcher.
// Points that are not finite are ignored (an end without one ends where
// the finger last was).
#include "engine/base/Math.h"
#include "engine/input/Fingers.h"

namespace android_glue {

class TouchTable {
public:
    static constexpr int kMaxFingers = engine::Fingers::kMaxFingers;

    TouchTable();

    void begin(int id, engine::Vec2 pixels);
    void move(const int* ids, const float* xs, const float* ys, int count);
    void end(int id, engine::Vec2 pixels);
    void cancel(const int* ids, const float* xs, const float* ys, int count);
    // Ends every finger (the application leaves).
    void cancelAll() { fingers_.cancelAll(); }
    int down() const { return fingers_.down(); }

private:
    static engine::Vec2 toView(engine::Vec2 pixels);

    engine::Fingers fingers_;
};

}  // namespace android_glue
