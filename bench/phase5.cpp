// Phase 5's costs: building the scene with warm textures, and one frame of
// the busiest scene the design allows (one finger holds the joystick so the
// lens and its dark cover travel, another drills, and the bugs' diamonds
// are raining), on the CPU with the null renderer and on llvmpipe through
// the GLES2 renderer. The llvmpipe frame is also measured without the dark
// cover, to tell what drawing "BLACKPART.png" costs.
#include "phases/mouth_inspection/Phase5.h"

#include <benchmark/benchmark.h>

#include "PhaseBench.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gles2/GLES2Renderer.h"
#include "engine/scene/Scene.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorParticle.h"

using namespace engine;
using phasebench::frames;

namespace {

// Actions and timers advance by 1/600 s a frame so that the celebration
// stays on for all measured frames; the lens moves its 5 points every
// frame whatever the time.
constexpr int kMeasuredFrames = 500;
using phasebench::kSlowFrame;

// Two fingers, in reference units.
class Fingers {
public:
    void send(int finger, TouchPhase phase, float X, float Y) {
        Size w = Director::instance().getWinSize();
        Vec2 view{w.width * X / 1024.0f, w.height - w.height * Y / 768.0f};
        Touch& t = touches_[finger];
        if (phase == TouchPhase::Began)
            t.start(finger, view);
        else
            t.setTouchInfo(finger, view);
        TouchSet set;
        set.add(&t);
        Director::instance().touchDispatcher().dispatch(phase, set);
    }

private:
    Touch touches_[2];
};

constexpr int kStick = 0, kTool = 1;

struct Busy {
    Phase5* p5 = nullptr;
    Fingers f;
    float side = 1;  // the lens goes right (1) or left (-1)
    int frame = 0;

    // Every bug drilled away (the diamonds on), then the joystick held to
    // the right while the drill goes on working.
    void start() {
        Director::instance().runWithScene(Phase5::scene());
        frames(2.0);  // the bag is open
        p5 = dynamic_cast<Phase5*>(Director::instance().getRunningScene()->getChildren().front());
        Size w = Director::instance().getWinSize();
        f.send(kTool, TouchPhase::Began, 780, 60);
        for (int i = 1; i <= 4; ++i) {
            Vec2 at = p5->target(mouth::Bug, i)->getPosition();
            const float X = at.x * 1024.0f / w.width, Y = at.y * 768.0f / w.height - 80;
            for (int n = 0; n < 19; ++n) {
                f.send(kTool, TouchPhase::Moved, X, Y);
                frames(0.1);
            }
        }
        frames(0.3);  // the diamonds are on
        f.send(kStick, TouchPhase::Began, 900, 650);
        steer();
    }
    void steer() { f.send(kStick, TouchPhase::Moved, 900 + side * 50, 650); }
    // One frame's input: the drill wiggles, and the lens turns back before
    // it reaches an edge of the window.
    void input() {
        ++frame;
        f.send(kTool, TouchPhase::Moved, 400 + 30 * static_cast<float>(frame % 7), 300);
        const float x = p5->lens()->getPositionX();
        const float width = Director::instance().getWinSize().width;
        if ((side > 0 && x > width - 20) || (side < 0 && x < 20)) {
            side = -side;
            steer();
        }
    }
};

void BM_BuildPhase5(benchmark::State& state) {
    phasebench::prepareEngine(true, "ad-bench-phase5");
    phasebench::measureWarmBuild<Phase5>(state);
}
BENCHMARK(BM_BuildPhase5)->Unit(benchmark::kMillisecond);

// The first frame of the phase: cold (0) and with what Phase4 prepares (1).
void BM_EnterPhase5(benchmark::State& state) {
    phasebench::measureEntryGl<Phase5>(state, "ad-bench-enter-phase5", 1, SceneId::Phase4, state.range(0) != 0);
}
BENCHMARK(BM_EnterPhase5)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Phase5BusiestFrameCpu(benchmark::State& state) {
    phasebench::prepareEngine(true, "ad-bench-phase5");
    Busy busy;
    busy.start();
    bool celebrating = false;
    phasebench::measureBusiestFrameCpu(state, kSlowFrame, [&](int) {
        busy.input();
        celebrating = busy.p5->celebration(mouth::Bug)->isVisible();
    });
    state.counters["celebrating"] = celebrating;
}
BENCHMARK(BM_Phase5BusiestFrameCpu)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

// Arg 1: with the dark cover; 0: the cover hidden.
void BM_Phase5BusiestFrameLlvmpipe(benchmark::State& state) {
    Busy busy;
    phasebench::measureBusiestFrameGl(
        state, "ad-bench-phase5", kSlowFrame,
        [&](phasebench::Finger&) {
            busy.start();
            busy.p5->cover()->setVisible(state.range(0) != 0);
            state.counters["texture_MB"] =
                static_cast<double>(TextureCache::instance().totalBytes()) / (1024.0 * 1024.0);
        },
        [&](phasebench::Finger&, int) { busy.input(); });
}
BENCHMARK(BM_Phase5BusiestFrameLlvmpipe)->Arg(1)->Arg(0)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
