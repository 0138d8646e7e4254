// Phase 2's forks: the pull by the table, the pull-out, the spring back,
// the fall.
#include "phase2_fixture.h"

using gametest::Phase2Test;
using namespace tongue;

namespace {

// A pull straight up from the fork's centre by d points.
class Forks : public Phase2Test {
public:
    // Puts a finger on the fork's position and leaves it down. The returned point, in reference
    // units, is the base from which above() measures the pull.
    engine::Vec2 grab(int fork) {
        const engine::Vec2 at = fingerFor(tv->forkPicture(fork));
        down(at.x, at.y);
        return at;
    }
    // d points above the grab, in reference units.
    static engine::Vec2 above(engine::Vec2 grabRef, float points) {
        // Pull lengths are in points but fingers are placed in reference units, so the height is
        // converted: in a window 1024 points high, 60 points become 45 units.
        const engine::Size w = engine::Director::instance().getWinSize();
        return {grabRef.x, grabRef.y + points * 768.0f / w.height};
    }
    // The base picture scale. It serves both as the unit of the pull lengths and as the factor in
    // the expected scales.
    float k() const { return ScreenFitting::pictureScale(); }
};

struct PullCase {
    double dInK;  // the pull in multiples of k (points)
    // Expected vertical scales in multiples of k. The skin's is compared while the fork stays in,
    // the fork's in both outcomes.
    double skin, fork;
    bool out;
};
class Pull : public Forks, public ::testing::WithParamInterface<PullCase> {};

}  // namespace

// Goes from the grab to the full distance in one move, so each row shows what that distance alone
// gives, with no earlier stretch behind it. State 1 is a fork still stuck in, 2 one pulled out and
// held.
TEST_P(Pull, OneMoveStretchesTheForkByThePullTable) {
    const PullCase& c = GetParam();
    start(1);
    const engine::Vec2 at = grab(1);
    ASSERT_EQ(tv->heldFork(), 1);
    ASSERT_EQ(tv->holdStage(), 1);
    // Half a point beyond the multiple, so that the truncated distance
    // lands on the intended side of each limit.
    const float d = static_cast<float>(c.dInK * k()) + 0.5f;
    const engine::Vec2 to = above(at, d);
    move(to.x, to.y);
    QorImage* fork = tv->forkPicture(1);
    QorImage* skin = tv->forkSkin(1);
    if (c.out) {
        EXPECT_EQ(tv->forkState(1), 2);
        EXPECT_EQ(tv->holdStage(), 2);
        EXPECT_EQ(recorded("playEffect Fork_Removing.ogg"), 1);
        EXPECT_EQ(fork->getZOrder(), 500);
        EXPECT_TRUE(near(ref(fork), to, 0.5f)) << "the pulled fork follows the finger";
    } else {
        EXPECT_EQ(tv->forkState(1), 1);
        EXPECT_EQ(recorded("playEffect Fork_Removing.ogg"), 0);
        EXPECT_NEAR(skin->getScaleY(), k() * c.skin, 1e-4);
        // The width follows the window and not the pull, so it is the same in all rows where the
        // fork stays in.
        EXPECT_NEAR(skin->getScaleX(), director().getWinSize().width / 1024.0f, 1e-4);
    }
    EXPECT_NEAR(fork->getScaleY(), k() * c.fork, 1e-4);
}

// The rows at 59 and 60 stand on either side of the pull-out limit: the fork's scale goes from
// 1.35k to 1.4k and the fork comes out.
INSTANTIATE_TEST_SUITE_P(Phase2, Pull,
                         ::testing::Values(PullCase{0, 0.7, 1.05, false}, PullCase{5, 0.8, 1.1, false},
                                           PullCase{15, 0.9, 1.15, false}, PullCase{45, 1.2, 1.3, false},
                                           PullCase{59, 1.3, 1.35, false}, PullCase{60, 1.35, 1.4, true},
                                           PullCase{79, 1.35, 1.45, true}, PullCase{95, 1.31, 1.5, true}),
                         [](const auto& info) {
                             // The cast drops any fraction, so two pulls that differ only after
                             // the decimal point would get the same name.
                             return "Pull" + std::to_string(static_cast<int>(info.param.dInK)) + "k";
                         });

