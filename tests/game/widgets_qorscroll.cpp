// QorScroll: layout, bands, drags, flicks, snaps, scrolling off and touch
// off, with the strip's menu and the layers beneath seeing every touch.
#include <gtest/gtest.h>

#include "tests/CaseNames.h"
#include "tests/game/widgets_stage.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorScroll.h"
#include "toolkit/QorScrollview.h"

using engine::Vec2;
using widgets_test::Finger;
using widgets_test::makeItem;
using widgets_test::Recorder;
using widgets_test::Stage;

namespace {

// Items of 100 x 100 points: on the 768 x 1024 window the layout counts
// each as 75 wide (768/1024) and 133.3 tall (1024/768).
constexpr float kItemW = 75.0f;
constexpr float kItemH = 1024.0f / 768.0f * 100.0f;

class QorScrollTest : public ::testing::Test {
protected:
    void SetUp() override { rec = engine::RefPtr<Recorder>::adopt(new Recorder()); }

    QorScroll* make(int count, SlideDirection1 dir, Vec2 origin, bool fireOnDown = false, int padding = 10) {
        std::vector<engine::MenuItem*> items;
        for (int i = 0; i < count; ++i) items.push_back(makeItem(rec.get(), i));
        QorScroll* s = QorScroll::create(items, padding, origin, dir, fireOnDown);
        stage.scene->addChild(s);
        return s;
    }
    float stripX(QorScroll* s) { return s->fetchStrip()->getPositionX(); }
    float stripY(QorScroll* s) { return s->fetchStrip()->getPositionY(); }

