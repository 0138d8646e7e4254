// Frame animation on sprites.
#include "actions_fixture.h"
#include "engine/base/Log.h"
#include "engine/platform/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine::test {
namespace {

// Plays five solid-colour pictures through Animate on a sprite and checks, frame by frame, which
// one is on show. SetUp puts the pictures in the shared TextureCache under their file names,
// animation() builds its list from those same names, and shown() turns the sprite's current
// texture back into an index. With steps of 1/60 s, a delay of 0.1 s means six steps per picture,
// and the expected indices follow from that. The cache outlives each test, so TearDown takes the
// pictures out again.
class Animate_ : public ActionsTest {
protected:
    void SetUp() override {
        ActionsTest::SetUp();
        for (int i = 0; i < 5; ++i) {
            Image img;
            img.width = 4 + i;  // each frame its own size, to tell them apart
            img.height = 4;
            img.rgba.assign(static_cast<size_t>(img.width * img.height * 4), 255);
            // The name is also the cache key, so animation() must ask for exactly these strings to
            // get the textures kept in textures_.
            names_.push_back(format("anim_frame%d.png", i));
            textures_.push_back(TextureCache::instance().addImage(img, names_.back()));
        }
        Image first;
        first.width = first.height = 2;
        // Two by two pixels of four bytes each make the 16 bytes; this picture stays out of
        // textures_, so shown() reports it as -1.
        first.rgba.assign(16, 0);
        sprite_ = Sprite::createWithTexture(TextureCache::instance().addImage(first, "anim_original.png"));
        scene_->addChild(sprite_.get());
    }
    void TearDown() override {
        // The sprite is let go before the director is reset, and the cache entries go last, when
        // the scene that showed them has been dropped.
        sprite_ = nullptr;
        ActionsTest::TearDown();
        for (const auto& n : names_) TextureCache::instance().removeTextureForKey(n);
        TextureCache::instance().removeTextureForKey("anim_original.png");
    }
    Animation* animation(float delay) {
        Animation* a = Animation::create(delay);
        for (const auto& n : names_) a->addSpriteFrameWithFileName(n);
        return a;
    }
    // The frame on show, or -1 for the original picture.
    int shown() const {
        // Compares texture pointers, which works because each name has one texture in the cache
        // and the animation shows that same object.
        for (size_t i = 0; i < textures_.size(); ++i)
            if (sprite_->getTexture() == textures_[i]) return static_cast<int>(i);
        return -1;
    }

    std::vector<std::string> names_;
    std::vector<Texture2D*> textures_;
    RefPtr<Sprite> sprite_;
};

TEST_F(Animate_, FiveFramesOfATenthLastHalfASecond) {
    Animate* a = Animate::create(animation(0.1f));
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->getDuration(), 0.5f);
    sprite_->runAction(a);
    // Running the action does not change the picture by itself; the first step does.
    EXPECT_EQ(shown(), -1);
    // Frame k shows from 0.1·k s, i.e. from the (6k)th step; the first
    // frame shows on the first step.
    const int expected[] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2};
    for (int step = 1; step <= 12; ++step) {
        frames(1);
        EXPECT_EQ(shown(), expected[step - 1]) << "step " << step;
    }
    // Step 24 is 0.4 s, the moment the fifth and last picture begins.
    frames(12);
    EXPECT_EQ(shown(), 4);
    frames(6);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
    EXPECT_EQ(shown(), 4);  // the last frame stays
    // The sprite takes the size of the picture on show: the last one is 4 + 4 = 8 wide and 4 high.
    EXPECT_EQ(sprite_->getContentSize(), (Size{8, 4}));
}

