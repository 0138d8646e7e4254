// The reward of a phase: not before every one of its own treatments is
// done, then once per visit, with its line, its sound, the stars, the happy
// face and Next inviting; a new visit may earn it again.
#include <algorithm>

#include "phase1_fixture.h"
#include "phases/common/FigureTables.h"
#include "phases/teeth/HelloWorldTables.h"

using gametest::Phase1Test;

namespace {

class Reward : public Phase1Test {
public:
    // Clears the coats and spots of phase 1 as its tools would, leaving out
    // the last one of the kind `keep` names (0: leave none).
    void clearAllBut(int keep) {
        for (int j = 1; j <= teeth::kCoats; ++j) {
            if (!(keep == 1 && j == teeth::kCoats)) hw->greenCoat(j)->applyAlpha(0);
            if (!(keep == 2 && j == teeth::kCoats)) hw->yellowCoat(j)->applyAlpha(0);
        }
        for (int s = 1; s <= teeth::kSpots; ++s)
            if (!(keep == 3 && s == teeth::kSpots)) hw->spot(s)->applyAlpha(0);
    }
    int glints() const {
        int n = 0;
        for (auto picture : {figure::LeftPupil, figure::RightPupil})
            n += static_cast<int>(hw->eye(picture)->getChildrenCount());
        return n;
    }
};

TEST_F(Reward, NotBeforeEveryTreatmentIsDone) {
    for (int keep : {1, 2, 3}) {
        SCOPED_TRACE(keep);
        startOpen(2);
        clearAllBut(keep);
        wait(2.0);
        EXPECT_EQ(log().count("reward: phase"), 0);
        EXPECT_FALSE(hw->checkRewarded());
        EXPECT_EQ(recorded("playEffect Reward.ogg"), 0);
    }
}

TEST_F(Reward, OncePerVisitWithTheHappyFaceAndNextInviting) {
    startOpen(4);
    EXPECT_EQ(glints(), 0);
    clearAllBut(0);
    wait(0.3);
    EXPECT_EQ(log().count("reward: phase 1"), 1);
    EXPECT_EQ(recorded("playEffect Reward.ogg"), 1);
    EXPECT_EQ(glints(), 2) << "a glint of light in each pupil";
    // Next bounces in place, inviting, and never leaves by itself.
    const engine::Vec2 at = hw->nextButton()->getPosition();
    float smallest = 10, largest = 0;
    for (int i = 0; i < 120; ++i) {
        step();
        smallest = std::min(smallest, hw->nextButton()->getScaleX());
        largest = std::max(largest, hw->nextButton()->getScaleX());
        EXPECT_EQ(hw->nextButton()->getPosition(), at);
    }
    EXPECT_GT(largest - smallest, 0.2f);
    wait(5.0);
    EXPECT_EQ(log().count("reward: phase 1"), 1) << "once";
    EXPECT_EQ(recorded("playEffect Reward.ogg"), 1);
    EXPECT_TRUE(showing<HelloWorld>()) << "the patient stays until Next is pressed";

    // A new visit starts afresh.
    startOpen(4);
    EXPECT_FALSE(hw->checkRewarded());
    clearAllBut(0);
    wait(0.3);
    EXPECT_EQ(log().count("reward: phase 1"), 1);
}

}  // namespace
