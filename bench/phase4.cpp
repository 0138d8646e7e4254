// Phase 4's costs: building the scene with warm textures, and one frame of
// the busiest scene (three pimple bursts and the laser's stars still
// flying while the freshener sprays under a moving finger), on the CPU
// with the null renderer and on llvmpipe through the GLES2 renderer.
#include <benchmark/benchmark.h>

#include <cmath>

#include "PhaseBench.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gles2/GLES2Renderer.h"
#include "engine/scene/Scene.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"
#include "toolkit/QorImage.h"

using namespace engine;
using phasebench::Finger;
using phasebench::frames;
using phasebench::kFrame;

namespace {

// Actions and timers advance by 1/600 s a frame so that the bursts stay in
// flight for all measured frames; the work per frame is that of a real one.
constexpr int kMeasuredFrames = 500;
using phasebench::kSlowFrame;

Toungue_Treatment* busiestScene(Finger& f) {
    Director::instance().runWithScene(Toungue_Treatment::scene());
    frames(2.0);  // the bag is open
    auto* tt = dynamic_cast<Toungue_Treatment*>(Director::instance().getRunningScene()->getChildren().front());
    // The laser's probe over each pimple in turn.
    f.down(300, 60);
    Size w = Director::instance().getWinSize();
    for (int i = 1; i <= treatment::kPimples; ++i) {
        Vec2 at = tt->pimple(i)->getPosition();
        f.move(at.x * 1024.0f / w.width + 180, at.y * 768.0f / w.height - 40);
    }
    f.up(600, 200);
    frames(0.5);
    // The freshener sprays; the laser's stars burst half a second later.
    f.down(460, 60);
    f.move(600, 300);
    frames(0.6);
    return tt;
}

void BM_BuildPhase4(benchmark::State& state) {
    phasebench::prepareEngine(true, "ad-bench-phase4");
    phasebench::measureWarmBuild<Toungue_Treatment>(state);
}
BENCHMARK(BM_BuildPhase4)->Unit(benchmark::kMillisecond);

// The first frame of the phase: cold (0) and with what Phase3 prepares (1).
void BM_EnterPhase4(benchmark::State& state) {
    phasebench::measureEntryGl<Toungue_Treatment>(state, "ad-bench-enter-phase4", 1, SceneId::Phase3,
                                                  state.range(0) != 0);
}
BENCHMARK(BM_EnterPhase4)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void sprayAround(Finger& f, int frame) {
    f.move(600 + 60 * std::sin(frame * 0.05f), 320 + 40 * std::cos(frame * 0.05f));
}

void BM_Phase4BusiestFrameCpu(benchmark::State& state) {
    phasebench::prepareEngine(true, "ad-bench-phase4");
    Finger f;
    busiestScene(f);
    phasebench::measureBusiestFrameCpu(state, kSlowFrame, [&](int frame) { sprayAround(f, frame); });
}
BENCHMARK(BM_Phase4BusiestFrameCpu)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

void BM_Phase4BusiestFrameLlvmpipe(benchmark::State& state) {
    phasebench::measureBusiestFrameGl(
        state, "ad-bench-phase4", kSlowFrame, [](Finger& f) { busiestScene(f); }, sprayAround);
}
BENCHMARK(BM_Phase4BusiestFrameLlvmpipe)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- The plaster drawing view, on llvmpipe ------------------------------

// The plaster laid and the view open, every bottle at its place.
Toungue_Treatment* viewOpen(Finger& f) {
    Director::instance().runWithScene(Toungue_Treatment::scene());
    frames(2.0);
    auto* tt = dynamic_cast<Toungue_Treatment*>(Director::instance().getRunningScene()->getChildren().front());
    Size w = Director::instance().getWinSize();
    const Vec2 wound = tt->wound()->getPosition();
    const float X = wound.x * 1024.0f / w.width + 50, Y = wound.y * 768.0f / w.height;
    f.down(780, 60);
    f.move(X, Y);
    f.up(X, Y);
    const Vec2 laid = tt->tonguePlaster()->getPosition();
    f.down(laid.x * 1024.0f / w.width, laid.y * 768.0f / w.height);
    frames(kFrame);
    f.up(laid.x * 1024.0f / w.width, laid.y * 768.0f / w.height);
    frames(2.0);
    return tt;
}

// Waits until the GPU has done what was asked of it: a one-pixel read.
void finishGl() {
    uint8_t pixel[4];
    Director::instance().renderer().readPixels(0, 0, 1, 1, pixel);
}

struct GlView {
    std::unique_ptr<SdlWindow> window;
    Finger finger;
    Toungue_Treatment* tt = nullptr;
    bool open(benchmark::State& state) {
        phasebench::prepareEngine(false, "ad-bench-phase4");
        std::string error;
        window = phasebench::openWindow(error);
        if (!window) {
            state.SkipWithError(("no headless GL ES 2 context: " + error).c_str());
            return false;
        }
        tt = viewOpen(finger);
        if (!tt->plasterView().designOpen()) {
            state.SkipWithError("the drawing view did not open");
            return false;
        }
        return true;
    }
    void drawFrame() {
        uint8_t pixel[4];
        Director::instance().mainLoop(kFrame);
        window->swap();
        Director::instance().renderer().readPixels(0, 0, 1, 1, pixel);  // waits for the frame to be drawn
    }
    // A few frames drawn and finished, so that no queued drawing is left for
    // the timed part.
    void settle() {
        for (int i = 0; i < 12; ++i) drawFrame();
    }
    ~GlView() {
        Director::instance().reset();
        TextureCache::instance().removeAllTextures();
        if (window) window->close();
    }
};

// One painting move of 40 points of travel: 40 stamps into the canvas in
// one pass, finished on the GPU. With `frame`, also the frame that shows
// it (the board, plaster base, canvas and mask over the scene).
void paintMoves(benchmark::State& state, bool frame) {
    GlView view;
    if (!view.open(state)) return;
    view.tt->plasterView().func_PencilThumbAction(view.tt->plasterView().bottle(1)->getChildren().front());
    const float across = 40 * 1024.0f / 768.0f;  // 40 points in reference units
    view.finger.down(470, 384);
    view.finger.move(470, 384);
    view.settle();
    bool forth = true;
    for (auto _ : state) {
        view.finger.move(forth ? 470 + across : 470, 384);
        forth = !forth;
        if (frame)
            view.drawFrame();
        else
            finishGl();
    }
}
void BM_Phase4PaintMoveLlvmpipe(benchmark::State& state) {
    paintMoves(state, false);
}
void BM_Phase4PaintingFrameLlvmpipe(benchmark::State& state) {
    paintMoves(state, true);
}
BENCHMARK(BM_Phase4PaintMoveLlvmpipe)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Phase4PaintingFrameLlvmpipe)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opening the view: plaster base, board, shape, canvas, the mask's pass
// and the bottles' flights (closed again with Right, untimed).
void BM_Phase4OpenViewLlvmpipe(benchmark::State& state) {
    GlView view;
    if (!view.open(state)) return;
    view.tt->plasterView().func_correctbtn_Action();
    view.settle();
    for (auto _ : state) {
        view.tt->plasterView().openPlasterView();
        finishGl();
        state.PauseTiming();
        view.tt->plasterView().func_correctbtn_Action();
        view.settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Phase4OpenViewLlvmpipe)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();

// Right: the design drawn, cut to the outline, saved to "Save_Temp.png"
// and given to the tongue plaster (the view opened again, untimed).
void BM_Phase4RightLlvmpipe(benchmark::State& state) {
    GlView view;
    if (!view.open(state)) return;
    for (auto _ : state) {
        view.tt->plasterView().func_correctbtn_Action();
        finishGl();
        state.PauseTiming();
        view.tt->plasterView().openPlasterView();
        view.settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Phase4RightLlvmpipe)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
