// Phase 2's costs: building the scene with warm textures; one frame of the
// busiest scene (the spray and the shower both pouring on screen, four star
// bursts, the germ burst and a fork falling) on the CPU with the null
// renderer and on llvmpipe through the GLES2 renderer; and the heap
// allocations of one move event while each tool is dragged.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "PhaseBench.h"
#include "phases/tongue_care/Tongue_View.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorParticle.h"

using namespace engine;
using phasebench::Finger;
using phasebench::frames;

namespace {

Tongue_View* runPhase2() {
    Director::instance().runWithScene(Tongue_View::scene());
    frames(2.0);  // the bag is open
    return dynamic_cast<Tongue_View*>(Director::instance().getRunningScene()->getChildren().front());
}

Vec2 refOf(const Node* node) {
    const Size w = Director::instance().getWinSize();
    return {node->getPositionX() * 1024.0f / w.width, node->getPositionY() * 768.0f / w.height};
}

void BM_BuildPhase2(benchmark::State& state) {
    phasebench::prepareEngine(true, "ad-bench-phase2", static_cast<int>(state.range(0)));
    phasebench::measureWarmBuild<Tongue_View>(state);
}
BENCHMARK(BM_BuildPhase2)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

// The first frame of the phase: cold (0) and with what Phase1 prepares (1).
void BM_EnterPhase2(benchmark::State& state) {
    phasebench::measureEntryGl<Tongue_View>(state, "ad-bench-enter-phase2", 1, SceneId::Phase1, state.range(0) != 0);
}
BENCHMARK(BM_EnterPhase2)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// Every germ tapped, a fork pulled out and let go, the spray and the shower
// both started (one after the other, as a child does) and then set pouring
// together on screen, and four dried-tongue star bursts.
Tongue_View* busiestScene() {
    Tongue_View* tv = runPhase2();
    Finger f;
    for (int g = 1; g <= tongue::kGerms; ++g) {
        const Vec2 at = refOf(tv->germPicture(g));
        f.down(at.x, at.y);
        f.up(at.x, at.y);
    }
    frames(0.2);
    const Vec2 fork = refOf(tv->forkPicture(2));
    f.down(fork.x, fork.y);
    f.move(fork.x, fork.y + 70);
    f.up(fork.x, fork.y + 70);
    for (int tool : {tongue::Spray, tongue::Water}) {
        f.down(300.0f + 160.0f * static_cast<float>(tool - 1), 60);
        f.move(600, 300);
        f.up(600, 300);
        frames(1.0);
    }
    const Vec2 spray = ScreenFitting::refPoint(400, 400), shower = ScreenFitting::refPoint(500, 260);
    tv->sprayParticle()->resetSystem();
    tv->sprayParticle()->setVisible(true);
    tv->sprayParticle()->setPosition(spray.x, spray.y);
    tv->showerParticle()->resetSystem();
    tv->showerParticle()->setVisible(true);
    tv->showerParticle()->setPosition(shower.x, shower.y);
    frames(0.5);  // both systems at their full count
    for (int i = 0; i < 4; ++i) tv->func_waterdryer_done();
    return tv;
}

// Actions and timers advance by 1/600 s a frame so that the bursts stay
// alive for all measured frames; the work per frame is that of a real one.
constexpr int kMeasuredFrames = 500;
using phasebench::kSlowFrame;

int liveParticles(const Tongue_View* tv) {
    int n = 0;
    for (const Node* c : tv->getChildren())
        if (auto* p = dynamic_cast<const QorParticle*>(c)) n += static_cast<int>(p->getParticleCount());
    return n;
}

void BM_Phase2BusiestFrameCpu(benchmark::State& state) {
    phasebench::prepareEngine(true, "ad-bench-phase2");
    Tongue_View* tv = busiestScene();
    int particles = 0;
    phasebench::measureBusiestFrameCpu(state, kSlowFrame,
                                       [&](int) { particles = std::max(particles, liveParticles(tv)); });
    state.counters["particles"] = particles;
}
BENCHMARK(BM_Phase2BusiestFrameCpu)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

void BM_Phase2BusiestFrameLlvmpipe(benchmark::State& state) {
    phasebench::measureBusiestFrameGl(
        state, "ad-bench-phase2", kSlowFrame, [](Finger&) { busiestScene(); }, [](Finger&, int) {});
}
BENCHMARK(BM_Phase2BusiestFrameLlvmpipe)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

// One tool held and dragged to and fro where its guard lets it work but
// away from its targets: one move event and one frame per iteration. The
// allocations are counted inside the move events only; the frames' own
// timers (the look-around, the blink, the fork wiggle) make their actions.
void BM_Phase2DragAllocations(benchmark::State& state) {
    const int tool = static_cast<int>(state.range(0));
    phasebench::prepareEngine(true, "ad-bench-phase2");
    runPhase2();
    Director& d = Director::instance();
    Finger f;
    f.down(300.0f + 160.0f * static_cast<float>(tool - 1), 60);
    float x = 600;
    long long inMoves = 0;
    auto step = [&] {
        x = x > 700 ? 600 : x + 1;
        const long long before = g_allocations.load();
        f.move(x, 300);
        inMoves += g_allocations.load() - before;
        d.mainLoop(phasebench::kFrame);
        d.drawScene();
    };
    for (int i = 0; i < 120; ++i) step();  // warm-up: the first move's sound, buffers at their size
    inMoves = 0;
    for (auto _ : state) step();
    f.up(x, 300);
    state.counters["allocs_per_move"] =
        static_cast<double>(inMoves) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    d.reset();
}
BENCHMARK(BM_Phase2DragAllocations)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
