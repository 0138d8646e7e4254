// Phase 5's scene as built, for each patient (the mouth is the same for
// all four): every node of the layer in the order it is drawn, with its
// place in reference units, scale, z-order and visibility, compared with
// the node table written here by hand.
#include <string>
#include <vector>

#include "LayoutCheck.h"
#include "phase5_fixture.h"

namespace gametest {
namespace {

struct Row {
    const char* label;  // the picture, or the menu's kind
    float X, Y;
    float f;  // scale k·f; 0 for menus, whose item carries the scale
    int z;
    bool visible;
    const char* item = nullptr;  // a menu's picture
};

constexpr float kOff = 10000;

// In order of creation, which is the order of drawing.
const Row kScene[] = {
    {"innerBG.png", 512, 384, 1, 0, true},
    {"BUG1.png", 200, 600, 1, 0, true},
    {"BUG2.png", 650, 500, 1, 0, true},
    {"BUG3.png", 600, 300, 1, 0, true},
    {"BUG4.png", 150, 290, 1, 0, true},
    {"PIMPLE1.png", 300, 450, 1, 0, true},
    {"PIMPLE2.png", 250, 250, 1, 0, true},
    {"PIMPLE3.png", 700, 150, 1, 0, true},
    {"DUST1.png", 450, 450, 1, 0, true},
    {"DUST2.png", 900, 350, 1, 0, true},
    {"DUST3.png", 450, 200, 1, 0, true},
    {"INJURY1.png", 150, 400, 1, 0, true},
    {"INJURY2.png", 750, 200, 1, 0, true},
    // Its picture has half the pixels of the size it is shown at.
    {"BLACKPART.png", 512, 384, 2, 0, true},
    {"BACKPART.png", 900, 650, 1, 0, true},
    {"BTN.png", 900, 650, 1, 0, true},
    {"CIRCLE.png", 900, 650, 1, 0, true},
    {"Round.png", 512, 384, 1, 0, true},
    {"QorButton", kOff, 60, 0, 0, true, "setting_close.png"},
    {"QorButton", kOff, 60, 0, 0, true, "setting_open.png"},
    {"QorBeganMenu", 120, 60, 0, 0, false, "cottonstick_btn.png"},
    {"QorBeganMenu", 130, 60, 0, 0, false, "tube_btn.png"},
    {"QorBeganMenu", 140, 60, 0, 0, false, "laser_btn.png"},
    {"QorBeganMenu", 150, 60, 0, 0, false, "drill_btn.png"},
    {"cottonstick_icon.png", -kOff, 200, 1, 0, true},
    {"tube_icon.png", -kOff, 200, 1, 0, true},
    {"p5laser_icon.png", -kOff, 200, 1, 0, true},
    {"p5drill_icon.png", -kOff, 200, 1, 0, true},
    {"laserlight1.png", kOff, kOff, 1, 0, false},
    {"COTTONSTICK.png", kOff, kOff, 1, 0, true},
    {"tube.png", kOff, kOff, 1, 0, true},
    {"LASER.png", kOff, kOff, 1, 0, true},
    {"drillani1.png", kOff, kOff, 1, 0, true},
    {"QorButton", 120, 544, 0, 0, true, "setting_next.png"},
    {"pixel3.png", kOff, kOff, 0, 0, false},
    {"pixel3.png", kOff, kOff, 0, 0, false},
    {"pixel3.png", kOff, kOff, 0, 0, false},
    {"pixel3.png", kOff, kOff, 0, 0, false},
    {"diamonds.plist", 0, 0, 1.2f, 50, false},
    {"diamonds.plist", 0, 0, 1.2f, 50, false},
    {"diamonds.plist", 0, 0, 1.2f, 50, false},
    {"diamonds.plist", 0, 0, 1.2f, 50, false},
    // The hint's hand, over everything, waiting for six seconds of no touch.
    {"HintHand", 0, 0, 0, 3000, true},
};

class Phase5Layout : public Phase5Test, public ::testing::WithParamInterface<int> {};

TEST_P(Phase5Layout, EveryNodeInItsPlaceAndOrder) {
    start(GetParam());
    Layout layout;
    const auto& nodes = layout.nodes();
    int layer = -1;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].kind == "Phase5") layer = static_cast<int>(i);
    ASSERT_GE(layer, 0);
    std::vector<size_t> children;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].parent == layer) children.push_back(i);
    ASSERT_EQ(children.size(), std::size(kScene));

    const float k = pictureScale();
    for (size_t r = 0; r < std::size(kScene); ++r) {
        const Row& want = kScene[r];
        const engine::DumpedNode& n = nodes[children[r]];
        const std::string what = std::to_string(r) + " " + want.label;
        EXPECT_EQ(n.picture.empty() ? n.kind : n.picture, want.label) << what;
        EXPECT_NEAR(n.position.x, want.X, kLayoutTolerance) << what;
        EXPECT_NEAR(n.position.y, want.Y, kLayoutTolerance) << what;
        if (want.f != 0) {
            EXPECT_NEAR(n.scaleX, k * want.f, 1e-3f) << what;
            EXPECT_NEAR(n.scaleY, k * want.f, 1e-3f) << what;
        }
        EXPECT_EQ(n.zOrder, want.z) << what;
        EXPECT_EQ(n.visible, want.visible) << what;
        if (want.item) {
            // The menu's item shows its picture (the first picture below it).
            bool found = false;
            for (size_t j = children[r] + 1; j < nodes.size() && !found; ++j)
                if (!nodes[j].picture.empty()) found = nodes[j].picture == want.item;
            EXPECT_TRUE(found) << what << " shows " << want.item;
        }
    }
    // The markers' contact areas: the cotton bud's head, the tube's
    // ointment, the laser's hit, the drill's burr.
    const float sides[] = {28, 24, 28, 20};
    for (int t = 1; t <= 4; ++t) expectProbeSide(p5->marker(t), sides[t - 1], "marker " + std::to_string(t));
}

INSTANTIATE_TEST_SUITE_P(Phase5, Phase5Layout, ::testing::Range(1, 5),
                         [](const auto& info) { return "Patient" + std::to_string(info.param); });

}  // namespace
}  // namespace gametest
