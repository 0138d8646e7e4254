// Phase 6's costs: building the scene with warm textures; one frame of the
// busiest scene (the fire after the first food burning while the tongue's
// sparkles swirl after a pour, a finger moving the pupils and the face), on
// the CPU with the null renderer and on llvmpipe through the GLES2
// renderer; and the resident memory after every phase of the game has been
// built and run for each of the four patients.
#include "phases/feeding/Phase6.h"

#include <benchmark/benchmark.h>

#include <cmath>

#include "PhaseBench.h"
#include "engine/platform/ResidentMemory.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gles2/GLES2Renderer.h"
#include "engine/scene/Scene.h"
#include "phases/mouth_inspection/Phase5.h"
#include "phases/teeth/HelloWorld.h"
#include "phases/tongue_care/Tongue_View.h"
#include "phases/tongue_cleaning/Toungue_Cleaner.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"
#include "toolkit/QorButtonImage.h"

using namespace engine;
using phasebench::Finger;
using phasebench::frames;

namespace {

// Actions and timers advance by 1/3000 s a frame so that the fire and the
// sparkles are both alive for all measured frames; the work per frame is
// that of a real one.
constexpr int kMeasuredFrames = 500;
constexpr double kSlowFrame = 1.0 / 3000.0;

// The first food chosen, a bottle poured at once: 4.5 s later the pour
// ends with the sparkles while the fire (shown from 3 s to 5 s) burns.
Phase6* busiestScene(Finger& f) {
    Director::instance().runWithScene(Phase6::scene());
    frames(3.3);  // the bottles are up, the packet has landed
    auto* p6 = dynamic_cast<Phase6*>(Director::instance().getRunningScene()->getChildren().front());
    f.down(900, 250);  // the packet
    f.up(900, 250);
    frames(2.1);
    f.down(270, 530);  // food 1
    f.up(270, 530);
    frames(0.1);
    f.down(275, 70);  // bottle 4 onto the mouth
    f.move(582, 304);
    f.up(582, 304);
    frames(4.6);
    return p6;
}

void fingerAround(Finger& f, int frame) {
    f.move(600 + 60 * std::sin(frame * 0.05f), 420 + 40 * std::cos(frame * 0.05f));
}

void BM_BuildPhase6(benchmark::State& state) {
    phasebench::prepareEngine(true, "ad-bench-phase6");
    phasebench::measureWarmBuild<Phase6>(state);
}
BENCHMARK(BM_BuildPhase6)->Unit(benchmark::kMillisecond);

// The first frame of the phase: cold (0) and with what Phase5 prepares (1).
void BM_EnterPhase6(benchmark::State& state) {
    phasebench::measureEntryGl<Phase6>(state, "ad-bench-enter-phase6", 1, SceneId::Phase5, state.range(0) != 0);
}
BENCHMARK(BM_EnterPhase6)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Phase6BusiestFrameCpu(benchmark::State& state) {
    phasebench::prepareEngine(true, "ad-bench-phase6");
    Finger f;
    busiestScene(f);
    f.down(600, 420);
    phasebench::measureBusiestFrameCpu(state, kSlowFrame, [&f](int frame) { fingerAround(f, frame); });
}
BENCHMARK(BM_Phase6BusiestFrameCpu)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

void BM_Phase6BusiestFrameLlvmpipe(benchmark::State& state) {
    phasebench::measureBusiestFrameGl(
        state, "ad-bench-phase6", kSlowFrame,
        [](Finger& f) {
            busiestScene(f);
            f.down(600, 420);
        },
        [](Finger& f, int frame) { fingerAround(f, frame); });
}
BENCHMARK(BM_Phase6BusiestFrameLlvmpipe)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every phase, one after the other as Next leads, for each patient, on
// llvmpipe: what stays resident at the end (textures are kept once loaded).
void BM_ResidentAfterAllPhases(benchmark::State& state) {
    phasebench::prepareEngine(false, "ad-bench-phase6");
    std::string error;
    auto window = phasebench::openWindow(error);
    if (!window) {
        state.SkipWithError(("no headless GL ES 2 context: " + error).c_str());
        return;
    }
    const double before = residentMegabytes();
    using Maker = Scene* (*)();
    const Maker phases[] = {&HelloWorld::scene,        &Tongue_View::scene, &Toungue_Cleaner::scene,
                            &Toungue_Treatment::scene, &Phase5::scene,      &Phase6::scene};
    Director& d = Director::instance();
    for (auto _ : state) {
        for (int patient = 1; patient <= 4; ++patient) {
            select_char = patient;
            for (Maker make : phases) {
                if (d.getRunningScene())
                    d.replaceScene(make());
                else
                    d.runWithScene(make());
                uint8_t pixel[4];
                for (int i = 0; i < 120; ++i) {  // two seconds, every frame drawn and finished
                    d.mainLoop(phasebench::kFrame);
                    window->swap();
                    d.renderer().readPixels(0, 0, 1, 1, pixel);
                }
            }
        }
    }
    state.counters["resident_MB"] = residentMegabytes();
    state.counters["grown_MB"] = residentMegabytes() - before;
    state.counters["texture_MB"] = static_cast<double>(TextureCache::instance().totalBytes()) / (1024.0 * 1024.0);
    d.reset();
    TextureCache::instance().removeAllTextures();
    window->close();
}
BENCHMARK(BM_ResidentAfterAllPhases)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
