// What grid effects cost a frame on the headless window (llvmpipe): the
// main menu's case, a title and four animals each under Liquid (grid
// 20 x 10), against the same nodes drawn plainly.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/SpriteField.h"
#include "engine/actions/grid/GridEffects.h"
#include "engine/director/Director.h"
#include "engine/platform/desktop/SdlWindow.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gles2/GLES2Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// Opened on first use and then kept, so the plain and the gridded run share one GL context. If
// opening fails the pointer is cleared, the caller gets null and the next call tries again.
SdlWindow* window() {
    static std::unique_ptr<SdlWindow> w;
    if (!w) {
        w = std::make_unique<SdlWindow>();
        if (!w->open(768, 1024, true)) w.reset();
    }
    return w.get();
}

void BM_MenuFrame(benchmark::State& state) {
    if (!window()) return state.SkipWithError("no GL context");
    bool gridded = state.range(0) != 0;
    Image img;
    img.width = img.height = 32;
    img.rgba = bench::dotPixels();
    Texture2D* tex = TextureCache::instance().addImage(img, "bench_dot");
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create({80, 160, 230, 255}));
    for (int i = 0; i < 5; ++i) {
        Sprite* s = Sprite::createWithTexture(tex);
        s->setScale(i == 0 ? 12.0f : 7.0f);
        // The title is centred at (384, 860). The animals form two columns at x 192 and 576 and
        // two rows at y 300 and 600; i = 3, for example, lands at (192, 600).
        s->setPosition(i == 0 ? 384.0f : 192.0f + static_cast<float>((i - 1) % 2) * 384.0f,
                       i == 0 ? 860.0f : 300.0f + static_cast<float>((i - 1) / 2) * 300.0f);
        scene->addChild(s);
        // 1000 s is 60,000 frames of 1/60 s, so the effect outlasts the measurement.
        if (gridded) s->runAction(Liquid::create(1000.0f, {20, 10}, 5000, 5));
    }
    Director::instance().runWithScene(scene);
    // A frame of zero length brings the scene in before timing starts.
    Director::instance().mainLoop(0);
    uint8_t px[4];
    for (auto _ : state) {
        Director::instance().mainLoop(1.0 / 60.0);
        Director::instance().drawScene();
        // Reading a pixel back makes the GL finish the frame, so its drawing falls within the
        // iteration that issued it.
        Director::instance().renderer().readPixels(384, 512, 1, 1, px);
        benchmark::DoNotOptimize(px);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    Director::instance().reset();
    TextureCache::instance().removeAllTextures();
}

}  // namespace

// Real time is needed because llvmpipe draws on worker threads, whose work the main thread's CPU
// time leaves out.
BENCHMARK(BM_MenuFrame)->ArgName("liquid")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
