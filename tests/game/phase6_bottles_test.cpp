// Phase 6's bottles: no touch before the entrance ends, taking a bottle, a
// drop away from the mouth, the pour and the tongue's new colour.
#include "engine/base/Format.h"
#include "phase6_fixture.h"
#include "tests/CaseNames.h"

using gametest::kBottleHomes;
using gametest::Phase6Test;

namespace {

// The parts are plain ints so the table below stays readable; the pour test narrows them to
// uint8_t, so each must stay within 0 to 255.
struct Colour {
    int r, g, b;
};
// The stream takes the bottle's colour.
constexpr Colour kColours[7] = {{53, 134, 12}, {39, 93, 135}, {168, 53, 2},  {43, 109, 66},
                                {103, 59, 73}, {169, 33, 88}, {47, 115, 124}};

// Bottle 7 breaks the numbered pattern: bottle 3 gives "Toung3.png", but 7 gives "Toung
// normal.png". That is still another file than the "Toungue.png" shown before a pour, so even
// bottle 7's change can be seen.
std::string tongueAfter(int bottle) {
    return bottle == 7 ? "Toung normal.png" : engine::format("Toung%d.png", bottle);
}

}  // namespace

// The finger does a whole pour's worth of moves, from bottle 1's place to patient 1's pour target
// at (582, 304), so a touch wrongly accepted would show in the log, in the hand or in the row.
TEST_F(Phase6Test, BottlesTakeNoTouchUntilTheirEntranceHasEnded) {
    start(1);
    wait(2.3);  // bottle 1 has stood in its row since 1.5 s
    EXPECT_FALSE(p6->isTouchEnabled());
    takeBottle(1);
    step();
    move(582, 304);
    up(582, 304);
    EXPECT_FALSE(log().contains("BOTTLE_TAG:"));
    EXPECT_FALSE(p6->holdingBottle());
    EXPECT_TRUE(p6->bottleMenu(1)->isVisible());

    // This makes about 2.6 s. Bottle 6 is the last one up, leaving at 2.0 s and moving for 0.5 s,
    // so touches open at about 2.5 s.
    wait(0.3);
    EXPECT_TRUE(p6->isTouchEnabled());
    for (int b = 1; b <= 7; ++b)
        EXPECT_TRUE(near(p6->bottleMenu(b)->getPosition(), ref(kBottleHomes[b - 1].X, kBottleHomes[b - 1].Y))) << b;
    takeBottle(1);
    EXPECT_TRUE(log().contains("BOTTLE_TAG:1"));
}

namespace {
class TakeBottle : public Phase6Test, public ::testing::WithParamInterface<int> {};
}  // namespace

// The finger goes down and is not lifted, so everything checked here is the state while a bottle
// is held: the pour target is shown, the packet is shut and the face has stopped following the
// finger.
TEST_P(TakeBottle, LogsItsTagAndPutsItsOpenBottleInTheHand) {
    const int b = GetParam();
    startReady(1);
    takeBottle(b);
    EXPECT_EQ(log().count("BOTTLE_TAG:"), 1);
    EXPECT_TRUE(log().contains(engine::format("BOTTLE_TAG:%d", b)));
    EXPECT_EQ(recorded("playEffect Click.ogg"), 1);
    EXPECT_EQ(p6->bottleNumber(), b);
    EXPECT_TRUE(p6->holdingBottle());
    EXPECT_EQ(p6->faceFollows(), 0);
    for (int other = 1; other <= 7; ++other) EXPECT_EQ(p6->bottleMenu(other)->isVisible(), other != b) << other;
    EXPECT_TRUE(shows(p6->bottleInHand(), engine::format("bottle%dopen.png", b)));
    // The open bottle appears exactly where the closed one stood, so the swap does not jump.
    EXPECT_TRUE(near(p6->bottleInHand()->getPosition(), ref(kBottleHomes[b - 1].X, kBottleHomes[b - 1].Y)));
    EXPECT_TRUE(p6->pourTarget()->isVisible());
    EXPECT_FALSE(p6->packetMenu()->isEnabled());
    // The wobble ends stretched upwards and stays so while held.
    wait(0.5);
    EXPECT_FLOAT_EQ(p6->bottleInHand()->getScaleX(), ScreenFitting::pictureScale());
    EXPECT_FLOAT_EQ(p6->bottleInHand()->getScaleY(), ScreenFitting::pictureScale(1.1));
}

// The end of Range is exclusive, so this runs bottles 1 to 7.
INSTANTIATE_TEST_SUITE_P(Phase6, TakeBottle, ::testing::Range(1, 8),
                         [](const auto& i) { return casenames::caseName("Bottle", i.param); });

// The point is midway between the two homes, (390, 100) and (500, 70), so both pictures can claim
// the touch. One log line and one hidden bottle show that the first taker shuts out the other.
TEST_F(Phase6Test, ATouchOnTwoOverlappingBottlesTakesOnlyOne) {
    startReady(1);
    down(445, 85);  // on the edges of bottles 2 and 5
    EXPECT_EQ(log().count("BOTTLE_TAG:"), 1);
    int hidden = 0;
    for (int b = 1; b <= 7; ++b) hidden += !p6->bottleMenu(b)->isVisible();
    EXPECT_EQ(hidden, 1);
}

