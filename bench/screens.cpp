// Building the main menu and patient selection: the whole initialisation of
// a fresh scene (pictures, animations, particles, music start), with the
// textures already in the cache (warm: every visit after the first) and
// with an empty cache (cold: the first visit, every picture decoded and
// uploaded). Draws with GL on headless Mesa when it can, else with the null
// renderer (then "cold" measures decoding only); the label says which.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "PhaseBench.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/null/NullOutput.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ResidentMemory.h"
#include "engine/platform/desktop/SdlWindow.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrame.h"
#include "shell/GameState.h"
#include "shell/LevelScreen.h"
#include "shell/MainScreen.h"

namespace {

struct Stage {
    std::unique_ptr<engine::SdlWindow> window;
    bool gl = false;

    Stage() {
        engine::Log::setStderrEnabled(false);
        auto& files = engine::FileUtils::instance();
        files.setResourceRoot(std::string(AD_BINARY_DIR) + "/Resources/");
        files.setWritablePath((std::filesystem::temp_directory_path() / "ad-bench-screens").string());
        engine::Director::instance().reset();
        window = std::make_unique<engine::SdlWindow>();
        gl = window->open(768, 1024, true, nullptr);
        if (!gl) {
            window.reset();
            engine::Director::instance().setRenderer(std::make_unique<engine::NullRenderer>());
        }
        engine::AudioEngine::resetShared(std::make_unique<engine::NullOutput>());
        GameState::resetForNewProcess();
    }
};

Stage& stage() {
    static Stage s;
    return s;
}

void forgetTextures() {
    engine::SpriteFrameCache::instance().removeSpriteFrames();
    engine::TextureCache::instance().removeAllTextures();
}

template <class Screen>
void buildScene(benchmark::State& state, bool cold) {
    Stage& s = stage();
    state.SetLabel(s.gl ? "GL" : "null renderer");
    {
        // One build first, so that warm runs find every texture cached.
        engine::RefPtr<engine::Scene> first = Screen::scene();
        phasebench::dropBuiltScene(first);
    }
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            forgetTextures();
            state.ResumeTiming();
        }
        engine::RefPtr<engine::Scene> scene = Screen::scene();
        benchmark::DoNotOptimize(scene.get());
        state.PauseTiming();
        phasebench::dropBuiltScene(scene);
        state.ResumeTiming();
    }
}

void BM_MainScreenWarm(benchmark::State& state) {
    buildScene<MainScreen>(state, false);
}
void BM_MainScreenCold(benchmark::State& state) {
    buildScene<MainScreen>(state, true);
}
// With sound off the music is not started: the difference is the cost of
// opening "Bg.ogg".
void BM_MainScreenWarmSoundOff(benchmark::State& state) {
    music = 0;
    buildScene<MainScreen>(state, false);
    music = 1;
}
void BM_LevelScreenWarm(benchmark::State& state) {
    buildScene<LevelScreen>(state, false);
}
void BM_LevelScreenCold(benchmark::State& state) {
    buildScene<LevelScreen>(state, true);
}

// Resident memory after 10 and after 1,000 builds of the main menu with the
// music on, built the way BM_MainScreenWarm builds them (the null output is
// never pulled, so every build's music waits for a mixer that never runs).
void BM_MainScreenResident(benchmark::State& state) {
    Stage& s = stage();
    state.SetLabel(s.gl ? "GL" : "null renderer");
    music = 1;
    double after10 = 0, after1000 = 0;
    for (auto _ : state) {
        for (int build = 1; build <= 1000; ++build) {
            engine::RefPtr<engine::Scene> scene = MainScreen::scene();
            phasebench::dropBuiltScene(scene);
            if (build == 10) after10 = engine::residentMegabytes();
        }
        after1000 = engine::residentMegabytes();
    }
    state.counters["resident_10_MB"] = after10;
    state.counters["resident_1000_MB"] = after1000;
    state.counters["grown_MB"] = after1000 - after10;
}

// One frame of the main menu at rest (3.0 s into its visit) and during the
// liquid wobble of the title and the animals (4.5 s, three grid captures a
// frame). The clock stands still, so every frame draws the same moment.
void BM_MainScreenFrame(benchmark::State& state) {
    Stage& s = stage();
    state.SetLabel(s.gl ? "GL" : "null renderer");
    auto& d = engine::Director::instance();
    d.startAnimation();
    d.resume();
    d.runWithScene(MainScreen::scene());
    const double at = static_cast<double>(state.range(0)) / 10.0;
    for (int i = 0; i < static_cast<int>(at * 60); ++i) d.mainLoop(1.0 / 60);
    uint8_t pixel[4] = {};
    for (auto _ : state) {
        d.drawScene();
        // Reading a pixel waits for the drawing to finish.
        d.renderer().readPixels(0, 0, 1, 1, pixel);
    }
    d.reset();
}

// Patient selection from the choice of the hippo through the slide into
// phase 1: the sparkles and the pop, phase 1 built (warm) and both scenes
// drawn during the slide. Every frame is drawn on GL and waited for; the
// counters are the slowest frame of a visit and the mean, in ms.
void BM_PatientChoiceFrames(benchmark::State& state) {
    Stage& s = stage();
    if (!s.gl) return state.SkipWithError("no GL ES 2 context");
    auto& d = engine::Director::instance();
    s.window->renderer()->setRenderEveryFrame(true);
    uint8_t pixel[4] = {};
    double slowest = 0, total = 0;
    int frames = 0;
    auto visit = [&](bool timed) {
        d.reset();
        d.startAnimation();
        d.resume();
        d.runWithScene(LevelScreen::scene());
        phasebench::frames(1.0);  // the animals come after 0.5 s
        phasebench::Finger finger;
        finger.down(268, 474);
        finger.up(268, 474);
        d.renderer().readPixels(0, 0, 1, 1, pixel);  // the frames so far are drawn
        double visitSlowest = 0;
        for (int i = 0; i < 150; ++i) {  // the choice, 0.5 s, the slide of 1 s and after
            auto t0 = std::chrono::steady_clock::now();
            d.mainLoop(phasebench::kFrame);
            d.renderer().readPixels(0, 0, 1, 1, pixel);
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            visitSlowest = std::max(visitSlowest, ms);
            if (timed) total += ms, ++frames;
        }
        if (timed) slowest += visitSlowest;
    };
    visit(false);  // every picture decoded once
    for (auto _ : state) visit(true);
    state.counters["slowest_frame_ms"] = slowest / static_cast<double>(state.iterations());
    state.counters["mean_frame_ms"] = total / std::max(1, frames);
    d.reset();
    s.window->renderer()->setRenderEveryFrame(false);
}

BENCHMARK(BM_PatientChoiceFrames)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainScreenFrame)->Arg(30)->Arg(45)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainScreenWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainScreenCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainScreenWarmSoundOff)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelScreenWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelScreenCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainScreenResident)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
