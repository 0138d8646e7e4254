// The phase kit on its own: a tool picked up, dragged and let go through
// the kit's verbs in a phase built on the plain engine layer (as phase 5
// is: raw touches, no figure), with phase 5's drill row; and the figure's
// extra layers, follow-the-finger and idle bob.
#include <algorithm>

#include "GameHarness.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "phases/common/FigureLayer.h"
#include "phases/common/PlaceholderFrameTables.h"
#include "shell/GameState.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorLayer.h"
#include "toolkit/QorSound.h"
#include "toolkit/SceneConstruction.h"

using ScreenFitting::refPoint;

namespace {

// A one-tool phase on engine::Layer: phase 5's drill (picked up 200 points
// below its button, marker 80 units above the finger, icon in at
// (115, 200) and out to (-150, 200), back to (780, 60)).
class RawTouchPhase : public PhaseLayer<engine::Layer> {
public:
    // The scene creators give the tests RawTouchPhase::scene(), which startOpen hands to the
    // director.
    QOR_SCENE_CREATORS(RawTouchPhase)
    RawTouchPhase() : PhaseLayer<engine::Layer>(table()) {}
    // The frame table needs a handler for the button, but the tests call pickUpTool themselves, so
    // this one stays empty.
    void func_drillbtn_Action(engine::Ref*) {}

    // Calls engine::Layer::init directly, builds the bag between frameBegin and frameEnd, then
    // makes the three images. They must exist before addTool, which is given their pointers.
    bool init() override {
        if (!engine::Layer::init()) return false;
        frameBegin();
        buildBag();
        frameEnd();
        icon = QorImage::imageAdd(this, "brush_icon.png", -10000, 200);
        picture = QorImage::imageAdd(this, "brush.png", 10000, 10000);
        probe = QorImage::imageAdd(this, "pixel2.png", 10000, 10000);
        kit::ToolPlaces places;
        places.atButton = true;
        // Points, not reference units: on this window 200 reference units of height would become
        // 266.67 points, while the pick-up test expects exactly 200 below the menu.
        places.buttonShift = {0, -200, kit::Offset::Units::Points};
        places.returnTo = {780, 60};
        places.probe = {0, 80};
        places.iconIn = {115, 200};
        places.iconOut = {-150, 200};
        addTool(1, {picture, probe, icon}, places);
        return true;
    }

    static const phaseframe::PhaseFrameTable& table() {
        // A function-local static, built on the first call, so the reference given to the base
        // constructor stays valid for every phase made later.
        static const phaseframe::PhaseFrameTable t =
            phaseframe::laterPhase(5, SceneId::None, {"drill_btn.png"}, &RawTouchPhase::func_drillbtn_Action);
        return t;
    }

