// One frame of actions for 1,000 nodes, each running
// RepeatForever(Sequence(MoveTo, ScaleTo, MoveTo, ScaleTo)): time per
// running action and heap allocations per steady frame (global operator
// new is counted in this program).
#include "engine/actions/Actions.h"

#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

constexpr int kNodes = 1000;
constexpr double kFrame = 1.0 / 60.0;

// A node with a timer, for the director's frame with timers.
class Ticking : public Node {
public:
    static Ticking* create() { return createAutoreleased<Ticking>(); }
    void tick(float) { ++ticks; }
    long long ticks = 0;
};

// A running scene of kNodes nodes, started in batches so that their parts'
// boundaries fall on different frames.
RefPtr<Scene> buildScene(bool timers = false) {
    Director& d = Director::instance();
    d.reset();
    RefPtr<Scene> scene = Scene::create();
    d.runWithScene(scene.get());
    d.mainLoop(kFrame);
    for (int i = 0; i < kNodes; ++i) {
        Ticking* n = Ticking::create();
        scene->addChild(n);
        if (timers) n->schedule(schedule_selector(Ticking::tick), 0.1f);
        float x = static_cast<float>(i % 40) * 10.0f;
        n->runAction(RepeatForever::create(
            Sequence::create(MoveTo::create(0.5f, Vec2{x, 500}), ScaleTo::create(0.25f, 2.0f),
                             MoveTo::create(0.5f, Vec2{x, 0}), ScaleTo::create(0.25f, 1.0f), nullptr)));
        if (i % 100 == 99) d.mainLoop(kFrame);
    }
    for (int i = 0; i < 120; ++i) d.mainLoop(kFrame);  // past every first round
    return scene;
}

void BM_ActionFrame(benchmark::State& state) {
    RefPtr<Scene> scene = buildScene();
    ActionManager& actions = Director::instance().actionManager();
    long long before = g_allocations.load();
    for (auto _ : state) actions.update(kFrame);
    long long allocations = g_allocations.load() - before;
    if (actions.numberOfRunningActionsInTarget(scene->getChildren().front()) != 1)
        state.SkipWithError("the actions stopped running");
    state.counters["ns_per_action"] = benchmark::Counter(
        static_cast<double>(kNodes), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    scene = nullptr;
    Director::instance().reset();
}
BENCHMARK(BM_ActionFrame)->Unit(benchmark::kMicrosecond);

// The whole frame of the director (actions, timers, the null renderer and
// the autorelease pool) with the same scene; optionally a timer per node.
void BM_DirectorFrame(benchmark::State& state) {
    RefPtr<Scene> scene = buildScene(state.range(0) != 0);
    Director& d = Director::instance();
    long long before = g_allocations.load();
    for (auto _ : state) d.mainLoop(kFrame);
    long long allocations = g_allocations.load() - before;
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    scene = nullptr;
    d.reset();
}
// Argument 1: every node also has a 0.1 s repeating timer.
BENCHMARK(BM_DirectorFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
