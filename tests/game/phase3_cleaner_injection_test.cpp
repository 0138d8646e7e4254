// Phase 3's tongue cleaner and injection, for every patient: the dirt and
// its 51 scrubs, the injection's hit, its 3 s and the lift that must always
// end the tool's use.
#include "phase3_fixture.h"

using gametest::Phase3Test;
using namespace tongue_cleaning;
using ScreenFitting::refPoint;

namespace {

// Positions here are in reference units, a 1024 by 768 space. refPoint turns them into window
// points before they are compared with a node's position.
struct PatientCase {
    int patient;
    RefPoint tongue;         // the tongue picture and its dirt
    RefPoint injectionHint;  // where the needle goes
    const char* cry;         // the patient's sound when the needle goes in
};

// Patients 1, 2 and 4 share both spots. Only patient 3's lie higher, the tongue by 94 units and
// the hint by 85, so that row shows that the spots follow the patient.
const PatientCase kPatientCases[] = {
    {1, {312, 177}, {384, 312}, "playEffect Frog Hippo.m4a"},
    {2, {312, 177}, {384, 312}, "playEffect Girrafe Elephant Aauch.m4a"},
    {3, {312, 271}, {384, 397}, "playEffect Frog Hippo.m4a"},
    {4, {312, 177}, {384, 312}, "playEffect Girrafe Elephant Aauch.m4a"},
};

// Runs its tests once per row of kPatientCases. The helpers undo a tool's offset from the finger:
// for patient 1 the blade reaches the tongue at {312, 177} with the finger at {445.3, 139.5}, and
// the needle reaches {384, 312} with the finger at {384, 362}.
class EachPatient : public Phase3Test, public ::testing::WithParamInterface<PatientCase> {
public:
    // The cleaner's blade lies 100 window points left of the finger and 50
    // above it: 133.3 and 37.5 reference units.
    static RefPoint fingerForBlade(RefPoint at) { return {at.X + 100.0f * 1024 / 768, at.Y - 50.0f * 768 / 1024}; }
    // The needle's tip lies 50 reference units below the finger.
    static RefPoint fingerForNeedle(RefPoint at) { return {at.X, at.Y + 50}; }
};

}  // namespace

TEST_P(EachPatient, FiftyOneScrubsClearTheDirtWithOneBurst) {
    const PatientCase& c = GetParam();
    start(c.patient);
    pickUp(Cleaner);
    EXPECT_EQ(recorded("playEffect scrab.ogg loop"), 1);
    const RefPoint finger = fingerForBlade(c.tongue);
    const int bursts = particlesAtZ500();
    // The finger is sent to the same point each time, so a scrub counts per move event and not per
    // distance. Each takes 5 off the opacity: 250 after the first, 5 after the fiftieth.
    for (int i = 1; i <= 50; ++i) {
        move(finger.X, finger.Y);
        ASSERT_EQ(tc->dirt()->getOpacity(), 255 - 5 * i) << "move " << i;
    }
    EXPECT_EQ(particlesAtZ500(), bursts);
    // The 51st scrub takes the last 5, since 51 times 5 is 255, and only now may the burst appear.
    move(finger.X, finger.Y);
    EXPECT_EQ(tc->dirt()->getOpacity(), 0);
    // Asserted because the next lines take the layer's last child to be this burst.
    ASSERT_EQ(particlesAtZ500(), bursts + 1);
    const engine::Node* stars = tc->getChildren().back();
    EXPECT_TRUE(near(stars->getPosition(), refPoint(c.tongue.X, c.tongue.Y)));
    EXPECT_NEAR(stars->getScale(), 2.2 * 1.0416667, 1e-4);

    move(finger.X, finger.Y);
    EXPECT_EQ(tc->dirt()->getOpacity(), 0);
    EXPECT_EQ(particlesAtZ500(), bursts + 1) << "a 52nd scrub changes nothing";
}

