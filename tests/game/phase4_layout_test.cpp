// Phase 4's layout for each patient, from the node dump after the build:
// the figure, the mouth pieces on the face layer, the tongue, wound,
// pimples and tongue plaster on the tongue layer, the tools, icons and
// probes waiting off screen, and the drawing view's buttons, written here
// from the design's node tables. Positions in reference units.
#include <string>
#include <vector>

#include "FigureLayout.h"
#include "LayoutCheck.h"
#include "phase4_fixture.h"

namespace gametest {
namespace {

const char* const kPatientNames[] = {"", "hippo", "elephant", "frog", "giraffe"};
constexpr const char* kScene = "Toungue_Treatment";
constexpr const char* kTongueLayer = "QorLayer#3";

class Phase4Layout : public Phase4Test, public ::testing::WithParamInterface<int> {
public:
    int patient() const { return GetParam(); }
    bool frog() const { return patient() == 3; }
    std::string pic(const char* pattern) const { return engine::format(pattern, patient()); }
};

TEST_P(Phase4Layout, TheFigureAndItsEyes) {
    start(patient());
    expectFigure(Layout(), patient(), FigureOf::LaterPhases, kScene);
}

TEST_P(Phase4Layout, TheMouthPiecesInTheirOrder) {
    start(patient());
    Layout layout;
    const float r = frog() ? 5 : 0;
    const std::string front = pic("char%d_lips_up_view1.png"), side = pic("char%d_lips_side_view.png"),
                      top = pic("char%d_lips_up_view2.png");
    // Usual Y, then the frog's.
    struct Row {
        const char* picture;
        float X, Y, frogY;
        bool leans;
    };
    const Row rows[] = {
        {"throat_inner.png", 502, 284, 369, true},  {"throat_circle.png", 502, 250, 335, true},
        {"small_tounge.png", 502, 265, 350, false}, {front.c_str(), 502, 284, 369, true},
        {side.c_str(), 502, 284, 369, true},        {top.c_str(), 502, 285, 370, true},
        {"up-teeth.png", 502, 320, 405, true},      {"down-teeth.png", 462, 230, 315, true},
    };
    std::vector<Placed> face;
    for (const Row& row : rows)
        face.push_back({row.picture, row.X, frog() ? row.frogY : row.Y, 1, 1, row.leans ? r : 0});
    layout.expectPlaced(kFaceLayer, face, kPatientNames[patient()]);

    // In the order of creation, the nose of the elephant right after the
    // lower teeth, the others' before the mouth.
    auto index = [&](const char* picture) {
        const engine::DumpedNode* n = layout.find(kFaceLayer, picture);
        return n ? n - layout.nodes().data() : -1;
    };
    for (size_t i = 1; i < std::size(rows); ++i)
        EXPECT_LT(index(rows[i - 1].picture), index(rows[i].picture)) << rows[i].picture;
    const std::string nose = pic("char%d_nose.png");
    if (frog()) {
        EXPECT_EQ(layout.count(kFaceLayer, nose), 0);
    } else if (patient() == 2) {
        layout.expectPlaced(kFaceLayer, {{nose.c_str(), 552, 500}});
        EXPECT_EQ(index(nose.c_str()), index("down-teeth.png") + 1);
    } else {
        layout.expectPlaced(kFaceLayer, {{nose.c_str(), 552, 484}});
        EXPECT_LT(index(nose.c_str()), index("throat_inner.png"));
    }
}

TEST_P(Phase4Layout, TheTongueWithItsWoundAndPimples) {
    start(patient());
    Layout layout;
    const float r = frog() ? 5 : 0;
    const float up = frog() ? 105 : 0;
    layout.expectPlaced(kTongueLayer,
                        {
                            {"Toungue.png", 312, frog() ? 271.0f : 177.0f, 1, 1, r},
                            {"tanka1.png", 262, frog() ? 295.0f : 200.0f, 1, 1, r},
                            {"pimple.png", 170, 200 + up, 1},
                            {"pimple.png", 200, 140 + up, 2},
                            {"pimple.png", 300, 200 + up, 3},
                            {"plaster1.png", 10000, 10000},
                        },
                        kPatientNames[patient()]);
}

TEST_P(Phase4Layout, ToolsIconsAndProbesWaitOffScreen) {
    start(patient());
    Layout layout;
    layout.expectPlaced(kScene, {
                                    {"laser_icon.png", 10000, 10000},
                                    {"freshner_icon.png", 10000, 10000},
                                    {"thermometer_icon.png", 10000, 10000},
                                    {"plaster_icon.png", 10000, 10000},
                                    {"laserlight1.png", 10000, 10000},
                                    {"LASER.png", 10000, 10000},
                                    {"freshner_spray.png", 10000, 10000},
                                    {"THERMOMETERHint.png", 10000, 10000},
                                    {"thermometer.png", 10000, 10000},
                                    {"pixel.png", 10000, 10000, 1, 0, 0, false},
                                    {"pixel2.png", 10000, 10000, 1, 0, 0, false},
                                    {"pixel3.png", 10000, 10000, 1, 0, 0, false},
                                    {"Design_Brush.png", 10000, 10000, 1, 0.5f},
                                    {"Plaster_Knife1.png", 10000, 10000},
                                });
    // The hand plaster waits further out than the rest.
    const engine::DumpedNode* hand = layout.find(kScene, "plaster1.png");
    ASSERT_NE(hand, nullptr);
    EXPECT_GE(hand->position.x, 10000);
    EXPECT_GE(hand->position.y, 10000);
    // The board's background waits at (10000, 10000) window points.
    const engine::DumpedNode* board = layout.find(kScene, "BG_Plaster_Board.png");
    ASSERT_NE(board, nullptr);
    EXPECT_NEAR(board->position.x, 10000 * 1024.0f / 768, kLayoutTolerance);
    EXPECT_NEAR(board->position.y, 10000 * 768.0f / 1024, kLayoutTolerance);
    EXPECT_EQ(board->zOrder, 13);
    // The laser's bright hit, the plaster's left half, and the
    // thermometer's reading spot.
    expectProbeSide(tt->laserProbe(), 28, "laser probe");
    expectProbeSide(tt->plasterProbe(), 36, "plaster probe");
    expectProbeSide(tt->thermometerProbe(), 20, "thermometer spot");
}

// The view's buttons: each a menu holding one item whose picture is the
// button's; they wait at (-100, -600) above the scene at z-order 20.
TEST_P(Phase4Layout, TheDrawingViewsButtonsWaitBelowTheScreen) {
    start(patient());
    Layout layout;
    const auto& nodes = layout.nodes();
    for (const char* button : {"Eraser_btn.png", "Right_btn.png", "Scissor_btn.png"}) {
        const engine::DumpedNode* picture = layout.find("QorButtonImage", button);
        ASSERT_NE(picture, nullptr) << button;
        const engine::DumpedNode& menu = nodes[static_cast<size_t>(nodes[static_cast<size_t>(picture->parent)].parent)];
        EXPECT_NEAR(menu.position.x, -100, kLayoutTolerance) << button;
        EXPECT_NEAR(menu.position.y, -600, kLayoutTolerance) << button;
        EXPECT_EQ(menu.zOrder, 20) << button;
    }
    for (int i = 1; i <= 10; ++i) {
        const std::string bottle = engine::format("Color%d_Bottle.png", i);
        const engine::DumpedNode* picture = layout.find("QorButtonImage", bottle);
        ASSERT_NE(picture, nullptr) << bottle;
        const engine::DumpedNode& item = nodes[static_cast<size_t>(picture->parent)];
        EXPECT_EQ(item.tag, i - 1) << bottle;
        EXPECT_EQ(nodes[static_cast<size_t>(item.parent)].zOrder, 20) << bottle;
    }
}

INSTANTIATE_TEST_SUITE_P(Patients, Phase4Layout, ::testing::Values(1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(kPatientNames[info.param]);
                         });

}  // namespace
}  // namespace gametest
