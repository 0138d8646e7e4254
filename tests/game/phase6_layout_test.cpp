// Phase 6's scene as built, for each patient: the layers, the mouth pieces
// (the frog's higher and turned by 5 degrees), the overlay over the Menu
// button, the bottles below the screen, the packet, the food menu folded
// away at the packet and the particles far off.
#include "engine/base/Format.h"
#include "phase6_fixture.h"

using gametest::Phase6Test;

namespace {

struct Piece {
    const char* file;  // %d: the patient
    float X, Y, frogY, frogRotation;
};
// In the face layer (the tongue in the tongue layer), in order of creation.
constexpr Piece kMouth[] = {
    {"throat_inner.png", 502, 284, 369, 5},
    {"throat_circle.png", 502, 250, 335, 5},
    {"small_tounge.png", 502, 265, 350, 0},
    {"char%d_lips_up_view1.png", 502, 284, 369, 5},
    {"char%d_lips_side_view.png", 502, 284, 369, 5},
    {"char%d_lips_up_view2.png", 502, 285, 370, 5},
    {"up-teeth.png", 502, 320, 405, 5},
    {"down-teeth.png", 462, 230, 315, 5},
};

// The child of `parent` that shows `file`.
engine::Sprite* picture(const engine::Node* parent, const std::string& file) {
    // Only a picture the scene loaded can be shown; asking the cache to load
    // one the scene never made (the frog's nose) would log an error line.
    engine::Texture2D* texture = engine::TextureCache::instance().textureForKey(file);
    if (!texture) return nullptr;
    for (engine::Node* child : parent->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && sprite->getTexture() == texture)
            return sprite;
    return nullptr;
}

int indexOf(const engine::Node* parent, const engine::Node* child) {
    const auto& children = parent->getChildren();
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i] == child) return static_cast<int>(i);
    return -1;
}

class Phase6Layout : public Phase6Test, public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(Phase6Layout, TheSceneAsBuilt) {
    const int p = GetParam();
    const bool frog = p == 3;
    const float k = ScreenFitting::pictureScale();
    start(p);

    // Body, face and tongue layers in this order: the tongue draws over the face.
    EXPECT_LT(indexOf(p6, p6->bodyLayer()), indexOf(p6, p6->faceLayer()));
    EXPECT_EQ(indexOf(p6, p6->tongueLayer()), indexOf(p6, p6->faceLayer()) + 1);
    int last = -1;
    for (const Piece& piece : kMouth) {
        const std::string file = engine::format(piece.file, p);
        engine::Sprite* s = picture(p6->faceLayer(), file);
        ASSERT_NE(s, nullptr) << file;
        EXPECT_TRUE(near(s->getPosition(), ref(piece.X, frog ? piece.frogY : piece.Y))) << file;
        EXPECT_FLOAT_EQ(s->getRotation(), frog ? piece.frogRotation : 0) << file;
        EXPECT_FLOAT_EQ(s->getScale(), k) << file;
        EXPECT_GT(indexOf(p6->faceLayer(), s), last) << file;
        last = indexOf(p6->faceLayer(), s);
    }
    EXPECT_TRUE(shows(p6->tongue(), "Toungue.png"));
    EXPECT_EQ(p6->tongue()->getParent(), p6->tongueLayer());
    EXPECT_TRUE(near(p6->tongue()->getPosition(), ref(312, frog ? 271 : 177)));
    EXPECT_FLOAT_EQ(p6->tongue()->getRotation(), frog ? 5 : 0);
    // The elephant's trunk comes after its lower teeth; the frog has no nose.
    engine::Sprite* nose = picture(p6->faceLayer(), engine::format("char%d_nose.png", p));
    if (frog) {
        EXPECT_EQ(nose, nullptr);
    } else {
        ASSERT_NE(nose, nullptr);
        EXPECT_TRUE(near(nose->getPosition(), ref(552, p == 2 ? 500 : 484)));
        const int lowerTeeth = indexOf(p6->faceLayer(), picture(p6->faceLayer(), "down-teeth.png"));
        EXPECT_EQ(indexOf(p6->faceLayer(), nose) > lowerTeeth, p == 2);
    }

