/*
 * Checks the scene graph's basic rules: drawing order of children, transforms, the life of
 * actions, reference counting and sprites whose picture is missing. Tests that need time put nodes
 * into the scene from runScene() and advance it with step(); the others only query free-standing
 * nodes. Nudge turns each action step into one point of movement, so a node's x position serves as
 * a step counter. A test that looks at a node after removing it holds a reference of its own.
 */
#include <vector>

#include "EngineFixture.h"
#include "engine/actions/Action.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using enginetest::EngineTest;

namespace {
// Moves its node 1 point right per step, for `frames` steps.
class Nudge : public ActionInterval {
public:
    static Nudge* create(float d) { return createAutoreleased<Nudge>(d); }
    bool init(float d) { return initWithDuration(d); }
    // The progress argument is ignored, so the distance counts calls and does not depend on the
    // duration.
    void update(float) override { target_->setPositionX(target_->getPositionX() + 1); }
    Nudge* clone() const override { return create(duration_); }
};

// Rotations go through sine and cosine, so a result that should be 0 comes out as a tiny number.
// EXPECT_FLOAT_EQ allows almost nothing around 0, hence the absolute tolerance.
void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
}
}  // namespace

using NodeTest = EngineTest;

TEST_F(NodeTest, ChildrenDrawInZOrderWithTiesInArrivalOrder) {
    auto* parent = Node::create();
    auto* a = Node::create();
    auto* b = Node::create();
    auto* c = Node::create();
    auto* d = Node::create();
    parent->addChild(a, 5);
    parent->addChild(b, 0);
    parent->addChild(c, 5);
    parent->addChild(d, -1);
    // No frame runs here, so the test asks for the sort itself. By z this gives d (-1), b (0),
    // then a and c, both at 5, as they were added.
    parent->sortAllChildren();
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{d, b, a, c}));
    parent->reorderChild(a, 5);  // a reordered child goes behind its z-peers
    parent->sortAllChildren();
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{d, b, c, a}));
}

TEST_F(NodeTest, BoundingBoxUsesAnchorScaleAndClockwiseRotation) {
    auto* n = Node::create();
    n->setContentSize({100, 50});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(200, 300);
    n->setScale(2.0f, 1.0f);
    // The anchor is the centre, 50 x 25 points from the corner, or 100 x 25 once scaled. The left
    // edge is therefore 200 - 100 = 100 and the bottom edge 300 - 25 = 275.
    Rect box = n->boundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, 100);
    EXPECT_FLOAT_EQ(box.origin.y, 275);
    EXPECT_FLOAT_EQ(box.size.width, 200);
    EXPECT_FLOAT_EQ(box.size.height, 50);

    // Rotating by -90 degrees (counter-clockwise) takes the node's +x axis to +y.
    auto* r = Node::create();
    r->setRotation(-90);
    expectNear(r->nodeToParentTransform().apply(Vec2{10, 0}), Vec2{0, 10});
    r->setRotation(90);  // clockwise: +x goes to -y
    expectNear(r->nodeToParentTransform().apply(Vec2{10, 0}), Vec2{0, -10});
}

TEST_F(NodeTest, WorldAndNodeSpaceConversionsAreInverse) {
    auto* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    auto* child = Node::create();
    child->setPosition(10, 10);
    child->setRotation(30);
    parent->addChild(child);
    Vec2 world = child->convertToWorldSpace({5, 7});
    expectNear(child->convertToNodeSpace(world), Vec2{5, 7});
    // The round trip above would also hold if both conversions did nothing, so this pins an
    // absolute value: the parent's origin lands on its position.
    expectNear(parent->convertToWorldSpace({0, 0}), Vec2{100, 50});
}

