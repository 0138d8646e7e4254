#pragma once
// Phase 4 on the game harness: the scene built for a patient, the bag
// opened, and a finger that puts a tool's working end on a target.
#include <cmath>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"
#include "shell/GameState.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButton.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorLayer.h"
#include "toolkit/QorParticle.h"

namespace gametest {

struct Ref {
    float X, Y;
};

class Phase4Test : public GameHarness {
public:
    // Phase 4 for the patient, running; the log and the sound calls
    // cleared.
    Toungue_Treatment* start(int patient) {
        boot();
        select_char = patient;
        director().replaceScene(Toungue_Treatment::scene());
        step();
        tt = runningLayer<Toungue_Treatment>();
        EXPECT_NE(tt, nullptr);
        log().clear();
        audio().clearRecordedCalls();
        return tt;
    }
    // Started, and the bag open with every button at rest on its row.
    Toungue_Treatment* startOpen(int patient) {
        start(patient);
        wait(2.0);
        return tt;
    }

    static engine::AudioEngine& audio() { return engine::AudioEngine::shared(); }
    int recorded(const std::string& call) {
        int n = 0;
        for (const std::string& c : audio().recordedCalls()) n += c == call;
        return n;
    }
    // The effects that loop and still play (or are paused).
    std::vector<std::string> loopingEffects() {
        std::vector<std::string> files;
        for (unsigned id : audio().activeEffects())
            if (audio().effectLoops(id)) files.push_back(audio().effectFile(id));
        return files;
    }

    static engine::Vec2 ref(float X, float Y) { return ScreenFitting::refPoint(X, Y); }
    static engine::Vec2 toRef(engine::Vec2 p) {
        engine::Size w = engine::Director::instance().getWinSize();
        return {p.x * 1024.0f / w.width, p.y * 768.0f / w.height};
    }
    // Where the finger goes so that the point `offset` (reference units)
    // from it lands on the node's position as its parent has it: the
    // phase compares the boxes of the tongue's pictures in the tongue
    // layer's coordinates with the probes' in the scene's, as they are.
    static engine::Vec2 fingerOn(const engine::Node* target, Ref offset) {
        const engine::Vec2 at = toRef(target->getPosition());
        return {at.x - offset.X, at.y - offset.Y};
    }

    // Picks the tool up by putting a finger on its button in the open bag.
    void pickUp(int tool) { down(300.0f + 160.0f * static_cast<float>(tool - 1), 60); }
    void moveTo(engine::Vec2 r) { move(r.x, r.y); }

    int particles() const {
        int n = 0;
        for (engine::Node* c : tt->getChildren()) n += dynamic_cast<QorParticle*>(c) != nullptr;
        return n;
    }
    // Particle systems at z-order 500 (the stars of a finished job).
    std::vector<QorParticle*> stars() const {
        std::vector<QorParticle*> out;
        for (engine::Node* c : tt->getChildren())
            if (auto* p = dynamic_cast<QorParticle*>(c); p && p->getZOrder() == 500 && p != tt->freshenerParticles())
                out.push_back(p);
        return out;
    }
    static bool shows(const engine::MenuItemSprite* item, const char* file) {
        auto* normal = dynamic_cast<engine::Sprite*>(item->getNormalImage());
        return normal && normal->getTexture() == engine::TextureCache::instance().addImage(file);
    }
    static bool near(engine::Vec2 a, engine::Vec2 b, float tolerance = 0.01f) {
        return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
    }
    int logged(const std::string& line) const { return const_cast<Phase4Test*>(this)->log().count(line); }

    // Lays the plaster on the wound and lets go: the plaster lies there.
    void layPlaster() {
        pickUp(4);
        moveTo(fingerOn(tt->wound(), {-50, 0}));
        const engine::Vec2 at = fingerOn(tt->wound(), {-50, 0});
        up(at.x, at.y);
    }
    // Taps the laid plaster where its box (in the tongue layer's
    // coordinates) says it is.
    void tapPlaster() {
        const engine::Vec2 at = toRef(tt->tonguePlaster()->getPosition());
        down(at.x, at.y);
        step();
        up(at.x, at.y);
    }

    // Phase 4 with the plaster laid and the drawing view open, every bottle
    // and button at its place.
    Toungue_Treatment* openView(int patient) {
        startOpen(patient);
        layPlaster();
        audio().clearRecordedCalls();
        tapPlaster();
        EXPECT_TRUE(tt->plasterView().designOpen());
        wait(2.0);
        return tt;
    }
    // A one-item menu's item, tapped at its centre.
    void press(engine::Node* menu) { tapNode(menu->getChildren().front()); }
    // The finger comes down on the scissors (they fire on touch-down) and
    // stays there.
    void holdScissors() {
        const engine::Node* item = tt->plasterView().scissorsMenu()->getChildren().front();
        const engine::Rect box = item->boundingBox();
        const engine::Vec2 centre{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
        sendView(engine::TouchPhase::Began, director().convertToUI(item->getParent()->convertToWorldSpace(centre)));
    }
    // The plaster in the view lies at (512, 384); a window point is
    // 1024/768 reference units across.
    static constexpr float kPlasterX = 512, kPlasterY = 384;
    static float pointsAcross(float points) { return points * 1024.0f / 768.0f; }
    // Picks bottle i, then paints a stroke across the plaster's middle.
    void paintStroke(int bottle, float dY = 0) {
        press(tt->plasterView().bottle(bottle));
        step();
        down(kPlasterX - 60, kPlasterY + dY);
        move(kPlasterX - 60, kPlasterY + dY);  // brings the brush under the finger
        for (int i = 1; i <= 12; ++i) move(kPlasterX - 60 + 10.0f * static_cast<float>(i), kPlasterY + dY);
        up(kPlasterX + 60, kPlasterY + dY);
        step();
    }
    // The knife over the plaster, `n` scraping moves.
    void scrape(int n) {
        holdScissors();
        move(kPlasterX, kPlasterY);  // the knife comes from off screen
        for (int i = 0; i < n; ++i) move(kPlasterX + static_cast<float>(i % 2), kPlasterY);
    }
    // The brush's stamps (quads drawn) of one move of 40 units over the
    // plaster, after a move that brings it there.
    int stampsOfAStroke() {
        down(kPlasterX, kPlasterY);
        move(kPlasterX, kPlasterY);
        engine::Renderer& r = director().renderer();
        r.resetStats();
        move(kPlasterX + 40, kPlasterY);
        const int stamps = r.stats().quads;
        up(kPlasterX + 40, kPlasterY);
        return stamps;
    }
    std::string savePath() const { return engine::FileUtils::instance().writablePath() + "Save_Temp.png"; }

    Toungue_Treatment* tt = nullptr;
};

}  // namespace gametest
