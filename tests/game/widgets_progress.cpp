// QorProgressTimerMulti and QorProgressBar: the states, their bands and
// the percentage rule.
#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "tests/game/widgets_stage.h"
#include "toolkit/QorProgressTimerMulti.h"

namespace {

// Shared ground for the progress tests. The stage is a member and so exists before SetUp, which
// points the resource root at the build's Resources folder where the picture names are looked up.
class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::instance().setResourceRoot(AD_BINARY_DIR "/Resources"); }
    // Returns the sprite the state itself holds, to compare by address with the one on show. A
    // state number out of range throws from at().
    engine::Sprite* picture(QorProgressTimerMulti* t, int state) { return t->fetchStates().at(state)->picture.get(); }
    widgets_test::Stage stage;
};

TEST_F(ProgressTest, FirstStateShowsACopyAtFullOpacity) {
    QorProgressTimerMulti* t = QorProgressTimerMulti::create();
    EXPECT_EQ(t->fetchCurrentState(), -1);
    EXPECT_FLOAT_EQ(t->fetchCurrentLow(), -1);
    // 256 + 100 = 356, and 356 mod 256 = 100, the opacity given to the state's own picture. The
    // sprite on show is a separate copy at 255, so its address differs from the state's.
    t->addState(0, 40, "alert_button1.png", 256 + 100);
    EXPECT_EQ(t->fetchCurrentState(), 0);
    EXPECT_FLOAT_EQ(t->fetchCurrentLow(), 0);
    EXPECT_FLOAT_EQ(t->fetchCurrentHigh(), 40);
    ASSERT_NE(t->getSprite(), nullptr);
    EXPECT_NE(t->getSprite(), picture(t, 0));
    EXPECT_EQ(t->getSprite()->getOpacity(), 255);
    EXPECT_EQ(picture(t, 0)->getOpacity(), 100) << "low 8 bits of the opacity";
    EXPECT_GT(t->getContentSize().width, 0);
}

// Three states: 0..40, 30..70 (overlapping), 71..100.
struct BandCase {
    const char* name;
    std::vector<float> percentages;  // applied in order
    int state;                       // current state after them
    int shown;                       // state whose picture shows; -1: the first copy
};

// Runs each list of percentages through three states and compares sprites by address, which tells
// the first copy from state 0's own picture although both show the same image.
class ProgressBands : public ProgressTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(ProgressBands, PicksThePictureByBand) {
    const BandCase& c = GetParam();
    QorProgressTimerMulti* t = QorProgressTimerMulti::create();
    t->addState(0, 40, "alert_button1.png");
    // Taken while state 0 is the only one: adding the later states must not replace this copy, as
    // the cases with shown = -1 check.
    engine::Sprite* firstCopy = t->getSprite();
    t->addState(30, 70, "alert_body.png");
    t->addState(71, 100, "alertbg.png");
    for (float p : c.percentages) t->setPercentage(p);
    EXPECT_EQ(t->fetchCurrentState(), c.state);
    EXPECT_EQ(t->getSprite(), c.shown < 0 ? firstCopy : picture(t, c.shown));
    // The stored value is the last one, limited to 0..100. Each case needs at least one
    // percentage, since back() of an empty vector is undefined.
    EXPECT_FLOAT_EQ(t->getPercentage(), std::min(100.0f, std::max(0.0f, c.percentages.back())));
}

// The current band is tried first, so 35 after 50 stays in state 1. From outside, the last
// matching band wins: 35 after 80 fits 0..40 and 30..70 and gives state 1. The band is chosen by
// the value as given: 150 fits none and state 1 stays, although the stored percentage becomes 100,
// which would fit 71..100.
INSTANTIATE_TEST_SUITE_P(Bands, ProgressBands,
                         ::testing::Values(BandCase{"InsideTheCurrentBandKeepsThePicture", {35}, 0, -1},
                                           BandCase{"UpperEndIncluded", {40}, 0, -1},
                                           BandCase{"IntoTheNextBand", {50}, 1, 1},
                                           BandCase{"IntoTheLastBand", {71}, 2, 2},
                                           BandCase{"OverlapFromOutsideTakesTheLaterState", {80, 35}, 1, 1},
                                           BandCase{"OverlapInsideTheCurrentBandKeepsIt", {50, 35}, 1, 1},
                                           BandCase{"BackToTheFirstState", {80, 10}, 0, 0},
                                           BandCase{"GapBetweenBandsKeepsThePicture", {80, 70.5f}, 2, 2},
                                           BandCase{"OutOfEveryBandKeepsThePicture", {50, 150}, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no states the current state stays -1 and there is no sprite, but the percentage is still
// stored, and drawing the timer must cope with the missing sprite.
TEST_F(ProgressTest, WithoutStatesShowsNothingButTakesThePercentage) {
    QorProgressTimerMulti* t = QorProgressTimerMulti::create();
    t->setPercentage(42);
    EXPECT_EQ(t->getSprite(), nullptr);
    EXPECT_EQ(t->fetchCurrentState(), -1);
    EXPECT_FLOAT_EQ(t->getPercentage(), 42);
    stage.scene->addChild(t);
    stage.run(1.0 / 60);  // draws nothing, without a picture
}

TEST_F(ProgressTest, ProgressBarIsAVerticalBarOwnedByTheCaller) {
    engine::RefPtr<QorProgressTimerMulti> bar =
        QorProgressBar::addProgressBar("alert_button1.png", 0, 100, 30, {120, 400});
    // Releases whatever the pool still holds, so the count below shows the caller's reference
    // alone. Without the drain a pending release could hide in it.
    engine::AutoreleasePool::instance().drain();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->refCount(), 1) << "held by the caller alone";
    EXPECT_EQ(bar->getType(), engine::ProgressTimerType::Bar);
    EXPECT_FLOAT_EQ(bar->getRotation(), 90);
    EXPECT_EQ(bar->getBarChangeRate(), (engine::Vec2{1, 0}));
    EXPECT_EQ(bar->getMidpoint(), (engine::Vec2{1, 1}));
    EXPECT_EQ(bar->getPosition(), (engine::Vec2{120, 400}));
    EXPECT_FLOAT_EQ(bar->getPercentage(), 30);
    EXPECT_EQ(bar->fetchStates().size(), 1u);
    // A rate of (1, 0) from midpoint (1, 1): the bar shows the right 30 %
    // of its picture's width (the top once rotated), its whole height.
    engine::Rect shown = bar->barRect();
    // The rectangle is in fractions of the picture: at 30 % it runs from 1 - 0.3 = 0.7 to 1 in x.
    // The rate's y of 0 keeps the height at 1 whatever the percentage.
    EXPECT_NEAR(shown.minX(), 0.7f, 1e-5);
    EXPECT_NEAR(shown.size.width, 0.3f, 1e-5);
    EXPECT_NEAR(shown.size.height, 1.0f, 1e-5);
}

}  // namespace
