// Phase 3's tools used over and over: the scene must not grow with them.
#include "phase3_fixture.h"

using gametest::Phase3Test;
using namespace tongue_cleaning;

namespace {

struct UseCase {
    const char* name;
    int tool;
    RefPoint finger;  // where one use drags the tool: onto its target
    int moves;        // move events there
    float rest;       // seconds until the bag is usable again
};

class Repeated : public Phase3Test, public ::testing::WithParamInterface<UseCase> {
public:
    void use(const UseCase& c) {
        pickUp(c.tool);
        step();
        moves(c.finger.X, c.finger.Y, c.moves);
        up(c.finger.X, c.finger.Y);
        wait(c.rest);
    }
};

}  // namespace

TEST_P(Repeated, AHundredUsesOfAToolLeaveTheNodeCountFlat) {
    const UseCase& c = GetParam();
    start(1);
    use(c);
    // The first use may leave its one-off nodes (the dirt's stars, the
    // spray, the injection's stars); no later use adds any.
    use(c);
    const int nodes = nodesUnder(tc);
    for (int i = 0; i < 100; ++i) use(c);
    EXPECT_EQ(nodesUnder(tc), nodes);
    EXPECT_TRUE(tc->slotMenu(c.tool)->isEnabled()) << "the bag still works";
    EXPECT_EQ(tc->slotInUse(c.tool), 0);
}

INSTANTIATE_TEST_SUITE_P(Phase3, Repeated,
                         ::testing::Values(UseCase{"Cleaner", Cleaner, {445, 140}, 60, 0.5f},
                                           UseCase{"Injection", Injection, {384, 362}, 1, 3.2f},
                                           UseCase{"Shock", Shock, {500, 400}, 3, 0.5f},
                                           UseCase{"BugKiller", BugKiller, {350, 400}, 1, 3.2f}),
                         [](const auto& info) { return std::string(info.param.name); });
