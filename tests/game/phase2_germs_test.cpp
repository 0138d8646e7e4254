// Phase 2's germs: a tap, the blast 0.1 s later, the burst's tint.
#include "phase2_fixture.h"

using gametest::Phase2Test;
using namespace tongue;

// Taps germs on the built scene and follows each blast through the germ's state, the log and the
// recorded sound calls. A tap first marks the germ and shuts the eyes; the blast comes in a later
// frame, so taps close together share one. Places are read before the tap because a blasted germ
// goes off screen.
TEST_F(Phase2Test, AGermTapBlastsItATenthOfASecondLaterAndOnlyOnce) {
    start(1);
    const engine::Vec2 at = ref(tv->germPicture(1));
    down(at.x, at.y);
    EXPECT_EQ(tv->germState(1), 1);
    EXPECT_TRUE(tv->eye(figure::LeftClosed)->isVisible());
    // Five frames of 1/60 s fall short of the 0.1 s delay; the sixth reaches it.
    step(5);
    EXPECT_EQ(logged("GERMS1"), 0);
    step(1);
    EXPECT_EQ(logged("GERMS1"), 1);
    EXPECT_EQ(tv->germState(1), 3);
    EXPECT_TRUE(offScreen(tv->germPicture(1)));
    EXPECT_TRUE(tv->germBurst()->isVisible());
    EXPECT_TRUE(near(ref(tv->germBurst()), at));
    const engine::Color3B tint = tv->germBurst()->getColor();
    EXPECT_EQ(tint.r, 96);
    EXPECT_EQ(tint.g, 197);
    EXPECT_EQ(tint.b, 56);
    EXPECT_EQ(recorded("playEffect GermsMoveKill.ogg"), 1);
    up(at.x, at.y);
    wait(1.0);
    EXPECT_EQ(logged("GERMS1"), 1);
    EXPECT_FALSE(tv->germBurst()->isVisible());
    EXPECT_FALSE(tv->eye(figure::LeftClosed)->isVisible()) << "eyes open 0.5 s after the blast";
}

TEST_F(Phase2Test, TwoGermsTappedWithinATenthBurstInOneCallInAscendingOrder) {
    start(2);
    const engine::Vec2 four = ref(tv->germPicture(4)), two = ref(tv->germPicture(2));
    // Germ 4 is tapped before germ 2, so the ascending log order cannot come from the order of the
    // taps.
    tap(four.x, four.y);
    tap(two.x, two.y);
    wait(0.2);
    EXPECT_EQ(linesStarting("GERMS"), (std::vector<std::string>{"GERMS2", "GERMS4"}));
    EXPECT_EQ(recorded("playEffect GermsMoveKill.ogg"), 1) << "one call";
    EXPECT_TRUE(near(ref(tv->germBurst()), four)) << "the burst shows at the higher-numbered germ";
}

TEST_F(Phase2Test, TheCrawlStopsAfterTheFourthGerm) {
    start(3);
    const unsigned crawl = tv->germSound();
    for (int g = 1; g <= 4; ++g) {
        EXPECT_EQ(recorded("stopAllEffects"), 0) << g;
        const engine::Vec2 at = ref(tv->germPicture(g));
        tap(at.x, at.y);
        // 0.3 s outlasts the 0.1 s delay, so each germ bursts alone and the stop count can be
        // checked between bursts.
        wait(0.3);
    }
    EXPECT_EQ(recorded("stopAllEffects"), 1);
    EXPECT_NE(audio().effectState(crawl), engine::SoundState::Playing);
    EXPECT_EQ(linesStarting("GERMS"), (std::vector<std::string>{"GERMS1", "GERMS2", "GERMS3", "GERMS4"}));
}
