// Phase 5's joystick: the knob within its reach, the eight directions, the
// lens and its cover moving 2.5 points a frame (gently: 150 a second) inside
// the window and clear of Next and the tool buttons, the lens dragged by a
// finger on its glass, and the tick of "Joystick.ogg".
#include <algorithm>
#include <cmath>

#include "phase5_fixture.h"

using gametest::Phase5Test;

namespace {

// Points a frame.
constexpr float V = 2.5f;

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
    ::testing::Values(ZoneCase{"UpperTriangle", 0.1f, 0.6f, 0, V}, ZoneCase{"UpperSquare", -0.5f, 2, 0, V},
                      ZoneCase{"LowerTriangle", -0.2f, -0.7f, 0, -V}, ZoneCase{"LowerSquare", 0.9f, -2.5f, 0, -V},
                      ZoneCase{"LeftTriangle", -0.6f, 0.2f, -V, 0}, ZoneCase{"LeftSquare", -2.5f, -0.9f, -V, 0},
                      ZoneCase{"RightTriangle", 0.7f, -0.3f, V, 0}, ZoneCase{"RightSquare", 2, 0.5f, V, 0},
                      ZoneCase{"UpRight", 1.8f, 1.8f, V, V}, ZoneCase{"UpLeft", -1.8f, 1.5f, -V, V},
                      ZoneCase{"DownLeft", -1.5f, -1.8f, -V, -V}, ZoneCase{"DownRight", 1.8f, -1.6f, V, -V},
                      ZoneCase{"DeadCentre", 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Phase5Test, HeldInOneZoneTheLensAndCoverMoveTwoAndAHalfPointsAFrame) {
    startOpen();
    const engine::Vec2 start = p5->lens()->getPosition();
    ASSERT_TRUE(near(start, ref(512, 384)));
    grabKnob();
    knobAt(0, -p5->joystickRadius() / 2);  // down
    step();
    EXPECT_TRUE(near(p5->lens()->getPosition(), start + engine::Vec2{0, -V}));
    knobAt(p5->joystickRadius() / 2, 0);  // right, for one second
    step(60);
    const engine::Vec2 at = start + engine::Vec2{150, -V};
    EXPECT_TRUE(near(p5->lens()->getPosition(), at, 0.05f));
    EXPECT_TRUE(near(p5->cover()->getPosition(), at, 0.05f)) << "the cover moves with the lens";
}

// The lens's centre stops 60 points inside the window, 60 points clear of
// the Next button (at the left edge) and of the tool buttons (at the foot),
// and never below its floor; pushed along an edge it slides.
namespace {
class LensTest : public Phase5Test {
public:
    // Where the lens's centre must stop, from the window and the boxes of
    // Next and the tool buttons as the scene draws them.
    static constexpr float kReach = 60;
    static engine::Rect box(const engine::Node* menu) {
        const engine::Node* item = menu->getChildren().front();
        const engine::Rect b = item->boundingBox();
        // The menus are scaled: both corners go to the scene.
        const engine::Vec2 lo = menu->convertToWorldSpace(b.origin);
        const engine::Vec2 hi = menu->convertToWorldSpace({b.maxX(), b.maxY()});
        return engine::Rect{lo, {hi.x - lo.x, hi.y - lo.y}};
    }
    float leftStop() const { return box(p5->nextButton()).maxX() + kReach; }
    float bottomStop() const {
        const float floorY = 150 * ScreenFitting::window().height / 768;
        float toolTop = 0;
        for (int t = 1; t <= 4; ++t) toolTop = std::max(toolTop, box(p5->slotMenu(t)).maxY());
        return std::max(floorY, toolTop + kReach);
    }
};
}  // namespace

TEST_F(LensTest, TheLensStopsClearOfTheWindowsEdgesNextAndTheToolRow) {
    startOpen();
    const engine::Size w = ScreenFitting::window();
    const float leftStop = this->leftStop(), bottomStop = this->bottomStop(), reach = kReach;
    const float half = p5->joystickRadius() / 2;
    grabKnob();
    struct Push {
        float dx, dy;
    } pushes[] = {{-half, 0}, {0, -half}, {half, 0}, {0, half}};
    for (const Push& p : pushes) {
        knobAt(p.dx, p.dy);
        step(400);
        const engine::Vec2 at = p5->lens()->getPosition();
        EXPECT_EQ(p5->cover()->getPosition(), at);
        if (p.dx < 0) {
            EXPECT_NEAR(at.x, leftStop, 0.01f);
        }
        if (p.dx > 0) {
            EXPECT_NEAR(at.x, w.width - reach, 0.01f);
        }
        if (p.dy < 0) {
            EXPECT_NEAR(at.y, bottomStop, 0.01f);
        }
        if (p.dy > 0) {
            EXPECT_NEAR(at.y, w.height - reach, 0.01f);
        }
    }
    // Now in the top right corner: a push further into it changes nothing,
    // a push along the top slides.
    const engine::Vec2 corner = p5->lens()->getPosition();
    knobAt(half, half);
    step(30);
    EXPECT_EQ(p5->lens()->getPosition(), corner);
    knobAt(-half, half);
    step(30);
    EXPECT_TRUE(near(p5->lens()->getPosition(), corner + engine::Vec2{-30 * V, 0}, 0.05f));
}

// No tool held, a finger on the lens's glass drags it; the lens keeps to
// the same area as under the joystick. With a tool held, or from off the
// glass, the finger does not take it.
TEST_F(LensTest, AFingerOnTheGlassDragsTheLens) {
    startOpen();
    const engine::Vec2 start = toRef(p5->lens()->getPosition());
    down(start.x + 20, start.y - 10);
    EXPECT_TRUE(p5->lensDragged());
    move(start.x - 80, start.y + 40);
    step();
    EXPECT_TRUE(near(toRef(p5->lens()->getPosition()), {start.x - 100, start.y + 50}, 0.05f));
    EXPECT_EQ(p5->cover()->getPosition(), p5->lens()->getPosition());
    // Dragged onto the Next button and into the tool row it stops clear.
    move(40, 20);
    const engine::Vec2 stopped = p5->lens()->getPosition();
    EXPECT_NEAR(stopped.x, leftStop(), 0.01f);
    EXPECT_NEAR(stopped.y, bottomStop(), 0.01f);
    up(40, 20);
    EXPECT_FALSE(p5->lensDragged());
    move(500, 500);
    EXPECT_EQ(p5->lens()->getPosition(), stopped) << "the lift lets it go";

    // Off the glass: nothing moves.
    const engine::Vec2 lens = toRef(p5->lens()->getPosition());
    down(lens.x + 300, lens.y + 200);
    EXPECT_FALSE(p5->lensDragged());
    move(lens.x + 200, lens.y + 200);
    up(lens.x + 200, lens.y + 200);
    EXPECT_EQ(p5->lens()->getPosition(), stopped);
}

TEST_F(Phase5Test, BeyondTheReachTheKnobAndDirectionKeepTheirLastValues) {
    startOpen();
    grabKnob();
    const float r = p5->joystickRadius();
    knobAt(r / 2, 0);
    const engine::Vec2 knob = p5->knob()->getPosition();
    ASSERT_EQ(p5->velocity(), (engine::Vec2{V, 0}));
    knobAt(0, -1.5f * r);  // far below the ring: would be "down" if it counted
    EXPECT_EQ(p5->knob()->getPosition(), knob);
    EXPECT_EQ(p5->velocity(), (engine::Vec2{V, 0}));
    step(10);
    EXPECT_TRUE(near(p5->lens()->getPosition(), ref(512, 384) + engine::Vec2{10 * V, 0}, 0.05f)) << "still going right";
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
