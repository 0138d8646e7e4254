// Phase 1's costs: building the scene with warm textures, and one frame
// of the busiest scene the design allows (all 969 debris sprites alive and
// in flight, every particle system running), on the CPU with the null
// renderer and on llvmpipe through the GLES2 renderer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "PhaseBench.h"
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
#include "phases/teeth/HelloWorld.h"
#include "shell/GameState.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorParticle.h"

using namespace engine;

namespace {

using phasebench::Finger;
using phasebench::frames;

void prepareEngine(bool withRenderer) {
    phasebench::prepareEngine(withRenderer, "ad-bench-phase1");
}

// Every coat and spot scrubbed clean in one go, so that all the debris is
// thrown at once and still flying when the measured frames begin.
HelloWorld* busiestScene(int& debris) {
    Director::instance().runWithScene(HelloWorld::scene());
    frames(2.0);  // the bag is open
    auto* hw = dynamic_cast<HelloWorld*>(Director::instance().getRunningScene()->getChildren().front());
    Finger f;
    auto scrub = [&](int tool, RefPoint probe, auto target, int count, int passes) {
        f.send(TouchPhase::Began, 300.0f + 160.0f * static_cast<float>(tool - 1), 60);
        for (int i = 1; i <= count; ++i) {
            Node* item = target(i);
            Vec2 at = item->getParent()->convertToWorldSpace(item->getPosition());
            Size w = Director::instance().getWinSize();
            float X = at.x * 1024.0f / w.width - probe.X, Y = at.y * 768.0f / w.height - probe.Y;
            for (int n = 0; n < passes; ++n) f.send(TouchPhase::Moved, X, Y);
        }
    };
    scrub(
        teeth::Brush, teeth::kBrushProbeOffset, [&](int i) { return hw->yellowCoat(i); }, teeth::kCoats, 17);
    f.send(TouchPhase::Ended, 600, 400);
    frames(0.5);
    scrub(
        teeth::Remover, teeth::kRemoverProbeOffset, [&](int i) { return hw->greenCoat(i); }, teeth::kCoats, 51);
    f.send(TouchPhase::Ended, 600, 400);
    frames(0.4);
    scrub(
        teeth::Drill, teeth::kDrillProbeOffset, [&](int i) { return hw->spot(i); }, teeth::kSpots, 51);
    debris = 0;
    for (Node* c : hw->getChildren()) debris += c->getZOrder() == HelloWorld::kDebrisZ;
    return hw;
}

void BM_BuildPhase1(benchmark::State& state) {
    prepareEngine(true);
    phasebench::measureWarmBuild<HelloWorld>(state);
}
BENCHMARK(BM_BuildPhase1)->Unit(benchmark::kMillisecond);

// The first frame of the phase: cold (0) and with what PatientSelection prepares (1).
void BM_EnterPhase1(benchmark::State& state) {
    phasebench::measureEntryGl<HelloWorld>(state, "ad-bench-enter-phase1", 1, SceneId::PatientSelection,
                                           state.range(0) != 0);
}
BENCHMARK(BM_EnterPhase1)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// Actions and timers advance by 1/600 s a frame so that the debris stays in
// flight for all measured frames; the work per frame is that of a real one.
constexpr int kMeasuredFrames = 500;
constexpr double kSlowFrame = 1.0 / 600.0;

void BM_Phase1BusiestFrameCpu(benchmark::State& state) {
    prepareEngine(true);
    int debris = 0;
    busiestScene(debris);
    Director& d = Director::instance();
    d.renderer().resetStats();
    for (auto _ : state) {
        d.mainLoop(kSlowFrame);
        d.drawScene();  // the null renderer prepares the frame's quads and batches
    }
    const RendererStats& s = d.renderer().stats();
    state.counters["debris"] = debris;
    state.counters["quads"] = static_cast<double>(s.quads) / std::max(1, s.frames);
    state.counters["draw_calls"] = static_cast<double>(s.drawCalls) / std::max(1, s.frames);
    d.reset();
}
BENCHMARK(BM_Phase1BusiestFrameCpu)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

void BM_Phase1BusiestFrameLlvmpipe(benchmark::State& state) {
    prepareEngine(false);
    auto window = std::make_unique<SdlWindow>();
    std::string error;
    if (!window->open(768, 1024, true, &error)) {
        state.SkipWithError(("no headless GL ES 2 context: " + error).c_str());
        return;
    }
    window->renderer()->setRenderEveryFrame(true);
    int debris = 0;
    busiestScene(debris);
    Director& d = Director::instance();
    d.renderer().resetStats();
    uint8_t pixel[4];
    for (auto _ : state) {
        d.mainLoop(kSlowFrame);
        window->swap();
        d.renderer().readPixels(0, 0, 1, 1, pixel);  // waits for the frame to be drawn
    }
    const RendererStats& s = d.renderer().stats();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["debris"] = debris;
    state.counters["draw_calls"] = static_cast<double>(s.drawCalls) / std::max(1, s.frames);
    state.counters["exact_draws"] = static_cast<double>(s.exactDraws) / std::max(1, s.frames);
    state.counters["opaque_draws"] = static_cast<double>(s.opaqueDraws) / std::max(1, s.frames);
    state.counters["trimmed_quads"] = static_cast<double>(s.trimmedQuads) / std::max(1, s.frames);
    d.reset();
    TextureCache::instance().removeAllTextures();
    window->close();
}
BENCHMARK(BM_Phase1BusiestFrameLlvmpipe)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
