#pragma once
// The fingers that are down, by the host's pointer id, turned into engine
// touches at view points and handed to the director's touch dispatcher.
// A fixed table: no allocation per event. A finger beyond the table's size
// is ignored; an id that begins again while down ends its old touch first.
#include <array>

#include "engine/base/Math.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"

namespace android_glue {

class TouchTable {
public:
    static constexpr int kMaxFingers = 10;

    // Points in surface pixels, y growing downwards.
    void begin(int id, engine::Vec2 pixels);
    void move(const int* ids, const float* xs, const float* ys, int count);
    void end(int id, engine::Vec2 pixels);
    void cancel(const int* ids, const float* xs, const float* ys, int count);
    // Ends every finger (the application leaves).
    void cancelAll();
    int down() const;

private:
    struct Finger {
        bool active = false;
        engine::Touch touch;
    };
    Finger* find(int id);
    void finish(Finger& f, engine::TouchPhase phase, engine::Vec2 pixels);
    static engine::Vec2 toView(engine::Vec2 pixels);

    std::array<Finger, kMaxFingers> fingers_;
    engine::TouchSet set_;
};

}  // namespace android_glue
