#pragma once
// Phase 3, tongue cleaning: the patient with its mouth open and a close-up
// of its dirty tongue in front of the mouth. Four tools in the bag: the
// tongue cleaner scrubs the dirt away, the injection is pushed into a
// marked spot, the shock makes the patient shake, and the bug killer,
// sprayed into the mouth, drives a germ out three seconds later; the germ
// hops and wanders until the player taps it, and then it bursts.
//
// The scene draws four plain layers in this order: the body, the face (with
// the eyes and the mouth pieces), the tongue and the germs.
//
// The work is split by feature: Toungue_Cleaner.cpp builds the scene and
// keeps its idle motion, Toungue_CleanerTouches.cpp holds the touch calls,
// one file per tool (CleanerTool, InjectionTool, ShockTool, BugKillerTool)
// and Germs.cpp the germs; the layout is in Toungue_CleanerTables.
#include <array>
#include <cstdint>

#include "phases/common/FigureLayer.h"
#include "phases/tongue_cleaning/Toungue_CleanerTables.h"
#include "toolkit/SceneConstruction.h"

class QorImage;
class QorLayer;
class QorParticle;

class Toungue_Cleaner : public FigureLayer {
public:
    QOR_SCENE_CREATORS(Toungue_Cleaner)
    Toungue_Cleaner();
    bool init() override;

    // Pick-ups, the bag buttons' callbacks (they fire on touch-down and let
    // the same touch go on to drag the tool).
    void func_cleanerbtn_Action(engine::Ref* sender = nullptr);
    void func_injectionbtn_Action(engine::Ref* sender = nullptr);
    void func_shockbtn_Action(engine::Ref* sender = nullptr);
    void func_bugkillerbtn_Action(engine::Ref* sender = nullptr);

    void xtTouchesBegan(const engine::TouchSet& touches, engine::Event* event) override;
    void xtTouchesMoved(const engine::TouchSet& touches, engine::Event* event) override;
    void xtTouchesEnded(const engine::TouchSet& touches, engine::Event* event) override;
    using XTLayer::xtTouchesBegan;
    using XTLayer::xtTouchesEnded;
    using XTLayer::xtTouchesMoved;

    // Timers and action callbacks.
    void func_injection_done(float dt = 0);
    void Move_Germs_Create();
    void Germs_Move_Random(float dt = 0);
    // Where a germ out of the mouth may go (points, scene coordinates).
    engine::Rect germArea(const QorImage* germ) const;
    void function_GermDone(float dt = 0);
    void func_germs_blast(float dt = 0);
    // The phase hook, 0.1 s after every touch begins.
    void func_empty_button_jelly() override;
    using PhaseLayer::func_empty_button_jelly;
    // Shakes the body layer, then the face layer.
    void ShockAnimationStart();

    // State and nodes, for tests and benchmarks.
    engine::Vec2 touchPoint() const { return touchPoint_; }
    int cleanerActive() const { return slotInUse(tongue_cleaning::Cleaner); }
    int injectionActive() const { return slotInUse(tongue_cleaning::Injection); }
    int shockActive() const { return slotInUse(tongue_cleaning::Shock); }
    // 0 in the bag, 1 held, 2 sprayed at the mouth (until the germ is out).
    int bugKillerState() const { return sprayed_ ? 2 : slotInUse(tongue_cleaning::BugKiller); }
    int shockStarted() const { return shockStarted_; }
    bool faceFollowsFinger() const { return faceFollowsFinger_ != 0; }
    bool germAlive(int germ) const { return validGerm(germ) && germAlive_[germ - 1] != 0; }
    bool germBurstPending(int germ) const { return validGerm(germ) && germBurstPending_[germ - 1] != 0; }
    QorImage* mouthPiece(tongue_cleaning::MouthPiece piece) const { return mouth_[piece]; }
    QorImage* dirt() const { return mouth_[tongue_cleaning::Dirt]; }
    QorImage* toolPicture(int t) const { return validTool(t) ? tools_[t - 1] : nullptr; }
    QorImage* toolIcon(int t) const { return validTool(t) ? icons_[t - 1] : nullptr; }
    QorImage* germ(int g) const { return validGerm(g) ? germs_[g - 1] : nullptr; }
    QorImage* injectionHint() const { return injectionHint_; }
    QorImage* bugKillerHint() const { return bugKillerHint_; }
    QorImage* cleanerProbe() const { return cleanerProbe_; }
    QorImage* injectionProbe() const { return injectionProbe_; }
    QorImage* burst() const { return burst_; }
    QorImage* sprayTarget() const { return sprayTarget_; }
    QorParticle* spray() const { return spray_; }
    unsigned crawlSound() const { return crawlId_; }

protected:
    void restoreSlotExtras(int slot) override;

private:
    static bool validTool(int t) { return t >= 1 && t <= tongue_cleaning::kTools; }
    static bool validGerm(int g) { return g >= 1 && g <= tongue_cleaning::kGerms; }

    // Build steps (Toungue_Cleaner.cpp).
    void buildMouth();
    void buildToolsAndGerms();
    void buildProbes();
    QorImage* picture(engine::Node* parent, const char* file, RefPoint at);

    // The tongue swings to 5 degrees and back to -5, forever.
    void startSwing(float toRight, float toLeft);
    // After a lift, the face and tongue come back from their lean.
    void settleAfterRelease();
    void registerToolSteps();

    // One tool each.
    void cleanerMove();
    void cleanerRelease();
    void injectionMove();
    void injectionStart();
    void injectionRelease();
    void shockMove();
    void shockRelease();
    void bugKillerMove();
    void bugKillerRelease();
    void germTapped(int germ);
    bool anyGermAlive() const;
    // Stops the crawl of germ g, if it is the germ whose crawl plays.
    void stopCrawlOf(int germ);

    std::array<QorImage*, tongue_cleaning::kMouthPieces> mouth_{};
    std::array<QorImage*, tongue_cleaning::kTools> icons_{};
    std::array<QorImage*, tongue_cleaning::kTools> tools_{};
    std::array<QorImage*, tongue_cleaning::kGerms> germs_{};
    QorImage* injectionHint_ = nullptr;
    QorImage* bugKillerHint_ = nullptr;
    QorImage* cleanerProbe_ = nullptr;
    QorImage* injectionProbe_ = nullptr;
    QorImage* burst_ = nullptr;
    QorImage* sprayTarget_ = nullptr;
    // Made at the first pick-up of the bug killer and reused after, so
    // that pick-ups never pile particle systems up.
    QorParticle* spray_ = nullptr;
    QorParticle* injectionStars_ = nullptr;

    engine::Vec2 touchPoint_;
    int faceFollowsFinger_ = 0;
    int shockStarted_ = 0;
    // Set from the injection's hit until its restore: no release can end
    // the tool's use twice.
    bool injecting_ = false;
    // Germ g is at index g - 1.
    std::array<uint8_t, tongue_cleaning::kGerms> germAlive_{};
    std::array<int, tongue_cleaning::kGerms> germBurstPending_{};
    unsigned crawlId_ = 0;
    int crawlGerm_ = 0;  // the germ whose crawl crawlId_ is
    // The bug killer has hit its target and rests there until the germ is
    // out; no finger holds it then.
    bool sprayed_ = false;
};
