// Phase 1's tools: picking up, the return to the bag, the braces.
#include "phase1_fixture.h"

using gametest::Phase1Test;
using namespace teeth;

namespace {

// One patient's expected fit. The point is in reference units and goes through refPoint before it
// is compared with the picture's position, while the rotation is compared as it stands.
struct BracesCase {
    int patient;
    RefPoint at;
    float rotation;
};
class BracesFit : public Phase1Test, public ::testing::WithParamInterface<BracesCase> {};

}  // namespace

// Fits the brackets with a single move and follows them until they are picked up again. The finger
// stays down from the pick-up to the up call, so the restore checked in between can't be the
// result of a lift.
TEST_P(BracesFit, BracesSitOnTheTeethOfEachPatient) {
    const BracesCase& c = GetParam();
    startOpen(c.patient);
    pickUp(Brackets);
    // Without this check, braces already showing after the pick-up would let the visibility check
    // below pass without any fitting.
    ASSERT_FALSE(hw->fittedBraces()->isVisible());
    // A zero offset puts the finger on the tooth's own position, which is enough contact for the
    // fitting to happen on the next move.
    const engine::Vec2 tooth = fingerFor(hw->upperTooth(1), {0, 0});
    move(tooth.x, tooth.y);
    QorImage* braces = hw->fittedBraces();
    EXPECT_TRUE(braces->isVisible());
    EXPECT_FALSE(hw->toolPicture(Brackets)->isVisible());
    EXPECT_TRUE(near(braces->getPosition(), ScreenFitting::refPoint(c.at.X, c.at.Y)));
    EXPECT_FLOAT_EQ(braces->getRotation(), c.rotation);
    EXPECT_GT(braces->getZOrder(), hw->greenCoat(1)->getZOrder()) << "above all teeth";
    EXPECT_TRUE(near(hw->bracesSparkle()->getPosition(), braces->getPosition()));

    // 0.1 s later the brackets are back in the bag while the finger is down.
    EXPECT_EQ(hw->slotInUse(Brackets), 1);
    // This wait is the whole delay of the restore: the slot still counts as in use right after the
    // move and is free, with its button enabled, 0.1 s later.
    wait(0.1);
    EXPECT_EQ(hw->slotInUse(Brackets), 0);
    EXPECT_TRUE(hw->slotItem(Brackets)->isEnabled());
    wait(0.4);
    EXPECT_TRUE(hw->bracesSparkle()->isVisible());
    up(tooth.x, tooth.y);
    // The restore has already parked the tool picture off screen, so the lift must find nothing to
    // send home.
    EXPECT_EQ(hw->toolPicture(Brackets)->getPositionX(), gametest::kOffScreenX) << "nothing flies back";

    // Picking them up again takes the braces off.
    wait(1.0);
    // The restore enabled the button again, which is what makes this second pick-up possible. It
    // has to hide both the braces and their sparkle.
    pickUp(Brackets);
    EXPECT_FALSE(hw->fittedBraces()->isVisible());
    EXPECT_FALSE(hw->bracesSparkle()->isVisible());
}

// Patient 3 differs from the rest: the braces sit 95 reference units higher (365 against 270) and
// are turned by 15 instead of 5. The patient number names the case, so a second row for the same
// patient would need another naming scheme, as gtest wants unique names.
INSTANTIATE_TEST_SUITE_P(Phase1, BracesFit,
                         ::testing::Values(BracesCase{1, {480, 270}, 5}, BracesCase{2, {480, 270}, 5},
                                           BracesCase{3, {480, 365}, 15}, BracesCase{4, {480, 270}, 5}),
                         [](const auto& info) { return "Patient" + std::to_string(info.param.patient); });

// Checks the state right after the finger lands, before any move: the tool stands at its button's
// place, all slot menus are off and the slot shows the empty picture.
TEST_F(Phase1Test, PickUpDisablesTheBagAndShowsTheToolAtItsSlot) {
    startOpen(1);
    pickUp(Drill);
    EXPECT_EQ(hw->slotInUse(Drill), 1);
    EXPECT_FALSE(hw->idle());
    for (int t = 1; t <= kTools; ++t) EXPECT_FALSE(hw->slotMenu(t)->isEnabled()) << t;
    EXPECT_TRUE(near(hw->toolPicture(Drill)->getPosition(), ScreenFitting::refPoint(780, 60)));
    // One above the slot menus, which sit at 701, so the held tool is drawn over the bag's
    // buttons.
    EXPECT_EQ(hw->toolPicture(Drill)->getZOrder(), 702);
    EXPECT_TRUE(shows(hw->slotItem(Drill), "empty_button.png"));
    EXPECT_EQ(recorded("playEffect Click.ogg"), 1);
    EXPECT_EQ(recorded("playEffect Dril.mp3 loop"), 1);
}

