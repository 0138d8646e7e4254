#pragma once
// Phase 1, the teeth: the patient with every tooth dirty (a green coat over
// a yellow coat over the white tooth, seven black spots, a green drop under
// the nose) and five tools in the bag: the green colour remover, the
// tissue, the brush, the drill and the teeth brackets. Dragging a tool
// calls its cleaning pass once per move event.
//
// HelloWorld.cpp builds the scene, HelloWorldPasses.cpp cleans and
// HelloWorldTools.cpp picks tools up, drags them and puts them back with the
// phase kit's verbs (ToolKit.h); the layout is in HelloWorldTables.
#include <array>

#include "engine/actions/Action.h"
#include "phases/common/FigureLayer.h"
#include "phases/teeth/HelloWorldTables.h"
#include "toolkit/SceneConstruction.h"

class QorImage;
class QorParticle;

class HelloWorld : public FigureLayer {
public:
    QOR_SCENE_CREATORS(HelloWorld)
    HelloWorld();
    bool init() override;

    // Pick-ups, the bag buttons' callbacks (they fire on touch-down).
    void func_greenColorRemover_button(engine::Ref* sender = nullptr);
    void func_tissue_button(engine::Ref* sender = nullptr);
    void func_brush_button(engine::Ref* sender = nullptr);
    void func_dril_button(engine::Ref* sender = nullptr);
    void func_teethBrackets_button(engine::Ref* sender = nullptr);

    void xtTouchesBegan(const engine::TouchSet& touches, engine::Event* event) override;
    void xtTouchesMoved(const engine::TouchSet& touches, engine::Event* event) override;
    void xtTouchesEnded(const engine::TouchSet& touches, engine::Event* event) override;
    using XTLayer::xtTouchesBegan;
    using XTLayer::xtTouchesEnded;
    using XTLayer::xtTouchesMoved;

    // The cleaning passes, once per move event of the held tool.
    void func_green_teeth_fadeOut();
    void func_yellow_teeth_fadeOut();
    void func_show_brush_bubbles();
    void func_drill_fadeOut();
    void func_green_liquid_fadeOut();
    void func_Show_Bubbles();
    void func_bubble_fadeOut();
    void func_PlaySound();
    void func_create_particles();
    void func_green_remover_animation();
    void ShockAnimationStart();

    // Read access for tests and benchmarks.
    QorImage* greenCoat(int j) const { return green_[j - 1]; }
    QorImage* yellowCoat(int j) const { return yellow_[j - 1]; }
    QorImage* upperTooth(int i) const { return upperWhite_[i - 1]; }
    QorImage* spot(int s) const { return spots_[s - 1]; }
    QorImage* bubble(int b) const { return bubbles_[b - 1]; }
    QorImage* drop() const { return drop_; }
    QorImage* fittedBraces() const { return braces_; }
    QorImage* toolPicture(int t) const { return tools_[t - 1]; }
    QorImage* toolIcon(int t) const { return icons_[t - 1]; }
    QorImage* probe(int t) const;
    QorParticle* bracesSparkle() const { return bracesSparkle_; }
    QorParticle* foam() const { return foam_; }
    unsigned polishEffect() const { return polishId_; }
    unsigned brushEffect() const { return brushId_; }
    engine::Vec2 touchPoint() const { return touchPoint_; }
    bool idle() const { return idle_ != 0; }
    static constexpr int kDebrisZ = 7;

protected:
    void restoreSlotExtras(int slot) override;

private:
    // Build steps (HelloWorld.cpp).
    void buildMouth();
    void buildTools();
    void buildTeeth();
    void buildDrop();
    engine::Action* growthCycle();

    // The tools (HelloWorldTools.cpp).
    void takeOut(int tool);
    void fitBraces();
    void removerOverEyes();

    // One fade over a row of dirt (HelloWorldPasses.cpp).
    enum class PassSound { None, Polish, Brush };
    struct FadePass {
        QorImage* const* items;
        int count;
        float step;
        QorImage* probe;
        const char* debris;  // null: no debris
        RefPoint stars;
        const char* clearedLog;  // null: no log line
        PassSound sound;
    };
    void fade(const FadePass& pass);
    void spawnDebris(const char* file, engine::Vec2 at, uint32_t r1, uint32_t r2);
    void starBurst(RefPoint at);
    // The tools' steps for their finger's moves and lift.
    void registerToolSteps();
    bool removerMoved(engine::Vec2 at);
    bool tissueMoved(engine::Vec2 at);
    bool brushMoved(engine::Vec2 at);
    bool drillMoved(engine::Vec2 at);
    bool bracketsMoved(engine::Vec2 at);
    void removerReleased(engine::Vec2 at);
    void tissueReleased(engine::Vec2 at);
    void brushReleased(engine::Vec2 at);
    void drillReleased(engine::Vec2 at);
    void bracketsReleased(engine::Vec2 at);
    void eyesOpen(bool allOpen);

    std::array<QorImage*, 4> lips_{};
    std::array<QorImage*, 6> lowerWhite_{};
    std::array<QorImage*, 6> upperWhite_{};
    std::array<QorImage*, teeth::kCoats> yellow_{};
    std::array<QorImage*, teeth::kCoats> green_{};
    std::array<QorImage*, teeth::kSpots> spots_{};
    std::array<QorImage*, teeth::kBubbles> bubbles_{};
    std::array<QorImage*, teeth::kTools> icons_{};
    std::array<QorImage*, teeth::kTools> tools_{};
    QorImage* braces_ = nullptr;
    QorImage* drop_ = nullptr;
    QorImage* removerProbe_ = nullptr;
    QorImage* brushProbe_ = nullptr;
    QorImage* drillProbe_ = nullptr;
    QorParticle* bracesSparkle_ = nullptr;
    QorParticle* foam_ = nullptr;
    // Restarted on every wipe: kept so that a wipe allocates nothing.
    engine::RefPtr<engine::Action> growth_;

    int idle_ = 0;
    int shakeStarted_ = 0;
    engine::Vec2 touchPoint_;
    bool polishStart_ = false;
    bool brushStart_ = false;
    unsigned polishId_ = 0;
    unsigned brushId_ = 0;
    unsigned drillId_ = 0;
    bool sneeze_ = false;
};
