// Phase 1's scales that are a factor of k or of the window: each one must be
// the product formed in double precision, rounded once to float, so the
// expected values below are written with double factors and compared exactly.
#include "phase1_fixture.h"
#include "tests/CaseNames.h"

using gametest::Phase1Test;
using ScreenFitting::pictureScale;
using namespace figure;

namespace {

struct EyeScale {
    int patient;
    EyePicture picture;
    double factor;
    float rotation;
};

class EyeScales : public Phase1Test, public ::testing::WithParamInterface<EyeScale> {};

}  // namespace

TEST_P(EyeScales, EyePictureHasItsScaleAndRotation) {
    const EyeScale row = GetParam();
    start(row.patient);
    QorImage* image = hw->eye(row.picture);
    EXPECT_EQ(image->getScaleX(), pictureScale(row.factor));
    EXPECT_EQ(image->getScaleY(), pictureScale(row.factor));
    EXPECT_EQ(image->getRotation(), row.rotation);
}

INSTANTIATE_TEST_SUITE_P(Phase1, EyeScales,
                         ::testing::Values(EyeScale{1, LeftNormal, 1.01, 0}, EyeScale{1, RightNormal, 1.01, 0},
                                           EyeScale{1, RightSquint, 1, 0}, EyeScale{1, LeftClosed, 1.07, 5},
                                           EyeScale{1, RightClosed, 1.05, 0}, EyeScale{2, LeftNormal, 1, 0},
                                           EyeScale{2, LeftClosed, 1.07, -10}, EyeScale{2, RightClosed, 1.05, 0},
                                           EyeScale{3, RightNormal, 1.035, 0}, EyeScale{3, RightSquint, 1.025, 0},
                                           EyeScale{3, LeftClosed, 1, 0}, EyeScale{3, RightClosed, 1.01, 0},
                                           EyeScale{4, LeftClosed, 1.03, 0}, EyeScale{4, RightClosed, 1.03, 0},
                                           EyeScale{4, LeftWhite, 1, 0}),
                         [](const auto& i) {
                             return casenames::caseName("Patient", i.param.patient, "Eye",
                                                        static_cast<int>(i.param.picture));
                         });

TEST_F(Phase1Test, BubblesTakeTheirTableScaleWhenTheBrushIsPickedUp) {
    const double factors[teeth::kBubbles] = {0.5, 0.5, 0.6, 0.4, 0.7, 0.5, 0.4, 0.7, 0.5, 0.3, 0.7, 0.5,
                                             0.4, 0.6, 0.6, 0.5, 0.4, 0.6, 0.5, 0.6, 0.5, 0.7, 0.5};
    startOpen(1);
    pickUp(teeth::Brush);
    for (int b = 1; b <= teeth::kBubbles; ++b) {
        EXPECT_EQ(hw->bubble(b)->getScaleX(), pictureScale(factors[b - 1])) << b;
        EXPECT_EQ(hw->bubble(b)->getScaleY(), pictureScale(factors[b - 1])) << b;
    }
}

TEST_F(Phase1Test, TheDropsLastSwellsAreFractionsOfTheWindow) {
    start(1);
    const engine::Size w = engine::Director::instance().getWinSize();
    // 6 s wait, 2 s growth, four 0.2 s wobbles: held at W·1.1/1024, H·1.1/768
    // from 8.8 s to 9.0 s.
    wait(8.9);
    EXPECT_EQ(hw->drop()->getScaleX(), static_cast<float>(w.width * 1.1 / 1024.0));
    EXPECT_EQ(hw->drop()->getScaleY(), static_cast<float>(w.height * 1.1 / 768.0));
    // The turn ends at W/1024, H/768 after 9.4 s and rests there for the
    // next 6 s wait.
    wait(3.0);
    EXPECT_EQ(hw->drop()->getScaleX(), static_cast<float>(w.width / 1024.0));
    EXPECT_EQ(hw->drop()->getScaleY(), static_cast<float>(w.height / 768.0));
    // The second turn grows it to k again 8 s after it began.
    wait(5.6);
    EXPECT_EQ(hw->drop()->getScaleX(), pictureScale());
}
