#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/TransitionScene.h"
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
    void tick(float) {}
    std::string name;
};

class DirectorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The log is a global that outlives each test, so entries left by earlier scenes must go
        // before a new test records its own.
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
    // The step above already ran the first frame; the limit of 200 stops the loop if the
    // transition never hands over.
    int frames = 1;
    while (director().getRunningScene() != b && frames < 200) {
        step();
        ++frames;
    }
    // Entered on the first frame; the swap lands on the frame after the 60th.
    EXPECT_EQ(frames, 61);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:enter", "b:enter", "a:exit", "a:dead"}));
    EXPECT_TRUE(director().touchDispatcher().isDispatchEvents());
    // The slide moves the incoming scene, which must come to rest exactly at the origin.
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
// a press then goes to neither at once, and is not lost: once the
// transition has ended it reaches the new scene's handler, once.
TEST_F(DirectorTest, TheBackKeyWaitsForTheEndOfATransition) {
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
    step(39);
    EXPECT_EQ(outgoing.presses + incoming.presses, 0) << "still in the transition";
    director().keypadDispatcher().removeDelegate(&outgoing);
    step();
    ASSERT_FALSE(dynamic_cast<TransitionScene*>(director().getRunningScene()));
    EXPECT_EQ(incoming.presses, 1);
    step(5);
    EXPECT_EQ(incoming.presses, 1);
    director().keypadDispatcher().dispatchBack();
    EXPECT_EQ(incoming.presses, 2);
    director().keypadDispatcher().removeDelegate(&incoming);
}

// Presses held through a transition are delivered one a frame, so each
// meets the scene the one before it made; a key that repeats for the whole
// slide is held only a few times.
TEST_F(DirectorTest, HeldBackPressesComeOneAFrameAndAreBounded) {
    struct Counter : KeypadDelegate {
        std::vector<uint64_t> frames;
        void keyBackClicked() override { frames.push_back(Director::instance().frameCount()); }
    } handler;
    runScene(TracingScene::create("a"));
    director().replaceScene(makeTransition(TransitionKind::Fade, 0.5f, TracingScene::create("b")));
    step();
    director().keypadDispatcher().addDelegate(&handler);
    for (int i = 0; i < 10; ++i) {
        director().keypadDispatcher().dispatchBack();
        step();
    }
    EXPECT_TRUE(handler.frames.empty());
    step(60);
    ASSERT_EQ(handler.frames.size(), 4u);
    for (size_t i = 1; i < handler.frames.size(); ++i) EXPECT_EQ(handler.frames[i], handler.frames[i - 1] + 1);
    director().keypadDispatcher().removeDelegate(&handler);
}

// A transition replaced in the frame it was requested never runs: it and
// the scene it would have brought in are cleaned up, so that the actions
// and timers of that scene's build let it go at the frame's end.
TEST_F(DirectorTest, ATransitionReplacedBeforeItRunsFreesItsIncomingScene) {
    runScene(TracingScene::create("a"));
    auto* b = TracingScene::create("b");
    b->runAction(RepeatForever::create(RotateBy::create(1.0f, 90)));
    b->schedule(schedule_selector(TracingScene::tick), 0.1f);
    director().replaceScene(makeTransition(TransitionKind::SlideInRight, 1.0f, b));
    director().replaceScene(TracingScene::create("c"));
    step();
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:enter", "a:exit", "a:dead", "c:enter", "b:dead"}));
    EXPECT_EQ(Scene::liveCount(), 1) << "a and b gone, c running";
}

TEST_F(DirectorTest, EveryTransitionKindLastsItsDuration) {
    for (int k = 0; k < static_cast<int>(TransitionKind::Count); ++k) {
        SCOPED_TRACE(k);
        runScene(Scene::create());
        auto* next = Scene::create();
        auto* t = makeTransition(static_cast<TransitionKind>(k), 1.0f, next);
        ASSERT_NE(t, nullptr);
        director().replaceScene(t);
        // After 60 frames the 1.0 s transition is still the running scene; the 61st frame puts
        // next in its place.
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
    // No "a:dead" appears: the pushed-over scene is exited but kept, then entered again after b is
    // gone.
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
    // Exactly five more: the steps made while stopped are not caught up.
    EXPECT_EQ(director().frameCount(), frames + 5);
}
