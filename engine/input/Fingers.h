#pragma once
// The fingers that are down, by id, as engine touches at view points (design
// points, y growing downwards), each event handed to a touch dispatcher.
// Every source of touches (the window, the input script, the Android host,
// the test harness) builds its touches here, so a touch's id, start point
// and previous point mean the same whoever reported it.
//
// A fixed table: no allocation per event. A finger beyond the table's size
// is ignored; an id that begins again while down ends its old touch first
// (cancelled there); events for an id that is not down are ignored.
#include <array>
#include <optional>
#include <span>

#include "engine/base/Math.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

struct FingerPoint {
    int id = 0;
    Vec2 view;
};

class Fingers {
public:
    static constexpr int kMaxFingers = 10;

    explicit Fingers(TouchDispatcher& dispatcher) : dispatcher_(&dispatcher) {}
    Fingers(const Fingers&) = delete;
    Fingers& operator=(const Fingers&) = delete;

    // False when the table is full (the finger is ignored).
    bool begin(int id, Vec2 view);
    void move(int id, Vec2 view);
    // The fingers that moved together, delivered as one event.
    void move(std::span<const FingerPoint> points);
    // Without a point the touch ends where the finger last was.
    void end(int id, std::optional<Vec2> view = std::nullopt);
    void cancel(int id, std::optional<Vec2> view = std::nullopt);
    // Cancels every finger that is down (the application leaves).
    void cancelAll();

    int down() const;
    bool isDown(int id) const { return find(id) != nullptr; }
    // The finger's latest view point; (0, 0) when it is not down.
    Vec2 viewPoint(int id) const;

private:
    struct Finger {
        bool active = false;
        Touch touch;
    };
    Finger* find(int id);
    const Finger* find(int id) const;
    void finish(Finger& f, TouchPhase phase, std::optional<Vec2> view);
    void dispatchOne(TouchPhase phase, Touch& touch);

    TouchDispatcher* dispatcher_;
    std::array<Finger, kMaxFingers> fingers_;
    TouchSet set_;
};

}  // namespace engine
