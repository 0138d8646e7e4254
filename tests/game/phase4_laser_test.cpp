// Phase 4's laser and freshener: where they work, what they log, the
// pimples burnt and the stars after the third.
#include "phase4_fixture.h"

using gametest::Phase4Test;
using gametest::Ref;
using namespace treatment;

namespace {
// fingerOn() subtracts this offset from the target's position. For the hippo's second pimple at
// (200, 140) the finger goes to (380, 100), which puts the probe's centre on the pimple.
constexpr Ref kProbeOffset{-180, 40};  // the laser's probe from the finger
}  // namespace

TEST_F(Phase4Test, TheLaserWorksInTheLowerHalfOnly) {
    startOpen(1);
    pickUp(Laser);
    EXPECT_EQ(recorded("playEffect Laser.ogg loop"), 1);
    // At pick-up the laser hangs 200 units straight below the finger. The first move changes that
    // to 50 left and 230 below, as checked further down.
    EXPECT_TRUE(near(tt->toolPicture(Laser)->getPosition(), ref(300, 60 - 200)));
    move(600, 300);
    move(610, 380);
    EXPECT_EQ(logged("plaster tag laser: 0"), 2);
    EXPECT_TRUE(near(tt->toolPicture(Laser)->getPosition(), ref(610 - 50, 380 - 230)));
    EXPECT_TRUE(near(tt->laserLight()->getPosition(), ref(610 - 150, 380 + 35)));
    EXPECT_TRUE(near(tt->laserProbe()->getPosition(), ref(610 - 180, 380 + 40)));
    const engine::Vec2 laserAt = tt->toolPicture(Laser)->getPosition();
    // Both moves are above the ceiling. They must neither log nor move the laser, so the count
    // stays at the 2 lines of the moves before.
    move(600, 390);
    move(300, 700);
    EXPECT_EQ(logged("plaster tag laser: 0"), 2) << "nothing above Y 384";
    EXPECT_TRUE(near(tt->toolPicture(Laser)->getPosition(), laserAt)) << "the laser stays where it was";
}

// The moves follow each other without a frame between them, so a pimple has to be burnt within the
// move that hits it. The frog's pimples sit 105 units higher than the others', yet the finger
// stays under the laser's ceiling: for the third, at (300, 305), it goes to (480, 265).
TEST_F(Phase4Test, EachPimpleBurnsOnceAndTheStarsComeOneSecondAfterTheThird) {
    startOpen(3);
    pickUp(Laser);
    for (int i = 1; i <= 2; ++i) moveTo(fingerOn(tt->pimple(i), kProbeOffset));
    EXPECT_TRUE(tt->pimpleTreated(1));
    EXPECT_TRUE(tt->pimpleTreated(2));
    EXPECT_FALSE(tt->pimpleTreated(3));
    EXPECT_GT(tt->pimple(1)->getPositionX(), 768.0f) << "a burnt pimple leaves at once";
    const engine::Vec2 third = fingerOn(tt->pimple(3), kProbeOffset);
    moveTo(third);
    EXPECT_TRUE(stars().empty());
    // More moves after the third do not put the stars off.
    wait(0.5);
    // This repeats the hit half way through the delay. The stars are still missing at 0.99 s and
    // there at 1.04 s; a delay started afresh by this move would end only at 1.5 s.
    moveTo(third);
    wait(0.49);
    EXPECT_TRUE(stars().empty());
    wait(0.05);
    ASSERT_EQ(stars().size(), 1u);
    EXPECT_TRUE(near(stars()[0]->getPosition(), ref(250, 300))) << "the frog's stars sit higher";
    EXPECT_FLOAT_EQ(stars()[0]->getScale(), ScreenFitting::pictureScale(2.2));
    wait(3.0);
    moveTo(third);
    EXPECT_EQ(stars().size(), 1u) << "once per scene";
}

TEST_F(Phase4Test, ABurstOnlyWhereAPimpleIsHitAndItLeavesWhenDone) {
    startOpen(1);
    pickUp(Laser);
    // The count is compared with this baseline and not with zero, since the scene may already hold
    // other particle systems.
    const int before = particles();
    for (int i = 0; i < 30; ++i) move(500, 100 + static_cast<float>(i));
    EXPECT_EQ(particles(), before) << "no burst while nothing is hit";
    moveTo(fingerOn(tt->pimple(2), kProbeOffset));
    EXPECT_EQ(particles(), before + 1);
    wait(3.0);
    EXPECT_EQ(particles(), before) << "the burst leaves the scene when it is over";
}

