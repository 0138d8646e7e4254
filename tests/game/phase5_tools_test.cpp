// Phase 5's tools: taking them, the checks that fade and burst the
// targets, the celebrations, the laser's ceiling and light, and the
// return to the bag.
#include "phase5_fixture.h"

using gametest::Phase5Test;
using namespace mouth;

namespace {

struct PickUpCase {
    const char* name;
    int tool;
    float dropPoints;  // the picture starts this far below its button
    const char* sound;
};
class ToolPickUp : public Phase5Test, public ::testing::WithParamInterface<PickUpCase> {};

}  // namespace

TEST_P(ToolPickUp, TheToolComesOutAtItsButtonWithItsSoundAndIcon) {
    const PickUpCase& c = GetParam();
    startOpen();
    pickUp(c.tool);
    EXPECT_EQ(p5->slotInUse(c.tool), 1);
    for (int t = 1; t <= 4; ++t) EXPECT_FALSE(p5->slotMenu(t)->isEnabled()) << t;
    EXPECT_TRUE(shows(p5->slotItem(c.tool), "empty_button.png"));
    const engine::Vec2 button = ref(300.0f + 160.0f * static_cast<float>(c.tool - 1), 60);
    EXPECT_TRUE(near(p5->toolPicture(c.tool)->getPosition(), button - engine::Vec2{0, c.dropPoints}));
    EXPECT_EQ(recorded("playEffect Click.ogg"), 1);
    EXPECT_EQ(recorded(std::string("playEffect ") + c.sound + " loop"), 1);
    EXPECT_TRUE(near(p5->toolIcon(c.tool)->getPosition(), ref(-10000, 200)));
    wait(0.5);
    EXPECT_TRUE(near(p5->toolIcon(c.tool)->getPosition(), ref(115, 200), 0.05f));
}

