// Phase 1's layout for each patient: the figure (background, body, face,
// shadows, the ten eye pictures) and the mouth (lips, nose, ear, teeth and
// coats, drill spots, drop, braces, foam), compared with the node tables
// written here by hand. Positions in reference units.
#include <string>
#include <vector>

#include "FigureLayout.h"
#include "LayoutCheck.h"
#include "phase1_fixture.h"

namespace gametest {
namespace {

// Indexed by the patient's number, which starts at 1, so entry 0 is only a filler. The names also
// serve as test suffixes, so they must stay unique and free of spaces.
const char* const kPatientNames[] = {"", "hippo", "elephant", "frog", "giraffe"};

std::string named(const char* pattern, int patient) {
    return engine::format(pattern, patient);
}

class Phase1Layout : public Phase1Test, public ::testing::WithParamInterface<int> {
public:
    int patient() const { return GetParam(); }
    std::string pic(const char* pattern) const { return named(pattern, patient()); }
};

TEST_P(Phase1Layout, TheFigureAndItsEyes) {
    start(patient());
    expectFigure(Layout(), patient(), FigureOf::PhaseOne, "HelloWorld");
}

// The teeth: lower tooth i carries coat i, upper tooth i coat 6 + i.
struct Spot {
    float X, Y;
};
const Spot kTeeth[] = {{340, 250}, {367, 237}, {410, 227}, {467, 220}, {515, 221}, {565, 225},
                       {355, 305}, {398, 287}, {473, 275}, {540, 277}, {600, 285}, {642, 315}};
const Spot kTeethFrog[] = {{339, 347}, {363, 335}, {400, 322}, {457, 315}, {508, 313}, {563, 315},
                           {357, 405}, {398, 382}, {473, 370}, {540, 369}, {600, 376}, {642, 400}};
// Spots 2 and 5 share one point in both tables, which is why one touch of the drill reaches the
// two of them.
const Spot kSpots[] = {{367, 237}, {398, 287}, {410, 227}, {515, 221}, {398, 287}, {540, 277}, {600, 285}};
const Spot kSpotsFrog[] = {{367, 342}, {398, 372}, {410, 332}, {515, 326}, {398, 372}, {540, 371}, {600, 370}};
// Indexed by the patient's number; the empty first entry fills index 0.
const Spot kDrops[] = {{}, {400, 450}, {485, 384}, {470, 453}, {350, 440}};

TEST_P(Phase1Layout, TheMouth) {
    start(patient());
    Layout layout;
    const bool frog = patient() == 3;
    std::vector<std::string> names;  // keeps the pictures' names alive for the table
    // The table keeps bare pointers into these strings. If the vector grew past its reserve, short
    // strings would move together with their characters and the earlier pointers would dangle. At
    // most 48 names are added: 4 lips, a nose, 12 teeth, 24 coats and 7 spots. Raise the reserve
    // before adding more than 64.
    names.reserve(64);
    std::vector<Placed> face;
    auto add = [&](std::string name, float X, float Y, float rotation = 0, float f = 1) {
        names.push_back(std::move(name));
        // The pointer is taken from the stored string, not from the parameter, which dies on
        // return. Note the order: add takes rotation before f, while Placed holds f before
        // rotation.
        face.push_back({names.back().c_str(), X, Y, 1, f, rotation});
    };
    for (const char* lip : {"char%d_lips_background.png", "char%d_lips_side_view.png", "char%d_lips_up_view1.png",
                            "char%d_lips_up_view2.png"}) {
        // The frog's lips sit 90 units higher and are turned by 5 degrees.
        if (frog)
            add(pic(lip), 502, 374, 5);
        else
            add(pic(lip), 502, 284);
    }
    if (patient() == 1 || patient() == 4) add(pic("char%d_nose.png"), 552, 484);
    // The elephant's nose is 16 units higher than the other two. The frog has none, which is
    // checked after the table.
    if (patient() == 2) add(pic("char%d_nose.png"), 552, 500);
    const Spot* teeth = frog ? kTeethFrog : kTeeth;
    for (int i = 1; i <= 6; ++i) {
        // The tables list six lower teeth and then six upper ones: for i = 1 the lower tooth is
        // entry 0 and the upper one entry 6.
        add(named("down_white_teeth%d.png", i), teeth[i - 1].X, teeth[i - 1].Y);
        add(named("up_white_teeth%d.png", i), teeth[i + 5].X, teeth[i + 5].Y);
    }
    for (int j = 1; j <= 12; ++j) {
        add(named("yellow_teeth%d.png", j), teeth[j - 1].X, teeth[j - 1].Y);
        add(named("green_teeth%d.png", j), teeth[j - 1].X, teeth[j - 1].Y);
    }
    const Spot* spots = frog ? kSpotsFrog : kSpots;
    for (int s = 1; s <= 7; ++s) add(named("drill_dote%d.png", s), spots[s - 1].X, spots[s - 1].Y);
    layout.expectPlaced(kFaceLayer, face, kPatientNames[patient()]);
    if (frog) {
        EXPECT_EQ(layout.count(kFaceLayer, "char3_nose.png"), 0);
    }

    // The drop is checked by hand because it starts at scale 0, and in a Placed row an f of 0
    // means that the scale is not checked.
    const engine::DumpedNode* drop = layout.find(kFaceLayer, "green_liquid.png");
    ASSERT_NE(drop, nullptr);
    EXPECT_NEAR(drop->position.x, kDrops[patient()].X, kLayoutTolerance);
    EXPECT_NEAR(drop->position.y, kDrops[patient()].Y, kLayoutTolerance);
    EXPECT_EQ(drop->scaleX, 0.0f);
    EXPECT_EQ(drop->scaleY, 0.0f);

    const engine::DumpedNode* braces = layout.find(kFaceLayer, "teeth_brackets.png");
    ASSERT_NE(braces, nullptr);
    EXPECT_FALSE(braces->visible);
    EXPECT_NEAR(braces->scaleX, pictureScale() * 1.1f, 1e-3f);
    // The frog's braces are checked for scale and visibility only; the other patients' place and 5
    // degree turn are compared too.
    if (!frog) layout.expectPlaced(kFaceLayer, {{"teeth_brackets.png", 480, 270, 1, 1.1f, 5, false}});

    // The foam waits off screen until the brush comes out; the two particle
    // systems wait off screen too.
    ASSERT_EQ(layout.count(kFaceLayer, "brush_bubble.png"), 23);
    // The count asserted above guarantees that find returns a node for each b, so the result is
    // used without a null check.
    for (int b = 1; b <= 23; ++b) {
        const engine::DumpedNode* bubble = layout.find(kFaceLayer, "brush_bubble.png", b);
        EXPECT_NEAR(bubble->position.x, 10000, kLayoutTolerance) << b;
        EXPECT_NEAR(bubble->position.y, 10000, kLayoutTolerance) << b;
        EXPECT_EQ(bubble->opacity, 0) << b;
    }
    // 51200 is 50 window widths of 1024 units, and 384 is half the height.
    layout.expectPlaced("HelloWorld", {{"spongeBubbles.plist", 51200, 384}, {"braces_done.plist", 51200, 384}});
}

// The bubble table, set each time the brush is picked up: position by
// patient, scale k·f.
struct BubbleRow {
    float X, Y, frogY, f;
};
// Row n belongs to the nth bubble in order of creation, so the rows must not be reordered. The
// frog's Y is 105 units above the common one in every row, as in 250 and 355.
const BubbleRow kBubbles[] = {
    {340, 250, 355, 0.5f}, {340, 315, 420, 0.5f}, {345, 275, 380, 0.6f}, {340, 230, 335, 0.4f}, {395, 315, 420, 0.7f},
    {395, 270, 375, 0.5f}, {382, 225, 330, 0.4f}, {390, 245, 350, 0.7f}, {450, 315, 420, 0.5f}, {455, 270, 375, 0.3f},
    {452, 225, 330, 0.7f}, {450, 245, 350, 0.5f}, {520, 315, 420, 0.4f}, {520, 280, 385, 0.6f}, {520, 225, 330, 0.6f},
    {520, 245, 350, 0.5f}, {600, 315, 420, 0.4f}, {610, 280, 385, 0.6f}, {590, 225, 330, 0.5f}, {582, 245, 350, 0.6f},
    {651, 315, 420, 0.5f}, {455, 280, 385, 0.7f}, {630, 260, 365, 0.5f},
};

TEST_P(Phase1Layout, TheFoamAfterTheBrushIsPickedUp) {
    startOpen(patient());
    // Button 3 lies at X = 300 + 160·2 = 620, the place where the finger is lifted at the end.
    pickUp(3);
    step();
    Layout layout;
    std::vector<Placed> foam;
    int nth = 1;
    for (const BubbleRow& b : kBubbles)
        foam.push_back({"brush_bubble.png", b.X, patient() == 3 ? b.frogY : b.Y, nth++, b.f});
    layout.expectPlaced(kFaceLayer, foam, kPatientNames[patient()]);
    up(620, 60);
    wait(1.0);
}

INSTANTIATE_TEST_SUITE_P(Patients, Phase1Layout, ::testing::Values(1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(kPatientNames[info.param]);
                         });

}  // namespace
}  // namespace gametest
