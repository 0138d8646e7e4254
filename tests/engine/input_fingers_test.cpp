// The finger table that every source of touches builds its touches with:
// ids kept apart, start and previous points per finger, a finger that
// begins again while down, a full table, lifts without a point.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Fingers.h"

using namespace engine;

namespace {

// What one touch looked like when its event arrived, copied so that later events cannot change it.
// setSize is the number of touches in that event, which tells one event of two fingers from two
// events of one.
struct Seen {
    TouchPhase phase;
    int id;
    Vec2 view, previous, start;
    size_t setSize;
};

// A multi-touch handler that writes down every touch of every event.
class Recorder : public TouchDelegate {
public:
    void touchesBegan(const TouchSet& s, Event*) override { add(TouchPhase::Began, s); }
    void touchesMoved(const TouchSet& s, Event*) override { add(TouchPhase::Moved, s); }
    void touchesEnded(const TouchSet& s, Event*) override { add(TouchPhase::Ended, s); }
    void touchesCancelled(const TouchSet& s, Event*) override { add(TouchPhase::Cancelled, s); }
    std::vector<Seen> seen;

private:
    void add(TouchPhase p, const TouchSet& s) {
        for (Touch* t : s)
            seen.push_back({p, t->getId(), t->getLocationInView(), t->getPreviousLocationInView(),
                            t->getStartLocationInView(), s.count()});
    }
};

class FingersTest : public ::testing::Test {
protected:
    void SetUp() override { dispatcher.addStandardDelegate(&rec, 0); }
    // Declared before fingers, which is built from it: members are built in the order of their
    // declaration.
    TouchDispatcher dispatcher;
    Recorder rec;
    Fingers fingers{dispatcher};
};

void expectPoint(Vec2 got, Vec2 want, const char* what) {
    EXPECT_FLOAT_EQ(got.x, want.x) << what;
    EXPECT_FLOAT_EQ(got.y, want.y) << what;
}

TEST_F(FingersTest, TwoFingersKeepTheirOwnIdsAndPoints) {
    fingers.begin(1, {10, 20});
    fingers.begin(2, {300, 400});
    fingers.move(2, {310, 420});
    fingers.move(1, {15, 25});
    fingers.end(2, Vec2{320, 430});
    fingers.move(1, {18, 28});
    fingers.end(1, Vec2{19, 29});
    // Stops the test if entries are missing, since the loop below indexes all seven.
    ASSERT_EQ(rec.seen.size(), 7u);
    struct Want {
        TouchPhase phase;
        int id;
        Vec2 view, previous, start;
    };
    // Previous follows the finger's own last event, whatever the other finger did between: finger
    // 1 goes 10, 15, 18, 19 in x, so its last move has previous 15 and its end 18, while start
    // stays at 10.
    const Want want[] = {
        {TouchPhase::Began, 1, {10, 20}, {10, 20}, {10, 20}},
        {TouchPhase::Began, 2, {300, 400}, {300, 400}, {300, 400}},
        {TouchPhase::Moved, 2, {310, 420}, {300, 400}, {300, 400}},
        {TouchPhase::Moved, 1, {15, 25}, {10, 20}, {10, 20}},
        {TouchPhase::Ended, 2, {320, 430}, {310, 420}, {300, 400}},
        {TouchPhase::Moved, 1, {18, 28}, {15, 25}, {10, 20}},
        {TouchPhase::Ended, 1, {19, 29}, {18, 28}, {10, 20}},
    };
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rec.seen[i].phase, want[i].phase);
        EXPECT_EQ(rec.seen[i].id, want[i].id);
        expectPoint(rec.seen[i].view, want[i].view, "view");
        expectPoint(rec.seen[i].previous, want[i].previous, "previous");
        expectPoint(rec.seen[i].start, want[i].start, "start");
        EXPECT_EQ(rec.seen[i].setSize, 1u);
    }
    EXPECT_EQ(fingers.down(), 0);
}

TEST_F(FingersTest, FingersThatMoveTogetherComeInOneEvent) {
    fingers.begin(4, {1, 1});
    fingers.begin(7, {2, 2});
    rec.seen.clear();
    // Finger 9 is not down, so it is left out of the event: the set holds 2 touches, not 3. They
    // come in the order of this list, 7 before 4, not in the order they began.
    const FingerPoint both[] = {{7, {5, 5}}, {9, {6, 6}}, {4, {3, 3}}};
    fingers.move(both);
    ASSERT_EQ(rec.seen.size(), 2u);
    EXPECT_EQ(rec.seen[0].id, 7);
    EXPECT_EQ(rec.seen[1].id, 4);
    EXPECT_EQ(rec.seen[0].setSize, 2u);
    expectPoint(fingers.viewPoint(4), {3, 3}, "finger 4");
    expectPoint(fingers.viewPoint(7), {5, 5}, "finger 7");
}

TEST_F(FingersTest, EventsOfAFingerThatIsNotDownAreNotDelivered) {
    fingers.move(3, {1, 1});
    fingers.end(3, Vec2{1, 1});
    fingers.cancel(3);
    EXPECT_TRUE(rec.seen.empty());
    fingers.begin(3, {5, 5});
    fingers.end(3);
    // The finger is already up, so this second lift adds nothing: two entries, not three.
    fingers.end(3);
    ASSERT_EQ(rec.seen.size(), 2u);
    EXPECT_EQ(rec.seen[1].phase, TouchPhase::Ended);
    // A lift without a point ends where the finger last was.
    expectPoint(rec.seen[1].view, {5, 5}, "lift");
}

TEST_F(FingersTest, ABeginWhileDownCancelsTheOldTouchFirst) {
    fingers.begin(1, {5, 5});
    fingers.move(1, {6, 6});
    rec.seen.clear();
    // The old touch ends at its last point (6, 6), not at the new one, and a handler that follows
    // it gets an end before the new begin. The count of fingers down stays 1.
    fingers.begin(1, {50, 60});
    ASSERT_EQ(rec.seen.size(), 2u);
    EXPECT_EQ(rec.seen[0].phase, TouchPhase::Cancelled);
    expectPoint(rec.seen[0].view, {6, 6}, "cancelled where it was");
    EXPECT_EQ(rec.seen[1].phase, TouchPhase::Began);
    expectPoint(rec.seen[1].start, {50, 60}, "new start");
    EXPECT_EQ(fingers.down(), 1);
}

TEST_F(FingersTest, AFullTableIgnoresTheNextFingerAndCancelAllEndsEveryOne) {
    for (int id = 1; id <= Fingers::kMaxFingers; ++id) EXPECT_TRUE(fingers.begin(id, {1, 1}));
    // All the places are taken by ids 1 to kMaxFingers, so the newcomer is refused and does not
    // change the count.
    EXPECT_FALSE(fingers.begin(99, {1, 1}));
    EXPECT_FALSE(fingers.isDown(99));
    EXPECT_EQ(fingers.down(), Fingers::kMaxFingers);
    // Drops the begins, so that the count below is of cancels alone.
    rec.seen.clear();
    fingers.cancelAll();
    ASSERT_EQ(rec.seen.size(), static_cast<size_t>(Fingers::kMaxFingers));
    for (const Seen& s : rec.seen) EXPECT_EQ(s.phase, TouchPhase::Cancelled);
    EXPECT_EQ(fingers.down(), 0);
}

}  // namespace
