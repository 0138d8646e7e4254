// Phase 2's spray, water and dryer: their steps, guards and sounds.
#include "phase2_fixture.h"

using gametest::Phase2Test;
using namespace tongue;

namespace {

// The finger that puts the water probe (150 to the left of the finger) on
// the tongue target, and the dryer's (100 to the left) on the puddle.
engine::Vec2 waterOnTongue(Tongue_View* tv) {
    // The finger is the target's place less the offset: for a target at (552, 250) it goes to
    // (702, 250).
    return Phase2Test::fingerFor(tv->tongueTargetPicture(), {-150, 0});
}
engine::Vec2 dryerOnPuddle(Tongue_View* tv) {
    // Reads the puddle where it is now, so call it only once the slide has ended; a wet puddle at
    // (462, 250) gives the finger (562, 250).
    return Phase2Test::fingerFor(tv->puddle(), {-100, 0});
}

// All in reference units: where the puddle rests when wet and when dried, and where the star burst
// appears.
struct WetCase {
    int patient;
    engine::Vec2 wet, dry, stars;
};
class WetAndDry : public Phase2Test, public ::testing::WithParamInterface<WetCase> {};

}  // namespace

TEST_P(WetAndDry, TheWaterWetsTheTongueAndTheDryerDriesIt) {
    const WetCase& c = GetParam();
    startOpen(c.patient);
    const float k = ScreenFitting::pictureScale();
    pickUp(Water);
    const engine::Vec2 pour = waterOnTongue(tv);
    moves(pour, 3);
    EXPECT_EQ(logged("water spray touched pixel 3"), 3) << "one line per move in contact";
    EXPECT_EQ(tv->puddleFlag(), 1);
    // Still five times the picture scale after three moves in contact, so the growth is set and
    // not multiplied each time.
    EXPECT_NEAR(tv->tongueTargetPicture()->getScale(), k * 5, 1e-4);
    // Long enough for the frog too, whose puddle waits 1 s before its 1 s slide.
    wait(2.6);
    EXPECT_TRUE(near(ref(tv->puddle()), c.wet)) << "on the tongue";
    EXPECT_NEAR(tv->puddle()->getScale(), k, 1e-4);
    up(pour.x, pour.y);
    // Lets the water go back to its slot before the next tool is taken.
    wait(1.0);

    pickUp(Dryer);
    const engine::Vec2 blow = dryerOnPuddle(tv);
    // Counted with the dryer already in hand, so the only change expected below is the star burst.
    const int bursts = particles();
    move(blow.x, blow.y);
    EXPECT_EQ(tv->puddleFlag(), 0);
    wait(1.6);
    EXPECT_TRUE(near(ref(tv->puddle()), c.dry));
    EXPECT_NEAR(tv->puddle()->getScale(), k * 0.5, 1e-4);
    EXPECT_EQ(particles(), bursts + 1) << "the star burst of a dried tongue";
    // The spray's particle may be among the children as well, so one particle at the expected
    // place is enough.
    bool atStars = false;
    for (engine::Node* child : tv->getChildren())
        if (auto* p = dynamic_cast<QorParticle*>(child)) atStars = atStars || near(ref(p), c.stars);
    EXPECT_TRUE(atStars);

    // Over a dry tongue the dryer only blows.
    move(blow.x, blow.y);
    // With the 1.6 s before, this outlasts the first burst, so the count falls back to its start
    // unless the second move made another.
    wait(2.0);
    EXPECT_EQ(particles(), bursts) << "no second burst; the first has finished and left";
    up(blow.x, blow.y);
}

INSTANTIATE_TEST_SUITE_P(Phase2, WetAndDry,
                         ::testing::Values(WetCase{1, {462, 250}, {437, 215}, {550, 250}},
                                           WetCase{2, {462, 250}, {437, 215}, {550, 250}},
                                           WetCase{3, {462, 330}, {437, 310}, {550, 300}},
                                           WetCase{4, {462, 250}, {437, 215}, {550, 250}}),
                         [](const auto& info) { return "Patient" + std::to_string(info.param.patient); });

