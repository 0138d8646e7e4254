// Phase 2's scene as built, for each patient, from the dump of its node
// tree against the scene's node tables (reference units, factors of k,
// degrees): the figure, the mouth (the frog's higher and turned by 5
// degrees), the pain mark, injuries and bandages on the face layer; the
// tongue, germs, bursts, skins and forks on the tongue layer; the tools,
// probes and the tray waiting off screen on the scene layer.
#include <deque>

#include "FigureLayout.h"
#include "phase2_fixture.h"

using gametest::Phase2Test;
using namespace gametest;

namespace {

// Builds the scene for each patient, dumps its node tree and compares the nodes with expected
// places, scales and turns. What differs between patients sits in one table row each, while places
// shared by all patients stand in the tests themselves. The last test builds the scene by hand
// instead, to watch the crawl's sound start and the bag open.
constexpr const char* kScene = "Tongue_View";
constexpr const char* kTongueLayer = "QorLayer#3";
// In reference units, so on the 768 x 1024 window it means 7500 points across and 13333 up; nodes
// parked at 10000 points need the pair below instead.
constexpr float kAway = 10000;
// (10000, 10000) in points, in reference units of the 768 x 1024 window.
constexpr float kAwayPointsX = 10000 * 1024.0f / 768, kAwayPointsY = 10000 * 768.0f / 1024;

struct PatientRows {
    float noseY;  // 0: no nose
    // Same order as the mouth pictures in TheFaceLayer; entry 3 is the water picture, which waits
    // off screen.
    std::array<float, 8> mouthY;
    // An empty list in a row leaves all eight turns at 0.
    std::array<float, 8> mouthRotation;
    // The tongue and the lower teeth share one turn, though they lie on different layers.
    float tongueY, teethY, turn;
    float painX, painY, painRotation;
    // Each place serves twice: for the injury and for the bandage that covers it.
    std::array<RefPoint, 3> injuries;
    std::array<float, 4> germY;
    std::array<float, 3> skinY, forkY;
    float targetY;
};

// Indexed by patient number less one. Rows 1 and 4 are equal; row 2 changes only the nose, the
// turn of the pain mark and the first two injuries. In row 3 the mouth pictures and lower teeth
// sit 85 units higher than in the others, the tongue 94.
const PatientRows kRows[4] = {
    {484,
     {284, 250, 265, kAway, 284, 284, 285, 320},
     {},
     177,
     230,
     0,
     202,
     350,
     0,
     {{{300, 460}, {600, 460}, {752, 384}}},
     {270, 250, 180, 120},
     {200, 185, 160},
     {227, 210, 180},
     250},
    {500,
     {284, 250, 265, kAway, 284, 284, 285, 320},
     {},
     177,
     230,
     0,
     202,
     350,
     -40,
     {{{175, 460}, {600, 400}, {752, 384}}},
     {270, 250, 180, 120},
     {200, 185, 160},
     {227, 210, 180},
     250},
    {0,
     {369, 335, 350, kAway, 369, 369, 370, 405},
     {5, 5, 0, 0, 5, 5, 5, 5},
     271,
     315,
     5,
     215,  // the frog's pain mark sits on its cheek, left of its mouth
     420,
     0,
     {{{225, 460}, {800, 460}, {752, 384}}},
     {355, 355, 300, 225},
     {290, 270, 240},
     {310, 290, 260},
     320},
    {484,
     {284, 250, 265, kAway, 284, 284, 285, 320},
     {},
     177,
     230,
     0,
     202,
     350,
     0,
     {{{300, 460}, {600, 460}, {752, 384}}},
     {270, 250, 180, 120},
     {200, 185, 160},
     {227, 210, 180},
     250},
};

class Phase2Layout : public Phase2Test, public ::testing::WithParamInterface<int> {
public:
    // Names that the tables point at, kept for the test's length.
    const char* name(const std::string& pattern) {
        // Fills the patient's number into the pattern. Patterns without a %d come here too, as
        // they also need their text kept alive for the tables.
        names_.push_back(engine::format(pattern.c_str(), GetParam()));
        return names_.back().c_str();
    }

private:
    // A deque, because adding at its end leaves the earlier strings where they are; a vector would
    // move them as it grows and leave the tables with dangling pointers.
    std::deque<std::string> names_;
};

}  // namespace

