#include "ScriptPlayer.h"

#include <cmath>

#include "ErrorWatch.h"
#include "MemoryReport.h"
#include "StopSignal.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/NodeDump.h"
#include "engine/scene/Scene.h"

namespace desktop {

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

engine::Vec2 ScriptPlayer::referenceToView(double x, double y) {
    engine::Size w = Director::instance().getWinSize();
    return {static_cast<float>(x * w.width / 1024.0), static_cast<float>(w.height - y * w.height / 768.0)};
}

void ScriptPlayer::frame() {
    clock_.advanceSeconds(kFrame);
    Director::instance().mainLoop(kFrame);
    if (hooks_.afterFrame) hooks_.afterFrame();
}

void ScriptPlayer::advance(double seconds) {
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
    last_[static_cast<size_t>(finger)] = {x, y};
}

void ScriptPlayer::glide(int finger, double x, double y, double seconds) {
    long frames = std::max(1L, std::lround(seconds / kFrame));
    const Place from = last_[static_cast<size_t>(finger)];
    for (long i = 1; i <= frames && !stopped() && fingers_.isDown(finger); ++i) {
        frame();
        double t = static_cast<double>(i) / static_cast<double>(frames);
        touch(engine::TouchPhase::Moved, finger, from.x + (x - from.x) * t, from.y + (y - from.y) * t);
    }
}

// A strict run's first error line, or SIGTERM, SIGINT or SIGHUP.
bool ScriptPlayer::stopped() const {
    return (strict_ && strict_->tripped()) || stopSignal();
}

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

int ScriptPlayer::run(const std::vector<Command>& commands) {
    for (const Command& c : commands) {
        if (stopped()) break;
        switch (c.op) {
            case Op::Wait:
                advance(c.seconds);
                break;
            case Op::Down:
                touch(engine::TouchPhase::Began, c.finger, c.x, c.y);
                break;
            case Op::Move:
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
                frame();
                touch(engine::TouchPhase::Ended, c.finger, c.x, c.y);
                break;
            case Op::Drag:
                touch(engine::TouchPhase::Began, c.finger, c.x, c.y);
                glide(c.finger, c.x2, c.y2, c.seconds);
                touch(engine::TouchPhase::Ended, c.finger, c.x2, c.y2);
                break;
            case Op::Back:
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
                    if (!stopped()) return fail(c, "no host callback named " + c.text);
                }
                break;
            case Op::Shot: {
                std::string path = shotsDir_ + "/" + c.text + ".png";
                if (!hooks_.shot || !hooks_.shot(path)) {
                    engine::logError("script: could not write shot %s", path);
                    if (!stopped()) return fail(c, "could not write shot " + path);
                }
                break;
            }
            case Op::Dump: {
                std::string path = shotsDir_ + "/" + c.text + ".json";
                if (!dump(path) && !stopped()) return fail(c, "could not write dump " + path);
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
                expectFrom_ = lines.size();
                if (!found) return fail(c, "expected a log line containing \"" + c.text + "\"");
                break;
            }
        }
    }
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