// With no move yet the return delay is 0, so the restore is due one frame after the lift. The slot
// must still be in use, and the layer deaf to touches, in the frame of the lift itself.
TEST_F(Phase1Test, ATapOnAToolButtonWithNoMoveYetIsRestoredOnTheNextFrame) {
    startOpen(1);
    ASSERT_EQ(hw->returnDelay(), 0) << "no move event in the scene yet";
    down(620, 60);  // the brush
    step();
    up(620, 60);
    EXPECT_EQ(hw->slotInUse(Brush), 1);
    EXPECT_FALSE(hw->isTouchEnabled()) << "the layer ignores touches while the tool returns";
    step();
    EXPECT_EQ(hw->slotInUse(Brush), 0);
    EXPECT_TRUE(hw->isTouchEnabled());
    EXPECT_EQ(hw->toolPicture(Brush)->getPositionX(), gametest::kOffScreenX);
    EXPECT_TRUE(shows(hw->slotItem(Brush), "brush_btn.png"));
    EXPECT_TRUE(hw->slotMenu(Brush)->isEnabled());
}

// A touch the system takes away ends each held tool as a lift at the same
// point would: back to its place in the return delay, its sound stopped
// (for the tools that stop it), the buttons enabled again by the restore.
struct CancelCase {
    // Becomes the test's name suffix through the generator below, so it must be unique and made of
    // characters gtest accepts in a name.
    const char* name;
    int tool;
    // Whether the cancel is expected to make one stopAllEffects call or none. The tissue is the
    // one row that expects none.
    bool stopsSounds;
};
class CancelledTouch : public Phase1Test, public ::testing::WithParamInterface<CancelCase> {};

// Drags the tool a little, cancels the touch and then expects the same end state as after a lift:
// slot free, touches on, menus enabled and picture off screen.
TEST_P(CancelledTouch, EndsTheHeldToolAsALiftWould) {
    const CancelCase& c = GetParam();
    startOpen(1);
    pickUp(c.tool);
    move(500, 200);
    move(520, 210);
    ASSERT_EQ(hw->slotInUse(c.tool), 1);
    // Drops the calls made by the pick-up and the moves, so that the count below covers the cancel
    // alone.
    audio().clearRecordedCalls();
    cancel(520, 210);
    EXPECT_FALSE(hw->isTouchEnabled()) << "the tool is on its way back";
    EXPECT_EQ(recorded("stopAllEffects"), c.stopsSounds ? 1 : 0);
    EXPECT_TRUE(hw->idle()) << "the face bobs again";
    // The touch ends at x 520, right of 350, where the return takes 0.35 s. The extra step gives
    // the restore a frame to run in should it fall just after the wait.
    wait(0.35);
    step();
    EXPECT_EQ(hw->slotInUse(c.tool), 0);
    EXPECT_TRUE(hw->isTouchEnabled());
    for (int t = 1; t <= kTools; ++t) EXPECT_TRUE(hw->slotMenu(t)->isEnabled()) << t;
    EXPECT_EQ(hw->toolPicture(c.tool)->getPositionX(), gametest::kOffScreenX);
}

