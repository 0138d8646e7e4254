/*
 * Checks when a node's scheduled selectors fire, by frame number. A Recorder node logs its own
 * frame counter from its callbacks; stepCounting raises that counter before every engine step, so
 * a callback that runs during a step logs the number of that frame. The tests put recorders in a
 * scene, schedule selectors, step and compare the logs. The expected numbers rest on 60 steps to a
 * second, so 0.5 s is 30 frames.
 */
#include <vector>

#include "EngineFixture.h"
#include "engine/scene/Node.h"

using namespace engine;
using enginetest::EngineTest;

namespace {
// A node that records when its selectors fire, in frames.
class Recorder : public Node {
public:
    static Recorder* create() { return createAutoreleased<Recorder>(); }
    void tick(float) { fires.push_back(frame); }
    void once(float) { onceFires.push_back(frame); }
    void selfStop(float) {
        ++selfStops;
        unschedule(schedule_selector(Recorder::selfStop));
    }
    void removeOther(float) {
        if (other) other->unscheduleAllSelectors();
    }
    int frame = 0;
    std::vector<int> fires, onceFires;
    int selfStops = 0;
    Recorder* other = nullptr;
};

class SchedulerTest : public EngineTest {
protected:
    Recorder* addRecorder() {
        auto* r = Recorder::create();
        director().getRunningScene()->addChild(r);
        return r;
    }
    // Only r's counter rises, though step() runs the whole engine: another recorder in the scene
    // would log its unchanged frame of 0.
    void stepCounting(Recorder* r, int frames) {
        for (int i = 0; i < frames; ++i) {
            ++r->frame;
            step();
        }
    }
};
}  // namespace

TEST_F(SchedulerTest, IntervalAndOneShotFireOnTheFrameThatReachesThem) {
    runScene();
    Recorder* r = addRecorder();
    r->schedule(schedule_selector(Recorder::tick), 0.5f);
    r->scheduleOnce(schedule_selector(Recorder::once), 0.25f);
    stepCounting(r, 90);
    EXPECT_EQ(r->fires, (std::vector<int>{30, 60, 90}));
    EXPECT_EQ(r->onceFires, (std::vector<int>{15}));
    EXPECT_EQ(director().scheduler().timerCount(r), 1u);  // the one-shot is gone
}

TEST_F(SchedulerTest, ReschedulingAPendingOneShotKeepsItsDueTime) {
    runScene();
    Recorder* r = addRecorder();
    r->scheduleOnce(schedule_selector(Recorder::once), 0.5f);
    stepCounting(r, 12);                                       // 0.2 s later
    r->scheduleOnce(schedule_selector(Recorder::once), 0.5f);  // again
    stepCounting(r, 60);
    // Due at 30, counted from the first call. Had the second call restarted the timer, it would
    // fire at 12 + 30 = 42; had it added a timer, there would be two entries.
    EXPECT_EQ(r->onceFires, (std::vector<int>{30}));
}

TEST_F(SchedulerTest, TimerScheduledBeforeTheSceneRunsStartsCountingWhenItEnters) {
    runScene();
    RefPtr<Scene> next(Scene::create());  // built, not yet presented
    auto* r = Recorder::create();
    next->addChild(r);
    r->scheduleOnce(schedule_selector(Recorder::once), 0.5f);  // during "construction"
    stepCounting(r, 20);                                       // not running yet
    EXPECT_TRUE(r->onceFires.empty());
    director().replaceScene(next.get());
    stepCounting(r, 1);  // enters at the end of this frame
    // Here 20 + 1 = 21, so the one-shot is due at 51: the waiting frames and the entering frame
    // count for nothing.
    int entered = r->frame;
    stepCounting(r, 30);
    EXPECT_EQ(r->onceFires, (std::vector<int>{entered + 30}));
}

TEST_F(SchedulerTest, RepeatCountsFiringsAfterTheFirstAndDelayComesFirst) {
    runScene();
    Recorder* r = addRecorder();
    r->schedule(schedule_selector(Recorder::tick), 0.1f, 2, 0.5f);
    stepCounting(r, 120);
    // The 0.5 s delay ends at frame 30 with the first firing; the repeat count of 2 adds two more,
    // each 0.1 s or 6 frames later.
    EXPECT_EQ(r->fires, (std::vector<int>{30, 36, 42}));
}

TEST_F(SchedulerTest, UnschedulingInsideCallbacksIsSafe) {
    runScene();
    Recorder* a = addRecorder();
    Recorder* b = addRecorder();
    a->schedule(schedule_selector(Recorder::selfStop));
    a->other = b;
    a->schedule(schedule_selector(Recorder::removeOther));
    b->schedule(schedule_selector(Recorder::tick));
    stepCounting(a, 5);
    EXPECT_EQ(a->selfStops, 1);
    // a's callback strips b's timers within the first step, before b's own tick has had its turn,
    // so not even one firing is logged.
    EXPECT_TRUE(b->fires.empty());
}

TEST_F(SchedulerTest, RemovalWithCleanupStopsTimersAndLeavingPausesThem) {
    runScene();
    Recorder* r = addRecorder();
    // Keeps the node alive while it has no parent.
    RefPtr<Recorder> keep(r);
    r->schedule(schedule_selector(Recorder::tick), 0.0f);
    stepCounting(r, 3);
    EXPECT_EQ(r->fires.size(), 3u);
    r->removeFromParentAndCleanup(false);  // paused, not stopped
    stepCounting(r, 3);
    EXPECT_EQ(r->fires.size(), 3u);
    director().getRunningScene()->addChild(r);
    stepCounting(r, 2);
    EXPECT_EQ(r->fires.size(), 5u);
    r->removeFromParentAndCleanup(true);
    director().getRunningScene()->addChild(r);
    stepCounting(r, 3);
    EXPECT_EQ(r->fires.size(), 5u);
}