TEST_F(Animate_, RestoresTheOriginalOnlyWhenAskedAndOnlyAtTheEnd) {
    RefPtr<Animation> anim = animation(0.1f);  // used again after frames pass
    anim->setRestoreOriginalFrame(true);
    sprite_->runAction(Animate::create(anim.get()));
    // Step 29 is still inside the last picture; step 30 reaches 0.5 s, ends the action and brings
    // the original back.
    frames(29);
    EXPECT_EQ(shown(), 4);
    frames(1);
    EXPECT_EQ(shown(), -1);

    // Stopped half-way, it stays on the frame it reached.
    sprite_->runAction(Animate::create(anim.get()));
    // 13 steps are about 0.217 s, inside the third picture, and stopping does not restore although
    // the flag is set.
    frames(13);
    sprite_->stopAllActions();
    EXPECT_EQ(shown(), 2);
}

TEST_F(Animate_, LoopsAndRepeatForever) {
    Animation* anim = animation(0.05f);
    anim->setLoops(2);
    Animate* twice = Animate::create(anim);
    EXPECT_FLOAT_EQ(twice->getDuration(), 0.5f);
    sprite_->runAction(twice);
    frames(15);  // 0.25 s: the second loop begins
    EXPECT_EQ(shown(), 0);
    frames(3);
    EXPECT_EQ(shown(), 1);

    sprite_->stopAllActions();
    sprite_->runAction(RepeatForever::create(Animate::create(animation(0.05f))));
    // One round is 5 x 0.05 s = 15 steps, so 606 steps leave 6 steps, or two pictures, into round
    // 41. Time lost or gained at each restart would add up over 40 rounds and show here.
    frames(15 * 40 + 6);  // 40 rounds and 0.1 s
    EXPECT_EQ(shown(), 2);
}

TEST_F(Animate_, BlinkEndsOnItsFirstPictureWhenTheListEndsWithIt) {
    Animation* blink = Animation::create(0.1f);
    blink->addSpriteFrameWithFileName(names_[0]);
    blink->addSpriteFrameWithFileName(names_[1]);
    blink->addSpriteFrameWithFileName(names_[0]);
    // Three entries of 0.1 s take 18 steps; the sprite ends on picture 0 because the list ends
    // with it, with no restore flag needed.
    EXPECT_EQ(framesUntilDone(sprite_.get(), Animate::create(blink)), 18);
    EXPECT_EQ(shown(), 0);
}

TEST_F(Animate_, MissingPicturesAreLeftOutWithALogLine) {
    LogCapture capture;
    Animation* anim = Animation::create(0.1f);
    anim->addSpriteFrameWithFileName(names_[0]);
    anim->addSpriteFrameWithFileName("no such frame.png");
    anim->addSpriteFrameWithFileName(names_[1]);
    // The missing name takes no slot, so the duration below is 2 x 0.1 s rather than 0.3 s.
    EXPECT_EQ(anim->getFrames().size(), 2u);
    EXPECT_TRUE(capture.contains("no such frame.png"));
    EXPECT_FLOAT_EQ(Animate::create(anim)->getDuration(), 0.2f);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

TEST_F(Animate_, OnANodeThatIsNoSpriteNothingHappens) {
    // The action still takes its full time of 5 x 0.01 s, which is 3 steps, on a node with no
    // picture to change.
    EXPECT_EQ(framesUntilDone(node_.get(), Animate::create(animation(0.01f))), 3);
}

TEST_F(Animate_, ReverseAndCloneArePlayedIndependently) {
    Animation* anim = animation(0.1f);
    Animate* forward = Animate::create(anim);
    Animate* copy = forward->clone();
    anim->setDelayPerUnit(1.0f);  // the copy keeps its own timing
    EXPECT_FLOAT_EQ(copy->getDuration(), 0.5f);
    // Reversing the copy starts at picture 4 and reaches picture 0 by the 30th step, still at the
    // 0.1 s delay it was cloned with.
    sprite_->runAction(copy->reverse());
    frames(1);
    EXPECT_EQ(shown(), 4);
    frames(29);
    EXPECT_EQ(shown(), 0);
}

}  // namespace
}  // namespace engine::test
