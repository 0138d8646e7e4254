#pragma once
// Phase 2 on the game harness: the scene built for a patient, the bag
// opened, and fingers that put a tool's working end on a target.
#include "GameHarness.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "phases/tongue_care/Tongue_View.h"
#include "shell/GameState.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorLayer.h"
#include "toolkit/QorParticle.h"

namespace gametest {

class Phase2Test : public GameHarness {
public:
    // Phase 2 for the patient, running; the log and the sound calls cleared.
    Tongue_View* start(int patient) {
        boot();
        select_char = patient;
        director().replaceScene(Tongue_View::scene());
        step();
        tv = runningLayer<Tongue_View>();
        EXPECT_NE(tv, nullptr);
        log().clear();
        audio().clearRecordedCalls();
        return tv;
    }
    // Started, and the bag open with every button at rest on its row.
    Tongue_View* startOpen(int patient) {
        start(patient);
        wait(2.0);
        return tv;
    }

    static engine::AudioEngine& audio() { return engine::AudioEngine::shared(); }
    int recorded(const std::string& call) {
        int n = 0;
        for (const std::string& c : audio().recordedCalls()) n += c == call;
        return n;
    }
    int logged(const std::string& line) {
        int n = 0;
        for (const engine::LogLine& l : log().lines()) n += l.text == line;
        return n;
    }

    // Points of the window to reference units.
    static engine::Vec2 toRef(engine::Vec2 p) {
        engine::Size w = engine::Director::instance().getWinSize();
        return {p.x * 1024.0f / w.width, p.y * 768.0f / w.height};
    }
    // Where the finger goes so that the point `offset` (reference units)
    // from it lands on the node's position in its parent (the phase
    // compares boxes without converting between parents).
    static engine::Vec2 fingerFor(const engine::Node* target, engine::Vec2 offset = {0, 0}) {
        const engine::Vec2 ref = toRef(target->getPosition());
        return {ref.x - offset.x, ref.y - offset.y};
    }
    static engine::Vec2 ref(const engine::Node* node) { return toRef(node->getPosition()); }
    // The log lines that start with the prefix, in order.
    std::vector<std::string> linesStarting(const std::string& prefix) {
        std::vector<std::string> out;
        for (const engine::LogLine& l : log().lines())
            if (l.text.rfind(prefix, 0) == 0) out.push_back(l.text);
        return out;
    }

    // Picks the tool up by putting a finger on its button in the open bag.
    void pickUp(int tool) { down(300.0f + 160.0f * static_cast<float>(tool - 1), 60); }
    void moves(engine::Vec2 at, int n) {
        for (int i = 0; i < n; ++i) move(at.x, at.y);
    }

    int particles() const {
        int n = 0;
        for (engine::Node* c : tv->getChildren()) n += dynamic_cast<QorParticle*>(c) != nullptr;
        return n;
    }
    static int nodes(const engine::Node* node) {
        int n = 1;
        for (const engine::Node* c : node->getChildren()) n += nodes(c);
        return n;
    }
    static bool shows(const engine::Sprite* sprite, const char* file) {
        return sprite && sprite->getTexture() == engine::TextureCache::instance().addImage(file);
    }
    static bool showsItem(const engine::MenuItemSprite* item, const char* file) {
        return shows(dynamic_cast<engine::Sprite*>(item->getNormalImage()), file);
    }
    static bool near(engine::Vec2 a, engine::Vec2 b, float tolerance = 0.05f) {
        return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
    }
    static bool offScreen(const engine::Node* node) { return node->getPositionX() >= 7500; }

    Tongue_View* tv = nullptr;
};

}  // namespace gametest
