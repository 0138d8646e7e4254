/*
 * Defines one-shot changes to a node's visibility, position or mirroring. Each object holds at
 * most the value to apply, and nothing is recorded about the node's earlier state, so clones and
 * reverses are built from that value alone.
 */
#pragma once
// Instant actions: they act on their first step, or exactly when a
// sequence reaches them.
#include "engine/actions/Action.h"
#include "engine/base/Math.h"

namespace engine {

// Its reverse hides the node even if the node was already visible before this action ran.
class Show : public ActionInstant {
public:
    static Show* create() { return createAutoreleased<Show>(); }
    bool init() { return true; }
    void update(float) override;
    Show* clone() const override { return create(); }
    FiniteTimeAction* reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create() { return createAutoreleased<Hide>(); }
    bool init() { return true; }
    void update(float) override;
    Hide* clone() const override { return create(); }
    FiniteTimeAction* reverse() const override { return Show::create(); }
};

// Reads the node's visibility when it acts, so it is its own reverse: two runs in a row cancel
// out.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create() { return createAutoreleased<ToggleVisibility>(); }
    bool init() { return true; }
    void update(float) override;
    ToggleVisibility* clone() const override { return create(); }
    ToggleVisibility* reverse() const override { return create(); }
};

// Has no reverse of its own, since the position it overwrites is not kept.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position) { return createAutoreleased<Place>(position); }
    bool init(const Vec2& position) {
        position_ = position;
        return true;
    }
    void update(float) override;
    Place* clone() const override { return create(position_); }

private:
    Vec2 position_;
};

// Mirror a sprite; nothing on other nodes.
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flip) { return createAutoreleased<FlipX>(flip); }
    bool init(bool flip) {
        flip_ = flip;
        return true;
    }
    void update(float) override;
    FlipX* clone() const override { return create(flip_); }
    // The reverse sets the opposite flag rather than restoring the earlier one: the reverse of
    // create(true) unflips a sprite that may have been flipped all along.
    FlipX* reverse() const override { return create(!flip_); }

private:
    bool flip_ = false;
};

// Works as FlipX does, with its own flag for the other axis.
class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flip) { return createAutoreleased<FlipY>(flip); }
    bool init(bool flip) {
        flip_ = flip;
        return true;
    }
    void update(float) override;
    FlipY* clone() const override { return create(flip_); }
    FlipY* reverse() const override { return create(!flip_); }

private:
    bool flip_ = false;
};

}  // namespace engine
