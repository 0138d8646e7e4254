#pragma once
// A tool out of the bag, bound to the finger (touch id) that took it.
//
// The phase frame owns one per tool slot. The pick-up takes the tool out
// of the bag; the first touch of that moment (the finger that pressed the
// tool's button) binds it. From then on only that finger's touches reach
// the tool, as calls to its steps with the point already in the space the
// tool works in; other fingers never move or end it. The lift or cancel of
// its finger runs the tool's ended (or cancelled) step and unbinds it; the
// frame's button restore puts it back in the bag.
//
// The tool owns its nodes (picture, probe, icon), its hit shape (the
// probe's box, or the picture's own), the looping sounds it started and
// its way back to the bag (the glide home, the probe parked, the icon out).
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "phases/common/ToolKit.h"

namespace kit {

// Where a tool reads its finger: the window's points (the GL points of the
// design area) or the phase layer's own node space.
enum class Space { Window, Layer };

// What a tool does with its finger's touches. Every step is optional. A
// moved step returns false when the rest of the move event is to be
// ignored (a tool out of its reach); an empty cancelled step runs ended.
struct ToolSteps {
    std::function<void(engine::Vec2)> began{};
    std::function<bool(engine::Vec2)> moved{};
    std::function<void(engine::Vec2)> ended{};
    std::function<void(engine::Vec2)> cancelled{};
};

class HeldTool {
public:
    static constexpr int kNoTouch = -1;

    void setUp(int slot, const ToolNodes& nodes, const ToolPlaces& places);
    void setSteps(ToolSteps steps, Space space) {
        steps_ = std::move(steps);
        space_ = space;
    }

    int slot() const { return slot_; }
    const ToolNodes& nodes() const { return nodes_; }
    const ToolPlaces& places() const { return places_; }
    Space space() const { return space_; }

    // Out of the bag and waiting for its finger; then bound to it.
    void take() {
        out_ = true;
        touchId_ = kNoTouch;
    }
    bool out() const { return out_; }
    bool waitingForFinger() const { return out_ && touchId_ == kNoTouch && !released_; }
    void bind(int touchId) { touchId_ = touchId; }
    // The finger is gone (lifted, cancelled, or the layer stopped seeing
    // it); the tool stays out until the frame puts it away.
    void letGo() {
        touchId_ = kNoTouch;
        released_ = true;
    }
    void putAway() {
        out_ = released_ = false;
        touchId_ = kNoTouch;
    }
    bool bound() const { return touchId_ != kNoTouch; }
    bool boundTo(int touchId) const { return bound() && touchId_ == touchId; }
    int touchId() const { return touchId_; }

    // The steps, with the point in the tool's space.
    void began(engine::Vec2 at) const {
        if (steps_.began) steps_.began(at);
    }
    bool moved(engine::Vec2 at) const { return steps_.moved ? steps_.moved(at) : true; }
    void ended(engine::Vec2 at) const {
        if (steps_.ended) steps_.ended(at);
    }
    void cancelled(engine::Vec2 at) const {
        if (steps_.cancelled)
            steps_.cancelled(at);
        else
            ended(at);
    }

    // The contact area in the parent's space: the probe's box, or the
    // picture's own when the tool has no probe.
    engine::Rect hitBox() const;

    // Picture and probe at their offsets from the finger; the probe hidden.
    void place(engine::Vec2 at) const;
    // The way back to the bag: the picture glides home over `seconds` (its
    // actions stopped first unless told not to) and rests 0.5 s, the probe
    // is parked, the icon flies out.
    void goHome(float seconds, bool stopPicture) const;
    // The icon out on its own, for a use that ends without a lift.
    void sendIconOut() const;

    // The tool's looping sounds: each is played here and its id kept, so
    // that the tool (or the frame, leaving the phase) stops its own sounds
    // and nothing else.
    unsigned loopSound(const std::string& file);
    void keepSound(unsigned id) {
        if (id != 0) sounds_.push_back(id);
    }
    const std::vector<unsigned>& sounds() const { return sounds_; }
    void pauseSounds() const;
    void stopSounds();

private:
    int slot_ = 0;
    ToolNodes nodes_;
    ToolPlaces places_;
    ToolSteps steps_;
    Space space_ = Space::Window;
    bool out_ = false;
    bool released_ = false;
    int touchId_ = kNoTouch;
    std::vector<unsigned> sounds_;
};

}  // namespace kit
