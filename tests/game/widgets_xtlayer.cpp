// XTLayer: the touch calls and the gesture rules, driven by a manual clock
// and real frames (the double-tap window is a scheduler timer).
#include <gtest/gtest.h>

#include <cctype>
#include <limits>

#include "tests/game/widgets_stage.h"
#include "toolkit/XTLayer.h"

using engine::Vec2;
using widgets_test::Finger;
using widgets_test::Stage;

namespace {

// One recorded callback. Touch calls and point gestures fill only `name` and `p`, so direction
// stays -1 and the numbers 0; a swipe leaves `p` at its default because that callback carries no
// point.
struct Call {
    std::string name;
    Vec2 p;
    int direction = -1;
    float distance = 0, speed = 0;
};

// Logs the layer's callbacks into one list in arrival order, so a test can check both what was
// called and in what sequence. Both overloads of each touch call are overridden and named apart:
// "began" for the point form, "beganSet" for the set form.
class GestureProbe : public XTLayer {
public:
    static GestureProbe* create() { return engine::createAutoreleased<GestureProbe>(); }
    // The set form records the touch's own location, with no conversion here to the layer's space.
    // The two forms agree only while the layer sits at the origin.
    void xtTouchesBegan(const engine::TouchSet& s, engine::Event*) override { add("beganSet", firstOf(s)); }
    void xtTouchesMoved(const engine::TouchSet& s, engine::Event*) override { add("movedSet", firstOf(s)); }
    void xtTouchesEnded(const engine::TouchSet& s, engine::Event*) override { add("endedSet", firstOf(s)); }
    void xtTouchesBegan(Vec2 p) override { add("began", p); }
    void xtTouchesMoved(Vec2 p) override { add("moved", p); }
    void xtTouchesEnded(Vec2 p) override { add("ended", p); }
    void xtTapGesture(Vec2 p) override { add("tap", p); }
    void xtDoubleTapGesture(Vec2 p) override { add("doubleTap", p); }
    void xtLongTapGesture(Vec2 p) override { add("longTap", p); }
    void xtSwipeGesture(XTTouchDirection d, float dist, float speed) override {
        calls.push_back({"swipe", {}, static_cast<int>(d), dist, speed});
    }

    // Names of the gesture calls only (no touch calls).
    std::vector<std::string> gestures() const {
        std::vector<std::string> out;
        for (auto& c : calls)
            if (c.name == "tap" || c.name == "doubleTap" || c.name == "longTap" || c.name == "swipe")
                out.push_back(c.name);
        return out;
    }
    // Returns the first call of that name, or null. The pointer goes into `calls`, so it must not
    // be kept across anything that may record another call.
    const Call* find(const std::string& name) const {
        for (auto& c : calls)
            if (c.name == name) return &c;
        return nullptr;
    }
    std::vector<Call> calls;

private:
    void add(const char* n, Vec2 p) { calls.push_back({n, p}); }
    // Needs a set with at least one touch, since front() of an empty vector is undefined.
    Vec2 firstOf(const engine::TouchSet& s) const { return xtAllTouchextromSet(s).front()->getLocation(); }
};

// Each test gets a fresh stage, probe and finger. The stage is declared first, so it is built
// before the layer joins its scene and is torn down, resetting the Director, after the finger is
// gone.
class XTLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        layer = GestureProbe::create();
        layer->setTouchEnabled(true);
        stage.scene->addChild(layer);
    }
    Stage stage;
    GestureProbe* layer = nullptr;
    Finger finger;
};

// The window counts from the lift: up at t = 0.10, nothing yet at 0.30, and the tap has arrived by
// 0.40.
TEST_F(XTLayerTest, ShortTapGivesTheEndedCallsThenATapAQuarterSecondLater) {
    finger.down(300, 400);
    stage.run(0.1);
    finger.up(302, 401);

    ASSERT_EQ(layer->calls.size(), 4u);
    EXPECT_EQ(layer->calls[0].name, "began");
    EXPECT_EQ(layer->calls[1].name, "beganSet");
    EXPECT_EQ(layer->calls[2].name, "ended");
    EXPECT_EQ(layer->calls[3].name, "endedSet");
    EXPECT_EQ(layer->fetchTapCount(), 1);

    stage.run(0.2);
    EXPECT_TRUE(layer->gestures().empty()) << "the tap waits for the double-tap window";
    stage.run(0.1);
    ASSERT_EQ(layer->gestures(), std::vector<std::string>{"tap"});
    // The tap reports the lift point, not where the finger went down.
    EXPECT_EQ(layer->find("tap")->p, (Vec2{302, 401}));
    // Delivering the tap also clears the count, so the next touch starts a new series.
    EXPECT_EQ(layer->fetchTapCount(), 0);
}

