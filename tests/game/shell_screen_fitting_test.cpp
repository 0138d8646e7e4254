// The layout rule and the banner squeeze.
#include "GameHarness.h"
#include "bridge/BannerSqueeze.h"
#include "shell/ScreenFitting.h"
#include "tests/CaseNames.h"

using gametest::GameHarness;

namespace {
// Maps design coordinates and picture sizes to the window, and turns a banner value sent as text
// into a vertical squeeze of the running scene. The tests of the squeeze boot the game, pass a
// text to ScaleMyView, let the half-second action run where one is expected, then read the scene,
// the saved defaults and the log. An accepted value n becomes ScalePixels = n + 1 and a scale of
// (n + 2) / 100. Booting has to come first, because start-up resets the saved ratio and the banner
// side.
class ScreenFittingTest : public GameHarness {
public:
    // Asks the director on each call, so after replaceScene it gives the new scene and not the
    // squeezed one.
    engine::Scene* scene() { return director().getRunningScene(); }
};
}  // namespace

TEST_F(ScreenFittingTest, LayoutAtTheDesignSize) {
    boot();
    using namespace ScreenFitting;
    // The two axes scale separately: x by 768/1024 = 0.75 and y by 1024/768 = 1.3333, so 512
    // becomes 384 and 384 becomes 512.
    EXPECT_EQ(refPoint(512, 384), (engine::Vec2{384, 512}));
    EXPECT_EQ(refPoint(1024, 768), (engine::Vec2{768, 1024}));
    EXPECT_EQ(refPoint(0, 0), (engine::Vec2{0, 0}));
    EXPECT_FLOAT_EQ(refX(10000), 7500.0f) << "off-screen places follow the same rule";
    EXPECT_NEAR(pictureScale(), 1.0416667f, 1e-6);
    // The argument multiplies the base scale: 1.2 * 1.0416667 = 1.25.
    EXPECT_FLOAT_EQ(pictureScale(1.2), 1.25f);
    // The product is formed in double and narrowed once at the end; the expected value repeats
    // that order to round the same way.
    EXPECT_FLOAT_EQ(pictureScale(0.85), static_cast<float>(0.85 * static_cast<double>(pictureScale())));
}

struct Squeeze {
    const char* text;
    // The parsed number plus one, so "90" gives 91.
    float scalePixels;
    // The final vertical scale, (scalePixels + 1) / 100: 91 gives 0.92.
    float s;
    bool writes;  // whether "Scale_Ratio" is stored
};

class BannerSqueeze : public ScreenFittingTest, public ::testing::WithParamInterface<Squeeze> {};

TEST_P(BannerSqueeze, FromTheHostValue) {
    const Squeeze& c = GetParam();
    boot();
    // Counted after boot, since start-up flushes the defaults itself.
    int flushes = defaults().flushCount();
    ScaleMyView(c.text);
    wait(0.5);
    EXPECT_FLOAT_EQ(ScalePixels, c.scalePixels);
    EXPECT_FLOAT_EQ(scene()->getScaleY(), c.s);
    EXPECT_FLOAT_EQ(scene()->getScaleX(), 1.0f);
    EXPECT_EQ(scene()->getAnchorPoint(), (engine::Vec2{0.5f, 0.0f})) << "the bottom edge stays put";
    // When the scale is already right nothing is stored, and the 1.0 written by start-up remains.
    EXPECT_FLOAT_EQ(defaults().getFloatForKey("Scale_Ratio"), c.writes ? c.s : 1.0f);
    EXPECT_EQ(defaults().flushCount() - flushes, c.writes ? 1 : 0);
    // This line logs the number as it was parsed, before one is added, hence the minus one.
    EXPECT_TRUE(log().contains(engine::format("%d View Scale", static_cast<int>(c.scalePixels) - 1)));
    EXPECT_TRUE(log().contains(engine::format("Scale :e %f", c.scalePixels)));
    // One such line is logged in either case and a second accompanies the store. The "Scale :e"
    // line does not count here, as its "e" stands where this text has a space.
    EXPECT_EQ(log().count(engine::format("Scale : %f", c.s)), c.writes ? 2 : 1);
}

// "98" is the value that gives exactly 1.0, so nothing is stored; "99" and "100" stretch the scene
// slightly past full height. " +0" and "90px" show that leading space, a plus sign and trailing
// text are accepted.
INSTANTIATE_TEST_SUITE_P(ScaleMyView, BannerSqueeze,
                         ::testing::Values(Squeeze{"90", 91, 0.92f, true}, Squeeze{"98", 99, 1.0f, false},
                                           Squeeze{"99", 100, 1.01f, true}, Squeeze{" +0", 1, 0.02f, true},
                                           Squeeze{"100", 101, 1.02f, true}, Squeeze{"90px", 91, 0.92f, true}),
                         [](const auto& i) { return casenames::caseName("Text", i.param.text); });

