// How three scene-graph operations grow with their size, from 1,024 to
// 65,536 items: actions that end in the same frame (the action manager's
// clean-up), a sort of children whose z-orders all changed, and removing
// every child one at a time, newest first (bursts and trails go that way).
// Each prints its fitted complexity (Google Benchmark's BigO): linear or
// n log n, where they were quadratic (120 ms at 64k items).
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 60.0;

RefPtr<Scene> runningScene() {
    Log::setStderrEnabled(false);
    Director& d = Director::instance();
    d.reset();
    RefPtr<Scene> scene = Scene::create();
    d.runWithScene(scene.get());
    d.mainLoop(kFrame);
    return scene;
}

// n nodes, each with one short action; one update ends them all.
void BM_ActionsEndingTogether(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    RefPtr<Scene> scene = runningScene();
    ActionManager& actions = Director::instance().actionManager();
    for (int i = 0; i < n; ++i) scene->addChild(Node::create());
    for (auto _ : state) {
        state.PauseTiming();
        for (Node* child : scene->getChildren()) child->runAction(DelayTime::create(0.001f));
        state.ResumeTiming();
        actions.update(kFrame);
    }
    if (actions.numberOfRunningActionsInTarget(scene->getChildren().front()) != 0)
        state.SkipWithError("the actions did not end");
    state.SetComplexityN(n);
    Director::instance().reset();
}
BENCHMARK(BM_ActionsEndingTogether)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();

// n children whose z-orders are all set again, from the highest down (the
// worst order for an insertion sort), then sorted once.
void BM_SortChildren(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    RefPtr<Node> parent = Node::create();
    for (int i = 0; i < n; ++i) parent->addChild(Node::create(), 0);
    for (auto _ : state) {
        state.PauseTiming();
        int z = n;
        for (Node* child : parent->getChildren()) parent->reorderChild(child, z--);
        state.ResumeTiming();
        parent->sortAllChildren();
    }
    if (parent->getChildren().front()->getZOrder() > parent->getChildren().back()->getZOrder())
        state.SkipWithError("the children are not in order");
    state.SetComplexityN(n);
}
BENCHMARK(BM_SortChildren)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();

// n children removed one at a time, the newest first.
void BM_RemoveChildrenNewestFirst(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    RefPtr<Node> parent = Node::create();
    std::vector<Node*> order;
    order.reserve(static_cast<size_t>(n));
    for (auto _ : state) {
        state.PauseTiming();
        order.clear();
        for (int i = 0; i < n; ++i) {
            Node* child = Node::create();
            parent->addChild(child);
            order.push_back(child);
        }
        AutoreleasePool::instance().drain();
        state.ResumeTiming();
        for (auto it = order.rbegin(); it != order.rend(); ++it) parent->removeChild(*it, true);
    }
    if (parent->getChildrenCount() != 0) state.SkipWithError("children are left");
    state.SetComplexityN(n);
}
BENCHMARK(BM_RemoveChildrenNewestFirst)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();

}  // namespace

BENCHMARK_MAIN();
