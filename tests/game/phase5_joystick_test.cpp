// Phase 5's joystick: the knob within its reach, the eight directions, the
// lens and its cover moving 5 points a frame inside the window, and the
// tick of "Joystick.ogg".
#include <cmath>

#include "phase5_fixture.h"

using gametest::Phase5Test;

namespace {

// The knob at (dx, dy) thirds of the reach from the centre, and the
// direction the lens takes.
struct ZoneCase {
    const char* name;
    float dx, dy;
    float vx, vy;
};

class JoystickZones : public Phase5Test, public ::testing::WithParamInterface<ZoneCase> {};

}  // namespace

TEST_P(JoystickZones, TheKnobsPlacePicksTheDirection) {
    const ZoneCase& c = GetParam();
    startOpen();
    grabKnob();
    const float q = p5->joystickRadius() / 3;
    knobAt(c.dx * q, c.dy * q);
    EXPECT_TRUE(near(p5->knob()->getPosition(), p5->joystickCentre() + engine::Vec2{c.dx * q, c.dy * q}, 0.05f));
    EXPECT_EQ(p5->velocity(), (engine::Vec2{c.vx, c.vy}));
}

INSTANTIATE_TEST_SUITE_P(
    Phase5, JoystickZones,
    ::testing::Values(ZoneCase{"UpperTriangle", 0.1f, 0.6f, 0, 5}, ZoneCase{"UpperSquare", -0.5f, 2, 0, 5},
                      ZoneCase{"LowerTriangle", -0.2f, -0.7f, 0, -5}, ZoneCase{"LowerSquare", 0.9f, -2.5f, 0, -5},
                      ZoneCase{"LeftTriangle", -0.6f, 0.2f, -5, 0}, ZoneCase{"LeftSquare", -2.5f, -0.9f, -5, 0},
                      ZoneCase{"RightTriangle", 0.7f, -0.3f, 5, 0}, ZoneCase{"RightSquare", 2, 0.5f, 5, 0},
                      ZoneCase{"UpRight", 1.8f, 1.8f, 5, 5}, ZoneCase{"UpLeft", -1.8f, 1.5f, -5, 5},
                      ZoneCase{"DownLeft", -1.5f, -1.8f, -5, -5}, ZoneCase{"DownRight", 1.8f, -1.6f, 5, -5},
                      ZoneCase{"DeadCentre", 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Phase5Test, HeldInOneZoneTheLensAndCoverMoveFivePointsAFrame) {
    startOpen();
    const engine::Vec2 start = p5->lens()->getPosition();
    ASSERT_TRUE(near(start, ref(512, 384)));
    grabKnob();
    knobAt(0, -p5->joystickRadius() / 2);  // down
    step();
    EXPECT_TRUE(near(p5->lens()->getPosition(), start + engine::Vec2{0, -5}));
    knobAt(p5->joystickRadius() / 2, 0);  // right, for one second
    step(60);
    const engine::Vec2 at = start + engine::Vec2{300, -5};
    EXPECT_TRUE(near(p5->lens()->getPosition(), at, 0.05f));
    EXPECT_TRUE(near(p5->cover()->getPosition(), at, 0.05f)) << "the cover moves with the lens";
}

TEST_F(Phase5Test, TheLensStopsWithinFivePointsOfTheWindowAndOfItsFloor) {
    startOpen();
    const engine::Size w = ScreenFitting::window();
    const float floorY = 150 * w.height / 768;
    const float half = p5->joystickRadius() / 2;
    grabKnob();
    struct Push {
        float dx, dy;
    } pushes[] = {{-half, 0}, {0, -half}, {half, 0}, {0, half}};
    for (const Push& p : pushes) {
        knobAt(p.dx, p.dy);
        step(300);
        const engine::Vec2 at = p5->lens()->getPosition();
        EXPECT_EQ(p5->cover()->getPosition(), at);
        if (p.dx < 0) {
            EXPECT_TRUE(at.x >= 0 && at.x < 5) << at.x;
        }
        if (p.dx > 0) {
            EXPECT_TRUE(at.x <= w.width && at.x > w.width - 5) << at.x;
        }
        if (p.dy < 0) {
            EXPECT_TRUE(at.y >= floorY && at.y < floorY + 5) << at.y;
        }
        if (p.dy > 0) {
            EXPECT_TRUE(at.y <= w.height && at.y > w.height - 5) << at.y;
        }
    }
    // Now near the top right corner. A diagonal step that would cross the
    // top is skipped whole, its sideways part too.
    knobAt(-half, 0);
    step(60);
    const engine::Vec2 below = p5->lens()->getPosition();
    ASSERT_GT(below.y, w.height - 5);
    knobAt(half, half);
    step(30);
    EXPECT_EQ(p5->lens()->getPosition(), below);
    knobAt(-half, -half);
    step(30);
    EXPECT_TRUE(near(p5->lens()->getPosition(), below + engine::Vec2{-150, -150}, 0.05f));
}

TEST_F(Phase5Test, BeyondTheReachTheKnobAndDirectionKeepTheirLastValues) {
    startOpen();
    grabKnob();
    const float r = p5->joystickRadius();
    knobAt(r / 2, 0);
    const engine::Vec2 knob = p5->knob()->getPosition();
    ASSERT_EQ(p5->velocity(), (engine::Vec2{5, 0}));
    knobAt(0, -1.5f * r);  // far below the ring: would be "down" if it counted
    EXPECT_EQ(p5->knob()->getPosition(), knob);
    EXPECT_EQ(p5->velocity(), (engine::Vec2{5, 0}));
    step(10);
    EXPECT_TRUE(near(p5->lens()->getPosition(), ref(512, 384) + engine::Vec2{50, 0}, 0.05f)) << "still going right";
}

TEST_F(Phase5Test, AMoveThatBeganOffTheKnobNeverSteersAndTheLiftCentresTheKnob) {
    startOpen();
    down(600, 650);
    knobAt(0, p5->joystickRadius() / 2);
    step(10);
    EXPECT_FALSE(p5->joystickGrabbed());
    EXPECT_TRUE(near(p5->lens()->getPosition(), ref(512, 384)));

    up(600, 650);
    grabKnob();
    knobAt(0, p5->joystickRadius() / 2);
    step();
    engine::Vec2 r = toRef(p5->knob()->getPosition());
    up(r.x, r.y);
    EXPECT_FALSE(p5->joystickGrabbed());
    EXPECT_EQ(p5->knob()->getPosition(), p5->joystickCentre());
    EXPECT_EQ(p5->velocity(), (engine::Vec2{0, 0}));
    const engine::Vec2 lens = p5->lens()->getPosition();
    step(10);
    EXPECT_EQ(p5->lens()->getPosition(), lens);
}

TEST_F(Phase5Test, JoystickTickOnlyOnAGrabOrANewDirectionAndNeverOverItself) {
    startOpen();
    const float q = p5->joystickRadius() / 3;
    grabKnob();
    EXPECT_EQ(recorded("playEffect Joystick.ogg"), 1) << "the grab";
    playSound(0.5);
    // Sixty moves a second inside one zone: no more ticks.
    for (int i = 0; i < 60; ++i) {
        knobAt(2 * q, 0.01f * static_cast<float>(i % 5));
        step();
        playSound(1.0 / 60);
    }
    EXPECT_EQ(recorded("playEffect Joystick.ogg"), 2) << "one for the turn to the right";
    // A new direction ticks; another one while that tick still sounds does
    // not; once it has ended the next one does.
    knobAt(0, 2 * q);
    EXPECT_EQ(recorded("playEffect Joystick.ogg"), 3);
    knobAt(-2 * q, 0);
    EXPECT_EQ(recorded("playEffect Joystick.ogg"), 3);
    playSound(0.5);
    knobAt(0, -2 * q);
    EXPECT_EQ(recorded("playEffect Joystick.ogg"), 4);
}

TEST(Phase5Areas, HeronsFormulaIsNeverNegativeOrNaN) {
    EXPECT_FLOAT_EQ(Phase5::HeronsFormula(0, 0, 3, 0, 0, 4), 6);
    // Flat triangles, where a product formed in single precision can dip
    // below zero.
    for (int i = 1; i < 400; ++i) {
        const float t = static_cast<float>(i) * 0.37f;
        const float area = Phase5::HeronsFormula(675 + t, 866 - t, 675 + 2 * t, 866 - 2 * t, 675.1f, 865.9f);
        EXPECT_FALSE(std::isnan(area)) << i;
        EXPECT_GE(area, 0) << i;
        EXPECT_LT(area, 0.5f * t + 1) << i;
    }
    EXPECT_EQ(Phase5::HeronsFormula(10, 10, 10, 10, 10, 10), 0);
}

TEST(Phase5Areas, TriangleFormulaAcceptsTheInsideAndTheEdgesOnly) {
    // The upper centre triangle of a joystick at (675, 866) with q = 20.
    struct Case {
        float px, py;
        bool inside;
    } cases[] = {{675, 876, true}, {675, 885.9f, true}, {670, 880, true},  {675, 866, true},  {685, 876, true},
                 {655, 886, true}, {675, 856, false},   {690, 876, false}, {660, 872, false}, {675, 887, false}};
    for (const Case& c : cases)
        EXPECT_EQ(Phase5::TriangleFormula(675, 866, 655, 886, 695, 886, c.px, c.py), c.inside) << c.px << "," << c.py;
}
