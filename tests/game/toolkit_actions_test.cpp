// Action shorthands, frame animations and the entry effects.
#include <cmath>

#include "GameHarness.h"
#include "tests/CaseNames.h"
#include "toolkit/QorActionEffects.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorArray.h"
#include "toolkit/QorButton.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorFrameAnimation.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorString.h"

using gametest::GameHarness;

namespace {
// Runs action shorthands, frame animations and node effects on one picture in a running scene, and
// compares position, scale and remaining actions at chosen moments. The fixture places the picture
// at (100, 200), the home position from which the entry and exit distances are computed. Time
// moves only when a test steps it: wait and step use the normal frame rate, stepBy a frame of any
// length. QorEntryAction takes the node, a duration, a delay and the effect, with shorter forms
// that leave out the delay or both times.
class ActionsTest : public GameHarness {
public:
    void SetUp() override {
        // The base set-up comes first, since the director is used right after it.
        GameHarness::SetUp();
        scene_ = engine::Scene::create();
        director().runWithScene(scene_);
        // One frame makes the new scene the running one before the node is added and actions are
        // started.
        step();
        node_ = QorImage::imageAdd(scene_, "pixel.png", 100, 200);
    }
    // One frame of `dt` seconds.
    void stepBy(double dt) { director().mainLoop(dt); }

    engine::Scene* scene_ = nullptr;
    QorImage* node_ = nullptr;
};

// The tolerance absorbs float error summed over many frames; the text tells which moment or case
// failed.
void expectAt(const engine::Node* n, float x, float y, const std::string& what) {
    EXPECT_NEAR(n->getPositionX(), x, 1e-3) << what;
    EXPECT_NEAR(n->getPositionY(), y, 1e-3) << what;
}
}  // namespace

TEST_F(ActionsTest, FrameAnimationLastsOneDelayPerName) {
    QorArray* names = QorArray::create();
    for (int i = 1; i <= 5; ++i) {
        needPicture(engine::format("hippo%d.png", i), 10 + i, 10);
        names->setObject(QorString::stringWithFormat("hippo%d.png", i));
    }
    engine::ActionInterval* animate = QorFrameAnimation::applyFrame(0.1f, names);
    ASSERT_NE(animate, nullptr);
    // Five names at 0.1 s each give 0.5 s.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.5f);
    node_->applyAction(animate);
    // 0.45 s lies inside the fifth delay, from 0.4 to 0.5 s, so the last picture is showing and
    // the action still runs.
    wait(0.45);
    EXPECT_EQ(node_->fetchRunAction(), 1u);
    EXPECT_EQ(node_->getTexture(), engine::TextureCache::instance().addImage("hippo5.png"));
    wait(0.05);
    EXPECT_EQ(node_->fetchRunAction(), 0u) << "played once";
}

TEST_F(ActionsTest, SequencesAndSpawnsEndAtTheFirstNull) {
    auto* two =
        QorSequence::applySequence(QorDelayTime::applyDelayTime(0.25f), QorMoveTo::applyMove(0.5f, 1, 2), nullptr);
    EXPECT_FLOAT_EQ(two->getDuration(), 0.75f);
    // The null in the middle ends the list, so the 5 s delay after it is dropped and 0.25 s
    // remains.
    auto* cut =
        QorSequence::applySequence(QorDelayTime::applyDelayTime(0.25f), static_cast<engine::FiniteTimeAction*>(nullptr),
                                   QorDelayTime::applyDelayTime(5.0f), nullptr);
    EXPECT_FLOAT_EQ(cut->getDuration(), 0.25f);
    // Actions in a spawn run side by side, so it lasts as long as the longest: 0.5 s, not 0.75 s.
    auto* spawn =
        QorSpawn::applySpawn(QorDelayTime::applyDelayTime(0.25f), QorScaleTo::applyScale(0.5f, 2.0f), nullptr);
    EXPECT_FLOAT_EQ(spawn->getDuration(), 0.5f);
}

