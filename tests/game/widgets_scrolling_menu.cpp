// QorScrollingMenu and QorScrollingMenu_MyRequire: the lift rule, the
// touch record and the shared globals.
#include <gtest/gtest.h>

#include "tests/game/widgets_stage.h"
#include "toolkit/QorScrollview.h"

using engine::Vec2;
using widgets_test::Finger;
using widgets_test::makeItem;
using widgets_test::Recorder;
using widgets_test::Stage;

namespace {

// Puts one menu with one wide item on the stage. The tests drive it by finger and read three
// things: what the recorder saw fire, the menu's own touch record, and the globals scroll_check,
// getposX and getposY.
class ScrollingMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        rec = engine::RefPtr<Recorder>::adopt(new Recorder());
        // One wide item across the window's middle, so the finger stays on it.
        item = makeItem(rec.get(), 1, 700, 200);
        // The null pointer ends the argument list of items.
        menu = QorScrollingMenu::create(item, nullptr);
        stage.scene->addChild(menu);
        // These globals outlive a test, so they are reset to a value no lift here produces; a -1
        // afterwards means that the lift did not write them.
        getposX = getposY = -1;
    }
    Stage stage;
    engine::RefPtr<Recorder> rec;
    engine::MenuItem* item = nullptr;
    QorScrollingMenu* menu = nullptr;
    Finger finger;
};

// Touch-down at x 384 (b); moves at the given x (y 512); lift at e.
struct LiftCase {
    const char* name;
    std::vector<float> moves;
    float liftX;
    bool fires;
    bool setsGetpos;
};

class LiftRule : public ScrollingMenuTest, public ::testing::WithParamInterface<LiftCase> {};

// With b the touch-down x, m the last move x and e the lift x: if m > b the item fires when e - b
// < 5, if m < b when b - e < 5, and if m equals b it fires whatever e is. The first two also store
// the lift point in the globals.
TEST_P(LiftRule, FiresOnlyWithoutASidewaysSwipe) {
    const LiftCase& c = GetParam();
    finger.down(384, 512);
    for (float x : c.moves) finger.move(x, 512);
    // The lift has its own y, so the checks can tell the lift point from the last move. It does
    // not count as a move: m keeps the x of the last move call.
    finger.up(c.liftX, 530);
    EXPECT_EQ(rec->fired.size(), c.fires ? 1u : 0u);
    if (c.setsGetpos) {
        EXPECT_FLOAT_EQ(getposX, c.liftX);
        EXPECT_FLOAT_EQ(getposY, 530);
    } else {
        EXPECT_FLOAT_EQ(getposX, -1);
        EXPECT_FLOAT_EQ(getposY, -1);
    }
    EXPECT_FALSE(item->isSelected());
    // The lift sets this to 1 even after a tap with no moves and even when nothing fires.
    EXPECT_EQ(scroll_check, 1);
    EXPECT_EQ(menu->fetchEndPoint(), (Vec2{c.liftX, 530}));
}

