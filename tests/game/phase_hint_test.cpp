// The hint: after 6 s without a touch a hand shows the next thing to do
// (the bag while it is closed, else a tool moving to its target); a touch
// hides it at once; three showings a visit at most, none while a modal
// view is open, none when nothing is left.
#include "phase1_fixture.h"
#include "phase2_fixture.h"
#include "phases/common/HintHand.h"
#include "phases/teeth/HelloWorldTables.h"
#include "toolkit/QorImage.h"

namespace {

class Hint : public gametest::Phase1Test {
public:
    bool handShown() const { return hw->hintHand()->showing(); }
    void clearEverything() {
        for (int j = 1; j <= teeth::kCoats; ++j) {
            hw->greenCoat(j)->applyAlpha(0);
            hw->yellowCoat(j)->applyAlpha(0);
        }
        for (int s = 1; s <= teeth::kSpots; ++s) hw->spot(s)->applyAlpha(0);
    }
};

TEST_F(Hint, AfterSixSecondsTheRemoverMovesToACoat) {
    start(1);
    wait(5.8);
    EXPECT_FALSE(handShown());
    EXPECT_EQ(log().count("hint: "), 0);
    wait(0.4);
    ASSERT_TRUE(handShown());
    EXPECT_EQ(log().count("hint: greencolorremover_btn.png"), 1) << "the first tool with work left";
    // It starts on the remover's button and moves up onto the teeth.
    const engine::Vec2 start = hw->hintHand()->hand()->getPosition();
    const engine::Rect button = hw->slotItem(1)->boundingBox();
    EXPECT_NEAR(start.y, hw->slotMenu(1)->convertToWorldSpace({button.midX(), button.midY()}).y, 40.0f);
    wait(1.2);
    EXPECT_GT(hw->hintHand()->hand()->getPositionY(), start.y + 100) << "towards a green coat";
}

TEST_F(Hint, ATouchHidesItAtOnceAndItComesAtMostThreeTimes) {
    start(1);
    for (int showing = 1; showing <= 3; ++showing) {
        wait(6.2);
        ASSERT_TRUE(handShown()) << showing;
        down(600, 700);
        EXPECT_FALSE(handShown()) << "hidden by the touch at once";
        up(600, 700);
    }
    wait(20.0);
    EXPECT_FALSE(handShown());
    EXPECT_EQ(log().count("hint: "), 3);
}

TEST_F(Hint, TheBagWhileItIsClosedAndNothingWhenAllIsDone) {
    startOpen(3);
    // The bag closed again: the bag is the hint.
    tapNode(hw->bagItem());
    wait(6.5);
    EXPECT_EQ(log().count("hint: bag"), 1);

    startOpen(3);
    clearEverything();
    wait(12.0);
    EXPECT_EQ(log().count("hint: "), 0) << "nothing is left to do";
}

class HintWithTray : public gametest::Phase2Test {};

TEST_F(HintWithTray, NoneWhileTheTrayIsOpen) {
    startOpen(1);
    pickUp(tongue::Bandage);
    const engine::Vec2 on = ref(tv->redInjury(1));
    move(on.x, on.y);
    up(on.x, on.y);
    ASSERT_EQ(tv->bandageState(), 2) << "the tray is open";
    wait(12.0);
    EXPECT_EQ(log().count("hint: "), 0);
    EXPECT_FALSE(tv->hintHand()->showing());
}

}  // namespace