// Six calls are expected: the point and set forms of began, moved and ended. The cancel sends no
// new location, so the touch still holds the (310, 405) of its last move.
TEST_F(XTLayerTest, ACancelledTouchEndsLikeALiftButIsNoGesture) {
    finger.down(300, 400);
    stage.run(0.1);
    finger.move(310, 405);
    finger.cancel();
    ASSERT_EQ(layer->calls.size(), 6u);
    EXPECT_EQ(layer->calls[4].name, "ended");
    EXPECT_EQ(layer->calls[5].name, "endedSet");
    EXPECT_EQ(layer->calls[5].p, (Vec2{310, 405})) << "it ends where the finger last was";
    EXPECT_EQ(layer->fetchTapCount(), 0);
    stage.run(0.5);
    EXPECT_TRUE(layer->gestures().empty());
}

// One touch from `from` to `to` over `ms`, with or without a move event
// half-way; then the double-tap window runs out.
struct GestureCase {
    const char* name;
    Vec2 from, to;
    double seconds;
    bool withMove;
    std::vector<std::string> gestures;
    int direction;      // of the swipe, or -1
    float distance;     // of the swipe
    float speed;        // of the swipe, points per ms
    // 1 also for a touch that moved: it counts as a tap at the lift, though the tap gesture is
    // then withheld when the window closes. Swipes and long taps leave it at 0.
    int tapCountAtEnd;  // right after the lift
};

class XTLayerGestureTable : public XTLayerTest, public ::testing::WithParamInterface<GestureCase> {};

// Time passes in two halves so that the optional move falls midway in both time and distance.
// Frames run during the touch as well, unlike in the edge table below.
TEST_P(XTLayerGestureTable, RecognisesTheTouch) {
    const GestureCase& c = GetParam();
    finger.down(c.from.x, c.from.y);
    stage.run(c.seconds / 2);
    if (c.withMove) finger.move((c.from.x + c.to.x) / 2, (c.from.y + c.to.y) / 2);
    stage.run(c.seconds / 2);
    finger.up(c.to.x, c.to.y);
    // This has to be read before the next run, because the end of the window resets the count.
    EXPECT_EQ(layer->fetchTapCount(), c.tapCountAtEnd);
    // Swipes and long taps are reported during the lift itself, ahead of the ended calls; a single
    // tap comes only after the window.
    EXPECT_EQ(layer->calls.back().name, "endedSet") << "the ended calls come after the gesture";
    stage.run(0.5);

    EXPECT_EQ(layer->gestures(), c.gestures);
    // A missing swipe skips these checks silently, but the list comparison above has already
    // failed by then.
    if (const Call* s = layer->find("swipe")) {
        EXPECT_EQ(s->direction, c.direction);
        EXPECT_FLOAT_EQ(s->distance, c.distance);
        EXPECT_NEAR(s->speed, c.speed, 1e-5);
    }
    if (const Call* t = layer->find("longTap")) {
        EXPECT_EQ(t->p, c.to);
    }
}