    QorImage* icon = nullptr;
    QorImage* picture = nullptr;
    QorImage* probe = nullptr;
};

class PhaseKit : public gametest::GameHarness {
public:
    // Leaves the phase running with its bag open, which the tests need before a pick-up. The step
    // after replaceScene comes before the running layer is looked up. The check is EXPECT_NE
    // because ASSERT macros cannot be used in a function that returns a value.
    RawTouchPhase* startOpen() {
        boot();
        director().replaceScene(RawTouchPhase::scene());
        step();
        phase = runningLayer<RawTouchPhase>();
        EXPECT_NE(phase, nullptr);
        wait(2.0);  // the bag has opened and its button has landed at (300, 60)
        return phase;
    }
    // Compares texture pointers, relying on the cache to give the same texture for the same file.
    // An item whose normal image is not a sprite counts as not showing it.
    static bool shows(const engine::MenuItemSprite* item, const char* file) {
        auto* normal = dynamic_cast<engine::Sprite*>(item->getNormalImage());
        return normal && normal->getTexture() == engine::TextureCache::instance().addImage(file);
    }
    // Tolerance in points on each axis, wide enough for expected values rounded to four decimals
    // such as 266.6667.
    static bool near(engine::Vec2 a, engine::Vec2 b) {
        return std::abs(a.x - b.x) < 0.05f && std::abs(a.y - b.y) < 0.05f;
    }
    // Counts whole-string matches, so an effect has to be given with its file name, as in
    // "playEffect Click.ogg".
    int recorded(const std::string& call) {
        const auto calls = engine::AudioEngine::shared().recordedCalls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    RawTouchPhase* phase = nullptr;
};

}  // namespace

TEST_F(PhaseKit, PickUpTakesTheToolOutAtItsButtonAndFliesTheIconIn) {
    startOpen();
    const engine::Vec2 menu = phase->slotMenu(1)->getPosition();
    ASSERT_TRUE(near(menu, refPoint(300, 60)));
    phase->pickUpTool(1);
    EXPECT_EQ(recorded("playEffect Click.ogg"), 1);
    EXPECT_EQ(phase->slotInUse(1), 1);
    EXPECT_FALSE(phase->slotMenu(1)->isEnabled());
    EXPECT_FALSE(phase->slotItem(1)->isEnabled());
    EXPECT_TRUE(phase->isTouchEnabled());
    EXPECT_TRUE(shows(phase->slotItem(1), "empty_button.png"));
    EXPECT_TRUE(near(phase->picture->getPosition(), {menu.x, menu.y - 200}));
    EXPECT_TRUE(phase->probe->isVisible());
    // Half a second covers both the icon's flight and the button's jelly, which are checked next.
    wait(0.5);
    // (115, 200) on the 768 by 1024 window.
    EXPECT_TRUE(near(phase->icon->getPosition(), {86.25f, 266.6667f}));
    EXPECT_FLOAT_EQ(phase->slotItem(1)->getScale(), ScreenFitting::pictureScale()) << "the jelly has settled";
}

// placeHeldTool sets the positions at once, so no frame is stepped here. The probe, visible right
// after the pick-up, is hidden by this first placement.
TEST_F(PhaseKit, TheHeldToolAndItsHiddenProbeFollowTheFinger) {
    startOpen();
    phase->pickUpTool(1);
    const engine::Vec2 finger = refPoint(500, 300);
    phase->placeHeldTool(1, finger);
    EXPECT_TRUE(near(phase->picture->getPosition(), finger));
    // 80 units above: 80·1024/768 points.
    EXPECT_TRUE(near(phase->probe->getPosition(), {finger.x, finger.y + 106.6667f}));
    EXPECT_FALSE(phase->probe->isVisible());
}

namespace {
// One lift position and the return delay, in seconds, that it must give.
struct LiftCase {
    const char* name;
    float X, Y;  // where the finger last moved, reference units
    float delay;
};
// The delay is short when either coordinate is above 350. The first two rows exceed it on one axis
// only, and (350, 350) shows that the limit itself still gets the long delay.
const LiftCase kLifts[] = {
    {"RightOfX350", 351, 100, 0.35f}, {"AboveY350", 100, 351, 0.35f},        {"FarCorner", 900, 700, 0.35f},
    {"LowerLeft", 200, 200, 0.65f},   {"OnTheCornersEdge", 350, 350, 0.65f},
};
class PhaseKitLift : public PhaseKit, public ::testing::WithParamInterface<LiftCase> {};
}  // namespace

TEST_P(PhaseKitLift, TheToolGlidesBackOverTheReturnDelayThenTheButtonIsRestored) {
    const LiftCase& c = GetParam();
    startOpen();
    phase->pickUpTool(1);
    QorSound::playEffect("Dril.mp3", true);
    const engine::Vec2 finger = refPoint(c.X, c.Y);
    // The noted move is what the return delay goes by; placing the tool only moves its images.
    phase->noteMove(finger);
    phase->placeHeldTool(1, finger);
    EXPECT_FLOAT_EQ(phase->returnDelay(), c.delay);

    phase->releaseTool(1);
    EXPECT_FALSE(phase->isTouchEnabled()) << "touches wait for the restore";
    EXPECT_EQ(recorded("stopAllEffects"), 1);
    // Parking at x = 10000 in reference units is 7500 points on this window, hence the limit of
    // 7000.
    EXPECT_GT(phase->probe->getPositionX(), 7000) << "the probe is parked off screen";
    // 0.35 s is 21 frames and 0.65 s is 39. Rounding keeps a product just under a whole number
    // from losing a frame.
    const int frames = static_cast<int>(std::lround(c.delay * 60));
    // One frame short of the delay (20 of 21) the slot must still be in use; the two steps further
    // down pass the end with a frame to spare.
    step(frames - 1);
    EXPECT_EQ(phase->slotInUse(1), 1);
    EXPECT_FALSE(phase->slotMenu(1)->isEnabled());
    const engine::Vec2 back = refPoint(780, 60);
    const engine::Vec2 almost = phase->picture->getPosition();
    // Nearer to home than the lift point, so the picture has been travelling during the delay.
    EXPECT_LT(std::hypot(almost.x - back.x, almost.y - back.y), std::hypot(finger.x - back.x, finger.y - back.y));
    step(2);
    EXPECT_EQ(phase->slotInUse(1), 0);
    EXPECT_TRUE(phase->isTouchEnabled());
    EXPECT_TRUE(phase->slotMenu(1)->isEnabled());
    EXPECT_TRUE(shows(phase->slotItem(1), "drill_btn.png"));
    EXPECT_GT(phase->picture->getPositionX(), 7000) << "the restore parks the picture";
    // Time for the icon to slide out to x = -150, which is -112.5 points.
    wait(0.5);
    EXPECT_TRUE(near(phase->icon->getPosition(), {-112.5f, 266.6667f}));
}

// The row names become test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(PhaseKit, PhaseKitLift, ::testing::ValuesIn(kLifts),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a noteMove there is no glide to wait for, and two steps are enough for the restore.
// stopSounds = false must leave the effects alone.
TEST_F(PhaseKit, ALiftBeforeAnyMoveRestoresOnTheNextFrame) {
    startOpen();
    phase->pickUpTool(1);
    phase->releaseTool(1, {.stopSounds = false});
    EXPECT_EQ(recorded("stopAllEffects"), 0);
    step(2);
    EXPECT_EQ(phase->slotInUse(1), 0);
    EXPECT_TRUE(phase->isTouchEnabled());
}

namespace {

// A figure phase with the tongue and germ layers that phases 3 and 4 use.
class TongueFigurePhase : public FigureLayer {
public:
    QOR_SCENE_CREATORS(TongueFigurePhase)
    TongueFigurePhase() : FigureLayer(table(), figure::Variant::Others) {}
    void func_tool(engine::Ref*) {}
    // The layers are built before the figure, with the tongue and germ layers requested
    // explicitly.
    bool init() override {
        if (!engine::Layer::init()) return false;
        frameBegin();
        buildBackground();
        buildFigureLayers({.tongue = true, .germs = true});
        buildFigure(false);
        frameEnd();
        return true;
    }
    static const phaseframe::PhaseFrameTable& table() {
        static const phaseframe::PhaseFrameTable t =
            phaseframe::laterPhase(3, SceneId::None, {"toungueCleaner_btn.png"}, &TongueFigurePhase::func_tool);
        return t;
    }
    using FigureLayer::restartIdleBob;
};

}  // namespace

TEST_F(PhaseKit, TheFigureLayersDrawInTheirOrderAndLeanTowardsTheFinger) {
    boot();
    // Set before the scene is made, because the pupil positions expected below are this patient's.
    select_char = 1;
    director().replaceScene(TongueFigurePhase::scene());
    step();
    auto* f = runningLayer<TongueFigurePhase>();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->tongueLayer(), nullptr);
    ASSERT_NE(f->germLayer(), nullptr);
    const auto& children = f->getChildren();
    // Index among the children, which stands for the drawing order; a node that is not a child
    // would get the index past the last.
    auto at = [&](engine::Node* n) { return std::find(children.begin(), children.end(), n) - children.begin(); };
    EXPECT_LT(at(f->bodyLayer()), at(f->faceLayer()));
    EXPECT_LT(at(f->faceLayer()), at(f->tongueLayer()));
    EXPECT_LT(at(f->tongueLayer()), at(f->germLayer()));

