#pragma once
// A running scene, a driven clock and fingers, for the widget tests.
// Positions are engine points (y up) of the 768 x 1024 window.
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"

namespace widgets_test {

class Stage {
public:
    Stage() {
        engine::Log::setStderrEnabled(false);
        engine::FileUtils::instance().setResourceRoot(AD_BINARY_DIR "/Resources");
        auto& d = engine::Director::instance();
        d.reset();
        d.setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);
        scene = engine::Scene::create();
        d.runWithScene(scene);
        d.mainLoop(0);
    }
    ~Stage() { engine::Director::instance().reset(); }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Runs frames of 1/60 s (the last one shorter) for `seconds`, moving
    // the clock along with them.
    void run(double seconds) {
        const double frame = 1.0 / 60.0;
        while (seconds > 1e-9) {
            double dt = seconds < frame ? seconds : frame;
            clock.advanceSeconds(dt);
            engine::Director::instance().mainLoop(dt);
            seconds -= dt;
        }
    }
    // Moves the clock only (time passing inside one touch).
    void wait(int ms) { clock.advanceMs(ms); }

    engine::ManualClock clock;
    engine::Scene* scene = nullptr;
    engine::LogCapture log;
};

// One finger, delivered through the engine's touch dispatcher.
class Finger {
public:
    explicit Finger(int id = 0) : touch_(engine::RefPtr<engine::Touch>::adopt(new engine::Touch())), id_(id) {}
    void down(float x, float y) {
        touch_->start(id_, view(x, y));
        send(engine::TouchPhase::Began);
    }
    void move(float x, float y) {
        touch_->setTouchInfo(id_, view(x, y));
        send(engine::TouchPhase::Moved);
    }
    void up(float x, float y) {
        touch_->setTouchInfo(id_, view(x, y));
        send(engine::TouchPhase::Ended);
    }
    // Sets the location without delivering anything (direct handler calls).
    void place(float x, float y) { touch_->start(id_, view(x, y)); }
    void cancel() { send(engine::TouchPhase::Cancelled); }
    engine::Touch* touch() const { return touch_.get(); }

private:
    static engine::Vec2 view(float x, float y) { return engine::Director::instance().convertToUI({x, y}); }
    void send(engine::TouchPhase phase) {
        engine::TouchSet set;
        set.add(touch_.get());
        engine::Director::instance().touchDispatcher().dispatch(phase, set);
    }
    engine::RefPtr<engine::Touch> touch_;
    int id_;
};

// A menu item of a given size that records its callbacks by name.
class Recorder : public engine::Ref {
public:
    void onItem(engine::Ref* sender) {
        auto* item = static_cast<engine::Node*>(sender);
        fired.push_back(item->getTag());
    }
    std::vector<int> fired;
};

inline engine::MenuItem* makeItem(Recorder* rec, int tag, float w = 100, float h = 100) {
    engine::MenuItem* item = engine::MenuItem::create(rec, menu_selector(Recorder::onItem));
    item->setContentSize({w, h});
    item->setAnchorPoint({0.5f, 0.5f});
    item->setTag(tag);
    return item;
}

}  // namespace widgets_test
