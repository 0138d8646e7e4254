#pragma once
// HintHand: after 6 s without a touch, a hand shows a child the next thing
// to do: the bag while it is closed, else a tool with something left to
// treat, moving from the tool to its target (the phase says which). Any
// touch hides it at once. It shows at most three times per visit, never
// during a slide or while a modal view is open, and never where nothing is
// left to do. Each showing logs "hint: NAME", NAME being what it points at.
#include "engine/base/Math.h"
#include "engine/scene/Layer.h"

class QorImage;

namespace kit {

// Where the hand goes: at `from`, or from `from` to `to` when it moves.
struct HintPath {
    const char* name = nullptr;
    engine::Vec2 from, to;
    bool moves = false;
};

// What the hand asks its phase.
class HintSource {
public:
    virtual ~HintSource() = default;
    // False while a modal view is open.
    virtual bool hintAllowed() const = 0;
    // The next thing to do; false when nothing is left.
    virtual bool nextHint(HintPath& out) const = 0;
};

class HintHand : public engine::Layer {
public:
    static constexpr float kIdleSeconds = 6.0f;
    static constexpr int kMostShowings = 3;

    // A hand over `phase`, asking `source` (the phase itself, which outlives
    // its child).
    static HintHand* addTo(engine::Node* phase, const HintSource* source);
    bool init(const HintSource* source);

    int showings() const { return showings_; }
    bool showing() const;
    QorImage* hand() const { return hand_; }

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void func_idle(float dt);

private:
    void show(const HintPath& path);
    void hide();

    const HintSource* source_ = nullptr;  // not owned: the phase
    QorImage* hand_ = nullptr;
    float idle_ = 0;
    int showings_ = 0;
};

}  // namespace kit
