#pragma once
// Phase 6 on the game harness: the scene built for a patient, the bottles
// up and the packet landed, and fingers that take bottles and choose foods
// at the places the layout gives them.
#include "GameHarness.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "phases/feeding/Phase6.h"
#include "shell/GameState.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButton.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorLayer.h"
#include "toolkit/QorParticle.h"

namespace gametest {

struct RefSpot {
    float X, Y;
};

// Where each bottle stands after its entrance, and the food grid.
inline constexpr RefSpot kBottleHomes[7] = {{150, 100}, {390, 100}, {610, 100}, {275, 70},
                                            {500, 70},  {735, 70},  {850, 100}};
inline constexpr RefSpot kFoodCells[9] = {{270, 530}, {500, 530}, {730, 530}, {270, 400}, {500, 400},
                                          {730, 400}, {270, 230}, {500, 230}, {730, 230}};
inline constexpr RefSpot kPacket{900, 250};

class Phase6Test : public GameHarness {
public:
    // Phase 6 for the patient, running; the log and the sound calls cleared.
    Phase6* start(int patient) {
        boot();
        select_char = patient;
        director().replaceScene(Phase6::scene());
        step();
        p6 = runningLayer<Phase6>();
        EXPECT_NE(p6, nullptr);
        log().clear();
        audio().clearRecordedCalls();
        return p6;
    }
    // Started, with every bottle in its row and the packet landed (3.2 s).
    Phase6* startReady(int patient) {
        start(patient);
        wait(3.3);
        return p6;
    }

    static engine::AudioEngine& audio() { return engine::AudioEngine::shared(); }
    int recorded(const std::string& call) {
        int n = 0;
        for (const std::string& c : audio().recordedCalls()) n += c == call;
        return n;
    }

    // The frog's pour target sits higher.
    static RefSpot pourTarget(int patient) { return patient == 3 ? RefSpot{582, 409} : RefSpot{582, 304}; }

    void takeBottle(int b) { down(kBottleHomes[b - 1].X, kBottleHomes[b - 1].Y); }
    // Takes bottle b and drags it onto the mouth: the pour starts.
    void pour(int b, int patient) {
        takeBottle(b);
        step();
        const RefSpot t = pourTarget(patient);
        move(t.X, t.Y);
    }
    void openFoodMenu() { tap(kPacket.X, kPacket.Y); }
    void chooseFood(int n) { tap(kFoodCells[n - 1].X, kFoodCells[n - 1].Y); }

    static bool shows(const engine::Sprite* sprite, const std::string& file) {
        return sprite && sprite->getTexture() == engine::TextureCache::instance().addImage(file);
    }
    static engine::Vec2 ref(float X, float Y) { return ScreenFitting::refPoint(X, Y); }
    static bool near(engine::Vec2 a, engine::Vec2 b, float tolerance = 0.01f) {
        return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
    }
    // The tongue's sparkle bursts alive in the scene.
    int sparkles() const {
        int n = 0;
        for (engine::Node* c : p6->getChildren())
            if (auto* p = dynamic_cast<QorParticle*>(c)) n += p != p6->fire() && p != p6->puff();
        return n;
    }

    Phase6* p6 = nullptr;
};

}  // namespace gametest
