#pragma once
// What the phase benchmarks share: the engine made ready for a phase scene
// with the built assets, a finger that touches in reference units, and
// frames of 1/60 s.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/null/NullOutput.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/NullRenderer.h"
#include "shell/GameState.h"

namespace phasebench {

inline constexpr double kFrame = 1.0 / 60.0;

// The null renderer when asked for (a GL window brings its own otherwise).
inline void prepareEngine(bool withRenderer, const std::string& dataName, int patient = 1) {
    engine::Log::setStderrEnabled(false);
    auto& d = engine::Director::instance();
    d.reset();
    if (withRenderer) d.setRenderer(std::make_unique<engine::NullRenderer>());
    d.startAnimation();
    d.resume();
    auto& files = engine::FileUtils::instance();
    files.setResourceRoot((std::filesystem::path(AD_BINARY_DIR) / "Resources").string() + "/");
    files.setWritablePath((std::filesystem::temp_directory_path() / dataName).string());
    engine::AudioEngine::resetShared(std::make_unique<engine::NullOutput>());
    select_char = patient;
}

class Finger {
public:
    void send(engine::TouchPhase phase, float X, float Y) {
        engine::Size w = engine::Director::instance().getWinSize();
        engine::Vec2 view{w.width * X / 1024.0f, w.height - w.height * Y / 768.0f};
        if (phase == engine::TouchPhase::Began)
            touch_.start(0, view);
        else
            touch_.setTouchInfo(0, view);
        set_.clear();
        set_.add(&touch_);
        engine::Director::instance().touchDispatcher().dispatch(phase, set_);
    }
    void down(float X, float Y) { send(engine::TouchPhase::Began, X, Y); }
    void move(float X, float Y) { send(engine::TouchPhase::Moved, X, Y); }
    void up(float X, float Y) { send(engine::TouchPhase::Ended, X, Y); }

private:
    engine::Touch touch_;
    engine::TouchSet set_;
};

inline void frames(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) engine::Director::instance().mainLoop(kFrame);
}

}  // namespace phasebench
