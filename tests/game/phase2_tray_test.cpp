// Phase 2's bandage: fitting on an injury, the tray of designs, the choice,
// the close button and the loss ten seconds later.
#include "phase2_fixture.h"

using gametest::Phase2Test;
using namespace tongue;

namespace {

class Tray : public Phase2Test {
public:
    // The bandage laid on injury i; the finger stays down. The tray is open
    // and grown.
    void fit(int i) {
        pickUp(Bandage);
        const engine::Vec2 on = ref(tv->redInjury(i));
        move(on.x, on.y);
        last = on;
    }
    void tapDesign(int d) {
        const engine::Vec2 at = ref(tv->designPicture(d));
        down(at.x, at.y);
        step();
        up(at.x, at.y);
    }
    engine::Vec2 last;
};

struct TurnCase {
    int patient, injury;
    float rotation, lowered;
};
class FittedTurn : public Tray, public ::testing::WithParamInterface<TurnCase> {};

}  // namespace

TEST_F(Tray, TheBandageOnInjury1OpensTheTray) {
    startOpen(1);
    fit(1);
    EXPECT_EQ(tv->bandageState(), 2);
    EXPECT_EQ(tv->currentInjury(), 1);
    EXPECT_EQ(tv->bandaged(1), 1);
    EXPECT_TRUE(tv->fittedBandage(1)->isVisible());
    EXPECT_TRUE(offScreen(tv->redInjury(1)));
    EXPECT_EQ(recorded("playEffect BandaidAdd.ogg"), 1);
    EXPECT_TRUE(offScreen(tv->toolPicture(Bandage)));
    for (int t = 1; t <= 5; ++t) EXPECT_FALSE(tv->slotMenu(t)->isEnabled()) << t;
    EXPECT_FALSE(tv->nextButton()->isEnabled());
    EXPECT_FALSE(tv->menuButton()->isEnabled());
    EXPECT_FALSE(tv->bagMenu()->isEnabled());
    wait(0.6);
    EXPECT_TRUE(near(ref(tv->trayOverlay()), {512, 384}));
    EXPECT_TRUE(near(ref(tv->tray()), {512, 384}));
    EXPECT_TRUE(near(ref(tv->trayClose()), {820, 582}));
    const float rows[2] = {484, 284}, columns[5] = {284, 404, 524, 644, 764};
    for (int d = 1; d <= 10; ++d)
        EXPECT_TRUE(near(ref(tv->designPicture(d)), {columns[(d - 1) % 5], rows[(d - 1) / 5]})) << d;
    EXPECT_NEAR(tv->designPicture(10)->getScale(), ScreenFitting::pictureScale(), 1e-5);
    EXPECT_EQ(tv->trayOverlay()->getZOrder(), 600);
    EXPECT_EQ(tv->trayClose()->getZOrder(), 602);
    EXPECT_EQ(tv->designPicture(1)->getZOrder(), 603);
}