INSTANTIATE_TEST_SUITE_P(Phase5, ToolPickUp,
                         ::testing::Values(PickUpCase{"CottonStick", CottonStick, 0, "scrab.ogg"},
                                           PickUpCase{"Tube", Tube, 0, "scrab.ogg"},
                                           PickUpCase{"Laser", Laser, 250, "Laser.ogg"},
                                           PickUpCase{"Drill", Drill, 200, "Dril.mp3"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Phase5Test, ABugFadesInSeventeenChecksAndBurstsOnTheEighteenth) {
    startOpen();
    pickUp(Drill);
    QorImage* bug = p5->target(Bug, 1);
    const engine::Vec2 at = bug->getPosition();
    ASSERT_TRUE(near(at, ref(200, 600)));
    const engine::Vec2 finger = fingerFor(Drill, bug);
    // Many moves while a check is pending ask for no second one.
    for (int n = 0; n < 5; ++n) move(finger.x, finger.y + 0.1f * static_cast<float>(n));
    step(7);
    EXPECT_EQ(bug->getOpacity(), 240);
    for (int i = 2; i <= 17; ++i) {
        moveAndCheck(finger);
        EXPECT_EQ(bug->getOpacity(), 255 - 15 * i) << i;
    }
    // A finger that stays still sends no moves and makes no progress.
    wait(1.0);
    EXPECT_EQ(bug->getOpacity(), 0);
    EXPECT_FALSE(p5->done(Bug, 1));

    const size_t children = p5->getChildren().size();
    moveAndCheck(finger);
    EXPECT_TRUE(p5->done(Bug, 1));
    EXPECT_TRUE(near(bug->getPosition(), ref(10000, 10000)));
    ASSERT_EQ(p5->getChildren().size(), children + 1);
    auto* blast = dynamic_cast<QorParticle*>(p5->getChildren().back());
    ASSERT_NE(blast, nullptr);
    EXPECT_TRUE(near(blast->getPosition(), at));
    EXPECT_FLOAT_EQ(blast->getScale(), ScreenFitting::pictureScale());
    EXPECT_EQ(blast->getStartColor(), (engine::Color4F{82 / 255.0f, 139 / 255.0f, 0, 1}));
    EXPECT_EQ(p5->target(Bug, 2)->getOpacity(), 255) << "the other bugs are untouched";
}

TEST_F(Phase5Test, TwoBugsUnderTheMarkerFadeTogether) {
    startOpen();
    p5->target(Bug, 2)->setPosition(p5->target(Bug, 1)->getPosition());
    pickUp(Drill);
    const engine::Vec2 finger = fingerFor(Drill, p5->target(Bug, 1));
    for (int i = 0; i < 3; ++i) moveAndCheck(finger);
    EXPECT_EQ(p5->target(Bug, 1)->getOpacity(), 210);
    EXPECT_EQ(p5->target(Bug, 2)->getOpacity(), 210);
}

TEST_F(Phase5Test, DustComesOffOnePieceAtATimeTheLowestFirst) {
    startOpen();
    p5->target(Dust, 3)->setPosition(p5->target(Dust, 1)->getPosition());
    pickUp(CottonStick);
    const engine::Vec2 finger = fingerFor(CottonStick, p5->target(Dust, 1));
    for (int i = 0; i < 18; ++i) moveAndCheck(finger);
    EXPECT_TRUE(p5->done(Dust, 1));
    EXPECT_EQ(p5->target(Dust, 3)->getOpacity(), 255) << "untouched while piece 1 was there";
    moveAndCheck(finger);
    EXPECT_EQ(p5->target(Dust, 3)->getOpacity(), 240);
}

TEST_F(Phase5Test, OpacityNeverWrapsBelowZero) {
    startOpen();
    QorImage* pimple = p5->target(Pimple, 1);
    pimple->setOpacity(10);
    pickUp(Laser);
    const engine::Vec2 finger = fingerFor(Laser, pimple);
    moveAndCheck(finger);
    EXPECT_EQ(pimple->getOpacity(), 0);
    EXPECT_FALSE(p5->done(Pimple, 1));
    moveAndCheck(finger);
    EXPECT_TRUE(p5->done(Pimple, 1));
    EXPECT_TRUE(near(pimple->getPosition(), ref(10000, 100000)));
}

// The diamonds after the last injury: 0.2 s after the check that clears
// the kind they show, and every later check keeps them for 3 s after its
// own 0.2 s wait (3.2 s in all), without a gap, however long the child goes
// on rubbing; a check after they have gone shows them again. Frames are
// 1/60 s; the times hold within 2 frames.
class DiamondsAfterRubbing : public Phase5Test, public ::testing::WithParamInterface<double> {
public:
    // One frame; notes the frame in which an injury check ran.
    void stepWatching() {
        const engine::SEL_SCHEDULE check = schedule_selector(Phase5::func_injury_fadeOut);
        const bool pending = director().scheduler().isScheduled(check, p5);
        step();
        ++frame;
        if (pending && !director().scheduler().isScheduled(check, p5)) lastCheck = frame;
    }
    // Frames from now until the diamonds hide, checking on the way that
    // they show without a gap and keep emitting.
    void watchUntilHidden(int limit, int* firstShown, int* hiddenAt) {
        QorParticle* diamonds = p5->celebration(Injury);
        *firstShown = *hiddenAt = -1;
        for (int n = 0; n < limit && *hiddenAt < 0; ++n) {
            stepWatching();
            if (diamonds->isVisible()) {
                if (*firstShown < 0) *firstShown = frame;
                EXPECT_TRUE(diamonds->isActive()) << "frame " << frame;
                EXPECT_TRUE(near(diamonds->getPosition(), ref(512, 384)));
            } else if (*firstShown >= 0) {
                *hiddenAt = frame;
            }
        }
    }
    int frame = 0, lastCheck = -1;
};

TEST_P(DiamondsAfterRubbing, TheyLastThreeSecondsAfterTheLastCheck) {
    const double rubbing = GetParam();  // seconds of rubbing after the clearing check
    startOpen();
    QorParticle* diamonds = p5->celebration(Injury);
    EXPECT_FALSE(diamonds->isVisible());
    EXPECT_EQ(diamonds->getZOrder(), 50);
    EXPECT_FLOAT_EQ(diamonds->getScale(), ScreenFitting::pictureScale(1.2));
    pickUp(Tube);
    const engine::Vec2 first = fingerFor(Tube, p5->target(Injury, 1));
    for (int n = 0; n < 18; ++n) moveAndCheck(first);
    ASSERT_TRUE(p5->done(Injury, 1));
    const engine::Vec2 finger = fingerFor(Tube, p5->target(Injury, 2));
    for (int n = 0; n < 17; ++n) moveAndCheck(finger);
    ASSERT_FALSE(p5->done(Injury, 2));
    // The clearing check, then the rubbing: a move every 0.1 s.
    move(finger.x, finger.y);
    while (lastCheck < 0) stepWatching();
    ASSERT_TRUE(p5->done(Injury, 2));
    const int cleared = lastCheck;
    int firstShown = -1;
    const int rubFrames = static_cast<int>(rubbing * 60);
    for (int n = 1; n <= rubFrames; ++n) {
        if (n % 6 == 0) move(finger.x, finger.y);
        stepWatching();
        if (diamonds->isVisible() && firstShown < 0) firstShown = frame;
        if (firstShown >= 0) {
            EXPECT_TRUE(diamonds->isVisible()) << "no gap while rubbing, frame " << frame;
        }
    }
    up(finger.x, finger.y);
    int shownLater = -1, hiddenAt = -1;
    watchUntilHidden(400, &shownLater, &hiddenAt);
    if (firstShown < 0) firstShown = shownLater;
    EXPECT_NEAR(firstShown - cleared, 12, 2) << "0.2 s after the clearing check";
    EXPECT_NEAR(hiddenAt - lastCheck, 192, 2) << "3.2 s after the last check";
    EXPECT_GE(lastCheck - cleared, rubFrames - 12) << "the rubbing went on checking";

    // A check after they have gone shows them again, for as long.
    wait(1.0);
    pickUp(Tube);
    move(finger.x, finger.y);
    const int asked = frame;
    watchUntilHidden(400, &shownLater, &hiddenAt);
    EXPECT_NEAR(shownLater - asked, 6 + 12, 2) << "the check 0.1 s after the move, then 0.2 s";
    EXPECT_NEAR(hiddenAt - lastCheck, 192, 2);
}

INSTANTIATE_TEST_SUITE_P(Phase5, DiamondsAfterRubbing, ::testing::Values(0.0, 1.0, 5.0), [](const auto& info) {
    return "Rubbing" + std::to_string(static_cast<int>(info.param * 10));
});

TEST_F(Phase5Test, TheLaserCannotBeLiftedAboveItsCeiling) {
    startOpen();
    pickUp(Laser);
    move(500, 300);
    const engine::Vec2 picture = p5->toolPicture(Laser)->getPosition();
    EXPECT_TRUE(near(picture, ref(450, 70)));
    step(10);
    const engine::Vec2 marker = p5->marker(Laser)->getPosition();
    // Over a pimple, but too high.
    QorImage* pimple = p5->target(Pimple, 1);
    pimple->setPosition(ref(500 - 180, 460 + 40));
    move(500, 460);
    step(10);
    EXPECT_EQ(p5->toolPicture(Laser)->getPosition(), picture);
    EXPECT_EQ(p5->marker(Laser)->getPosition(), marker);
    EXPECT_EQ(pimple->getOpacity(), 255);
}

TEST_F(Phase5Test, TheLaserLightComesAfterHalfASecondAndARelease) {
    startOpen();
    pickUp(Laser);
    QorImage* light = p5->laserLight();
    for (int i = 0; i < 27; ++i) {  // 0.45 s of moves
        move(500, 200);
        step();
    }
    EXPECT_FALSE(light->isVisible());
    EXPECT_TRUE(near(light->getPosition(), ref(350, 235)));
    step(4);
    EXPECT_TRUE(light->isVisible());

    // A release hides it, and the shows asked for before stay undone.
    wait(1.0);
    up(500, 200);
    EXPECT_FALSE(light->isVisible());
    wait(1.0);
    EXPECT_FALSE(light->isVisible());
    EXPECT_TRUE(near(light->getPosition(), ref(10000, 10000)));

    // Next time: moves for 0.3 s, then a release.
    pickUp(Laser);
    for (int i = 0; i < 18; ++i) {
        move(500, 200);
        step();
    }
    up(500, 200);
    wait(1.0);
    EXPECT_FALSE(light->isVisible()) << "the pending show was dropped with the release";
}

namespace {

struct ReturnCase {
    const char* name;
    bool moved;
    float X, Y;   // where the finger lifts
    float delay;  // how long the tool takes to fly back
};
class ToolReturn : public Phase5Test, public ::testing::WithParamInterface<ReturnCase> {};

}  // namespace

TEST_P(ToolReturn, TheToolFliesBackAndTouchesWaitForIt) {
    const ReturnCase& c = GetParam();
    startOpen();
    pickUp(Tube);
    if (c.moved) move(c.X, c.Y);
    up(c.X, c.Y);
    EXPECT_FLOAT_EQ(p5->returnDelay(), c.delay);
    EXPECT_FALSE(p5->isTouchEnabled());
    EXPECT_EQ(recorded("stopAllEffects"), 1);
    // The joystick cannot be taken while the tool is on its way.
    if (c.delay > 0) {
        grabKnob();
        EXPECT_FALSE(p5->joystickGrabbed());
        up(900, 650);
    }
    if (c.delay > 0.1f) {
        wait(c.delay - 0.05);
        EXPECT_EQ(p5->slotInUse(Tube), 1);
        EXPECT_TRUE(shows(p5->slotItem(Tube), "empty_button.png"));
    }
    step(4);
    EXPECT_EQ(p5->slotInUse(Tube), 0);
    EXPECT_TRUE(p5->isTouchEnabled());
    EXPECT_TRUE(shows(p5->slotItem(Tube), "tube_btn.png"));
    EXPECT_TRUE(near(p5->toolPicture(Tube)->getPosition(), ref(10000, 10000)));
    EXPECT_TRUE(near(p5->marker(Tube)->getPosition(), ref(10000, 10000)));
    for (int t = 1; t <= 4; ++t) EXPECT_TRUE(p5->slotMenu(t)->isEnabled()) << t;
    wait(0.5);
    EXPECT_TRUE(near(p5->toolIcon(Tube)->getPosition(), ref(-150, 200), 0.05f));
}

INSTANTIATE_TEST_SUITE_P(Phase5, ToolReturn,
                         ::testing::Values(ReturnCase{"TapWithoutAMove", false, 460, 60, 0},
                                           ReturnCase{"BottomLeft", true, 300, 300, 0.65f},
                                           ReturnCase{"Right", true, 400, 300, 0.35f},
                                           ReturnCase{"High", true, 300, 400, 0.35f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Phase5Test, TheReleasedToolGlidesToItsRestingPlace) {
    startOpen();
    pickUp(Laser);
    move(500, 300);
    const engine::Vec2 from = p5->toolPicture(Laser)->getPosition();
    up(500, 300);
    wait(0.3);
    // 0.35 s to (620, -60), in a straight line.
    const engine::Vec2 rest = ref(620, -60);
    const engine::Vec2 expected = from + (rest - from) * (0.3f / 0.35f);
    EXPECT_TRUE(near(p5->toolPicture(Laser)->getPosition(), expected, 8));
}
