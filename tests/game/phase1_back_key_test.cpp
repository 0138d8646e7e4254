// Phase 1's back key leaves for patient selection without stopping the
// effects, except a held tool's looping sound, which would otherwise play
// on for good in the scenes that follow.
#include <string>
#include <vector>

#include "phase1_fixture.h"
#include "shell/LevelScreen.h"
#include "toolkit/QorSound.h"

namespace gametest {
namespace {

using namespace teeth;

std::vector<unsigned> loopingIds() {
    std::vector<unsigned> out;
    auto& audio = engine::AudioEngine::shared();
    for (unsigned id : audio.activeEffects())
        if (audio.effectLoops(id)) out.push_back(id);
    return out;
}

struct HeldTool {
    const char* name;
    int tool;
    const char* sound;
};
void PrintTo(const HeldTool& c, std::ostream* os) {
    *os << c.name;
}

class BackWithToolHeld : public Phase1Test, public ::testing::WithParamInterface<HeldTool> {};

TEST_P(BackWithToolHeld, StopsItsLoopingSound) {
    const HeldTool& c = GetParam();
    startOpen(1);
    pickUp(c.tool);
    // The cleaning sounds start at the first dirty contact.
    if (c.tool == Brush) moves(fingerFor(hw->yellowCoat(4), kBrushProbeOffset), 3);
    if (c.tool == Remover) moves(fingerFor(hw->greenCoat(4), kRemoverProbeOffset), 3);
    step();
    std::vector<unsigned> loops = loopingIds();
    ASSERT_EQ(loops.size(), 1u);
    ASSERT_EQ(audio().effectFile(loops[0]), c.sound);

    back();
    wait(0.5);
    EXPECT_TRUE(showing<LevelScreen>());
    EXPECT_EQ(audio().effectState(loops[0]), engine::SoundState::Stopped);
    wait(10.0);
    EXPECT_TRUE(loopingIds().empty());
}

INSTANTIATE_TEST_SUITE_P(Phase1, BackWithToolHeld,
                         ::testing::Values(HeldTool{"Drill", Drill, "Dril.mp3"},
                                           HeldTool{"Brush", Brush, "Tooth Brush.ogg"},
                                           HeldTool{"Remover", Remover, "teeth polish machine.mp3"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gametest