TEST_P(FittedTurn, EachPatientsBandageTurnsToFitTheInjury) {
    const TurnCase& c = GetParam();
    startOpen(c.patient);
    const engine::Vec2 before = ref(tv->fittedBandage(c.injury));
    fit(c.injury);
    EXPECT_FLOAT_EQ(tv->fittedBandage(c.injury)->getRotation(), c.rotation);
    EXPECT_NEAR(ref(tv->fittedBandage(c.injury)).y, before.y - c.lowered, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Phase2, FittedTurn,
                         ::testing::Values(TurnCase{1, 1, 25, 0}, TurnCase{2, 2, -30, 0}, TurnCase{3, 2, 25, 0},
                                           TurnCase{4, 1, 65, 0}, TurnCase{4, 2, 90, 10}, TurnCase{4, 3, 25, 0}),
                         [](const auto& info) {
                             return "Patient" + std::to_string(info.param.patient) + "Injury" +
                                    std::to_string(info.param.injury);
                         });

TEST_F(Tray, ADesignDressesTheBandageWhichComesOffTenSecondsLater) {
    startOpen(1);
    fit(1);
    up(last.x, last.y);
    wait(0.6);
    log().clear();
    audio().clearRecordedCalls();
    tapDesign(7);
    EXPECT_EQ(logged("BANDAGES TOUCHED, BANDAGE TAG:0"), 1);
    EXPECT_EQ(recorded("playEffect btnpress.mp3"), 1);
    EXPECT_TRUE(shows(tv->fittedBandage(1), "bandage7.png"));
    EXPECT_TRUE(tv->fittedBandage(1)->isVisible());
    // The tray spins its designs, waits a second and shrinks away.
    wait(1.6);
    EXPECT_FALSE(tv->tray()->isVisible());
    EXPECT_FLOAT_EQ(tv->designPicture(7)->getRotation(), 0);
    for (int t = 1; t <= 5; ++t) EXPECT_TRUE(tv->slotMenu(t)->isEnabled()) << t;
    EXPECT_TRUE(tv->nextButton()->isEnabled());

    wait(8.2);
    EXPECT_EQ(recorded("playEffect Bandaid Removing.ogg"), 0) << "still on at 9.9 s";
    const int bursts = particles();
    wait(0.2);
    EXPECT_EQ(recorded("playEffect Bandaid Removing.ogg"), 1);
    EXPECT_TRUE(offScreen(tv->fittedBandage(1)));
    EXPECT_FALSE(tv->redInjury(1)->isVisible());
    EXPECT_EQ(particles(), bursts + 1);
}

TEST_F(Tray, TheHookRunsAfterTheRestoreForAQuickTapAndForAHeldPress) {
    startOpen(2);
    fit(2);
    up(last.x, last.y);
    wait(0.6);
    // A quick tap: the restore and then the hook, 0.1 s after the choice;
    // the bandage stays in use, unseen, until the next touch ends.
    log().clear();
    tapDesign(3);
    wait(0.2);
    EXPECT_EQ(linesStarting("EMPTY BUTTON JELLY"), std::vector<std::string>{"EMPTY BUTTON JELLY, BANDAGE TAG:0"});
    EXPECT_EQ(tv->bandageState(), 1);
    EXPECT_FALSE(tv->toolPicture(Bandage)->isVisible());
    EXPECT_TRUE(offScreen(tv->toolPicture(Bandage)));
    wait(1.0);
    EXPECT_EQ(tv->bandageState(), 1);
    tap(900, 700);
    wait(0.7);
    EXPECT_EQ(tv->bandageState(), 0) << "the next touch end brings it home";

    // A press held past 0.1 s: the same line, and the lift ends the use.
    wait(10.0);
    fit(1);
    up(last.x, last.y);
    wait(0.6);
    log().clear();
    const engine::Vec2 at = ref(tv->designPicture(4));
    down(at.x, at.y);
    wait(0.3);
    EXPECT_EQ(linesStarting("EMPTY BUTTON JELLY"), std::vector<std::string>{"EMPTY BUTTON JELLY, BANDAGE TAG:0"});
    EXPECT_EQ(tv->bandageState(), 1);
    up(at.x, at.y);
    wait(0.7);
    EXPECT_EQ(tv->bandageState(), 0);
}

// Only a held bandage fits one. After a design was chosen the bandage is
// left in use but in no finger: a bare finger dragged over a still red
// injury fits nothing and opens no tray; the bandage taken from the bag
// fits it.
TEST_F(Tray, ABareFingerOverARedInjuryFitsNoBandage) {
    startOpen(1);
    fit(1);
    up(last.x, last.y);
    wait(0.6);
    tapDesign(2);
    wait(0.2);
    ASSERT_EQ(tv->bandageState(), 1) << "left in use, unseen";
    audio().clearRecordedCalls();
    const engine::Vec2 red = ref(tv->redInjury(2));
    down(900, 700);
    move(red.x, red.y);
    step();
    move(red.x + 5, red.y);
    EXPECT_EQ(recorded("playEffect BandaidAdd.ogg"), 0);
    EXPECT_FALSE(tv->fittedBandage(2)->isVisible());
    EXPECT_EQ(tv->bandaged(2), 0);
    EXPECT_NE(tv->bandageState(), 2) << "no tray";
    up(red.x + 5, red.y);
    wait(0.8);
    EXPECT_EQ(tv->bandageState(), 0);
    // The same drag with the bandage in the finger fits it.
    fit(2);
    EXPECT_EQ(recorded("playEffect BandaidAdd.ogg"), 1);
    EXPECT_TRUE(tv->fittedBandage(2)->isVisible());
    EXPECT_EQ(tv->bandageState(), 2);
}

TEST_F(Tray, ClosingWithoutAChoiceKeepsTheFirstDesignAndLosesItAfterTenSeconds) {
    startOpen(3);
    fit(3);
    up(last.x, last.y);
    wait(0.6);
    const engine::Vec2 close = ref(tv->trayClose());
    tap(close.x, close.y);
    EXPECT_EQ(tv->bandageState(), 1);
    EXPECT_TRUE(shows(tv->fittedBandage(3), "bandage1.png"));
    wait(0.6);
    EXPECT_EQ(tv->bandageState(), 0);
    wait(9.5);
    EXPECT_EQ(recorded("playEffect Bandaid Removing.ogg"), 1);
    EXPECT_TRUE(offScreen(tv->fittedBandage(3)));
}

TEST_F(Tray, ALaterClosingLosesOnlyTheBandagesStillOn) {
    startOpen(1);
    fit(1);
    up(last.x, last.y);
    wait(0.6);
    const engine::Vec2 close = ref(tv->trayClose());
    tap(close.x, close.y);
    wait(11.0);
    ASSERT_EQ(recorded("playEffect Bandaid Removing.ogg"), 1);
    fit(2);
    up(last.x, last.y);
    wait(0.6);
    const int bursts = particles();
    tap(close.x, close.y);
    wait(10.5);
    EXPECT_EQ(recorded("playEffect Bandaid Removing.ogg"), 2) << "injury 2's only";
    EXPECT_LE(particles(), bursts + 1);
}

TEST_F(Tray, TheOpenTrayTakesEveryTouchAndTheClosedOneNone) {
    startOpen(1);
    fit(3);
    up(last.x, last.y);
    wait(0.6);
    // Under the overlay: a germ and a fork wait.
    const engine::Vec2 germ = ref(tv->germPicture(4));
    tap(germ.x, germ.y);
    wait(0.2);
    EXPECT_EQ(tv->germState(4), 0);
    EXPECT_EQ(logged("GERMS4"), 0);
    const engine::Vec2 fork = ref(tv->forkPicture(2));
    tap(fork.x, fork.y);
    EXPECT_EQ(tv->forkState(2), 0);

    tapDesign(5);
    // A second choice while the tray shrinks is not taken, nor one at a
    // shrunken design's centre afterwards.
    tapDesign(6);
    wait(2.0);
    tapDesign(6);
    tapDesign(5);
    EXPECT_EQ(log().count("BANDAGES TOUCHED"), 1);
    EXPECT_TRUE(shows(tv->fittedBandage(3), "bandage5.png"));
    EXPECT_FLOAT_EQ(tv->fittedBandage(3)->getRotation(), 25);
}
