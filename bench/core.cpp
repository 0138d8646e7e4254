// Scene-graph costs: visiting and drawing a large tree with the null
// renderer (the CPU side of a frame), and the timers of a busy scene.
#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// Times the walk over a two-level tree of sprites that share one cached texture: the tree is built
// once, untimed, then each iteration visits it between beginFrame and endFrame, and the counters
// are worked out from the iterations and the renderer's stats.
Texture2D* testTexture() {
    Image img;
    img.width = img.height = 32;
    img.rgba.assign(32 * 32 * 4, 200);
    return TextureCache::instance().addImage(img, "bench-32");
}

void BM_VisitSprites(benchmark::State& state) {
    Log::setStderrEnabled(false);
    auto& d = Director::instance();
    d.reset();
    d.setRenderer(std::make_unique<NullRenderer>());
    RefPtr<Scene> scene(Scene::create());
    Texture2D* tex = testTexture();
    // Should be a multiple of 20: 2010 would build 100 groups with 2000 sprites, yet the time per
    // node would be shared among 2110.
    const int n = static_cast<int>(state.range(0));
    // Groups of 20 sprites under container nodes, like a phase's layers.
    for (int g = 0; g < n / 20; ++g) {
        Node* group = Node::create();
        scene->addChild(group, g % 3);
        for (int i = 0; i < 20; ++i) {
            Sprite* s = Sprite::createWithTexture(tex);
            s->setPosition(static_cast<float>(i * 30), static_cast<float>(g * 10));
            s->setRotation(static_cast<float>(i));
            // The second argument cycles through 0 to 3, so siblings are not added in ascending
            // order.
            group->addChild(s, i % 4);
        }
    }
    AutoreleasePool::instance().drain();
    Renderer& r = d.renderer();
    for (auto _ : state) {
        r.beginFrame({});
        scene->visit(r, AffineTransform::identity());
        r.endFrame();
    }
    // The inverted rate is elapsed time per node; for 2000 sprites each visit counts 2100 nodes,
    // groups included and the scene itself left out.
    state.counters["ns_per_node"] = benchmark::Counter(static_cast<double>(state.iterations()) * (n + n / 20),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["draw_calls"] = static_cast<double>(r.stats().drawCalls) / static_cast<double>(r.stats().frames);
    scene = nullptr;
    d.reset();
}
BENCHMARK(BM_VisitSprites)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
