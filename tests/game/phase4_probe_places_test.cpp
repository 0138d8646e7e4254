// Phase 4's probes sit where the tools work: the laser's hit 180 units left
// of the finger and 40 above it, the plaster's 50 units left of it.
#include "phase4_fixture.h"

using gametest::Phase4Test;
using namespace treatment;

TEST_F(Phase4Test, TheLaserAndPlasterProbesAreCentredOnTheirWorkingEnds) {
    startOpen(1);
    pickUp(Laser);
    move(600, 300);
    engine::Rect box = tt->laserProbe()->boundingBox();
    EXPECT_NEAR(box.midX(), ScreenFitting::refX(600 - 180), 0.5f);
    EXPECT_NEAR(box.midY(), ScreenFitting::refY(300 + 40), 0.5f);
    up(600, 300);
    wait(1.0);

    pickUp(Plaster);
    move(600, 300);
    box = tt->plasterProbe()->boundingBox();
    EXPECT_NEAR(box.midX(), ScreenFitting::refX(600 - 50), 0.5f);
    EXPECT_NEAR(box.midY(), ScreenFitting::refY(300), 0.5f);
}