TEST_F(ScreenFittingTest, NinetyEightLeavesTheSceneExactlyAtFullHeight) {
    boot();
    ScaleMyView("98");
    // Compared exactly and without waiting: no action may have been started, not even one that
    // ends at 1.0.
    EXPECT_EQ(scene()->getScaleY(), 1.0f);
    EXPECT_EQ(scene()->numberOfRunningActions(), 0u);
}

TEST_F(ScreenFittingTest, TheSameValueTwiceChangesNothingTheSecondTime) {
    boot();
    ScaleMyView("90");
    wait(0.5);
    int flushes = defaults().flushCount();
    ScaleMyView("90");
    wait(0.5);
    EXPECT_FLOAT_EQ(scene()->getScaleY(), 0.92f);
    EXPECT_EQ(defaults().flushCount(), flushes);
    // The value is logged both times, so the comparison that skips the second squeeze comes after
    // the logging.
    EXPECT_EQ(log().count("90 View Scale"), 2);
}

TEST_F(ScreenFittingTest, TheSqueezeTakesHalfASecondAndARepeatMidWayStartsAnother) {
    boot();
    ScaleMyView("90");
    wait(0.25);
    float midway = scene()->getScaleY();
    EXPECT_GT(midway, 0.92f);
    EXPECT_LT(midway, 1.0f);
    int flushes = defaults().flushCount();
    ScaleMyView("90");
    // The comparison uses the scale the scene has at that moment, not the last value requested.
    EXPECT_EQ(defaults().flushCount(), flushes + 1) << "not yet at 0.92, so it is applied again";
    wait(0.5);
    EXPECT_FLOAT_EQ(scene()->getScaleY(), 0.92f);
}

class IgnoredBannerText : public ScreenFittingTest, public ::testing::WithParamInterface<const char*> {};

// A text that is not a banner value from 0 to 100 would squeeze the scene
// to nothing (or blow it up); it is ignored and logged.
TEST_P(IgnoredBannerText, LeavesTheSceneAlone) {
    boot();
    ScaleMyView(GetParam());
    wait(0.5);
    // 100 is the value of a fresh process, so the rejected text never reached ScalePixels.
    EXPECT_FLOAT_EQ(ScalePixels, 100.0f);
    EXPECT_EQ(scene()->getScaleY(), 1.0f);
    EXPECT_FALSE(log().contains("View Scale"));
    // This prefix matches both the "Scale : " and the "Scale :e" lines.
    EXPECT_FALSE(log().contains("Scale :"));
    EXPECT_TRUE(log().contains(engine::format("ScaleMyView: ignored \"%s\"", GetParam())));
}

// Covers texts without a number, numbers on both sides of 0 to 100, and one too large even for 64
// bits, which must be refused and not wrap into the range.
INSTANTIATE_TEST_SUITE_P(ScaleMyView, IgnoredBannerText,
                         ::testing::Values("", "abc", "-5", "1000", " ", "+", "99999999999999999999"),
                         [](const auto& i) { return casenames::caseName("Text", i.param); });

TEST_F(ScreenFittingTest, BannerAtTheBottomKeepsTheTopEdge) {
    boot();
    // Set after boot, because start-up puts this flag back to false.
    defaults().setBoolForKey("Ad_Gravity_Bottom", true);
    ScaleMyView("90");
    wait(0.5);
    // With the anchor at the top, the scene shrinks upwards and frees the strip at the bottom.
    EXPECT_EQ(scene()->getAnchorPoint(), (engine::Vec2{0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(scene()->getScaleY(), 0.92f);
    EXPECT_FALSE(log().contains("Scale :e"));
}

TEST_F(ScreenFittingTest, TheNextSceneIsShownUnsqueezed) {
    boot();
    ScaleMyView("90");
    wait(0.5);
    director().replaceScene(engine::Scene::create());
    step();
    // The scale belongs to the scene object, so a new scene starts at full height although
    // ScalePixels stays 91.
    EXPECT_EQ(scene()->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(ScalePixels, 91.0f) << "the value is kept for the process";
}

// The parser returns the bare number without the added one. It skips leading spaces and stops at
// the first character after the digits, but letters in front of them give no value. "101" is the
// first number above the range.
TEST(BannerValue, ParsesLikeTheHostSendsIt) {
    using HostBanner::parseBannerValue;
    EXPECT_EQ(parseBannerValue("90"), 90);
    EXPECT_EQ(parseBannerValue("  7"), 7);
    EXPECT_EQ(parseBannerValue("-0"), 0);
    EXPECT_EQ(parseBannerValue("12abc"), 12);
    EXPECT_EQ(parseBannerValue("abc12"), std::nullopt);
    EXPECT_EQ(parseBannerValue("101"), std::nullopt);
}
