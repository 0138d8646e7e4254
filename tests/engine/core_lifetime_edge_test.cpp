// Lifetime edge cases: scenes and nodes that go away while the engine
// still iterates over them or holds them in its dispatchers.
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/director/Transitions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"

using namespace engine;
using enginetest::EngineTest;

namespace {
std::vector<std::string> g_events;

class LifetimeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_events.clear();
    }
    void touchAt(TouchPhase phase, Vec2 view) {
        if (phase == TouchPhase::Began) touch_.start(0, view);
        else touch_.setTouchInfo(0, view);
        TouchSet set;
        set.add(&touch_);
        director().touchDispatcher().dispatch(phase, set);
    }
    void stepUntilRunning(Scene* s) {
        for (int i = 0; i < 300 && director().getRunningScene() != s; ++i) step();
        ASSERT_EQ(director().getRunningScene(), s);
    }
    Touch touch_;
};

struct Counter : Ref {
    int calls = 0;
    void tick(float) { ++calls; }
    void pressed(Ref*) { ++calls; }
};
}  // namespace

TEST_F(LifetimeTest, UnscheduleAllClearsTheTimersOfEveryTarget) {
    std::vector<RefPtr<Counter>> targets;
    auto& scheduler = director().scheduler();
    for (int i = 0; i < 5; ++i) {
        targets.push_back(RefPtr<Counter>::adopt(new Counter()));
        scheduler.schedule(schedule_selector(Counter::tick), targets.back().get(), 0, kRepeatForever, 0, false);
    }
    scheduler.unscheduleAll();
    step(3);
    for (auto& t : targets) {
        EXPECT_EQ(scheduler.timerCount(t.get()), 0u);
        EXPECT_EQ(t->calls, 0);
    }
}
