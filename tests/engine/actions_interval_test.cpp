// The single interval actions: start, middle and end states.
#include <functional>

#include "actions_fixture.h"
#include "tests/CaseNames.h"

namespace engine::test {
namespace {

using Interval = ActionsTest;

// The defaults stand for a node nobody has touched, so a table row spells out only the leading
// fields that matter: {{60, -30}} still demands scale 1, rotation 0 and opacity 255, which also
// catches an action that changes something it shouldn't.
struct NodeState {
    Vec2 position;
    float scaleX = 1, scaleY = 1, rotation = 0;
    int opacity = 255;
};

NodeState stateOf(const Node* n) {
    return {n->getPosition(), n->getScaleX(), n->getScaleY(), n->getRotation(), n->getOpacity()};
}

// The action comes from a function so that it is created inside the running test, not while the
// parameter table is being registered. An empty prepare leaves the node in the state the fixture
// gave it.
struct LeafCase {
    const char* name;
    std::function<void(Node*)> prepare;
    std::function<FiniteTimeAction*()> make;  // every case lasts 1 s
    NodeState half;                           // after 30 frames
    NodeState end;                            // after 60 frames
};

// googletest finds this overload by argument lookup and prints the name in failure messages;
// without it the parameter would appear as raw bytes.
void PrintTo(const LeafCase& c, std::ostream* os) {
    *os << c.name;
}

class Leaf : public ActionsTest, public ::testing::WithParamInterface<LeafCase> {};

// Opacity has its own tolerance of 1 because it is a whole number: half of 255 is 127.5, and
// either neighbour is accepted.
void expectState(const NodeState& got, const NodeState& want, float tolerance, const char* when) {
    SCOPED_TRACE(when);
    EXPECT_NEAR(got.position.x, want.position.x, tolerance);
    EXPECT_NEAR(got.position.y, want.position.y, tolerance);
    EXPECT_NEAR(got.scaleX, want.scaleX, tolerance);
    EXPECT_NEAR(got.scaleY, want.scaleY, tolerance);
    EXPECT_NEAR(got.rotation, want.rotation, tolerance);
    EXPECT_NEAR(got.opacity, want.opacity, 1);
}

TEST_P(Leaf, HalfWayAndEnd) {
    const LeafCase& c = GetParam();
    // Calling an empty std::function throws, so rows that pass nullptr have to be skipped here.
    if (c.prepare) c.prepare(node_.get());
    FiniteTimeAction* a = c.make();
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->getDuration(), 1.0f);
    node_->runAction(a);
    frames(30);
    expectState(stateOf(node_.get()), c.half, 1e-3f, "half way");
    frames(30);
    // The end is exact, not approximately right.
    NodeState end = stateOf(node_.get());
    EXPECT_EQ(end.position, c.end.position);
    EXPECT_EQ(end.scaleX, c.end.scaleX);
    EXPECT_EQ(end.scaleY, c.end.scaleY);
    EXPECT_EQ(end.rotation, c.end.rotation);
    EXPECT_EQ(end.opacity, c.end.opacity);
    // The action must be gone on frame 60 itself, not one frame later.
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

// The coordinates are captured by value because the returned lambda outlives this call.
auto at(float x, float y) {
    return [x, y](Node* n) { n->setPosition(x, y); };
}

// By-actions combine with the prepared state: scale (2, 4) by (1.5, 0.5) ends at (3, 2), and 30
// degrees plus 400 ends at 430 without wrapping. RotateTo 270 from 0 goes the short way and ends
// at -90.
INSTANTIATE_TEST_SUITE_P(
    Actions, Leaf,
    ::testing::Values(
        LeafCase{"MoveTo",
                 at(10, 20),
                 [] {
                     // Start plus delta in floats need not give 110.1f exactly, so the exact check
                     // at the end requires landing on the target itself.
                     return MoveTo::create(1, Vec2{110.1f, -79.9f});
                 },
                 {{60.05f, -29.95f}},
                 {{110.1f, -79.9f}}},
        LeafCase{"MoveBy",
                 at(10, 20),
                 [] {
                     return MoveBy::create(1, Vec2{100, -100});
                 },
                 {{60, -30}},
                 {{110, -80}}},
        LeafCase{"ScaleToUniform",
                 [](Node* n) { n->setScale(2); },
                 [] { return ScaleTo::create(1, 1.0417f); },
                 {{}, 1.52085f, 1.52085f},
                 {{}, 1.0417f, 1.0417f}},
        LeafCase{"ScaleToXY",
                 nullptr,
                 [] { return ScaleTo::create(1, 1.25f, 3.0f); },
                 {{}, 1.125f, 2.0f},
                 {{}, 1.25f, 3.0f}},
        LeafCase{"ScaleBy",
                 [](Node* n) { n->setScale(2, 4); },
                 [] { return ScaleBy::create(1, 1.5f, 0.5f); },
                 {{}, 2.5f, 3.0f},
                 {{}, 3.0f, 2.0f}},
        LeafCase{"RotateBy",
                 [](Node* n) { n->setRotation(30); },
                 [] { return RotateBy::create(1, 400); },
                 {{}, 1, 1, 230},
                 {{}, 1, 1, 430}},
        LeafCase{
            "RotateToShortWay", nullptr, [] { return RotateTo::create(1, 270); }, {{}, 1, 1, -45}, {{}, 1, 1, -90}},
        LeafCase{"JumpToOneJump",
                 at(0, 0),
                 [] {
                     // With one jump the half-way point is the top of the arc: x is 50 and y is
                     // the full height of 40.
                     return JumpTo::create(1, Vec2{100, 0}, 40, 1);
                 },
                 {{50, 40}},
                 {{100, 0}}},
        LeafCase{"JumpByTwoJumps",
                 at(5, 5),
                 [] {
                     // With two jumps the half-way point lies between them, so the arc adds
                     // nothing and y is 5 + 20 / 2 = 15.
                     return JumpBy::create(1, Vec2{0, 20}, 30, 2);
                 },
                 {{5, 15}},
                 {{5, 25}}},
        LeafCase{"FadeOut", nullptr, [] { return FadeOut::create(1); }, {{}, 1, 1, 0, 127}, {{}, 1, 1, 0, 0}},
        LeafCase{"FadeInFromZero",
                 [](Node* n) { n->setOpacity(0); },
                 [] { return FadeIn::create(1); },
                 {{}, 1, 1, 0, 127},
                 {{}, 1, 1, 0, 255}},
        LeafCase{"FadeTo",
                 [](Node* n) { n->setOpacity(200); },
                 [] { return FadeTo::create(1, 100); },
                 {{}, 1, 1, 0, 150},
                 {{}, 1, 1, 0, 100}},
        LeafCase{"DelayTime", at(1, 2), [] { return DelayTime::create(1); }, {{1, 2}}, {{1, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The end is stored apart from the target because the final angle can differ from it by whole
// turns.
struct RotateCase {
    float from, to, end;
};

class RotateToWay : public ActionsTest, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(RotateToWay, TurnsTheShortestWay) {
    const RotateCase c = GetParam();
    node_->setRotation(c.from);
    EXPECT_EQ(framesUntilDone(node_.get(), RotateTo::create(0.5f, c.to)), 30);
    EXPECT_FLOAT_EQ(node_->getRotation(), c.end);
}

// From 350 to 10 is 20 degrees forward, ending at 370; from -170 to 170 is 20 back, ending at
// -190. Starting at 720 ends at 90, not 810, so whole turns in the start angle are dropped first.
// The half-turn tie from 0 to 180 goes forward.
INSTANTIATE_TEST_SUITE_P(Angles, RotateToWay,
                         ::testing::Values(RotateCase{0, 90, 90}, RotateCase{0, -90, -90}, RotateCase{0, 270, -90},
                                           RotateCase{350, 10, 370}, RotateCase{720, 90, 90},
                                           RotateCase{-170, 170, -190}, RotateCase{10, 370, 10},
                                           RotateCase{0, 180, 180}, RotateCase{45, -120, -120}),
                         [](const auto& i) { return casenames::caseName("From", i.param.from, "To", i.param.to); });

// The move itself is zero, so y is purely the arc. Each jump takes 0.5 s, which puts the tops on
// frames 15 and 45 and the landing on frame 30.
TEST_F(Interval, JumpArcPeaksInTheMiddleOfEachJump) {
    node_->runAction(JumpBy::create(1.0f, Vec2{0, 0}, 30, 2));
    frames(15);  // the top of the first jump
    EXPECT_NEAR(node_->getPositionY(), 30.0f, 1e-3);
    frames(15);  // between jumps: on the ground
    EXPECT_NEAR(node_->getPositionY(), 0.0f, 1e-3);
    frames(15);
    EXPECT_NEAR(node_->getPositionY(), 30.0f, 1e-3);
}

// A duration of zero or less must still apply the full end state, and count as one frame.
TEST_F(Interval, ZeroAndNegativeDurationsActOnTheFirstStep) {
    EXPECT_EQ(framesUntilDone(node_.get(), MoveTo::create(0, Vec2{5, 6})), 1);
    EXPECT_EQ(node_->getPosition(), (Vec2{5, 6}));
    EXPECT_EQ(framesUntilDone(node_.get(), ScaleTo::create(-1, 3)), 1);
    EXPECT_EQ(node_->getScale(), 3.0f);
}

TEST_F(Interval, ReversesUndoTheirAction) {
    node_->setPosition(10, 10);
    node_->setScale(2);
    // Moves set the position, so the move and the jump take turns.
    auto* path =
        Sequence::create(MoveBy::create(0.5f, Vec2{30, -20}), JumpBy::create(0.25f, Vec2{5, 5}, 10, 1), nullptr);
    auto* go = Spawn::create(path, ScaleBy::create(0.5f, 4), RotateBy::create(0.25f, 90), nullptr);
    // The reverse is built before anything has run, so it can depend only on the actions' own
    // parameters, not on a start state taken from the node.
    auto* back = go->reverse();
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->getDuration(), 0.75f);
    // On the way back the jump is undone before the move, scale goes 2 to 8 to 2, and rotation
    // goes 0 to 90 to 0.
    framesUntilDone(node_.get(), Sequence::create(go, back, nullptr));
    EXPECT_NEAR(node_->getPositionX(), 10.0f, 1e-4);
    EXPECT_NEAR(node_->getPositionY(), 10.0f, 1e-4);
    EXPECT_FLOAT_EQ(node_->getScale(), 2.0f);
    EXPECT_FLOAT_EQ(node_->getRotation(), 0.0f);
}

TEST_F(Interval, SequenceReverseRunsThePartsBackwards) {
    auto* seq =
        Sequence::create(MoveBy::create(0.1f, Vec2{10, 0}), mark("call"), MoveBy::create(0.1f, Vec2{0, 10}), nullptr);
    // A call-function has no reverse, so neither has the sequence.
    EXPECT_EQ(seq->reverse(), nullptr);
    auto* moves = Sequence::create(MoveBy::create(0.1f, Vec2{10, 0}), MoveBy::create(0.2f, Vec2{0, 10}), nullptr);
    // The last part comes first: (0, -10) takes 0.2 s, or 12 frames, then (-10, 0) takes the
    // remaining 6.
    node_->runAction(moves->reverse());
    frames(12);
    EXPECT_EQ(node_->getPosition(), (Vec2{0, -10}));
    frames(6);
    EXPECT_EQ(node_->getPosition(), (Vec2{-10, -10}));
}

// After one frame the inner move is shown at 59/60 of its way, so the node leaps to x = 59 and
// then travels back to its start.
TEST_F(Interval, ReverseTimePlaysBackwards) {
    node_->runAction(ReverseTime::create(MoveBy::create(1.0f, Vec2{60, 0})));
    frames(1);
    EXPECT_NEAR(node_->getPositionX(), 59.0f, 1e-3);
    frames(59);
    EXPECT_EQ(node_->getPositionX(), 0.0f);
}

}  // namespace
}  // namespace engine::test
