#pragma once
// Phase 3 on the game harness: the scene built for a patient with the bag
// open, fingers that pick tools up from the bag, and counts of what the
// scene holds.
#include <string>

#include "GameHarness.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "phases/tongue_cleaning/Toungue_Cleaner.h"
#include "shell/GameState.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorLayer.h"
#include "toolkit/QorParticle.h"

namespace gametest {

class Phase3Test : public GameHarness {
public:
    // Phase 3 for the patient, running, the bag open and every button at
    // rest on its row; the log and the sound calls cleared.
    Toungue_Cleaner* start(int patient, uint64_t seed = 1) {
        boot();
        select_char = patient;
        engine::Random::seed(seed);
        director().replaceScene(Toungue_Cleaner::scene());
        step();
        tc = runningLayer<Toungue_Cleaner>();
        EXPECT_NE(tc, nullptr);
        wait(2.0);
        log().clear();
        audio().clearRecordedCalls();
        return tc;
    }

    static engine::AudioEngine& audio() { return engine::AudioEngine::shared(); }
    int recorded(const std::string& call) {
        int n = 0;
        for (const std::string& c : audio().recordedCalls()) n += c == call;
        return n;
    }
    // Log lines equal to the text.
    int logged(const std::string& line) {
        int n = 0;
        for (const engine::LogLine& l : log().lines()) n += l.text == line;
        return n;
    }
    // The texts of the log lines that start with the prefix.
    std::vector<std::string> linesStarting(const std::string& prefix) {
        std::vector<std::string> out;
        for (const engine::LogLine& l : log().lines())
            if (l.text.rfind(prefix, 0) == 0) out.push_back(l.text);
        return out;
    }

    // A finger down on the tool's button in the open bag (slots at X 300,
    // 460, 620, 780).
    void pickUp(int tool) { down(300.0f + 160.0f * static_cast<float>(tool - 1), 60); }
    void moves(float X, float Y, int n) {
        for (int i = 0; i < n; ++i) move(X, Y);
    }

    // Window points to reference units.
    static engine::Vec2 toRef(engine::Vec2 p) {
        engine::Size w = engine::Director::instance().getWinSize();
        return {p.x * 1024.0f / w.width, p.y * 768.0f / w.height};
    }
    static bool near(engine::Vec2 a, engine::Vec2 b, float tolerance = 0.01f) {
        return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
    }

    int particlesAtZ500() const {
        int n = 0;
        for (engine::Node* c : tc->getChildren())
            n += dynamic_cast<QorParticle*>(c) != nullptr && c->getZOrder() == 500;
        return n;
    }
    static int nodesUnder(const engine::Node* node) {
        int n = 1;
        for (engine::Node* c : node->getChildren()) n += nodesUnder(c);
        return n;
    }
    static bool shows(const engine::MenuItemSprite* item, const char* file) {
        auto* normal = dynamic_cast<engine::Sprite*>(item->getNormalImage());
        return normal && normal->getTexture() == engine::TextureCache::instance().addImage(file);
    }

    Toungue_Cleaner* tc = nullptr;
};

}  // namespace gametest
