// Pictures decoded ahead on another thread: addImage takes the decoded
// picture, and a picture that cannot be loaded is reported once, by
// addImage on the calling thread, as without the prefetch.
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
