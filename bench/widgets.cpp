// Widget costs: a MaskNode stroke (reDrawMask) and a full masking pass on
// headless GL (Mesa's software rasteriser, so absolute figures are far
// slower than a phone's GPU; the ratio is what matters), and the touch
// path of a screen full of one-item QorBeganMenus with the null renderer.
#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/platform/desktop/SdlWindow.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "toolkit/MaskNode.h"
#include "toolkit/QorBeganMenu.h"

using namespace engine;

namespace {

Texture2D* solid(const char* key, int w, int h, uint8_t alpha) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.assign(static_cast<size_t>(w) * h * 4, 255);
    for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = alpha;
    return TextureCache::instance().addImage(img, key);
}

// Waits for the GPU by reading one pixel back.
void finish() {
    uint8_t p[4];
    Director::instance().renderer().readPixels(0, 0, 1, 1, p);
}

void BM_MaskNodePass(benchmark::State& state) {
    Log::setStderrEnabled(false);
    Director::instance().reset();
    SdlWindow window;
    std::string error;
    if (!window.open(768, 1024, true, &error)) {
        state.SkipWithError(("no headless GL: " + error).c_str());
        return;
    }
    {
        RefPtr<Sprite> object(Sprite::createWithTexture(solid("bench-object", 600, 600, 255)));
        object->setPosition(384, 512);
        RefPtr<Sprite> brush(Sprite::createWithTexture(solid("bench-brush", 60, 60, 255)));
        RefPtr<MaskNode> node(MaskNode::createMaskForObject(object.get(), brush.get()));
        node->mask();
        const bool stroke = state.range(0) == 0;
        float x = 100;
        for (auto _ : state) {
            brush->setPosition(x, 512);
            x = x > 660 ? 100 : x + 7;
            if (stroke)
                node->reDrawMask();
            else
                node->mask();
            finish();
        }
        state.SetLabel(stroke ? "reDrawMask (one stroke)" : "mask (full pass)");
    }
    Director::instance().reset();
    TextureCache::instance().removeAllTextures();
    window.close();
}
BENCHMARK(BM_MaskNodePass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BeganMenusTouch(benchmark::State& state) {
    Log::setStderrEnabled(false);
    auto& d = Director::instance();
    d.reset();
    d.setRenderer(std::make_unique<NullRenderer>());
    Scene* scene = Scene::create();
    d.runWithScene(scene);
    d.mainLoop(0);
    // A phase's worth of tool buttons and more.
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        MenuItem* item = MenuItem::create(nullptr, nullptr);
        item->setContentSize({60, 60});
        QorBeganMenu::btnAdd(scene, 40.0f + (i % 10) * 70.0f, 60.0f + (i / 10) * 70.0f, item, nullptr);
    }
    d.mainLoop(0);
    RefPtr<Touch> touch = RefPtr<Touch>::adopt(new Touch());
    TouchSet set;
    set.add(touch.get());
    for (auto _ : state) {
        touch->start(0, {384, 512});
        d.touchDispatcher().dispatch(TouchPhase::Began, set);
        touch->setTouchInfo(0, {390, 520});
        d.touchDispatcher().dispatch(TouchPhase::Moved, set);
        d.touchDispatcher().dispatch(TouchPhase::Ended, set);
    }
    d.reset();
}
BENCHMARK(BM_BeganMenusTouch)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
