// A textured batch whose vertices are all white is drawn without the
// colour; the window must come out byte for byte as with the colour
// multiplied in. Tinted, faded or mixed batches keep the colour.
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

    gles2().setSkipWhiteColour(true);
    std::vector<uint8_t> skipped = drawnWindow();
    EXPECT_EQ(renderer().stats().whiteDraws, c.whiteDraws);
    gles2().setSkipWhiteColour(false);
    std::vector<uint8_t> multiplied = drawnWindow();
    EXPECT_EQ(renderer().stats().whiteDraws, 0);
    gles2().setSkipWhiteColour(true);
    EXPECT_TRUE(skipped == multiplied) << "drawing white batches without their colour changed pixels";
}

INSTANTIATE_TEST_SUITE_P(Cases, WhiteTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return casenames::sanitize(info.param.name); });

}  // namespace
}  // namespace engine::test