// The action is called directly because no bottle on screen carries such a tag. 0 and 8 are the
// nearest values on either side of the valid 1 to 7.
TEST_F(Phase6Test, NumbersOutsideTheRowTakeNoBottle) {
    startReady(1);
    for (int tag : {0, 8, -1}) {
        QorButtonImage* stray = QorButtonImage::imageAdd("bottle1.png", "bottle1.png");
        stray->setTag(tag);
        p6->func_Bottle_Action(stray);
    }
    EXPECT_FALSE(log().contains("BOTTLE_TAG:"));
    EXPECT_FALSE(p6->holdingBottle());
}

namespace {
class DropPerPatient : public Phase6Test, public ::testing::WithParamInterface<int> {};
}  // namespace

// Patient 3 has a higher pour target than the others, so the drop point is tried for each patient;
// (950, 650) is far from both (582, 304) and (582, 409).
TEST_P(DropPerPatient, ADropAwayFromTheMouthPutsEverythingBack) {
    startReady(GetParam());
    takeBottle(3);
    step();
    move(900, 600);
    move(950, 650);
    up(950, 650);
    // The space after the colon matters: taking a bottle logs "BOTTLE_TAG:3" without one, so this
    // text matches just the line a pour writes.
    EXPECT_FALSE(log().contains("TAG: "));
    EXPECT_FALSE(p6->holdingBottle());
    EXPECT_EQ(p6->bottleNumber(), 0);
    EXPECT_FALSE(p6->pourTarget()->isVisible());
    // A bottle that has been put away is recognised by its place, beyond x = 768, and not by its
    // visibility.
    EXPECT_GT(p6->bottleInHand()->getPositionX(), 768.0f);
    for (int b = 1; b <= 7; ++b) {
        EXPECT_TRUE(p6->bottleMenu(b)->isVisible()) << b;
        EXPECT_TRUE(p6->bottleMenu(b)->isEnabled()) << b;
        EXPECT_TRUE(p6->bottleItem(b)->isEnabled()) << b;
    }
    EXPECT_TRUE(p6->packetMenu()->isEnabled());
    EXPECT_EQ(p6->faceFollows(), 1);
    EXPECT_EQ(p6->faceLayer()->getPosition(), engine::Vec2(0, 0));
    // Nothing pours later, and the next touch does not bring the bottle back.
    tap(600, 500);
    // A whole pour ends about 4.5 s after the hit, so one started by mistake would have logged its
    // tag and recoloured the tongue by now.
    wait(5.0);
    EXPECT_FALSE(log().contains("TAG: "));
    EXPECT_TRUE(shows(p6->tongue(), "Toungue.png"));
    EXPECT_GT(p6->bottleInHand()->getPositionX(), 768.0f);
}

INSTANTIATE_TEST_SUITE_P(Phase6, DropPerPatient, ::testing::Values(1, 2, 3, 4),
                         [](const auto& i) { return casenames::caseName("Patient", i.param); });

namespace {
// The parameter is the patient first and the bottle second.
class Pouring : public Phase6Test, public ::testing::WithParamInterface<std::tuple<int, int>> {};
}  // namespace

