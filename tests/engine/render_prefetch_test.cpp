// Pictures decoded ahead on another thread: addImage takes the decoded
// picture, and a picture that cannot be loaded is reported once, by
// addImage on the calling thread, as without the prefetch.
#include <utility>

#include "EngineFixture.h"
#include "engine/base/Log.h"
#include "engine/platform/Image.h"
#include "engine/render/PictureLoader.h"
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

// Without loader threads (a build that has none) the frame's upload step
// decodes: one picture a call, so that no frame takes a scene's decodes at
// once, and the pictures reach the cache without anyone asking for them. A
// picture that cannot be loaded is still reported by addImage alone.
TEST_F(PrefetchTest, WithoutThreadsEachFrameDecodesAndUploadsOnePicture) {
    Image image;
    image.width = 4;
    image.height = 5;
    image.rgba.assign(4 * 5 * 4, 255);
    ASSERT_TRUE(image.savePng((dir_ / "four.png").string(), true));
    LogCapture log;
    auto& cache = TextureCache::instance();
    cache.setLoaderThreads(0);
    cache.prefetch({"three.png", "four.png", "missing.png"});
    EXPECT_EQ(cache.prefetchPending(), 3u);
    EXPECT_EQ(cache.textureForKey("three.png"), nullptr);

    EXPECT_TRUE(cache.uploadPrefetched(1.0));
    ASSERT_NE(cache.textureForKey("three.png"), nullptr);
    EXPECT_EQ(cache.textureForKey("four.png"), nullptr);
    EXPECT_EQ(cache.prefetchPending(), 2u);

    EXPECT_TRUE(cache.uploadPrefetched(1.0));
    Texture2D* four = cache.textureForKey("four.png");
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four->pixelWidth(), 4);
    EXPECT_EQ(four->pixelHeight(), 5);
    EXPECT_EQ(cache.addImage("four.png"), four);

    EXPECT_TRUE(cache.uploadPrefetched(1.0));  // the missing one: decoded, held back
    EXPECT_FALSE(cache.uploadPrefetched(1.0));
    EXPECT_EQ(log.count("Cannot load picture"), 0);
    EXPECT_EQ(cache.addImage("missing.png"), nullptr);
    EXPECT_EQ(log.count("Cannot load picture \"missing.png\""), 1);
    cache.setLoaderThreads(PictureLoader::defaultThreads());
}

// With threads the decodes run meanwhile; the upload step takes what is
// ready, and addImage waits for what is not.
TEST_F(PrefetchTest, WithThreadsEveryPrefetchedPictureArrives) {
    auto& cache = TextureCache::instance();
    cache.setLoaderThreads(2);
    cache.prefetch({"three.png"});
    while (cache.prefetchPending() > 0) cache.uploadPrefetched(1.0);
    Texture2D* t = cache.textureForKey("three.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->pixelWidth(), 3);
    EXPECT_EQ(cache.addImage("three.png"), t);
}

// Pictures kept for the scenes to come survive the release of unused ones
// and, after the whole cache was emptied, come back decoded ahead; the
// others go.
TEST_F(PrefetchTest, KeptPicturesSurviveTheReleaseOfUnusedOnes) {
    Image image;
    image.width = 1;
    image.height = 1;
    image.rgba.assign(4, 255);
    ASSERT_TRUE(image.savePng((dir_ / "one.png").string(), true));
    auto& cache = TextureCache::instance();
    ASSERT_NE(cache.addImage("three.png"), nullptr);
    ASSERT_NE(cache.addImage("one.png"), nullptr);
    cache.keep({"three.png"});
    cache.removeUnusedTextures();
    EXPECT_NE(cache.textureForKey("three.png"), nullptr);
    EXPECT_EQ(cache.textureForKey("one.png"), nullptr);

    cache.removeAllTextures();
    EXPECT_EQ(cache.count(), 0u);
    while (cache.prefetchPending() > 0) cache.uploadPrefetched(1.0);
    EXPECT_NE(cache.textureForKey("three.png"), nullptr);
    EXPECT_EQ(cache.textureForKey("one.png"), nullptr);

    cache.keep({});
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.count(), 0u);
}
