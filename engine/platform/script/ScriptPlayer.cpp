/*
 * Plays parsed commands against the director on a manual clock, a sixtieth of a second at a time.
 * start loads the commands and step plays them until its frame budget is spent; run is both in
 * one, with a budget that never matters. A command that needs more frames than are left is resumed
 * by the next step: progress_ is -1 before it begins and then counts its frames. The run ends in
 * finish, or in fail when a command cannot be carried out, and either one settles result_ and
 * failure_.
 */
#include "engine/platform/script/ScriptPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/script/ErrorWatch.h"
#include "engine/render/Renderer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/NodeDump.h"
#include "engine/scene/Scene.h"

namespace engine::script {

using engine::Director;

namespace {
constexpr double kFrame = 1.0 / 60.0;
}

ScriptPlayer::ScriptPlayer(engine::Application& app, engine::ManualClock& clock, ScriptHooks hooks,
                           std::string shotsDir)
    : app_(app),
      clock_(clock),
      hooks_(std::move(hooks)),
      shotsDir_(std::move(shotsDir)),
      fingers_(Director::instance().touchDispatcher()) {}

// Script Y grows upwards and view y downwards, hence the flip. In a 768 x 1024 window, (512, 192)
// becomes x = 512 * 768 / 1024 = 384 and y = 1024 - 192 * 1024 / 768 = 768.
engine::Vec2 ScriptPlayer::referenceToView(double x, double y) {
    engine::Size w = Director::instance().getWinSize();
    return {static_cast<float>(x * w.width / 1024.0), static_cast<float>(w.height - y * w.height / 768.0)};
}

// The clock moves before the main loop, so the loop already runs at the new frame's time. The hook
// comes before the time is taken and is therefore part of the measured frame.
void ScriptPlayer::frame() {
    clock_.advanceSeconds(kFrame);
    Director::instance().mainLoop(kFrame);
    // A frame's worth of sound, when the sound is on the game's clock
    // (headless); a window's device plays in real time and ignores it.
    engine::AudioEngine::advanceSharedClock(kFrame);
    if (hooks_.afterFrame) hooks_.afterFrame();
    if (frameTimes_.active()) {
        uint8_t pixel[4];
        Director::instance().renderer().readPixels(0, 0, 1, 1, pixel);  // waits until the frame is drawn
        frameTimes_.frameEnded(Director::instance().getRunningScene());
    }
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
    // Kept in reference units, not view points, because a later glide starts from here and
    // interpolates in script coordinates. Fingers index the array directly, from 1 to
    // kScriptFingers.
    last_[static_cast<size_t>(finger)] = {x, y};
}

// Plays the current command's frames up to `total` within the budget;
// true once they are all played or the run is stopping.
bool ScriptPlayer::frames(long total, long& budget) {
    // With 90 frames to play and a budget of 60, this returns false at progress_ 60 and the next
    // call plays the other 30. The stop test precedes the budget test, so a stopping run gets
    // through even with no budget left.
    while (progress_ < total) {
        if (stopped()) {
            progress_ = total;
            return true;
        }
        if (budget <= 0) return false;
        frame();
        --budget;
        ++progress_;
    }
    return true;
}

// The finger moves in a straight line from where the command found it to
// (x, y), one move after each frame, while it is down.
bool ScriptPlayer::glideFrames(int finger, double x, double y, double seconds, long& budget) {
    // At least one frame, so that a glide of 0 seconds still reaches its target. 0.1 seconds is 6
    // frames; after the third, t is 0.5 and the finger is halfway.
    const long total = std::max(1L, std::lround(seconds / kFrame));
    while (progress_ < total) {
        // Checked before every frame, since the game may run code in between; a finger no longer
        // down ends the command where it is.
        if (stopped() || !fingers_.isDown(finger)) {
            progress_ = total;
            return true;
        }
        if (budget <= 0) return false;
        frame();
        --budget;
        ++progress_;
        double t = static_cast<double>(progress_) / static_cast<double>(total);
        touch(engine::TouchPhase::Moved, finger, glideFrom_.x + (x - glideFrom_.x) * t,
              glideFrom_.y + (y - glideFrom_.y) * t);
    }
    return true;
}

// A strict run's first error line, or the stop hook (a signal on the
// desktop).
bool ScriptPlayer::stopped() const {
    return (strict_ && strict_->tripped()) || (hooks_.stopRequested && hooks_.stopRequested() != 0);
}

// Setting done_ ends step's loop before it can call finish, so the code 3 and this message stay.
void ScriptPlayer::fail(const Command& c, const std::string& why) {
    failure_ = "line " + std::to_string(c.line) + ": " + why;
    result_ = 3;
    done_ = true;
}

// The running scene (during a transition, the incoming one), positions in
// reference units.
bool ScriptPlayer::dump(const std::string& path) {
    engine::Scene* scene = Director::instance().getRunningScene();
    if (auto* t = dynamic_cast<engine::TransitionScene*>(scene)) scene = t->getInScene();
    if (!scene) return false;
    engine::Size w = Director::instance().getWinSize();
    // Factors from world points to reference units, 1.333 and 0.75 for a 768 x 1024 window. Y is
    // not flipped as in referenceToView, because world y already grows upwards.
    engine::Vec2 units{static_cast<float>(1024.0 / w.width), static_cast<float>(768.0 / w.height)};
    std::string json = engine::nodeDumpToJson(engine::dumpNodeTree(*scene, units));
    std::string error;
    const auto* bytes = reinterpret_cast<const uint8_t*>(json.data());
    if (engine::FileUtils::writeFileAtomically(path, {bytes, json.size()}, &error)) return true;
    engine::logError("script: could not write dump %s: %s", path, error);
    return false;
}

namespace {

bool shownWithAncestors(const engine::Node& node) {
    for (const engine::Node* n = &node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// A node is tested before its children, so the result is the first in tree order, not the one
// drawn on top. A match whose centre is off the screen does not end the search: its children and
// the nodes after it are still tried.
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
    // A hidden node ends the descent, which covers its whole subtree; as the walk starts at the
    // scene, no parents need checking.
    if (!node.isVisible()) return;
    if (const auto* item = dynamic_cast<const engine::MenuItem*>(&node); item && item->isEnabled()) {
        const engine::Size s = item->getContentSize();
        const engine::Vec2 a = item->convertToWorldSpace({0, 0}), b = item->convertToWorldSpace({s.width, s.height});
        // Two opposite corners are converted and then sorted, so a mirrored item still gives a box
        // with its minimum first and a positive size.
        out.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
    }
    for (const engine::Node* child : node.getChildren()) menuBoxes(*child, out);
}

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
    // Unlike dump, this searches the running scene itself even when that is a transition.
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
    engine::Vec2 at = node->convertToWorldSpace({s.width / 2, s.height / 2});
    // The centre comes first, then offsets of a third of the size: a node 90 wide is tried at 15,
    // 45 and 75 across. When buttons take all nine spots, as when the picture is a button's own,
    // the centre set above stands.
    for (const auto& spot : kSpots) {
        const engine::Vec2 p =
            node->convertToWorldSpace({s.width * (0.5f + spot[0] / 3), s.height * (0.5f + spot[1] / 3)});
        if (std::none_of(buttons.begin(), buttons.end(), [&](const engine::Rect& r) { return inside(r, p); })) {
            at = p;
            break;
        }
    }
    return Place{at.x * units.x, at.y * units.y};
}

int ScriptPlayer::run(const std::vector<Command>& commands) {
    start(commands);
    // Each call gets a fresh, practically endless budget, so the loop body has nothing to do.
    while (step(std::numeric_limits<long>::max())) {
    }
    if (frameTimes_.active()) frameTimes_.write();
    return result_;
}

// Resets the run's own state only: fingers still down and the log position that expect has reached
// are left as they are.
void ScriptPlayer::start(std::vector<Command> commands) {
    commands_ = std::move(commands);
    next_ = 0;
    progress_ = -1;
    done_ = false;
    result_ = 0;
    failure_.clear();
    frameTimes_.restart();
}

// Returns true while commands remain and false once the run is over. The one budget is shared by
// all commands played in this call; those that take no frames cost nothing and run even when it is
// used up.
bool ScriptPlayer::step(long budget) {
    while (!done_) {
        // A stop is acted on here only between commands. One already under way is played on, so
        // that it can cut its frames short and still lift its finger.
        if (next_ >= commands_.size() || (progress_ < 0 && stopped())) {
            finish();
            break;
        }
        if (!play(commands_[next_], budget)) return true;
        ++next_;
        progress_ = -1;
    }
    return false;
}

// The end of the run: the stop hook's code, a strict run's first error
// line (4) or done (0).
void ScriptPlayer::finish() {
    done_ = true;
    // The hook is asked first, so a requested stop takes precedence over a strict run's error.
    if (int code = hooks_.stopRequested ? hooks_.stopRequested() : 0) {
        if (hooks_.reportStop) hooks_.reportStop();
        failure_ = "stopped by a signal";
        result_ = code;
        return;
    }
    if (stopped()) {
        failure_ = "strict: " + strict_->firstError();
        result_ = 4;
        return;
    }
    result_ = 0;
}

bool ScriptPlayer::play(const Command& c, long& budget) {
    // True only on the first call for this command. Steps under begin must not be repeated when
    // the command resumes, or a tap would press twice.
    const bool begin = progress_ < 0;
    if (begin) progress_ = 0;
    switch (c.op) {
        case Op::Wait:
            // Rounded to the nearest frame: 0.5 seconds is 30 frames, 0.01 is one, and 0.008 is
            // none.
            return frames(std::lround(c.seconds / kFrame), budget);
        case Op::Down:
            touch(engine::TouchPhase::Began, c.finger, c.x, c.y);
            return true;
        case Op::Move:
            // Moving, lifting or cancelling a finger that is not down does nothing and is no
            // failure; last_ keeps its old place.
            if (fingers_.isDown(c.finger)) touch(engine::TouchPhase::Moved, c.finger, c.x, c.y);
            return true;
        case Op::Up:
            if (fingers_.isDown(c.finger)) touch(engine::TouchPhase::Ended, c.finger, c.x, c.y);
            return true;
        case Op::Cancel:
            if (fingers_.isDown(c.finger)) touch(engine::TouchPhase::Cancelled, c.finger, c.x, c.y);
            return true;
        case Op::Glide:
            if (begin) {
                if (!fingers_.isDown(c.finger)) return true;
                // Taken once, because every move of the glide overwrites last_; reading it again
                // on resuming would restart the line from the middle.
                glideFrom_ = last_[static_cast<size_t>(c.finger)];
            }
            return glideFrames(c.finger, c.x, c.y, c.seconds, budget);
        case Op::Tap:
            // The tap's one frame passes even in a run that is stopping.
            if (begin) touch(engine::TouchPhase::Began, c.finger, c.x, c.y);
            if (progress_ == 0) {
                if (budget <= 0) return false;
                frame();
                --budget;
                progress_ = 1;
            }
            touch(engine::TouchPhase::Ended, c.finger, c.x, c.y);
            return true;
        case Op::Drag:
            if (begin) {
                touch(engine::TouchPhase::Began, c.finger, c.x, c.y);
                glideFrom_ = last_[static_cast<size_t>(c.finger)];
            }
            // A stopping run returns true here early, so the finger is still lifted, at the drag's
            // end point.
            if (!glideFrames(c.finger, c.x2, c.y2, c.seconds, budget)) return false;
            touch(engine::TouchPhase::Ended, c.finger, c.x2, c.y2);
            return true;
        case Op::Back:
            Director::instance().keypadDispatcher().dispatchBack();
            return true;
        case Op::Background:
            app_.applicationDidEnterBackground();
            return true;
        case Op::Foreground:
            app_.applicationWillEnterForeground();
            return true;
        case Op::Host:
            if (!hooks_.host || !hooks_.host(c.text, c.arg)) {
                engine::logError("script: no host callback named %s", c.text);
                // The error just logged may itself have tripped a strict run's watch. Then fail is
                // skipped, and finish reports the strict code 4 instead of 3.
                if (!stopped()) fail(c, "no host callback named " + c.text);
            }
            return true;
        case Op::Shot: {
            std::string path = shotsDir_ + "/" + c.text + ".png";
            if (!hooks_.shot || !hooks_.shot(path)) {
                engine::logError("script: could not write shot %s", path);
                if (!stopped()) fail(c, "could not write shot " + path);
            }
            frameTimes_.restart();
            return true;
        }
        case Op::Dump: {
            std::string path = shotsDir_ + "/" + c.text + ".json";
            if (!dump(path) && !stopped()) {
                fail(c, "could not write dump " + path);
                return true;
            }
            frameTimes_.restart();
            return true;
        }
        case Op::TapPicture:
            // A tap where the picture is when the command begins.
            if (begin) {
                const std::optional<Place> at = pictureOnScreen(c.pictures);
                if (!at) {
                    fail(c, "no picture " + c.pictures.front() + (c.pictures.size() > 1 ? " (or the others)" : "") +
                                " is shown on the screen");
                    return true;
                }
                // Remembered because the picture may move or vanish during the frame; the release
                // must come where the press was.
                tapAt_ = *at;
                touch(engine::TouchPhase::Began, c.finger, at->x, at->y);
            }
            if (progress_ == 0) {
                if (budget <= 0) return false;
                frame();
                --budget;
                progress_ = 1;
            }
            touch(engine::TouchPhase::Ended, c.finger, tapAt_.x, tapAt_.y);
            return true;
        case Op::Expect: {
            const auto& lines = log_.lines();
            bool found = false;
            for (size_t i = expectFrom_; i < lines.size() && !found; ++i)
                found = lines[i].text.find(c.text) != std::string::npos;
            expectFrom_ = lines.size();
            if (!found) fail(c, "expected a log line containing \"" + c.text + "\"");
            return true;
        }
    }
    return true;
}

}  // namespace engine::script
