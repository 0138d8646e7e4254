// Phase 3's costs: building the scene with warm textures, and one frame of
// the busiest scene (the germ wandering, the stars of the clean tongue and
// of the injection still flying, and the bug killer spraying under a
// moving finger), on the CPU with the null renderer and on llvmpipe
// through the GLES2 renderer; the CPU frame also counts its heap
// allocations.
#include <benchmark/benchmark.h>

#include <cmath>

#include "AllocationCounter.h"
#include "PhaseBench.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gles2/GLES2Renderer.h"
#include "engine/scene/Scene.h"
#include "phases/tongue_cleaning/Toungue_Cleaner.h"

using namespace engine;
using phasebench::Finger;
using phasebench::frames;

namespace {

constexpr int kMeasuredFrames = 500;
using phasebench::kSlowFrame;

void busiestScene(Finger& f) {
    Director::instance().runWithScene(Toungue_Cleaner::scene());
    frames(2.0);  // the bag is open
    // The bug killer onto the hippo's mouth: the germ comes 3 s later.
    f.down(780, 60);
    f.move(350, 400);
    f.up(350, 400);
    frames(3.2);
    // Fifty scrubs of the cleaner (the blade 133 units left of the finger).
    f.down(300, 60);
    for (int i = 0; i < 50; ++i) f.move(445, 140);
    f.up(445, 140);
    frames(0.5);
    // The injection into its spot; its stars at 2.9 s.
    f.down(460, 60);
    f.move(384, 362);
    f.up(384, 362);
    frames(2.95);
    frames(0.1);
    // The last scrub: the tongue's stars.
    f.down(300, 60);
    f.move(445, 140);
    f.up(445, 140);
    frames(0.4);
    // The bug killer sprays round the screen, away from its target.
    f.down(780, 60);
    f.move(650, 500);
}

void sprayAround(Finger& f, int frame) {
    f.move(650 + 60 * std::sin(frame * 0.05f), 500 + 40 * std::cos(frame * 0.05f));
}

// The same moves through one touch set made once, so that only what the
// game does is counted (the finger that is down stays claimed by the
// layer: the touch id is the same).
class ReusedMove {
public:
    ReusedMove() {
        touch_.start(0, {0, 0});
        set_.add(&touch_);
    }
    void move(int frame) {
        const Size w = Director::instance().getWinSize();
        const float X = 650 + 60 * std::sin(frame * 0.05f), Y = 500 + 40 * std::cos(frame * 0.05f);
        touch_.setTouchInfo(0, {w.width * X / 1024.0f, w.height - w.height * Y / 768.0f});
        Director::instance().touchDispatcher().dispatch(TouchPhase::Moved, set_);
    }

private:
    Touch touch_;
    TouchSet set_;
};

void BM_BuildPhase3(benchmark::State& state) {
    phasebench::prepareEngine(true, "ad-bench-phase3");
    phasebench::measureWarmBuild<Toungue_Cleaner>(state);
}
BENCHMARK(BM_BuildPhase3)->Unit(benchmark::kMillisecond);

// The first frame of the phase: cold (0) and with what Phase2 prepares (1).
void BM_EnterPhase3(benchmark::State& state) {
    phasebench::measureEntryGl<Toungue_Cleaner>(state, "ad-bench-enter-phase3", 1, SceneId::Phase2,
                                                state.range(0) != 0);
}
BENCHMARK(BM_EnterPhase3)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Phase3BusiestFrameCpu(benchmark::State& state) {
    phasebench::prepareEngine(true, "ad-bench-phase3");
    Finger f;
    busiestScene(f);
    Director& d = Director::instance();
    d.renderer().resetStats();
    ReusedMove finger;
    int frame = 0;
    const long long allocationsBefore = g_allocations.load();
    for (auto _ : state) {
        finger.move(frame++);
        d.mainLoop(kSlowFrame);
        d.drawScene();  // the null renderer prepares the frame's quads and batches
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - allocationsBefore) / static_cast<double>(state.iterations());
    const RendererStats& s = d.renderer().stats();
    state.counters["quads"] = static_cast<double>(s.quads) / std::max(1, s.frames);
    state.counters["draw_calls"] = static_cast<double>(s.drawCalls) / std::max(1, s.frames);
    d.reset();
}
BENCHMARK(BM_Phase3BusiestFrameCpu)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

void BM_Phase3BusiestFrameLlvmpipe(benchmark::State& state) {
    phasebench::measureBusiestFrameGl(state, "ad-bench-phase3", kSlowFrame, busiestScene, sprayAround);
}
BENCHMARK(BM_Phase3BusiestFrameLlvmpipe)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
