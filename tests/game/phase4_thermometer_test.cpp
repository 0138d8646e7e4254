// Phase 4's thermometer: the reading on the fixed spot, whoever the
// patient, and the stars at the wound.
#include "phase4_fixture.h"

using gametest::Phase4Test;
using gametest::Ref;
using namespace treatment;

namespace {

// The wound's place in reference units. It sets where the hint, the resting thermometer and the
// stars go, but not where the reading starts.
struct ReadingCase {
    int patient;
    Ref wound;
};
class Reading : public Phase4Test, public ::testing::WithParamInterface<ReadingCase> {};

}  // namespace

TEST_P(Reading, TheReadingStartsOnTheSameSpotForEveryPatient) {
    const ReadingCase& c = GetParam();
    startOpen(c.patient);
    pickUp(Thermometer);
    EXPECT_FLOAT_EQ(tt->toolPicture(Thermometer)->getRotation(), -70);
    // The hint stands 160 units right of the wound, so it moves with the patient: x is 262 + 160 =
    // 422 for all four, y is 295 for patient 3 and 200 for the rest.
    EXPECT_TRUE(near(tt->thermometerHint()->getPosition(), ref(c.wound.X + 160, c.wound.Y)));
    // Beside the wound is not the spot for the frog, whose wound lies 95
    // units above it.
    move(c.wound.X, c.wound.Y + 120);
    EXPECT_FALSE(tt->reading());
    // The spot stays at (300, 200) even for patient 3, whose wound is at y 295. A spot tied to the
    // wound would fail in that case.
    move(300, 200);
    ASSERT_TRUE(tt->reading());
    EXPECT_TRUE(near(tt->thermometerProbe()->getPosition(), ref(300, 200)));
    // Touch stays off from the start of the reading until the tool is back, so no other tool can
    // be picked up meanwhile.
    EXPECT_FALSE(tt->isTouchEnabled());
    EXPECT_EQ(recorded("playEffect Thermometer.ogg loop"), 1);
    EXPECT_GT(tt->thermometerHint()->getPositionX(), 768.0f);
    // The picture jumps to the hint's place while the hint itself leaves the window.
    EXPECT_TRUE(near(tt->toolPicture(Thermometer)->getPosition(), ref(c.wound.X + 160, c.wound.Y)));

    // A release during the reading changes nothing.
    up(300, 200);
    EXPECT_TRUE(near(tt->toolPicture(Thermometer)->getPosition(), ref(c.wound.X + 160, c.wound.Y)));
    // The two waits bracket the end of the reading: still running after 3.4 seconds, over by 3.55.
    // A change to the reading's length has to be matched here.
    wait(3.4);
    EXPECT_EQ(tt->slotInUse(Thermometer), 1);
    EXPECT_FALSE(tt->isTouchEnabled());
    EXPECT_TRUE(stars().empty());
    wait(0.15);
    ASSERT_EQ(stars().size(), 1u);
    // The stars appear at the wound, not at the spot where the reading was taken.
    EXPECT_TRUE(near(stars()[0]->getPosition(), ref(c.wound.X, c.wound.Y)));
    EXPECT_EQ(tt->slotInUse(Thermometer), 0);
    EXPECT_FALSE(tt->reading());
    EXPECT_TRUE(tt->isTouchEnabled());
    EXPECT_TRUE(tt->slotMenu(Laser)->isEnabled());
    EXPECT_TRUE(shows(tt->slotItem(Thermometer), "thermometer_btn.png"));
    EXPECT_TRUE(loopingEffects().empty());
    wait(1.0);
    EXPECT_GT(tt->toolPicture(Thermometer)->getPositionX(), 768.0f) << "no late restore sends it anywhere";
}

INSTANTIATE_TEST_SUITE_P(Phase4, Reading,
                         ::testing::Values(ReadingCase{1, {262, 200}}, ReadingCase{2, {262, 200}},
                                           ReadingCase{3, {262, 295}}, ReadingCase{4, {262, 200}}),
                         [](const auto& info) { return "Patient" + std::to_string(info.param.patient); });

TEST_F(Phase4Test, AToolLetGoBeforeAnyMoveIsBackOnTheNextFrame) {
    startOpen(1);
    // With a delay of 0 the restore still waits for the next frame, so the slot is in use right
    // after the release and free one step later.
    ASSERT_EQ(tt->returnDelay(), 0);
    pickUp(Thermometer);
    step();
    up(620, 60);
    // Touch is already off in the frame of the release, which keeps a second pick-up from meeting
    // an unfinished restore.
    EXPECT_EQ(tt->slotInUse(Thermometer), 1);
    EXPECT_FALSE(tt->isTouchEnabled());
    step();
    EXPECT_EQ(tt->slotInUse(Thermometer), 0);
    EXPECT_TRUE(tt->isTouchEnabled());
    EXPECT_GT(tt->thermometerHint()->getPositionX(), 768.0f);
    EXPECT_TRUE(shows(tt->slotItem(Thermometer), "thermometer_btn.png"));
}

TEST_F(Phase4Test, LeavingDuringAReadingLeavesNoSoundPlaying) {
    startOpen(4);
    pickUp(Thermometer);
    move(300, 200);
    up(300, 200);
    ASSERT_TRUE(tt->reading());
    ASSERT_EQ(loopingEffects(), std::vector<std::string>{"Thermometer.ogg"});
    // Next answers although the reading has switched the scene's own touch off.
    tapNode(tt->nextButton()->getChildren().front());
    EXPECT_EQ(presented().size(), 1u);
    EXPECT_TRUE(loopingEffects().empty());
    // Four seconds go past the moment the reading would have ended, so anything it had left
    // scheduled would have started a sound by now.
    wait(4.0);
    EXPECT_TRUE(loopingEffects().empty());
}

namespace {
// name becomes the test's suffix, sound is the one loop expected while the tool is held, and menu
// chooses between leaving by Menu and by Next.
struct LeaveCase {
    const char* name;
    int tool;
    const char* sound;
    bool menu;
};
class LeaveWithToolHeld : public Phase4Test, public ::testing::WithParamInterface<LeaveCase> {};
}  // namespace

// A second finger on Next or Menu while a tool is held.
TEST_P(LeaveWithToolHeld, LeavingStopsTheToolsLoop) {
    const LeaveCase& c = GetParam();
    startOpen(1);
    pickUp(c.tool);
    move(600, 200);
    // The loop must be heard before leaving, or the empty list afterwards would prove nothing.
    ASSERT_EQ(loopingEffects(), std::vector<std::string>{c.sound});
    // The handlers are called directly because the test's finger is still down holding the tool.
    if (c.menu)
        tt->func_Menu_Action();
    else
        tt->func_Next_Phase();
    EXPECT_TRUE(loopingEffects().empty());
}

INSTANTIATE_TEST_SUITE_P(Phase4, LeaveWithToolHeld,
                         ::testing::Values(LeaveCase{"LaserNext", Laser, "Laser.ogg", false},
                                           LeaveCase{"LaserMenu", Laser, "Laser.ogg", true},
                                           LeaveCase{"FreshenerNext", Freshener, "Spray.acc", false},
                                           LeaveCase{"FreshenerMenu", Freshener, "Spray.acc", true}),
                         [](const auto& info) { return std::string(info.param.name); });
