// MaskNode: masking passes read back from a headless GL window (skipped
// with the reason when the machine has no GL ES 2 context), and the
// bookkeeping with the null renderer.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/Layer.h"
#include "tests/engine/RenderFixture.h"
#include "tests/game/widgets_stage.h"
#include "toolkit/MaskNode.h"

using engine::Color4B;
using engine::Sprite;
using engine::test::near;

namespace {

// Colours pass through 8-bit blending a few times; two steps are allowed.
constexpr int kTolerance = 2;
const Color4B kBlue{0, 0, 255, 255};
const Color4B kRed{255, 0, 0, 255};

// Real-pixel fixture. The red square covers x 284 to 484 and y 412 to 612, and the mask picture
// covers x 284 to 384 of it. So x 320 reads a point under both and x 450 a point of the object
// alone, while blue means the node's texture is transparent there.
class MaskNodePixels : public engine::test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so without this check
        // the lines below would build a scene with no GL window to show it.
        if (IsSkipped()) return;
        scene = engine::Scene::create();
        scene->addChild(engine::ColorLayer::create(kBlue));
        // A red square of 200 points centred at (384, 512), and a mask
        // picture 100 points wide covering its left half.
        object = Sprite::createWithTexture(solidTexture("object", kRed, 200, 200));
        object->setPosition(384, 512);
        maskPicture = Sprite::createWithTexture(solidTexture("mask", {255, 255, 255, 255}, 100, 200));
        maskPicture->setPosition(334, 512);
        node = MaskNode::createMaskForObject(object, maskPicture);
        scene->addChild(node);
        show(scene);
    }
    // Draws a frame before every read, so a check sees whatever the test changed just before it.
    // Drawing does not run a masking pass; the node's picture changes only through the pass
    // methods.
    Color4B at(int x, int y) {
        engine::Director::instance().drawScene();
        return windowPixel(x, y);
    }
    // Borrowed pointers: the fixture retains none of these objects.
    engine::Scene* scene = nullptr;
    Sprite* object = nullptr;
    Sprite* maskPicture = nullptr;
    MaskNode* node = nullptr;
};

// Creating the node draws nothing into its texture. Both points lie inside the red square, yet
// they stay blue until a pass is run.
TEST_F(MaskNodePixels, ShowsNothingBeforeAMaskingPass) {
    EXPECT_TRUE(near(at(384, 512), kBlue, kTolerance));
    EXPECT_TRUE(near(at(450, 512), kBlue, kTolerance));
}

TEST_F(MaskNodePixels, OpaqueMaskErasesWhereItLies) {
    node->mask();
    EXPECT_TRUE(near(at(320, 512), kBlue, kTolerance)) << "under the mask";
    EXPECT_TRUE(near(at(450, 512), kRed, kTolerance)) << "beside the mask";
    EXPECT_TRUE(near(at(384, 700), kBlue, kTolerance)) << "outside the object";
}

TEST_F(MaskNodePixels, MaskCoveringTheObjectLeavesNothing) {
    // Doubling the 100-point width and centring on the object makes the mask span 284 to 484,
    // exactly the square. The samples at 290 and 480 lie just inside its two edges.
    maskPicture->setScaleX(2.0f);
    maskPicture->setPosition(384, 512);
    node->mask();
    for (int x : {290, 384, 480}) EXPECT_TRUE(near(at(x, 512), kBlue, kTolerance)) << x;
}

TEST_F(MaskNodePixels, TransparentMaskLeavesTheObjectUnchanged) {
    // The mask's source factor is zero, so its white never reaches the texture; only its alpha
    // counts. Alpha 0 multiplies what is there by 1 - 0 and so keeps it. The new sprite needs its
    // own position, as it does not take over that of the mask it replaces.
    node->setMask(Sprite::createWithTexture(solidTexture("clear", {255, 255, 255, 0}, 200, 200)));
    node->maskSprite()->setPosition(384, 512);
    node->mask();
    for (int x : {290, 384, 480}) EXPECT_TRUE(near(at(x, 512), kRed, kTolerance)) << x;
}

TEST_F(MaskNodePixels, HalfTransparentMaskErasesHalf) {
    node->setMask(Sprite::createWithTexture(solidTexture("half", {255, 255, 255, 128}, 200, 200)));
    node->maskSprite()->setPosition(384, 512);
    node->mask();
    // alpha 255 * (1 - 128/255) = 127 over blue.
    EXPECT_TRUE(near(at(384, 512), {127, 0, 128, 255}, kTolerance + 1));
}

TEST_F(MaskNodePixels, ReDrawMaskKeepsEarlierErasuresAndMaskStartsAfresh) {
    node->mask();
    maskPicture->setPosition(434, 512);  // now over the right half
    // Draws only the mask, on top of the texture as it stands. The strokes add up: the first
    // erased x 284 to 384, this one 384 to 484, and nothing of the square is left.
    node->reDrawMask();
    EXPECT_TRUE(near(at(320, 512), kBlue, kTolerance)) << "the first stroke stays erased";
    EXPECT_TRUE(near(at(450, 512), kBlue, kTolerance)) << "the second stroke erased too";

    // A full pass clears the texture and draws the object again before the mask, so only the
    // stroke at the mask's present place remains.
    node->mask();
    EXPECT_TRUE(near(at(320, 512), kRed, kTolerance)) << "a full pass restores the object";
    EXPECT_TRUE(near(at(450, 512), kBlue, kTolerance)) << "and applies only the current mask";
}

TEST_F(MaskNodePixels, MaskWithoutClearDrawsTheObjectOverWhatIsThere) {
    node->mask();
    object->setPosition(384, 312);         // move the object down
    maskPicture->setPosition(-500, -500);  // and the mask away
    // The new copy covers y 212 to 412, below the old one at 412 to 612, so the points at y 512
    // still show the first pass. The mask lies wholly outside the texture and erases nothing this
    // time.
    node->maskWithoutClear();
    EXPECT_TRUE(near(at(320, 512), kBlue, kTolerance)) << "the old erasure is kept";
    EXPECT_TRUE(near(at(450, 512), kRed, kTolerance)) << "the old copy is kept";
    EXPECT_TRUE(near(at(384, 300), kRed, kTolerance)) << "the new copy is added";
}

TEST_F(MaskNodePixels, MaskWithClearFillsWithTheColour) {
    // The four values are the clear colour as fractions, here opaque green. The point at y 900 is
    // far from object and mask, so it shows the bare clear colour; at x 320 the mask removes green
    // and red alike.
    node->maskWithClear(0, 1, 0, 1);
    EXPECT_TRUE(near(at(384, 900), {0, 255, 0, 255}, kTolerance));
    EXPECT_TRUE(near(at(320, 512), kBlue, kTolerance)) << "the mask erases the clear colour as well";
}

TEST_F(MaskNodePixels, ObjectAndMaskAreDrawnInWindowCoordinates) {
    // Parents of the object and of the mask node do not move the copy.
    auto* offset = engine::Node::create();
    // If this parent counted, the object would land at (200 + 192, 100 + 256) = (392, 356) at half
    // size, covering x 342 to 442, and the point (450, 512) would read blue instead of red.
    offset->setPosition(200, 100);
    offset->setScale(0.5f);
    offset->addChild(object);
    node->mask();
    auto* layerParent = engine::Node::create();
    // Leaving the scene drops the scene's reference, so this one keeps the node alive until
    // layerParent takes it. The pass was run before the move and its result stays in the texture.
    engine::RefPtr<MaskNode> keep(node);
    node->removeFromParentAndCleanup(false);
    scene->addChild(layerParent);
    layerParent->addChild(node);
    EXPECT_TRUE(near(at(450, 512), kRed, kTolerance));
    EXPECT_TRUE(near(at(320, 512), kBlue, kTolerance));
}

// Bookkeeping, with the null renderer.
class MaskNodeState : public ::testing::Test {
protected:
    widgets_test::Stage stage;
};

TEST_F(MaskNodeState, BlendFunctionsAndTheTextureChild) {
    auto* object = engine::Node::create();
    Sprite* m = Sprite::create();
    MaskNode* node = MaskNode::createMaskForObject(object, m);
    ASSERT_NE(node, nullptr);
    // With these factors the mask adds no colour and the texture keeps (1 - mask alpha) of itself,
    // which is what makes an opaque mask erase.
    EXPECT_EQ(m->getBlendFunc(), (engine::BlendFunc{engine::blend::kZero, engine::blend::kOneMinusSrcAlpha}));
    engine::RenderTexture* masked = node->getMasked();
    ASSERT_NE(masked, nullptr);
    EXPECT_EQ(masked->getSprite()->getBlendFunc(), engine::kBlendAlpha);
    EXPECT_EQ(node->getChildrenCount(), 1u);
    EXPECT_EQ(node->getChildren()[0], masked);
    // The texture is as large as the 768 x 1024 window and centred in it, so a point in the
    // texture matches the same point of the window.
    EXPECT_EQ(masked->getPosition(), (engine::Vec2{384, 512}));
    EXPECT_EQ(masked->pixelWidth(), 768);
    EXPECT_EQ(masked->pixelHeight(), 1024);

    Sprite* other = Sprite::create();
    // A replacement must get the erasing blend function too; with ordinary blending it would be
    // painted over the object.
    node->setMask(other);
    EXPECT_EQ(node->maskSprite(), other);
    EXPECT_EQ(other->getBlendFunc(), (engine::BlendFunc{engine::blend::kZero, engine::blend::kOneMinusSrcAlpha}));
}

TEST_F(MaskNodeState, HoldsOneReferenceToEachAndGivesThemUp) {
    engine::RefPtr<engine::Node> object(engine::Node::create());
    engine::RefPtr<Sprite> m(Sprite::create());
    // Empties the pool first, so that the counts taken next hold no pending releases that could
    // fall due during the test.
    engine::AutoreleasePool::instance().drain();
    int objectRefs = object->refCount(), maskRefs = m->refCount();
    {
        engine::RefPtr<MaskNode> node(MaskNode::createMaskForObject(object.get(), m.get()));
        EXPECT_EQ(object->refCount(), objectRefs + 1);
        EXPECT_EQ(m->refCount(), maskRefs + 1);
        // Drops the pool's reference to the node, leaving the local one as the last. The node then
        // dies at the closing brace and must release both objects there.
        engine::AutoreleasePool::instance().drain();
    }
    EXPECT_EQ(object->refCount(), objectRefs);
    EXPECT_EQ(m->refCount(), maskRefs);
}

// Passing the texture already held must leave its count and the child list alone. A different
// texture replaces only the node's pointer: the child list is not touched, so the old texture
// stays a child and the new one has no parent.
TEST_F(MaskNodeState, SetMaskedWithTheSameTextureChangesNothing) {
    MaskNode* node = MaskNode::createMaskForObject(engine::Node::create(), Sprite::create());
    engine::RenderTexture* masked = node->getMasked();
    int refs = masked->refCount();
    node->setMasked(masked);
    EXPECT_EQ(node->getMasked(), masked);
    EXPECT_EQ(masked->refCount(), refs);
    EXPECT_EQ(node->getChildrenCount(), 1u);

    engine::RenderTexture* other = engine::RenderTexture::create(16, 16);
    node->setMasked(other);
    EXPECT_EQ(node->getMasked(), other);
    EXPECT_EQ(other->getParent(), nullptr) << "the new texture is not added";
    EXPECT_EQ(masked->getParent(), node) << "the old one stays a child";
}

// A false flag passes null for that argument of createMaskForObject; message is the text expected
// after "Assert failed: " in the log.
struct MissingCase {
    const char* name;
    bool object, mask;
    const char* message;
};

class MaskNodeMissing : public MaskNodeState, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MaskNodeMissing, AssertsThenDrawsNothingAndNeverCrashes) {
    const MissingCase& c = GetParam();
    MaskNode* node =
        MaskNode::createMaskForObject(c.object ? engine::Node::create() : nullptr, c.mask ? Sprite::create() : nullptr);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(stage.log.contains(std::string("Assert failed: ") + c.message));
    bool platformLine = false;
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // prefix test.
    for (auto& l : stage.log.lines())
        if (l.level == engine::LogLevel::Error && l.text.rfind("jni/../../Classes/MaskNode function:", 0) == 0)
            platformLine = true;
    EXPECT_TRUE(platformLine);
    node->mask();
    node->maskWithClear(1, 1, 1, 1);
    node->maskWithoutClear();
    node->reDrawMask();
    stage.scene->addChild(node);
    stage.run(0.05);
    // Takes the texture away as well, so the next pass runs with neither a texture nor a complete
    // pair of object and mask.
    node->setMasked(nullptr);
    node->mask();
    SUCCEED() << "every pass was skipped";
}

INSTANTIATE_TEST_SUITE_P(Null, MaskNodeMissing,
                         ::testing::Values(MissingCase{"NoObject", false, true, "Invalid sprite for object"},
                                           MissingCase{"NoMask", true, false, "Invalid sprite for mask"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
