// Exact timing of sequences, repeats and spawns on 1/60 s frames.
#include "actions_fixture.h"
#include "tests/CaseNames.h"

namespace engine::test {
namespace {

using Timing = ActionsTest;

// 0.2 s is 12 frames. Show takes no time, so it runs on the frame that completes the delay and the
// sequence ends there too.
TEST_F(Timing, DelayThenShowShowsOnTheTwelfthFrame) {
    node_->setVisible(false);
    node_->runAction(Sequence::create(DelayTime::create(0.2f), Show::create(), nullptr));
    frames(11);
    EXPECT_FALSE(node_->isVisible());
    frames(1);
    EXPECT_TRUE(node_->isVisible());
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

struct DelayCase {
    float delay;
    int frame;  // the frame on which the call after the delay fires
};

class DelayedCall : public ActionsTest, public ::testing::WithParamInterface<DelayCase> {};

// The call is pinned from both sides: nothing up to the frame before, one record on the frame
// itself, and no repeat in the five frames after it.
TEST_P(DelayedCall, FiresOnTheFrameThatReachesTheDelay) {
    const DelayCase c = GetParam();
    node_->runAction(Sequence::create(DelayTime::create(c.delay), mark("call"), nullptr));
    frames(c.frame - 1);
    EXPECT_TRUE(record_.empty()) << "fired early for delay " << c.delay;
    frames(1);
    EXPECT_EQ(record_.size(), 1u) << "not fired on frame " << c.frame;
    frames(5);
    EXPECT_EQ(record_.size(), 1u);
}

// Most rows are whole numbers of frames, where a rounding error in the summed time would show up
// as a call one frame late or early. 0.11 s is 6.6 frames, so it fires on frame 7.
INSTANTIATE_TEST_SUITE_P(Delays, DelayedCall,
                         ::testing::Values(DelayCase{1.0f / 60.0f, 1}, DelayCase{0.05f, 3}, DelayCase{0.1f, 6},
                                           DelayCase{0.2f, 12}, DelayCase{0.35f, 21}, DelayCase{0.5f, 30},
                                           DelayCase{1.0f, 60}, DelayCase{2.5f, 150},
                                           // between frames: the first frame past it
                                           DelayCase{0.11f, 7}),
                         [](const auto& i) { return casenames::caseName("Delay", i.param.delay); });

// The parts take 30, 15 and 12 frames. Positions at the boundaries are compared exactly, so a part
// must finish on its target before the next one takes over.
TEST_F(Timing, SequenceOfMovesLandsOnEachTargetAtItsBoundary) {
    const Vec2 a{100.3f, 50.7f}, b{-20.1f, 300.9f}, c{0.37f, 0.11f};
    node_->runAction(
        Sequence::create(MoveTo::create(0.5f, a), MoveTo::create(0.25f, b), MoveTo::create(0.2f, c), nullptr));
    frames(30);
    EXPECT_EQ(node_->getPosition(), a);
    frames(1);  // the next move has started from a and advanced one frame
    // One of 15 frames from a to b: x is 100.3 - 120.4 / 15, about 92.27.
    EXPECT_NEAR(node_->getPositionX(), a.x + (b.x - a.x) / 15.0f, 1e-3);
    frames(14);
    EXPECT_EQ(node_->getPosition(), b);
    frames(12);
    EXPECT_EQ(node_->getPosition(), c);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(Timing, OneLongStepCrossesSeveralPartsAndCarriesTheRest) {
    node_->runAction(Sequence::create(MoveBy::create(0.05f, Vec2{10, 0}), mark("a"), DelayTime::create(0.02f),
                                      mark("b"), MoveBy::create(0.1f, Vec2{0, 10}), mark("c"), nullptr));
    // The manager is updated directly to get one step longer than several parts. The move and the
    // delay use up 0.07 s of the 0.12 s, and the remaining 0.05 s must reach the last move,
    // bringing y to 5.
    Director::instance().actionManager().update(0.12f);
    // 0.05 s of move, both calls, then 0.05 s of the 0.1 s move.
    EXPECT_EQ(record_, (std::vector<std::string>{"a", "b"}));
    EXPECT_FLOAT_EQ(node_->getPositionX(), 10.0f);
    EXPECT_NEAR(node_->getPositionY(), 5.0f, 1e-4);
    Director::instance().actionManager().update(0.05f);
    EXPECT_EQ(record_, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(node_->getPosition(), (Vec2{10, 10}));
}

// The first two calls share time 0 and fire on frame 1; the other two share 0.1 s and fire on
// frame 6. The last five frames show that none fires again.
TEST_F(Timing, InstantsAtTheStartAndAtTheSameTimeFireOnceInOrder) {
    node_->runAction(Sequence::create(mark("first"), mark("second"), DelayTime::create(0.1f), mark("third"),
                                      mark("fourth"), nullptr));
    frames(1);
    EXPECT_EQ(record_, (std::vector<std::string>{"first", "second"}));
    frames(5);
    EXPECT_EQ(record_, (std::vector<std::string>{"first", "second", "third", "fourth"}));
    frames(5);
    EXPECT_EQ(record_.size(), 4u);
}

// A round is exactly 60 frames, so even a small timing error per round would add up over 100
// rounds and shift the later checks.
TEST_F(Timing, RepeatForeverKeepsItsPhaseAndNeverEnds) {
    const Vec2 a{200, 0}, b{0, 100};
    node_->runAction(RepeatForever::create(
        Sequence::create(MoveTo::create(0.5f, a), mark("half"), MoveTo::create(0.5f, b), nullptr)));
    // The sample is taken in the second round because the first starts at the origin, not at b.
    // Half way from b to a is about (100, 50).
    frames(60 + 15);
    const Vec2 quarter = node_->getPosition();  // a quarter into the second round
    frames(6000 - 75);                          // 100 rounds of 1 s
    EXPECT_EQ(record_.size(), 100u);
    EXPECT_EQ(node_->getPosition(), b);
    frames(15);
    EXPECT_NEAR(node_->getPositionX(), quarter.x, 1e-2);
    EXPECT_NEAR(node_->getPositionY(), quarter.y, 1e-2);
    // 29 frames into round 101 the call has not fired; the next frame reaches a and fires it.
    frames(14);
    EXPECT_EQ(record_.size(), 100u);
    frames(1);
    EXPECT_EQ(node_->getPosition(), a);
    EXPECT_EQ(record_.size(), 101u);
    EXPECT_EQ(node_->numberOfRunningActions(), 1u);
}

class RepeatTimes : public ActionsTest, public ::testing::WithParamInterface<unsigned> {};

// The call takes no time, so a round is 6 frames and 20 rounds are 120. Each round moves on from
// where the last one stopped, which makes x equal to n.
TEST_P(RepeatTimes, RunsExactlyNTimes) {
    const unsigned n = GetParam();
    auto* round = Sequence::create(MoveBy::create(0.1f, Vec2{1, 0}), mark("round"), nullptr);
    EXPECT_EQ(framesUntilDone(node_.get(), Repeat::create(round, n)), static_cast<int>(6 * n));
    EXPECT_EQ(record_.size(), n);
    EXPECT_FLOAT_EQ(node_->getPositionX(), static_cast<float>(n));
    frames(10);
    EXPECT_EQ(record_.size(), n);
}

INSTANTIATE_TEST_SUITE_P(Counts, RepeatTimes, ::testing::Values(1u, 2u, 3u, 7u, 20u),
                         [](const auto& i) { return casenames::caseName(i.param, "Times"); });

// Rounds without length all run within a single step. With a count of 0 the action is done on its
// first step and the inner move is never applied.
TEST_F(Timing, RepeatOfInstantsAndRepeatOfNothing) {
    node_->runAction(Repeat::create(mark("tick"), 3));
    frames(1);
    EXPECT_EQ(record_.size(), 3u);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
    EXPECT_EQ(framesUntilDone(node_.get(), Repeat::create(MoveBy::create(1, Vec2{5, 5}), 0)), 1);
    EXPECT_EQ(node_->getPosition(), (Vec2{0, 0}));
}

// The fade ends on frame 15, the move on frame 30 and the scale on frame 60. Parts that finish
// early must hold their end values while the spawn keeps running.
TEST_F(Timing, SpawnEndsWithItsLongestPart) {
    auto* spawn =
        Spawn::create(MoveTo::create(0.5f, Vec2{30, 0}), FadeOut::create(0.25f), ScaleTo::create(1.0f, 2.0f), nullptr);
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1.0f);
    node_->runAction(spawn);
    frames(15);
    EXPECT_EQ(node_->getOpacity(), 0);
    frames(15);
    EXPECT_EQ(node_->getPosition(), (Vec2{30, 0}));
    // On frame 59 the scale is about 1.98, so the spawn must still be running.
    frames(29);
    EXPECT_EQ(node_->numberOfRunningActions(), 1u);
    EXPECT_LT(node_->getScale(), 2.0f);
    frames(1);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
    EXPECT_EQ(node_->getScale(), 2.0f);
}

// The call inside the spawn starts together with the move and fires on frame 1. The one after it
// waits for the longest part, 0.2 s or 12 frames.
TEST_F(Timing, SpawnInsideSequenceHandsOverAtItsEnd) {
    node_->runAction(Sequence::create(Spawn::create(MoveBy::create(0.2f, Vec2{12, 0}), mark("spawned"), nullptr),
                                      mark("after"), nullptr));
    frames(1);
    EXPECT_EQ(record_, (std::vector<std::string>{"spawned"}));
    frames(11);
    EXPECT_EQ(record_, (std::vector<std::string>{"spawned", "after"}));
    EXPECT_EQ(node_->getPositionX(), 12.0f);
}

TEST_F(Timing, NestedCompositesKeepExactBoundaries) {
    // Two rounds of (0.1 s move, call) inside a sequence inside a repeat.
    auto* inner = Repeat::create(Sequence::create(MoveBy::create(0.1f, Vec2{1, 0}), mark("in"), nullptr), 2);
    // A round is 2 * 6 frames for the inner repeat plus 3 for the delay, 15 in all. Three rounds
    // give 3 * 3 records and 3 * 2 units of x.
    node_->runAction(Repeat::create(Sequence::create(inner, DelayTime::create(0.05f), mark("out"), nullptr), 3));
    frames(15);
    EXPECT_EQ(record_, (std::vector<std::string>{"in", "in", "out"}));
    frames(15 * 2);
    EXPECT_EQ(record_.size(), 9u);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 6.0f);
}

TEST_F(Timing, CompositesAreBuiltFromListsAndNullTerminatedArguments) {
    auto* a = MoveBy::create(0.1f, Vec2{1, 0});
    auto* b = MoveBy::create(0.2f, Vec2{0, 1});
    struct Built {
        FiniteTimeAction* action;
        size_t parts;
        float duration;
    };
    // A sequence's duration is the sum of its parts and a spawn's is the longest of them. The same
    // action may appear twice in one list: a, b, a lasts 0.1 + 0.2 + 0.1 s. These composites are
    // only built and measured, not run.
    const Built built[] = {
        {Sequence::create(a, b, nullptr), 2, 0.3f},
        {Sequence::create(a, nullptr, b, nullptr), 1, 0.1f},                         // the list ends at the first null
        {Sequence::create(std::vector<FiniteTimeAction*>{a, nullptr, b}), 2, 0.3f},  // nulls skipped
        {Sequence::create({a, b, a}), 3, 0.4f},
        {Sequence::createWithTwoActions(b, a), 2, 0.3f},
        {Sequence::create(std::vector<FiniteTimeAction*>{}), 0, 0.0f},
        {Spawn::create(a, b, nullptr), 2, 0.2f},
        {Spawn::create(std::vector<FiniteTimeAction*>{b, nullptr, a}), 2, 0.2f},
        {Spawn::createWithTwoActions(a, DelayTime::create(0.5f)), 2, 0.5f},
    };
    for (const Built& x : built) {
        ASSERT_NE(x.action, nullptr);
        EXPECT_FLOAT_EQ(x.action->getDuration(), x.duration);
        // Stays 0 if the action is neither type, which would fail every row but the empty list.
        size_t parts = 0;
        if (auto* s = dynamic_cast<Sequence*>(x.action)) parts = s->size();
        if (auto* s = dynamic_cast<Spawn*>(x.action)) parts = s->size();
        EXPECT_EQ(parts, x.parts);
    }
    // An empty sequence and a bare action are done on their first step, while a plain interval has
    // no effect but still takes its full 15 frames.
    EXPECT_EQ(framesUntilDone(node_.get(), Sequence::create(std::vector<FiniteTimeAction*>{})), 1);
    EXPECT_EQ(framesUntilDone(node_.get(), ActionInterval::create(0.25f)), 15);
    EXPECT_EQ(framesUntilDone(node_.get(), Action::create()), 1);
}

TEST_F(Timing, SpeedScalesTime) {
    EXPECT_EQ(framesUntilDone(node_.get(), Speed::create(MoveBy::create(1.0f, Vec2{60, 0}), 2.0f)), 30);
    EXPECT_EQ(node_->getPositionX(), 60.0f);
}

// runAction itself applies nothing and loses no time: the first frame after it covers 1/30 of the
// move, 10 of 300 units.
TEST_F(Timing, FirstStepIsTheFrameAfterRunning) {
    node_->runAction(MoveTo::create(0.5f, Vec2{300, 0}));
    frames(1);
    EXPECT_NEAR(node_->getPositionX(), 10.0f, 1e-4);
}

// Time must not build up while the node is outside the scene. If the first ten frames counted, the
// 6-frame move would be over at x = 6 instead of half way at 3.
TEST_F(Timing, ActionsWaitUntilTheirNodeIsInTheRunningScene) {
    // The reference keeps the node alive while it has no parent.
    RefPtr<Node> loose = Node::create();
    loose->runAction(MoveBy::create(0.1f, Vec2{6, 0}));
    frames(10);
    EXPECT_EQ(loose->getPositionX(), 0.0f);
    scene_->addChild(loose.get());
    frames(3);
    EXPECT_NEAR(loose->getPositionX(), 3.0f, 1e-4);
}

TEST_F(Timing, ActionsRunFromACallbackStartOnTheNextFrame) {
    // `later` is stepped after `node_` in the same frame; an action it is
    // given by node_'s callback must still wait for the next frame.
    RefPtr<Node> later = addNode();
    node_->runAction(CallFunc::create([&] {
        later->runAction(MoveBy::create(1.0f, Vec2{60, 0}));
        node_->runAction(MoveBy::create(1.0f, Vec2{0, 60}));
    }));
    // This gives the second node a running action before the frame begins, so it is already in
    // line to be stepped when the callback adds another to it.
    later->runAction(RepeatForever::create(DelayTime::create(1.0f)));
    frames(1);
    EXPECT_EQ(later->getPositionX(), 0.0f);
    EXPECT_EQ(node_->getPositionY(), 0.0f);
    frames(1);
    EXPECT_NEAR(later->getPositionX(), 1.0f, 1e-4);
    EXPECT_NEAR(node_->getPositionY(), 1.0f, 1e-4);
}

// Stopping neither jumps to the end nor runs what is left of the sequence, so Hide never happens
// and the node stays visible.
TEST_F(Timing, StoppingHalfWayLeavesTheNodeWhereItIs) {
    node_->runAction(Sequence::create(MoveTo::create(1.0f, Vec2{60, 0}), Hide::create(), nullptr));
    node_->runAction(FadeOut::create(1.0f));
    frames(30);
    // The values are copied before stopping so that a change made by the stop itself would be
    // noticed too.
    const Vec2 at = node_->getPosition();
    const uint8_t opacity = node_->getOpacity();
    node_->stopAllActions();
    frames(60);
    EXPECT_EQ(node_->getPosition(), at);
    EXPECT_EQ(node_->getOpacity(), opacity);
    EXPECT_TRUE(node_->isVisible());
    EXPECT_NEAR(at.x, 30.0f, 1e-3);
}

// A start position taken when the sequence was run would be (10, 10) and give x = 5 half way
// through the move. Taken when the move starts, it is (100, 100) and gives 50.
TEST_F(Timing, ToActionsTakeTheStateWhenTheyStartAndByActionsAreRelative) {
    node_->setPosition(10, 10);
    node_->runAction(Sequence::create(DelayTime::create(0.1f), MoveTo::create(0.1f, Vec2{0, 0}),
                                      MoveBy::create(0.1f, Vec2{5, 5}), nullptr));
    frames(3);
    node_->setPosition(100, 100);  // during the delay: the move starts from here
    frames(6);
    EXPECT_NEAR(node_->getPositionX(), 50.0f, 1e-3);
    frames(3);
    EXPECT_EQ(node_->getPosition(), (Vec2{0, 0}));
    frames(6);
    EXPECT_EQ(node_->getPosition(), (Vec2{5, 5}));
}

}  // namespace
}  // namespace engine::test