    EXPECT_TRUE(near(p6->menuOverlay()->getPosition(), ref(120, 600)));
    EXPECT_EQ(p6->menuOverlay()->getZOrder(), 1000);
    EXPECT_TRUE(near(p6->menuButton()->getPosition(), ref(120, 600)));
    EXPECT_EQ(p6->nextButton(), nullptr);
    engine::Sprite* plate = picture(p6, "plate.png");
    ASSERT_NE(plate, nullptr);
    EXPECT_TRUE(near(plate->getPosition(), ref(512, 40)));

    const float bottleX[7] = {150, 400, 600, 275, 475, 675, 800};
    for (int b = 1; b <= 7; ++b) {
        EXPECT_TRUE(near(p6->bottleMenu(b)->getPosition(), ref(bottleX[b - 1], -70))) << b;
        EXPECT_FLOAT_EQ(p6->bottleMenu(b)->getScale(), ScreenFitting::pictureScale(b == 7 ? 0.5 : 0.55)) << b;
        EXPECT_EQ(p6->bottleMenu(b)->getAnchorPoint(), engine::Vec2(0, 0)) << b;
        EXPECT_EQ(p6->bottleItem(b)->getTag(), b);
        EXPECT_FALSE(p6->bottleMenu(b)->isEnabled()) << b;
    }
    EXPECT_TRUE(near(p6->packetMenu()->getPosition(), ref(1900, 250)));
    EXPECT_EQ(p6->packetMenu()->getAnchorPoint(), engine::Vec2(0, 0));

    EXPECT_TRUE(near(p6->pourTarget()->getPosition(), ref(582, frog ? 409 : 304)));
    EXPECT_FALSE(p6->pourTarget()->isVisible());
    EXPECT_TRUE(shows(p6->bottleInHand(), "bottle1open.png"));
    EXPECT_TRUE(near(p6->bottleInHand()->getPosition(), ref(10000, 10000), 0.5f));
    EXPECT_TRUE(shows(p6->stream(), "Liquid0_Anim.png"));
    EXPECT_TRUE(near(p6->stream()->getPosition(), ref(530, 384)));

    for (QorImage* back : {p6->foodBack(), p6->foodShelf()}) {
        EXPECT_TRUE(near(back->getPosition(), ref(900, 250)));
        EXPECT_FLOAT_EQ(back->getScale(), 0);
        EXPECT_EQ(back->getZOrder(), 51);
    }
    EXPECT_TRUE(near(p6->closeMenu()->getPosition(), ref(900, 250)));
    EXPECT_FLOAT_EQ(p6->closeMenu()->getScale(), 0);
    EXPECT_EQ(p6->closeMenu()->getZOrder(), 52);
    EXPECT_FALSE(p6->closeMenu()->isEnabled());
    EXPECT_TRUE(near(p6->chosenFood()->getPosition(), ref(145, 294)));
    EXPECT_FALSE(p6->chosenFood()->isVisible());
    for (int n = 1; n <= 9; ++n) {
        const gametest::RefSpot cell = gametest::kFoodCells[n - 1];
        EXPECT_TRUE(near(p6->foodMenu(n)->getPosition(), ref(cell.X, cell.Y))) << n;
        EXPECT_EQ(p6->foodMenu(n)->getZOrder(), 52) << n;
        EXPECT_EQ(p6->foodItem(n)->getZOrder(), 52) << n;
        EXPECT_FLOAT_EQ(p6->foodItem(n)->getScale(), 0) << n;
        EXPECT_EQ(p6->foodItem(n)->getTag(), n);
        EXPECT_FALSE(p6->foodItem(n)->isEnabled()) << n;
    }
    EXPECT_TRUE(near(p6->fire()->getPosition(), ref(52000, 28000), 1.0f));
    EXPECT_TRUE(near(p6->puff()->getPosition(), ref(52000, 25000), 1.0f));
    for (QorParticle* particles : {p6->fire(), p6->puff()}) {
        EXPECT_EQ(particles->getZOrder(), 50);
        EXPECT_FALSE(particles->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Phase6, Phase6Layout, ::testing::Values(1, 2, 3, 4));
