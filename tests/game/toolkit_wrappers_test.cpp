// The node wrappers: conversions, layouts, creators and their failures.
#include "GameHarness.h"
#include "engine/render/Renderer.h"
#include "tests/CaseNames.h"
#include "toolkit/QorArray.h"
#include "toolkit/QorButton.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorLayer.h"
#include "toolkit/QorParticle.h"
#include "toolkit/QorString.h"
#include "toolkit/QorTimer.h"

using gametest::GameHarness;

namespace {
// Creates pictures, buttons, layers, particles, arrays and strings through the toolkit wrappers
// and checks what the engine objects underneath hold. The fixture supplies a running scene as
// parent, and quadsDrawn renders one frame of it to tell whether a node really appears. Tests of
// failing input call allowErrorLines before the failure, since those creators log errors and
// mostly still return a usable, empty object. Several tests step a frame so that the autorelease
// pool drains and ownership becomes visible.
class WrapperTest : public GameHarness {
public:
    void SetUp() override {
        GameHarness::SetUp();
        scene_ = engine::Scene::create();
        director().runWithScene(scene_);
        step();
    }
    // Quads drawn by one frame of the running scene.
    int quadsDrawn() {
        // Reset first, so that the count covers this one frame and nothing drawn before it.
        director().renderer().resetStats();
        director().drawScene();
        return director().renderer().stats().quads;
    }
    engine::Scene* scene_ = nullptr;
};

// The item has no callback and no picture; its size is set by hand, so the layout sums do not
// depend on image files.
engine::MenuItem* itemOfWidth(float w, float h = 10) {
    engine::MenuItem* item = engine::MenuItem::create(nullptr, nullptr);
    item->setContentSize({w, h});
    return item;
}
}  // namespace

struct AlphaCase {
    // The alpha as passed in, which may lie outside 0 to 255.
    float in;
    uint8_t opacity;
};

class ApplyAlpha : public WrapperTest, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(ApplyAlpha, TruncatesToTheLowByte) {
    const AlphaCase& c = GetParam();
    QorImage* image = QorImage::imageAdd(scene_, "pixel.png");
    image->applyAlpha(c.in);
    EXPECT_EQ(image->getOpacity(), c.opacity);
    // Reads back the stored byte, not the number passed in: after 300 it returns 44.
    EXPECT_EQ(image->fetchAlpha(), static_cast<float>(c.opacity));
    QorButton* menu = QorButton::btnAdd(QorButtonImage::imageAdd("pixel.png", "pixel.png"), scene_);
    menu->applyAlpha(c.in);
    EXPECT_EQ(menu->getOpacity(), c.opacity);
}

INSTANTIATE_TEST_SUITE_P(Wrappers, ApplyAlpha,
                         ::testing::Values(AlphaCase{300.0f, 44}, AlphaCase{254.9f, 254}, AlphaCase{-2.0f, 0},
                                           AlphaCase{128.0f, 128}, AlphaCase{255.0f, 255}, AlphaCase{256.0f, 0}),
                         [](const auto& i) { return casenames::caseName("Alpha", i.param.in); });

TEST_F(WrapperTest, HiddenIsTheInverseOfVisibleAndIsNotDrawn) {
    // The picture must exist with a real size, or the picture would draw nothing even while
    // visible.
    needPicture("pixel.png", 4, 4);
    QorImage* image = QorImage::imageAdd(scene_, "pixel.png", 10, 10);
    EXPECT_FALSE(image->fetchHidden());
    EXPECT_EQ(quadsDrawn(), 1);
    image->applyHidden(true);
    EXPECT_TRUE(image->fetchHidden());
    EXPECT_FALSE(image->isVisible());
    EXPECT_EQ(quadsDrawn(), 0);
}

