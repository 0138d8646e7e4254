// Phase 4's plaster: laid on the wound it stays; a later tap on it opens
// the drawing view.
#include "phase4_fixture.h"

using gametest::Phase4Test;
using gametest::Ref;
using namespace treatment;

namespace {

// One row per patient. laidAt is in reference units, which ref() turns into window points. Patient
// 3's plaster lies 95 units higher than the others' (272 against 177) and is turned by 5.
struct PlasterCase {
    int patient;
    Ref laidAt;
    float rotation;
};
class LayPlaster : public Phase4Test, public ::testing::WithParamInterface<PlasterCase> {};

}  // namespace

TEST_P(LayPlaster, ThePlasterStaysOnTheWoundAndATapOpensTheView) {
    const PlasterCase& c = GetParam();
    startOpen(c.patient);
    pickUp(Plaster);
    EXPECT_EQ(logged("PLASTER TAG (plasterbtn action):1"), 1);
    // The plaster's probe sits 50 units left of the finger, so the offset brings the probe, and
    // not the fingertip, onto the wound.
    const engine::Vec2 onWound = fingerOn(tt->wound(), {-50, 0});
    moveTo(onWound);
    moveTo(onWound);
    // Two moves went to the same point, yet one line is logged: a plaster already laid is not laid
    // again.
    EXPECT_EQ(logged("PLASTER TAG (moved): 2"), 1);
    EXPECT_EQ(tt->plasterState(), 2);
    EXPECT_TRUE(tt->tonguePlaster()->isVisible());
    EXPECT_TRUE(near(tt->tonguePlaster()->getPosition(), ref(c.laidAt.X, c.laidAt.Y)));
    EXPECT_FLOAT_EQ(tt->tonguePlaster()->getRotation(), c.rotation);
    // The window is 768 points wide, so an x beyond that means the picture is parked out of sight.
    EXPECT_GT(tt->toolPicture(Plaster)->getPositionX(), 768.0f);
    EXPECT_FALSE(tt->slotItem(Plaster)->isEnabled());

    // The release takes the plaster from state 2 to state 3. Only a tap begun in state 3 may open
    // the view, which is why the log count is still 0 here.
    up(onWound.x, onWound.y);
    EXPECT_EQ(tt->plasterState(), 3);
    EXPECT_FALSE(tt->plasterView().designOpen()) << "the release that lays the plaster opens nothing";
    EXPECT_EQ(logged("Open menu falg:0"), 0);
    // A plaster that missed the wound is back in its slot within 0.4 seconds, so one second would
    // show a restore started by mistake.
    wait(1.0);
    EXPECT_EQ(tt->plasterState(), 3) << "no restore takes it away";
    for (int t = 1; t <= kTools; ++t) EXPECT_FALSE(tt->slotMenu(t)->isEnabled()) << t;
    EXPECT_TRUE(tt->nextButton()->isEnabled());

    tapPlaster();
    // The log texts are matched as they stand, odd spelling included; changing them in the game
    // breaks these counts.
    EXPECT_EQ(logged("Open menu falg:0"), 1);
    EXPECT_EQ(logged("scissor crop falg:0"), 1);
    EXPECT_EQ(logged("visible"), 1);
    EXPECT_TRUE(tt->plasterView().designOpen());
    EXPECT_FALSE(tt->nextButton()->isEnabled());
    EXPECT_FALSE(tt->menuButton()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Phase4, LayPlaster,
                         ::testing::Values(PlasterCase{1, {228, 177}, 0}, PlasterCase{2, {228, 177}, 0},
                                           PlasterCase{3, {228, 272}, 5}, PlasterCase{4, {228, 177}, 0}),
                         [](const auto& info) { return "Patient" + std::to_string(info.param.patient); });

TEST_F(Phase4Test, NextStillLeadsOnAfterThePlasterIsLaid) {
    startOpen(1);
    layPlaster();
    wait(0.5);
    // Earlier presentations are dropped so that the comparison sees only what the tap on Next
    // brings.
    presented().clear();
    tapNode(tt->nextButton()->getChildren().front());
    EXPECT_EQ(presented(), (std::vector<gametest::Presentation>{{"Phase5", QorTransitionSlideInRight, 1.0f}}));
}

TEST_F(Phase4Test, ATapAwayFromTheLaidPlasterOpensNothing) {
    startOpen(1);
    layPlaster();
    tap(800, 600);
    // Once the plaster is laid, a tap that misses it is logged as well. The line therefore does
    // not prove an opening; designOpen() does.
    EXPECT_EQ(logged("Open menu falg:0"), 1);
    EXPECT_FALSE(tt->plasterView().designOpen());
}

TEST_F(Phase4Test, ThePlasterLetGoAwayFromTheWoundFliesBack) {
    startOpen(1);
    pickUp(Plaster);
    move(700, 500);
    up(700, 500);
    // State 1 lasts through the flight back, and state 0 follows only when the tool has reached
    // its slot.
    EXPECT_EQ(tt->plasterState(), 1);
    wait(0.4);
    EXPECT_EQ(tt->plasterState(), 0);
    EXPECT_TRUE(shows(tt->slotItem(Plaster), "plaster_btn.png"));
    EXPECT_GT(tt->tonguePlaster()->getPositionX(), 768.0f);
    EXPECT_TRUE(tt->slotMenu(Plaster)->isEnabled());
}

TEST_F(Phase4Test, EveryReleaseLetsTheFaceAndTongueSettle) {
    startOpen(1);
    down(800, 600);
    move(800, 600);
    const engine::Vec2 home = ref(0, -15);
    const engine::Vec2 at = tt->touchPoint();
    // While a finger is down with no tool held, both layers lean 2% of the way from home to the
    // touch point: a finger 100 points from home shifts them by 2.
    const engine::Vec2 lean{home.x + 0.02f * (at.x - home.x), home.y + 0.02f * (at.y - home.y)};
    EXPECT_TRUE(near(tt->faceLayer()->getPosition(), lean));
    EXPECT_TRUE(near(tt->tongueLayer()->getPosition(), lean));
    up(800, 600);
    EXPECT_TRUE(near(tt->faceLayer()->getPosition(), {0, 0}));
    EXPECT_TRUE(near(tt->tongueLayer()->getPosition(), {0, 0}));
    // The exact counts matter: a release that added new actions without stopping the old ones
    // would raise them.
    EXPECT_EQ(tt->faceLayer()->numberOfRunningActions(), 1u);
    EXPECT_EQ(tt->tongueLayer()->numberOfRunningActions(), 2u) << "the swing and the jump, afresh";
    // A tool held: the face no longer follows the finger.
    pickUp(Freshener);
    move(700, 500);
    // The release started an action on this layer, hence a tolerance of 5 points instead of the
    // default.
    EXPECT_TRUE(near(tt->faceLayer()->getPosition(), {0, 0}, 5.0f));
    EXPECT_FALSE(tt->faceFollowsFinger());
}
