#pragma once
// ParentsGate: the grown-up's lock in front of everything that leaves the
// game (today the main menu's share). Two marked spots at the screen's
// sides must be held at the same time, one finger on each, for two seconds;
// no words to read. A small child tapping about never holds both spots at
// once; a parent does it without thinking. The red cross, the back key or
// ten seconds without a hold close it with nothing sent.
//
// The gate is modal: while it is open it takes every touch. When it opens
// it logs "gate: open"; when the hold is complete it logs "gate: passed",
// leaves its parent and then calls its target's `passed` selector (so the
// caller's capture never shows it); a cancel logs "gate: cancelled", leaves
// its parent and calls nothing.
#include <array>

#include "engine/base/Selectors.h"
#include "engine/scene/Layer.h"

class QorImage;

class ParentsGate : public engine::Layer {
public:
    // The hold that opens the gate, and how long it waits for one.
    static constexpr float kHoldSeconds = 2.0f;
    static constexpr float kIgnoredSeconds = 10.0f;
    // The two spots and the cross, in reference units.
    static constexpr float kSpotX[2] = {170.0f, 854.0f};
    static constexpr float kSpotY = 384.0f;
    static constexpr float kCloseX = 900.0f, kCloseY = 610.0f;

    // Opens a gate over `parent` (at the top of its z-order); `passed` runs
    // on `target` once the gate has been passed.
    static ParentsGate* openOver(engine::Node* parent, engine::Ref* target, engine::SEL_CallFunc passed);
    bool init(engine::Ref* target, engine::SEL_CallFunc passed);

    // Closes the gate with nothing sent (the cross, the back key, waiting).
    void cancel();
    bool isClosed() const { return closed_; }
    // How long both spots have been held, 0 to kHoldSeconds.
    float heldSeconds() const { return held_; }
    QorImage* spot(int i) const { return spots_[i]; }
    QorImage* closeButton() const { return close_; }

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;
    void touchCancelled(engine::Touch* touch, engine::Event* event) override;
    void update(float dt) override;

private:
    int spotUnder(engine::Vec2 point) const;
    void letGo(const engine::Touch* touch);
    void showHold();
    void leave();

    engine::Ref* target_ = nullptr;  // not retained: the scene owns it
    engine::SEL_CallFunc passed_ = nullptr;
    std::array<QorImage*, 2> spots_{};
    std::array<QorImage*, 2> fills_{};
    QorImage* close_ = nullptr;
    // The touch that holds each spot (compared, never dereferenced).
    std::array<const engine::Touch*, 2> holders_{};
    const engine::Touch* closeTouch_ = nullptr;
    float held_ = 0.0f;
    float waited_ = 0.0f;
    bool closed_ = false;
};
