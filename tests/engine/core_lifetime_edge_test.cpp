// Lifetime edge cases: scenes and nodes that go away while the engine
// still iterates over them or holds them in its dispatchers.
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Transitions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using enginetest::EngineTest;

namespace {
std::vector<std::string> g_events;

// A touch-enabled layer that records what happens to it.
class TracingLayer : public Layer {
public:
    static TracingLayer* create(std::string name) {
        auto* l = createAutoreleased<TracingLayer>();
        l->name = std::move(name);
        l->setTouchEnabled(true);
        return l;
    }
    ~TracingLayer() override { g_events.push_back(name + ":dead"); }
    void onExit() override {
        Layer::onExit();
        g_events.push_back(name + ":exit");
    }
    void touchesBegan(const TouchSet&, Event*) override { g_events.push_back(name + ":touch"); }
    std::string name;
};

Scene* sceneWithLayer(const std::string& name) {
    Scene* s = Scene::create();
    s->addChild(TracingLayer::create(name));
    return s;
}

bool contains(const std::vector<std::string>& v, const std::string& x) {
    for (auto& s : v)
        if (s == x) return true;
    return false;
}

class LifetimeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_events.clear();
    }
    void touchAt(TouchPhase phase, Vec2 view) {
        if (phase == TouchPhase::Began)
            touch_.start(0, view);
        else
            touch_.setTouchInfo(0, view);
        TouchSet set;
        set.add(&touch_);
        director().touchDispatcher().dispatch(phase, set);
    }
    void stepUntilRunning(Scene* s) {
        for (int i = 0; i < 300 && director().getRunningScene() != s; ++i) step();
        ASSERT_EQ(director().getRunningScene(), s);
    }
    Touch touch_;
};

struct Counter : Ref {
    int calls = 0;
    void tick(float) { ++calls; }
    void pressed(Ref*) { ++calls; }
};
}  // namespace

TEST_F(LifetimeTest, UnscheduleAllClearsTheTimersOfEveryTarget) {
    std::vector<RefPtr<Counter>> targets;
    auto& scheduler = director().scheduler();
    for (int i = 0; i < 5; ++i) {
        targets.push_back(RefPtr<Counter>::adopt(new Counter()));
        scheduler.schedule(schedule_selector(Counter::tick), targets.back().get(), 0, kRepeatForever, 0, false);
    }
    scheduler.unscheduleAll();
    step(3);
    for (auto& t : targets) {
        EXPECT_EQ(scheduler.timerCount(t.get()), 0u);
        EXPECT_EQ(t->calls, 0);
    }
}

// A transition that is itself replaced by a second transition: the scene
// the first one brought in never becomes the running scene, so it has to
// be exited (its layers leave the touch dispatcher) before it dies.
TEST_F(LifetimeTest, ASceneCutShortByASecondTransitionIsExitedBeforeItDies) {
    runScene(sceneWithLayer("a"));
    director().replaceScene(makeTransition(TransitionKind::SlideInRight, 1.0f, sceneWithLayer("b")));
    step(10);
    Scene* c = sceneWithLayer("c");
    director().replaceScene(makeTransition(TransitionKind::SlideInLeft, 1.0f, c));
    stepUntilRunning(c);
    step();
    EXPECT_TRUE(contains(g_events, "a:exit"));
    EXPECT_TRUE(contains(g_events, "b:exit"));
    EXPECT_TRUE(contains(g_events, "b:dead"));
    g_events.clear();
    touchAt(TouchPhase::Began, {100, 100});
    EXPECT_EQ(g_events, (std::vector<std::string>{"c:touch"}));
}

// A replace in the very frame in which a transition hands over: the scene
// that the transition brought in is dropped and must be exited.
TEST_F(LifetimeTest, AReplaceInTheFrameATransitionEndsExitsItsIncomingScene) {
    runScene(sceneWithLayer("a"));
    Scene* b = sceneWithLayer("b");
    Scene* c = sceneWithLayer("c");
    RefPtr<Scene> keepC(c);  // until the watcher presents it
    struct ReplaceOnHandOver : Node {
        Scene* watched = nullptr;
        Scene* replacement = nullptr;
        void update(float) override {
            auto& d = Director::instance();
            if (replacement && d.getNextScene() == watched) {
                d.replaceScene(replacement);
                replacement = nullptr;
            }
        }
    };
    auto* watcher = createAutoreleased<ReplaceOnHandOver>();
    watcher->watched = b;
    watcher->replacement = c;
    b->addChild(watcher);
    director().replaceScene(makeTransition(TransitionKind::SlideInRight, 0.5f, b));
    step();
    watcher->scheduleUpdate();  // runs after the transition's own update
    stepUntilRunning(c);
    step();
    EXPECT_TRUE(contains(g_events, "b:exit"));
    EXPECT_TRUE(contains(g_events, "b:dead"));
    g_events.clear();
    touchAt(TouchPhase::Began, {100, 100});
    EXPECT_EQ(g_events, (std::vector<std::string>{"c:touch"}));
}

// An item that leaves its menu while a finger is on it: the menu must not
// touch it again, nor activate it.
TEST_F(LifetimeTest, AMenuForgetsAnItemRemovedWhileTheFingerIsOnIt) {
    Scene* scene = runScene();
    Counter target;
    auto* item = MenuItem::create(&target, menu_selector(Counter::pressed));
    item->setContentSize({40, 40});
    Menu* menu = Menu::createWithItems({item});
    scene->addChild(menu);
    Vec2 centre{384, 512};
    touchAt(TouchPhase::Began, centre);
    ASSERT_EQ(menu->getSelectedItem(), item);
    item->removeFromParent();
    step();  // the frame's end frees the item
    touchAt(TouchPhase::Moved, {390, 520});
    touchAt(TouchPhase::Ended, {390, 520});
    EXPECT_EQ(target.calls, 0);
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    // The menu takes the next touch again.
    auto* other = MenuItem::create(&target, menu_selector(Counter::pressed));
    other->setContentSize({40, 40});
    menu->addChild(other);
    touchAt(TouchPhase::Began, centre);
    touchAt(TouchPhase::Ended, centre);
    EXPECT_EQ(target.calls, 1);
}

