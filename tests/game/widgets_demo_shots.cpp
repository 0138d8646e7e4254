// Every widget demo drawn on headless GL: the frame holds more than the
// background. With AD_WIDGET_SHOTS=<folder> the frames are also saved as
// <demo>.png there, for looking at them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/platform/FileUtils.h"
#include "engine/platform/desktop/SdlWindow.h"
#include "tests/engine/RenderFixture.h"
#include "tests/game/widgets_stage.h"
#include "toolkit/demos/WidgetDemos.h"

namespace {

class WidgetDemoShots : public engine::test::RenderTest {};

// Distinct colours on a coarse grid of the frame.
size_t coloursSeen(engine::test::RenderTest& t, engine::Renderer& r) {
    std::set<uint32_t> seen;
    for (int y = 16; y < 1024; y += 32)
        for (int x = 16; x < 768; x += 32) {
            uint8_t p[4] = {};
            r.readPixels(x, y, 1, 1, p);
            seen.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
        }
    return seen.size();
}

TEST_F(WidgetDemoShots, EveryDemoDrawsItsWidget) {
    const char* dir = std::getenv("AD_WIDGET_SHOTS");
    engine::FileUtils::instance().setResourceRoot(AD_BINARY_DIR "/Resources");
    for (const WidgetDemos::Demo& demo : WidgetDemos::all()) {
        SCOPED_TRACE(demo.name);
        engine::Director::instance().reset();
        engine::Scene* scene = demo.build();
        ASSERT_NE(scene, nullptr);
        show(scene);
        widgets_test::Finger f;
        // One stroke across the middle: the mask demo wipes, the others
        // answer or ignore it.
        f.down(300, 520);
        for (int i = 1; i <= 10; ++i) {
            f.move(300 + i * 17.0f, 520 - i * 4.0f);
            engine::Director::instance().mainLoop(1.0 / 60);
        }
        f.up(470, 480);
        for (int i = 0; i < 40; ++i) engine::Director::instance().mainLoop(1.0 / 60);
        engine::Director::instance().drawScene();
        EXPECT_GE(coloursSeen(*this, renderer()), 3u);
        if (dir) {
            std::filesystem::create_directories(dir);
            std::string path = (std::filesystem::path(dir) / (std::string(demo.name) + ".png")).string();
            std::string error;
            EXPECT_TRUE(engine::saveScreenshot(path, &error)) << error;
        }
    }
}

}  // namespace
