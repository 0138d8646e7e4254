#pragma once
// Phase 5 on the game harness: the scene built, the bag open, and fingers
// that hold the joystick or put a tool's working point on a target.
#include <cmath>

#include "GameHarness.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/null/NullOutput.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "phases/mouth_inspection/Phase5.h"
#include "shell/GameState.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorParticle.h"

namespace gametest {

class Phase5Test : public GameHarness {
public:
    // Phase 5 for the patient, running; the log and the sound calls
    // cleared.
    Phase5* start(int patient = 1) {
        boot();
        select_char = patient;
        director().replaceScene(Phase5::scene());
        step();
        p5 = runningLayer<Phase5>();
        EXPECT_NE(p5, nullptr);
        log().clear();
        audio().clearRecordedCalls();
        return p5;
    }
    // Started, and the bag open with every button at rest on its row.
    Phase5* startOpen(int patient = 1) {
        start(patient);
        wait(2.0);
        audio().clearRecordedCalls();
        return p5;
    }

    static engine::AudioEngine& audio() { return engine::AudioEngine::shared(); }
    int recorded(const std::string& call) {
        int n = 0;
        for (const std::string& c : audio().recordedCalls()) n += c == call;
        return n;
    }
    // Lets the mixer play `seconds` of sound, so short effects end.
    static void playSound(double seconds) {
        static_cast<engine::NullOutput&>(audio().output()).pumpSeconds(seconds);
        audio().update();
    }

    // Points of the window to reference units and back.
    static engine::Vec2 toRef(engine::Vec2 p) {
        engine::Size w = engine::Director::instance().getWinSize();
        return {p.x * 1024.0f / w.width, p.y * 768.0f / w.height};
    }
    static engine::Vec2 ref(float X, float Y) { return ScreenFitting::refPoint(X, Y); }

    // Takes tool t (1 cotton stick, 2 tube, 3 laser, 4 drill) by putting a
    // finger on its button in the open bag.
    void pickUp(int tool) { down(300.0f + 160.0f * static_cast<float>(tool - 1), 60); }
    // Where the finger goes so that tool t's marker lands on the node.
    engine::Vec2 fingerFor(int tool, const engine::Node* target) const {
        static constexpr RefPoint markers[4] = {{0, 80}, {0, 100}, {-180, 40}, {0, 80}};
        engine::Vec2 at = toRef(target->getPosition());
        return {at.x - markers[tool - 1].X, at.y - markers[tool - 1].Y};
    }
    // One move at the point, then one check of 0.1 s later.
    void moveAndCheck(engine::Vec2 finger) {
        move(finger.x, finger.y);
        step(7);
    }

    // Grabs the knob at the joystick's centre (900, 650).
    void grabKnob() { down(900, 650); }
    // Moves the held knob by (dx, dy) points from the joystick's centre.
    void knobAt(float dx, float dy) {
        engine::Vec2 c = p5->joystickCentre();
        engine::Vec2 r = toRef({c.x + dx, c.y + dy});
        move(r.x, r.y);
    }

    static bool shows(const engine::MenuItemSprite* item, const char* file) {
        auto* normal = dynamic_cast<engine::Sprite*>(item->getNormalImage());
        return normal && normal->getTexture() == engine::TextureCache::instance().addImage(file);
    }
    static bool near(engine::Vec2 a, engine::Vec2 b, float tolerance = 0.01f) {
        return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
    }
    int particlesNamed(size_t before) const { return static_cast<int>(p5->getChildren().size() - before); }

    Phase5* p5 = nullptr;
};

}  // namespace gametest
