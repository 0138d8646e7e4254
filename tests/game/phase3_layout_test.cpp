// Phase 3's scene as built, for each patient, from the dump of its node
// tree: the figure, the four layers in their order, the mouth pieces (the
// frog's higher and turned by 5 degrees), the tongue and its dirt, the
// germs, and the icons, tools, hints, probes and burst waiting off screen.
// Positions in reference units, written from the node tables.
#include <string>
#include <vector>

#include "FigureLayout.h"
#include "LayoutCheck.h"
#include "MouthLayout.h"
#include "phase3_fixture.h"

namespace gametest {
namespace {

constexpr const char* kScene = "Toungue_Cleaner";
constexpr const char* kTongueLayer = "QorLayer#3";
constexpr const char* kGermLayer = "QorLayer#4";

class Phase3Layout : public Phase3Test, public ::testing::WithParamInterface<int> {
public:
    int patient() const { return GetParam(); }
    std::string where() const { return "patient " + std::to_string(patient()); }
    // The position of a node in the dump (its order of drawing within a parent).
    static long rank(const Layout& layout, const engine::DumpedNode* n) { return n ? n - layout.nodes().data() : -1; }
};

}  // namespace

TEST_P(Phase3Layout, TheFigureAndItsEyes) {
    start(patient());
    expectFigure(Layout(), patient(), FigureOf::LaterPhases, kScene, true);
}

TEST_P(Phase3Layout, FourLayersInTheirOrder) {
    start(patient());
    Layout layout;
    std::vector<std::string> layers;
    for (const engine::DumpedNode& n : layout.nodes())
        if (n.parent >= 0 && layout.nodes()[static_cast<size_t>(n.parent)].label == kScene && n.kind == "QorLayer")
            layers.push_back(n.label);
    EXPECT_EQ(layers, (std::vector<std::string>{kBodyLayer, kFaceLayer, kTongueLayer, kGermLayer}));
    EXPECT_EQ(tc->tongueLayer()->getParent(), tc);
    EXPECT_EQ(layout.count(kTongueLayer, "Toungue.png"), 1);
    EXPECT_EQ(layout.count(kGermLayer, "Germs1.png"), 1);
}

TEST_P(Phase3Layout, TheMouthTheTongueAndItsDirt) {
    const int p = patient();
    const bool frog = p == 3;
    start(p);
    Layout layout;
    std::vector<std::string> names;
    names.reserve(16);
    std::vector<Placed> face;
    for (const MouthPiece& piece : kOpenMouth) {
        names.push_back(engine::format(piece.file, p));
        face.push_back(
            {names.back().c_str(), piece.X, frog ? piece.frogY : piece.Y, 1, 1, frog ? piece.frogRotation : 0});
    }
    face.push_back({"black_dot5.png", 10000, 10000});
    layout.expectPlaced(kFaceLayer, face, where());
    // In order of creation, after the eyes; the elephant's nose right after
    // the lower teeth so that it draws above them, the others' before.
    long previous = rank(layout, layout.find(kFaceLayer, engine::format("Char%d_R_Side_Close2.png", p)));
    for (const std::string& name : names) {
        const long r = rank(layout, layout.find(kFaceLayer, name));
        EXPECT_GT(r, previous) << name << " " << where();
        previous = r;
    }
    const std::string nose = engine::format("char%d_nose.png", p);
    if (p == 2) {
        layout.expectPlaced(kFaceLayer, {{nose.c_str(), 552, 500}}, where());
        EXPECT_GT(rank(layout, layout.find(kFaceLayer, nose)), previous);
    } else if (p == 3) {
        EXPECT_EQ(layout.count(kFaceLayer, nose), 0);
    } else {
        layout.expectPlaced(kFaceLayer, {{nose.c_str(), 552, 484}}, where());
        EXPECT_LT(rank(layout, layout.find(kFaceLayer, nose)), rank(layout, layout.find(kFaceLayer, names[0])));
    }

    const float Y = frog ? 271 : 177, turn = frog ? 5 : 0;
    layout.expectPlaced(kTongueLayer, {{"Toungue.png", 312, Y, 1, 1, turn}, {"toungue_mask.png", 312, Y, 1, 1, turn}},
                        where());
    const engine::DumpedNode* dirt = layout.find(kTongueLayer, "toungue_mask.png");
    ASSERT_NE(dirt, nullptr);
    EXPECT_EQ(dirt->opacity, 255);
    EXPECT_GT(rank(layout, dirt), rank(layout, layout.find(kTongueLayer, "Toungue.png"))) << "the dirt lies on top";
}

TEST_P(Phase3Layout, ToolsHintsGermsAndProbesWaitOffScreen) {
    start(patient());
    Layout layout;
    layout.expectPlaced(kScene,
                        {
                            {"cleaner_icon.png", 10000, 10000},
                            {"injection_icon.png", 10000, 10000},
                            {"shock_icon.png", 10000, 10000},
                            {"bugkiller_icon.png", 10000, 10000},
                            {"Move_ToungeClener.png", 10000, 10000},
                            {"Hint_Injection.png", 10000, 10000, 1, 1, 120},
                            {"Injection1_Animation.png", 10000, 10000},
                            {"shock1.png", 10000, 10000},
                            {"Hint_BugKiller.png", 10000, 10000},
                            {"bugkiller.png", 10000, 10000},
                            {"pixel.png", 10000, 10000, 1, 0},
                            {"pixel.png", 10000, 10000, 2, 0},
                            {"playarea_gems_blast_1.png", 10000, 10000},
                        },
                        where());
    // The scraper's pad and the needle's tip.
    expectProbeSide(tc->cleanerProbe(), 44, where() + " cleaner probe");
    expectProbeSide(tc->injectionProbe(), 16, where() + " injection probe");
    layout.expectPlaced(kGermLayer,
                        {{"Germs1.png", 10000, 10000}, {"Germs2.png", 10000, 10000}, {"Germs3.png", 10000, 10000}},
                        where());
    // The tool buttons behind the bag at first, then on their row.
    const engine::DumpedNode* cleaner = layout.find(kScene, "toungueCleaner_btn.png");
    EXPECT_EQ(cleaner, nullptr) << "a button's picture lies inside its menu";
}

INSTANTIATE_TEST_SUITE_P(Phase3, Phase3Layout, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "Patient" + std::to_string(info.param); });

}  // namespace gametest
