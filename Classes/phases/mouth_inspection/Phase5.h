#pragma once
// Phase 5, mouth inspection: the inside of the mouth lies in the dark but
// for the round lens of a magnifier, which the player steers with an
// on-screen joystick. Four bugs, three pimples, three pieces of dust and
// two injuries hide there; the bag, open from the start, holds a tool for
// each kind (drill, laser, cotton stick, tube). Rubbing a target with its
// tool fades it until it bursts; clearing a whole kind rains diamonds.
//
// The phase reads raw multi-touch (it is built on the engine's layer, has
// no patient figure and no Menu button). Split by feature:
// Phase5.cpp builds the scene and takes the touches, Phase5Joystick.cpp
// steers the lens, Phase5Tools.cpp picks the tools up, drags and releases
// them, Phase5Checks.cpp fades and bursts the targets and celebrates;
// the layout is in Phase5Tables.
#include <array>

#include "engine/base/Math.h"
#include "phases/common/PhaseLayer.h"
#include "phases/mouth_inspection/Phase5Tables.h"
#include "toolkit/SceneConstruction.h"

class QorImage;
class QorParticle;

class Phase5 : public PhaseLayer<engine::Layer> {
public:
    QOR_SCENE_CREATORS(Phase5)
    Phase5();
    bool init() override;

    // Pick-ups, the tool buttons' callbacks (they fire on touch-down).
    void func_cottonstickbtn_Action(engine::Ref* sender = nullptr);
    void func_tubebtn_Action(engine::Ref* sender = nullptr);
    void func_laserbtn_Action(engine::Ref* sender = nullptr);
    void func_drillbtn_Action(engine::Ref* sender = nullptr);

    // The lead finger's touches (the frame's dispatch, PhaseLayer.h); a
    // touch the system takes away is treated as lifted there.
    void leadTouchesBegan(const engine::TouchSet& touches, engine::Event* event) override;
    void leadTouchesMoved(const engine::TouchSet& touches, engine::Event* event) override;
    void leadTouchesEnded(const engine::TouchSet& touches, engine::Event* event) override;

    // The checks, each run once 0.1 s after it was asked for.
    void func_dust_fadeOut(float dt = 0);
    void func_injury_fadeOut(float dt = 0);
    void func_pimple_fadeOut(float dt = 0);
    void func_bug_fadeOut(float dt = 0);
    // Makes the four celebrations.
    void func_particles();

    // Every frame: the lens and its dark cover follow the joystick.
    void flying(float dt);

    // The area of a triangle from its corners, and whether P lies in the
    // triangle A, B, C (the three triangles it makes with the sides add up
    // to the whole).
    static float HeronsFormula(float x1, float y1, float x2, float y2, float x3, float y3);
    static bool TriangleFormula(float x1, float y1, float x2, float y2, float x3, float y3, float px, float py);
    // The lens velocity for the knob at P, with the joystick's centre and
    // q a third of its reach; `current` when P lies in no zone.
    static engine::Vec2 zoneVelocity(engine::Vec2 p, engine::Vec2 centre, float q, engine::Vec2 current);

    // Read access for tests and benchmarks; null outside the ranges.
    QorImage* target(mouth::Kind kind, int i) const { return slot(targets_[kind], i); }
    bool done(mouth::Kind kind, int i) const { return i >= 1 && i <= 4 && done_[kind][static_cast<size_t>(i - 1)]; }
    QorParticle* celebration(mouth::Kind kind) const { return celebrations_[kind]; }
    QorImage* toolPicture(int t) const { return slot(tools_, t); }
    QorImage* toolIcon(int t) const { return slot(icons_, t); }
    QorImage* marker(int t) const { return slot(markers_, t); }
    QorImage* laserLight() const { return laserLight_; }
    QorImage* lens() const { return lens_; }
    QorImage* cover() const { return cover_; }
    QorImage* knob() const { return knob_; }
    engine::Vec2 joystickCentre() const { return centre_; }
    float joystickRadius() const { return radius_; }
    engine::Vec2 velocity() const { return velocity_; }
    bool joystickGrabbed() const { return grabbed_; }

protected:
    void restoreSlotExtras(int slot) override;

private:
    // Build steps (Phase5.cpp).
    void buildTargets();
    void buildJoystick();
    void buildTools();
    void buildMarkers();

    // Joystick (Phase5Joystick.cpp).
    void grabJoystick(engine::Vec2 at);
    void steerJoystick(engine::Vec2 at);
    void releaseJoystick();
    void playJoystickTick();

    // Tools (Phase5Tools.cpp).
    void pickUp(int t);
    // Each tool's steps for its finger's moves and lift.
    void registerToolSteps();
    bool toolMoved(int t, engine::Vec2 at);
    void toolReleased(int t);
    void showLaserLightSoon();

    // Checks (Phase5Checks.cpp).
    void askForCheck(mouth::Kind kind);
    void check(mouth::Kind kind);
    void burst(mouth::Kind kind, int i);
    void celebrate(mouth::Kind kind);
    void func_celebration_show(engine::Node* celebration);
    void func_celebration_hide(engine::Node* celebration);

    template <size_t N>
    static QorImage* slot(const std::array<QorImage*, N>& nodes, int i) {
        return i >= 1 && i <= static_cast<int>(N) ? nodes[static_cast<size_t>(i - 1)] : nullptr;
    }

    std::array<std::array<QorImage*, 4>, mouth::kKinds> targets_{};
    std::array<std::array<int, 4>, mouth::kKinds> done_{};
    std::array<QorParticle*, mouth::kKinds> celebrations_{};
    std::array<QorImage*, mouth::kTools> icons_{};
    std::array<QorImage*, mouth::kTools> tools_{};
    std::array<QorImage*, mouth::kTools> markers_{};
    QorImage* background_ = nullptr;
    QorImage* cover_ = nullptr;
    QorImage* base_ = nullptr;
    QorImage* ring_ = nullptr;
    QorImage* knob_ = nullptr;
    QorImage* lens_ = nullptr;
    QorImage* laserLight_ = nullptr;

    bool grabbed_ = false;
    engine::Vec2 centre_;
    float radius_ = 0;
    engine::Vec2 velocity_;
    unsigned joystickTick_ = 0;  // the last "Joystick.ogg", so it never overlaps itself
    engine::Vec2 touchPoint_;
};
