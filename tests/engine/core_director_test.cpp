#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Transitions.h"
#include "engine/scene/Layer.h"

using namespace engine;
using enginetest::EngineTest;

namespace {
std::vector<std::string> g_events;

class TracingScene : public Scene {
public:
    static TracingScene* create(std::string name) {
        auto* s = createAutoreleased<TracingScene>();
        s->name = std::move(name);
        return s;
    }
    ~TracingScene() override { g_events.push_back(name + ":dead"); }
    void onEnter() override {
        Scene::onEnter();
        g_events.push_back(name + ":enter");
    }
    void onExit() override {
        Scene::onExit();
        g_events.push_back(name + ":exit");
    }
    std::string name;
};

class DirectorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_events.clear();
    }
};
}  // namespace

TEST_F(DirectorTest, ASecondReplaceInOneFrameWins) {
    runScene(TracingScene::create("a"));
    director().replaceScene(TracingScene::create("b"));
    director().replaceScene(TracingScene::create("c"));
    step();
    // "b" was never entered; the frame's end frees it.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:enter", "a:exit", "a:dead", "c:enter", "b:dead"}));
}

TEST_F(DirectorTest, TransitionEntersTheNewSceneAtOnceAndReleasesTheOldAtTheEnd) {
    runScene(TracingScene::create("a"));
    auto* b = TracingScene::create("b");
    director().replaceScene(makeTransition(TransitionKind::SlideInRight, 1.0f, b));
    step();
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:enter", "b:enter"}));
    EXPECT_FALSE(director().touchDispatcher().isDispatchEvents());
    int frames = 1;
    while (director().getRunningScene() != b && frames < 200) {
        step();
        ++frames;
    }
    // Entered on the first frame; the swap lands on the frame after the 60th.
    EXPECT_EQ(frames, 61);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:enter", "b:enter", "a:exit", "a:dead"}));
    EXPECT_TRUE(director().touchDispatcher().isDispatchEvents());
    EXPECT_EQ(b->getPosition(), (Vec2{0, 0}));
}

// The settle notice comes once a scene has the stage to itself, after the
// scene it replaced is gone: not when a transition starts, but at its end.
TEST_F(DirectorTest, SceneSettledIsPostedWhenTheOldSceneIsGone) {
    const char owner = 0;
    NotificationCenter::instance().addObserver(kEventSceneSettled, &owner, [] { g_events.push_back("settled"); });
    runScene(TracingScene::create("a"));
    director().replaceScene(TracingScene::create("b"));
    step();
    auto* c = TracingScene::create("c");
    director().replaceScene(makeTransition(TransitionKind::Fade, 0.5f, c));
    step();
    const std::vector<std::string> beforeEnd = g_events;
    while (director().getRunningScene() != c && g_events.size() < 20) step();
    step();
    NotificationCenter::instance().removeObserver(&owner);
    EXPECT_EQ(beforeEnd,
              (std::vector<std::string>{"a:enter", "settled", "a:exit", "a:dead", "b:enter", "settled", "c:enter"}));
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:enter", "settled", "a:exit", "a:dead", "b:enter", "settled",
                                                  "c:enter", "b:exit", "b:dead", "settled"}));
}

// Both scenes' layers are registered for the back key during a transition;
// a press then goes to neither, and after it to the new scene's.
TEST_F(DirectorTest, TheBackKeyGoesNowhereDuringATransition) {
    struct Counter : KeypadDelegate {
        int presses = 0;
        void keyBackClicked() override { ++presses; }
    } outgoing, incoming;
    runScene(TracingScene::create("a"));
    director().keypadDispatcher().addDelegate(&outgoing);
    director().replaceScene(makeTransition(TransitionKind::SlideInLeft, 1.0f, TracingScene::create("b")));
    step();
    director().keypadDispatcher().addDelegate(&incoming);
    step(20);
    director().keypadDispatcher().dispatchBack();
    EXPECT_EQ(outgoing.presses + incoming.presses, 0);
    director().keypadDispatcher().removeDelegate(&outgoing);
    step(45);
    director().keypadDispatcher().dispatchBack();
    EXPECT_EQ(incoming.presses, 1);
    director().keypadDispatcher().removeDelegate(&incoming);
}

TEST_F(DirectorTest, EveryTransitionKindLastsItsDuration) {
    for (int k = 0; k < static_cast<int>(TransitionKind::Count); ++k) {
        SCOPED_TRACE(k);
        runScene(Scene::create());
        auto* next = Scene::create();
        auto* t = makeTransition(static_cast<TransitionKind>(k), 1.0f, next);
        ASSERT_NE(t, nullptr);
        director().replaceScene(t);
        step(60);
        EXPECT_EQ(director().getRunningScene(), t);
        step();
        EXPECT_EQ(director().getRunningScene(), next);
        director().reset();
    }
    EXPECT_EQ(makeTransition(TransitionKind::Count, 1.0f, Scene::create()), nullptr);
}

TEST_F(DirectorTest, ReplacingDuringATransitionDiscardsBothOfItsScenes) {
    runScene(TracingScene::create("a"));
    director().replaceScene(makeTransition(TransitionKind::Fade, 1.0f, TracingScene::create("b")));
    step(10);
    director().replaceScene(TracingScene::create("c"));
    step();
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"a:enter", "b:enter", "a:exit", "b:exit", "a:dead", "b:dead", "c:enter"}));
    EXPECT_TRUE(director().touchDispatcher().isDispatchEvents());
}

TEST_F(DirectorTest, PushKeepsTheSceneBelowAndPopResumesIt) {
    auto* a = TracingScene::create("a");
    runScene(a);
    director().pushScene(TracingScene::create("b"));
    step();
    director().popScene();
    step();
    EXPECT_EQ(director().getRunningScene(), a);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:enter", "a:exit", "b:enter", "b:exit", "b:dead", "a:enter"}));
}

TEST_F(DirectorTest, StoppedAnimationRunsNoFrames) {
    runScene();
    uint64_t frames = director().frameCount();
    director().stopAnimation();
    step(5);
    EXPECT_EQ(director().frameCount(), frames);
    director().startAnimation();
    step(5);
    EXPECT_EQ(director().frameCount(), frames + 5);
}