TEST_P(EachPatient, TheNeedleInTheHintStartsTheInjectionOnceAndEndsItAtThreeSeconds) {
    const PatientCase& c = GetParam();
    start(c.patient);
    pickUp(Injection);
    QorImage* hint = tc->injectionHint();
    EXPECT_TRUE(near(hint->getPosition(), refPoint(c.injectionHint.X, c.injectionHint.Y)));
    EXPECT_FLOAT_EQ(hint->getRotation(), 120);
    EXPECT_FLOAT_EQ(tc->toolPicture(Injection)->getRotation(), 120);

    // A move far from the hint comes first, to show that the place starts the injection and not
    // just any move.
    move(700, 600);
    EXPECT_EQ(logged("INJECTION STATRED"), 0);
    const RefPoint finger = fingerForNeedle(c.injectionHint);
    move(finger.X, finger.Y);
    EXPECT_EQ(logged("INJECTION STATRED"), 1);
    EXPECT_EQ(recorded(c.cry), 1);
    EXPECT_FALSE(tc->isTouchEnabled());
    EXPECT_FALSE(hint->isVisible());
    EXPECT_TRUE(near(tc->toolPicture(Injection)->getPosition(), hint->getPosition()));

    // Touches are off: nothing moves the tool, nothing starts twice.
    move(600, 300);
    // Back on the starting spot: if this move still reached the layer, it could log a second
    // start.
    move(finger.X, finger.Y);
    up(finger.X, finger.Y);
    EXPECT_EQ(logged("INJECTION STATRED"), 1);
    EXPECT_TRUE(near(tc->toolPicture(Injection)->getPosition(), hint->getPosition()));

    const int stars = particlesAtZ500();
    // Steps are frames at 60 a second. The stars must come between frames 172 and 175 and the
    // restore between 178 and 181, so a small change of either delay fails here.
    step(172);  // 2.87 s
    EXPECT_EQ(particlesAtZ500(), stars);
    step(3);  // 2.92 s: the stars
    EXPECT_EQ(particlesAtZ500(), stars + 1);
    // This spot is the same for all four patients. It does not follow patient 3's higher hint.
    EXPECT_TRUE(near(tc->getChildren().back()->getPosition(), refPoint(484, 312)));
    EXPECT_EQ(recorded("stopAllEffects"), 1);
    step(3);  // 2.97 s: still in use
    EXPECT_EQ(tc->injectionActive(), 1);
    EXPECT_TRUE(shows(tc->slotItem(Injection), "empty_button.png"));
    EXPECT_FALSE(tc->slotMenu(Shock)->isEnabled());
    step(3);  // 3.02 s: back in the bag
    EXPECT_EQ(tc->injectionActive(), 0);
    EXPECT_TRUE(shows(tc->slotItem(Injection), "injection_btn.png"));
    EXPECT_TRUE(tc->slotMenu(Shock)->isEnabled());
    EXPECT_TRUE(tc->isTouchEnabled());
}

INSTANTIATE_TEST_SUITE_P(Phase3, EachPatient, ::testing::ValuesIn(kPatientCases),
                         [](const auto& info) { return "Patient" + std::to_string(info.param.patient); });

TEST_F(Phase3Test, ALiftWithoutAMoveAfterAnInjectionStillEndsTheToolsUse) {
    start(1);
    pickUp(Injection);
    // Patient 1's hint at {384, 312} plus the needle's 50 units, as fingerForNeedle would give.
    move(384, 362);
    ASSERT_EQ(logged("INJECTION STATRED"), 1);
    up(384, 362);
    wait(3.1);
    ASSERT_EQ(tc->injectionActive(), 0);
    EXPECT_TRUE(tc->faceFollowsFinger()) << "the lift never reached the layer; the restore lets the face lean again";

    // The same spot again, tapped with no move: the tool comes straight back.
    pickUp(Injection);
    step();
    // The lift is on the injection's own slot. Touches go off while the tool returns and must be
    // on again once its use has ended.
    up(460, 60);
    EXPECT_FALSE(tc->isTouchEnabled());
    wait(0.5);
    EXPECT_EQ(tc->injectionActive(), 0);
    EXPECT_TRUE(tc->isTouchEnabled());
    EXPECT_TRUE(tc->slotMenu(Shock)->isEnabled());
    // The log was not cleared in between, so a count of 1 means the second pick-up started no
    // injection.
    EXPECT_EQ(logged("INJECTION STATRED"), 1);

    // And the next tool works as usual.
    pickUp(Shock);
    step();
    up(620, 60);
    EXPECT_EQ(logged("SHOCK tag=1"), 1);
}