INSTANTIATE_TEST_SUITE_P(Phase1, CancelledTouch,
                         ::testing::Values(CancelCase{"Remover", Remover, true}, CancelCase{"Tissue", Tissue, false},
                                           CancelCase{"Brush", Brush, true}, CancelCase{"Drill", Drill, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReturnCase {
    const char* name;
    RefPoint end;
    // Seconds from the lift to the restore, expected for a touch that ends at the point above.
    float delay;
};
class ReturnDelay : public Phase1Test, public ::testing::WithParamInterface<ReturnCase> {};

// Brackets the restore between two frames: one frame before the delay is up the brush is still in
// use, one frame after it the brush is back.
TEST_P(ReturnDelay, TheToolFliesBackOverTheReturnDelay) {
    const ReturnCase& c = GetParam();
    startOpen(1);
    pickUp(Brush);
    // The move has to come before the lift, since the delay is still 0 in a scene that has had no
    // move.
    move(c.end.X, c.end.Y);
    up(c.end.X, c.end.Y);
    EXPECT_FLOAT_EQ(hw->returnDelay(), c.delay);
    // Rounds to the nearest frame, because a float quotient that falls a hair below a whole number
    // would lose a frame if it were truncated.
    const int frames = static_cast<int>(std::lround(c.delay / gametest::kFrame));
    step(frames - 1);
    EXPECT_EQ(hw->slotInUse(Brush), 1);
    EXPECT_FALSE(hw->slotMenu(Tissue)->isEnabled()) << "buttons stay disabled until the restore";
    step(2);
    EXPECT_EQ(hw->slotInUse(Brush), 0);
    EXPECT_EQ(hw->toolPicture(Brush)->getPositionX(), gametest::kOffScreenX);
    EXPECT_TRUE(hw->slotMenu(Tissue)->isEnabled());
}

// The three points cover both ways to the short delay: x 600 is right of 350, and y 400 is above
// 350 although x is 200. At (200, 200) neither holds, so the long delay of 0.65 s applies.
INSTANTIATE_TEST_SUITE_P(Phase1, ReturnDelay,
                         ::testing::Values(ReturnCase{"RightOfX350", {600, 200}, 0.35f},
                                           ReturnCase{"AboveY350", {200, 400}, 0.35f},
                                           ReturnCase{"LowerLeft", {200, 200}, 0.65f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first move, at y 500, is below the limit and sets the place to compare with. The second, at
// y 600, is past 580 and must leave the picture there.
TEST_F(Phase1Test, TheRemoverAboveY580StopsFollowing) {
    startOpen(1);
    pickUp(Remover);
    move(500, 500);
    const engine::Vec2 at = hw->toolPicture(Remover)->getPosition();
    move(500, 600);
    EXPECT_TRUE(near(hw->toolPicture(Remover)->getPosition(), at));
}

TEST_F(Phase1Test, TheTissueShutsBothEyesAndShakesTheFaceUntilLetGo) {
    startOpen(1);
    pickUp(Tissue);
    move(700, 500);
    EXPECT_TRUE(hw->eye(figure::LeftClosed)->isVisible());
    EXPECT_TRUE(hw->eye(figure::RightClosed)->isVisible());
    EXPECT_EQ(hw->faceLayer()->numberOfRunningActions(), 1u);
    // Gives the shake time to run, so that the lift has a moved face to put back at (0, 0).
    wait(0.05);
    up(700, 500);
    EXPECT_TRUE(near(hw->faceLayer()->getPosition(), {0, 0}));
    EXPECT_FALSE(hw->eye(figure::LeftClosed)->isVisible());
    EXPECT_FALSE(hw->eye(figure::RightClosed)->isVisible());
}

// The back key leaves the effects playing, all but the held drill's loop.
TEST_F(Phase1Test, BackKeyGoesToPatientSelectionAndStopsOnlyTheDrillsLoop) {
    startOpen(1);
    pickUp(Drill);
    // The ids are taken before the back key, so each sound can be asked for its state afterwards,
    // even one that has dropped out of the active list.
    const std::vector<unsigned> playing = audio().activeEffects();
    ASSERT_GE(playing.size(), 2u) << "the pick-up's clicks and the drill";
    ASSERT_EQ(audio().effectFile(playing.back()), "Dril.mp3");
    presented().clear();
    back();
    EXPECT_EQ(presented(), (std::vector<gametest::Presentation>{{"LevelScreen", -1, 0.0f}}));
    for (unsigned id : playing)
        EXPECT_EQ(audio().effectState(id),
                  audio().effectFile(id) == "Dril.mp3" ? engine::SoundState::Stopped : engine::SoundState::Playing)
            << audio().effectFile(id);
}

// The idle face moves 2% of the way from its rest to the finger: a touch 100 points to the right
// shifts it by 2 points. The lift must undo that and start a new bob.
TEST_F(Phase1Test, ATouchWithoutAToolBringsTheFaceBackAndRestartsItsBob) {
    startOpen(1);
    ASSERT_TRUE(hw->idle());
    down(800, 600);
    move(800, 600);
    const engine::Vec2 rest = hw->faceRest();
    const engine::Vec2 at = hw->touchPoint();
    EXPECT_TRUE(
        near(hw->faceLayer()->getPosition(), {rest.x + 0.02f * (at.x - rest.x), rest.y + 0.02f * (at.y - rest.y)}))
        << "the idle face leans towards the finger";
    up(800, 600);
    EXPECT_TRUE(hw->idle());
    EXPECT_TRUE(near(hw->faceLayer()->getPosition(), {0, 0}));
    EXPECT_EQ(hw->faceLayer()->numberOfRunningActions(), 1u) << "the bob, started afresh";
    // A fresh bob: 1.5 s in, its first of two jumps is done and the face is
    // back at (0, 0).
    wait(0.75);
    // Halfway through the 1.5 s jump the face is well off the ground. The landing check below
    // allows 0.2 points, as frames need not fall exactly on the jump's end.
    EXPECT_GT(hw->faceLayer()->getPositionY(), 1.0f);
    wait(0.75);
    EXPECT_TRUE(near(hw->faceLayer()->getPosition(), {0, 0}, 0.2f));
}

namespace {
struct TissueEyeCase {
    int patient;
    // Compared directly with the picture's position, without refPoint, so the rows must be worked
    // out for the test window.
    engine::Vec2 closedAt;  // points
    // Decides the check on the right normal eye alone; the left squint is expected hidden for each
    // patient, whatever this says.
    bool hidesRightNormalAndLeftSquint;
};
class TissueEye : public Phase1Test, public ::testing::WithParamInterface<TissueEyeCase> {};
}  // namespace

TEST_P(TissueEye, PickingUpTheTissueShutsTheRightEye) {
    const TissueEyeCase& c = GetParam();
    startOpen(c.patient);
    pickUp(Tissue);
    QorImage* closed = hw->eye(figure::RightClosed);
    EXPECT_TRUE(closed->isVisible());
    EXPECT_TRUE(near(closed->getPosition(), c.closedAt));
    EXPECT_FLOAT_EQ(closed->getRotation(), -1);
    EXPECT_EQ(hw->eye(figure::RightNormal)->isVisible(), !c.hidesRightNormalAndLeftSquint);
    EXPECT_FALSE(hw->eye(figure::LeftSquint)->isVisible());
    EXPECT_EQ(recorded("playEffect tissue.ogg"), 1);
}

// The points are reference units scaled to a window 768 wide and 1024 high: for patient 1, 633 ×
// 768 / 1024 = 474.75 across and 550 × 1024 / 768 ≈ 733.3 up. Patient 2's height uses the factor
// 768 / 1024 instead, which gives 693.75.
INSTANTIATE_TEST_SUITE_P(Phase1, TissueEye,
                         ::testing::Values(TissueEyeCase{1, {768.0f * 633 / 1024, 1024.0f * 550 / 768}, false},
                                           TissueEyeCase{2, {768.0f * 652 / 1024, 768.0f * 925 / 1024}, false},
                                           TissueEyeCase{3, {768.0f * 620 / 1024, 1024.0f * 550 / 768}, true},
                                           TissueEyeCase{4, {768.0f * 664 / 1024, 1024.0f * 530 / 768}, false}),
                         [](const auto& info) { return "Patient" + std::to_string(info.param.patient); });

TEST_F(Phase1Test, TheDrillKeepsTurningOnItsWayBackAndTheRemoverDoesNot) {
    startOpen(1);
    engine::TextureCache& cache = engine::TextureCache::instance();
    pickUp(Drill);
    move(600, 200);
    up(600, 200);  // 0.35 s back
    QorImage* drill = hw->toolPicture(Drill);
    EXPECT_EQ(drill->numberOfRunningActions(), 2u) << "its loop and the glide back";
    engine::Texture2D* first = drill->getTexture();
    // Shorter than the 0.35 s flight, so the picture is looked at while the drill is still on its
    // way.
    wait(0.1);
    EXPECT_NE(drill->getTexture(), first) << "the next frame of the loop";
    EXPECT_TRUE(first == cache.addImage("drill1.png") || first == cache.addImage("drill2.png"));

    // Lets the drill arrive and the restore enable the buttons, without which the remover could
    // not be picked up.
    wait(1.0);
    pickUp(Remover);
    move(600, 200);
    up(600, 200);
    EXPECT_EQ(hw->toolPicture(Remover)->numberOfRunningActions(), 1u) << "only the glide back";
}

namespace {
struct TimerCase {
    int tool;
    bool lookWhileDragged, blinkWhileDragged;
};
class ToolTimers : public Phase1Test, public ::testing::WithParamInterface<TimerCase> {
public:
    // Asks the scheduler whether the callback is registered for this layer, so the test need not
    // wait for a look or a blink to happen.
    bool looking() const {
        return engine::Director::instance().scheduler().isScheduled(schedule_selector(FigureLayer::func_RandomExp), hw);
    }
    bool blinking() const {
        return engine::Director::instance().scheduler().isScheduled(
            schedule_selector(FigureLayer::func_char1_eye_blink_animation), hw);
    }
};
}  // namespace

TEST_P(ToolTimers, LookAroundAndBlinkStopWhileDraggedAndComeBackAtRelease) {
    const TimerCase& c = GetParam();
    startOpen(1);
    ASSERT_TRUE(looking() && blinking());
    pickUp(c.tool);
    // The timers are read after a move because the expectations are for a tool being dragged, not
    // merely picked up.
    move(850, 450);  // clear of the teeth and the eyes
    EXPECT_EQ(looking(), c.lookWhileDragged);
    EXPECT_EQ(blinking(), c.blinkWhileDragged);
    up(850, 450);
    // Read straight after the lift with no wait: the timers must be back while the tool is still
    // returning.
    EXPECT_TRUE(looking());
    EXPECT_TRUE(blinking());
}

// Looking around stops for all five tools, while blinking goes on under the brush and the
// brackets.
INSTANTIATE_TEST_SUITE_P(Phase1, ToolTimers,
                         ::testing::Values(TimerCase{Remover, false, false}, TimerCase{Tissue, false, false},
                                           TimerCase{Brush, false, true}, TimerCase{Drill, false, false},
                                           TimerCase{Brackets, false, true}),
                         [](const auto& info) { return "Tool" + std::to_string(info.param.tool); });

TEST_F(Phase1Test, BagAndToolsSitAtTheirZOrders) {
    startOpen(1);
    EXPECT_EQ(hw->bagMenu()->getZOrder(), 700);
    EXPECT_EQ(hw->bagItem()->getZOrder(), 700);
    EXPECT_EQ(hw->bagOpenItem()->getZOrder(), 700);
    for (int t = 1; t <= kTools; ++t) EXPECT_EQ(hw->slotMenu(t)->getZOrder(), 701) << t;
    // At rest the probe's order is tied to its picture's; the pick-up then sets it to 702, as
    // checked below.
    EXPECT_EQ(hw->probe(Brush)->getZOrder(), hw->toolPicture(Brush)->getZOrder() + 3);
    // Each probe's contact area, in points: the remover's nib, the brush's
    // bristles, the drill's burr (smaller than a 34-point spot).
    for (auto [t, side] : {std::pair{Remover, 24.0f}, {Brush, 36.0f}, {Drill, 26.0f}}) {
        const engine::Rect box = hw->probe(t)->boundingBox();
        EXPECT_FLOAT_EQ(box.size.width, side) << t;
        EXPECT_FLOAT_EQ(box.size.height, side) << t;
    }
    for (int t : {Remover, Brush, Drill}) EXPECT_FALSE(hw->probe(t)->isVisible()) << t;
    pickUp(Brush);
    EXPECT_EQ(hw->probe(Brush)->getZOrder(), 702);
    // The probe shows between the pick-up and the first move, and the move hides it.
    EXPECT_TRUE(hw->probe(Brush)->isVisible());
    move(850, 450);
    EXPECT_FALSE(hw->probe(Brush)->isVisible()) << "hidden again before it is placed";
}

// The icon comes in to (900, 150) with the pick-up and leaves with the restore. Its end, x 1200,
// lies beyond the 1024 units of the window's width, so it is out of sight.
TEST_F(Phase1Test, TheBracketsRestoreSendsTheirIconAwayAgain) {
    startOpen(1);
    pickUp(Brackets);
    QorImage* icon = hw->toolIcon(Brackets);
    wait(0.5);
    EXPECT_TRUE(near(icon->getPosition(), ScreenFitting::refPoint(900, 150)));
    const engine::Vec2 tooth = fingerFor(hw->upperTooth(1), {0, 0});
    move(tooth.x, tooth.y);  // fitted: the restore follows 0.1 s later
    wait(0.1);
    ASSERT_EQ(hw->slotInUse(Brackets), 0);
    EXPECT_EQ(icon->numberOfRunningActions(), 1u);
    wait(0.5);
    EXPECT_TRUE(near(icon->getPosition(), ScreenFitting::refPoint(1200, 150)));
}
