// Phase 5's part of the shared frame: the bag that opens by itself and
// stays open (its button is off screen), Next at the left edge, and no
// Menu button.
#include "phase5_fixture.h"
#include "toolkit/QorNavigation.h"

using gametest::Phase5Test;
using gametest::Presentation;

TEST_F(Phase5Test, TheBagOpensByItselfAfterOneSecondWithTheFourButtonsOnTheirRow) {
    start();
    // The two waits bracket the one-second mark: at 0.95 s the bag must still be shut (state 1)
    // and silent, and 0.1 s later it must be open (state 0) with its sound played once.
    wait(0.95);
    EXPECT_EQ(p5->bagState(), 1);
    EXPECT_EQ(recorded("playEffect btnpress.mp3"), 0);
    wait(0.1);
    EXPECT_EQ(p5->bagState(), 0);
    EXPECT_EQ(recorded("playEffect btnpress.mp3"), 1);
    // Gives the buttons time to reach their row; startOpen() waits 2 s in all to cover both the
    // opening and this travel.
    wait(1.0);
    const float rowX[4] = {300, 460, 620, 780};
    const char* buttons[4] = {"cottonstick_btn.png", "tube_btn.png", "laser_btn.png", "drill_btn.png"};
    // Tools count from 1 and the arrays from 0. The row must match the places pickUp() presses,
    // 300 + 160 * (t - 1), so the drill, tool 4, sits at 780.
    for (int t = 1; t <= 4; ++t) {
        EXPECT_TRUE(near(p5->slotMenu(t)->getPosition(), ref(rowX[t - 1], 60))) << t;
        EXPECT_TRUE(p5->slotMenu(t)->isVisible()) << t;
        EXPECT_TRUE(p5->slotMenu(t)->isEnabled()) << t;
        EXPECT_TRUE(shows(p5->slotItem(t), buttons[t - 1])) << t;
    }
    // The reference window is 1024 wide, so at 10000 no finger can reach the bag's button.
    EXPECT_TRUE(near(p5->bagMenu()->getPosition(), ref(10000, 60)));
}

TEST_F(Phase5Test, NextAtTheLeftEdgeLeadsToPhaseSix) {
    startOpen();
    EXPECT_TRUE(near(p5->nextButton()->getPosition(), ref(120, 544)));
    tap(125, 550);
    EXPECT_EQ(recorded("playEffect Click.ogg"), 1);
    ASSERT_EQ(presented().size(), 1u);
    EXPECT_EQ(presented()[0], (Presentation{"Phase6", QorTransitionSlideInRight, 1.0f}));
}

TEST_F(Phase5Test, WhereOtherPhasesHaveTheirButtonsNothingHappens) {
    startOpen();
    // The other phases' Next, Menu and bag button.
    for (engine::Vec2 at : {engine::Vec2{960, 400}, engine::Vec2{135, 615}, engine::Vec2{100, 60}}) {
        tap(at.x, at.y);
        step(2);
        EXPECT_TRUE(presented().empty()) << at.x << "," << at.y;
        EXPECT_EQ(p5->bagState(), 0) << "the bag stays open";
    }
    EXPECT_EQ(p5->menuButton(), nullptr);
    // startOpen() cleared the calls after the bag had opened, so the opening's own sound is not
    // counted here.
    EXPECT_EQ(recorded("playEffect btnpress.mp3"), 0);
    EXPECT_EQ(recorded("playEffect Click.ogg"), 0);
}

TEST_F(Phase5Test, TheBackKeySilencesTheToolAndReturnsToPatientSelection) {
    startOpen();
    pickUp(mouth::Drill);
    // The loop starts on the press alone, without a move.
    ASSERT_EQ(recorded("playEffect Dril.mp3 loop"), 1);
    back();
    EXPECT_EQ(recorded("stopAllEffects"), 1);
    ASSERT_EQ(presented().size(), 1u);
    EXPECT_EQ(presented()[0].layer, "LevelScreen");
}

TEST_F(Phase5Test, NextPressedByASecondFingerSilencesTheHeldTool) {
    startOpen();
    pickUp(mouth::Laser);
    move(500, 300);
    ASSERT_EQ(recorded("playEffect Laser.ogg loop"), 1);
    // Finger 1 never lifts, so the silence checked below must come from Next and not from the
    // tool's release, which also stops effects.
    tap(2, 125, 550);
    ASSERT_EQ(presented().size(), 1u);
    EXPECT_EQ(presented()[0].layer, "Phase6");
    EXPECT_EQ(loopingEffects(), std::vector<std::string>{}) << "the held laser's loop is stopped";
}
