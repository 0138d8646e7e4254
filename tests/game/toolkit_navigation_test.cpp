// The scene presenter.
#include "GameHarness.h"
#include "tests/CaseNames.h"
#include "toolkit/QorNavigation.h"

using gametest::GameHarness;

namespace {
// Presents, pushes and pops scenes through QorNavigation and follows which scene the director runs
// after each frame. The fixture leaves first_ running, and it serves as the scene that must stay
// or be returned to. Requests to change scenes take effect on the next frame, so a test steps once
// before it looks. With a transition kind, a transition runs in between and the new scene takes
// over when its duration has passed.
class NavigationTest : public GameHarness {
public:
    void SetUp() override {
        GameHarness::SetUp();
        first_ = engine::Scene::create();
        // The first scene is run directly, and the frame after it makes it the running scene that
        // later calls replace.
        director().runWithScene(first_);
        step();
    }
    engine::Scene* first_ = nullptr;
};
}  // namespace

TEST_F(NavigationTest, AValueOutsideTheTablePresentsNothing) {
    for (int kind : {34, 35, -1}) {
        QorNavigation::presentView(engine::Scene::create(), kind, 1.0f);
        // Longer than the 60 frames of a one-second transition, so one started by mistake would
        // have ended and replaced first_.
        step(70);
        EXPECT_EQ(director().getRunningScene(), first_) << kind;
    }
    EXPECT_TRUE(presented().empty());
}

TEST_F(NavigationTest, EveryValueOfTheTableLastsItsDuration) {
    // The last kind is included. Each round starts from the scene that the round before brought
    // in.
    for (int kind = 0; kind <= QorTransitionZoomFlipY; ++kind) {
        engine::Scene* next = engine::Scene::create();
        QorNavigation::presentView(next, kind, 1.0f);
        // The first frame only puts the transition up; its time starts counting with the next one.
        step();
        ASSERT_NE(runningTransition(), nullptr) << kind;
        // 59 of the 60 frames have run, so the new scene must not have taken over yet. The single
        // step after this completes the second.
        step(59);
        EXPECT_NE(director().getRunningScene(), next) << "still in transition, kind " << kind;
        step();
        EXPECT_EQ(director().getRunningScene(), next) << "over after 60 frames, kind " << kind;
    }
}

// One transition kind with the edge its scene should come from.
struct SlideCase {
    int kind;
    float dx, dy;  // the sign of the incoming scene's offset half-way
};

class Slides : public NavigationTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(Slides, ComeInFromTheirEdge) {
    const SlideCase& c = GetParam();
    QorNavigation::presentView(engine::Scene::create(), c.kind, 1.0f);
    // One frame to start and 30 to reach the middle of the second, when the incoming scene is
    // still away from its final place.
    step(31);
    ASSERT_NE(runningTransition(), nullptr);
    engine::Vec2 p = runningTransition()->getInScene()->getPosition();
    // Reduced to a sign, because the exact offset half-way depends on the easing. The other axis
    // must be exactly 0.
    EXPECT_EQ(p.x > 0 ? 1.0f : (p.x < 0 ? -1.0f : 0.0f), c.dx);
    EXPECT_EQ(p.y > 0 ? 1.0f : (p.y < 0 ? -1.0f : 0.0f), c.dy);
}

INSTANTIATE_TEST_SUITE_P(
    Presenter, Slides,
    ::testing::Values(SlideCase{QorTransitionSlideInRight, 1, 0}, SlideCase{QorTransitionSlideInTop, 0, 1},
                      SlideCase{QorTransitionSlideInLeft, -1, 0}, SlideCase{QorTransitionSlideInBottom, 0, -1}),
    [](const auto& i) {
        const SlideCase& c = i.param;
        return std::string(c.dx > 0 ? "FromRight" : c.dx < 0 ? "FromLeft" : c.dy > 0 ? "FromTop" : "FromBottom");
    });

TEST_F(NavigationTest, WithoutATransitionTheSceneChangesOnTheNextFrame) {
    engine::Scene* next = engine::Scene::create();
    QorNavigation::presentView(next);
    step();
    EXPECT_EQ(director().getRunningScene(), next);
    // A null scene is ignored and the current one keeps running.
    QorNavigation::presentView(nullptr);
    step();
    EXPECT_EQ(director().getRunningScene(), next);
}

TEST_F(NavigationTest, PushPopAndPopToRoot) {
    engine::Scene* second = engine::Scene::create();
    QorNavigation::pushView(second);
    step();
    EXPECT_EQ(director().getRunningScene(), second);
    QorNavigation::popView();
    step();
    EXPECT_EQ(director().getRunningScene(), first_);
    QorNavigation::pushView(engine::Scene::create());
    step();
    // The stack now holds three scenes, so returning to the root has to drop two at once.
    QorNavigation::pushView(engine::Scene::create());
    step();
    QorNavigation::popToRootView();
    step();
    EXPECT_EQ(director().getRunningScene(), first_);
    // Shows that the scenes above the root are gone from the stack and not merely hidden.
    EXPECT_EQ(director().sceneStackSize(), 1u);
}

TEST_F(NavigationTest, PauseResumeAndEnd) {
    // These calls act at once, so no frame is stepped between them and the checks. Ending comes
    // last because it finishes the director.
    QorNavigation::pause();
    EXPECT_TRUE(director().isPaused());
    QorNavigation::resume();
    EXPECT_FALSE(director().isPaused());
    QorNavigation::end();
    EXPECT_TRUE(director().isEnded());
}
