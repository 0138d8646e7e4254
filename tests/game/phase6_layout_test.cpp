// Phase 6's scene as built, for each patient, from the dump of its node
// tree: the figure, the mouth pieces (the frog's higher and turned by 5
// degrees), the tongue on its own layer, the overlay over the Menu button,
// the bottles below the screen, the packet, the food menu folded away at
// the packet and the particles far off. Positions in reference units,
// written here from the design's node tables.
#include <string>
#include <vector>

#include "FigureLayout.h"
#include "LayoutCheck.h"
#include "MouthLayout.h"
#include "engine/base/Format.h"
#include "phase6_fixture.h"
#include "tests/CaseNames.h"

namespace gametest {
namespace {

constexpr const char* kScene = "Phase6";
constexpr const char* kTongueLayer = "QorLayer#3";

class Phase6Layout : public Phase6Test, public ::testing::WithParamInterface<int> {
public:
    int patient() const { return GetParam(); }
    bool frog() const { return patient() == 3; }

    // The node at a path below the scene layer ("QorBeganMenu#3").
    const engine::DumpedNode* at(const Layout& layout, const std::string& path) const {
        const std::string full = std::string("Scene/") + kScene + "/" + path;
        for (const engine::DumpedNode& n : layout.nodes())
            if (n.path == full) return &n;
        ADD_FAILURE() << full << ": not found";
        return nullptr;
    }
    static std::string nth(const char* kind, int n) { return n == 1 ? kind : engine::format("%s#%d", kind, n); }
    int indexOf(const Layout& layout, const engine::DumpedNode* node) const {
        return node ? static_cast<int>(node - layout.nodes().data()) : -1;
    }
};

TEST_P(Phase6Layout, TheFigure) {
    start(patient());
    expectFigure(Layout(), patient(), FigureOf::LaterPhases, kScene);
}

TEST_P(Phase6Layout, TheMouthAndTheTongue) {
    start(patient());
    Layout layout;
    std::vector<std::string> names;
    names.reserve(16);
    std::vector<Placed> face;
    for (const MouthPiece& p : kOpenMouth) {
        names.push_back(engine::format(p.file, patient()));
        face.push_back({names.back().c_str(), p.X, frog() ? p.frogY : p.Y, 1, 1, frog() ? p.frogRotation : 0});
    }
    if (patient() == 1 || patient() == 4) {
        names.push_back(engine::format("char%d_nose.png", patient()));
        face.push_back({names.back().c_str(), 552, 484});
    }
    if (patient() == 2) face.push_back({"char2_nose.png", 552, 500});
    layout.expectPlaced(kFaceLayer, face);
    layout.expectPlaced(kTongueLayer, {{"Toungue.png", 312, frog() ? 271.0f : 177.0f, 1, 1, frog() ? 5.0f : 0.0f}});

    // Created in the order of the table; the tongue layer draws above the
    // face layer; the elephant's trunk over its lower teeth, the hippo's and
    // the giraffe's nose under the mouth.
    int last = -1;
    for (const Placed& p : face) {
        const int i = indexOf(layout, layout.find(kFaceLayer, p.picture));
        if (std::string(p.picture).find("nose") != std::string::npos) {
            const int teeth = indexOf(layout, layout.find(kFaceLayer, "down-teeth.png"));
            EXPECT_EQ(i > teeth, patient() == 2);
            continue;
        }
        EXPECT_GT(i, last) << p.picture;
        last = i;
    }
    EXPECT_GT(indexOf(layout, at(layout, kTongueLayer)), indexOf(layout, at(layout, "QorLayer#2")));
    EXPECT_EQ(layout.count(kFaceLayer, "char3_nose.png"), 0);
}

TEST_P(Phase6Layout, TheSceneLayersPictures) {
    start(patient());
    Layout layout;
    layout.expectPlaced(kScene, {
                                    {"setting_menu.png", 120, 600},
                                    {"plate.png", 512, 40},
                                    {"Bottle_Hint.png", 582, frog() ? 409.0f : 304.0f, 1, 1, 0, false},
                                    {"bottle1open.png", 10000, 10000},
                                    {"Liquid0_Anim.png", 530, 384},
                                    {"foodbg.png", 900, 250, 1, 0},
                                    {"foodshelf.png", 900, 250, 1, 0},
                                    {"food1big.png", 145, 294, 1, 1, 0, false},
                                    {"Fire.plist", 52000, 28000, 1, 0, 0, false},
                                    {"Normal_Particals.plist", 52000, 25000, 1, 0, 0, false},
                                });
    EXPECT_EQ(layout.find(kScene, "setting_menu.png")->zOrder, 1000);
    for (const char* back : {"foodbg.png", "foodshelf.png"}) {
        EXPECT_EQ(layout.find(kScene, back)->scaleX, 0) << back;
        EXPECT_EQ(layout.find(kScene, back)->zOrder, 51) << back;
    }
    for (const char* plist : {"Fire.plist", "Normal_Particals.plist"})
        EXPECT_EQ(layout.find(kScene, plist)->zOrder, 50) << plist;
}

TEST_P(Phase6Layout, TheMenus) {
    start(patient());
    Layout layout;
    const float k = pictureScale();
    // The frame's Menu button, under the overlay.
    if (const engine::DumpedNode* menu = at(layout, "QorButton")) {
        EXPECT_NEAR(menu->position.x, 120, kLayoutTolerance);
        EXPECT_NEAR(menu->position.y, 600, kLayoutTolerance);
    }
    // The bottles wait below the screen; the seventh is smaller.
    const float bottleX[7] = {150, 400, 600, 275, 475, 675, 800};
    for (int b = 1; b <= 7; ++b) {
        const engine::DumpedNode* menu = at(layout, nth("QorBeganMenu", b));
        if (!menu) continue;
        EXPECT_NEAR(menu->position.x, bottleX[b - 1], kLayoutTolerance) << b;
        EXPECT_NEAR(menu->position.y, -70, kLayoutTolerance) << b;
        EXPECT_NEAR(menu->scaleX, k * (b == 7 ? 0.5f : 0.55f), 1e-3f) << b;
        const engine::DumpedNode* item = at(layout, nth("QorBeganMenu", b) + "/QorButtonImage");
        if (item) {
            EXPECT_EQ(item->tag, b);
        }
        at(layout, nth("QorBeganMenu", b) + "/QorButtonImage/" + engine::format("bottle%d.png", b));
    }
    // The packet far to the right, then the close button and the nine foods
    // folded into the packet's place.
    if (const engine::DumpedNode* packet = at(layout, "QorButton#2")) {
        EXPECT_NEAR(packet->position.x, 1900, kLayoutTolerance);
        EXPECT_NEAR(packet->position.y, 250, kLayoutTolerance);
        EXPECT_NEAR(packet->scaleX, k, 1e-3f);
        at(layout, "QorButton#2/QorButtonImage/foodPacket.png");
    }
    if (const engine::DumpedNode* close = at(layout, "QorButton#3")) {
        EXPECT_NEAR(close->position.x, 900, kLayoutTolerance);
        EXPECT_NEAR(close->position.y, 250, kLayoutTolerance);
        EXPECT_EQ(close->scaleX, 0);
        EXPECT_EQ(close->zOrder, 52);
        at(layout, "QorButton#3/QorButtonImage/foodclose.png");
    }
    const RefSpot grid[9] = {{270, 530}, {500, 530}, {730, 530}, {270, 400}, {500, 400},
                             {730, 400}, {270, 230}, {500, 230}, {730, 230}};
    for (int n = 1; n <= 9; ++n) {
        const std::string menuPath = nth("QorButton", n + 3);
        const engine::DumpedNode* menu = at(layout, menuPath);
        if (!menu) continue;
        EXPECT_NEAR(menu->position.x, grid[n - 1].X, kLayoutTolerance) << n;
        EXPECT_NEAR(menu->position.y, grid[n - 1].Y, kLayoutTolerance) << n;
        EXPECT_EQ(menu->zOrder, 52) << n;
        if (const engine::DumpedNode* item = at(layout, menuPath + "/QorButtonImage")) {
            EXPECT_EQ(item->tag, n);
            EXPECT_EQ(item->scaleX, 0) << n;
            EXPECT_EQ(item->zOrder, 52) << n;
        }
        at(layout, menuPath + "/QorButtonImage/" + engine::format("food%d.png", n));
    }
}

INSTANTIATE_TEST_SUITE_P(Phase6, Phase6Layout, ::testing::Values(1, 2, 3, 4),
                         [](const auto& i) { return casenames::caseName("Patient", i.param); });

}  // namespace
}  // namespace gametest