TEST_P(Phase2Layout, TheFigure) {
    start(GetParam());
    expectFigure(Layout(), GetParam(), FigureOf::LaterPhases, kScene, true);
}

TEST_P(Phase2Layout, TheFaceLayer) {
    const int p = GetParam();
    const PatientRows& r = kRows[p - 1];
    start(p);
    const Layout layout;
    const std::string where = "patient " + std::to_string(p);
    if (r.noseY != 0)
        layout.expectPlaced(kFaceLayer, {{name("char%d_nose.png"), 552, r.noseY}}, where);
    else
        EXPECT_EQ(layout.count(kFaceLayer, "char3_nose.png"), 0);
    // The index into this list also picks the height and the turn from the row, so a picture added
    // or moved here needs the same change in mouthY and mouthRotation of every row.
    const char* mouth[8] = {"throat_inner.png",
                            "throat_circle.png",
                            "small_tounge.png",
                            "toungue_water.png",
                            name("char%d_lips_up_view1.png"),
                            name("char%d_lips_side_view.png"),
                            name("char%d_lips_up_view2.png"),
                            "up-teeth.png"};
    for (int i = 0; i < 8; ++i) {
        const float X = i == 3 ? kAway : 502;
        layout.expectPlaced(kFaceLayer, {{mouth[i], X, r.mouthY[i], 1, 1, r.mouthRotation[i]}}, where);
    }
    layout.expectPlaced(
        kFaceLayer,
        {{"down-teeth.png", 462, r.teethY, 1, 1, r.turn}, {"pain.png", r.painX, r.painY, 1, 1, r.painRotation}}, where);
    // The three bandages share one picture name, so the number i after the place tells which of
    // them is meant.
    for (int i = 1; i <= 3; ++i) {
        const RefPoint at = r.injuries[i - 1];
        layout.expectPlaced(kFaceLayer,
                            {{name("red_injury" + std::to_string(i) + ".png"), at.X, at.Y},
                             {"bandage1.png", at.X, at.Y, i, 1, 25, false}},
                            where);
    }
    // Drawing order: the nose of patients 1 and 4 before the mouth, the
    // elephant's after the lower teeth.
    const auto& nodes = layout.nodes();
    // Subtracting the start of the node list turns the found pointer into a position in the dump,
    // which stands for the drawing order; -1 means that the picture is absent.
    auto index = [&](const char* picture) {
        const engine::DumpedNode* n = layout.find(kFaceLayer, picture);
        return n ? n - nodes.data() : -1;
    };
    EXPECT_LT(index("throat_inner.png"), index("down-teeth.png"));
    if (p == 2) {
        EXPECT_GT(index("char2_nose.png"), index("down-teeth.png"));
    }
    if (p == 1) {
        EXPECT_LT(index("char1_nose.png"), index("throat_inner.png"));
    }
}

TEST_P(Phase2Layout, TheTongueLayer) {
    const int p = GetParam();
    const PatientRows& r = kRows[p - 1];
    start(p);
    const Layout layout;
    const std::string where = "patient " + std::to_string(p);
    // The places across are the same for all patients; only the heights come from the row. Germ 2
    // alone is drawn smaller, at 0.85 of the picture scale.
    const float germX[4] = {422, 282, 312, 182}, germF[4] = {1, 0.85f, 1, 1};
    const float skinX[3] = {240, 112, 230}, forkX[3] = {242, 114, 232};
    layout.expectPlaced(kTongueLayer, {{"Toungue.png", 312, r.tongueY, 1, 1, r.turn}}, where);
    for (int g = 1; g <= 4; ++g)
        layout.expectPlaced(
            kTongueLayer,
            {{name("germs" + std::to_string(g) + "_1.png"), germX[g - 1], r.germY[g - 1], 1, germF[g - 1]}}, where);
    // The first burst is built at germ 1's place; a blast later moves it to the germ that was
    // tapped.
    layout.expectPlaced(kTongueLayer,
                        {{"playarea_gems_blast_1.png", 422, r.germY[0], 1, 0, 0, false},
                         {"playarea_gems_blast_1.png", 10000, 270000, 2, 0, 0, false}},
                        where);
    // A factor of 0 leaves the scale out of the comparison, which the skins need because theirs is
    // not a single factor of k.
    for (int i = 1; i <= 3; ++i)
        layout.expectPlaced(
            kTongueLayer,
            {{"fork_skin.png", skinX[i - 1], r.skinY[i - 1], i, 0}, {"fork.png", forkX[i - 1], r.forkY[i - 1], i, 1}},
            where);
    // The second skin is scaled by 0.8 across and 0.6 up, so both axes are checked by hand.
    const float k = gametest::pictureScale();
    const engine::DumpedNode* skin = layout.find(kTongueLayer, "fork_skin.png", 2);
    // Must stop the test here, since the next lines read through the pointer.
    ASSERT_NE(skin, nullptr);
    EXPECT_NEAR(skin->scaleX, k * 0.8f, 1e-3f);
    EXPECT_NEAR(skin->scaleY, k * 0.6f, 1e-3f);
}

