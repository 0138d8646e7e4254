// A second finger in every phase. Finger 1 takes a tool (phase 6: a bottle)
// and works with it; finger 2 comes down, moves and lifts (or is
// cancelled) on the patient, on another tool's button and on empty space.
// The tool stays held by finger 1 and keeps following it; only finger 1's
// lift sends it home. A second finger on Next, Menu or the back key leaves
// the phase as a first finger would, and every looping sound that the
// phase had going stops at once.
//
// Every point is a place of the design's layout: the open bag's row at
// (300 + 160 (i - 1), 60), Next at (945, 384) (phase 5: (120, 544)), Menu
// at (120, 600), the bottles' homes in phase 6; each tool used here puts
// its picture at the touch point while it is dragged.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "phases/feeding/Phase6.h"
#include "phases/mouth_inspection/Phase5.h"
#include "phases/teeth/HelloWorld.h"
#include "phases/tongue_care/Tongue_View.h"
#include "phases/tongue_cleaning/Toungue_Cleaner.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"
#include "shell/GameState.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorNavigation.h"

namespace {

using gametest::GameHarness;
using gametest::Presentation;

struct Spot {
    float X, Y;
};

// How a press leaves the phase; an empty layer: the phase has no such
// button.
struct Leave {
    Spot at;
    Presentation to;
};

struct PhaseRow {
    const char* name;
    std::function<engine::Scene*()> scene;
    double settle;  // seconds until the bag (or the row of bottles) is ready
    Spot take;      // finger 1 comes down here: the tool's button, or a bottle
    std::function<engine::Node*(GameHarness&)> picture;
    std::function<bool(GameHarness&)> held;
    Spot otherTool;  // another tool's button (or bottle) for finger 2
    Leave next, menu;
    bool loopsWhileHeld = true;  // the held tool plays a loop
};

void PrintTo(const PhaseRow& row, std::ostream* os) {
    *os << row.name;
}

template <class Phase>
Phase* layer(GameHarness& h) {
    return h.runningLayer<Phase>();
}

// A bag tool of slot `slot`: its picture, and held means out of the bag and
// bound to a finger.
template <class Phase>
PhaseRow bagRow(const char* name, int slot, Spot otherTool, Leave next, Leave menu) {
    return {name,
            [] { return Phase::scene(); },
            2.0,
            {300.0f + 160.0f * static_cast<float>(slot - 1), 60},
            [slot](GameHarness& h) -> engine::Node* { return layer<Phase>(h)->toolPicture(slot); },
            [slot](GameHarness& h) {
                Phase* p = layer<Phase>(h);
                return p->slotInUse(slot) == 1 && p->heldSlot() == slot;
            },
            otherTool,
            next,
            menu};
}

constexpr Spot kNext{960, 400};  // inside Next's picture, whose corner is at (945, 384)
constexpr Spot kMenu{135, 615};  // inside Menu's, corner at (120, 600)
const Leave kNone{{0, 0}, {"", 0, 0}};

Leave nextTo(const char* layerName, Spot at = kNext) {
    return {at, {layerName, QorTransitionSlideInRight, 1.0f}};
}
const Leave kMenuToSelection{kMenu, {"LevelScreen", QorTransitionSlideInLeft, 1.0f}};

std::vector<PhaseRow> phases() {
    return {
        // Phase 1: the drill (slot 4); its loop plays from the pick-up.
        bagRow<HelloWorld>("Phase1", 4, {300, 60}, nextTo("Tongue_View"), kNone),
        // Phase 2: the spray (slot 2), looping from the pick-up; the germs
        // crawl from the build.
        bagRow<Tongue_View>("Phase2", 2, {300, 60}, nextTo("Toungue_Cleaner"), kMenuToSelection),
        // Phase 3: the tongue cleaner (slot 1), looping from the pick-up.
        bagRow<Toungue_Cleaner>("Phase3", 1, {460, 60}, nextTo("Toungue_Treatment"), kMenuToSelection),
        // Phase 4: the freshener (slot 2), looping from the pick-up.
        bagRow<Toungue_Treatment>("Phase4", 2, {300, 60}, nextTo("Phase5"), kMenuToSelection),
        // Phase 5: the cotton stick (slot 1), looping from the pick-up.
        bagRow<Phase5>("Phase5", 1, {460, 60}, nextTo("Phase6", {135, 560}), kNone),
        // Phase 6: bottle 1, taken at its home; bottle 7 is another.
        {"Phase6",
         [] { return Phase6::scene(); },
         3.3,
         {150, 100},
         [](GameHarness& h) -> engine::Node* { return layer<Phase6>(h)->bottleInHand(); },
         [](GameHarness& h) { return layer<Phase6>(h)->holdingBottle(); },
         {850, 100},
         kNone,
         kMenuToSelection,
         false},
    };
}

// Where finger 1 works, and where finger 2 lands: the patient's face, the
// other tool, empty space at the right edge (below Next), a point over the
// patient's body.
constexpr Spot kWorkA{240, 560}, kWorkB{300, 600};
constexpr Spot kOnPatient{512, 470};
constexpr Spot kEmpty{1000, 200};

class SecondFinger : public GameHarness, public ::testing::WithParamInterface<PhaseRow> {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        engine::AudioEngine::shared().setRecording(false);
    }
    void startHolding() {
        boot();
        select_char = 1;
        director().replaceScene(GetParam().scene());
        step();
        wait(GetParam().settle);
        const Spot t = GetParam().take;
        down(1, t.X, t.Y);
        step();
        move(1, kWorkA.X, kWorkA.Y);
        step();
        ASSERT_TRUE(GetParam().held(*this)) << "finger 1 holds its tool";
    }
    // Finger 1 moves to a working point: the tool is still held there and
    // its picture is at the touch point.
    void expectFollowsFinger1(Spot to, const std::string& after) {
        move(1, to.X, to.Y);
        EXPECT_TRUE(GetParam().held(*this)) << after;
        const engine::Vec2 at = GetParam().picture(*this)->getPosition();
        const engine::Vec2 want = ScreenFitting::refPoint(to.X, to.Y);
        EXPECT_NEAR(at.x, want.x, 0.5f) << after;
        EXPECT_NEAR(at.y, want.y, 0.5f) << after;
    }
};

