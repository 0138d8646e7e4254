// Phase 2's puddle keeps its times: the water step that first reaches the
// tongue slides the puddle to its wet place in 1 s (the frog's after a 1 s
// wait), so a slower or later slide fails. The finger puts the water probe
// (150 units left of it) on the tongue target at the design's place.
#include "phase2_fixture.h"

using gametest::Phase2Test;
using namespace tongue;

namespace {

struct SlideCase {
    int patient;
    RefPoint tongueTarget, wet;
    float wait;  // before the slide begins
};
class PuddleSlide : public Phase2Test, public ::testing::WithParamInterface<SlideCase> {};

}  // namespace

TEST_P(PuddleSlide, ReachesItsWetPlaceOneSecondAfterItStarts) {
    const SlideCase& c = GetParam();
    startOpen(c.patient);
    pickUp(Water);
    const engine::Vec2 before = tv->puddle()->getPosition();
    move(c.tongueTarget.X + 150, c.tongueTarget.Y);
    ASSERT_EQ(tv->puddleFlag(), 1) << "the water reached the tongue";
    const engine::Vec2 wet = ScreenFitting::refPoint(c.wet.X, c.wet.Y);
    double waited = 0;
    if (c.wait > 0) {
        waited = c.wait - 2.0 / 60;
        wait(waited);
        EXPECT_TRUE(near(tv->puddle()->getPosition(), before)) << "it waits before it slides";
    }
    wait(c.wait + 1.0 - 3.0 / 60 - waited);
    EXPECT_FALSE(near(tv->puddle()->getPosition(), wet, 0.5f)) << "the slide lasts 1 s";
    wait(4.0 / 60);
    EXPECT_TRUE(near(tv->puddle()->getPosition(), wet)) << "1 s after it starts it is on the tongue";
}

INSTANTIATE_TEST_SUITE_P(Phase2, PuddleSlide,
                         ::testing::Values(SlideCase{1, {552, 250}, {462, 250}, 0},
                                           SlideCase{3, {552, 320}, {462, 330}, 1.0f},
                                           SlideCase{4, {552, 250}, {462, 250}, 0}),
                         [](const auto& info) { return "Patient" + std::to_string(info.param.patient); });
