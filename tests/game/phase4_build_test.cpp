// Phase 4's build: the order of its log lines, its layers, and what waits
// off screen (the places per patient are in phase4_layout_test.cpp).
#include <algorithm>

#include "phase4_fixture.h"

using gametest::Phase4Test;
using gametest::Ref;
using namespace treatment;

// The scene is built by hand here because start() clears the log after building and would lose
// these lines. They are read before the first step, so all three must be logged by the time
// replaceScene returns. The later count covers the whole run and shows that running the scene does
// not log the particles again.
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

TEST_F(Phase4Test, TheTongueLayerDrawsOverTheFaceLayerOverTheBody) {
    start(3);
    const auto& kids = tt->getChildren();
    // The place among the scene's children stands for the drawing order. A node that is not a
    // child gets the index one past the last.
    auto index = [&](const engine::Node* n) { return std::find(kids.begin(), kids.end(), n) - kids.begin(); };
    EXPECT_LT(index(tt->bodyLayer()), index(tt->faceLayer()));
    EXPECT_EQ(index(tt->tongueLayer()), index(tt->faceLayer()) + 1);
    EXPECT_EQ(tt->tongue()->getParent(), tt->tongueLayer());
    EXPECT_EQ(tt->wound()->getParent(), tt->tongueLayer());
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(tt->pimple(i)->getParent(), tt->tongueLayer()) << i;
}

TEST_F(Phase4Test, TheToolsWaitOffScreenAndTheProbesAreHidden) {
    start(2);
    const engine::Vec2 away = ref(10000, 10000);
    for (int t = 1; t <= kTools; ++t) {
        EXPECT_TRUE(near(tt->toolIcon(t)->getPosition(), away)) << t;
        // The pictures need only be right of the 768 point wide window, since they do not all wait
        // at the same place: the hand plaster lies further out.
        EXPECT_GT(tt->toolPicture(t)->getPositionX(), 768.0f) << t;
    }
    // The probes have to be hidden as well as away, because they are moved along with the tools as
    // hit boxes and must not be seen then.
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
    // The one frame run by start() adds at most 1/60 s: 1.017 s of 2 gives 2.54 degrees, inside
    // the tolerance.
    wait(1.0);
    EXPECT_NEAR(tt->tongueLayer()->getRotation(), 2.5f, 0.1f) << "half way to 5° after 1 s of 2";
}