// Worked cases with b = 384: moved to 404, a lift at 388 gives 4 and fires, at 389 gives 5 and
// does not. Moved to 404 but lifted at 300, e - b = -84 is below 5 and fires.
INSTANTIATE_TEST_SUITE_P(Lifts, LiftRule,
                         ::testing::Values(
                             // A fresh menu's last move x is 0, left of the touch-down.
                             LiftCase{"TapOfAFreshMenuFires", {}, 384, true, true},
                             LiftCase{"RightSwipeEndingFarFiresNothing", {404}, 404, false, false},
                             LiftCase{"RightMoveEndingWithin5Fires", {404}, 388, true, true},
                             LiftCase{"RightMoveEndingExactly5FiresNothing", {404}, 389, false, false},
                             LiftCase{"LeftSwipeEndingFarFiresNothing", {364}, 364, false, false},
                             LiftCase{"LeftMoveEndingWithin5Fires", {364}, 380, true, true},
                             LiftCase{"LeftMoveEndingExactly5FiresNothing", {364}, 379, false, false},
                             LiftCase{"LeftMoveBackToTheStartFires", {364}, 384, true, true},
                             // Only the travel in the direction of the last move is bounded.
                             LiftCase{"MovedRightEndedFarLeftFires", {404}, 300, true, true},
                             LiftCase{"LastMoveDecidesTheDirection", {300, 420}, 420, false, false},
                             // A last move at the touch-down x fires without touching the globals.
                             LiftCase{"LastMoveAtTheStartXFires", {420, 384}, 480, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollingMenuTest, ALaterTouchWithoutMovesIsJudgedByTheEarlierLastMove) {
    finger.down(384, 512);
    finger.move(420, 512);
    finger.up(420, 512);  // a swipe: nothing
    finger.down(384, 512);
    EXPECT_FLOAT_EQ(menu->fetchLastMoveX(), 420) << "not reset at touch-down";
    // On a fresh menu, where m is 0, the same lift would fire, since b - e = -10 is below 5. Here
    // the 420 left by the earlier swipe selects the other rule, and 10 is too far.
    finger.up(394, 512);  // m 420 > b 384 and e - b = 10
    EXPECT_TRUE(rec->fired.empty());
    finger.down(384, 512);
    finger.up(386, 512);  // e - b = 2
    EXPECT_EQ(rec->fired.size(), 1u);
}

TEST_F(ScrollingMenuTest, ScrollCheckFollowsTheTouch) {
    // A value the menu does not write in this test, so the 0 read after the touch-down must come
    // from the touch-down itself.
    scroll_check = 7;
    finger.down(384, 512);
    EXPECT_EQ(scroll_check, 0) << "during an unmoved touch";
    EXPECT_EQ(menu->fetchLastPoint(), (Vec2{384, 512}));
    EXPECT_FLOAT_EQ(menu->fetchBeginX(), 384);
    finger.move(390, 500);
    EXPECT_EQ(scroll_check, 1);
    EXPECT_EQ(menu->fetchLastPoint(), (Vec2{390, 500}));
    finger.up(390, 500);
    EXPECT_EQ(scroll_check, 1);
    EXPECT_FLOAT_EQ(menu->fetchEndX(), 390);
}

// The touch-down is recorded and scroll_check cleared even when no item is hit. The menu stays in
// Waiting, so moving onto the item later neither selects nor fires it.
TEST_F(ScrollingMenuTest, TouchOutsideIsNotClaimedButStillRecorded) {
    scroll_check = 1;
    finger.down(384, 900);
    EXPECT_EQ(menu->getState(), engine::Menu::State::Waiting);
    EXPECT_EQ(scroll_check, 0);
    EXPECT_EQ(menu->fetchLastPoint(), (Vec2{384, 900}));
    finger.move(384, 512);
    finger.up(384, 512);
    EXPECT_TRUE(rec->fired.empty());
    EXPECT_EQ(scroll_check, 0) << "moves of a touch the menu did not claim are not its business";
}

TEST_F(ScrollingMenuTest, MovingOffTheItemThenLiftingFiresNothing) {
    finger.down(384, 512);
    // The x stays at 384, so the sideways rule alone would let this lift fire. What prevents it is
    // that the finger has left the item and nothing is selected any more.
    finger.move(384, 900);
    EXPECT_FALSE(item->isSelected());
    finger.up(384, 900);
    EXPECT_TRUE(rec->fired.empty());
    EXPECT_EQ(menu->getState(), engine::Menu::State::Waiting);
}

// The layer beneath counts the touches that get past the menu: none while the finger lands on the
// item, one when it lands beside it.
TEST_F(ScrollingMenuTest, SwallowsWhatItClaims) {
    struct Counter : engine::Layer {
        void touchesBegan(const engine::TouchSet&, engine::Event*) override { ++began; }
        int began = 0;
    };
    auto* layer = engine::createAutoreleased<Counter>();
    layer->setTouchEnabled(true);
    stage.scene->addChild(layer);
    finger.down(384, 512);
    finger.up(384, 512);
    EXPECT_EQ(layer->began, 0);
    finger.down(384, 900);  // off the item: not claimed, so it passes
    finger.up(384, 900);
    EXPECT_EQ(layer->began, 1);
}

TEST_F(ScrollingMenuTest, MyRequireFiresAtTouchDownAndLeavesScrollCheckAtLift) {
    auto* other = makeItem(rec.get(), 2, 300, 100);
    auto* mine = QorScrollingMenu_MyRequire::create(other, nullptr);
    // Here the second item covers y 150 to 250, clear of the first menu's item at 412 to 612, so
    // only the second menu claims these touches.
    mine->setPosition(384, 200);
    stage.scene->addChild(mine);
    finger.down(384, 200);
    EXPECT_EQ(rec->fired, std::vector<int>{2});
    EXPECT_EQ(scroll_check, 0);
    // The lift fires nothing more and leaves scroll_check at 0, where a lift in QorScrollingMenu
    // would set it to 1. The end point is recorded all the same.
    finger.up(450, 210);
    EXPECT_EQ(rec->fired, std::vector<int>{2});
    EXPECT_EQ(scroll_check, 0);
    EXPECT_EQ(mine->fetchEndPoint(), (Vec2{450, 210}));
    EXPECT_FALSE(other->isSelected());
    EXPECT_FLOAT_EQ(getposX, -1) << "only QorScrollingMenu writes the lift globals";

    finger.down(384, 200);
    finger.move(400, 200);
    EXPECT_EQ(scroll_check, 1);
    // A cancelled touch must undo the selection and return the menu to Waiting, or it would not be
    // ready for the next touch.
    finger.cancel();
    EXPECT_FALSE(other->isSelected());
    EXPECT_EQ(mine->getState(), engine::Menu::State::Waiting);
}

}  // namespace
