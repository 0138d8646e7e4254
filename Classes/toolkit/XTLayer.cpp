/*
 * Times and measures a touch between its beginning and its lift, then reports it as one gesture.
 * The beginning stores the time and point, a move only sets a flag, and the lift tests for swipe,
 * long tap and tap in that order. Taps are not reported at once but counted until a timer judges
 * them.
 */
#include "toolkit/XTLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Clock.h"
#include "engine/director/Director.h"

XTLayer::XTLayer() = default;

int32_t XTLayer::millisecondNow() {
    // Keep the low 32 bits: the value wraps like the classic
    // seconds * 1000 + micros / 1000 computed in an int.
    return static_cast<int32_t>(static_cast<uint32_t>(engine::Clock::nowMs()));
}

// Subtracting as unsigned avoids signed overflow: from 2147483647 to -2147483648 gives 1, not an
// undefined result.
int32_t XTLayer::elapsedMs(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(b) - static_cast<uint32_t>(a));
}

std::vector<engine::Touch*> XTLayer::xtAllTouchextromSet(const engine::TouchSet& touches) const {
    return {touches.begin(), touches.end()};
}

engine::Vec2 XTLayer::firstTouchPoint(const engine::TouchSet& touches) const {
    engine::Touch* first = touches.anyObject();
    // endPoint_ is written on lift and cancel only, so an empty set yields the point where the
    // latest of those ended.
    if (!first) return endPoint_;
    engine::Vec2 gl = engine::Director::instance().convertToGL(first->getLocationInView());
    return convertToNodeSpace(gl);
}

void XTLayer::touchesBegan(const engine::TouchSet& touches, engine::Event* event) {
    moved_ = false;
    touchStart_ = millisecondNow();
    engine::Vec2 p = firstTouchPoint(touches);
    beginPoint_ = p;
    xtTouchesBegan(p);
    xtTouchesBegan(touches, event);
}

void XTLayer::touchesMoved(const engine::TouchSet& touches, engine::Event* event) {
    // One move callback is enough, however short the travel; it rules out a single tap but not a
    // double tap.
    moved_ = true;
    engine::Vec2 p = firstTouchPoint(touches);
    xtTouchesMoved(p);
    xtTouchesMoved(touches, event);
}

void XTLayer::touchesEnded(const engine::TouchSet& touches, engine::Event* event) {
    int32_t elapsed = elapsedMs(touchStart_, millisecondNow());
    endPoint_ = firstTouchPoint(touches);
    float dx = beginPoint_.x - endPoint_.x;
    float dy = beginPoint_.y - endPoint_.y;
    float adx = std::fabs(dx), ady = std::fabs(dy);
    engine::Size win = engine::Director::instance().getWinSize();
    bool inTime = static_cast<float>(elapsed) < xtSwipeTime_;
    // A swipe faster than the clock's resolution reports the speed of 1 ms
    // rather than an infinite one.
    double speedMs = static_cast<double>(std::max<int32_t>(elapsed, 1));

    // On a window 960 wide, 300 of travel is 31.25 % and passes; done in 200 ms it reports a speed
    // of 1.5 per ms. dx is begin minus end, so a negative value means the finger went right.
    if (adx > ady && adx / win.width * 100.0f > xtSwipeThreshold_ && inTime) {
        xtSwipeDirection_ = dx < 0 ? XTTouchDirectionRight : XTTouchDirectionLeft;
        xtSwipeGesture(xtSwipeDirection_, adx, static_cast<float>(adx / speedMs));
    } else if (adx < ady && ady / win.height * 100.0f > xtSwipeThreshold_ && inTime) {
        xtSwipeDirection_ = dy < 0 ? XTTouchDirectionUp : XTTouchDirectionDown;
        xtSwipeGesture(xtSwipeDirection_, ady, static_cast<float>(ady / speedMs));
    } else if (static_cast<float>(elapsed) >= xtLongTapThreshold_) {
        xtLongTapGesture(endPoint_);
    } else {
        // Only the first tap starts the timer (250 / 1000 = 0.25 s), so later taps do not lengthen
        // the window.
        if (tapCount_ == 0) scheduleOnce(schedule_selector(XTLayer::tapHandler), xtDoubleTapTime_ / 1000.0f);
        ++tapCount_;
    }

    xtTouchesEnded(endPoint_);
    xtTouchesEnded(touches, event);
}

// Whatever the finger was doing ends where it was; a tap, swipe or long
// tap the player did not finish is not reported.
void XTLayer::touchesCancelled(const engine::TouchSet& touches, engine::Event* event) {
    // The tap count and its timer are left alone, so a tap counted before this touch is still
    // judged.
    endPoint_ = firstTouchPoint(touches);
    xtTouchesEnded(endPoint_);
    xtTouchesEnded(touches, event);
}

void XTLayer::tapHandler(float) {
    unschedule(schedule_selector(XTLayer::tapHandler));
    // Each branch must bring the count back to 0, because touchesEnded starts a new timer only
    // from 0.
    if (tapCount_ == 1) {
        if (!moved_) xtTapGesture(endPoint_);
        tapCount_ = 0;
    } else if (tapCount_ == 2) {
        tapCount_ = 0;
        xtDoubleTapGesture(endPoint_);
    } else {
        tapCount_ = 0;
    }
}