TEST_F(WrapperTest, AMissingPictureIsAnEmptyPictureLoggedOnce) {
    allowErrorLines();
    QorImage* a = QorImage::imageAdd(scene_, "no-such-picture.png", 5, 6);
    QorImage* b = QorImage::imageAdd("no-such-picture.png");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->fetchWidth(), 0.0f);
    EXPECT_EQ(a->fetchHeight(), 0.0f);
    EXPECT_EQ(a->fetchPosition(), (engine::Vec2{5, 6}));
    EXPECT_EQ(a->getParent(), scene_);
    // Two loads of the same missing name log one line. Counted here, before the button below asks
    // for the name again.
    EXPECT_EQ(log().count("no-such-picture.png"), 1);
    // The empty picture is a child of the scene but adds no quad to the frame.
    EXPECT_EQ(quadsDrawn(), 0);
    QorButtonImage* item = QorButtonImage::imageAdd("no-such-picture.png", "no-such-picture.png", "nor-this.png");
    // The item is created even though none of its pictures exists, so callers get an object and
    // not null.
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->fetchWidth(), 0.0f);
}

TEST_F(WrapperTest, AnUnknownSpriteFrameNameIsAssertedAndGivesAnEmptyPicture) {
    allowErrorLines();
    QorImage* image = QorImage::imageAddWithSpriteFrameName("nope.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->fetchWidth(), 0.0f);
    // The assertion is a log line and does not stop the program, which is why an image can still
    // be returned.
    EXPECT_TRUE(log().contains("Assert failed: Invalid spriteFrameName: nope.png"));
    EXPECT_TRUE(log().contains("jni/../../Classes/QorImage function:imageAddWithSpriteFrameName line:"));
    // A null frame gives null, unlike an unknown name, which gives an empty picture.
    EXPECT_EQ(QorImage::imageAddWithSpriteFrame(nullptr), nullptr);
}

TEST_F(WrapperTest, AKnownSpriteFrameNameShowsThatFrame) {
    needPicture("pixel.png", 4, 4);
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithFile("pixel.png");
    ASSERT_NE(frame, nullptr);
    // The frame has to be registered under its name before the lookup.
    engine::SpriteFrameCache::instance().addSpriteFrame(frame, "frame1");
    QorImage* image = QorImage::imageAddWithSpriteFrameName("frame1");
    EXPECT_EQ(image->getTexture(), frame->getTexture());
    EXPECT_FALSE(log().contains("Assert failed"));
}

TEST_F(WrapperTest, ParticleChangeIsAssertedAndChangesNothing) {
    allowErrorLines();
    QorParticle* p = QorParticle::particleAdd(scene_, "Stars Explosion.plist", 30, 40);
    ASSERT_NE(p, nullptr);
    p->particleChange("diamonds.plist");
    EXPECT_TRUE(log().contains("Assert failed: QorParticle: particle change not implemented."));
    EXPECT_TRUE(log().contains("jni/../../Classes/QorParticle function:particleChange line:"));
    // The call reports itself as not implemented and leaves the running system where it was.
    EXPECT_EQ(p->fetchPosition(), (engine::Vec2{30, 40}));
}

TEST_F(WrapperTest, AMissingParticleFileIsAnEmptySystem) {
    allowErrorLines();
    QorParticle* p = QorParticle::particleAdd(scene_, "no-such.plist", 1, 2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getParent(), scene_);
    // A few frames show that a system without settings can be updated and drawn.
    step(3);
}

TEST_F(WrapperTest, BtnAddPlacesTheMenuAndLeavesTheItemAtItsOrigin) {
    QorButtonImage* item = QorButtonImage::imageAdd("pixel.png", "pixel.png");
    QorButton* menu = QorButton::btnAdd(item, scene_, 120, 600);
    EXPECT_EQ(menu->getParent(), scene_);
    EXPECT_EQ(menu->getPosition(), (engine::Vec2{120, 600}));
    ASSERT_EQ(menu->getChildrenCount(), 1u);
    // The position goes to the menu alone. If the item had it too, the two would add up and the
    // button would appear at twice the distance.
    EXPECT_EQ(item->getPosition(), (engine::Vec2{0, 0}));
    // The form with the parent first takes no position but builds the same menu with one item.
    QorButton* swapped = QorButton::btnAdd(scene_, QorButtonImage::imageAdd("pixel.png", "pixel.png"));
    EXPECT_EQ(swapped->getParent(), scene_);
    EXPECT_EQ(swapped->getChildrenCount(), 1u);
}

TEST_F(WrapperTest, RowAndColumnLayoutsCentreTheItems) {
    QorButton* row =
        QorButton::btnAddWithArray(QorArray::setObjects(itemOfWidth(100), itemOfWidth(50), itemOfWidth(100), nullptr));
    row->alignItemsHorizontally();
    std::vector<float> xs;
    for (engine::Node* c : row->getChildren()) xs.push_back(c->getPositionX());
    // Items are set 5 apart: 100 + 50 + 100 + 2 * 5 = 260, so the row starts at -130. The centres
    // are then -130 + 50 = -80, 0 and 80.
    EXPECT_EQ(xs, (std::vector<float>{-80, 0, 80}));

    QorButton* column =
        QorButton::btnAddWithArray(QorArray::setObjects(itemOfWidth(1, 100), itemOfWidth(1, 50), nullptr));
    column->alignItemsVerticallyWithPadding(10);
    EXPECT_EQ(column->getChildren()[0]->getPositionY(), 30.0f);  // total 160: from 80 down
    // Below the first item's bottom edge at -20 comes the padding of 10, and half of the second
    // item's height: -20 - 10 - 25 = -55.
    EXPECT_EQ(column->getChildren()[1]->getPositionY(), -55.0f);
    QorButton::btnAddWithArray(QorArray::create())->alignItemsHorizontally();  // an empty menu stays as it is
}

TEST_F(WrapperTest, ArraysEndAtTheFirstNull) {
    QorString* a = QorString::stringWithFormat("char%d_face.png", 3);
    QorString* b = QorString::stringWithFormat("%s", "b");
    QorArray* two = QorArray::setObjects(a, b, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->fetchObjectCount(), 2u);
    EXPECT_EQ(two->fetchObject(0), a);
    // An index past the end gives null and does not fail.
    EXPECT_EQ(two->fetchObject(5), nullptr);
    // A list that starts with null gives no array at all, not an empty one, so callers must check
    // the result before using it.
    EXPECT_EQ(QorArray::setObjects(nullptr), nullptr);
    // The null after the first object hides b, so the count is 1.
    EXPECT_EQ(QorArray::setObjects(a, static_cast<QorString*>(nullptr), b, nullptr)->fetchObjectCount(), 1u);
    EXPECT_STREQ(a->fetchstring(), "char3_face.png");
}

TEST_F(WrapperTest, AnArrayKeepsItsObjectsAlivePastTheFrame) {
    // The RefPtr holds the array and the array holds the string; nothing else keeps the string
    // once the frame ends.
    engine::RefPtr<QorArray> array = QorArray::setObjects(QorString::stringWithFormat("x%d", 1), nullptr);
    step();
    EXPECT_STREQ(static_cast<QorString*>(array->fetchObject(0))->fetchstring(), "x1");
}

TEST_F(WrapperTest, StringIsOwnedByTheCaller) {
    engine::RefPtr<QorString> s = QorString::string("hello");
    step();  // not in the autorelease pool
    // The one reference is the caller's. Unlike the formatted strings, this one is not released at
    // the end of a frame and must be held or released by whoever asked for it.
    EXPECT_EQ(s->refCount(), 1);
    s->applystring("bye");
    EXPECT_STREQ(s->fetchstring(), "bye");
}

TEST_F(WrapperTest, LayersArePlainOrFilled) {
    QorLayer* plain = QorLayer::layerAdd(scene_);
    EXPECT_EQ(plain->getParent(), scene_);
    EXPECT_EQ(quadsDrawn(), 0) << "a plain layer draws no fill";
    // The numbers are red, green, blue and alpha. Without a size the layer fills the window.
    QorLayer* filled = QorLayer::layerAdd(scene_, 10, 20, 30, 128);
    EXPECT_EQ(filled->getContentSize(), director().getWinSize());
    EXPECT_EQ(filled->getOpacity(), 128);
    EXPECT_EQ(quadsDrawn(), 1);
    QorLayer* sized = QorLayer::layerAdd(scene_, 0, 0, 0, 255, 100, 50);
    EXPECT_EQ(sized->getContentSize(), (engine::Size{100, 50}));
    EXPECT_FALSE(sized->checkHidden());
}

TEST_F(WrapperTest, ColoursTakeTheirLowByte) {
    QorImage* image = QorImage::imageAdd(scene_, "pixel.png");
    // The integer form keeps the low byte, negative numbers included: 266 - 256 = 10 and -1
    // becomes 255.
    image->applyColor(266, -1, 7);
    EXPECT_EQ(image->getColor(), (engine::Color3B{10, 255, 7}));
    QorButtonImage* item = QorButtonImage::imageAdd("pixel.png", "pixel.png");
    // The float form cuts the fraction first and turns negatives into 0: 12.9 gives 12, 300 gives
    // 44 and -4 gives 0, where the integer form would wrap.
    item->applyColor(12.9f, 300.0f, -4.0f);
    EXPECT_EQ(item->getColor(), (engine::Color3B{12, 44, 0}));
}

TEST_F(WrapperTest, ImageChangeKeepsTheTextureRectangle) {
    needPicture("sound-on.png", 8, 8);
    needPicture("sound-off.png", 8, 8);
    QorImage* image = QorImage::imageAdd(scene_, "sound-off.png");
    // Saved before the change, because imageChange swaps the texture and must leave this rectangle
    // alone.
    engine::Rect rect = image->getTextureRect();
    image->imageChange("sound-on.png");
    EXPECT_EQ(image->getTexture(), engine::TextureCache::instance().addImage("sound-on.png"));
    EXPECT_EQ(image->getTextureRect(), rect);
}

namespace {
// Counts its timer calls. It is a node because the timer is scheduled on one, and tick takes a
// float to fit the selector.
class Counter : public engine::Node {
public:
    static Counter* create() { return engine::createAutoreleased<Counter>(); }
    void tick(float) { ++ticks; }
    int ticks = 0;
};
}  // namespace

TEST_F(WrapperTest, TimersRunOnTheirNode) {
    Counter* c = Counter::create();
    // Added to the running scene before scheduling: the node is autoreleased, so the scene has to
    // hold it, and its timer needs a running node.
    scene_->addChild(c);
    QorTimer::QorScheduleOnce(c, schedule_selector(Counter::tick), 0.5f);
    wait(0.45);
    EXPECT_EQ(c->ticks, 0);
    // 0.55 s in all, just past the 0.5 s delay. The further second below would reveal a timer that
    // repeats.
    wait(0.1);
    EXPECT_EQ(c->ticks, 1);
    wait(1.0);
    EXPECT_EQ(c->ticks, 1);
}

TEST_F(WrapperTest, ImageChangeWholeTakesTheNewPicturesSize) {
    needPicture("sound-on.png", 8, 8);
    needPicture("Toung1.png", 12, 20);
    QorImage* image = QorImage::imageAdd(scene_, "sound-on.png");
    engine::Texture2D* taller = engine::TextureCache::instance().addImage("Toung1.png");
    // The test needs two sizes that differ; with equal ones a rectangle left unchanged would pass
    // unnoticed.
    ASSERT_NE(taller->contentSize(), image->getTexture()->contentSize());
    image->imageChangeWhole("Toung1.png");
    EXPECT_EQ(image->getTexture(), taller);
    // The rectangle and the node's size both follow the new picture, where imageChange would keep
    // the old rectangle and show part of it.
    EXPECT_EQ(image->getTextureRect(), engine::Rect({0, 0}, taller->contentSize()));
    EXPECT_EQ(image->getContentSize(), taller->contentSize());
    // A picture that cannot be loaded leaves it as it was.
    allowErrorLines();
    image->imageChangeWhole("no-such-picture.png");
    EXPECT_EQ(image->getTexture(), taller);
}