    // The finger at (512, 384): (384, 512) in points. Rest points: the
    // layers (0, -15), the hippo's pupils (462, 560) and (632, 560).
    const engine::Vec2 finger{384, 512};
    // Each pupil goes 4% of the way from its rest point to the finger: the left one rests at
    // (346.5, 746.67) in points, so x is 346.5 + 0.04 · 37.5 = 348.
    f->followFinger(finger, false);
    EXPECT_TRUE(near(f->faceLayer()->getPosition(), {0, 0})) << "no lean unless the phase asks";
    EXPECT_TRUE(near(f->eye(figure::LeftPupil)->getPosition(), {348.0f, 737.2800f}));
    EXPECT_TRUE(near(f->eye(figure::RightPupil)->getPosition(), {470.4000f, 737.2800f}));
    // The layers lean by 2%: from (0, -20) in points, y is -20 + 0.02 · 532 = -9.36. The body
    // layer stays where it was.
    f->followFinger(finger, true);
    EXPECT_TRUE(near(f->faceLayer()->getPosition(), {7.68f, -9.36f}));
    EXPECT_TRUE(near(f->tongueLayer()->getPosition(), {7.68f, -9.36f}));
    EXPECT_TRUE(near(f->bodyLayer()->getPosition(), {0, 0}));
}

TEST_F(PhaseKit, RestartingTheIdleBobNeverPilesActionsUp) {
    boot();
    select_char = 2;
    director().replaceScene(TongueFigurePhase::scene());
    step();
    auto* f = runningLayer<TongueFigurePhase>();
    ASSERT_NE(f, nullptr);
    // Moved off its home so that a restart that kept the current position would show.
    f->tongueLayer()->setPosition(5, 5);
    for (int i = 0; i < 4; ++i) {
        f->restartIdleBob(f->tongueLayer());
        step();
    }
    EXPECT_EQ(f->tongueLayer()->numberOfRunningActions(), 1u);
    wait(1.0);
    // After a second of bobbing, the position is checked without a step, so the return home must
    // happen inside the call.
    f->restartIdleBob(f->tongueLayer());
    EXPECT_TRUE(near(f->tongueLayer()->getPosition(), {0, 0})) << "back home before the bob starts";
    EXPECT_EQ(f->tongueLayer()->numberOfRunningActions(), 1u);
}
