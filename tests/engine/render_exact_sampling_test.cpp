// Quads that map texels 1:1 onto whole pixels are sampled nearest; the
// window must come out byte for byte as with linear sampling. Quads that
// are not pixel-exact stay linear, where nearest would change the pixels.
#include <vector>

#include "engine/scene/Layer.h"
#include "tests/CaseNames.h"
#include "tests/engine/RenderFixture.h"

namespace engine::test {
namespace {

// A 37 x 23 texture of pseudo-random colours and alphas: neighbouring
// texels differ, so any blend of two of them shows.
Texture2D* noiseTexture() {
    return TextureCache::instance().addImage(noiseImage(37, 23, 2024), "noise");
}

struct Placement {
    const char* name;
    float x, y;  // bottom-left corner (anchor 0, 0)
    float scaleX, scaleY, rotation;
    bool exact;
};

const Placement kPlacements[] = {
    {"whole pixels", 100, 200, 1, 1, 0, true},
    {"mirrored on whole pixels", 300, 41, -1, 1, 0, true},
    {"upside down on whole pixels", 500, 700, 1, -1, 0, true},
    {"quarter-pixel offset", 100.25f, 200, 1, 1, 0, false},
    {"half-pixel offset", 100, 200.5f, 1, 1, 0, false},
    {"scaled twice", 100, 200, 2, 2, 0, false},
    {"turned 30 degrees", 300, 400, 1, 1, 30, false},
};

class ExactSamplingTest : public RenderTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(ExactSamplingTest, NearestOnlyWhereItGivesTheLinearPixels) {
    const Placement& p = GetParam();
    Texture2D* tex = noiseTexture();
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create({30, 90, 160, 255}));
    // Three overlapping copies, half transparent, so blending is covered.
    for (int i = 0; i < 3; ++i) {
        Sprite* s = Sprite::createWithTexture(tex);
        s->setAnchorPoint({0, 0});
        s->setPosition(p.x + static_cast<float>(i * 11), p.y + static_cast<float>(i * 7));
        s->setScale(p.scaleX, p.scaleY);
        s->setRotation(p.rotation);
        s->setOpacity(180);
        scene->addChild(s);
    }
    show(scene);

    gles2().setNearestWhenExact(true);
    std::vector<uint8_t> chosen = drawnWindow();
    const int exactDraws = renderer().stats().exactDraws;
    gles2().setNearestWhenExact(false);
    std::vector<uint8_t> linear = drawnWindow();
    EXPECT_EQ(renderer().stats().exactDraws, 0);

    if (p.exact) {
        EXPECT_EQ(exactDraws, 1);
        EXPECT_TRUE(chosen == linear) << "nearest sampling changed pixels";
    } else {
        EXPECT_EQ(exactDraws, 0);
        EXPECT_TRUE(chosen == linear);
        // Nearest really differs here, which is why these stay linear.
        tex->setAliasTexParameters();
        std::vector<uint8_t> nearest = drawnWindow();
        tex->setAntiAliasTexParameters();
        EXPECT_FALSE(nearest == linear);
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, ExactSamplingTest, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return casenames::sanitize(info.param.name); });

// A texture set to aliased sampling stays nearest; after being switched
// back it is linear again, also when a pixel-exact batch used it between.
TEST_F(RenderTest, AliasedTextureKeepsItsFilterAcrossExactBatches) {
    Texture2D* tex = noiseTexture();
    Scene* scene = Scene::create();
    Sprite* exact = Sprite::createWithTexture(tex);
    exact->setAnchorPoint({0, 0});
    exact->setPosition(10, 10);
    Sprite* off = Sprite::createWithTexture(tex);
    off->setAnchorPoint({0, 0});
    off->setPosition(200.5f, 300.25f);
    off->setScale(3);
    scene->addChild(exact);
    scene->addChild(ColorLayer::create({0, 0, 0, 0}));  // ends the batch
    scene->addChild(off);
    show(scene);

    auto offPixels = [&] {
        Director::instance().drawScene();
        std::vector<uint8_t> out(111 * 69 * 4);
        renderer().readPixels(201, 301, 111, 69, out.data());
        return out;
    };
    std::vector<uint8_t> linear = offPixels();
    tex->setAliasTexParameters();
    std::vector<uint8_t> nearest = offPixels();
    EXPECT_FALSE(nearest == linear);
    EXPECT_TRUE(offPixels() == nearest);
    tex->setAntiAliasTexParameters();
    EXPECT_TRUE(offPixels() == linear);
}

}  // namespace
}  // namespace engine::test
