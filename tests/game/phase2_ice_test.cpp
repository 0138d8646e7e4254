// Phase 2's ice on the pain mark, and its looping sound.
#include "phase2_fixture.h"

using gametest::Phase2Test;
using namespace tongue;

namespace {
// Holds the ice over the pain mark for each patient and checks that every move in contact wears
// the mark down and wakes a looping sound, until the mark is gone. That loop must be paused again
// once the mark has gone or the ice is let go. Many pick-ups in a row must not pile up loops.
class IceOnPain : public Phase2Test, public ::testing::WithParamInterface<int> {};
}  // namespace

TEST_P(IceOnPain, ThePainMarkGoesAfterExactly85MovesInContactWithOneStarBurst) {
    startOpen(GetParam());
    pickUp(Ice);
    const engine::Vec2 on = fingerFor(tv->pain(), {0, 50});
    const float k = ScreenFitting::pictureScale();
    const float across = director().getWinSize().width / 1024.0f;
    const int before = particles();
    moves(on, 84);
    // Each move in contact takes 3 off the opacity: 255 - 84 · 3 = 3, so the 85th move uses up the
    // rest.
    EXPECT_EQ(tv->pain()->getOpacity(), 3);
    // The scale drops by a fixed step, not by a ratio: on a window 768 points wide, across is 0.75
    // and 84 moves take off 84 · 0.0075 = 0.63.
    EXPECT_NEAR(tv->pain()->getScaleX(), k - 84 * across * 0.01f, 1e-4);
    EXPECT_FALSE(offScreen(tv->pain()));
    EXPECT_EQ(particles(), before);
    move(on.x, on.y);
    EXPECT_EQ(tv->pain()->getPositionX(), 10000) << "off screen in points";
    EXPECT_EQ(tv->pain()->getPositionY(), 10000);
    EXPECT_EQ(particles(), before + 1) << "one star burst";
    move(on.x, on.y);
    EXPECT_EQ(particles(), before + 1) << "the mark is gone: nothing more";

    const unsigned id = tv->iceSound();
    // The 84 moves and the one that removes the mark make 85; the 86th finds no mark and must not
    // resume the loop.
    EXPECT_EQ(recorded("resumeEffect " + std::to_string(id)), 85);
    EXPECT_EQ(audio().effectState(id), engine::SoundState::Paused);
}

TEST_P(IceOnPain, TheIceSoundPlaysOnlyWhileTheIceTouchesTheMark) {
    startOpen(GetParam());
    pickUp(Ice);
    const unsigned id = tv->iceSound();
    EXPECT_EQ(audio().effectState(id), engine::SoundState::Paused) << "paused at the pick-up";
    move(900, 600);
    EXPECT_EQ(recorded("resumeEffect " + std::to_string(id)), 0);
    EXPECT_EQ(tv->pain()->getOpacity(), 255);
    const engine::Vec2 on = fingerFor(tv->pain(), {0, 50});
    move(on.x, on.y);
    EXPECT_EQ(audio().effectState(id), engine::SoundState::Playing);
    EXPECT_EQ(tv->pain()->getOpacity(), 252);
    // The patient squints while the ice is held, and blinks again after.
    EXPECT_TRUE(tv->eye(figure::LeftSquint)->isVisible());
    EXPECT_FALSE(tv->eye(figure::LeftNormal)->isVisible());
    // The finger lifts while the ice is still on the mark, so the release itself has to pause the
    // loop.
    up(on.x, on.y);
    EXPECT_EQ(audio().effectState(id), engine::SoundState::Paused);
    EXPECT_TRUE(tv->eye(figure::LeftNormal)->isVisible());
    EXPECT_FALSE(tv->eye(figure::LeftSquint)->isVisible());
    EXPECT_FALSE(tv->eye(figure::RightSquint)->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Phase2, IceOnPain, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "Patient" + std::to_string(info.param); });

TEST_F(Phase2Test, SeventyIcePickUpsKeepOneIceLoopAndTheCrawlGoesOn) {
    startOpen(1);
    for (int i = 0; i < 70; ++i) {
        pickUp(Ice);
        step();
        up(300, 60);
        step(2);  // no move yet: the restore comes on the next frame
        ASSERT_EQ(tv->slotInUse(Ice), 0) << i;
    }
    // Each pick-up starts a loop of its own, so loops that outlived their pick-up would add up to
    // 70 here.
    EXPECT_EQ(recorded("playEffect Particle.ogg loop"), 70);
    EXPECT_EQ(log().count("more than"), 0) << "the mixer never overflows";
    EXPECT_EQ(audio().effectState(tv->germSound()), engine::SoundState::Playing);
    EXPECT_EQ(audio().effectState(tv->iceSound()), engine::SoundState::Paused);
}