TEST_F(ActionsTest, ShorthandsRunTheirEngineActions) {
    // Hiding takes no time, so the sequence lasts 0.5 + 0.5 = 1 s. The scaling after it still runs
    // on the hidden node.
    node_->applyAction(QorSequence::applySequence(QorMoveTo::applyMove(0.5f, 300, 400), QorHide::create(),
                                                  QorScaleTo::applyScale(0.5f, 2.0f, 3.0f), nullptr));
    wait(1.0);
    expectAt(node_, 300, 400, "move-to");
    EXPECT_TRUE(node_->fetchHidden());
    EXPECT_FLOAT_EQ(node_->fetchScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(node_->fetchScaleY(), 3.0f);
    node_->applyAction(QorFadeTo::applyFade(0.5f, 100));
    wait(0.5);
    EXPECT_EQ(node_->fetchAlpha(), 100.0f);
}

TEST_F(ActionsTest, EnterFromLeftWaitsOffScreenThenOvershootsAndLands) {
    QorActionEffects::QorEntryAction(node_, 0.5f, 1.0f, EffectEnterFromLeft);
    // One window width to the left of home: 100 - 768 = -668. The node is moved there at once,
    // before the delay, so it is not seen waiting at home.
    expectAt(node_, -668, 200, "at once");
    wait(1.0);
    expectAt(node_, -668, 200, "after the delay");
    // Starts far below any real position so that the first frame replaces it.
    float furthest = -1e9f;
    // Thirty frames of 1/60 s cover the 0.5 s move. The largest x is kept because the overshoot is
    // over by the time the node lands.
    for (int i = 0; i < 30; ++i) {
        step();
        furthest = std::max(furthest, node_->getPositionX());
    }
    expectAt(node_, 100, 200, "landed");
    EXPECT_GT(furthest, 100.0f) << "back-out easing overshoots";
    EXPECT_EQ(node_->fetchRunAction(), 0u);
}

struct EdgeCase {
    int effect;
    float x, y;  // where the node is once the effect has run
    // Entry effects move the node out before their delay; exit effects leave it at home until the
    // delay is over.
    bool displacedAtOnce;
};

class EntryAndExit : public ActionsTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(EntryAndExit, EndOneWindowAwayOrBackHome) {
    const EdgeCase& c = GetParam();
    QorActionEffects::QorEntryAction(node_, 0.5f, 0.25f, c.effect);
    bool moved = node_->getPositionX() != 100 || node_->getPositionY() != 200;
    EXPECT_EQ(moved, c.displacedAtOnce);
    // The 0.25 s delay plus the 0.5 s move.
    wait(0.75);
    expectAt(node_, c.x, c.y, "effect " + std::to_string(c.effect));
}

std::string effectName(const ::testing::TestParamInfo<EdgeCase>& info) {
    // Indexed by the effect's own value, so the order must match the constants, and a case outside
    // these eight would read past the table.
    static const char* const names[] = {"EnterFromTop", "EnterFromBottom", "EnterFromLeft", "EnterFromRight",
                                        "ExitToTop",    "ExitToBottom",    "ExitToLeft",    "ExitToRight"};
    return names[info.param.effect];
}

// Entries end at home. Exits end one window size away on one axis, with y growing upwards: 200 +
// 1024 = 1224, 200 - 1024 = -824, 100 - 768 = -668 and 100 + 768 = 868.
INSTANTIATE_TEST_SUITE_P(
    Effects, EntryAndExit,
    ::testing::Values(EdgeCase{EffectEnterFromTop, 100, 200, true}, EdgeCase{EffectEnterFromBottom, 100, 200, true},
                      EdgeCase{EffectEnterFromLeft, 100, 200, true}, EdgeCase{EffectEnterFromRight, 100, 200, true},
                      EdgeCase{EffectExitToTop, 100, 1224, false}, EdgeCase{EffectExitToBottom, 100, -824, false},
                      EdgeCase{EffectExitToLeft, -668, 200, false}, EdgeCase{EffectExitToRight, 868, 200, false}),
    effectName);

TEST_F(ActionsTest, EnterFromRightBouncesWithoutOvershooting) {
    // This form has no delay, so the move starts with the first frame.
    QorActionEffects::QorEntryAction(node_, 0.5f, EffectEnterFromRight);
    expectAt(node_, 868, 200, "at once");
    for (int i = 0; i < 30; ++i) {
        step();
        // A bounce falls back towards the side it came from, so x may touch 100 but not pass it.
        EXPECT_GE(node_->getPositionX(), 100.0f - 1e-3f);
    }
    expectAt(node_, 100, 200, "landed");
}

TEST_F(ActionsTest, JellyScalesFiveTimesAroundThePictureScale) {
    // The larger scale is 1.2 times the picture scale: 1.0416666 * 1.2 = 1.25.
    const float k = 1.0416666f, big = 1.25f;
    const float expected[5][2] = {{big, k}, {k, big}, {big, k}, {k, big}, {k, k}};
    QorButton* menu = QorButton::btnAdd(QorButtonImage::imageAdd("pixel.png", "pixel.png"), scene_, 50, 50);
    QorActionEffects::QorEntryAction(menu, 0.1f, 0.7f, EffectJelly);  // the delay is not used
    for (int i = 0; i < 5; ++i) {
        // Six frames are 0.1 s, the given duration, which here is the length of one scaling and
        // not of the whole effect.
        step(6);
        EXPECT_NEAR(menu->getScaleX(), expected[i][0], 1e-5) << "scaling " << i + 1;
        EXPECT_NEAR(menu->getScaleY(), expected[i][1], 1e-5) << "scaling " << i + 1;
    }
    EXPECT_EQ(menu->fetchRunAction(), 0u) << "0.5 s in all";
}

TEST_F(ActionsTest, ShakeVisitsItsSixteenPointsAndReturns) {
    // The window factors for x and y. A design offset of (3, 3) becomes (2.25, 4).
    const float u = 0.75f, v = 1024.0f / 768.0f;
    const float table[16][2] = {{3 * u, 3 * v}, {0, -4 * v}, {-5 * u, 0},    {3 * u, 1},
                                {3 * u, 3 * v}, {0, -5 * v}, {-5 * u, 0},    {3 * u, 3 * v},
                                {0, -4 * v},    {-5 * u, 0}, {3 * u, 3 * v}, {3 * u, 3 * v},
                                {0, -4 * v},    {-5 * u, 0}, {3 * u, 3 * v}, {0, 0}};
    node_->setPosition(300, 400);
    node_->applyAction(QorMoveTo::applyMove(5.0f, 0, 0));  // stopped by the shake
    QorActionEffects::QorEntryAction(node_, 9.0f, 0.0f, EffectShake);
    // Uses up the delay in a frame of its own, so that each 0.03 s frame below ends on exactly one
    // point.
    stepBy(0);  // the zero delay
    for (int i = 0; i < 16; ++i) {
        stepBy(0.03);
        // Offsets count from the starting position and do not add up from point to point; the last
        // one is (0, 0), which brings the node back.
        expectAt(node_, 300 + table[i][0], 400 + table[i][1], "shake step " + std::to_string(i + 1));
    }
    EXPECT_EQ(node_->fetchRunAction(), 0u) << "0.48 s in all, whatever d says";
    expectAt(node_, 300, 400, "back at the start");
}

TEST_F(ActionsTest, ShakeFirstPointsMatchTheDesignWindow) {
    node_->setPosition(300, 400);
    QorActionEffects::QorEntryAction(node_, EffectShake);
    stepBy(0);
    stepBy(0.03);
    // 300 + 3 * 0.75 = 302.25 and 400 + 3 * 4/3 = 404. The second point is 4 design units below
    // the start: 400 - 5.3333 = 394.6667.
    expectAt(node_, 302.25f, 404, "first");
    stepBy(0.03);
    expectAt(node_, 300, 394.6667f, "second");
}

TEST_F(ActionsTest, PulseShrinksThenComesBackToThePictureScale) {
    QorActionEffects::QorEntryAction(node_, 0.25f, 0.5f, EffectPulse);
    // 0.5 s of delay and 0.25 s of shrinking. The way back takes another 0.25 s, so the duration
    // counts for each half.
    wait(0.75);
    EXPECT_NEAR(node_->getScale(), static_cast<float>(0.8 * 1.0416666), 1e-5);
    wait(0.25);
    EXPECT_NEAR(node_->getScale(), 1.0416666f, 1e-5);
}

TEST_F(ActionsTest, AnEffectOutsideTheTableLeavesTheNodeUntouched) {
    // Values past the end and a negative one, so both ends of the range are checked.
    for (int effect : {11, 12, -1}) {
        QorActionEffects::QorEntryAction(node_, 0.5f, 0.5f, effect);
        EXPECT_EQ(node_->fetchRunAction(), 0u);
        expectAt(node_, 100, 200, "effect " + std::to_string(effect));
    }
}