TEST_F(NodeTest, LayersIgnoreTheirAnchorForPositionButScaleAroundIt) {
    auto* layer = Layer::create();  // 768 x 1024, anchor at its centre
    // The fixed point of the scaling becomes (384, 0). A plain node at position (0, 0) would
    // instead be shifted 384 points to the left by this anchor.
    layer->setAnchorPoint({0.5f, 0.0f});
    layer->setScale(1.0f, 0.5f);
    // The bottom edge stays put, the top comes down to half the height.
    expectNear(layer->convertToWorldSpace({0, 0}), Vec2{0, 0});
    expectNear(layer->convertToWorldSpace({768, 1024}), Vec2{768, 512});
}

TEST_F(NodeTest, RemovalWithCleanupStopsActionsAndAnActionKeepsItsTargetAlive) {
    Scene* scene = runScene();
    auto* n = Node::create();
    scene->addChild(n);
    n->runAction(Nudge::create(1.0f));
    step(3);
    EXPECT_FLOAT_EQ(n->getPositionX(), 3);
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
    // Removal drops the scene's reference, so this one keeps n valid for the queries that follow.
    RefPtr<Node> keep(n);
    n->removeFromParentAndCleanup(true);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
    step(3);
    EXPECT_FLOAT_EQ(n->getPositionX(), 3);

    // An action that removes its own node with clean-up keeps it alive to
    // the end of its step; the node dies once the manager lets go of it.
    struct Probe : Node {
        explicit Probe(bool* d) : dead(d) {}
        ~Probe() override { *dead = true; }
        // Points at a local of the test, so the destruction can be seen without touching the freed
        // node.
        bool* dead;
    };
    struct RemoveSelf : ActionInterval {
        bool init() { return initWithDuration(1.0f); }
        void update(float) override {
            Node* self = target_;  // removal stops this action
            self->removeFromParentAndCleanup(true);
            self->setPositionX(42);  // still alive here
        }
        RemoveSelf* clone() const override { return createAutoreleased<RemoveSelf>(); }
    };
    bool dead = false;
    // Made with new and not autoreleased, so no pool reference blurs the moment of destruction.
    auto* orphan = new Probe(&dead);
    scene->addChild(orphan);
    orphan->release();  // only the scene holds it now
    orphan->runAction(createAutoreleased<RemoveSelf>());
    step();
    EXPECT_TRUE(dead);
}

TEST_F(NodeTest, ActionsRunFromTheFrameAfterTheyStartAndOnlyWhileRunning) {
    Scene* scene = runScene();
    auto* n = Node::create();
    n->runAction(Nudge::create(10.0f));  // not in the scene: paused
    step(2);
    EXPECT_FLOAT_EQ(n->getPositionX(), 0);
    scene->addChild(n);
    // The two steps before the node entered are not made up for: x ends at 2, not 4.
    step(2);
    EXPECT_FLOAT_EQ(n->getPositionX(), 2);
}

TEST_F(NodeTest, AutoreleasePoolFreesOnlyWhatNothingHolds) {
    struct Probe : Node {
        explicit Probe(int* d) : deaths(d) {}
        ~Probe() override { ++*deaths; }
        int* deaths;
    };
    int deaths = 0;
    Scene* scene = runScene();
    auto* loose = new Probe(&deaths);
    loose->autorelease();
    auto* held = new Probe(&deaths);
    held->autorelease();
    scene->addChild(held);
    EXPECT_EQ(deaths, 0);
    // The pool lets go during the step. loose had no other reference and dies, while held lives on
    // through the scene's.
    step();
    EXPECT_EQ(deaths, 1);
    // The scene's reference was the last one, so the node dies at once, without another step.
    held->removeFromParent();
    EXPECT_EQ(deaths, 2);
}

TEST_F(NodeTest, SpriteFromAMissingFileIsEmptyAndLogsOnce) {
    LogCapture logs;
    // A missing file still gives a sprite, not null. The second request for the same name must add
    // no message, so the count covers both calls.
    Sprite* a = Sprite::create("no-such-picture.png");
    Sprite* b = Sprite::create("no-such-picture.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getContentSize(), (Size{0, 0}));
    EXPECT_EQ(b->getTexture(), nullptr);
    EXPECT_EQ(logs.count("no-such-picture.png"), 1);
}