// Pulls to 45k first, so there is a stretched scale to keep, then on to 85k. Though 85k is past
// the 60k limit, the fork must stay in and the skin keep its height.
TEST_F(Forks, APullIntoTheBandFrom80kTo90kLeavesTheScalesAsTheyWere) {
    start(1);
    const engine::Vec2 at = grab(2);
    const engine::Vec2 mid = above(at, static_cast<float>(45 * k()));
    move(mid.x, mid.y);
    const float skinY = tv->forkSkin(2)->getScaleY();
    const engine::Vec2 band = above(at, static_cast<float>(85 * k()));
    move(band.x, band.y);
    EXPECT_EQ(tv->forkState(2), 1);
    EXPECT_FLOAT_EQ(tv->forkSkin(2)->getScaleY(), skinY);
}

TEST_F(Forks, ThePatientShutsItsEyesFrom10kAndOpensThemHalfASecondAfterThePullOut) {
    start(1);
    // Fork 2 lies clear of the germs, whose taps shut the eyes too.
    const engine::Vec2 at = grab(2);
    const engine::Vec2 small = above(at, static_cast<float>(5 * k()));
    move(small.x, small.y);
    EXPECT_FALSE(tv->eye(figure::LeftClosed)->isVisible());
    const engine::Vec2 shut = above(at, static_cast<float>(15 * k()));
    move(shut.x, shut.y);
    EXPECT_TRUE(tv->eye(figure::LeftClosed)->isVisible());
    const engine::Vec2 out = above(at, static_cast<float>(65 * k()));
    move(out.x, out.y);
    ASSERT_EQ(tv->forkState(2), 2);
    // The two waits enclose the half second: at 0.4 s the eyes are still shut, at 0.6 s they are
    // open.
    wait(0.4);
    EXPECT_TRUE(tv->eye(figure::RightClosed)->isVisible());
    wait(0.2);
    EXPECT_FALSE(tv->eye(figure::RightClosed)->isVisible());
}

// A pull of 30k shuts the eyes but stays short of 60k. The lift ends the hold and opens the eyes
// at once, while the scales get 0.6 s to settle.
TEST_F(Forks, LetGoEarlyTheForkSpringsBackAndCanBeGrabbedAgain) {
    start(1);
    const engine::Vec2 at = grab(3);
    const engine::Vec2 to = above(at, static_cast<float>(30 * k()));
    move(to.x, to.y);
    up(to.x, to.y);
    EXPECT_EQ(tv->forkState(3), 1);
    EXPECT_EQ(tv->holdStage(), 0);
    EXPECT_FALSE(tv->eye(figure::LeftClosed)->isVisible());
    wait(0.6);
    EXPECT_NEAR(tv->forkSkin(3)->getScaleX(), k() * 0.8, 1e-4);
    EXPECT_NEAR(tv->forkSkin(3)->getScaleY(), k() * 0.6, 1e-4);
    EXPECT_NEAR(tv->forkPicture(3)->getScaleY(), k(), 1e-4);
    // Takes the fork's position afresh, so the second grab lands wherever the spring has left it.
    grab(3);
    EXPECT_EQ(tv->holdStage(), 1);
    EXPECT_EQ(tv->heldFork(), 3);
}

TEST_F(Forks, APulledForkFallsAwayAndCannotBeCaughtWhileFalling) {
    start(1);
    const engine::Vec2 at = grab(1);
    const engine::Vec2 out = above(at, static_cast<float>(70 * k()));
    move(out.x, out.y);
    up(out.x, out.y);
    // State 3 is a fork let go after the pull-out. It must survive the touch below unchanged.
    EXPECT_EQ(tv->forkState(1), 3);
    EXPECT_EQ(tv->holdStage(), 0);
    wait(1.0);
    // Falling: a finger on it takes nothing.
    const engine::Vec2 falling = ref(tv->forkPicture(1));
    down(falling.x, falling.y);
    EXPECT_EQ(tv->holdStage(), 0);
    EXPECT_EQ(tv->forkState(1), 3);
    up(falling.x, falling.y);
    wait(2.0);
    EXPECT_FALSE(tv->forkPicture(1)->isVisible());
    // Three seconds after the release the fork rests hidden at 50 reference units below the
    // window's bottom edge.
    EXPECT_NEAR(ref(tv->forkPicture(1)).y, -50, 0.05);
}
