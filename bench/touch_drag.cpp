// A finger dragging over a busy scene: one move event and one frame (timers,
// actions, drawing with the null renderer, the autorelease pool) per
// iteration, with a menu and a multi-touch layer registered. Reports the
// heap allocations per frame, which should be none.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 60.0;

// Follows the finger with a picture, as the phases move their tools.
class DragLayer : public Layer {
public:
    static DragLayer* create() { return createAutoreleased<DragLayer>(); }
    bool init() override {
        if (!Layer::init()) return false;
        setTouchEnabled(true);
        return true;
    }
    void touchesMoved(const TouchSet& touches, Event*) override {
        if (tool) tool->setPosition(touches.anyObject()->getLocation());
        ++moves;
    }
    void tick(float) { ++ticks; }
    Node* tool = nullptr;
    long long moves = 0, ticks = 0;
};

Texture2D* testTexture() {
    Image img;
    img.width = img.height = 32;
    img.rgba.assign(32 * 32 * 4, 200);
    return TextureCache::instance().addImage(img, "bench-drag-32");
}

void BM_DragFrame(benchmark::State& state) {
    Log::setStderrEnabled(false);
    Director& d = Director::instance();
    d.reset();
    d.setRenderer(std::make_unique<NullRenderer>());
    RefPtr<Scene> scene = Scene::create();
    DragLayer* layer = DragLayer::create();
    scene->addChild(layer);
    Texture2D* tex = testTexture();
    for (int i = 0; i < 300; ++i) {
        Sprite* s = Sprite::createWithTexture(tex);
        s->setPosition(static_cast<float>(i % 30) * 25.0f, static_cast<float>(i / 30) * 90.0f);
        layer->addChild(s, i % 3);
        if (i % 10 == 0) s->runAction(RepeatForever::create(RotateBy::create(1.0f, 90.0f)));
    }
    layer->tool = Sprite::createWithTexture(tex);
    layer->addChild(layer->tool, 10);
    layer->schedule(schedule_selector(DragLayer::tick), 2.0f);
    for (int i = 0; i < 4; ++i) {
        auto* item = MenuItem::create(nullptr, nullptr);
        item->setContentSize({60, 60});
        Menu* menu = Menu::createWithItems({item});
        menu->setPosition(40.0f + 80.0f * static_cast<float>(i), 40.0f);
        layer->addChild(menu, 20);
    }
    d.runWithScene(scene.get());
    d.mainLoop(kFrame);

    TouchDispatcher& touches = d.touchDispatcher();
    Touch finger;
    TouchSet set;
    set.add(&finger);
    finger.start(0, {400, 500});  // misses the menus: the layer gets the moves
    touches.dispatch(TouchPhase::Began, set);
    float x = 400;
    for (int i = 0; i < 120; ++i) {  // warm-up: buffers reach their size
        finger.setTouchInfo(0, {x, 500});
        touches.dispatch(TouchPhase::Moved, set);
        d.mainLoop(kFrame);
        d.drawScene();
    }
    long long before = g_allocations.load();
    for (auto _ : state) {
        x = x > 700 ? 100 : x + 1;
        finger.setTouchInfo(0, {x, 500});
        touches.dispatch(TouchPhase::Moved, set);
        d.mainLoop(kFrame);
        d.drawScene();
    }
    long long allocations = g_allocations.load() - before;
    touches.dispatch(TouchPhase::Ended, set);
    if (layer->moves == 0) state.SkipWithError("the layer saw no moves");
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    scene = nullptr;
    d.reset();
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