TEST_F(Phase3Test, AnInjectionLetGoBeforeTheSpotFliesBackAndTheHintFades) {
    start(2);
    pickUp(Injection);
    move(700, 600);
    up(700, 600);
    EXPECT_EQ(logged("INJECTION STATRED"), 0);
    EXPECT_FLOAT_EQ(tc->returnDelay(), 0.35f);
    // Just past the 0.35 s return. The tool is then parked far off the screen, while the hint gets
    // until 1.1 s after the lift to fade.
    wait(0.4);
    EXPECT_EQ(tc->injectionActive(), 0);
    EXPECT_EQ(tc->toolPicture(Injection)->getPositionX(), refPoint(10000, 10000).x);
    wait(0.7);
    EXPECT_EQ(tc->injectionHint()->getOpacity(), 0);
}

TEST_F(Phase3Test, ACleanerLetGoNearTheBagTakesTheLongerWayHome) {
    start(1);
    pickUp(Cleaner);
    move(200, 200);
    up(200, 200);
    EXPECT_FLOAT_EQ(tc->returnDelay(), 0.65f);
    EXPECT_EQ(recorded("stopAllEffects"), 1) << "the scrub stops";
    // 0.65 s is 39 frames. The checks fall at 38 and 40, one frame either side, so rounding on the
    // boundary frame does not matter.
    step(38);
    EXPECT_EQ(tc->cleanerActive(), 1);
    step(2);
    EXPECT_EQ(tc->cleanerActive(), 0);
    EXPECT_TRUE(shows(tc->slotItem(Cleaner), "toungueCleaner_btn.png"));
}

TEST_F(Phase3Test, ThePatientNeverBlinksAgainAfterTheCleaner) {
    start(3);
    QorImage* lid = tc->eye(figure::LeftNormal);
    bool blinked = false;
    // A blink shows as a running action on the lid. One must be seen within 200 frames, about 3.3
    // s, or the lack of blinks later would prove nothing.
    for (int i = 0; i < 200 && !blinked; ++i) {
        step();
        blinked = lid->numberOfRunningActions() > 0;
    }
    ASSERT_TRUE(blinked) << "the patient blinks before";

    pickUp(Cleaner);
    EXPECT_TRUE(tc->eye(figure::LeftSquint)->isVisible());
    step();
    up(300, 60);
    EXPECT_FALSE(tc->eye(figure::LeftSquint)->isVisible());
    EXPECT_FALSE(tc->eye(figure::RightSquint)->isVisible());
    wait(1.1);  // a blink that was running ends
    // Ten seconds, three times the span in which a blink had to show above, checked frame by frame
    // so that a short one is not missed.
    for (int i = 0; i < 600; ++i) {
        step();
        ASSERT_EQ(lid->numberOfRunningActions(), 0u) << "frame " << i;
    }
}

TEST_F(Phase3Test, TheJellyLineComesATenthOfASecondAfterATouchWhileTheCleanerIsHeld) {
    start(1);
    pickUp(Cleaner);
    // The finger is still down from pickUp, and that touch starts the count: 5 frames are 0.083 s,
    // 7 are 0.117 s, either side of the tenth.
    step(5);
    EXPECT_EQ(logged("jelly"), 0);
    step(2);
    EXPECT_EQ(logged("jelly"), 1);
}