// Reaching the target starts the pour while the finger is still down. From then on the bottle no
// longer counts as held, and the layer refuses touches until the tongue has changed.
TEST_P(Pouring, TipsIntoTheMouthAndGivesTheTongueItsColour) {
    const auto [patient, b] = GetParam();
    const bool frog = patient == 3;
    startReady(patient);
    pour(b, patient);
    EXPECT_TRUE(p6->poured());
    EXPECT_FALSE(p6->holdingBottle());
    EXPECT_FALSE(p6->pourTarget()->isVisible());
    EXPECT_FALSE(p6->isTouchEnabled());

    // The two waits bracket the start of the stream: nothing is logged at 0.95 s and exactly one
    // line at 1.05 s.
    wait(0.95);
    EXPECT_FALSE(log().contains("TAG: "));
    wait(0.1);
    EXPECT_EQ(log().count("TAG: "), 1);
    EXPECT_TRUE(log().contains(engine::format("TAG: %d", b)));
    const Colour c = kColours[b - 1];
    EXPECT_EQ(p6->stream()->getColor(),
              (engine::Color3B{static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b)}));
    // The frog's places are not one common shift: the stream is 79 units higher (359 against 280),
    // the bottle 85 and the tongue 92, so each needs its own number.
    EXPECT_TRUE(near(p6->stream()->getPosition(), ref(430, frog ? 359 : 280)));
    EXPECT_FLOAT_EQ(p6->bottleInHand()->getRotation(), -90);
    EXPECT_TRUE(near(p6->bottleInHand()->getPosition(), ref(frog ? 627 : 625, frog ? 409 : 324)));

    // No touch is taken while it pours: the finger lifts and tries another
    // bottle and the packet.
    up(600, 400);
    // The second bottle must differ from b, whose own tag is already in the log and would make the
    // check below fail.
    const int other = b == 1 ? 2 : 1;
    takeBottle(other);
    up(kBottleHomes[other - 1].X, kBottleHomes[other - 1].Y);
    openFoodMenu();
    EXPECT_FALSE(log().contains(engine::format("BOTTLE_TAG:%d", other)));
    EXPECT_FALSE(p6->closeMenu()->isEnabled());

    // The two checks stand 0.1 s apart around the end of the pour, so an end that comes too early
    // or too late fails.
    wait(3.35);  // 4.45 s after the hit
    EXPECT_TRUE(shows(p6->tongue(), "Toungue.png"));
    EXPECT_FALSE(p6->isTouchEnabled());
    wait(0.1);
    EXPECT_TRUE(shows(p6->tongue(), tongueAfter(b)));
    EXPECT_TRUE(near(p6->tongue()->getPosition(), ref(312, frog ? 267 : 175)));
    EXPECT_TRUE(p6->isTouchEnabled());
    EXPECT_FALSE(p6->poured());
    EXPECT_EQ(sparkles(), 1);
    EXPECT_GT(p6->bottleInHand()->getPositionX(), 768.0f);
    for (int n = 1; n <= 7; ++n) {
        EXPECT_TRUE(p6->bottleMenu(n)->isVisible()) << n;
        EXPECT_TRUE(p6->bottleMenu(n)->isEnabled()) << n;
    }
    EXPECT_TRUE(p6->packetMenu()->isEnabled());
}

// Four patients times seven bottles make 28 cases, with names such as patient3_bottle7.
INSTANTIATE_TEST_SUITE_P(Phase6, Pouring, ::testing::Combine(::testing::Values(1, 2, 3, 4), ::testing::Range(1, 8)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return engine::format("patient%d_bottle%d", std::get<0>(info.param),
                                                   std::get<1>(info.param));
                         });

// The second round catches leftovers: a burst that outlived the first would make the count 2. The
// lift between rounds frees the finger for the next bottle.
TEST_F(Phase6Test, TheTonguesSparklesLeaveWhenTheirBurstEnds) {
    startReady(1);
    for (int round = 0; round < 2; ++round) {
        pour(4, 1);
        up(600, 400);
        wait(4.6);
        EXPECT_EQ(sparkles(), 1) << round;
        wait(2.5);
        EXPECT_EQ(sparkles(), 0) << round;
    }
}

// Since the lift is lost, the end of the pour itself has to restore the following and put both
// layers back at the origin; otherwise the face would stay stuck after a pour.
TEST_F(Phase6Test, ThePourEndBringsTheFaceBackWithoutTheLostLift) {
    startReady(1);
    pour(2, 1);
    EXPECT_EQ(p6->faceFollows(), 0);
    up(600, 400);  // the layer takes no touches: this lift never reaches it
    EXPECT_EQ(p6->faceFollows(), 0);
    wait(4.6);
    EXPECT_EQ(p6->faceFollows(), 1);
    EXPECT_EQ(p6->faceLayer()->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(p6->tongueLayer()->getPosition(), engine::Vec2(0, 0));
    // The next finger leans the face and the tongue towards it at once.
    down(900, 600);
    move(900, 600);
    // The lean is 2% of the way from (0, -15) to the finger. In reference numbers the way is (900,
    // 615), its share (18, 12.3), and the layers stand at (18, -2.7).
    const engine::Vec2 rest = ref(0, -15), finger = ref(900, 600);
    const engine::Vec2 lean = rest + (finger - rest) * 0.02f;
    EXPECT_TRUE(near(p6->faceLayer()->getPosition(), lean));
    EXPECT_TRUE(near(p6->tongueLayer()->getPosition(), lean));
    up(900, 600);
    // Lifting returns the face to (0, 0), not to the (0, -15) the lean is measured from.
    EXPECT_EQ(p6->faceLayer()->getPosition(), engine::Vec2(0, 0));
}

// A cancelled touch never sends its lift, so it must do the same clearing up as a drop; otherwise
// the bottle would stay in the hand and the packet shut.
TEST_F(Phase6Test, ATouchTheSystemTakesAwayPutsTheBottleBack) {
    startReady(1);
    takeBottle(6);
    step();
    move(800, 500);
    sendView(engine::TouchPhase::Cancelled, toView(800, 500));
    EXPECT_FALSE(p6->holdingBottle());
    EXPECT_TRUE(p6->bottleMenu(6)->isVisible());
    EXPECT_TRUE(p6->bottleMenu(6)->isEnabled());
    EXPECT_GT(p6->bottleInHand()->getPositionX(), 768.0f);
    EXPECT_EQ(p6->faceFollows(), 1);
    EXPECT_TRUE(p6->packetMenu()->isEnabled());
}
