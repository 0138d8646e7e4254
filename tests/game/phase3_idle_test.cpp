// Phase 3's idle motion and the patient following the finger: the layers
// hop, the tongue swings, a free drag leans the face and the tongue, a tool
// in hand does not, and every lift brings them home.
#include "phase3_fixture.h"

using gametest::Phase3Test;
using namespace tongue_cleaning;
using ScreenFitting::refPoint;

TEST_F(Phase3Test, TheLayersHopAndTheTongueSwingsFromTheBuild) {
    start(1);  // 2 s after the build
    EXPECT_EQ(tc->bodyLayer()->numberOfRunningActions(), 1u);
    EXPECT_EQ(tc->faceLayer()->numberOfRunningActions(), 1u);
    EXPECT_EQ(tc->tongueLayer()->numberOfRunningActions(), 2u);
    EXPECT_NEAR(tc->tongueLayer()->getRotation(), 5, 0.2) << "5 degrees in 2 s";
    wait(2.0);
    EXPECT_NEAR(tc->tongueLayer()->getRotation(), -5, 0.2) << "then -5 in 2 s";
    // A hop is 3 s of two jumps: the layers are back at rest after each.
    EXPECT_NEAR(tc->bodyLayer()->getPositionX(), 0, 1e-3);
}

TEST_F(Phase3Test, AFreeDragLeansTheFaceAndTongueAndThePupilsFollow) {
    start(1);
    down(612, 385);
    move(612, 385);
    // The finger at (459, 513.3) points; the rest point (0, -15) units is
    // (0, -20) points; 0.02 of the way.
    const engine::Vec2 lean{0.02f * 459.0f, -20.0f + 0.02f * 533.333f};
    EXPECT_TRUE(near(tc->faceLayer()->getPosition(), lean, 0.01f));
    EXPECT_TRUE(near(tc->tongueLayer()->getPosition(), lean, 0.01f));
    // The hippo's left pupil rests at (462, 560) units: (346.5, 746.7) points.
    const engine::Vec2 pupil{346.5f + 0.04f * (459.0f - 346.5f), 746.667f + 0.04f * (513.333f - 746.667f)};
    EXPECT_TRUE(near(tc->eye(figure::LeftPupil)->getPosition(), pupil, 0.01f));

    up(612, 385);
    EXPECT_TRUE(near(tc->faceLayer()->getPosition(), {0, 0}));
    EXPECT_TRUE(near(tc->tongueLayer()->getPosition(), {0, 0}));
    EXPECT_EQ(tc->faceLayer()->numberOfRunningActions(), 1u) << "its hop afresh";
    EXPECT_EQ(tc->tongueLayer()->numberOfRunningActions(), 2u) << "hop and swing afresh, never piled up";
    const float from = tc->tongueLayer()->getRotation();
    wait(2.7);
    EXPECT_NEAR(tc->tongueLayer()->getRotation(), 5, 0.2) << "swinging from " << from << " to 5 in 2.7 s";
}

TEST_F(Phase3Test, WithAToolInHandTheFaceStaysButThePupilsFollow) {
    start(2);
    pickUp(Shock);
    EXPECT_FALSE(tc->faceFollowsFinger());
    const engine::Vec2 pupilBefore = tc->eye(figure::RightPupil)->getPosition();
    move(650, 300);
    EXPECT_NEAR(tc->faceLayer()->getPositionX(), 0, 1.0) << "no lean to the right";
    EXPECT_FALSE(near(tc->eye(figure::RightPupil)->getPosition(), pupilBefore));
    up(650, 300);
    EXPECT_TRUE(tc->faceFollowsFinger());
}
