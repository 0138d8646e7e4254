// Phase 2's nodes after the build, per patient, against the scene's node
// tables (positions in reference units, turns in degrees).
#include "phase2_fixture.h"

using gametest::Phase2Test;
using namespace tongue;

namespace {

struct Spot {
    float X, Y, rotation;
};
struct LayoutCase {
    int patient;
    std::array<Spot, 8> mouth;  // throat inner .. up-teeth; the puddle off screen
    Spot tongue, lowerTeeth, pain;
    std::array<Spot, 3> injuries;
    std::array<Spot, 4> germs;
    std::array<Spot, 3> skins, forks;
    Spot tongueTarget;
};

constexpr Spot kAway{-1, -1, 0};  // off screen

const LayoutCase kMost = {
    1,
    {{{502, 284, 0}, {502, 250, 0}, {502, 265, 0}, kAway, {502, 284, 0}, {502, 284, 0}, {502, 285, 0}, {502, 320, 0}}},
    {312, 177, 0},
    {462, 230, 0},
    {202, 350, 0},
    {{{300, 460, 0}, {600, 460, 0}, {752, 384, 0}}},
    {{{422, 270, 0}, {282, 250, 0}, {312, 180, 0}, {182, 120, 0}}},
    {{{240, 200, 0}, {112, 185, 0}, {230, 160, 0}}},
    {{{242, 227, 0}, {114, 210, 0}, {232, 180, 0}}},
    {552, 250, 0}};

LayoutCase elephant() {
    LayoutCase c = kMost;
    c.patient = 2;
    c.pain = {202, 350, -40};
    c.injuries = {{{175, 460, 0}, {600, 400, 0}, {752, 384, 0}}};
    return c;
}
LayoutCase giraffe() {
    LayoutCase c = kMost;
    c.patient = 4;
    return c;
}
const LayoutCase kFrog = {
    3,
    {{{502, 369, 5}, {502, 335, 5}, {502, 350, 0}, kAway, {502, 369, 5}, {502, 369, 5}, {502, 370, 5}, {502, 405, 5}}},
    {312, 271, 5},
    {462, 315, 5},
    {180, 550, 0},
    {{{225, 460, 0}, {800, 460, 0}, {752, 384, 0}}},
    {{{422, 355, 0}, {282, 355, 0}, {312, 300, 0}, {182, 225, 0}}},
    {{{240, 290, 0}, {112, 270, 0}, {230, 240, 0}}},
    {{{242, 310, 0}, {114, 290, 0}, {232, 260, 0}}},
    {552, 320, 0}};

class Layout : public Phase2Test, public ::testing::WithParamInterface<LayoutCase> {};

void expectAt(const engine::Node* node, Spot s, const std::string& what) {
    ASSERT_NE(node, nullptr) << what;
    if (s.X < 0) {
        EXPECT_GE(node->getPositionX(), 7500) << what << " waits off screen";
        return;
    }
    const engine::Vec2 ref = Phase2Test::ref(node);
    EXPECT_NEAR(ref.x, s.X, 0.05) << what;
    EXPECT_NEAR(ref.y, s.Y, 0.05) << what;
    EXPECT_FLOAT_EQ(node->getRotation(), s.rotation) << what;
}

}  // namespace

