// Phase 3's probes sit where the tools work: the cleaner's pad 100 window
// points left of the finger and 50 above it, the needle's tip 50 units
// below it.
#include "phase3_fixture.h"

using gametest::Phase3Test;
using namespace tongue_cleaning;

TEST_F(Phase3Test, TheCleanerAndNeedleProbesAreCentredOnTheirWorkingEnds) {
    start(1);
    pickUp(Cleaner);
    move(600, 300);
    const engine::Vec2 finger = ScreenFitting::refPoint(600, 300);
    engine::Rect box = tc->cleanerProbe()->boundingBox();
    EXPECT_NEAR(box.midX(), finger.x - 100, 0.5f);
    EXPECT_NEAR(box.midY(), finger.y + 50, 0.5f);
    up(600, 300);
    wait(1.0);

    pickUp(Injection);
    move(600, 300);
    box = tc->injectionProbe()->boundingBox();
    EXPECT_NEAR(box.midX(), finger.x, 0.5f);
    EXPECT_NEAR(box.midY(), ScreenFitting::refPoint(600, 250).y, 0.5f);
}
