// Grid effects: the node is drawn deformed while the effect runs and as
// itself again once it ends; with the null renderer they do nothing.
#include "engine/actions/DelayTime.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/grid/GridEffects.h"
#include "engine/actions/grid/TileEffects.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/RenderFixture.h"

namespace engine::test {
namespace {

// A picture with stripes, so that a deformation moves colours about.
Texture2D* stripes() {
    // The picture is 64 x 64 RGBA, four bytes a pixel with the rows packed, so pixel (x, y) starts
    // at byte (y * 64 + x) * 4.
    Image img;
    img.width = 64;
    img.height = 64;
    img.rgba.resize(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            uint8_t* p = &img.rgba[(static_cast<size_t>(y) * 64 + static_cast<size_t>(x)) * 4];
            // Stripes are eight pixels wide: x 0..7 gives 0 and is yellow, x 8..15 gives 1 and is
            // black, and so on over 64 pixels. Alpha stays 255 in both, so neither colour lets the
            // background through.
            bool on = (x / 8) % 2 == 0;
            p[0] = on ? 255 : 0;
            p[1] = on ? 255 : 0;
            p[2] = 0;
            p[3] = 255;
        }
    return TextureCache::instance().addImage(img, "stripes");
}

// Draws the scene as it stands and reads the whole window back. drawScene takes no time step, so
// the tests move their clock with mainLoop alone, and two calls with no step between them should
// agree. Comparing the returned vectors is exact, byte for byte, with no tolerance.
std::vector<uint8_t> frame(Renderer& r) {
    Director::instance().drawScene();
    std::vector<uint8_t> px(768 * 1024 * 4);
    r.readPixels(0, 0, 768, 1024, px.data());
    return px;
}

TEST_F(RenderTest, LiquidDeformsWhileRunningAndLeavesNoGridBehind) {
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create({0, 0, 80, 255}));
    Sprite* title = Sprite::createWithTexture(stripes());
    title->setPosition(384, 512);
    title->setScale(6);
    scene->addChild(title);
    show(scene);
    // The reference is taken before the action exists; the last check of the test wants exactly
    // these bytes again.
    auto before = frame(renderer());

    title->runAction(Liquid::create(1.0f, {20, 10}, 5, 5));
    // 15 steps of 1/60 s put the effect at 0.25 s of its 1 s, well away from both ends.
    for (int i = 0; i < 15; ++i) Director::instance().mainLoop(1.0 / 60.0);
    ASSERT_NE(title->getGridEffect(), nullptr);
    // The counters add up over frames, so they are cleared right before the one frame whose draws
    // are counted.
    renderer().resetStats();
    auto during = frame(renderer());
    EXPECT_NE(during, before);
    EXPECT_EQ(renderer().stats().drawCalls, 3);  // background, capture of the title, mesh

    // 60 more steps make 75 in all, or 1.25 s. That is a quarter of a second past the end, so
    // rounding in the summed steps cannot decide the result.
    for (int i = 0; i < 60; ++i) Director::instance().mainLoop(1.0 / 60.0);
    EXPECT_EQ(title->getGridEffect(), nullptr);
    EXPECT_EQ(frame(renderer()), before);
}

// Only the touched cells are drawn and cleared: a node that moves under an
// effect leaves no copy behind where it was.
TEST_F(RenderTest, MovingNodeUnderAnEffectLeavesNoGhost) {
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create({0, 0, 80, 255}));
    Sprite* s = Sprite::createWithTexture(stripes());
    s->setPosition(150, 150);
    // 64 texels at scale 3 are 192 points, 96 to each side of the centre at 150, hence the x range
    // 54..246.
    s->setScale(3);
    scene->addChild(s);
    show(scene);
    // Ten seconds keep the effect running through both frames below, which are only one step
    // apart.
    s->runAction(Liquid::create(10.0f, {20, 10}, 5, 5));
    Director::instance().mainLoop(1.0 / 60.0);
    Director::instance().drawScene();
    // Both stripe colours differ from the background, so these two checks hold whichever stripe
    // the deformation moves to the sampled point. They prove that the sprite covered x 70 and x
    // 150 before it moved.
    EXPECT_FALSE(near(windowPixel(150, 150), {0, 0, 80, 255}, 0));
    EXPECT_FALSE(near(windowPixel(70, 150), {0, 0, 80, 255}, 0));
    // 40 points to the right: x 54..246 becomes 94..286. The cell at x 77..115
    // is drawn again; its left part must show the background now.
    s->setPosition(190, 150);
    Director::instance().mainLoop(1.0 / 60.0);
    Director::instance().drawScene();
    // With 20 columns over 768 points a cell is 38.4 wide. x 85 lies in the third cell,
    // 76.8..115.2, which the sprite still touches, but 9 points left of its new edge at 94. x 60
    // lies in the second cell, which the sprite has left altogether. x 200 is inside the new range
    // and must still show the sprite.
    EXPECT_TRUE(near(windowPixel(85, 150), {0, 0, 80, 255}, 0));
    EXPECT_TRUE(near(windowPixel(60, 150), {0, 0, 80, 255}, 0));
    EXPECT_FALSE(near(windowPixel(200, 150), {0, 0, 80, 255}, 0));
}

