// Touches from the host (pointer ids, surface pixels) become engine touches
// at view points and reach the director's touch dispatcher.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "android/TouchTable.h"
#include "engine/director/Director.h"

using android_glue::TouchTable;
using engine::Director;
using engine::TouchPhase;

namespace {

// One delivered touch event, copied as values so that checks made later do not depend on the Touch
// object.
struct Seen {
    TouchPhase phase;
    int id;
    engine::Vec2 view;
};

class Recorder : public engine::TouchDelegate {
public:
    // The comma expression records the touch first and then returns true, the value that accepts
    // it.
    bool touchBegan(engine::Touch* t, engine::Event*) override { return add(TouchPhase::Began, t), true; }
    void touchMoved(engine::Touch* t, engine::Event*) override { add(TouchPhase::Moved, t); }
    void touchEnded(engine::Touch* t, engine::Event*) override { add(TouchPhase::Ended, t); }
    void touchCancelled(engine::Touch* t, engine::Event*) override { add(TouchPhase::Cancelled, t); }
    std::vector<Seen> seen;

private:
    void add(TouchPhase p, engine::Touch* t) { seen.push_back({p, t->getId(), t->getLocationInView()}); }
};

class TouchTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::instance().reset();
        // Both axes shrink by the same factor: 1080 / 768 = 1440 / 1024 = 1.40625.
        Director::instance().setFrameSize({1080, 1440});  // pixels; the design area is 768 x 1024
        Director::instance().touchDispatcher().addTargetedDelegate(&rec, 0, false);
    }
    void TearDown() override {
        // rec is a member that goes away with the test, so the dispatcher must let go of its
        // address first. The frame size is put back for later tests.
        Director::instance().touchDispatcher().removeDelegate(&rec);
        Director::instance().setFrameSize({768, 1024});
    }
    Recorder rec;
    TouchTable table;
};

TEST_F(TouchTableTest, PixelsBecomeViewPointsWithTheirIds) {
    // At 1.40625 pixels per point, (540, 720) becomes (384, 512); the move to (1080, 0) and the
    // end at (0, 1440) land on corners of the 768 x 1024 area.
    table.begin(3, {540, 720});
    const int ids[] = {3};
    const float xs[] = {1080}, ys[] = {0};
    table.move(ids, xs, ys, 1);
    table.end(3, {0, 1440});
    ASSERT_EQ(rec.seen.size(), 3u);
    const Seen want[] = {
        {TouchPhase::Began, 3, {384, 512}}, {TouchPhase::Moved, 3, {768, 0}}, {TouchPhase::Ended, 3, {0, 1024}}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rec.seen[i].phase, want[i].phase) << i;
        EXPECT_EQ(rec.seen[i].id, want[i].id) << i;
        EXPECT_NEAR(rec.seen[i].view.x, want[i].view.x, 1e-3) << i;
        EXPECT_NEAR(rec.seen[i].view.y, want[i].view.y, 1e-3) << i;
    }
    EXPECT_EQ(table.down(), 0);
}

// Id 9 never began, so its end, move and cancel reach nobody. A start with a NaN coordinate is
// dropped whole and takes no place in the table.
TEST_F(TouchTableTest, UnknownIdsAndBrokenPointsAreIgnored) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    table.end(9, {1, 1});
    table.begin(1, {nan, 5});
    const int ids[] = {9};
    const float xs[] = {1}, ys[] = {1};
    table.move(ids, xs, ys, 1);
    table.cancel(ids, xs, ys, 1);
    EXPECT_TRUE(rec.seen.empty());
    EXPECT_EQ(table.down(), 0);
}

TEST_F(TouchTableTest, AFingerBeyondTheTableIsIgnoredAndARepeatedBeginEndsTheOldTouch) {
    // Two more fingers begin than the table holds; the last two add neither an entry nor an event.
    for (int id = 0; id < TouchTable::kMaxFingers + 2; ++id) table.begin(id, {10, 10});
    EXPECT_EQ(table.down(), TouchTable::kMaxFingers);
    EXPECT_EQ(rec.seen.size(), static_cast<size_t>(TouchTable::kMaxFingers));
    rec.seen.clear();
    // Id 0 is still down, so its old touch is cancelled before the new one begins. This works
    // although the table is full, and the finger still takes one place, as the count of cancels
    // below shows.
    table.begin(0, {20, 20});
    ASSERT_EQ(rec.seen.size(), 2u);
    EXPECT_EQ(rec.seen[0].phase, TouchPhase::Cancelled);
    EXPECT_EQ(rec.seen[1].phase, TouchPhase::Began);
    rec.seen.clear();
    table.cancelAll();
    EXPECT_EQ(rec.seen.size(), static_cast<size_t>(TouchTable::kMaxFingers));
    for (const Seen& s : rec.seen) EXPECT_EQ(s.phase, TouchPhase::Cancelled);
    EXPECT_EQ(table.down(), 0);
}

}  // namespace
