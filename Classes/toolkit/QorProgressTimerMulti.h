#pragma once
// QorProgressTimerMulti: the engine's progress timer with one picture per
// band of percentages. setPercentage keeps the current picture while the
// value stays in the current band; otherwise every state whose band
// (both ends included) holds the value is applied in the order the states
// were added, so with overlapping bands the latest added wins. A value in
// no band keeps the picture. The percentage is always passed on.
//
// setPercentage hides the engine timer's operation: call it on this type.
#include <map>
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

struct ProgressStates {
    engine::RefPtr<engine::Sprite> picture;
    float low = 0;
    float high = 0;
};

class QorProgressTimerMulti : public engine::ProgressTimer {
public:
    static QorProgressTimerMulti* create();
    bool init() override { return initWithSprite(nullptr); }
    ~QorProgressTimerMulti() override = default;

    // opacity: the low 8 bits are used.
    void addState(float low, float high, const std::string& file, int opacity);
    void addState(float low, float high, const std::string& file) { addState(low, high, file, 255); }
    void setPercentage(float percentage);

    int fetchCurrentState() const { return currentState_; }
    float fetchCurrentLow() const { return currentLow_; }
    float fetchCurrentHigh() const { return currentHigh_; }
    const std::map<int, std::unique_ptr<ProgressStates>>& fetchStates() const { return states_; }

private:
    std::map<int, std::unique_ptr<ProgressStates>> states_;
    int currentState_ = -1;
    float currentLow_ = -1.0f;
    float currentHigh_ = -1.0f;
};

// A vertical bar built on a one-state QorProgressTimerMulti.
class QorProgressBar {
public:
    // A bar timer rotated by 90 degrees, growing along its picture's width
    // (rate (1, 0), midpoint (1, 1)), at `position`, with one state
    // (low, high, file) and the initial percentage set. The caller owns it
    // and adds it to a parent.
    static engine::RefPtr<QorProgressTimerMulti> addProgressBar(const std::string& file, float low, float high,
                                                                float percentage, engine::Vec2 position);
};
