// Pictures decoded ahead on another thread: addImage takes the decoded
// picture, and a picture that cannot be loaded is reported once, by
// addImage on the calling thread, as without the prefetch.
#include <utility>

#include "EngineFixture.h"
#include "engine/base/Log.h"
#include "engine/platform/Image.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {
class PrefetchTest : public enginetest::ResourceFolderTest {
protected:
    PrefetchTest() : ResourceFolderTest("ad-prefetch-") {}
    void SetUp() override {
        ResourceFolderTest::SetUp();
        Image image;
        image.width = 3;
        image.height = 2;
        image.rgba.assign(3 * 2 * 4, 200);
        ASSERT_TRUE(image.savePng((dir_ / "three.png").string(), true));
    }
};
}  // namespace

TEST_F(PrefetchTest, AddImageTakesWhatWasDecodedAheadAndReportsFailuresItself) {
    LogCapture log;
    auto& cache = TextureCache::instance();
    cache.prefetch({"three.png", "missing.png", "three.png"});
    EXPECT_EQ(log.lines().size(), 0u);
    Texture2D* t = cache.addImage("three.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->pixelWidth(), 3);
    EXPECT_EQ(t->pixelHeight(), 2);
    EXPECT_EQ(cache.addImage("three.png"), t);
    EXPECT_EQ(cache.addImage("missing.png"), nullptr);
    EXPECT_EQ(cache.addImage("missing.png"), nullptr);
    EXPECT_EQ(log.count("Cannot load picture \"missing.png\""), 1);
}

// What the alpha of a picture shows is found on the decoding thread; the
// texture must come out as it would from a picture decoded on the spot.
TEST_F(PrefetchTest, APrefetchedPictureKnowsItsOpacityAndVisibleTexels) {
    Image spot;
    spot.width = 6;
    spot.height = 4;
    spot.rgba.assign(6 * 4 * 4, 0);
    for (auto [x, y] : {std::pair{2, 1}, std::pair{3, 2}}) spot.rgba[static_cast<size_t>((y * 6 + x) * 4 + 3)] = 128;
    ASSERT_TRUE(spot.savePng((dir_ / "spot.png").string(), true));
    Image solid;
    solid.width = 2;
    solid.height = 2;
    solid.rgba.assign(2 * 2 * 4, 255);
    ASSERT_TRUE(solid.savePng((dir_ / "solid.png").string(), true));

    auto& cache = TextureCache::instance();
    cache.prefetch({"spot.png", "solid.png"});
    Texture2D* s = cache.addImage("spot.png");
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->isOpaque());
    // One texel more on every side, within the picture.
    EXPECT_EQ(s->visibleTexels().x0, 1);
    EXPECT_EQ(s->visibleTexels().y0, 0);
    EXPECT_EQ(s->visibleTexels().x1, 5);
    EXPECT_EQ(s->visibleTexels().y1, 4);
    Texture2D* o = cache.addImage("solid.png");
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->isOpaque());
    EXPECT_EQ(o->visibleTexels().x1, 2);
    EXPECT_EQ(o->visibleTexels().y1, 2);
}
