// The looks of the scene transitions on a headless window.
#include "engine/director/Transitions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/RenderFixture.h"

namespace engine::test {
namespace {

// The colour layer is the scene's one child, and the last test relies on that count.
Scene* plainScene(Color4B colour) {
    Scene* s = Scene::create();
    s->addChild(ColorLayer::create(colour));
    return s;
}

// Ranges from 0 to 765 and leaves alpha out: {90, 160, 220, 255} gives 470.
int brightness(Color4B c) {
    return c.r + c.g + c.b;
}

// Draws a fresh frame before reading, so the bytes show the director's present state. The buffer
// must hold four bytes for each of the 768 x 1024 pixels that readPixels fills.
std::vector<uint8_t> grab(Renderer& r) {
    Director::instance().drawScene();
    std::vector<uint8_t> px(768 * 1024 * 4);
    r.readPixels(0, 0, 768, 1024, px.data());
    return px;
}

void frames(int n) {
    for (int i = 0; i < n; ++i) Director::instance().mainLoop(1.0 / 60.0);
}

TEST_F(RenderTest, FadeAtItsMiddleIsDarkerThanBothScenes) {
    show(plainScene({200, 180, 160, 255}));
    Director::instance().replaceScene(makeTransition(TransitionKind::Fade, 1.0f, plainScene({90, 160, 220, 255})));
    frames(31);  // the first frame starts the transition; then 0.5 s
    Director::instance().drawScene();
    Color4B mid = windowPixel(384, 512);
    EXPECT_LT(brightness(mid), brightness({90, 160, 220, 255}));
    EXPECT_LT(brightness(mid), brightness({200, 180, 160, 255}));
    EXPECT_LE(brightness(mid), 6);  // all black at the swap
    // 71 frames in all, so about 1.17 s have passed since the start and the one-second fade is
    // over.
    frames(40);
    Director::instance().drawScene();
    EXPECT_TRUE(near(windowPixel(384, 512), {90, 160, 220, 255}, 0));
}

TEST_F(RenderTest, ProgressInOutRevealsTheNewSceneFromTheCentre) {
    show(plainScene({255, 0, 0, 255}));
    Director::instance().replaceScene(
        makeTransition(TransitionKind::ProgressInOut, 1.0f, plainScene({0, 255, 0, 255})));
    frames(31);
    Director::instance().drawScene();
    EXPECT_TRUE(near(windowPixel(384, 512), {0, 255, 0, 255}, 0));  // centre: new
    EXPECT_TRUE(near(windowPixel(10, 10), {255, 0, 0, 255}, 0));    // corner: still old
    // Half of 1024 rows centred leaves 256 to 767 revealed, so row 200 is still old and row 300 is
    // new.
    EXPECT_TRUE(near(windowPixel(384, 200), {255, 0, 0, 255}, 0));  // the centre half only
    EXPECT_TRUE(near(windowPixel(384, 300), {0, 255, 0, 255}, 0));
}

TEST_F(RenderTest, SlideInRightBringsTheNewSceneFromTheRight) {
    show(plainScene({255, 0, 0, 255}));
    Director::instance().replaceScene(makeTransition(TransitionKind::SlideInRight, 1.0f, plainScene({0, 0, 255, 255})));
    frames(16);  // a quarter of the way
    Director::instance().drawScene();
    // At a steady pace the new scene's edge has come to x = 576 (768 less a quarter), left of 700
    // and well right of 100.
    EXPECT_TRUE(near(windowPixel(700, 512), {0, 0, 255, 255}, 0));
    EXPECT_TRUE(near(windowPixel(100, 512), {255, 0, 0, 255}, 0));
}

// Every kind changes the picture while it runs and ends on the new scene
// drawn as itself.
TEST_F(RenderTest, EveryTransitionLooksDifferentMidwayAndEndsOnTheNewScene) {
    // The white mark breaks up the plain colour: a transition that only moves or rearranges parts
    // of the old scene would otherwise leave the same pixels.
    auto outScene = [] {
        Scene* s = plainScene({220, 40, 40, 255});
        Sprite* mark = Sprite::createWithTexture(solidTexture("mark", {255, 255, 255, 255}, 100, 100));
        mark->setPosition(150, 850);
        s->addChild(mark);
        return s;
    };
    auto inScene = [] { return plainScene({40, 200, 60, 255}); };
    // The reference picture is taken with no transition involved; each kind must end on exactly
    // these bytes.
    show(inScene());
    auto inFrame = grab(renderer());
    // Walks the enumerators from 0 up to Count, so their values must be contiguous.
    for (int k = 0; k < static_cast<int>(TransitionKind::Count); ++k) {
        Director::instance().reset();
        show(outScene());
        auto outFrame = grab(renderer());
        Director::instance().replaceScene(makeTransition(static_cast<TransitionKind>(k), 1.0f, inScene()));
        frames(19);  // 0.3 s in
        auto mid = grab(renderer());
        EXPECT_NE(mid, outFrame) << "kind " << k << " still shows the old scene";
        EXPECT_NE(mid, inFrame) << "kind " << k << " already shows the new scene";
        // 64 frames in all: the first starts the transition and the other 63 make 1.05 s, just
        // past its duration.
        frames(45);
        // The new scene has one child and the old one two, so a count of one rules out the old
        // scene still running.
        EXPECT_EQ(Director::instance().getRunningScene()->getChildrenCount(), 1u) << k;
        EXPECT_EQ(grab(renderer()), inFrame) << "kind " << k << " does not end on the new scene";
    }
}

}  // namespace
}  // namespace engine::test