TEST_F(Phase2Test, TheFrogsWaterPickUpLaysThePuddleOnlyOnADryTongue) {
    startOpen(3);
    pickUp(Water);
    EXPECT_TRUE(near(ref(tv->puddle()), {437, 310}));
    const engine::Vec2 pour = waterOnTongue(tv);
    move(pour.x, pour.y);
    up(pour.x, pour.y);
    // The frog's slide ends 2 s after the contact; the dryer is not used, so the tongue is still
    // wet at the next pick-up.
    wait(3.0);
    ASSERT_TRUE(near(ref(tv->puddle()), {462, 330}));
    pickUp(Water);
    EXPECT_TRUE(near(ref(tv->puddle()), {462, 330})) << "a wet puddle stays on the tongue";
}

TEST_F(Phase2Test, TheWaterIgnoresMovesAboveY650OrLeftOfTheGuard) {
    startOpen(1);
    pickUp(Water);
    const engine::Vec2 pour = waterOnTongue(tv);
    move(pour.x, pour.y);
    const engine::Vec2 held = tv->toolPicture(Water)->getPosition();
    const engine::Vec2 face = tv->faceLayer()->getPosition();
    // Drops the line from the contact above, so the zero below counts only the moves outside the
    // limits.
    log().clear();
    // y above 650, then x left of H·250/768 points (444.4 units on this window).
    for (engine::Vec2 out : {engine::Vec2{pour.x, 651}, engine::Vec2{440, 300}}) {
        move(out.x, out.y);
        EXPECT_EQ(tv->toolPicture(Water)->getPosition(), held) << out.x << "," << out.y;
    }
    EXPECT_EQ(logged("water spray touched pixel 3"), 0);
    EXPECT_EQ(tv->faceLayer()->getPosition(), face);
    // 450 lies just right of the 444.4 limit, as 440 above lay just left of it.
    move(450, 300);
    EXPECT_NE(tv->toolPicture(Water)->getPosition(), held) << "inside the guard it follows again";
}

TEST_F(Phase2Test, TheDryerWorksOnlyBelowY450) {
    startOpen(1);
    pickUp(Water);
    const engine::Vec2 pour = waterOnTongue(tv);
    move(pour.x, pour.y);
    up(pour.x, pour.y);
    // The puddle has to finish its slide, or the finger worked out below would aim at a place it
    // is leaving.
    wait(2.0);
    pickUp(Dryer);
    engine::Vec2 blow = dryerOnPuddle(tv);
    // Same X as the working place, one unit above the limit: the flag has to stay set.
    move(blow.x, 451);
    const engine::Vec2 held = tv->toolPicture(Dryer)->getPosition();
    EXPECT_EQ(tv->puddleFlag(), 1);
    move(blow.x, blow.y);
    EXPECT_EQ(tv->puddleFlag(), 0);
    EXPECT_NE(tv->toolPicture(Dryer)->getPosition(), held);
}

TEST_F(Phase2Test, TheSprayMistNotTheCanTurnsAnInjuryWhite) {
    startOpen(1);
    pickUp(Spray);
    // The can right on injury 2, its mist far to the right of it.
    const engine::Vec2 can = ref(tv->redInjury(2));
    move(can.x, can.y);
    EXPECT_FALSE(tv->sprayedWhite(2));
    EXPECT_TRUE(shows(tv->redInjury(2), "red_injury2.png"));
    // At the built layout injury 1 is at (300, 460), so the finger goes to (160, 380) and the
    // mist's picture to (263, 464). The mist need not be centred on the injury to whiten it.
    const engine::Vec2 mist = fingerFor(tv->redInjury(1), {140, 80});
    move(mist.x, mist.y);
    EXPECT_TRUE(shows(tv->redInjury(1), "white_injury1.png"));
    EXPECT_TRUE(tv->sprayedWhite(1));
    EXPECT_TRUE(near(ref(tv->sprayMist()), {mist.x + 103, mist.y + 84}));
}

