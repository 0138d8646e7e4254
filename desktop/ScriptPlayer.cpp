#include "ScriptPlayer.h"

#include <cmath>

#include "StopSignal.h"
#include "engine/director/Director.h"
#include "engine/platform/Application.h"

namespace desktop {

using engine::Director;

namespace {
constexpr double kFrame = 1.0 / 60.0;
}

ScriptPlayer::ScriptPlayer(engine::Application& app, engine::ManualClock& clock, ScriptHooks hooks,
                           std::string shotsDir)
    : app_(app), clock_(clock), hooks_(std::move(hooks)), shotsDir_(std::move(shotsDir)) {}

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
    for (long i = 0; i < frames && !stopSignal(); ++i) frame();
}

void ScriptPlayer::touch(engine::TouchPhase phase, double x, double y) {
    engine::Vec2 view = referenceToView(x, y);
    if (phase == engine::TouchPhase::Began) finger_.start(0, view);
    else finger_.setTouchInfo(0, view);
    fingerDown_ = phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved;
    fingerX_ = x;
    fingerY_ = y;
    engine::TouchSet set;
    set.add(&finger_);
    Director::instance().touchDispatcher().dispatch(phase, set);
}

void ScriptPlayer::glide(double x, double y, double seconds) {
    long frames = std::max(1L, std::lround(seconds / kFrame));
    double x0 = fingerX_, y0 = fingerY_;
    for (long i = 1; i <= frames && !stopSignal(); ++i) {
        frame();
        double t = static_cast<double>(i) / static_cast<double>(frames);
        touch(engine::TouchPhase::Moved, x0 + (x - x0) * t, y0 + (y - y0) * t);
    }
}

int ScriptPlayer::run(const std::vector<Command>& commands) {
    for (const Command& c : commands) {
        if (stopSignal()) break;
        switch (c.op) {
            case Op::Wait: advance(c.seconds); break;
            case Op::Down: touch(engine::TouchPhase::Began, c.x, c.y); break;
            case Op::Move:
                if (fingerDown_) touch(engine::TouchPhase::Moved, c.x, c.y);
                break;
            case Op::Up:
                if (fingerDown_) touch(engine::TouchPhase::Ended, c.x, c.y);
                break;
            case Op::Glide:
                if (fingerDown_) glide(c.x, c.y, c.seconds);
                break;
            case Op::Tap:
                touch(engine::TouchPhase::Began, c.x, c.y);
                frame();
                touch(engine::TouchPhase::Ended, c.x, c.y);
                break;
            case Op::Drag:
                touch(engine::TouchPhase::Began, c.x, c.y);
                glide(c.x2, c.y2, c.seconds);
                touch(engine::TouchPhase::Ended, c.x2, c.y2);
                break;
            case Op::Back: Director::instance().keypadDispatcher().dispatchBack(); break;
            case Op::Background: app_.applicationDidEnterBackground(); break;
            case Op::Foreground: app_.applicationWillEnterForeground(); break;
            case Op::Host:
                if (!hooks_.host || !hooks_.host(c.text, c.arg)) engine::log("script: no host callback named %s", c.text);
                break;
            case Op::Shot: {
                std::string path = shotsDir_ + "/" + c.text + ".png";
                if (!hooks_.shot || !hooks_.shot(path)) engine::log("script: could not write shot %s", path);
                break;
            }
            case Op::Expect: {
                const auto& lines = log_.lines();
                bool found = false;
                for (size_t i = expectFrom_; i < lines.size() && !found; ++i)
                    found = lines[i].text.find(c.text) != std::string::npos;
                expectFrom_ = lines.size();
                if (!found) {
                    failure_ = "line " + std::to_string(c.line) + ": expected a log line containing \"" + c.text +
                               "\"";
                    return 3;
                }
                break;
            }
        }
    }
    if (stopSignal()) {
        reportStop();
        return stopExitCode();
    }
    return 0;
}

}  // namespace desktop