using S = std::vector<std::string>;
// Speeds are travel over milliseconds: 240 / 300 = 0.8 and 400 / 250 = 1.6. EqualTravel moves 400
// both ways, over 30 percent of either side, yet neither axis leads, so it stays a tap. Names must
// be letters and digits, as they are used unchanged as test names.
INSTANTIATE_TEST_SUITE_P(
    Touches, XTLayerGestureTable,
    ::testing::Values(
        GestureCase{"TapWithAMoveIsNothing", {300, 400}, {310, 400}, 0.1, true, S{}, -1, 0, 0, 1},
        GestureCase{"LongTap", {300, 400}, {300, 400}, 2.5, false, S{"longTap"}, -1, 0, 0, 0},
        GestureCase{"HeldExactlyTwoSecondsIsLong", {300, 400}, {300, 400}, 2.0, false, S{"longTap"}, -1, 0, 0, 0},
        GestureCase{
            "SwipeRight240", {200, 500}, {440, 500}, 0.3, true, S{"swipe"}, XTTouchDirectionRight, 240, 0.8f, 0},
        GestureCase{"SwipeLeft240", {440, 500}, {200, 500}, 0.3, true, S{"swipe"}, XTTouchDirectionLeft, 240, 0.8f, 0},
        // 230 / 768 is 29.9 percent: a tap, but a moved one.
        GestureCase{"Drag230IsATapNotASwipe", {200, 500}, {430, 500}, 0.3, true, S{}, -1, 0, 0, 1},
        GestureCase{"Drag230WithoutMoveEventTaps", {200, 500}, {430, 500}, 0.3, false, S{"tap"}, -1, 0, 0, 1},
        GestureCase{"EqualTravelIsNeverASwipe", {100, 100}, {500, 500}, 0.1, false, S{"tap"}, -1, 0, 0, 1},
        GestureCase{"SwipeUp", {300, 200}, {300, 600}, 0.25, true, S{"swipe"}, XTTouchDirectionUp, 400, 1.6f, 0},
        GestureCase{"SwipeDown", {300, 600}, {300, 200}, 0.25, true, S{"swipe"}, XTTouchDirectionDown, 400, 1.6f, 0},
        GestureCase{"SlowVerticalDragIsNoSwipe", {300, 200}, {300, 600}, 0.5, true, S{}, -1, 0, 0, 1},
        GestureCase{"SlowHorizontalDragIsNoSwipe", {200, 500}, {440, 500}, 0.5, true, S{}, -1, 0, 0, 1},
        // Long and too slow for a swipe: the long tap wins.
        GestureCase{"LongDragIsALongTap", {100, 500}, {700, 500}, 2.2, true, S{"longTap"}, -1, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Lifts fall at t = 0.10 and 0.25. The second does not restart the window, which still closes at
// 0.35 and reports the second lift's point.
TEST_F(XTLayerTest, TwoTapsInTheWindowGiveOneDoubleTapAtTheSecondEnd) {
    finger.down(300, 400);
    stage.run(0.1);
    finger.up(300, 400);  // first tap ends at t = 0.10
    stage.run(0.05);
    finger.down(320, 420);  // 150 ms after the first began
    stage.run(0.1);
    finger.up(322, 424);
    EXPECT_EQ(layer->fetchTapCount(), 2);

    stage.run(0.05);  // t = 0.30: the window is still open
    EXPECT_TRUE(layer->gestures().empty());
    stage.run(0.1);  // the handler ran at t = 0.35
    ASSERT_EQ(layer->gestures(), S{"doubleTap"});
    EXPECT_EQ(layer->find("doubleTap")->p, (Vec2{322, 424}));
    // A further second shows that no late single tap and no repeated double tap follow.
    stage.run(1.0);
    EXPECT_EQ(layer->gestures(), S{"doubleTap"});
}

// One tap with a move event gives no gesture, but a pair is not spoiled by it. The lifts are at
// 0.05 and 0.10, well inside one window.
TEST_F(XTLayerTest, MovingDuringADoubleTapStillCounts) {
    finger.down(300, 400);
    stage.run(0.05);
    finger.up(300, 400);
    finger.down(300, 400);
    finger.move(305, 400);
    stage.run(0.05);
    finger.up(305, 400);
    stage.run(0.5);
    EXPECT_EQ(layer->gestures(), S{"doubleTap"});
}

// The lifts come at 0.03, 0.09 and 0.15, all before the first one's window closes at 0.28. A count
// of three is neither a tap nor a double tap, and it is still cleared.
TEST_F(XTLayerTest, ThreeTapsInOneWindowGiveNothing) {
    for (int i = 0; i < 3; ++i) {
        finger.down(300, 400);
        stage.run(0.03);
        finger.up(300, 400);
        stage.run(0.03);
    }
    stage.run(0.5);
    EXPECT_TRUE(layer->gestures().empty());
    EXPECT_EQ(layer->fetchTapCount(), 0);
}

// With the layer at (100, 50), a touch at (300, 400) becomes (200, 350). Index 2 is the first move
// because began and beganSet come before it.
TEST_F(XTLayerTest, PointsAreInTheLayersOwnSpace) {
    layer->setPosition(100, 50);
    finger.down(300, 400);
    finger.move(310, 420);
    finger.up(320, 440);
    ASSERT_GE(layer->calls.size(), 6u);
    EXPECT_EQ(layer->calls[0].p, (Vec2{200, 350}));
    EXPECT_EQ(layer->calls[2].name, "moved");
    EXPECT_EQ(layer->calls[2].p, (Vec2{210, 370}));
    EXPECT_EQ(layer->fetchBeginPoint(), (Vec2{200, 350}));
    EXPECT_EQ(layer->fetchEndPoint(), (Vec2{220, 390}));
}

// The touch starts 40 ms below the 32-bit maximum and ends 60 ms past it, so the later reading is
// the smaller number. Only a difference that allows for the wrap gives 100.
TEST_F(XTLayerTest, ElapsedTimeSurvivesTheClocksWrap) {
    // Put the 32-bit millisecond reading just below its wrap.
    int64_t toWrap = int64_t{std::numeric_limits<int32_t>::max()} - stage.clock.nowMs() - 40;
    // Moves the clock alone; running frames over this span would take millions of them.
    stage.clock.advanceMs(toWrap);
    int32_t before = XTLayer::millisecondNow();
    finger.down(300, 400);
    stage.run(0.1);
    finger.up(300, 400);
    EXPECT_LT(XTLayer::millisecondNow(), before) << "the reading wrapped";
    EXPECT_EQ(XTLayer::elapsedMs(before, XTLayer::millisecondNow()), 100);
    stage.run(0.5);
    EXPECT_EQ(layer->gestures(), S{"tap"}) << "a 100 ms touch across the wrap is a tap";
}

// The long tap neither adds to the count nor clears it, and the earlier tap still arrives when its
// timer ends.
TEST_F(XTLayerTest, LongTapLeavesAPendingTapCountAlone) {
    finger.down(300, 400);
    stage.run(0.05);
    finger.up(300, 400);  // a tap: count 1, timer pending
    finger.down(300, 400);
    // Only the clock moves here. Running frames for 2.1 s would let the first tap's 0.25 s timer
    // fire before the second lift, and the two gestures would come in the other order.
    stage.clock.advanceMs(2100);  // held long, within the same scheduler moment
    finger.up(300, 400);
    EXPECT_EQ(layer->fetchTapCount(), 1);
    stage.run(0.5);
    EXPECT_EQ(layer->gestures(), (S{"longTap", "tap"}));
}

// Finger 2 is added before finger 1, so the result must follow insertion order and not the ids.
TEST_F(XTLayerTest, AllTouchesOfTheSetInOrder) {
    Finger a(1), b(2);
    engine::TouchSet set;
    set.add(b.touch());
    set.add(a.touch());
    auto all = layer->xtAllTouchextromSet(set);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], b.touch());
    EXPECT_EQ(all[1], a.touch());
}

}  // namespace