TEST_P(Phase2Layout, TheSceneLayerWaitsOffScreen) {
    const int p = GetParam();
    start(p);
    const Layout layout;
    const std::string where = "patient " + std::to_string(p);
    layout.expectPlaced(kScene,
                        {{"ice_icon.png", 10000, 150},
                         {"injury_spray_icon.png", 10000, 150},
                         {"water_icon.png", 10000, 150},
                         {"waterdryer_icon.png", 10000, 150},
                         {"bandage_icon.png", 10000, 150},
                         {"ice.png", kAway, kAway},
                         {"injury_spray.png", kAway, kAway},
                         {"water.png", kAway, kAway},
                         {"waterdryer.png", kAway, kAway},
                         {"Spray_White.png", kAway, kAway},
                         {"bandage1.png", kAway, kAway},
                         {"playarea_injury_complete_bg.png", kAway, kAway},
                         {"Bandages_Close.png", kAway, kAway},
                         {"Tray.png", kAway, kAway},
                         {"pixel.png", kAway, kAway, 1, 0, 0, false},
                         {"pixel2.png", 512, 700, 1, 0, 0, false},
                         {"pixel3.png", 552, kRows[p - 1].targetY, 1, 1, 0, false}},
                        where);
    // The ice's probe, half the cube; the water probe (the dryer's too),
    // about the shower's spray. The tongue target keeps its scale k.
    expectProbeSide(tv->iceProbe(), 48, where + " ice probe");
    expectProbeSide(tv->waterProbe(), 40, where + " water probe");
    // bandage1.png already appears once in the table above, so the tray's own copy is the second
    // of that name. These ten are parked at 10000 points, that is (13333.3, 7500) in reference
    // units.
    for (int d = 1; d <= 10; ++d)
        layout.expectPlaced(
            kScene, {{name("bandage" + std::to_string(d) + ".png"), kAwayPointsX, kAwayPointsY, d == 1 ? 2 : 1}},
            where);
    // The tray and the close button lie above the background, and the bandages above the tray;
    // bandage 7 stands in for the ten.
    EXPECT_EQ(layout.find(kScene, "playarea_injury_complete_bg.png")->zOrder, 600);
    EXPECT_EQ(layout.find(kScene, "Tray.png")->zOrder, 602);
    EXPECT_EQ(layout.find(kScene, "Bandages_Close.png")->zOrder, 602);
    EXPECT_EQ(layout.find(kScene, "bandage7.png")->zOrder, 603);
}

INSTANTIATE_TEST_SUITE_P(Phase2, Phase2Layout, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "Patient" + std::to_string(info.param); });

TEST_F(Phase2Test, TheBuildStartsTheCrawlAndOpensTheBagAfterOneSecond) {
    boot();
    select_char = 1;
    // Cleared just before the scene is built, so the single crawl loop counted below belongs to
    // this build.
    audio().clearRecordedCalls();
    director().replaceScene(Tongue_View::scene());
    // The new scene has to be running before its layer can be fetched.
    step();
    tv = runningLayer<Tongue_View>();
    ASSERT_NE(tv, nullptr);
    EXPECT_EQ(recorded("playEffect GermsMove.ogg loop"), 1);
    EXPECT_EQ(tv->bagState(), 1);
    wait(1.0);
    EXPECT_EQ(tv->bagState(), 0);
    for (int t = 1; t <= 5; ++t) EXPECT_TRUE(tv->slotMenu(t)->isEnabled()) << t;
}
