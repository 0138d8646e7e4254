#pragma once
// Phase 1 on the game harness: the scene built for a patient, the bag
// opened, and a finger that puts a tool's working end on a target.
#include "GameHarness.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "phases/teeth/HelloWorld.h"
#include "shell/GameState.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorLayer.h"
#include "toolkit/QorNavigation.h"
#include "toolkit/QorParticle.h"

namespace gametest {

// The off-screen place (10000, 10000) in reference units, on the 768 by
// 1024 test window: X = 768·10000/1024.
inline constexpr float kOffScreenX = 7500;

class Phase1Test : public GameHarness {
public:
    // Phase 1 for the patient, running; the log and the sound calls
    // cleared.
    HelloWorld* start(int patient) {
        boot();
        select_char = patient;
        director().replaceScene(HelloWorld::scene());
        step();
        hw = runningLayer<HelloWorld>();
        EXPECT_NE(hw, nullptr);
        log().clear();
        audio().clearRecordedCalls();
        return hw;
    }
    // Started, and the bag open with every button at rest on its row.
    HelloWorld* startOpen(int patient) {
        start(patient);
        wait(2.0);
        return hw;
    }

    static engine::AudioEngine& audio() { return engine::AudioEngine::shared(); }
    int recorded(const std::string& call) {
        int n = 0;
        for (const std::string& c : audio().recordedCalls()) n += c == call;
        return n;
    }

    // Points of the window to reference units.
    static engine::Vec2 toRef(engine::Vec2 p) {
        engine::Size w = engine::Director::instance().getWinSize();
        return {p.x * 1024.0f / w.width, p.y * 768.0f / w.height};
    }
    // Where the finger goes so that the point `offset` (reference units)
    // from it lands on the node's position (a picture of the face layer or
    // of the scene).
    static engine::Vec2 fingerFor(const engine::Node* target, RefPoint offset) {
        engine::Vec2 at = target->getPosition();
        if (const engine::Node* parent = target->getParent()) at = parent->convertToWorldSpace(at);
        engine::Vec2 ref = toRef(at);
        return {ref.x - offset.X, ref.y - offset.Y};
    }

    // Picks the tool up by putting a finger on its button in the open bag.
    void pickUp(int tool) { down(300.0f + 160.0f * static_cast<float>(tool - 1), 60); }
    // n move events at one point.
    void moves(engine::Vec2 ref, int n) {
        for (int i = 0; i < n; ++i) move(ref.x, ref.y);
    }

    int childrenAtZ(int z) const {
        int n = 0;
        for (engine::Node* c : hw->getChildren()) n += c->getZOrder() == z;
        return n;
    }
    int particles() const {
        int n = 0;
        for (engine::Node* c : hw->getChildren()) n += dynamic_cast<QorParticle*>(c) != nullptr;
        return n;
    }
    static bool shows(const engine::MenuItemSprite* item, const char* file) {
        auto* normal = dynamic_cast<engine::Sprite*>(item->getNormalImage());
        return normal && normal->getTexture() == engine::TextureCache::instance().addImage(file);
    }
    static bool near(engine::Vec2 a, engine::Vec2 b, float tolerance = 0.01f) {
        return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
    }

    HelloWorld* hw = nullptr;
};

}  // namespace gametest
