#pragma once
// What the phase benchmarks share: the engine made ready with the built
// assets, a finger that touches in reference units, whole frames of game
// time, a headless GL ES 2 window on llvmpipe and the warm build.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/null/NullOutput.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/desktop/SdlWindow.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gles2/GLES2Renderer.h"
#include "engine/scene/Scene.h"
#include "game/GameAssembly.h"
#include "shell/GameState.h"

namespace phasebench {

inline constexpr double kFrame = 1.0 / 60.0;
// A busiest-frame benchmark advances actions and timers by 1/600 s a frame,
// so that bursts stay in flight for all measured frames; the work per
// frame is that of a real one.
inline constexpr double kSlowFrame = 1.0 / 600.0;

// withRenderer: the null renderer (CPU only); otherwise a window brings
// its own.
inline void prepareEngine(bool withRenderer, const char* writableName, int patient = 1) {
    assembleGame();
    engine::Log::setStderrEnabled(false);
    auto& d = engine::Director::instance();
    d.reset();
    if (withRenderer) d.setRenderer(std::make_unique<engine::NullRenderer>());
    d.startAnimation();
    d.resume();
    auto& files = engine::FileUtils::instance();
    files.setResourceRoot((std::filesystem::path(AD_BINARY_DIR) / "Resources").string() + "/");
    files.setWritablePath((std::filesystem::temp_directory_path() / writableName).string());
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
        // One set, kept: a move sent by the benchmarks allocates nothing of its own.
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

// A 768 x 1024 headless window drawing every frame; null (and `error` set)
// when there is no GL ES 2 context.
inline std::unique_ptr<engine::SdlWindow> openWindow(std::string& error) {
    auto window = std::make_unique<engine::SdlWindow>();
    if (!window->open(768, 1024, true, &error)) return nullptr;
    window->renderer()->setRenderEveryFrame(true);
    return window;
}

// Lets go of a scene that was built but never run. The director cleans up
// a scene that leaves the stage; one that never ran is cleaned up here, or
// its actions, which hold their nodes, keep the whole scene alive.
inline void dropBuiltScene(engine::RefPtr<engine::Scene>& scene) {
    if (scene) scene->cleanup();
    scene = nullptr;
    engine::AutoreleasePool::instance().drain();
}

// Builds the phase's scene again and again with its textures warm (loaded
// once before the timing), and reports what its pictures take on the GPU
// at 32 bits per pixel.
template <class Phase>
void measureWarmBuild(benchmark::State& state) {
    engine::TextureCache::instance().removeAllTextures();
    engine::RefPtr<engine::Scene> warm(Phase::scene());
    dropBuiltScene(warm);
    state.counters["texture_MB"] =
        static_cast<double>(engine::TextureCache::instance().totalBytes()) / (1024.0 * 1024.0);
    for (auto _ : state) {
        engine::RefPtr<engine::Scene> scene(Phase::scene());
        benchmark::DoNotOptimize(scene.get());
        state.PauseTiming();
        dropBuiltScene(scene);
        state.ResumeTiming();
    }
    engine::Director::instance().reset();
}

// The busiest frame of a phase on llvmpipe: `build` sets the scene up with
// the finger, then each frame `move(finger, frame)` moves it, actions and
// timers advance by `dt` and the frame is drawn and waited for. Reports
// the frames per second and the draw calls of a frame.
template <class Build, class Move>
void measureBusiestFrameGl(benchmark::State& state, const char* writableName, double dt, Build build, Move move) {
    prepareEngine(false, writableName);
    std::string error;
    auto window = openWindow(error);
    if (!window) {
        state.SkipWithError(("no headless GL ES 2 context: " + error).c_str());
        return;
    }
    Finger f;
    build(f);
    engine::Director& d = engine::Director::instance();
    d.renderer().resetStats();
    uint8_t pixel[4];
    int frame = 0;
    for (auto _ : state) {
        move(f, frame++);
        d.mainLoop(dt);
        window->swap();
        d.renderer().readPixels(0, 0, 1, 1, pixel);  // waits for the frame to be drawn
    }
    const engine::RendererStats& s = d.renderer().stats();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = static_cast<double>(s.drawCalls) / std::max(1, s.frames);
    state.counters["exact_draws"] = static_cast<double>(s.exactDraws) / std::max(1, s.frames);
    state.counters["opaque_draws"] = static_cast<double>(s.opaqueDraws) / std::max(1, s.frames);
    state.counters["trimmed_quads"] = static_cast<double>(s.trimmedQuads) / std::max(1, s.frames);
    d.reset();
    engine::TextureCache::instance().removeAllTextures();
    window->close();
}

// The busiest frame of a phase on the CPU with the null renderer: each
// iteration runs `move(frame)`, one step of `dt` and the renderer's
// preparation of the frame's quads and batches. Reports the quads and the
// draw calls of a frame.
template <class Move>
void measureBusiestFrameCpu(benchmark::State& state, double dt, Move move) {
    engine::Director& d = engine::Director::instance();
    d.renderer().resetStats();
    int frame = 0;
    for (auto _ : state) {
        move(frame++);
        d.mainLoop(dt);
        d.drawScene();
    }
    const engine::RendererStats& s = d.renderer().stats();
    state.counters["quads"] = static_cast<double>(s.quads) / std::max(1, s.frames);
    state.counters["draw_calls"] = static_cast<double>(s.drawCalls) / std::max(1, s.frames);
    d.reset();
}

}  // namespace phasebench
