// The shared phase frame, seen in phase 1: the bag opening by itself, the
// picture restore, quick toggles, the Next button and the shake.
#include "phase1_fixture.h"

using gametest::Phase1Test;

// Drives the phase 1 scene frame by frame and checks the bag, its tool buttons, the Next button
// and the shake at chosen moments. The bag state reads 1 while closed and 0 once open, and it
// changes before the buttons finish moving, so state and positions are checked at different times.
// Waits are rounded to whole frames and add up from the scene's start, so changing one shifts
// every later check in that test.
TEST_F(Phase1Test, TheBagOpensByItselfAfterOneSecond) {
    start(1);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(hw->slotMenu(i)->isVisible());
    wait(0.95);
    EXPECT_EQ(hw->bagState(), 1);
    EXPECT_FALSE(log().contains("BAG OPEN"));
    wait(0.1);
    EXPECT_EQ(hw->bagState(), 0);
    EXPECT_TRUE(log().contains("BAG OPEN: 1"));
    EXPECT_EQ(recorded("playEffect btnpress.mp3"), 1);
    EXPECT_TRUE(shows(hw->bagItem(), "setting_open.png"));
    wait(1.0);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(hw->slotMenu(i)->isVisible()) << i;
        EXPECT_TRUE(near(hw->slotMenu(i)->getPosition(), ScreenFitting::refPoint(300.0f + 160.0f * (i - 1), 60))) << i;
        EXPECT_TRUE(hw->slotMenu(i)->isEnabled()) << i;
    }
}

TEST_F(Phase1Test, TheBagPictureComesBack1_14sAfterTheToggle) {
    start(1);
    wait(1.0);
    ASSERT_EQ(hw->bagState(), 0);
    // Rounds to 65 frames, about 1.08 s; the six frames of the next wait reach about 1.18 s, so
    // the two checks enclose 1.14 s.
    wait(1.14 - 0.05);
    EXPECT_TRUE(shows(hw->bagItem(), "setting_open.png"));
    wait(0.1);
    EXPECT_TRUE(shows(hw->bagItem(), "setting_close.png"));
}

TEST_F(Phase1Test, ASecondQuickToggleTurnsTheButtonsBackFromWhereTheyAre) {
    start(1);
    wait(1.0);
    wait(0.3);  // the buttons are on their way out
    QorBeganMenu* fifth = hw->slotMenu(5);
    const engine::Vec2 midway = fifth->getPosition();
    // The fifth button travels from X 140 when closed to 940 when open, so these bounds prove that
    // it is really under way when the bag is tapped.
    ASSERT_GT(midway.x, ScreenFitting::refX(150));
    ASSERT_LT(midway.x, ScreenFitting::refX(940));
    tap(100, 60);  // the bag button
    EXPECT_EQ(hw->bagState(), 1) << "the state flips at once";
    EXPECT_FALSE(hw->slotMenu(1)->isEnabled());
    step();
    EXPECT_LT(std::fabs(fifth->getPositionX() - midway.x), ScreenFitting::refX(10)) << "no jump";
    wait(0.35 + 0.5 + 0.05 + 0.05);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FALSE(hw->slotMenu(i)->isVisible()) << i;
        // Closed buttons are stacked by the bag only 10 units apart, from X 100 for the first to
        // 140 for the fifth.
        EXPECT_TRUE(near(hw->slotMenu(i)->getPosition(), ScreenFitting::refPoint(100.0f + 10.0f * (i - 1), 60))) << i;
    }
}

TEST_F(Phase1Test, NextPulsesAndLeadsToPhaseTwo) {
    start(1);
    QorButton* next = hw->nextButton();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(hw->menuButton()->isVisible()) << "phase 1's Menu button is never seen";
    EXPECT_TRUE(near(next->getPosition(), ScreenFitting::refPoint(945, 384)));
    wait(0.05);
    EXPECT_GT(next->getScaleX(), ScreenFitting::pictureScale()) << "the pulse swells it";
    wait(0.4);
    EXPECT_FLOAT_EQ(next->getScaleX(), ScreenFitting::pictureScale());
    // The touch goes to the button's first child, whose centre tapNode converts through the
    // parent, so the button's own place and scale are taken into account.
    tapNode(next->getChildren().front());
    // The whole list is compared, so it also shows that booting and the direct scene change in
    // start() record no presentation.
    EXPECT_EQ(presented(), (std::vector<gametest::Presentation>{{"Tongue_View", QorTransitionSlideInRight, 1.0f}}));
    EXPECT_EQ(recorded("playEffect Click.ogg"), 1);
}

TEST_F(Phase1Test, TheShakeReturnsEvery1_6sAndNeverEnds) {
    start(1);
    QorLayer* face = hw->faceLayer();
    // Clears actions already running on the face, which could move it as well and would spoil the
    // count at the end.
    face->stopAllActions();
    face->setPosition(ScreenFitting::refPoint(5, 7));
    const engine::Vec2 home = face->getPosition();
    hw->ShakeAction(face);
    wait(0.1);
    EXPECT_FALSE(near(face->getPosition(), home));
    wait(1.5);
    EXPECT_TRUE(near(face->getPosition(), home, 0.001f));
    // Half a cycle into the second round, at 2.4 s, the face is away from home; at 3.2 s it is
    // back.
    wait(0.8);
    EXPECT_FALSE(near(face->getPosition(), home));
    wait(0.8);
    EXPECT_TRUE(near(face->getPosition(), home, 0.001f));
    // One action still runs after two full rounds, so the shake repeats within a single action
    // instead of adding one per round.
    EXPECT_EQ(face->numberOfRunningActions(), 1u);
}
