// Quads cut to the visible part of their texture draw the window as the
// whole quads do (up to rounding); a picture with nothing visible draws
// nothing at all.
#include <algorithm>
#include <vector>

#include "engine/scene/Layer.h"
#include "tests/engine/RenderFixture.h"

namespace engine::test {
namespace {

// 48 x 40 texels, transparent but for pseudo-random colours and alphas in
// columns 12..30 and rows 8..25 (a few of them transparent too).
Texture2D* borderedTexture() {
    Image noise = noiseImage(48, 40, 99);
    Image img = noise;
    std::fill(img.rgba.begin(), img.rgba.end(), 0);
    for (int y = 8; y <= 25; ++y) {
        const size_t from = static_cast<size_t>(y * 48 + 12) * 4, to = static_cast<size_t>(y * 48 + 31) * 4;
        std::copy(noise.rgba.begin() + from, noise.rgba.begin() + to, img.rgba.begin() + from);
    }
    return TextureCache::instance().addImage(img, "bordered");
}

Texture2D* clearTexture() {
    Image img;
    img.width = img.height = 16;
    img.rgba.assign(16 * 16 * 4, 0);
    return TextureCache::instance().addImage(img, "clear");
}

using TrimTest = RenderTest;

TEST_F(TrimTest, CutQuadsDrawTheSamePixels) {
    Texture2D* tex = borderedTexture();
    EXPECT_EQ(tex->visibleTexels().x0, 11);
    EXPECT_EQ(tex->visibleTexels().y0, 7);
    EXPECT_EQ(tex->visibleTexels().x1, 32);
    EXPECT_EQ(tex->visibleTexels().y1, 27);
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create({70, 20, 120, 255}));
    struct Placed {
        float x, y, scaleX, scaleY, rotation;
        uint8_t opacity;
        BlendFunc blend;
    };
    const Placed placed[] = {
        {120.3f, 200.6f, 3.3f, 3.3f, 0, 255, kBlendAlpha},  {400.45f, 230.2f, 2.7f, 4.1f, 33, 200, kBlendAlpha},
        {200.8f, 600.1f, -3.0f, 3.0f, 0, 255, kBlendAlpha}, {520.5f, 640.5f, 5.2f, 5.2f, 71, 255, kBlendAdditive},
        {300.0f, 850.0f, 0.6f, 0.6f, 12, 150, kBlendAlpha}, {100.0f, 900.0f, 1, 1, 0, 255, kBlendAlpha},
    };
    for (const Placed& p : placed) {
        Sprite* s = Sprite::createWithTexture(tex);
        s->setPosition(p.x, p.y);
        s->setScale(p.scaleX, p.scaleY);
        s->setRotation(p.rotation);
        s->setOpacity(p.opacity);
        s->setBlendFunc(p.blend);
        scene->addChild(s);
    }
    show(scene);

    gles2().setTrimTransparent(true);
    std::vector<uint8_t> trimmed = drawnWindow();
    EXPECT_EQ(renderer().stats().trimmedQuads, 6);
    gles2().setTrimTransparent(false);
    std::vector<uint8_t> whole = drawnWindow();
    EXPECT_EQ(renderer().stats().trimmedQuads, 0);
    gles2().setTrimTransparent(true);
    ASSERT_EQ(trimmed.size(), whole.size());
    size_t differing = 0;
    int largest = 0;
    for (size_t i = 0; i < whole.size(); ++i)
        if (trimmed[i] != whole[i]) {
            ++differing;
            largest = std::max(largest, std::abs(int(trimmed[i]) - int(whole[i])));
        }
    // The cut corners are worked out in floating point, so a texture
    // coordinate may land a rounding step away and a filtered colour one
    // step of 255 away, in a few pixels; nothing more.
    EXPECT_LE(largest, 1);
    EXPECT_LT(differing, 100u) << "of " << whole.size() << " bytes";
}

// Premultiplied drawing (source factor one) adds the colour of transparent
// texels, so those quads are drawn whole.
TEST_F(TrimTest, QuadsOfOtherBlendingStayWholeAndInvisibleOnesGo) {
    Scene* scene = Scene::create();
    Sprite* premultiplied = Sprite::createWithTexture(borderedTexture());
    premultiplied->setPosition(300, 300);
    premultiplied->setBlendFunc({blend::kOne, blend::kOneMinusSrcAlpha});
    scene->addChild(premultiplied);
    Sprite* invisible = Sprite::createWithTexture(clearTexture());
    invisible->setPosition(500, 500);
    scene->addChild(invisible);
    show(scene);
    renderer().resetStats();
    Director::instance().drawScene();
    EXPECT_EQ(renderer().stats().trimmedQuads, 0);
    EXPECT_EQ(renderer().stats().hiddenQuads, 1);
    EXPECT_EQ(renderer().stats().quads, 2);
}

}  // namespace
}  // namespace engine::test
