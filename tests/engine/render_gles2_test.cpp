// The GLES2 renderer on a headless window: blending, batching, masks and a
// lost context.
#include <unistd.h>

#include <filesystem>

#include "engine/base/NotificationCenter.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/RenderFixture.h"

namespace engine::test {
namespace {

// 8-bit colour goes through a normalised vertex colour, a texture fetch and
// the blender; each may round by one step, so two steps of 255 are allowed.
constexpr int kTolerance = 2;

// The colour layer goes in first, so whatever a test adds to the scene afterwards is drawn over
// it.
Scene* sceneOver(Color4B background) {
    Scene* s = Scene::create();
    s->addChild(ColorLayer::create(background));
    return s;
}

TEST_F(RenderTest, TintedHalfTransparentSpriteBlendsOverTheBackground) {
    show(tintedSpriteOverBlue());
    Director::instance().drawScene();
    // red * 128/255 + blue * 127/255
    EXPECT_TRUE(near(windowPixel(384, 512), {128, 0, 127, 255}, kTolerance));
    // Outside the sprite the background is untouched.
    EXPECT_TRUE(near(windowPixel(20, 20), {0, 0, 255, 255}, 0));
}

TEST_F(RenderTest, ConsecutiveSpritesOfOneTextureAreOneDrawCall) {
    Scene* scene = Scene::create();
    Texture2D* a = solidTexture("a", {255, 0, 0, 255});
    Texture2D* b = solidTexture("b", {0, 255, 0, 255});
    // The sprites stand 3 points apart, from x 0 to x 597, so each of them has its position inside
    // the 768 point wide window.
    for (int i = 0; i < 200; ++i) {
        Sprite* s = Sprite::createWithTexture(a);
        s->setPosition(static_cast<float>(i * 3), 100);
        scene->addChild(s);
    }
    show(scene);
    // The counters are zeroed just before the draw, so they hold this one frame and nothing that
    // show() may have drawn.
    renderer().resetStats();
    Director::instance().drawScene();
    EXPECT_EQ(renderer().stats().drawCalls, 1);
    // Batching joins draw calls but not geometry: one quad per sprite. Without this check, a frame
    // that lost most of its sprites would also pass as one draw call.
    EXPECT_EQ(renderer().stats().quads, 200);

    // A sprite of another texture between runs of the first splits them.
    scene->addChild(Sprite::createWithTexture(b));
    // The draw order is now 200 sprites of a, one of b, one of a. Only neighbours in that order
    // can share a call, so the last sprite cannot join the first run. Two calls here would mean
    // that the sprites were reordered by texture, which would break their overlap.
    Sprite* after = Sprite::createWithTexture(a);
    scene->addChild(after);
    renderer().resetStats();
    Director::instance().drawScene();
    EXPECT_EQ(renderer().stats().drawCalls, 3);
}

TEST_F(RenderTest, AlphaOnlyMaskErasesAlphaAndKeepsColour) {
    RenderTexture* rt = RenderTexture::create(64, 64);
    ASSERT_NE(rt, nullptr);
    Sprite* object = Sprite::createWithTexture(solidTexture("red", {255, 0, 0, 255}, 64, 64));
    object->setPosition(32, 32);
    // The mask is 32 wide and centred on x 16, so it covers x 0..32 over the full height of the
    // target.
    Sprite* mask = Sprite::createWithTexture(solidTexture("mask", {255, 255, 255, 255}, 32, 64));
    mask->setPosition(16, 32);  // covers the left half
    // The result is the target times (1 - mask alpha). The mask is opaque, so the factor is 0, and
    // that would wipe the colour as well as the alpha if the colour channels were still being
    // written.
    mask->setBlendFunc({blend::kZero, blend::kOneMinusSrcAlpha});

    rt->beginWithClear(0, 0, 0, 0);
    rt->drawNode(object);
    // The switch has to take effect between the two draws: the object before it needs all four
    // channels written, the mask after it must touch alpha alone.
    renderer().setColorMask(false, false, false, true);
    rt->drawNode(mask);
    // The colour mask belongs to the renderer, not to the node, so it is put back before anything
    // else is drawn.
    renderer().setColorMask(true, true, true, true);
    rt->end();

    auto img = rt->newImage();
    ASSERT_TRUE(img);
    // The image is tightly packed, 4 bytes a pixel and 64 pixels a row: (8, 32) starts at byte (32
    // * 64 + 8) * 4 = 8224.
    auto at = [&](int x, int y) {
        const uint8_t* p = &img->rgba[(static_cast<size_t>(y) * 64 + static_cast<size_t>(x)) * 4];
        return Color4B{p[0], p[1], p[2], p[3]};
    };
    EXPECT_TRUE(near(at(8, 32), {255, 0, 0, 0}, 0));     // erased: no alpha, colour kept
    EXPECT_TRUE(near(at(56, 32), {255, 0, 0, 255}, 0));  // untouched half
}

TEST_F(RenderTest, RenderTextureSavedAsPngReadsBackAsDrawn) {
    auto dir = std::filesystem::temp_directory_path() / ("ad_render_test-" + std::to_string(::getpid()));
    FileUtils::instance().setWritablePath(dir.string());
    RenderTexture* rt = RenderTexture::create(40, 20);
    Sprite* left = Sprite::createWithTexture(solidTexture("l", {255, 0, 0, 255}, 20, 20));
    left->setPosition(10, 10);
    Sprite* right = Sprite::createWithTexture(solidTexture("r", {0, 255, 0, 128}, 20, 10));
    right->setPosition(30, 15);  // top right quarter, half transparent
    rt->beginWithClear(0, 0, 1, 1);
    rt->drawNode(left);
    rt->drawNode(right);
    rt->end();
    ASSERT_TRUE(rt->saveToFile("rt.png", ImageFormat::RGBA));
    auto loaded = Image::load((dir / "rt.png").string());
    ASSERT_TRUE(loaded);
    auto drawn = rt->newImage();
    ASSERT_TRUE(drawn);
    ASSERT_EQ(loaded->width, 40);
    ASSERT_EQ(loaded->height, 20);
    EXPECT_EQ(loaded->rgba, drawn->rgba);
    auto at = [&](int x, int y) {  // y from the top of the picture
        const uint8_t* p = &loaded->rgba[(static_cast<size_t>(y) * 40 + static_cast<size_t>(x)) * 4];
        return Color4B{p[0], p[1], p[2], p[3]};
    };
    EXPECT_TRUE(near(at(5, 5), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(near(at(35, 3), {0, 128, 127, 255}, kTolerance));  // green over blue, top right
    EXPECT_TRUE(near(at(35, 15), {0, 0, 255, 255}, 0));            // blue below it
    std::filesystem::remove_all(dir);
}

// Each target has its own scissors: a render texture filled while the
// window is clipped (a capture inside a wipe) is filled whole.
TEST_F(RenderTest, WindowScissorDoesNotClipRenderTextures) {
    RenderTexture* rt = RenderTexture::create(64, 64);
    // This clip belongs to the window because no texture is being filled yet. Both pixels checked
    // at the end lie outside its 10 by 10 corner, so a clip that leaked into the texture would
    // spoil them.
    renderer().pushScissor({0, 0, 10, 10});
    rt->beginWithClear(1, 0, 0, 1);
    renderer().pushScissor({0, 0, 32, 64});  // the texture's own clip
    Sprite* s = Sprite::createWithTexture(solidTexture("g", {0, 255, 0, 255}, 64, 64));
    s->setPosition(32, 32);
    rt->drawNode(s);
    // The texture's clip is popped before end() and the window's after it, so that each pop meets
    // the push made for the same target.
    renderer().popScissor();
    rt->end();
    renderer().popScissor();
    auto img = rt->newImage();
    ASSERT_TRUE(img);
    auto at = [&](int x, int y) {
        const uint8_t* p = &img->rgba[(static_cast<size_t>(y) * 64 + static_cast<size_t>(x)) * 4];
        return Color4B{p[0], p[1], p[2], p[3]};
    };
    EXPECT_TRUE(near(at(16, 40), {0, 255, 0, 255}, 0));  // inside the texture's clip
    EXPECT_TRUE(near(at(50, 40), {255, 0, 0, 255}, 0));  // cleared, outside it
}

TEST_F(RenderTest, RenderTextureSpriteShowsUpright) {
    // The texture is as large as the window and is shown centred, so a point has the same
    // coordinates in both.
    RenderTexture* rt = RenderTexture::create(768, 1024);
    Sprite* top = Sprite::createWithTexture(solidTexture("top", {255, 255, 0, 255}, 768, 100));
    // The strip covers y 924..1024, the top 100 points. Drawn upside down it would show at y
    // 0..100, and both checks below would fail.
    top->setPosition(384, 974);
    rt->beginWithClear(0, 0, 0, 1);
    rt->drawNode(top);
    rt->end();
    Scene* scene = Scene::create();
    rt->setPosition(384, 512);
    scene->addChild(rt);
    show(scene);
    Director::instance().drawScene();
    EXPECT_TRUE(near(windowPixel(384, 1000), {255, 255, 0, 255}, 0));
    EXPECT_TRUE(near(windowPixel(384, 20), {0, 0, 0, 255}, 0));
}

TEST_F(RenderTest, DrawingGoesOnAfterALostContext) {
    Scene* scene = sceneOver({0, 0, 0, 255});
    Sprite* sprite = Sprite::createWithTexture(solidTexture("green", {0, 255, 0, 255}, 64, 64));
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    RenderTexture* rt = RenderTexture::create(64, 64);
    // The texture is filled once, here, and the test never draws into it again. The magenta seen
    // after the context is lost must therefore come from what the engine kept of it.
    rt->clear(1, 0, 1, 1);
    rt->setPosition(600, 100);
    scene->addChild(rt);
    show(scene);
    Director::instance().drawScene();
    // Without the right picture beforehand, the check after the loss would say nothing about the
    // recovery.
    ASSERT_TRUE(near(windowPixel(100, 100), {0, 255, 0, 255}, 0));

    // The order matters. What lives only in GL memory can be read back only while the old context
    // exists, so the background event comes before the loss; GL objects can be made again only in
    // a new context, so the foreground event comes after it.
    NotificationCenter::instance().post(kEventComeToBackground);
    std::string error;
    ASSERT_TRUE(window_->recreateContext(&error)) << error;
    NotificationCenter::instance().post(kEventComeToForeground);
    Director::instance().drawScene();
    EXPECT_TRUE(near(windowPixel(100, 100), {0, 255, 0, 255}, 0));
    EXPECT_TRUE(near(windowPixel(600, 100), {255, 0, 255, 255}, 0));
}

}  // namespace
}  // namespace engine::test
