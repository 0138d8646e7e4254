// Opaque pictures at full opacity are drawn without blending; the window
// and a render texture must come out byte for byte as with blending. What
// is not fully opaque, or not blended "over", keeps blending.
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "tests/CaseNames.h"
#include "tests/engine/RenderFixture.h"

namespace engine::test {
namespace {

// 29 x 31 pseudo-random colours; alpha 255 everywhere unless `holeAlpha`
// is below it, which one texel in the middle then gets.
Texture2D* noiseTexture(const std::string& key, int holeAlpha = 255) {
    Image img = noiseImage(29, 31, 77);
    for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
    img.rgba[(15 * 29 + 14) * 4 + 3] = static_cast<uint8_t>(holeAlpha);
    return TextureCache::instance().addImage(img, key);
}

struct Case {
    const char* name;
    int holeAlpha;  // 255: the texture is opaque
    uint8_t opacity;
    BlendFunc blend;
    int opaqueDraws;  // batches drawn unblended in the frame
};

// The scene has a plain background layer (always one opaque batch), then
// the case's sprites, then a half-transparent layer.
const Case kCases[] = {
    {"opaque full opacity", 255, 255, kBlendAlpha, 2},
    {"opaque premultiplied over", 255, 255, {blend::kOne, blend::kOneMinusSrcAlpha}, 2},
    {"opaque at opacity 254", 255, 254, kBlendAlpha, 1},
    {"one texel at alpha 254", 254, 255, kBlendAlpha, 1},
    {"opaque additive", 255, 255, kBlendAdditive, 1},
};

class OpaqueBlendTest : public RenderTest, public ::testing::WithParamInterface<Case> {};

TEST_P(OpaqueBlendTest, UnblendedOnlyWhereBlendingChangesNothing) {
    const Case& c = GetParam();
    Texture2D* tex = noiseTexture("noise", c.holeAlpha);
    EXPECT_EQ(tex->isOpaque(), c.holeAlpha == 255);
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create({200, 120, 40, 255}));
    // Scaled, turned and at fractional places, so that filtering mixes
    // texels and the edges cut pixels.
    for (int i = 0; i < 4; ++i) {
        Sprite* s = Sprite::createWithTexture(tex);
        s->setPosition(150.3f + static_cast<float>(i * 90), 300.7f + static_cast<float>(i * 60));
        s->setScale(2.6f);
        s->setRotation(static_cast<float>(i * 17));
        s->setOpacity(c.opacity);
        s->setBlendFunc(c.blend);
        scene->addChild(s);
    }
    scene->addChild(ColorLayer::create({0, 40, 90, 100}));
    show(scene);

    gles2().setUnblendedWhenOpaque(true);
    std::vector<uint8_t> chosen = drawnWindow();
    EXPECT_EQ(renderer().stats().opaqueDraws, c.opaqueDraws);
    gles2().setUnblendedWhenOpaque(false);
    std::vector<uint8_t> blended = drawnWindow();
    EXPECT_EQ(renderer().stats().opaqueDraws, 0);
    gles2().setUnblendedWhenOpaque(true);
    EXPECT_TRUE(chosen == blended) << "drawing without blending changed pixels";
}

INSTANTIATE_TEST_SUITE_P(Cases, OpaqueBlendTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return casenames::sanitize(info.param.name); });

// Into a transparent render texture an opaque picture leaves alpha 255
// where it is drawn and 0 elsewhere, with or without blending.
TEST_F(RenderTest, OpaquePictureIntoATransparentRenderTextureKeepsItsAlpha) {
    Texture2D* tex = noiseTexture("noise");
    auto draw = [&](bool unblended) {
        gles2().setUnblendedWhenOpaque(unblended);
        RenderTexture* rt = RenderTexture::create(64, 64);
        Sprite* s = Sprite::createWithTexture(tex);
        s->setPosition(30.5f, 33.25f);
        s->setRotation(20);
        rt->beginWithClear(0, 0, 0, 0);
        rt->drawNode(s);
        rt->end();
        auto image = rt->newImage();
        return image ? image->rgba : std::vector<uint8_t>{};
    };
    std::vector<uint8_t> blended = draw(false);
    std::vector<uint8_t> unblended = draw(true);
    gles2().setUnblendedWhenOpaque(true);
    ASSERT_EQ(blended.size(), 64u * 64u * 4u);
    EXPECT_TRUE(unblended == blended);
    EXPECT_EQ(blended[(32 * 64 + 30) * 4 + 3], 255);  // inside the picture
    EXPECT_EQ(blended[3], 0);                         // the corner it does not reach
}

}  // namespace
}  // namespace engine::test
