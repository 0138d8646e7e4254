// Phase 2 used for a long time: nothing piles up in the scene.
#include "phase2_fixture.h"

using gametest::Phase2Test;
using namespace tongue;

TEST_F(Phase2Test, TheNodeCountStaysFlatOver100PickUpsOfEveryTool) {
    startOpen(1);
    const engine::Vec2 pour = fingerFor(tv->tongueTargetPicture(), {-150, 0});
    auto round = [&] {
        for (int t = Ice; t <= Bandage; ++t) {
            pickUp(t);
            move(600, 300);
            if (t == Water) move(pour.x, pour.y);
            if (t == Dryer) {
                const engine::Vec2 blow = fingerFor(tv->puddle(), {-100, 0});
                move(blow.x, blow.y);
            }
            up(600, 300);
            wait(t == Water ? 2.5 : 1.0);  // the puddle on the tongue; the restore
            ASSERT_EQ(tv->slotInUse(t), 0) << t;
        }
        wait(1.0);  // the dried tongue's star burst comes and goes
    };
    round();
    const int once = nodes(tv);
    for (int i = 1; i < 100; ++i) round();
    EXPECT_EQ(recorded("playEffect Click.ogg"), 500);
    EXPECT_EQ(logged("water spray touched pixel 3"), 100) << "every round wets the tongue and dries it";
    EXPECT_EQ(nodes(tv), once);
    EXPECT_EQ(particles(), 2) << "one spray and one shower, reused";
}