// The finger circles between X 600 and 700, so the probe stays between 420 and 520, while the
// rightmost pimple is at 300. Y stays between 110 and 190, under the ceiling, so each move logs:
// 600 in the loop and one before it make 601.
TEST_F(Phase4Test, DraggingTheLaserForTenSecondsKeepsTheNodeCountFlat) {
    startOpen(2);
    pickUp(Laser);
    move(650, 150);  // the beam well right of the pimples
    const size_t nodes = tt->getChildren().size();
    for (int f = 0; f < 600; ++f) {
        move(650 + 50 * std::sin(f * 0.1f), 150 + 40 * std::cos(f * 0.1f));
        step();
    }
    EXPECT_EQ(logged("plaster tag laser: 0"), 601);
    EXPECT_EQ(tt->getChildren().size(), nodes);
}

TEST_F(Phase4Test, ReleasingTheLaserSendsItDownAndStopsItsLight) {
    startOpen(1);
    pickUp(Laser);
    move(600, 200);
    up(600, 200);
    // Touches are off from the release until the laser is back in the bag. The slot is still in
    // use after 0.2 s and free after 0.4 s, and only then can another tool be taken.
    EXPECT_FALSE(tt->isTouchEnabled());
    EXPECT_GT(tt->laserLight()->getPositionX(), 768.0f);
    EXPECT_EQ(tt->laserLight()->numberOfRunningActions(), 0u);
    EXPECT_TRUE(loopingEffects().empty());
    wait(0.2);
    EXPECT_EQ(tt->slotInUse(Laser), 1);
    wait(0.2);
    EXPECT_EQ(tt->slotInUse(Laser), 0);
    EXPECT_TRUE(tt->isTouchEnabled());
    EXPECT_TRUE(shows(tt->slotItem(Laser), "laser_btn.png"));
    EXPECT_TRUE(tt->slotMenu(Plaster)->isEnabled());
}

TEST_F(Phase4Test, TheFreshenerLogsEveryMoveAndKeepsOneMist) {
    startOpen(1);
    pickUp(Freshener);
    EXPECT_EQ(recorded("playEffect Spray.acc loop"), 1);
    QorParticle* mist = tt->freshenerParticles();
    ASSERT_NE(mist, nullptr);
    EXPECT_EQ(mist->getZOrder(), 502);
    EXPECT_EQ(tt->toolPicture(Freshener)->getZOrder(), 502);
    EXPECT_EQ(tt->toolIcon(Freshener)->getZOrder(), 501);
    // Y 500 is above the laser's ceiling, which does not hold for the freshener: all five moves
    // log, and the last one leaves the spray at (640, 500) and its mist at (620, 590).
    for (int i = 0; i < 5; ++i) move(600 + 10.0f * static_cast<float>(i), 500);
    EXPECT_EQ(logged("plaster tag freshner: 0"), 5);
    EXPECT_TRUE(near(tt->toolPicture(Freshener)->getPosition(), ref(640, 500)));
    EXPECT_TRUE(near(mist->getPosition(), ref(640 - 20, 500 + 90)));
    up(640, 500);
    EXPECT_FALSE(mist->isActive());
    EXPECT_TRUE(loopingEffects().empty());
    wait(1.0);
    // Counted while the mist is stopped but still kept. A second system added to the scene by the
    // next pick-up would raise the number.
    const int systems = particles();
    pickUp(Freshener);
    EXPECT_EQ(tt->freshenerParticles(), mist) << "the same mist, started again";
    EXPECT_TRUE(mist->isActive());
    EXPECT_EQ(particles(), systems);
}

TEST_F(Phase4Test, TheLaserCeilingIsY384OneUnitEachSide) {
    startOpen(1);
    pickUp(Laser);
    move(600, 383);
    EXPECT_TRUE(near(tt->toolPicture(Laser)->getPosition(), ref(600 - 50, 383 - 230))) << "one unit below";
    // X moves too, so a laser that still followed would be at (570, 155) and not at (550, 153). Y
    // 384 itself is not tried.
    move(620, 385);
    EXPECT_TRUE(near(tt->toolPicture(Laser)->getPosition(), ref(600 - 50, 383 - 230))) << "one unit above";
}