TEST_P(Layout, EveryNodeSitsWhereTheTablesPutIt) {
    const LayoutCase& c = GetParam();
    start(c.patient);
    const float k = ScreenFitting::pictureScale();
    for (int piece = 0; piece < 8; ++piece)
        expectAt(tv->mouth(piece), c.mouth[piece], "mouth " + std::to_string(piece));
    expectAt(tv->tonguePicture(), c.tongue, "tongue");
    expectAt(tv->lowerTeethPicture(), c.lowerTeeth, "lower teeth");
    expectAt(tv->pain(), c.pain, "pain mark");
    EXPECT_EQ(tv->pain()->getOpacity(), 255);
    for (int i = 1; i <= 3; ++i) {
        expectAt(tv->redInjury(i), c.injuries[i - 1], "red injury " + std::to_string(i));
        const Spot bandage{c.injuries[i - 1].X, c.injuries[i - 1].Y, 25};
        expectAt(tv->fittedBandage(i), bandage, "fitted bandage " + std::to_string(i));
        EXPECT_FALSE(tv->fittedBandage(i)->isVisible());
    }
    const double germScale[4] = {1, 0.85, 1, 1};
    for (int g = 1; g <= 4; ++g) {
        expectAt(tv->germPicture(g), c.germs[g - 1], "germ " + std::to_string(g));
        EXPECT_NEAR(tv->germPicture(g)->getScale(), k * germScale[g - 1], 1e-5) << g;
    }
    for (int i = 1; i <= 3; ++i) {
        expectAt(tv->forkSkin(i), c.skins[i - 1], "skin " + std::to_string(i));
        expectAt(tv->forkPicture(i), c.forks[i - 1], "fork " + std::to_string(i));
        EXPECT_NEAR(tv->forkSkin(i)->getScaleX(), k * 0.8, 1e-5);
        EXPECT_NEAR(tv->forkSkin(i)->getScaleY(), k * 0.6, 1e-5);
        EXPECT_FLOAT_EQ(tv->forkSkin(i)->getAnchorPoint().x, 0.6f);
        EXPECT_FLOAT_EQ(tv->forkSkin(i)->getAnchorPoint().y, 0.0f);
    }
    expectAt(tv->tongueTargetPicture(), c.tongueTarget, "tongue target");
    expectAt(tv->waterProbe(), {512, 700, 0}, "water probe");

    // Where each picture hangs: the tongue layer above the face layer.
    EXPECT_EQ(tv->tonguePicture()->getParent(), tv->tongueLayer());
    EXPECT_EQ(tv->forkPicture(1)->getParent(), tv->tongueLayer());
    EXPECT_EQ(tv->germPicture(1)->getParent(), tv->tongueLayer());
    EXPECT_EQ(tv->pain()->getParent(), tv->faceLayer());
    EXPECT_EQ(tv->lowerTeethPicture()->getParent(), tv->faceLayer());
    const auto& layers = tv->getChildren();
    auto at = [&](const engine::Node* n) { return std::find(layers.begin(), layers.end(), n) - layers.begin(); };
    EXPECT_LT(at(tv->bodyLayer()), at(tv->faceLayer()));
    EXPECT_LT(at(tv->faceLayer()), at(tv->tongueLayer()));
    // Each skin lies under its fork.
    const auto& onTongue = tv->tongueLayer()->getChildren();
    auto onTongueAt = [&](const engine::Node* n) {
        return std::find(onTongue.begin(), onTongue.end(), n) - onTongue.begin();
    };
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(onTongueAt(tv->forkSkin(i)) + 1, onTongueAt(tv->forkPicture(i)));
}

INSTANTIATE_TEST_SUITE_P(Phase2, Layout, ::testing::Values(kMost, elephant(), kFrog, giraffe()),
                         [](const auto& info) { return "Patient" + std::to_string(info.param.patient); });

TEST_F(Phase2Test, TheBuildStartsTheCrawlAndOpensTheBagAfterOneSecond) {
    boot();
    select_char = 1;
    audio().clearRecordedCalls();
    director().replaceScene(Tongue_View::scene());
    step();
    tv = runningLayer<Tongue_View>();
    ASSERT_NE(tv, nullptr);
    EXPECT_EQ(recorded("playEffect GermsMove.ogg loop"), 1);
    EXPECT_EQ(tv->bagState(), 1);
    wait(1.0);
    EXPECT_EQ(tv->bagState(), 0);
    for (int t = 1; t <= 5; ++t) EXPECT_TRUE(tv->slotMenu(t)->isEnabled()) << t;
}
