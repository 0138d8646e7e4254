// Building each scene of the shell (textures already cached) and one frame
// of the running patient selection, with the null renderer.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/NullRenderer.h"
#include "phases/teeth/HelloWorld.h"
#include "shell/LevelScreen.h"
#include "shell/MainScreen.h"
#include "shell/SplashActivity.h"

namespace {
// Google Benchmark may enter a benchmark function several times while it settles the iteration
// count, so the static flag lets the paths and the renderer be set only on the first call.
void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Log::setStderrEnabled(false);
    std::filesystem::path res = std::filesystem::path(AD_BINARY_DIR) / "Resources";
    engine::FileUtils::instance().setResourceRoot(res.string() + "/");
    engine::FileUtils::instance().setWritablePath((std::filesystem::temp_directory_path() / "ad-bench").string());
    engine::Director::instance().setRenderer(std::make_unique<engine::NullRenderer>());
}

template <class T>
void BM_BuildScene(benchmark::State& state) {
    setUp();
    for (auto _ : state) {
        // The reference keeps the scene alive through the drain below and drops it at the end of
        // the iteration. Timing is never paused, so the drain and that release count towards the
        // result as well as the build.
        engine::RefPtr<engine::Scene> scene = T::scene();
        benchmark::DoNotOptimize(scene.get());
        engine::AutoreleasePool::instance().drain();
    }
}
BENCHMARK(BM_BuildScene<SplashActivity>);
BENCHMARK(BM_BuildScene<MainScreen>);
BENCHMARK(BM_BuildScene<LevelScreen>);
BENCHMARK(BM_BuildScene<HelloWorld>);

void BM_PatientSelectionFrame(benchmark::State& state) {
    setUp();
    auto& d = engine::Director::instance();
    d.reset();
    d.runWithScene(LevelScreen::scene());
    // Untimed warm-up: 40 frames of 1/60 s make about 0.67 s of scene time, so the timed loop
    // starts after the entrance.
    for (int i = 0; i < 40; ++i) d.mainLoop(1.0 / 60.0);  // the animals are in
    for (auto _ : state) d.mainLoop(1.0 / 60.0);
    d.reset();
}
BENCHMARK(BM_PatientSelectionFrame);
}  // namespace

BENCHMARK_MAIN();
