// Phase 2's probes sit where the tools work, at the design's offsets from
// the finger: the ice's cube end (0, 50) above it, the water's spray
// (150, 0) and the dryer's nozzle (100, 0) left of it, reference units.
#include "phase2_fixture.h"

using gametest::Phase2Test;
using namespace tongue;

namespace {

struct ProbeCase {
    const char* name;
    int tool;
    RefPoint finger, end;
};
class ProbePlace : public Phase2Test, public ::testing::WithParamInterface<ProbeCase> {};

}  // namespace

TEST_P(ProbePlace, TheProbeBoxIsCentredOnTheWorkingEnd) {
    const ProbeCase& c = GetParam();
    startOpen(1);
    pickUp(c.tool);
    move(c.finger.X, c.finger.Y);
    QorImage* probe = c.tool == Ice ? tv->iceProbe() : tv->waterProbe();
    const engine::Rect box = probe->boundingBox();
    const engine::Vec2 end = ScreenFitting::refPoint(c.finger.X + c.end.X, c.finger.Y + c.end.Y);
    EXPECT_NEAR(box.midX(), end.x, 0.5f);
    EXPECT_NEAR(box.midY(), end.y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Phase2, ProbePlace,
                         ::testing::Values(ProbeCase{"Ice", Ice, {600, 300}, {0, 50}},
                                           ProbeCase{"Water", Water, {600, 300}, {-150, 0}},
                                           ProbeCase{"Dryer", Dryer, {600, 300}, {-100, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });
