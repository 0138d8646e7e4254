// Instant actions and call-functions, including callbacks that stop or
// remove their own node.
#include "actions_fixture.h"
#include "engine/scene/Sprite.h"

namespace engine::test {
namespace {

using Instant = ActionsTest;

// Runs actions that take no time, alone and between delays, and checks on which frame their effect
// shows. Receiver records what the selector-based calls hand over, while mark() from the fixture
// logs the order of calls. Later tests let a callback stop its own node's actions, remove the node
// or replace the scene while the action is still being stepped. Watched reports its destruction
// through a flag, which tells whether the scene held the last reference.
class Receiver : public Ref {
public:
    void plain() { ++calls; }
    void withNode(Node* n) {
        lastNode = n;
        ++calls;
    }
    void withData(Node* n, void* d) {
        lastNode = n;
        lastData = d;
        ++calls;
    }
    void withObject(Ref* o) {
        lastObject = o;
        ++calls;
    }
    int calls = 0;
    Node* lastNode = nullptr;
    void* lastData = nullptr;
    Ref* lastObject = nullptr;
};

// Tells when it is destroyed.
class Watched : public Node {
public:
    // The flag belongs to the test and must outlive the node, since the destructor writes through
    // the pointer.
    explicit Watched(bool* destroyed) : destroyed_(destroyed) {}
    ~Watched() override { *destroyed_ = true; }

private:
    bool* destroyed_;
};

TEST_F(Instant, VisibilityPlaceAndFlip) {
    RefPtr<Sprite> sprite = Sprite::create();
    scene_->addChild(sprite.get());
    node_->runAction(Sequence::create(Hide::create(), DelayTime::create(0.1f), Show::create(), DelayTime::create(0.1f),
                                      ToggleVisibility::create(), DelayTime::create(0.1f), ToggleVisibility::create(),
                                      Place::create(Vec2{7, 8}), nullptr));
    // Hide takes effect within the first step, and the delay after it begins in the same step.
    frames(1);
    EXPECT_FALSE(node_->isVisible());
    // Frame 7 is past the first delay of 0.1 s, or 6 frames; the next change follows at 0.2 s.
    frames(6);
    EXPECT_TRUE(node_->isVisible());
    frames(6);
    EXPECT_FALSE(node_->isVisible());
    EXPECT_EQ(node_->getPosition(), (Vec2{0, 0}));
    // At 0.3 s the second toggle and Place run in one step, as no delay separates them.
    frames(6);
    EXPECT_TRUE(node_->isVisible());
    EXPECT_EQ(node_->getPosition(), (Vec2{7, 8}));

    sprite->runAction(Sequence::create(FlipX::create(true), FlipY::create(true), nullptr));
    node_->runAction(FlipX::create(true));  // not a sprite: nothing happens
    frames(1);
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_TRUE(sprite->isFlipY());
}

TEST_F(Instant, CallFunctionFormsReceiveWhatTheyAsk) {
    // adopt takes over the reference that new starts with, so no release is needed here.
    RefPtr<Receiver> r = RefPtr<Receiver>::adopt(new Receiver());
    RefPtr<Ref> object = RefPtr<Ref>::adopt(new Receiver());
    int data = 0;
    node_->runAction(Sequence::create(CallFunc::create(r.get(), callfunc_selector(Receiver::plain)), nullptr));
    frames(1);
    EXPECT_EQ(r->calls, 1);

    node_->runAction(CallFuncN::create(r.get(), callfuncN_selector(Receiver::withNode)));
    frames(1);
    EXPECT_EQ(r->lastNode, node_.get());

    // Inside a sequence inside a spawn, the node is still the one running it.
    node_->runAction(Spawn::create(
        Sequence::create(DelayTime::create(0.05f),
                         CallFuncND::create(r.get(), callfuncND_selector(Receiver::withData), &data), nullptr),
        DelayTime::create(0.1f), nullptr));
    // Cleared because the earlier call left the same node here, and the check below would pass
    // without a new call.
    r->lastNode = nullptr;
    // Three frames make up the 0.05 s delay in front of the call.
    frames(3);
    EXPECT_EQ(r->lastNode, node_.get());
    EXPECT_EQ(r->lastData, &data);

    node_->runAction(CallFuncO::create(r.get(), callfuncO_selector(Receiver::withObject), object.get()));
    frames(1);
    EXPECT_EQ(r->lastObject, object.get());
    // One call for each of the four selector forms. The spawn was still running its longer delay
    // during the last of them and did not repeat its call.
    EXPECT_EQ(r->calls, 4);

    Node* seen = nullptr;
    node_->runAction(CallFuncN::create([&](Node* n) { seen = n; }));
    frames(1);
    EXPECT_EQ(seen, node_.get());
}

TEST_F(Instant, CallFunctionsHoldTheirTargetAndObject) {
    auto* r = new Receiver();
    auto* object = new Receiver();
    FiniteTimeAction* call = CallFuncO::create(r, callfuncO_selector(Receiver::withObject), object);
    // One reference is the test's own from new, the other is held by the action.
    EXPECT_EQ(r->refCount(), 2);
    EXPECT_EQ(object->refCount(), 2);
    node_->runAction(Sequence::create(DelayTime::create(0.1f), call, nullptr));
    // From here the test owns neither object, so both pointers must not be used again below.
    r->release();  // the action keeps both alive until it is gone
    object->release();
    frames(6);
    // The call reached live objects (ASan would report otherwise).
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

// The stop comes in the middle of the step, between two instants: "a" has run, while "b" and the
// move must not. The second action, added to the same node, is stopped with it long before its own
// 0.05 s are over.
TEST_F(Instant, CallbackStoppingItsOwnNodeEndsTheSequenceAtOnce) {
    node_->runAction(Sequence::create(mark("a"), CallFunc::create([this] { node_->stopAllActions(); }), mark("b"),
                                      MoveBy::create(0.1f, Vec2{10, 0}), nullptr));
    node_->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(0.05f), CallFunc::create([this] { node_->stopAllActions(); }), mark("never"), nullptr)));
    frames(1);
    EXPECT_EQ(record_, (std::vector<std::string>{"a"}));
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
    // Ten frames are well beyond 0.05 s, so an action that survived the stop would have logged or
    // moved something by now.
    frames(10);
    EXPECT_EQ(record_, (std::vector<std::string>{"a"}));
    EXPECT_EQ(node_->getPosition(), (Vec2{0, 0}));
}

