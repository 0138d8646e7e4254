// A textured batch whose vertices are all white is drawn without the
// colour, and a large one of another single colour takes it once for the
// draw; the window must come out byte for byte as with the colour per
// vertex. Small, mixed or turned-off batches keep the colour per vertex.
#include <vector>

#include "engine/scene/Layer.h"
#include "tests/CaseNames.h"
#include "tests/engine/RenderFixture.h"

namespace engine::test {
namespace {

struct Case {
    const char* name;
    Color3B colour;
    uint8_t opacity;
    bool mixed;  // the last sprite of the batch has opacity 90
    BlendFunc blend;
    float scale, rotation;
    int whiteDraws;  // of the frame's two textured batches (the second is white)
};

const Case kCases[] = {
    {"white", {255, 255, 255}, 255, false, kBlendAlpha, 1.0f, 0.0f, 2},
    {"white, scaled and turned", {255, 255, 255}, 255, false, kBlendAlpha, 2.6f, 17.0f, 2},
    {"white additive", {255, 255, 255}, 255, false, kBlendAdditive, 1.3f, 0.0f, 2},
    {"white premultiplied over", {255, 255, 255}, 255, false, {blend::kOne, blend::kOneMinusSrcAlpha}, 0.6f, 5.0f, 2},
    {"tinted and half transparent", {250, 120, 30}, 131, false, kBlendAlpha, 1.7f, 33.0f, 1},
    {"faded additive", {255, 255, 255}, 77, false, kBlendAdditive, 1.3f, 0.0f, 1},
    {"almost white", {255, 255, 254}, 255, false, kBlendAlpha, 1.0f, 0.0f, 1},
    {"white, one sprite faded", {255, 255, 255}, 255, true, kBlendAlpha, 1.0f, 0.0f, 1},
};

class WhiteTest : public RenderTest, public ::testing::WithParamInterface<Case> {};

TEST_P(WhiteTest, SamePixelsAsMultiplyingByWhite) {
    const Case& c = GetParam();
    Image noise = noiseImage(29, 31, 91);
    Texture2D* tex = TextureCache::instance().addImage(noise, "noise");
    Texture2D* other = solidTexture("solid", {40, 220, 90, 180});
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create({200, 120, 40, 255}));
    // At fractional places, so that filtering mixes texels and the edges
    // cut pixels.
    for (int i = 0; i < 5; ++i) {
        Sprite* s = Sprite::createWithTexture(tex);
        s->setPosition(150.3f + static_cast<float>(i * 90), 300.7f + static_cast<float>(i * 60));
        s->setScale(c.scale);
        s->setRotation(c.rotation * static_cast<float>(i));
        s->setColor(c.colour);
        s->setOpacity(c.mixed && i == 4 ? 90 : c.opacity);
        s->setBlendFunc(c.blend);
        scene->addChild(s);
    }
    // A second texture, white: the colour changes between batches.
    Sprite* last = Sprite::createWithTexture(other);
    last->setPosition(400.5f, 800.25f);
    last->setScale(5.0f);
    scene->addChild(last);
    show(scene);

    auto drawn = drawnOnAndOff([&](bool on) { gles2().setSkipWhiteColour(on); },
                               [](const RendererStats& s) { return s.whiteDraws; });
    EXPECT_EQ(drawn.countedOn, c.whiteDraws);
    EXPECT_EQ(drawn.countedOff, 0);
    EXPECT_TRUE(drawn.on == drawn.off) << "drawing white batches without their colour changed pixels";
}

INSTANTIATE_TEST_SUITE_P(Cases, WhiteTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return casenames::sanitize(info.param.name); });

struct TintCase {
    const char* name;
    int sprites;
    bool mixed;       // the last sprite has another opacity
    int tintedDraws;  // of the frame's one batch
};

const TintCase kTintCases[] = {
    {"256 sprites of one colour", 256, false, 1},
    {"255 sprites of one colour", 255, false, 0},
    {"300 sprites, the last fainter", 300, true, 0},
};

class TintTest : public RenderTest, public ::testing::WithParamInterface<TintCase> {};

TEST_P(TintTest, SamePixelsAsTheColourPerVertex) {
    const TintCase& c = GetParam();
    Texture2D* tex = TextureCache::instance().addImage(noiseImage(17, 19, 23), "noise");
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create({30, 60, 90, 255}));
    for (int i = 0; i < c.sprites; ++i) {
        Sprite* s = Sprite::createWithTexture(tex);
        s->setPosition(static_cast<float>(i % 23) * 31.7f + 20.3f, static_cast<float>(i / 23) * 37.1f + 40.6f);
        s->setScale(1.9f);
        s->setRotation(static_cast<float>(i % 7) * 11.0f);
        s->setColor({240, 180, 60});
        s->setOpacity(c.mixed && i == c.sprites - 1 ? 100 : 170);
        scene->addChild(s);
    }
    show(scene);

    auto drawn = drawnOnAndOff([&](bool on) { gles2().setTintLargeBatches(on); },
                               [](const RendererStats& s) { return s.tintedDraws; });
    EXPECT_EQ(drawn.countedOn, c.tintedDraws);
    EXPECT_EQ(drawn.countedOff, 0);
    EXPECT_TRUE(drawn.on == drawn.off) << "one colour for the whole draw changed pixels";
}

INSTANTIATE_TEST_SUITE_P(Cases, TintTest, ::testing::ValuesIn(kTintCases),
                         [](const auto& info) { return casenames::sanitize(info.param.name); });

}  // namespace
}  // namespace engine::test