// The main menu's loop: a second of Liquid, three seconds of rest, again.
TEST_F(RenderTest, RepeatedLiquidWithRestsDrawsNormallyWhileResting) {
    Scene* scene = Scene::create();
    Sprite* title = Sprite::createWithTexture(stripes());
    title->setPosition(384, 512);
    title->setScale(6);
    scene->addChild(title);
    show(scene);
    auto before = frame(renderer());
    // One round lasts 4 s: deformed from 0 to 1 s and resting from 1 to 4 s, then the same from 4
    // to 5 s and from 5 to 8 s. The sampling times below fall well inside these spans.
    title->runAction(RepeatForever::create(Sequence::create(
        {static_cast<FiniteTimeAction*>(Liquid::create(1.0f, {20, 10}, 5, 5)), DelayTime::create(3.0f)})));
    auto seconds = [](double s) {
        // Adding 0.5 before the cast rounds to the nearest whole step, so a product just under a
        // whole number loses none: 0.3 s gives 18 steps.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) Director::instance().mainLoop(1.0 / 60.0);
    };
    seconds(0.3);
    EXPECT_NE(title->getGridEffect(), nullptr);
    EXPECT_NE(frame(renderer()), before);
    seconds(1.0);  // 1.3 s: resting
    EXPECT_EQ(title->getGridEffect(), nullptr);
    renderer().resetStats();
    EXPECT_EQ(frame(renderer()), before);
    // This scene has no background layer, so the title by itself accounts for the single draw.
    EXPECT_EQ(renderer().stats().drawCalls, 1);  // no capture while resting
    seconds(3.0);                                // 4.3 s: the second round
    EXPECT_NE(title->getGridEffect(), nullptr);
    EXPECT_NE(frame(renderer()), before);
    seconds(3.0);  // 7.3 s: resting again
    EXPECT_EQ(title->getGridEffect(), nullptr);
    EXPECT_EQ(frame(renderer()), before);
}

TEST_F(RenderTest, EveryGridEffectRunsToItsEndAndRestoresTheNode) {
    Scene* scene = Scene::create();
    Sprite* s = Sprite::createWithTexture(stripes());
    s->setPosition(384, 512);
    s->setScale(4);
    scene->addChild(s);
    show(scene);
    auto before = frame(renderer());
    GridSize g{8, 6};
    // The centre handed to the effects is also the sprite's position, so those that work around a
    // point have the picture under it.
    Vec2 c{384, 512};
    // The list holds references, so an effect stays alive through the main loop steps of the
    // rounds before its own.
    std::vector<RefPtr<ActionInterval>> effects = {Shaky3D::create(0.5f, g, 5, true),
                                                   Waves3D::create(0.5f, g, 3, 30),
                                                   FlipX3D::create(0.5f),
                                                   FlipY3D::create(0.5f),
                                                   Ripple3D::create(0.5f, g, c, 300, 3, 40),
                                                   Liquid::create(0.5f, g, 3, 10),
                                                   Waves::create(0.5f, g, 3, 20, true, true),
                                                   Twirl::create(0.5f, g, c, 2, 3),
                                                   ShakyTiles3D::create(0.5f, g, 5, false),
                                                   ShatteredTiles3D::create(0.5f, g, 10, false),
                                                   ShuffleTiles::create(0.5f, g, 7),
                                                   FadeOutTRTiles::create(0.5f, g),
                                                   FadeOutBLTiles::create(0.5f, g),
                                                   FadeOutUpTiles::create(0.5f, g),
                                                   FadeOutDownTiles::create(0.5f, g),
                                                   TurnOffTiles::create(0.5f, g, 3),
                                                   WavesTiles3D::create(0.5f, g, 3, 30),
                                                   JumpTiles3D::create(0.5f, g, 2, 30),
                                                   SplitRows::create(0.5f, 6),
                                                   SplitCols::create(0.5f, 6),
                                                   Lens3D::create(0.5f, g, c, 200)};
    for (size_t k = 0; k < effects.size(); ++k) {
        // The clone is run, not the original, so a clone() that lost the duration or the settings
        // that deform the picture would fail here as well.
        RefPtr<ActionInterval> copy = effects[k]->clone();
        EXPECT_FLOAT_EQ(copy->getDuration(), 0.5f) << k;
        s->runAction(copy.get());
        // 0.2 s in: periodic effects are not at a node of their wave.
        for (int i = 0; i < 12; ++i) Director::instance().mainLoop(1.0 / 60.0);
        EXPECT_NE(s->getGridEffect(), nullptr) << k;
        EXPECT_NE(frame(renderer()), before) << "effect " << k << " changes nothing while it runs";
        // 12 and 18 steps make 30, exactly the 0.5 s of the effect, so it has to be over on its
        // last step with none to spare.
        for (int i = 0; i < 18; ++i) Director::instance().mainLoop(1.0 / 60.0);
        EXPECT_EQ(s->getGridEffect(), nullptr) << k;
        // The same sprite serves every round. An action or grid left on it would spoil the checks
        // of the effects that follow.
        EXPECT_EQ(s->numberOfRunningActions(), 0u) << k;
        EXPECT_EQ(frame(renderer()), before) << "effect " << k << " leaves the node deformed";
    }
}

// A plain TEST without the window fixture, so it resets the Director itself before and after, and
// gives it a renderer that needs no GL.
TEST(GridNullRenderer, EffectsAreHarmlessWithoutGL) {
    Director::instance().reset();
    Director::instance().setRenderer(std::make_unique<NullRenderer>());
    Scene* scene = Scene::create();
    Sprite* s = Sprite::create();
    scene->addChild(s);
    Director::instance().runWithScene(scene);
    Director::instance().mainLoop(0);
    s->runAction(Liquid::create(1.0f, {20, 10}, 5, 5));
    Director::instance().mainLoop(0.5);
    // Halfway through its second the action is still due to run, yet it has put no grid on the
    // node.
    EXPECT_EQ(s->getGridEffect(), nullptr);
    Director::instance().drawScene();
    // 0.5 and 0.6 make 1.1 s, past the duration: the action must still end and leave the node,
    // even though it never drew anything.
    Director::instance().mainLoop(0.6);
    EXPECT_EQ(s->numberOfRunningActions(), 0u);
    Director::instance().reset();
}

}  // namespace
}  // namespace engine::test
