// Every widget demo builds, runs a few frames and answers a touch.
#include <gtest/gtest.h>

#include "tests/game/widgets_stage.h"
#include "toolkit/demos/WidgetDemos.h"

using widgets_test::Finger;
using widgets_test::Stage;

namespace {

// One touch on one demo and the log text it must produce. An empty text asks only that the demo
// builds and runs.
struct DemoTouch {
    const char* demo;
    float x, y;
    const char* logLine;
};

class WidgetDemoRuns : public ::testing::TestWithParam<DemoTouch> {};

TEST_P(WidgetDemoRuns, BuildsAndAnswers) {
    const DemoTouch& c = GetParam();
    Stage stage;
    engine::Scene* scene = WidgetDemos::byName(c.demo);
    ASSERT_NE(scene, nullptr);
    // Replaces the scene the Stage began with. The short run after it lets the change take effect
    // before the running scene is compared.
    engine::Director::instance().replaceScene(scene);
    stage.run(0.1);
    ASSERT_EQ(engine::Director::instance().getRunningScene(), scene);
    Finger f;
    f.down(c.x, c.y);
    stage.run(0.05);
    f.up(c.x, c.y);
    stage.run(0.5);
    // Looks at the first character, so an empty string skips the check; the pointer itself must
    // not be null.
    if (*c.logLine) {
        EXPECT_TRUE(stage.log.contains(c.logLine)) << c.logLine;
    }
}

// The index is part of the name because "menus" appears twice, giving menus1 and menus2.
INSTANTIATE_TEST_SUITE_P(Demos, WidgetDemoRuns,
                         ::testing::Values(DemoTouch{"gestures", 300, 400, "gesture demo: tap 300 400"},
                                           DemoTouch{"menus", 384, 819, "menu demo: began button"},
                                           DemoTouch{"menus", 384, 205, "menu demo: lift button 1"},
                                           DemoTouch{"mask", 384, 512, "mask demo: stroke ended"},
                                           DemoTouch{"scroll", 350, 512, "scroll demo: tile 3"},
                                           DemoTouch{"alert", 280, 374, "alert demo: yes"},
                                           DemoTouch{"progress", 384, 512, ""}),
                         [](const auto& info) { return std::string(info.param.demo) + std::to_string(info.index); });

// An unknown name gives null rather than some default scene.
TEST(WidgetDemos, UnknownNameGivesNothing) {
    EXPECT_EQ(WidgetDemos::byName("no such demo"), nullptr);
}

}  // namespace
