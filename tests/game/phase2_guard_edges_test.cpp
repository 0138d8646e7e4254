// Phase 2's water and dryer stop following the finger above their tops
// (reference y 650 and 450) and left of the guard (x below H·250/768
// points, that is X 444.4 on the 768 x 1024 window): each edge probed one
// unit on each side.
#include "phase2_fixture.h"

using gametest::Phase2Test;
using namespace tongue;

namespace {

struct EdgeCase {
    const char* name;
    int tool;
    RefPoint picture;  // the picture from the finger while held
    engine::Vec2 inside, outside;
};
class GuardEdge : public Phase2Test, public ::testing::WithParamInterface<EdgeCase> {};

// H·250/768 points = 333.3 points, in reference X (W·X/1024 points).
constexpr float kGuardX = (1024.0f * 250.0f / 768.0f) * 1024.0f / 768.0f;

}  // namespace

TEST_P(GuardEdge, TheToolFollowsOneUnitInsideAndStaysOneUnitOutside) {
    const EdgeCase& c = GetParam();
    startOpen(1);
    pickUp(c.tool);
    move(600, 300);
    QorImage* picture = tv->toolPicture(c.tool);
    const engine::Vec2 held = picture->getPosition();
    ASSERT_TRUE(near(held, ScreenFitting::refPoint(600 + c.picture.X, 300 + c.picture.Y)));

    move(c.outside.x, c.outside.y);
    EXPECT_EQ(picture->getPosition(), held) << "one unit outside";
    move(c.inside.x, c.inside.y);
    EXPECT_TRUE(
        near(picture->getPosition(), ScreenFitting::refPoint(c.inside.x + c.picture.X, c.inside.y + c.picture.Y)))
        << "one unit inside";
}

INSTANTIATE_TEST_SUITE_P(
    Phase2, GuardEdge,
    ::testing::Values(EdgeCase{"WaterTop", Water, {300, -150}, {600, 649}, {600, 651}},
                      EdgeCase{"WaterGuard", Water, {300, -150}, {kGuardX + 1, 300}, {kGuardX - 1, 300}},
                      EdgeCase{"DryerTop", Dryer, {50, -300}, {600, 449}, {600, 451}},
                      EdgeCase{"DryerGuard", Dryer, {50, -300}, {kGuardX + 1, 300}, {kGuardX - 1, 300}}),
    [](const auto& info) { return std::string(info.param.name); });