TEST_F(Phase2Test, ReleasingTheSprayStopsEveryEffectAndParksItsParticle) {
    startOpen(2);
    pickUp(Spray);
    move(600, 300);
    EXPECT_EQ(recorded("playEffect Spray.acc loop"), 2) << "the pick-up's loop and the first move's";
    move(610, 300);
    EXPECT_EQ(recorded("playEffect Spray.acc loop"), 2);
    up(610, 300);
    // The release stops all effects at once rather than the spray's own loops, which is why the
    // germs' crawl falls silent as well.
    EXPECT_EQ(recorded("stopAllEffects"), 1);
    EXPECT_NE(audio().effectState(tv->germSound()), engine::SoundState::Playing) << "the crawl ends with it";
    EXPECT_FALSE(tv->sprayParticle()->isVisible());
    EXPECT_FALSE(tv->sprayParticle()->isActive());
    EXPECT_TRUE(offScreen(tv->sprayParticle()));
    // The particle is parked in the release itself; the mist and the slot are checked after the
    // restore has had time to run.
    wait(0.5);
    EXPECT_TRUE(offScreen(tv->sprayMist()));
    EXPECT_EQ(tv->slotInUse(Spray), 0);
}

TEST_F(Phase2Test, ATapOnAToolButtonWithNoMoveYetIsRestoredOnTheNextFrame) {
    startOpen(4);
    // The zero delay is what makes the restore come on the very next frame, so it is checked
    // first.
    ASSERT_EQ(tv->returnDelay(), 0);
    down(620, 60);  // the water
    // On this window 300 points across are 400 units and 100 points up are 75, so the picture
    // lands at (1020, -15).
    EXPECT_TRUE(near(ref(tv->toolPicture(Water)), {620 + 300 * 1024.0f / 768, 60 - 100 * 768.0f / 1024}))
        << "the pick-up adds (300, -100) points to the slot";
    step();
    up(620, 60);
    // Touches are off between the release and the restore, so no other tool can be taken in that
    // gap.
    EXPECT_FALSE(tv->isTouchEnabled());
    step();
    EXPECT_EQ(tv->slotInUse(Water), 0);
    EXPECT_TRUE(tv->isTouchEnabled());
    EXPECT_TRUE(showsItem(tv->slotItem(Water), "water_btn.png"));
    EXPECT_EQ(recorded("playEffect Shower.m4a loop"), 1) << "one copy without a move";
}

namespace {
class Leaving : public Phase2Test, public ::testing::WithParamInterface<bool> {};
}  // namespace

// The ice is picked up and released first so that a paused loop exists; leaving must end that one
// as well as the crawl that is still playing.
TEST_P(Leaving, StopsTheCrawlAndTheIceLoopByTheirIds) {
    startOpen(1);
    pickUp(Ice);
    up(300, 60);
    wait(0.1);
    // Both ids are read before leaving, so the checks below ask about these very sounds.
    const unsigned crawl = tv->germSound(), ice = tv->iceSound();
    ASSERT_EQ(audio().effectState(crawl), engine::SoundState::Playing);
    ASSERT_EQ(audio().effectState(ice), engine::SoundState::Paused);
    if (GetParam())
        tv->func_Next_Phase();
    else
        tv->func_Menu_Action();
    EXPECT_EQ(audio().effectState(crawl), engine::SoundState::Stopped) << "stopped, not paused";
    EXPECT_EQ(audio().effectState(ice), engine::SoundState::Stopped);
}

INSTANTIATE_TEST_SUITE_P(Phase2, Leaving, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ByNext" : "ByMenu"; });
