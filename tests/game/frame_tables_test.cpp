// The phases' frame tables: typed by their phase, so that a tool button
// naming another phase's method does not compile, and leading along the
// fixed chain of scenes.
#include <gtest/gtest.h>

#include "phases/common/PlaceholderFrameTables.h"
#include "phases/teeth/HelloWorld.h"
#include "phases/teeth/HelloWorldFrameTable.h"
#include "phases/tongue_cleaning/Toungue_CleanerFrameTable.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"

namespace {

// Phase and Method are template parameters, so a brace initialisation that does not fit makes the
// requires-expression false instead of stopping the build. That lets a static_assert state that a
// wrong pairing must be rejected.
template <class Phase, auto Method>
concept PickUpOf = requires {
    phaseframe::ToolButton<Phase>{"button.png", Method};
};

// The accepted pairing gives the two rejections below their meaning: if ToolButton changed so that
// no such braces compiled, they would still hold, but this one would fail.
static_assert(PickUpOf<HelloWorld, &HelloWorld::func_brush_button>);
static_assert(!PickUpOf<HelloWorld, &Toungue_Treatment::func_laserbtn_Action>,
              "phase 1's table cannot name phase 4's laser");
static_assert(!PickUpOf<Toungue_Treatment, &HelloWorld::func_brush_button>);

struct ChainCase {
    const char* name;
    // A function, so a table is fetched when its test runs and not while kChain is being
    // initialised.
    const phaseframe::PhaseFrameTable& (*table)();
    SceneId next, menu, back;
};
// Each row's next scene is the phase of the row below, and Phase6 ends the chain with None.
const ChainCase kChain[] = {
    {"Phase1", &helloWorldFrame, SceneId::Phase2, SceneId::PatientSelection, SceneId::PatientSelection},
    {"Phase2", &tongueViewFrame, SceneId::Phase3, SceneId::PatientSelection, SceneId::PatientSelection},
    {"Phase3", &toungueCleanerFrame, SceneId::Phase4, SceneId::PatientSelection, SceneId::PatientSelection},
    {"Phase4", &toungueTreatmentFrame, SceneId::Phase5, SceneId::PatientSelection, SceneId::PatientSelection},
    {"Phase5", &phase5Frame, SceneId::Phase6, SceneId::PatientSelection, SceneId::PatientSelection},
    {"Phase6", &phase6Frame, SceneId::None, SceneId::PatientSelection, SceneId::PatientSelection},
};
class FrameChain : public ::testing::TestWithParam<ChainCase> {};

}  // namespace

TEST_P(FrameChain, NextMenuAndBackLeadAlongTheChain) {
    const ChainCase& c = GetParam();
    const phaseframe::PhaseFrameTable& t = c.table();
    EXPECT_EQ(t.nextScene, c.next);
    EXPECT_EQ(t.menuScene, c.menu);
    EXPECT_EQ(t.backScene, c.back);
}

// The row's name becomes the test's suffix, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Tables, FrameChain, ::testing::ValuesIn(kChain),
                         [](const auto& info) { return std::string(info.param.name); });
