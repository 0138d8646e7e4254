#pragma once
// XTLayer: a layer that turns the engine's multi-touch callbacks into a few
// overridable calls: began/moved/ended (with the raw touch set, and with
// the first touch's point in the layer's own space) and the gestures tap,
// double tap, long tap and swipe.
//
// Recognition happens at the end of a touch (elapsed time and travel from
// the touch's beginning):
// - swipe: travel along the dominant axis above 30 % of the window's width
//   (horizontal) or height (vertical), in less than 500 ms; equal travel
//   in both axes is never a swipe;
// - long tap: not a swipe and held for 2000 ms or more;
// - otherwise a tap is counted. 250 ms after the first tap of a window the
//   count is judged: 1 gives xtTapGesture (only if the latest touch did not
//   move), 2 gives xtDoubleTapGesture, more gives nothing.
// A cancelled touch (the system took it away: a call, the notification
// shade) ends like a lift at its last point: the two ended calls run, but
// it counts as no gesture. Touch is not enabled here: each scene enables it
// on its layer when it is built.
#include <cstdint>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"

enum XTTouchDirection : int {
    XTTouchDirectionRight = 0,  // towards larger x
    XTTouchDirectionLeft = 1,   // towards smaller x
    XTTouchDirectionDown = 2,   // towards smaller y
    XTTouchDirectionUp = 3,     // towards larger y
};

class XTLayer : public engine::Layer {
public:
    XTLayer();
    ~XTLayer() override = default;

    // The clock in milliseconds as a wrapping signed 32-bit value; only
    // differences of two readings mean anything (see elapsedMs).
    static int32_t millisecondNow();
    // b - a in wrapping 32-bit arithmetic, so a reading taken across the
    // wrap still gives the right difference.
    static int32_t elapsedMs(int32_t a, int32_t b);

    // The touches of the set in the set's order; element 0 is "the first
    // touch" of the calls below.
    std::vector<engine::Touch*> xtAllTouchextromSet(const engine::TouchSet& touches) const;

    // The engine's multi-touch callbacks.
    void touchesBegan(const engine::TouchSet& touches, engine::Event* event) override;
    void touchesMoved(const engine::TouchSet& touches, engine::Event* event) override;
    void touchesEnded(const engine::TouchSet& touches, engine::Event* event) override;
    void touchesCancelled(const engine::TouchSet& touches, engine::Event* event) override;

    // The ten overridable calls; all empty here.
    virtual void xtTouchesBegan(const engine::TouchSet& touches, engine::Event* event) {}
    virtual void xtTouchesMoved(const engine::TouchSet& touches, engine::Event* event) {}
    virtual void xtTouchesEnded(const engine::TouchSet& touches, engine::Event* event) {}
    virtual void xtTouchesBegan(engine::Vec2 position) {}
    virtual void xtTouchesMoved(engine::Vec2 position) {}
    virtual void xtTouchesEnded(engine::Vec2 position) {}
    virtual void xtTapGesture(engine::Vec2 position) {}
    virtual void xtDoubleTapGesture(engine::Vec2 position) {}
    virtual void xtLongTapGesture(engine::Vec2 position) {}
    virtual void xtSwipeGesture(XTTouchDirection direction, float distance, float speed) {}

    // The double-tap window's timer: judges the taps counted in it.
    void tapHandler(float dt);

    // Read access for scenes and tests.
    int fetchTapCount() const { return tapCount_; }
    bool checkMoved() const { return moved_; }
    engine::Vec2 fetchBeginPoint() const { return beginPoint_; }
    engine::Vec2 fetchEndPoint() const { return endPoint_; }

protected:
    XTTouchDirection xtSwipeDirection_ = XTTouchDirectionRight;  // written before each use
    float xtSwipeThreshold_ = 30.0f;                             // percent of the window's width or height
    float xtSwipeTime_ = 500.0f;                                 // ms
    float xtLongTapThreshold_ = 2000.0f;                         // ms
    float xtDoubleTapTime_ = 250.0f;                             // ms

private:
    // The first touch's point in this layer's node space (engine y-up).
    engine::Vec2 firstTouchPoint(const engine::TouchSet& touches) const;

    engine::Vec2 beginPoint_;
    engine::Vec2 endPoint_;
    bool moved_ = false;
    int32_t touchStart_ = 0;
    int tapCount_ = 0;
};