// A child whose exit removes a sibling from the same parent: the parent
// must still take out exactly that child.
TEST_F(LifetimeTest, RemovingAChildWhoseExitRemovesASiblingTakesOutTheRightNodes) {
    struct RemovesSibling : Node {
        Node* sibling = nullptr;
        void onExit() override {
            Node::onExit();
            if (sibling) sibling->removeFromParent();
        }
    };
    Scene* scene = runScene();
    RefPtr<Node> before(Node::create()), leaving(createAutoreleased<RemovesSibling>()), after(Node::create());
    AutoreleasePool::instance().drain();  // the test's references are the only ones
    static_cast<RemovesSibling*>(leaving.get())->sibling = before.get();
    for (Node* n : {before.get(), leaving.get(), after.get()}) scene->addChild(n);
    scene->removeChild(leaving.get());
    EXPECT_EQ(scene->getChildren(), (std::vector<Node*>{after.get()}));
    EXPECT_EQ(leaving->getParent(), nullptr);
    EXPECT_EQ(before->getParent(), nullptr);
    EXPECT_EQ(after->getParent(), scene);
    EXPECT_EQ(leaving->refCount(), 1);  // only the test holds it now
    // The same through removeAllChildren.
    static_cast<RemovesSibling*>(leaving.get())->sibling = after.get();
    scene->addChild(after.get());
    scene->addChild(leaving.get());
    scene->removeAllChildren();
    EXPECT_TRUE(scene->getChildren().empty());
    EXPECT_EQ(after->refCount(), 1);
    EXPECT_EQ(leaving->refCount(), 1);
}

// An item (or its menu) shrunk to nothing, as at the start of a pop-in,
// cannot be hit: its space has no inverse, and a touch must not be tested
// against its rectangle untransformed.
TEST_F(LifetimeTest, AnItemScaledToNothingIsNeverHit) {
    Scene* scene = runScene();
    Counter target;
    for (bool shrinkMenu : {false, true}) {
        auto* item = MenuItem::create(&target, menu_selector(Counter::pressed));
        item->setContentSize({40, 40});
        Menu* menu = Menu::createWithItems({item});
        (shrinkMenu ? static_cast<Node*>(menu) : item)->setScale(0.0f);
        scene->addChild(menu);
        // World (10, 10) lies inside the item's own 40 x 40 rectangle.
        touchAt(TouchPhase::Began, {10, 1014});
        touchAt(TouchPhase::Ended, {10, 1014});
        EXPECT_EQ(target.calls, 0) << (shrinkMenu ? "menu" : "item") << " at scale 0";
        menu->removeFromParent();
    }
}

// Two transitions presented in the same frame (the patient selection's
// back picture does this): only the second runs; the first one's scene is
// never entered, dies at the frame's end, and touches come back once the
// second transition is over.
TEST_F(LifetimeTest, TwoTransitionsInOneFrameRunOnlyTheSecond) {
    runScene(sceneWithLayer("a"));
    director().replaceScene(makeTransition(TransitionKind::Fade, 1.0f, sceneWithLayer("discarded")));
    Scene* menu = sceneWithLayer("menu");
    director().replaceScene(makeTransition(TransitionKind::ProgressInOut, 1.0f, menu));
    step();
    EXPECT_TRUE(contains(g_events, "discarded:dead"));
    EXPECT_FALSE(contains(g_events, "discarded:exit"));  // never entered
    EXPECT_FALSE(director().touchDispatcher().isDispatchEvents());
    touchAt(TouchPhase::Began, {100, 100});
    EXPECT_FALSE(contains(g_events, "menu:touch"));
    stepUntilRunning(menu);
    EXPECT_TRUE(contains(g_events, "a:exit"));
    g_events.clear();
    touchAt(TouchPhase::Began, {100, 100});
    EXPECT_EQ(g_events, (std::vector<std::string>{"menu:touch"}));
}

// A picture whose texture is no longer in the cache (its key was given a
// new picture, or the cache was emptied) still comes back after a lost GL
// context: the sprite re-uploads it when it is next drawn.
TEST_F(LifetimeTest, ASpriteReuploadsATextureTheCacheNoLongerHoldsAfterALostContext) {
    struct LosingRenderer : NullRenderer {
        void contextLost() override { generation_ = newGeneration(); }
    };
    director().setRenderer(std::make_unique<LosingRenderer>());
    Renderer& r = director().renderer();
    Image img;
    img.width = img.height = 8;
    img.rgba.assign(8 * 8 * 4, 90);
    auto& cache = TextureCache::instance();
    RefPtr<Texture2D> first(cache.addImage(img, "lifetime-test-key"));
    RefPtr<Sprite> sprite(Sprite::createWithTexture(first.get()));
    cache.addImage(img, "lifetime-test-key");  // the key now names another texture
    uint32_t oldHandle = first->handle();
    r.contextLost();
    NotificationCenter::instance().post(kEventComeToForeground);
    r.beginFrame({});
    sprite->visit(r, AffineTransform::identity());
    r.endFrame();
    EXPECT_EQ(first->generation(), r.contextGeneration());
    EXPECT_NE(first->handle(), oldHandle);
    EXPECT_NE(first->handle(), 0u);
    cache.removeTextureForKey("lifetime-test-key");
}
