// The patient's figure and eyes in phase 1: the logs of the build, where
// the eyes sit, the looks, the blink and the double tap.
#include "phase1_fixture.h"
#include "tests/CaseNames.h"

using gametest::Phase1Test;
using namespace figure;

namespace {
class Patients : public Phase1Test, public ::testing::WithParamInterface<int> {};
}  // namespace

TEST_P(Patients, BuildLogsAndEyesInPlace) {
    const int p = GetParam();
    boot();
    // Cleared before the scene is built, so the lines checked below come from this build. The
    // fixture's start() would not do here, because it clears the log after the build.
    log().clear();
    select_char = p;
    director().replaceScene(HelloWorld::scene());
    step();
    hw = runningLayer<HelloWorld>();
    ASSERT_NE(hw, nullptr);
    EXPECT_TRUE(log().contains("SCREEN SIZE width:768.000000, height:1024.000000"));
    EXPECT_TRUE(log().contains("character lasyer x:0.000000, y:0.000000"));
    EXPECT_TRUE(log().contains(engine::format("Character No: %d", p)));
    for (int i = 0; i < kEyePictureCount; ++i) {
        const auto picture = static_cast<EyePicture>(i);
        // The comparison relies on the enum's order: the pictures before LeftSquint are visible at
        // the start, and those from LeftSquint on are hidden.
        EXPECT_EQ(hw->eye(picture)->isVisible(), picture < LeftSquint) << i;
        if (picture == LeftPupil || picture == RightPupil) continue;  // the look-around may move them
        EXPECT_TRUE(near(hw->eye(picture)->getPosition(), eyePoint(p, picture, Variant::PhaseOne))) << i;
    }
    // Every look ends on its target after 0.5 s.
    for (Look look : {Look::Left, Look::Right, Look::Rest}) {
        // Rest comes last in the list, so the pupils have to travel back from the right-hand look
        // and cannot pass by never having moved.
        if (look == Look::Left) hw->func_EyeLeft();
        if (look == Look::Right) hw->func_EyeRight();
        if (look == Look::Rest) hw->func_EyeOriginal();
        wait(0.5);
        const PupilPair to = lookTarget(p, look, Variant::PhaseOne);
        EXPECT_TRUE(near(hw->eye(LeftPupil)->getPosition(), ScreenFitting::refPoint(to.left.X, to.left.Y)));
        EXPECT_TRUE(near(hw->eye(RightPupil)->getPosition(), ScreenFitting::refPoint(to.right.X, to.right.Y)));
    }
}

INSTANTIATE_TEST_SUITE_P(Phase1, Patients, ::testing::Values(1, 2, 3, 4),
                         [](const auto& i) { return casenames::caseName("Patient", i.param); });

TEST_F(Phase1Test, ClosedEyelidsTakeTheirHeightFromTheWindowWidth) {
    start(1);
    // On the 768 by 1024 window this is 745.5 points. Scaled by the window's height, as other Y
    // values are, 994 would give about 1325, above the top edge.
    EXPECT_FLOAT_EQ(hw->eye(LeftClosed)->getPositionY(), 768.0f * 994.0f / 1024.0f);
    EXPECT_FLOAT_EQ(hw->eye(LeftClosed)->getRotation(), 5);
    EXPECT_FLOAT_EQ(hw->eye(LeftClosed)->getScaleX(), ScreenFitting::pictureScale(1.07));
}

TEST_F(Phase1Test, TheElephantsRestLookIsLogged) {
    start(2);
    hw->func_EyeOriginal();
    EXPECT_TRUE(log().contains("CHARCTER 2 EYE ORIGINAL"));
}

TEST_F(Phase1Test, ABlinkEndsOnTheOpenEyelid) {
    start(1);
    auto* lid = hw->eye(LeftNormal);
    // The lid's picture is recognised by its texture pointer, which relies on addImage giving the
    // same texture for the same file each time.
    engine::Texture2D* open = engine::TextureCache::instance().addImage("Char1_L_Side_Normal1.png");
    hw->func_char1_eye_blink_animation();
    wait(0.5);
    EXPECT_NE(lid->getTexture(), open) << "half way the eye is shut";
    // Brings the total to 1.05 s, just past the end of the blink.
    wait(0.55);
    EXPECT_EQ(lid->getTexture(), open);
}

TEST_F(Phase1Test, ADoubleTapShutsTheFrogsEyesForHalfASecond) {
    start(3);
    hw->xtDoubleTapGesture({0, 0});
    EXPECT_TRUE(hw->eye(LeftClosed)->isVisible());
    EXPECT_FALSE(hw->eye(LeftNormal)->isVisible());
    // The two waits bracket the half second: still shut after 0.45 s, open again after 0.55 s.
    wait(0.45);
    EXPECT_TRUE(hw->eye(RightClosed)->isVisible());
    wait(0.1);
    EXPECT_FALSE(hw->eye(RightClosed)->isVisible());
    EXPECT_TRUE(hw->eye(LeftNormal)->isVisible());
}

TEST_F(Phase1Test, ThePupilsFollowTheFinger) {
    startOpen(1);
    down(900, 700);
    move(900, 700);
    const engine::Vec2 rest = hw->pupilRest(true);
    const engine::Vec2 finger = ScreenFitting::refPoint(900, 700);
    // A pupil goes 4% of the way from its rest place to the finger, both in window points. The
    // finger is at about (675, 933) here, and a finger 100 points from the rest place shifts the
    // pupil by 4.
    EXPECT_TRUE(near(hw->eye(LeftPupil)->getPosition(), rest + (finger - rest) * 0.04f, 0.01f));
}
