// Phase 5: the joystick that steers the lens. The knob follows the finger
// within the ring's reach; where it sits picks one of eight directions,
// and every frame the lens and its dark cover move 5 points that way.
#include <algorithm>
#include <cmath>

#include "engine/audio/AudioEngine.h"
#include "phases/common/PhaseFitting.h"
#include "phases/mouth_inspection/Phase5.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorSound.h"

using namespace PhaseFitting;
using namespace mouth;

namespace {

// The three small areas count as the whole within this share of it: the
// areas come from square roots of single-precision products.
constexpr float kAreaTolerance = 1e-2f;
// Where the four centre triangles meet the knob is at rest.
constexpr float kDeadCentre = 2;

float side(float x1, float y1, float x2, float y2) {
    const double dx = static_cast<double>(x1) - x2, dy = static_cast<double>(y1) - y2;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

bool inSquare(engine::Vec2 p, float left, float right, float bottom, float top) {
    return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
}

}  // namespace

float Phase5::HeronsFormula(float x1, float y1, float x2, float y2, float x3, float y3) {
    const float a = side(x1, y1, x2, y2), b = side(x2, y2, x3, y3), c = side(x3, y3, x1, y1);
    const float s = (a + b + c) * 0.5f;
    // On a flat triangle rounding can take the product just below zero.
    const float product = std::max(0.0f, s * (s - a) * (s - b) * (s - c));
    return static_cast<float>(std::sqrt(static_cast<double>(product)));
}

bool Phase5::TriangleFormula(float x1, float y1, float x2, float y2, float x3, float y3, float px, float py) {
    const float whole = HeronsFormula(x1, y1, x2, y2, x3, y3);
    const float pieces = HeronsFormula(x1, y1, x2, y2, px, py) + HeronsFormula(x2, y2, x3, y3, px, py) +
                         HeronsFormula(x3, y3, x1, y1, px, py);
    return std::fabs(pieces - whole) <= kAreaTolerance * whole;
}

engine::Vec2 Phase5::zoneVelocity(engine::Vec2 p, engine::Vec2 c, float q, engine::Vec2 current) {
    const float v = kLensStep;
    const float dx = p.x - c.x, dy = p.y - c.y;
    if (dx * dx + dy * dy < kDeadCentre * kDeadCentre) return {0, 0};
    auto triangle = [&](float bx, float by, float cx, float cy) {
        return TriangleFormula(c.x, c.y, bx, by, cx, cy, p.x, p.y);
    };
    if (triangle(c.x - q, c.y + q, c.x + q, c.y + q)) return {0, v};
    if (inSquare(p, c.x - q, c.x + q, c.y + q, c.y + 3 * q)) return {0, v};
    if (triangle(c.x - q, c.y - q, c.x + q, c.y - q)) return {0, -v};
    if (inSquare(p, c.x - q, c.x + q, c.y - 3 * q, c.y - q)) return {0, -v};
    if (triangle(c.x - q, c.y + q, c.x - q, c.y - q)) return {-v, 0};
    if (inSquare(p, c.x - 3 * q, c.x - q, c.y - q, c.y + q)) return {-v, 0};
    if (triangle(c.x + q, c.y + q, c.x + q, c.y - q)) return {v, 0};
    if (inSquare(p, c.x + q, c.x + 3 * q, c.y - q, c.y + q)) return {v, 0};
    if (p.x > c.x + q && p.y > c.y + q) return {v, v};
    if (p.x < c.x - q && p.y > c.y + q) return {-v, v};
    if (p.x < c.x - q && p.y < c.y - q) return {-v, -v};
    if (p.x > c.x + q && p.y < c.y - q) return {v, -v};
    return current;
}

void Phase5::grabJoystick(engine::Vec2) {
    grabbed_ = true;
    playJoystickTick();
}

void Phase5::steerJoystick(engine::Vec2 at) {
    const double dx = static_cast<double>(centre_.x) - at.x, dy = static_cast<double>(centre_.y) - at.y;
    const double r = radius_;
    // Beyond the ring's reach the knob and the direction stay as they were.
    if (dx * dx + dy * dy >= r * r) return;
    knob_->applyPosition(at.x, at.y);
    const engine::Vec2 before = velocity_;
    velocity_ = zoneVelocity(at, centre_, (radius_ + radius_) / 6.0f, velocity_);
    if (velocity_ != before) playJoystickTick();
}

void Phase5::releaseJoystick() {
    grabbed_ = false;
    knob_->applyPosition(centre_.x, centre_.y);
    velocity_ = {0, 0};
}

// A tick when the knob is taken or turns to a new direction, never a
// second one over a tick that still sounds.
void Phase5::playJoystickTick() {
    if (joystickTick_ != 0 && engine::AudioEngine::shared().effectState(joystickTick_) == engine::SoundState::Playing)
        return;
    joystickTick_ = QorSound::playEffect("Joystick.ogg");
}

void Phase5::flying(float) {
    if (!grabbed_ || (velocity_.x == 0 && velocity_.y == 0)) return;
    const engine::Vec2 to = lens_->getPosition() + velocity_;
    const engine::Size w = window();
    const bool inside = to.x >= 0 && to.x <= w.width && to.y >= 0 && to.y <= w.height;
    if (!inside || to.y < kLensFloorY * w.height / 768.0f) return;
    lens_->applyPosition(to.x, to.y);
    cover_->applyPosition(to.x, to.y);
}