TEST_P(SecondFinger, DownMoveAndLiftAnywhereLeaveTheFirstFingersToolHeldAndWorking) {
    startHolding();
    const struct {
        const char* where;
        Spot at;
    } spots[] = {{"on the patient", kOnPatient}, {"on another tool", GetParam().otherTool}, {"on empty space", kEmpty}};
    Spot work = kWorkA;
    for (const auto& s : spots) {
        down(2, s.at.X, s.at.Y);
        step();
        EXPECT_TRUE(GetParam().held(*this)) << "finger 2 down " << s.where;
        move(2, s.at.X + 30, s.at.Y + 20);
        step();
        move(2, s.at.X + 60, s.at.Y + 10);
        EXPECT_TRUE(GetParam().held(*this)) << "finger 2 moved " << s.where;
        up(2, s.at.X + 60, s.at.Y + 10);
        step();
        work = work.X == kWorkA.X ? kWorkB : kWorkA;
        expectFollowsFinger1(work, std::string("after finger 2's lift ") + s.where);
    }
    EXPECT_TRUE(presented().empty()) << "finger 2 pressed nothing that leaves the phase";
    // Only finger 1's lift sends the tool home.
    up(1, work.X, work.Y);
    wait(1.0);
    EXPECT_FALSE(GetParam().held(*this));
}

TEST_P(SecondFinger, ACancelOfTheSecondFingerCancelsOnlyItsOwnTouch) {
    startHolding();
    for (Spot s : {kOnPatient, GetParam().otherTool, kEmpty}) {
        down(2, s.X, s.Y);
        step();
        move(2, s.X + 40, s.Y);
        cancel(2, s.X + 40, s.Y);
        step();
        expectFollowsFinger1(kWorkB, "after finger 2's cancel");
        move(1, kWorkA.X, kWorkA.Y);
    }
    // Finger 1's own cancel ends its tool as a lift does.
    cancel(1, kWorkA.X, kWorkA.Y);
    wait(1.0);
    EXPECT_FALSE(GetParam().held(*this));
}

// Finger 2 presses Next, Menu or the back key while finger 1 holds its
// tool: the phase is left as today, and the loops it had going stop at
// that moment.
TEST_P(SecondFinger, OnNextMenuOrBackLeavesThePhaseAndItsLoopsStop) {
    struct Press {
        const char* what;
        Leave leave;
        bool back;
    };
    const PhaseRow& row = GetParam();
    const Press presses[] = {
        {"Next", row.next, false}, {"Menu", row.menu, false}, {"back", {{0, 0}, {"LevelScreen", -1, 0.0f}}, true}};
    for (const Press& p : presses) {
        if (p.leave.to.layer.empty()) continue;
        SCOPED_TRACE(p.what);
        startHolding();
        engine::AudioEngine& audio = engine::AudioEngine::shared();
        std::vector<unsigned> loops;
        for (unsigned id : audio.activeEffects())
            if (audio.effectLoops(id)) loops.push_back(id);
        if (row.loopsWhileHeld) {
            ASSERT_FALSE(loops.empty()) << "the held tool's loop plays";
        }
        presented().clear();
        if (p.back)
            back();
        else
            tap(2, p.leave.at.X, p.leave.at.Y);
        ASSERT_FALSE(presented().empty());
        EXPECT_EQ(presented().front(), p.leave.to);
        const std::vector<unsigned> after = audio.activeEffects();
        for (unsigned id : loops) {
            EXPECT_EQ(std::find(after.begin(), after.end(), id), after.end())
                << audio.effectFile(id) << " still plays after leaving";
        }
        TearDown();
        SetUp();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPhase, SecondFinger, ::testing::ValuesIn(phases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
