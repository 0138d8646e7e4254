// Phase 4's build: the order of its log lines and where its pieces lie for
// each patient.
#include <algorithm>

#include "phase4_fixture.h"

using gametest::Phase4Test;
using gametest::Ref;
using namespace treatment;

TEST_F(Phase4Test, TheBuildLogsThePimpleParticlesOnceBetweenTheHostCalls) {
    boot();
    select_char = 1;
    log().clear();
    director().replaceScene(Toungue_Treatment::scene());
    std::vector<std::string> lines;
    for (const engine::LogLine& l : log().lines()) lines.push_back(l.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"host: mainScreenFalse", "PIMPLE PARTICLE CREATED", "host: hideMore"}));
    step();
    wait(2.0);
    EXPECT_EQ(logged("PIMPLE PARTICLE CREATED"), 1);
}

namespace {

struct LayoutCase {
    int patient;
    Ref tongue, wound, lowerTeeth, throat;
    Ref pimples[3];
    float rotation;
};
class Phase4Layout : public Phase4Test, public ::testing::WithParamInterface<LayoutCase> {};

}  // namespace

TEST_P(Phase4Layout, TheTongueAndItsTargetsSitWhereThePatientOpensItsMouth) {
    const LayoutCase& c = GetParam();
    start(c.patient);
    EXPECT_EQ(tt->tongue()->getParent(), tt->tongueLayer());
    EXPECT_TRUE(near(tt->tongue()->getPosition(), ref(c.tongue.X, c.tongue.Y)));
    EXPECT_TRUE(near(tt->wound()->getPosition(), ref(c.wound.X, c.wound.Y)));
    EXPECT_FLOAT_EQ(tt->tongue()->getRotation(), c.rotation);
    EXPECT_FLOAT_EQ(tt->wound()->getRotation(), c.rotation);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(tt->pimple(i)->getParent(), tt->tongueLayer()) << i;
        EXPECT_TRUE(near(tt->pimple(i)->getPosition(), ref(c.pimples[i - 1].X, c.pimples[i - 1].Y))) << i;
    }
    // The mouth pieces on the face layer, in their order of creation after
    // the eyes: throat first; the lower teeth after the wound.
    bool throatFound = false, lowerFound = false;
    for (engine::Node* n : tt->faceLayer()->getChildren()) {
        if (near(n->getPosition(), ref(c.throat.X, c.throat.Y))) throatFound = true;
        if (near(n->getPosition(), ref(c.lowerTeeth.X, c.lowerTeeth.Y))) {
            lowerFound = true;
            EXPECT_FLOAT_EQ(n->getRotation(), c.rotation);
        }
    }
    EXPECT_TRUE(throatFound);
    EXPECT_TRUE(lowerFound);
    // Layers: body, face, tongue, in this order, above the background.
    const auto& kids = tt->getChildren();
    auto index = [&](const engine::Node* n) { return std::find(kids.begin(), kids.end(), n) - kids.begin(); };
    EXPECT_LT(index(tt->bodyLayer()), index(tt->faceLayer()));
    EXPECT_LT(index(tt->faceLayer()), index(tt->tongueLayer()));
}

INSTANTIATE_TEST_SUITE_P(
    Phase4, Phase4Layout,
    ::testing::Values(
        LayoutCase{1, {312, 177}, {262, 200}, {462, 230}, {502, 284}, {{170, 200}, {200, 140}, {300, 200}}, 0},
        LayoutCase{2, {312, 177}, {262, 200}, {462, 230}, {502, 284}, {{170, 200}, {200, 140}, {300, 200}}, 0},
        LayoutCase{3, {312, 271}, {262, 295}, {462, 315}, {502, 369}, {{170, 305}, {200, 245}, {300, 305}}, 5},
        LayoutCase{4, {312, 177}, {262, 200}, {462, 230}, {502, 284}, {{170, 200}, {200, 140}, {300, 200}}, 0}),
    [](const auto& info) { return "Patient" + std::to_string(info.param.patient); });

TEST_F(Phase4Test, TheToolsWaitOffScreenAndTheProbesAreHidden) {
    start(2);
    const engine::Vec2 away = ref(10000, 10000);
    for (int t = 1; t <= kTools; ++t) {
        EXPECT_TRUE(near(tt->toolIcon(t)->getPosition(), away)) << t;
        EXPECT_GT(tt->toolPicture(t)->getPositionX(), 768.0f) << t;
    }
    for (QorImage* probe : {tt->laserProbe(), tt->plasterProbe(), tt->thermometerProbe()}) {
        EXPECT_FALSE(probe->isVisible());
        EXPECT_TRUE(near(probe->getPosition(), away));
    }
    EXPECT_EQ(tt->tonguePlaster()->getParent(), tt->tongueLayer());
    EXPECT_EQ(tt->plasterState(), 0);
    EXPECT_TRUE(tt->faceFollowsFinger());
    // The tongue swings and jumps; body and face jump.
    EXPECT_EQ(tt->tongueLayer()->numberOfRunningActions(), 2u);
    EXPECT_EQ(tt->bodyLayer()->numberOfRunningActions(), 1u);
    EXPECT_EQ(tt->faceLayer()->numberOfRunningActions(), 1u);
    wait(1.0);
    EXPECT_NEAR(tt->tongueLayer()->getRotation(), 2.5f, 0.1f) << "half way to 5° after 1 s of 2";
}