namespace {

// The thresholds at their edges, with the touch's time set exactly
// (no frames inside the touch): travel from (200, 300), held `ms`.
struct EdgeCase {
    const char* name;
    float dx, dy;
    int ms;
    const char* gesture;  // after the double-tap window; "" for none
    int direction;
    float speed;
};

class XTLayerEdges : public XTLayerTest, public ::testing::WithParamInterface<EdgeCase> {};

// No move event is sent, so a touch that falls short of a swipe shows up as a tap instead of
// nothing. Waiting on the clock alone gives the exact millisecond count.
TEST_P(XTLayerEdges, StrictAndInclusiveLimits) {
    const EdgeCase& c = GetParam();
    finger.down(200, 300);
    stage.wait(c.ms);
    finger.up(200 + c.dx, 300 + c.dy);
    stage.run(0.5);
    std::vector<std::string> expected;
    if (*c.gesture) expected.push_back(c.gesture);
    EXPECT_EQ(layer->gestures(), expected);
    if (const Call* s = layer->find("swipe")) {
        EXPECT_EQ(s->direction, c.direction);
        EXPECT_FLOAT_EQ(s->speed, c.speed);
    }
}

// The 30 percent limits lie at 230.4 points across and 307.2 up, so neighbouring whole numbers
// bracket them. A swipe must take less than 500 ms, while a long tap includes 2000 ms itself. The
// last case divides by 1 ms instead of 0, giving a speed of 240.
INSTANTIATE_TEST_SUITE_P(Limits, XTLayerEdges,
                         ::testing::Values(
                             // 231 / 768 = 30.08 % of the width; 230 is 29.95 %.
                             EdgeCase{"Just over 30 percent across", 231, 0, 300, "swipe", XTTouchDirectionRight,
                                      0.77f},
                             EdgeCase{"Just under 30 percent across", -230, 0, 300, "tap", -1, 0},
                             // 308 / 1024 = 30.08 % of the height; 307 is 29.98 %.
                             EdgeCase{"Just over 30 percent up", 0, 308, 100, "swipe", XTTouchDirectionUp, 3.08f},
                             EdgeCase{"Just under 30 percent down", 0, -307, 100, "tap", -1, 0},
                             EdgeCase{"Swipe at 499 ms", -240, 0, 499, "swipe", XTTouchDirectionLeft, 240.0f / 499},
                             EdgeCase{"No swipe at 500 ms", -240, 0, 500, "tap", -1, 0},
                             EdgeCase{"Held 1999 ms is a tap", 0, 0, 1999, "tap", -1, 0},
                             EdgeCase{"Held 2000 ms is a long tap", 0, 0, 2000, "longTap", -1, 0},
                             // Faster than the clock can tell: the speed of one millisecond.
                             EdgeCase{"Swipe in no time", 240, 0, 0, "swipe", XTTouchDirectionRight, 240}),
                         [](const auto& info) {
                             // Test names may not hold spaces, so "Swipe at 499 ms" becomes
                             // "Swipeat499ms". Names must still differ once stripped. The cast is
                             // needed because isalnum is undefined for negative char values.
                             std::string n;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) n += *p;
                             return n;
                         });

}  // namespace