    Stage stage;
    engine::RefPtr<Recorder> rec;
    Finger finger;
};

TEST_F(QorScrollTest, RowLayoutAndPositions) {
    QorScroll* s = make(12, SlideDirectionHorizontal, {0, 300});
    const float half = (12 * kItemW + 10 * 12) / 2;  // 510
    EXPECT_EQ(s->fetchCount(), 12);
    EXPECT_EQ(s->fetchStrip()->getParent(), s);
    EXPECT_NE(dynamic_cast<QorScrollingMenu*>(s->fetchStrip()), nullptr);
    EXPECT_FLOAT_EQ(stripX(s), half);
    EXPECT_FLOAT_EQ(stripY(s), 300);
    EXPECT_FLOAT_EQ(s->endPosition().x, 768 - half);
    s->applyHidden(true);
    EXPECT_FALSE(s->fetchStrip()->isVisible());
    s->applyHidden(false);
    EXPECT_TRUE(s->fetchStrip()->isVisible());
}

TEST_F(QorScrollTest, ColumnLayoutStartsAtTheTop) {
    QorScroll* s = make(10, SlideDirectionVertical, {200, 0}, true);
    const float half = (10 * kItemH + 10 * 10) / 2;
    EXPECT_NE(dynamic_cast<QorBeganMenu*>(s->fetchStrip()), nullptr);
    EXPECT_FLOAT_EQ(stripX(s), 200);
    EXPECT_FLOAT_EQ(stripY(s), 1024 - half);
    EXPECT_FLOAT_EQ(s->endPosition().y, half);
}

TEST_F(QorScrollTest, DragInsideTheRowBandMovesTheStrip) {
    QorScroll* s = make(12, SlideDirectionHorizontal, {0, 300});
    float x0 = stripX(s);
    finger.down(400, 300);
    finger.move(380, 310);
    EXPECT_FLOAT_EQ(stripX(s), x0 - 20);
    finger.move(360, 300 + kItemH / 2 + 1);  // out of the band: no move, last point kept
    EXPECT_FLOAT_EQ(stripX(s), x0 - 20);
    finger.move(350, 300);  // back in: the travel since the last point inside
    EXPECT_FLOAT_EQ(stripX(s), x0 - 50);
    EXPECT_FLOAT_EQ(stripY(s), 300);
}

TEST_F(QorScrollTest, TouchDownOutsideTheBandNeverScrolls) {
    QorScroll* s = make(12, SlideDirectionHorizontal, {0, 300});
    float x0 = stripX(s);
    finger.down(400, 300 + kItemH / 2 + 2);
    finger.move(300, 300);  // into the band: still ignored
    finger.move(200, 300);
    EXPECT_FLOAT_EQ(stripX(s), x0);
    finger.up(200, 300);
    stage.run(0.5);
    EXPECT_FLOAT_EQ(stripX(s), x0) << "within the ends: no snap; no scrolling move: no flick";
}

TEST_F(QorScrollTest, OutsideTheColumnBandTheTouchStillReachesTheItems) {
    // The column's band is 75 wide around x 384, the items 100 wide.
    QorScroll* s = make(3, SlideDirectionVertical, {384, 0});
    engine::MenuItem* top = static_cast<engine::MenuItem*>(s->fetchStrip()->getChildren()[0]);
    Vec2 p = top->convertToWorldSpace({50, 50});
    float x = 384 + 45;  // on the item, off the band
    finger.down(x, p.y);
    float y0 = stripY(s);
    finger.move(x, p.y - 40);
    EXPECT_FLOAT_EQ(stripY(s), y0);
    finger.up(x, p.y - 40);
    EXPECT_EQ(rec->fired, std::vector<int>{0}) << "the lift fires: the finger moved only vertically";
}

// Flicks: a last move of d points (finger moving left) and a lift in the
// band; the strip sits between its ends, so no snap applies.
struct FlickCase {
    const char* name;
    float lastMove;
    float expectedTravel;  // from the strip's position at the lift
};

class RowFlicks : public QorScrollTest, public ::testing::WithParamInterface<FlickCase> {};

TEST_P(RowFlicks, CarryOnByThreeTimesTheLastMove) {
    const FlickCase& c = GetParam();
    QorScroll* s = make(12, SlideDirectionHorizontal, {0, 300});
    finger.down(500, 300);
    finger.move(450, 300);
    finger.move(450 - c.lastMove, 300);
    float atLift = stripX(s);
    finger.up(450 - c.lastMove, 300);
    stage.run(0.1);
    if (c.expectedTravel != 0) {
        EXPECT_NE(stripX(s), atLift) << "moving";
    }
    stage.run(0.2);
    EXPECT_NEAR(stripX(s), atLift - c.expectedTravel, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Flicks, RowFlicks,
                         ::testing::Values(FlickCase{"Exactly10DoesNothing", 10, 0},
                                           FlickCase{"TenAndAHalfFlicksBy31_5", 10.5f, 31.5f},
                                           FlickCase{"BackwardsFlick", -12, -36},
                                           FlickCase{"MinusExactly10DoesNothing", -10, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QorScrollTest, LiftOutsideTheFullItemHeightDoesNotFlick) {
    QorScroll* s = make(12, SlideDirectionHorizontal, {0, 300});
    finger.down(500, 300);
    finger.move(480, 300);
    float atLift = stripX(s);
    finger.up(480, 300 + kItemH + 1);
    stage.run(0.3);
    EXPECT_FLOAT_EQ(stripX(s), atLift);
}

TEST_F(QorScrollTest, StripDraggedPastAnEndSnapsBackWithALinearBounce) {
    QorScroll* s = make(12, SlideDirectionHorizontal, {0, 300});
    const float start = s->startPosition().x, end = s->endPosition().x;
    finger.down(300, 300);
    finger.move(340, 300);  // start edge dragged inside the window
    ASSERT_GT(stripX(s), start);
    float from = stripX(s);
    finger.up(340, 300);
    stage.run(0.05);
    EXPECT_NEAR(stripX(s), (from + start) / 2, 0.5) << "the base bounce ease keeps the timing linear";
    stage.run(0.1);
    EXPECT_FLOAT_EQ(stripX(s), start);

    finger.down(700, 300);
    finger.move(700 - (start - end) - 60, 300);
    ASSERT_LT(stripX(s), end);
    finger.up(700 - (start - end) - 60, 300);
    stage.run(0.2);
    EXPECT_FLOAT_EQ(stripX(s), end);
}

TEST_F(QorScrollTest, ANarrowRowGoesToItsEndAtTheFirstLift) {
    QorScroll* s = make(2, SlideDirectionHorizontal, {0, 300});
    const float half = (2 * kItemW + 10 * 2) / 2;
    EXPECT_FLOAT_EQ(stripX(s), half);
    finger.down(100, 800);  // anywhere
    finger.up(100, 800);
    stage.run(0.2);
    EXPECT_FLOAT_EQ(stripX(s), 768 - half);
}

TEST_F(QorScrollTest, ScrollingOffFreezesTheStrip) {
    QorScroll* s = make(2, SlideDirectionHorizontal, {0, 300});
    s->offScrolling(true);
    float x0 = stripX(s);
    finger.down(85, 300);
    finger.move(60, 300);
    finger.move(40, 300);
    finger.up(40, 300);
    stage.run(0.3);
    EXPECT_FLOAT_EQ(stripX(s), x0);
    s->offScrolling(false);
    finger.down(300, 800);
    finger.up(300, 800);
    stage.run(0.3);
    EXPECT_NE(stripX(s), x0) << "lifts snap again";
}

TEST_F(QorScrollTest, TouchOffSilencesTheItemsButALiftStillSnaps) {
    QorScroll* s = make(2, SlideDirectionHorizontal, {0, 300});
    engine::Node* item = s->fetchStrip()->getChildren()[0];
    Vec2 p = item->convertToWorldSpace({50, 50});
    s->touchOff(true);
    float x0 = stripX(s);
    finger.down(p.x, p.y);
    finger.move(p.x + 30, p.y);
    EXPECT_FLOAT_EQ(stripX(s), x0) << "moves do not scroll";
    finger.up(p.x + 30, p.y);
    EXPECT_TRUE(rec->fired.empty()) << "the items do not respond";
    stage.run(0.2);
    EXPECT_FLOAT_EQ(stripX(s), s->endPosition().x) << "the lift snaps";

    s->touchOff(false);
    p = item->convertToWorldSpace({50, 50});
    finger.down(p.x, p.y);
    finger.up(p.x, p.y);
    EXPECT_EQ(rec->fired.size(), 1u);
}

// Column moves scroll only between H * 230/768 and H * 900/768 (306.7 and
// 1200 on this window), both ends excluded.
struct ColumnMove {
    float y;
    bool scrolls;
};

class ColumnLimits : public QorScrollTest, public ::testing::WithParamInterface<ColumnMove> {};

TEST_P(ColumnLimits, MovesOutsideTheHeightLimitsDoNotScroll) {
    const ColumnMove& c = GetParam();
    QorScroll* s = make(10, SlideDirectionVertical, {384, 0});
    finger.down(384, 600);
    float y0 = stripY(s);
    finger.move(384, c.y);
    if (c.scrolls) {
        EXPECT_FLOAT_EQ(stripY(s), y0 + (c.y - 600));
    } else {
        EXPECT_FLOAT_EQ(stripY(s), y0);
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, ColumnLimits,
                         ::testing::Values(ColumnMove{307, true}, ColumnMove{306.5f, false}, ColumnMove{300, false},
                                           ColumnMove{1199, true}, ColumnMove{1200, false}, ColumnMove{1300, false}),
                         [](const auto& i) {
                             return casenames::caseName("Y", i.param.y, i.param.scrolls ? "Scrolls" : "Stays");
                         });

TEST_F(QorScrollTest, TakesEveryTouchWithoutSwallowing) {
    struct Counter : engine::Layer {
        void touchesBegan(const engine::TouchSet&, engine::Event*) override { ++began; }
        void touchesEnded(const engine::TouchSet&, engine::Event*) override { ++ended; }
        int began = 0, ended = 0;
    };
    auto* beneath = engine::createAutoreleased<Counter>();
    beneath->setTouchEnabled(true);
    stage.scene->addChild(beneath);
    QorScroll* s = make(12, SlideDirectionHorizontal, {0, 300});
    engine::Touch t;
    EXPECT_TRUE(s->touchBegan(&t, nullptr)) << "far from the band, still claimed";
    finger.down(100, 900);
    finger.up(100, 900);
    EXPECT_EQ(beneath->began, 1);
    EXPECT_EQ(beneath->ended, 1);
}

TEST_F(QorScrollTest, UnknownDirectionLeavesTheStripOutAndIgnoresSnaps) {
    QorScroll* s = make(3, static_cast<SlideDirection1>(5), {100, 100});
    stage.run(0.05);  // the autorelease pool drains: the strip must survive
    ASSERT_NE(s->fetchStrip(), nullptr);
    EXPECT_EQ(s->fetchStrip()->getParent(), nullptr);
    Vec2 before = s->fetchStrip()->getPosition();
    s->moveToNextPage();
    s->moveToPreviousPage();
    s->resetPosition();
    finger.down(100, 100);
    finger.move(200, 100);
    finger.up(200, 100);
    stage.run(0.3);
    EXPECT_EQ(s->fetchStrip()->getPosition(), before);
}

TEST_F(QorScrollTest, ResetPositionJumpsToTheStart) {
    QorScroll* s = make(12, SlideDirectionHorizontal, {0, 300});
    s->moveToNextPage();
    stage.run(0.2);
    EXPECT_FLOAT_EQ(stripX(s), s->endPosition().x);
    s->resetPosition();
    stage.run(1.0 / 60);
    EXPECT_FLOAT_EQ(stripX(s), s->startPosition().x);
}

TEST_F(QorScrollTest, BeganStripFiresAtTouchDown) {
    QorScroll* s = make(2, SlideDirectionHorizontal, {0, 300}, true);
    Vec2 p = s->fetchStrip()->getChildren()[1]->convertToWorldSpace({50, 50});
    finger.down(p.x, p.y);
    EXPECT_EQ(rec->fired, std::vector<int>{1});
    finger.up(p.x, p.y);
}

}  // namespace

namespace {

// Column lifts: ten items make a column taller than the window, so the
// strip may sit between y = H - half column (start, top edge at the top)
// and y = half column (end, bottom edge at the bottom). Touch-down at
// (384, 600); moves and the lift at x 384.
enum class Lands { Start, End, FlickedBy };
struct ColumnLift {
    const char* name;
    std::vector<float> moves;
    float liftY;
    Lands lands;
    float flick;  // for FlickedBy: travel from the position at the lift
};

class ColumnLifts : public QorScrollTest, public ::testing::WithParamInterface<ColumnLift> {};

TEST_P(ColumnLifts, SnapOrFlickAlongTheColumn) {
    const ColumnLift& c = GetParam();
    QorScroll* s = make(10, SlideDirectionVertical, {384, 0});
    finger.down(384, 600);
    for (float y : c.moves) finger.move(384, y);
    float atLift = stripY(s);
    finger.up(384, c.liftY);
    stage.run(0.3);
    switch (c.lands) {
        case Lands::Start:
            EXPECT_FLOAT_EQ(stripY(s), s->startPosition().y);
            break;
        case Lands::End:
            EXPECT_FLOAT_EQ(stripY(s), s->endPosition().y);
            break;
        case Lands::FlickedBy:
            EXPECT_NEAR(stripY(s), atLift + c.flick, 1e-3);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Lifts, ColumnLifts,
                         ::testing::Values(
                             // Dragged down past the start: back to the start (previous page).
                             ColumnLift{"BelowTheStartSnapsToTheStart", {560}, 560, Lands::Start, 0},
                             // Dragged up past the end (half column 716.7): on to the end.
                             ColumnLift{"AboveTheEndSnapsToTheEnd", {1100}, 1100, Lands::End, 0},
                             // Between the ends: a last move of 12 points up flicks 36 up.
                             ColumnLift{"QuickLastMoveFlicks", {700, 712}, 712, Lands::FlickedBy, 36},
                             ColumnLift{"LastMoveOfExactly10DoesNot", {700, 710}, 710, Lands::FlickedBy, 0},
                             // The lift must lie inside the column's height limits.
                             ColumnLift{"LiftBelowTheHeightLimitDoesNotFlick", {700, 712}, 300, Lands::FlickedBy, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// At the lift the column's band is the full item width (75) around x 384.
TEST_F(QorScrollTest, ColumnFlickNeedsTheLiftWithinTheFullItemWidth) {
    for (auto [offset, flick] : {std::pair{kItemW - 1, 36.0f}, std::pair{kItemW + 1, 0.0f}}) {
        QorScroll* s = make(10, SlideDirectionVertical, {384, 0});
        finger.down(384, 600);
        finger.move(384, 700);
        finger.move(384, 712);
        float atLift = stripY(s);
        finger.up(384 + offset, 712);
        stage.run(0.3);
        EXPECT_NEAR(stripY(s), atLift + flick, 1e-3) << "lift " << offset << " from the origin's x";
        s->removeFromParent();
    }
}

}  // namespace

namespace {

// The scroll layer is served before every menu: an ordinary menu that
// swallows the touch over the strip's band does not stop the drag.
TEST_F(QorScrollTest, ServedBeforeASwallowingMenuAndGoneWhenOffTheStage) {
    QorScroll* s = make(12, SlideDirectionHorizontal, {0, 300});
    engine::MenuItem* cover = makeItem(rec.get(), 99, 768, 200);
    auto* menu = engine::Menu::createWithItems({cover});
    menu->setPosition(384, 300);
    stage.scene->addChild(menu);
    float x0 = stripX(s);
    finger.down(400, 300);
    finger.move(380, 300);
    EXPECT_FLOAT_EQ(stripX(s), x0 - 20);
    finger.up(380, 300);
    EXPECT_EQ(rec->fired, std::vector<int>{99}) << "the menu still had the touch";

    auto& dispatcher = engine::Director::instance().touchDispatcher();
    EXPECT_TRUE(dispatcher.isRegistered(s));
    engine::RefPtr<QorScroll> keep(s);
    s->removeFromParent();
    EXPECT_FALSE(dispatcher.isRegistered(s));
}

}  // namespace

namespace {

// An item whose callback switches the strip's touches off (a choice made,
// the strip locked until the scene is ready again).
class Locker : public engine::Ref {
public:
    void onItem(engine::Ref*) {
        ++calls;
        scroll->touchOff(true);
    }
    QorScroll* scroll = nullptr;
    int calls = 0;
};

TEST_F(QorScrollTest, TouchOffDuringATouchLeavesTheStripReadyForLater) {
    for (bool fireOnDown : {true, false}) {
        auto locker = engine::RefPtr<Locker>::adopt(new Locker());
        engine::MenuItem* item = engine::MenuItem::create(locker.get(), menu_selector(Locker::onItem));
        item->setContentSize({100, 100});
        QorScroll* s = QorScroll::create({item}, 10, {0, 300}, SlideDirectionHorizontal, fireOnDown);
        stage.scene->addChild(s);
        locker->scroll = s;
        engine::Vec2 p = item->convertToWorldSpace({50, 50});
        finger.down(p.x, p.y);
        finger.up(p.x, p.y);
        ASSERT_EQ(locker->calls, 1);
        if (!fireOnDown) {
            // The scrolling strip fired at the lift: lock it mid-touch instead.
            s->touchOff(false);
            finger.down(p.x, p.y);
            s->touchOff(true);
            finger.up(p.x, p.y);
        }
        EXPECT_FALSE(item->isSelected()) << "switching touches off ends the touch";
        EXPECT_EQ(s->fetchStrip()->getState(), engine::Menu::State::Waiting);
        s->touchOff(false);
        p = item->convertToWorldSpace({50, 50});
        finger.down(p.x, p.y);
        finger.up(p.x, p.y);
        EXPECT_EQ(locker->calls, 2) << "the strip answers again (fire on touch-down: " << fireOnDown << ")";
        s->removeFromParent();
    }
}

}  // namespace
