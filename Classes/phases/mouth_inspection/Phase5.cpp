// Phase 5: the build, in the order the nodes are drawn (each later one on
// top), and the touch entry points.
#include "phases/mouth_inspection/Phase5.h"

#include "engine/base/Format.h"
#include "phases/common/PhaseFitting.h"
#include "phases/common/PlaceholderFrameTables.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorTimer.h"

using namespace PhaseFitting;
using namespace mouth;

namespace {

// Takes the place in reference units and gives the picture the common scale; a caller that wants
// another scale sets it afterwards, as init() does for the cover.
QorImage* picture(engine::Node* parent, const std::string& file, RefPoint at) {
    QorImage* image = QorImage::imageAdd(parent, file, refX(at.X), refY(at.Y));
    image->applyScale(pictureScale());
    return image;
}

}  // namespace

Phase5::Phase5() : PhaseLayer<engine::Layer>(phase5Frame()) {}

bool Phase5::init() {
    if (!engine::Layer::init()) return false;
    frameBegin();
    background_ = picture(this, "innerBG.png", kCentre);
    buildTargets();
    // Added after the targets and before the joystick, lens and tools, so the dark lies over the
    // targets but leaves the controls visible.
    cover_ = picture(this, "BLACKPART.png", kCentre);
    cover_->applyScale(pictureScale(kCoverScale));
    buildJoystick();
    lens_ = picture(this, "Round.png", kCentre);
    buildBag();
    buildTools();
    buildNextButton();
    // Has to follow buildTools(): the tool pictures and icons handed to addTool() are still null
    // before it.
    buildMarkers();
    func_particles();
    EnableSettingButtons();
    frameEnd();
    // Scheduled last, when the lens and cover that flying() moves exist.
    QorTimer::QorSchedule(this, schedule_selector(Phase5::flying));
    return true;
}

void Phase5::buildTargets() {
    // Drawn in this order: bugs, pimples, dust, then injuries.
    for (Kind kind : {Bug, Pimple, Dust, Injury}) {
        // Pictures and places are numbered from 1, the arrays from 0. Each kind has four slots, so
        // its count must not exceed 4.
        const TargetKind& k = targetKind(kind);
        for (int i = 1; i <= k.count; ++i)
            targets_[kind][static_cast<size_t>(i - 1)] =
                picture(this, engine::format(k.pictureFormat, i), k.at[static_cast<size_t>(i - 1)]);
    }
}

void Phase5::buildJoystick() {
    base_ = picture(this, "BACKPART.png", kJoystick);
    ring_ = picture(this, "BTN.png", kJoystick);
    knob_ = picture(this, "CIRCLE.png", kJoystick);
    centre_ = ring_->getPosition();
    // Half the ring's width, scaled by the window: a ring 200 wide in a window 2048 wide gives 200
    // * 0.5 * 2 = 200.
    radius_ = ring_->getContentSize().width * 0.5f * window().width / 1024.0f;
}

void Phase5::buildTools() {
    for (int t = 1; t <= kTools; ++t) icons_[static_cast<size_t>(t - 1)] = picture(this, tool(t).icon, kIconWaits);
    laserLight_ = picture(this, "laserlight1.png", kOffScreen);
    // Hidden until the laser has been held for a moment.
    laserLight_->applyHidden(true);
    // A second loop, so that each tool is drawn above all the icons and the laser light.
    for (int t = 1; t <= kTools; ++t) tools_[static_cast<size_t>(t - 1)] = picture(this, tool(t).picture, kOffScreen);
}

void Phase5::buildMarkers() {
    // The working points of the tools: never seen, only their boxes count.
    for (int t = 1; t <= kTools; ++t) {
        QorImage* m = picture(this, "pixel3.png", kOffScreen);
        m->applyHidden(true);
        markers_[static_cast<size_t>(t - 1)] = m;
        addTool(t, {toolPicture(t), m, toolIcon(t)}, tool(t).places);
    }
    registerToolSteps();
}

// ---- Touches -----------------------------------------------------------

void Phase5::leadTouchesBegan(const engine::TouchSet&, engine::Event*) {
    touchPoint_ = fingerPoint(kit::Space::Layer);
    // Only a touch that begins on the knob can take it. A finger that slides onto it later does
    // not, because moves steer only while grabbed_ is set.
    if (knob_->boundingBox().containsPoint(touchPoint_)) grabJoystick(touchPoint_);
}

void Phase5::leadTouchesMoved(const engine::TouchSet&, engine::Event*) {
    touchPoint_ = fingerPoint(kit::Space::Layer);
    noteMove(touchPoint_);
    moveHeldTool();
    if (grabbed_) steerJoystick(touchPoint_);
}

void Phase5::leadTouchesEnded(const engine::TouchSet&, engine::Event*) {
    touchPoint_ = fingerPoint(kit::Space::Layer);
    // Both endings run on every lift, whether the finger had the joystick, a tool or neither.
    releaseJoystick();
    endHeldTool();
}
