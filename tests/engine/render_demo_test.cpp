// Screenshots of the render demo scene and of transitions from it, written
// into the build folder (shots/) for a look.
#include <filesystem>

#include "engine/demo/DemoScene.h"
#include "engine/director/Transitions.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/engine/RenderFixture.h"

namespace engine::test {
namespace {

TEST_F(RenderTest, DemoSceneScreenshots) {
    auto dir = std::filesystem::path(AD_BINARY_DIR) / "shots";
    std::filesystem::create_directories(dir);
    // Saves the window, then loads the file back to check that it is a readable picture of 768 x
    // 1024. A failed ASSERT leaves only this lambda, so the later shots are still taken.
    auto shot = [&](const char* name) {
        std::string error;
        std::string path = (dir / name).string();
        EXPECT_TRUE(saveScreenshot(path, &error)) << error;
        auto img = Image::load(path);
        ASSERT_TRUE(img);
        EXPECT_EQ(img->width, 768);
        EXPECT_EQ(img->height, 1024);
    };
    show(makeRenderDemoScene("/usr/share/fonts/truetype/andika/Andika-Regular.ttf"));
    for (int i = 0; i < 30; ++i) Director::instance().mainLoop(1.0 / 60.0);
    shot("demo.png");
    // 40 frames on top of the 30 before: about 1.17 s into the scene, against 0.5 s for the first
    // shot.
    for (int i = 0; i < 40; ++i) Director::instance().mainLoop(1.0 / 60.0);
    shot("demo_later.png");

    struct Look {
        TransitionKind kind;
        const char* name;
    };
    for (Look l :
         {Look{TransitionKind::ProgressInOut, "demo_progress_in_out.png"},
          Look{TransitionKind::FlipX, "demo_flip_x.png"}, Look{TransitionKind::PageTurn, "demo_page_turn.png"},
          Look{TransitionKind::ProgressRadialCW, "demo_radial_cw.png"},
          Look{TransitionKind::FadeTilesTopRight, "demo_fade_tiles.png"},
          Look{TransitionKind::FlipAngular, "demo_flip_angular.png"},
          Look{TransitionKind::ZoomFlipY, "demo_zoom_flip_y.png"}, Look{TransitionKind::RotoZoom, "demo_roto_zoom.png"},
          Look{TransitionKind::JumpZoom, "demo_jump_zoom.png"},
          Look{TransitionKind::ShrinkGrow, "demo_shrink_grow.png"},
          Look{TransitionKind::SplitRows, "demo_split_rows.png"},
          Look{TransitionKind::CrossFade, "demo_cross_fade.png"}}) {
        // Starts each transition from a fresh demo scene, not from what the one before left on the
        // director.
        Director::instance().reset();
        show(makeRenderDemoScene("/usr/share/fonts/truetype/andika/Andika-Regular.ttf"));
        Director::instance().mainLoop(1.0 / 60.0);
        Scene* next = Scene::create();
        next->addChild(ColorLayer::create({240, 200, 80, 255}));
        Director::instance().replaceScene(makeTransition(l.kind, 1.0f, next));
        // 25 frames are about 0.42 s of a transition that lasts 1 s, so the shot catches it under
        // way.
        for (int i = 0; i < 25; ++i) Director::instance().mainLoop(1.0 / 60.0);
        shot(l.name);
    }
}

// The game's own particle files, when the build has made them.
TEST_F(RenderTest, GameParticleFilesScreenshot) {
    auto resources = std::filesystem::path(AD_BINARY_DIR) / "Resources";
    if (!std::filesystem::exists(resources / "Stars Explosion.plist")) GTEST_SKIP() << "no built Resources/";
    // FileUtils is one shared instance, so the root is put back at the end for the tests that run
    // after this one.
    std::string oldRoot = FileUtils::instance().resourceRoot();
    FileUtils::instance().setResourceRoot(resources.string() + "/");
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create({40, 40, 60, 255}));
    const char* files[] = {"Stars Explosion.plist",       "diamonds.plist", "Fire.plist", "spongeBubbles.plist",
                           "Germs_Spray_Particals.plist", "Bug_Blast.plist"};
    int i = 0;
    for (const char* f : files) {
        ParticleSystem* ps = ParticleSystem::create(f);
        EXPECT_TRUE(ps->isLoaded()) << f;
        // Two columns and three rows: i = 3 gives x = 192 + 1 * 384 = 576 and y = 170 + 1 * 340 =
        // 510. i / 2 is divided as an integer before the cast, so that both systems of a pair
        // share a row.
        ps->setPosition(192.0f + static_cast<float>(i % 2) * 384.0f, 170.0f + static_cast<float>(i / 2) * 340.0f);
        scene->addChild(ps);
        ++i;
    }
    show(scene);
    // A third of a second, to give the systems time to emit before the shot.
    for (int k = 0; k < 20; ++k) Director::instance().mainLoop(1.0 / 60.0);
    auto dir = std::filesystem::path(AD_BINARY_DIR) / "shots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(saveScreenshot((dir / "game_particles.png").string()));
    FileUtils::instance().setResourceRoot(oldRoot);
}

}  // namespace
}  // namespace engine::test
