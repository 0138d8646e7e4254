// One built action cloned onto many nodes: every copy runs on its own.
#include <functional>

#include "actions_fixture.h"

namespace engine::test {
namespace {

// Checks that a cloned action is independent of its source and plays exactly as the source does
// from its first frame. For each case, the parameterised test runs the original on one node and
// two clones on two others, one cloned before the original starts and one while it runs, and
// compares the nodes frame by frame. A second test starts clones of one spawn on three nodes, ten
// frames apart. Every stepped frame advances the whole director, so runs are lined up by the
// frames since each one's own start.
struct Snapshot {
    Vec2 position;
    float scaleX, scaleY, rotation;
    int opacity;
    bool visible;
    // The floats declared here compare with no tolerance, so a clone that drifts by a rounding
    // error counts as different.
    bool operator==(const Snapshot&) const = default;
};

Snapshot snap(const Node* n) {
    return {n->getPosition(), n->getScaleX(), n->getScaleY(), n->getRotation(), n->getOpacity(), n->isVisible()};
}

struct CloneCase {
    const char* name;
    // A factory, not a finished action: the cases are made before any fixture has set up the
    // director, and each test then builds its own action in a running scene.
    std::function<Action*()> make;
};

void PrintTo(const CloneCase& c, std::ostream* os) {
    *os << c.name;
}

// ActionsTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class Clone : public ActionsTest, public ::testing::WithParamInterface<CloneCase> {
protected:
    // Entry i holds the node's state after i + 1 frames, because the step comes before the
    // snapshot.
    std::vector<Snapshot> run(Node* n, int count) {
        std::vector<Snapshot> out;
        for (int i = 0; i < count; ++i) {
            frames(1);
            out.push_back(snap(n));
        }
        return out;
    }
    // All three nodes need the same start, since relative actions add to it and the others
    // interpolate from it: MoveBy (-30, 40) ends at (-20, 60) from here.
    static void prepare(Node* n) {
        n->setPosition(10, 20);
        n->setOpacity(40);
        n->setScale(1.5f);
        n->setRotation(15);
    }
};

TEST_P(Clone, CopiesRunLikeTheOriginalOnTheirOwnNodes) {
    const int kFrames = 80;
    RefPtr<Action> original = GetParam().make();  // kept: cloned again after it ends
    ASSERT_NE(original.get(), nullptr);
    RefPtr<Action> copy = original->clone();
    ASSERT_NE(copy.get(), nullptr);
    EXPECT_NE(copy.get(), original.get());

    RefPtr<Node> a = addNode(), b = addNode(), c = addNode();
    prepare(a.get());
    prepare(b.get());
    prepare(c.get());
    a->runAction(original.get());
    frames(20);
    // A clone made while the original runs starts afresh.
    RefPtr<Action> late = original->clone();
    // These are the original's frames 21 to 80, the first 20 having passed unrecorded.
    std::vector<Snapshot> aRest = run(a.get(), kFrames - 20);

    b->runAction(copy.get());
    std::vector<Snapshot> bRun = run(b.get(), kFrames);
    c->runAction(late.get());
    std::vector<Snapshot> cRun = run(c.get(), kFrames);
    EXPECT_EQ(bRun, cRun);
    ASSERT_EQ(bRun.size(), static_cast<size_t>(kFrames));
    // Index 20 of the clone's run is its frame 21, the same age as the first entry of aRest.
    EXPECT_TRUE(std::equal(aRest.begin(), aRest.end(), bRun.begin() + 20));
    EXPECT_NE(bRun.front(), bRun.back()) << "the case should change something";
}

INSTANTIATE_TEST_SUITE_P(
    Actions, Clone,
    ::testing::Values(
        CloneCase{"MoveTo",
                  [] {
                      return MoveTo::create(0.5f, Vec2{100, 0});
                  }},
        CloneCase{"MoveBy",
                  [] {
                      return MoveBy::create(0.5f, Vec2{-30, 40});
                  }},
        CloneCase{"JumpTo",
                  [] {
                      return JumpTo::create(1.0f, Vec2{300, -200}, 120, 1);
                  }},
        CloneCase{"JumpBy",
                  [] {
                      return JumpBy::create(1.0f, Vec2{30, 0}, 20, 3);
                  }},
        CloneCase{"ScaleToXY", [] { return ScaleTo::create(0.4f, 2.0f, 0.5f); }},
        CloneCase{"ScaleBy", [] { return ScaleBy::create(0.4f, 2.0f); }},
        CloneCase{"RotateTo", [] { return RotateTo::create(0.4f, -100); }},
        CloneCase{"RotateBy", [] { return RotateBy::create(0.4f, 720); }},
        CloneCase{"FadeIn", [] { return FadeIn::create(0.2f); }},
        CloneCase{"FadeOut", [] { return FadeOut::create(0.2f); }},
        CloneCase{"FadeTo", [] { return FadeTo::create(0.2f, 200); }},
        CloneCase{"Instants",
                  [] {
                      // Hidden from the first frame, then after 18 frames of delay shown again and
                      // placed at (1, 2), so the first and last snapshots differ.
                      return Sequence::create(Hide::create(), DelayTime::create(0.3f), ToggleVisibility::create(),
                                              Place::create(Vec2{1, 2}), nullptr);
                  }},
        CloneCase{
            "DebrisSpawn",
            [] {
                return Spawn::create(FadeIn::create(0.2f), JumpTo::create(1.5f, Vec2{412, -200}, 180, 1), nullptr);
            }},
        CloneCase{"Repeat",
                  [] {
                      return Repeat::create(MoveBy::create(0.2f, Vec2{5, 0}), 3);
                  }},
        CloneCase{"RepeatForever",
                  [] {
                      // One round takes 0.25 s, or 15 frames, so the late clone is taken during
                      // the second round and must still begin with the first.
                      return RepeatForever::create(
                          Sequence::create(ScaleTo::create(0.1f, 2), ScaleTo::create(0.15f, 1), nullptr));
                  }},
        CloneCase{"Eased",
                  [] {
                      return EaseBackOut::create(MoveTo::create(0.5f, Vec2{50, 50}));
                  }},
        CloneCase{"ElasticInOut", [] { return EaseElasticInOut::create(RotateBy::create(0.5f, 90), 0.2f); }},
        CloneCase{"Speed",
                  [] {
                      // At 1.5 times the speed the 1 s move is over in 40 frames, at x = 70.
                      return Speed::create(MoveBy::create(1.0f, Vec2{60, 0}), 1.5f);
                  }},
        CloneCase{"ReverseTime",
                  [] {
                      return ReverseTime::create(MoveBy::create(0.5f, Vec2{60, 0}));
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

using CloneDebris = ActionsTest;

TEST_F(CloneDebris, EachSpriteRunsItsOwnCopyFromItsOwnStart) {
    // As the teeth pass does: one spawn built per pass, a copy per debris
    // sprite, sprites added on different frames.
    RefPtr<Action> motion = Spawn::create(FadeIn::create(0.2f), JumpTo::create(1.5f, Vec2{412, -200}, 180, 1), nullptr);
    std::vector<RefPtr<Node>> debris;
    for (int i = 0; i < 3; ++i) {
        RefPtr<Node> d = addNode();
        d->setOpacity(0);
        d->setPosition(100.0f * i, 300);
        // The shared motion is never run itself; each clone has to take its start from its own
        // sprite, at x = 0, 100 or 200.
        d->runAction(motion->clone());
        debris.push_back(d);
        frames(10);
    }
    // Sprite i started 10·(2 - i) frames ago (counting this frame's 10).
    for (int i = 0; i < 3; ++i) EXPECT_EQ(debris[i]->numberOfRunningActions(), 1u);
    // The sprites have run 30, 20 and 10 frames so far. Sixty more make 90, 80 and 70, and the
    // motion lasts 1.5 s, or 90 frames, so only the first is done.
    frames(90 - 30);  // the first lands now
    EXPECT_EQ(debris[0]->getPosition(), (Vec2{412, -200}));
    EXPECT_EQ(debris[0]->numberOfRunningActions(), 0u);
    EXPECT_EQ(debris[1]->numberOfRunningActions(), 1u);
    // This brings the last sprite from 70 to its full 90 frames.
    frames(20);
    for (auto& d : debris) {
        EXPECT_EQ(d->getPosition(), (Vec2{412, -200}));
        EXPECT_EQ(d->getOpacity(), 255);
    }
}

}  // namespace
}  // namespace engine::test
