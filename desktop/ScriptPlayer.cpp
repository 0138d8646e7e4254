/*
 * Plays a parsed input script against the game, one command after another, on a clock that moves
 * only when a command steps frames. Touches are given in a 1024 by 768 reference space, converted
 * to view points and passed to the finger tracker, while the last place of each finger is kept as
 * the start of a later glide. The command loop and the frame loops ask the same stop test, so a
 * signal or a strict error ends a long wait early. The result is an exit code, with the reason for
 * a failure in failure_.
 */
#include "ScriptPlayer.h"

#include <algorithm>
#include <cmath>

#include "ErrorWatch.h"
#include "MemoryReport.h"
#include "StopSignal.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/NodeDump.h"
#include "engine/scene/Scene.h"

namespace desktop {

using engine::Director;

namespace {
// One step shared by the clock, the main loop and the sound, which keeps the three together.
constexpr double kFrame = 1.0 / 60.0;
}

// The host, shot and afterFrame hooks are tested before they are called, so any of them may be
// left empty.
ScriptPlayer::ScriptPlayer(engine::Application& app, engine::ManualClock& clock, ScriptHooks hooks,
                           std::string shotsDir)
    : app_(app),
      clock_(clock),
      hooks_(std::move(hooks)),
      shotsDir_(std::move(shotsDir)),
      fingers_(Director::instance().touchDispatcher()) {}

// Scales each axis on its own and turns y over: with a win size of 512 by 384, (256, 192) becomes
// (128, 288), as 384 - 96 is 288.
engine::Vec2 ScriptPlayer::referenceToView(double x, double y) {
    engine::Size w = Director::instance().getWinSize();
    return {static_cast<float>(x * w.width / 1024.0), static_cast<float>(w.height - y * w.height / 768.0)};
}

// The clock moves first, so game code run by the main loop already reads the new time. The hook
// comes after the loop, when there is a new frame to show.
void ScriptPlayer::frame() {
    clock_.advanceSeconds(kFrame);
    Director::instance().mainLoop(kFrame);
    // A frame's worth of sound, when the sound is on the game's clock
    // (headless); a window's device plays in real time and ignores it.
    engine::AudioEngine::advanceSharedClock(kFrame);
    if (hooks_.afterFrame) hooks_.afterFrame();
    // The pixel itself is thrown away, and only a run that measures frame times pays for the wait.
    if (frameTimes_.active()) {
        uint8_t pixel[4];
        Director::instance().renderer().readPixels(0, 0, 1, 1, pixel);  // waits until the frame is drawn
        frameTimes_.frameEnded(Director::instance().getRunningScene());
    }
}

void ScriptPlayer::advance(double seconds) {
    // Rounded to whole frames: 0.05 s is 3 frames, while 0.008 s is 0.48 of one and steps none.
    long frames = std::lround(seconds / kFrame);
    for (long i = 0; i < frames && !stopped(); ++i) frame();
}

void ScriptPlayer::touch(engine::TouchPhase phase, int finger, double x, double y) {
    const engine::Vec2 view = referenceToView(x, y);
    switch (phase) {
        case engine::TouchPhase::Began:
            fingers_.begin(finger, view);
            break;
        case engine::TouchPhase::Moved:
            fingers_.move(finger, view);
            break;
        case engine::TouchPhase::Ended:
            fingers_.end(finger, view);
            break;
        case engine::TouchPhase::Cancelled:
            fingers_.cancel(finger, view);
            break;
    }
    // Stored in reference units whatever the phase, so a glide sets out from the latest touch. The
    // finger number indexes the array directly and has to be within it.
    last_[static_cast<size_t>(finger)] = {x, y};
}

void ScriptPlayer::glide(int finger, double x, double y, double seconds) {
    // At least one frame, so a glide of zero seconds still reaches its target.
    long frames = std::max(1L, std::lround(seconds / kFrame));
    // A copy, because touch() overwrites last_ at each step and the path has to be measured from a
    // fixed start.
    const Place from = last_[static_cast<size_t>(finger)];
    // From 0 to 100 in 0.05 s the finger moves to 33.3, 66.7 and 100. Each move follows its frame,
    // so the last one is delivered with no frame after it.
    for (long i = 1; i <= frames && !stopped() && fingers_.isDown(finger); ++i) {
        frame();
        double t = static_cast<double>(i) / static_cast<double>(frames);
        touch(engine::TouchPhase::Moved, finger, from.x + (x - from.x) * t, from.y + (y - from.y) * t);
    }
}

// A strict run's first error line, or SIGTERM, SIGINT or SIGHUP.
bool ScriptPlayer::stopped() const {
    // strict_ is null when the run is not strict, and then only a signal stops it.
    return (strict_ && strict_->tripped()) || stopSignal();
}

// Only records the reason; the caller has to return the 3 to end the script.
int ScriptPlayer::fail(const Command& c, const std::string& why) {
    failure_ = "line " + std::to_string(c.line) + ": " + why;
    return 3;
}

// The running scene (during a transition, the incoming one), positions in
// reference units.
bool ScriptPlayer::dump(const std::string& path) {
    engine::Scene* scene = Director::instance().getRunningScene();
    if (auto* t = dynamic_cast<engine::TransitionScene*>(scene)) scene = t->getInScene();
    if (!scene) return false;
    engine::Size w = Director::instance().getWinSize();
    engine::Vec2 units{static_cast<float>(1024.0 / w.width), static_cast<float>(768.0 / w.height)};
    std::string json = engine::nodeDumpToJson(engine::dumpNodeTree(*scene, units));
    std::string error;
    const auto* bytes = reinterpret_cast<const uint8_t*>(json.data());
    if (engine::FileUtils::writeFileAtomically(path, {bytes, json.size()}, &error)) return true;
    engine::logError("script: could not write dump %s: %s", path, error);
    return false;
}

namespace {

// Visibility is a flag on each node, so one hidden parent is enough to hide the node.
bool shownWithAncestors(const engine::Node& node) {
    for (const engine::Node* n = &node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// A node is tested before its children, so a parent showing one of the pictures wins over a child
// that does. The list is a set of alternatives: the order of the tree decides, not the order of
// the names.
const engine::Node* firstShown(const engine::Node& node, const std::vector<std::string>& pictures, engine::Vec2 units) {
    if (shownWithAncestors(node) &&
        std::find(pictures.begin(), pictures.end(), engine::nodePicture(node)) != pictures.end()) {
        const engine::Size s = node.getContentSize();
        const engine::Vec2 c = node.convertToWorldSpace({s.width / 2, s.height / 2});
        const double X = c.x * units.x, Y = c.y * units.y;
        if (X >= 0 && X <= 1024 && Y >= 0 && Y <= 768) return &node;
    }
    for (const engine::Node* child : node.getChildren())
        if (const engine::Node* found = firstShown(*child, pictures, units)) return found;
    return nullptr;
}

// The boxes, in world points, where a shown and enabled menu item takes a
// touch before anything under it.
void menuBoxes(const engine::Node& node, std::vector<engine::Rect>& out) {
    // Returning here drops the whole subtree, while a disabled item is merely not collected and
    // its children are still visited.
    if (!node.isVisible()) return;
    if (const auto* item = dynamic_cast<const engine::MenuItem*>(&node); item && item->isEnabled()) {
        const engine::Size s = item->getContentSize();
        // The two opposite corners may change places under a flip or a negative scale; taking the
        // minimum and the absolute difference keeps the width and height positive.
        const engine::Vec2 a = item->convertToWorldSpace({0, 0}), b = item->convertToWorldSpace({s.width, s.height});
        out.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
    }
    for (const engine::Node* child : node.getChildren()) menuBoxes(*child, out);
}

// Edges count as inside, so a point on a button's border is taken by the button.
bool inside(const engine::Rect& r, engine::Vec2 p) {
    return p.x >= r.minX() && p.x <= r.maxX() && p.y >= r.minY() && p.y <= r.maxY();
}

}  // namespace

// A point, in reference units, of the first node (depth first) that shows
// one of the pictures, is visible with all its parents and has its centre
// on the screen: its centre, or where a button lies over the centre (a
// germ wandering under the Next button), the first of eight points a third
// of the way to its edges that no button takes, as a child taps the part
// of it that is free.
std::optional<ScriptPlayer::Place> ScriptPlayer::pictureOnScreen(const std::vector<std::string>& pictures) const {
    engine::Scene* scene = Director::instance().getRunningScene();
    if (!scene) return std::nullopt;
    const engine::Size w = Director::instance().getWinSize();
    const engine::Vec2 units{static_cast<float>(1024.0 / w.width), static_cast<float>(768.0 / w.height)};
    const engine::Node* node = firstShown(*scene, pictures, units);
    if (!node) return std::nullopt;
    std::vector<engine::Rect> buttons;
    menuBoxes(*scene, buttons);
    const engine::Size s = node->getContentSize();
    constexpr float kSpots[9][2] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    // Stays the answer when buttons cover all nine spots, so a picture that was found is tapped
    // anyway.
    engine::Vec2 at = node->convertToWorldSpace({s.width / 2, s.height / 2});
    for (const auto& spot : kSpots) {
        // For a node 90 wide, the offsets -1, 0 and 1 give x = 15, 45 and 75. The centre comes
        // first in the table, so it is used whenever it is free.
        const engine::Vec2 p =
            node->convertToWorldSpace({s.width * (0.5f + spot[0] / 3), s.height * (0.5f + spot[1] / 3)});
        if (std::none_of(buttons.begin(), buttons.end(), [&](const engine::Rect& r) { return inside(r, p); })) {
            at = p;
            break;
        }
    }
    // World points need only scaling here; y is turned over later, when touch() converts the place
    // to view points.
    return Place{at.x * units.x, at.y * units.y};
}

// play() returns from many places; writing the frame times here covers them all, failed and
// stopped scripts included.
int ScriptPlayer::run(const std::vector<Command>& commands) {
    int rc = play(commands);
    if (frameTimes_.active()) frameTimes_.write();
    return rc;
}

int ScriptPlayer::play(const std::vector<Command>& commands) {
    frameTimes_.restart();
    for (const Command& c : commands) {
        // Leaves the loop rather than returning, so that the code below it picks the exit code.
        if (stopped()) break;
        switch (c.op) {
            case Op::Wait:
                advance(c.seconds);
                break;
            case Op::Down:
                touch(engine::TouchPhase::Began, c.finger, c.x, c.y);
                break;
            case Op::Move:
                // A move, release, cancel or glide for a finger that is not down is skipped
                // without failing the script.
                if (fingers_.isDown(c.finger)) touch(engine::TouchPhase::Moved, c.finger, c.x, c.y);
                break;
            case Op::Up:
                if (fingers_.isDown(c.finger)) touch(engine::TouchPhase::Ended, c.finger, c.x, c.y);
                break;
            case Op::Cancel:
                if (fingers_.isDown(c.finger)) touch(engine::TouchPhase::Cancelled, c.finger, c.x, c.y);
                break;
            case Op::Glide:
                if (fingers_.isDown(c.finger)) glide(c.finger, c.x, c.y, c.seconds);
                break;
            case Op::Tap:
                touch(engine::TouchPhase::Began, c.finger, c.x, c.y);
                // One frame between press and release, so the game runs once with the finger down.
                frame();
                touch(engine::TouchPhase::Ended, c.finger, c.x, c.y);
                break;
            case Op::Drag:
                touch(engine::TouchPhase::Began, c.finger, c.x, c.y);
                glide(c.finger, c.x2, c.y2, c.seconds);
                // Sent at the end point even when a stop cut the glide short.
                touch(engine::TouchPhase::Ended, c.finger, c.x2, c.y2);
                break;
            case Op::Back:
                // Steps no frame, as with Down, Up and the application events: a script needs a
                // wait or a tap after it for the game to run on.
                Director::instance().keypadDispatcher().dispatchBack();
                break;
            case Op::Background:
                app_.applicationDidEnterBackground();
                break;
            case Op::Foreground:
                app_.applicationWillEnterForeground();
                break;
            case Op::Host:
                if (!hooks_.host || !hooks_.host(c.text, c.arg)) {
                    engine::logError("script: no host callback named %s", c.text);
                    // In a strict run the error line just logged trips the watch, so this does not
                    // return 3; the loop ends and the run gives 4. Shots and dumps do the same.
                    if (!stopped()) return fail(c, "no host callback named " + c.text);
                }
                break;
            case Op::Shot: {
                std::string path = shotsDir_ + "/" + c.text + ".png";
                if (!hooks_.shot || !hooks_.shot(path)) {
                    engine::logError("script: could not write shot %s", path);
                    if (!stopped()) return fail(c, "could not write shot " + path);
                }
                // Writing the picture takes real time between two frames, which should not count
                // towards the next one.
                frameTimes_.restart();
                break;
            }
            case Op::Dump: {
                std::string path = shotsDir_ + "/" + c.text + ".json";
                if (!dump(path) && !stopped()) return fail(c, "could not write dump " + path);
                frameTimes_.restart();
                break;
            }
            case Op::TapPicture: {
                // Looked up when the command runs, so a moving picture is tapped where it is now.
                const std::optional<Place> at = pictureOnScreen(c.pictures);
                if (!at)
                    return fail(c, "no picture " + c.pictures.front() +
                                       (c.pictures.size() > 1 ? " (or the others)" : "") + " is shown on the screen");
                touch(engine::TouchPhase::Began, c.finger, at->x, at->y);
                frame();
                touch(engine::TouchPhase::Ended, c.finger, at->x, at->y);
                break;
            }
            case Op::Memory:
                logMemory();
                break;
            case Op::Expect: {
                const auto& lines = log_.lines();
                bool found = false;
                for (size_t i = expectFrom_; i < lines.size() && !found; ++i)
                    found = lines[i].text.find(c.text) != std::string::npos;
                // Moves on whether or not the text was found: with 40 lines and a start at 25,
                // this expect reads 25 to 39 and the next begins at 40. Two expects in a row
                // therefore cannot share the same lines.
                expectFrom_ = lines.size();
                if (!found) return fail(c, "expected a log line containing \"" + c.text + "\"");
                break;
            }
        }
    }
    // Asked before the strict case, because stopped() is true for a signal too and strict_ may
    // then be null.
    if (stopSignal()) {
        reportStop();
        failure_ = "stopped by a signal";
        return stopExitCode();
    }
    if (stopped()) {
        failure_ = "strict: " + strict_->firstError();
        return 4;
    }
    return 0;
}

}  // namespace desktop
