// Phase 3's shock: its line at every release, the edge right of X 700 and
// the shake, once per pick-up.
#include "phase3_fixture.h"

using gametest::Phase3Test;
using namespace tongue_cleaning;
using ScreenFitting::refPoint;

// The first release comes without a single move, on the button itself, and the second comes after
// two moves. Each must log exactly one line; the log is not cleared in between, so the count goes
// from 1 to 2.
TEST_F(Phase3Test, EveryReleaseOfTheShockLogsItsLineAlsoATap) {
    start(4);
    pickUp(Shock);
    EXPECT_EQ(recorded("playEffect Electricity_Shock.ogg loop"), 1);
    EXPECT_TRUE(tc->eye(figure::LeftClosed)->isVisible());
    EXPECT_TRUE(tc->eye(figure::RightClosed)->isVisible());
    step();
    up(620, 60);
    EXPECT_EQ(logged("SHOCK tag=1"), 1);
    EXPECT_FALSE(tc->eye(figure::LeftClosed)->isVisible());
    EXPECT_FALSE(tc->eye(figure::RightClosed)->isVisible());
    // Two frames are enough only because the tool was not moved. After the drag below the test
    // allows 0.5 s for the same state to clear.
    step(2);
    ASSERT_EQ(tc->shockActive(), 0) << "no move yet: the restore comes on the next frame";

    pickUp(Shock);
    move(500, 400);
    move(520, 420);
    up(520, 420);
    EXPECT_EQ(logged("SHOCK tag=1"), 2);
    wait(0.5);
    EXPECT_EQ(tc->shockActive(), 0);
    EXPECT_TRUE(shows(tc->slotItem(Shock), "shock_btn.png"));
}

// The value of shockStarted() is read at each stage: 0 while the finger is right of the edge, 1 as
// soon as a move reaches the patient, and 0 again at the next pick-up, which makes a new shake
// possible.
TEST_F(Phase3Test, TheShockStaysPutRightOfX700AndShakesThePatientOncePerPickUp) {
    start(1);
    pickUp(Shock);
    QorImage* shock = tc->toolPicture(Shock);
    const engine::Vec2 slot = shock->getPosition();
    EXPECT_TRUE(near(slot, refPoint(620, 60)));
    move(800, 400);
    EXPECT_TRUE(near(shock->getPosition(), slot)) << "right of X 700 the tool does not follow";
    EXPECT_EQ(tc->shockStarted(), 0);

    move(500, 400);
    EXPECT_TRUE(near(shock->getPosition(), refPoint(500, 400)));
    EXPECT_EQ(tc->shockStarted(), 1);
    // The shake runs from where the body was at the first touch: one unit
    // right and two up every 0.1 s at first (0.75 and 1.333 points).
    const engine::Vec2 from = tc->bodyLayer()->getPosition();
    // Three frames are 0.05 s at 60 a second, so the second touch falls in the middle of the first
    // 0.1 s leg, where a restart would show.
    step(3);
    move(520, 420);  // a second touch of the patient does not restart it
    step(6);
    // Nine frames, 0.15 s, have passed since the first touch. X is half way from +0.75 back to 0,
    // so +0.375, and Y is half way from +2.667 to -2.667, so 0. A shake restarted at the third
    // frame would be just ending its first leg instead.
    EXPECT_TRUE(near(tc->bodyLayer()->getPosition(), {from.x + 0.375f, from.y}, 0.02f))
        << "half way from (x+u, y+2v) to (x, y-2v)";
    up(520, 420);
    wait(0.5);
    // The tolerance is 3 points because the body's hop runs again after the restore and may
    // already have moved it a little.
    EXPECT_TRUE(near(tc->bodyLayer()->getPosition(), {0, 0}, 3)) << "the restore puts the body back";

    // The next pick-up can shake again.
    pickUp(Shock);
    EXPECT_EQ(tc->shockStarted(), 0);
    move(400, 300);
    EXPECT_EQ(tc->shockStarted(), 1);
    // Read before a frame passes, so this is the point the new shake starts from.
    const engine::Vec2 again = tc->bodyLayer()->getPosition();
    step(6);
    EXPECT_TRUE(near(tc->bodyLayer()->getPosition(), {again.x + 0.75f, again.y + 2.6667f}, 0.02f));
}

TEST_F(Phase3Test, TheShocksRestoreHopsTheLayersAgainAndSwingsTheTongue) {
    start(2);
    pickUp(Shock);
    move(500, 400);
    up(500, 400);
    wait(0.4);
    ASSERT_EQ(tc->shockActive(), 0);
    for (engine::Node* layer :
         {static_cast<engine::Node*>(tc->bodyLayer()), static_cast<engine::Node*>(tc->faceLayer())})
        EXPECT_EQ(layer->numberOfRunningActions(), 1u) << "one hop, no shake";
    // An old hop or swing left running beside the new one would raise this count above 2.
    EXPECT_EQ(tc->tongueLayer()->numberOfRunningActions(), 2u) << "the hop and the swing";
    // The swing reaches 5 degrees in 2.7 s from wherever it was.
    wait(2.7);
    EXPECT_NEAR(tc->tongueLayer()->getRotation(), 5, 0.2);
}

// The touch ends with a Cancelled event and no up(). The log line, the sound, the eyes, the
// restore and the buttons must all come out as they do after a release, or the bag would stay
// locked.
TEST_F(Phase3Test, ATouchTheSystemTakesAwayEndsTheHeldToolLikeALift) {
    start(3);
    pickUp(Shock);
    move(500, 400);
    sendView(engine::TouchPhase::Cancelled, toView(500, 400));
    EXPECT_EQ(logged("SHOCK tag=1"), 1);
    EXPECT_EQ(recorded("stopAllEffects"), 1) << "the crackle stops";
    EXPECT_FALSE(tc->eye(figure::LeftClosed)->isVisible());
    wait(0.4);
    EXPECT_EQ(tc->shockActive(), 0);
    EXPECT_TRUE(tc->isTouchEnabled());
    EXPECT_TRUE(tc->slotMenu(Cleaner)->isEnabled());
}

TEST_F(Phase3Test, TheShocksEdgeIsX700OneUnitEachSide) {
    start(1);
    pickUp(Shock);
    QorImage* shock = tc->toolPicture(Shock);
    move(699, 400);
    EXPECT_TRUE(near(shock->getPosition(), refPoint(699, 400))) << "one unit left of X 700 it follows";
    // Y changes by 20 units as well, so a tool that still followed would be clearly off its old
    // place. X 700 itself is not tried.
    move(701, 380);
    EXPECT_TRUE(near(shock->getPosition(), refPoint(699, 400))) << "one unit right of X 700 it stays";
    move(699, 380);
    EXPECT_TRUE(near(shock->getPosition(), refPoint(699, 380)));
}
