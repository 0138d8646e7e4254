// Phase 6's bottle entrance keeps its times: each bottle stands at its
// start below the screen until its delay has passed and is in its row
// 0.5 s later (the move lasts 0.5 s), so a later or slower entrance fails.
#include "phase6_fixture.h"

using gametest::kBottleHomes;
using gametest::Phase6Test;

namespace {

struct EntranceCase {
    int bottle;
    float delay;  // s after the build
    RefPoint start;
};
class BottleEntrance : public Phase6Test, public ::testing::WithParamInterface<EntranceCase> {};

}  // namespace

TEST_P(BottleEntrance, LeavesItsStartAfterItsDelayAndStandsInItsRowHalfASecondLater) {
    const EntranceCase& c = GetParam();
    start(1);  // one frame after the build
    wait(c.delay - 2.0 / 60);
    QorBeganMenu* bottle = p6->bottleMenu(c.bottle);
    EXPECT_TRUE(near(bottle->getPosition(), ref(c.start.X, c.start.Y))) << "before its delay it waits below";
    wait(3.0 / 60);
    EXPECT_FALSE(near(bottle->getPosition(), ref(c.start.X, c.start.Y))) << "just after its delay it moves";
    const auto& home = kBottleHomes[c.bottle - 1];
    wait(0.5 - 4.0 / 60);
    EXPECT_FALSE(near(bottle->getPosition(), ref(home.X, home.Y), 0.5f)) << "the move lasts 0.5 s";
    wait(3.0 / 60);
    EXPECT_TRUE(near(bottle->getPosition(), ref(home.X, home.Y))) << "0.5 s after its delay it is in its row";
}

INSTANTIATE_TEST_SUITE_P(Phase6, BottleEntrance,
                         ::testing::Values(EntranceCase{1, 1.0f, {150, -70}}, EntranceCase{2, 1.2f, {400, -70}},
                                           EntranceCase{3, 1.4f, {600, -70}}, EntranceCase{4, 1.8f, {275, -70}},
                                           EntranceCase{5, 1.9f, {475, -70}}, EntranceCase{6, 2.0f, {675, -70}},
                                           EntranceCase{7, 1.6f, {800, -70}}),
                         [](const auto& info) { return "Bottle" + std::to_string(info.param.bottle); });
