// Visiting the main menu again and again with the music on keeps memory
// flat, even while nothing pulls the mixer (the harness's null output is
// never pumped, as when no device runs); a scene that has taken over keeps
// only its own pictures.
#include "engine/platform/ResidentMemory.h"
#include "engine/render/TextureCache.h"
#include "screens_fixture.h"
#include "shell/GameState.h"
#include "shell/LevelScreen.h"
#include "shell/MainScreen.h"

#if defined(__SANITIZE_ADDRESS__)
#define AD_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define AD_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

class MainMenuMemoryTest : public screenstest::ScreensTest {};

TEST_F(MainMenuMemoryTest, AThousandVisitsWithMusicStayWithinTenMegabytesOfTen) {
#ifdef AD_ADDRESS_SANITIZER
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine; resident size says nothing here";
#endif
    needSound("Bg.ogg");
    boot();
    audio().setRecording(false);
    ASSERT_EQ(music, 1);
    double after10 = 0;
    for (int visit = 1; visit <= 1000; ++visit) {
        director().replaceScene(MainScreen::scene());
        step();
        if (visit == 10) after10 = engine::residentMegabytes();
    }
    ASSERT_TRUE(showing<MainScreen>());
    EXPECT_EQ(audio().backgroundMusicFile(), "Bg.ogg");
    EXPECT_GT(after10, 0.0);
    EXPECT_LT(engine::residentMegabytes() - after10, 10.0);
}

TEST_F(MainMenuMemoryTest, PatientSelectionKeepsNoneOfTheMenusPictures) {
    boot();
    director().replaceScene(MainScreen::scene());
    step();
    auto& cache = engine::TextureCache::instance();
    EXPECT_NE(cache.textureForKey("mainbg.png"), nullptr);
    director().replaceScene(LevelScreen::scene());
    step();
    ASSERT_TRUE(showing<LevelScreen>());
    EXPECT_EQ(cache.textureForKey("mainbg.png"), nullptr);
    EXPECT_EQ(cache.textureForKey("zandoria.png"), nullptr);
    EXPECT_NE(cache.textureForKey("level_bg.png"), nullptr);
    EXPECT_NE(cache.textureForKey("level_tools.png"), nullptr);
}

}  // namespace
