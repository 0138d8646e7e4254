// Phase 5's tools work at their working ends: with the finger placed so
// that the working end (the design's offset from the finger) lies just
// outside a target's edge the target is left alone, and just inside it the
// target fades. Each edge is approached from below and from the left, one
// point on each side, so a working end moved in either direction fails.
#include "phase5_fixture.h"

using gametest::Phase5Test;
using namespace mouth;

namespace {

struct EndCase {
    const char* name;
    int tool;
    Kind kind;
    RefPoint end;  // the working end from the finger, reference units
};
class WorkingEnd : public Phase5Test, public ::testing::WithParamInterface<EndCase> {};

}  // namespace

TEST_P(WorkingEnd, TouchesJustInsideTheTargetsEdgeAndNotJustOutside) {
    const EndCase& c = GetParam();
    startOpen();
    pickUp(c.tool);
    QorImage* target = p5->target(c.kind, 1);
    const engine::Rect box = target->boundingBox();
    const engine::Size probe = p5->marker(c.tool)->boundingBox().size;
    const engine::Vec2 end = ScreenFitting::refPoint(c.end.X, c.end.Y);
    // The finger, in reference units, that puts the working end at `at`.
    auto fingerAt = [&](engine::Vec2 at) { return toRef({at.x - end.x, at.y - end.y}); };
    struct Approach {
        const char* from;
        engine::Vec2 outside, inside;  // the working end, points
    };
    const Approach approaches[] = {
        {"below", {box.midX(), box.minY() - probe.height / 2 - 1}, {box.midX(), box.minY() - probe.height / 2 + 1}},
        {"the left", {box.minX() - probe.width / 2 - 1, box.midY()}, {box.minX() - probe.width / 2 + 1, box.midY()}},
    };
    for (const Approach& a : approaches) {
        target->setOpacity(255);
        moveAndCheck(fingerAt(a.outside));
        EXPECT_EQ(target->getOpacity(), 255) << "a point outside the edge, from " << a.from;
        moveAndCheck(fingerAt(a.inside));
        EXPECT_EQ(target->getOpacity(), 240) << "a point inside the edge, from " << a.from;
    }
}

// The offsets of the tools' working ends from the finger.
INSTANTIATE_TEST_SUITE_P(Phase5, WorkingEnd,
                         ::testing::Values(EndCase{"CottonStick", CottonStick, Dust, {0, 80}},
                                           EndCase{"Tube", Tube, Injury, {0, 100}},
                                           EndCase{"Laser", Laser, Pimple, {-180, 40}},
                                           EndCase{"Drill", Drill, Bug, {0, 80}}),
                         [](const auto& info) { return std::string(info.param.name); });