TEST_F(Instant, CallbackRemovingItsNodeFromTheSceneIsSafe) {
    bool destroyed = false;
    Node* watched = new Watched(&destroyed);
    scene_->addChild(watched);
    watched->release();  // the scene holds it alone
    watched->runAction(Sequence::create(MoveBy::create(0.05f, Vec2{3, 0}),
                                        CallFuncN::create([](Node* n) { n->removeFromParent(); }), mark("after"),
                                        MoveBy::create(0.05f, Vec2{3, 0}), nullptr));
    // A second action on the same node, endless in one branch, which the removal has to end along
    // with the first.
    watched->runAction(
        Spawn::create(DelayTime::create(0.05f), RepeatForever::create(DelayTime::create(0.01f)), nullptr));
    // The move ends on the third frame and the callback then removes the node from inside its own
    // action. With the scene's reference gone, the node is destroyed by the end of these frames.
    frames(3);
    // Removal with clean-up stopped everything: the call after it did not run.
    EXPECT_TRUE(record_.empty());
    EXPECT_TRUE(destroyed);
    // Steps on after the destruction, so an action still pointing at the node would be run here.
    frames(3);
}

TEST_F(Instant, CallbackReplacingTheSceneIsSafe) {
    // The replacement does not interrupt the running step, so the call behind it still gets its
    // turn.
    node_->runAction(Sequence::create(CallFunc::create([] { Director::instance().replaceScene(Scene::create()); }),
                                      mark("same step"), nullptr));
    frames(2);
    // The old scene was cleaned up at the end of the frame, after the call
    // that followed in the same step.
    EXPECT_EQ(record_.size(), 1u);
    // scene_ and node_ hold references of their own, so the old scene and its node can still be
    // examined after the switch.
    EXPECT_NE(Director::instance().getRunningScene(), scene_.get());
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(Instant, OneBuiltCallRunsOnManyNodes) {
    std::vector<Node*> seen;
    auto* call = CallFuncN::create([&](Node* n) { seen.push_back(n); });
    RefPtr<Node> other = addNode();
    // The built call serves as a template and is not run itself. Clones share the lambda's
    // reference to seen, and each passes the node it runs on.
    node_->runAction(call->clone());
    other->runAction(call->clone());
    frames(1);
    // The calls arrive in the order in which the nodes started their actions.
    EXPECT_EQ(seen, (std::vector<Node*>{node_.get(), other.get()}));
}

}  // namespace
}  // namespace engine::test
