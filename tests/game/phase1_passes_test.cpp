// Phase 1's cleaning passes: how many passes each kind of dirt takes, the
// star burst of a cleaned layer, the debris, the cleaning sounds and the
// drop.
#include "engine/base/Clock.h"
#include "phase1_fixture.h"
#include "tests/CaseNames.h"

using gametest::Phase1Test;
using namespace teeth;

namespace {

struct PassCase {
    const char* name;
    int tool;
    RefPoint probe;  // the tool's working end relative to the finger
    // A function instead of a pointer, because the picture exists only once the test has built its
    // scene. The lambdas in the table capture nothing and so convert to it.
    QorImage* (*target)(HelloWorld*);
    float start, end;  // opacity before and after
    int passes;
};

// The counts follow from the step of a pass: green coats and drill spots lose 5 of 255, which
// takes 51 passes, and yellow coats lose 15, which takes 17. A bubble runs the other way, from
// clear to opaque.
const PassCase kPassCases[] = {
    {"GreenCoat", Remover, kRemoverProbeOffset, [](HelloWorld* h) { return h->greenCoat(4); }, 255, 0, 51},
    {"YellowCoat", Brush, kBrushProbeOffset, [](HelloWorld* h) { return h->yellowCoat(4); }, 255, 0, 17},
    {"DrillSpot", Drill, kDrillProbeOffset, [](HelloWorld* h) { return h->spot(4); }, 255, 0, 51},
    {"Bubble", Brush, kBrushProbeOffset, [](HelloWorld* h) { return h->bubble(13); }, 0, 255, 51},
};

class PassCount : public Phase1Test, public ::testing::WithParamInterface<PassCase> {};

}  // namespace

TEST_P(PassCount, TakesItsNumberOfPassesInContact) {
    const PassCase& c = GetParam();
    startOpen(1);
    pickUp(c.tool);
    QorImage* target = c.target(hw);
    // Checked after the pick-up, since taking the brush sets the bubbles' state anew.
    ASSERT_EQ(target->fetchAlpha(), c.start);
    const engine::Vec2 finger = fingerFor(target, c.probe);
    // Stopping one pass short pins the count from both sides. A green coat still has 5 left after
    // 50 passes and reaches 0 on the 51st.
    moves(finger, c.passes - 1);
    EXPECT_NE(target->fetchAlpha(), c.end) << "one pass short";
    moves(finger, 1);
    EXPECT_EQ(target->fetchAlpha(), c.end);
    // Passes beyond the end must leave the opacity at its limit, neither below 0 nor above 255.
    moves(finger, 5);
    EXPECT_EQ(target->fetchAlpha(), c.end) << "no further change";
}

INSTANTIATE_TEST_SUITE_P(Phase1, PassCount, ::testing::ValuesIn(kPassCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Phase1Test, TheTwelfthGreenCoatClearedSetsOffOneStarBurstAndOneLogLine) {
    startOpen(1);
    // Setting the opacity directly leaves coat 12 as the only dirty one, so its 51st pass
    // completes the layer.
    for (int j = 1; j <= 11; ++j) hw->greenCoat(j)->applyAlpha(0);
    pickUp(Remover);
    // The scene already holds particle systems of its own, so bursts are counted relative to this
    // number.
    const int bursts = particles();
    const engine::Vec2 finger = fingerFor(hw->greenCoat(12), kRemoverProbeOffset);
    moves(finger, 50);
    EXPECT_EQ(particles(), bursts);
    EXPECT_FALSE(log().contains("TEETH OPACITY 0"));
    moves(finger, 1);
    EXPECT_EQ(log().count("TEETH OPACITY 0"), 1);
    ASSERT_EQ(particles(), bursts + 1);
    auto* stars = dynamic_cast<QorParticle*>(hw->getChildren().back());
    ASSERT_NE(stars, nullptr);
    EXPECT_TRUE(near(stars->getPosition(), ScreenFitting::refPoint(512, 271)));
    EXPECT_FLOAT_EQ(stars->getScaleX(), ScreenFitting::pictureScale(2.2));
    // Going on over clean teeth must neither repeat the burst nor the log line.
    moves(finger, 10);
    EXPECT_EQ(log().count("TEETH OPACITY 0"), 1);
    EXPECT_EQ(particles(), bursts + 1);
}

TEST_F(Phase1Test, EveryFadedStepOfACoatThrowsOneCrumb) {
    startOpen(1);
    pickUp(Remover);
    const int before = childrenAtZ(HelloWorld::kDebrisZ);
    moves(fingerFor(hw->greenCoat(4), kRemoverProbeOffset), 51);
    const int thrown = childrenAtZ(HelloWorld::kDebrisZ) - before;
    // The probe may rest on a neighbouring coat as well; coat 4 alone gives 51.
    EXPECT_GE(thrown, 51);
    // All passes are made at one point, so every coat under the probe takes the full 51 and throws
    // as many crumbs. One neighbour in reach would make 102; any other remainder means a step
    // without its crumb or a crumb too many.
    EXPECT_EQ(thrown % 51, 0);
    wait(2.0);
    // The crumbs stay in the scene after landing, so the last child is still one of them.
    const engine::Node* crumb = hw->getChildren().back();
    EXPECT_EQ(crumb->getOpacity(), 255) << "faded in";
    EXPECT_FLOAT_EQ(crumb->getPositionY(), -200) << "jumped off the bottom";
}

TEST_F(Phase1Test, SpotsTwoAndFiveFadeTogether) {
    startOpen(2);
    pickUp(Drill);
    const int before = childrenAtZ(HelloWorld::kDebrisZ);
    // The two spots lie on the same point, so a single pass takes 5 from each, 255 to 250, and
    // throws one piece for each.
    moves(fingerFor(hw->spot(2), kDrillProbeOffset), 1);
    EXPECT_EQ(hw->spot(2)->fetchAlpha(), 250);
    EXPECT_EQ(hw->spot(5)->fetchAlpha(), 250);
    EXPECT_EQ(childrenAtZ(HelloWorld::kDebrisZ) - before, 2);
}

TEST_F(Phase1Test, PolishSoundPausesOverCleanTeethAndResumesOnTheSameMove) {
    startOpen(1);
    pickUp(Remover);
    const engine::Vec2 onCoat = fingerFor(hw->greenCoat(10), kRemoverProbeOffset);
    // An id of 0 stands for a sound that has not been started.
    EXPECT_EQ(hw->polishEffect(), 0u) << "not before the first dirty contact";
    move(onCoat.x, onCoat.y);
    const unsigned id = hw->polishEffect();
    ASSERT_NE(id, 0u);
    EXPECT_EQ(audio().effectFile(id), "teeth polish machine.mp3");
    EXPECT_TRUE(audio().effectLoops(id));
    EXPECT_EQ(audio().effectState(id), engine::SoundState::Playing);

    // The tool stays in the hand, so the sound is only paused and keeps its id. The unchanged id
    // further down shows that returning to the coat resumed it and did not start a second one.
    move(850, 450);  // nothing to clean there
    EXPECT_EQ(audio().effectState(id), engine::SoundState::Paused);
    move(onCoat.x, onCoat.y);
    EXPECT_EQ(audio().effectState(id), engine::SoundState::Playing);
    EXPECT_EQ(hw->polishEffect(), id) << "started once";
    up(onCoat.x, onCoat.y);
    EXPECT_EQ(audio().effectState(id), engine::SoundState::Stopped) << "the release stops all effects";
}

TEST_F(Phase1Test, BrushSoundPlaysWhileTheBrushMeetsAGrowingBubble) {
    startOpen(1);
    // With every yellow coat clear, only the bubble is left to start the sound.
    for (int j = 1; j <= kCoats; ++j) hw->yellowCoat(j)->applyAlpha(0);
    pickUp(Brush);
    const engine::Vec2 onBubble = fingerFor(hw->bubble(13), kBrushProbeOffset);
    move(onBubble.x, onBubble.y);
    const unsigned id = hw->brushEffect();
    ASSERT_NE(id, 0u) << "a growing bubble starts it although no coat is left";
    EXPECT_EQ(audio().effectState(id), engine::SoundState::Playing);
}

TEST_F(Phase1Test, TissueOverAFullDropSneezesOnceAndSparklesHalfASecondLater) {
    start(1);
    wait(9.0);  // the drop has grown (6 s wait, 2 s growth)
    ASSERT_GT(hw->drop()->getScaleX(), 0.5f);
    pickUp(Tissue);
    const int bursts = particles();
    const engine::Vec2 onDrop = toRef(hw->drop()->getParent()->convertToWorldSpace(hw->drop()->getPosition()));
    // With the finger 15 units below the drop's position the tissue already counts as touching it.
    move(onDrop.x, onDrop.y - 15);
    EXPECT_EQ(recorded("playEffect Sneeze.ogg"), 1);
    EXPECT_EQ(hw->drop()->getScaleX(), 0);
    EXPECT_EQ(hw->drop()->getScaleY(), 0);
    ASSERT_EQ(particles(), bursts + 1);
    auto* sparkle = dynamic_cast<QorParticle*>(hw->getChildren().back());
    ASSERT_NE(sparkle, nullptr);
    EXPECT_TRUE(near(sparkle->getPosition(), ScreenFitting::refPoint(432, 421)));
    // The sparkle is created at the moment of contact but hidden. The waits below find it hidden
    // at 0.45 s, visible at 0.55 s and hidden again at 1.05 s.
    EXPECT_FALSE(sparkle->isVisible());

    // Wiping on while the drop is gone: no sound, no sparkle.
    for (int i = 0; i < 20; ++i) move(onDrop.x + static_cast<float>(i % 3), onDrop.y - 15);
    EXPECT_EQ(recorded("playEffect Sneeze.ogg"), 1);
    EXPECT_EQ(particles(), bursts + 1);

    wait(0.45);
    EXPECT_FALSE(sparkle->isVisible());
    wait(0.1);
    EXPECT_TRUE(sparkle->isVisible());
    wait(0.5);
    EXPECT_FALSE(sparkle->isVisible());

    // The drop comes back 6 s after the last contact.
    up(onDrop.x, onDrop.y - 15);
    // The waits above took 1.05 s since the last contact, so 4.85 s more makes 5.9 s, just before
    // the drop may return. Another 0.5 s then takes it past the 6 s.
    wait(6.0 - 1.05 - 0.1);
    EXPECT_EQ(hw->drop()->getScaleX(), 0);
    wait(0.5);
    EXPECT_GT(hw->drop()->getScaleX(), 0);
}

TEST_F(Phase1Test, PickingAnotherToolTakesTheFoamAway) {
    startOpen(1);
    pickUp(Brush);
    EXPECT_TRUE(near(hw->bubble(1)->getPosition(), ScreenFitting::refPoint(340, 250)));
    EXPECT_FLOAT_EQ(hw->bubble(5)->getScaleX(), ScreenFitting::pictureScale(0.7));
    const engine::Vec2 onBubble = fingerFor(hw->bubble(13), kBrushProbeOffset);
    // Raises bubble 13 above zero, without which the opacity of 0 expected at the end would prove
    // nothing.
    moves(onBubble, 10);
    up(onBubble.x, onBubble.y);
    wait(1.0);
    pickUp(Drill);
    // Positions are in window points here: 10000 reference units are 7500 points across.
    for (int b = 1; b <= kBubbles; ++b) EXPECT_EQ(hw->bubble(b)->getPositionX(), gametest::kOffScreenX) << b;
    up(300, 60);
    wait(1.0);
    pickUp(Brush);
    EXPECT_EQ(hw->bubble(13)->fetchAlpha(), 0) << "the brush brings them back clear";
}

TEST_F(Phase1Test, ThePiecesOfOnePassShareTwoFreshRandomNumbersTakenInOrder) {
    startOpen(2);
    pickUp(Drill);
    const engine::Vec2 onSpots = fingerFor(hw->spot(2), kDrillProbeOffset);
    // Seeding lets the test read the next two numbers, and seeding again with the same value
    // replays them for the game. Nothing may draw from the generator between the second seeding
    // and the move, or the pieces would get other numbers.
    engine::Random::seed(1234);
    const uint32_t r1 = engine::Random::next(), r2 = engine::Random::next();
    // If both gave the same X, the landing check could not show which of them was used for it.
    ASSERT_NE(r1 % 768, r2 % 768) << "the seed must tell the two apart";
    engine::Random::seed(1234);
    const size_t before = hw->getChildren().size();
    moves(onSpots, 1);
    // New pieces are appended behind the existing children, so those past the old size are the
    // ones this pass threw.
    std::vector<engine::Node*> pieces(hw->getChildren().begin() + static_cast<std::ptrdiff_t>(before),
                                      hw->getChildren().end());
    ASSERT_EQ(pieces.size(), 2u) << "spots 2 and 5";
    // Read before any time passes, while the pieces are still where they were thrown. One value
    // serves for both, as the two spots share a place.
    const float startY = pieces[0]->getPositionY();
    for (engine::Node* piece : pieces) {
        EXPECT_EQ(piece->getZOrder(), HelloWorld::kDebrisZ);
        EXPECT_EQ(piece->getScaleX(), ScreenFitting::pictureScale(1.5));
    }
    // Half way through the single jump the piece is at the top of its arc:
    // height R2 mod 300 over the straight line.
    wait(0.75);
    // For example, from a start at 400 the straight line to -200 is at 100 half way, and with r2 %
    // 300 = 120 the piece is expected at 220. The tolerance of 3 allows for the frames not falling
    // exactly on the middle.
    for (engine::Node* piece : pieces)
        EXPECT_NEAR(piece->getPositionY(), startY + (-200 - startY) / 2 + static_cast<float>(r2 % 300), 3.0f);
    wait(1.0);
    for (engine::Node* piece : pieces) {
        // The first number chooses where the piece lands across the 768 points of the window, the
        // second how high it jumps. Every piece of the pass gets the same pair.
        EXPECT_FLOAT_EQ(piece->getPositionX(), static_cast<float>(r1 % 768));
        EXPECT_FLOAT_EQ(piece->getPositionY(), -200);
    }
}

namespace {
struct BurstCase {
    int patient;
    int tool;
    RefPoint at;
};
class LayerBurst : public Phase1Test, public ::testing::WithParamInterface<BurstCase> {};
}  // namespace

TEST_P(LayerBurst, TheLastStepOfALayerSetsOffItsStarBurst) {
    const BurstCase& c = GetParam();
    startOpen(c.patient);
    // Everything clean but one item, one step from clean.
    QorImage* last = nullptr;
    RefPoint probe{};
    // The opacity left on the last item, equal to what one pass of its tool removes: 5 for the
    // remover and the drill, 15 for the brush. One move then ends exactly at 0.
    float step = 5;
    if (c.tool == Remover) {
        // The loop stops short of the last coat, which stays as the one item to finish.
        for (int j = 1; j < kCoats; ++j) hw->greenCoat(j)->applyAlpha(0);
        last = hw->greenCoat(kCoats);
        probe = kRemoverProbeOffset;
    } else if (c.tool == Brush) {
        for (int j = 1; j < kCoats; ++j) hw->yellowCoat(j)->applyAlpha(0);
        last = hw->yellowCoat(kCoats);
        probe = kBrushProbeOffset;
        step = 15;
    } else {
        for (int s = 1; s < kSpots; ++s) hw->spot(s)->applyAlpha(0);
        last = hw->spot(kSpots);
        probe = kDrillProbeOffset;
    }
    last->applyAlpha(step);
    pickUp(c.tool);
    const int bursts = particles();
    moves(fingerFor(last, probe), 1);
    ASSERT_EQ(last->fetchAlpha(), 0);
    QorParticle* stars = nullptr;
    // Debris pieces are children as well, so the last child need not be the burst; the loop keeps
    // the last particle system it meets.
    for (engine::Node* child : hw->getChildren())
        if (auto* p = dynamic_cast<QorParticle*>(child)) stars = p;
    ASSERT_EQ(particles(), bursts + 1);
    EXPECT_TRUE(near(stars->getPosition(), ScreenFitting::refPoint(c.at.X, c.at.Y)));
    EXPECT_EQ(stars->getScaleX(), ScreenFitting::pictureScale(2.2));
    // Only the green layer writes this line; the yellow coats and the drill spots finish silently.
    EXPECT_EQ(log().count("TEETH OPACITY 0"), c.tool == Remover ? 1 : 0);
}

// Each tool is tried on an ordinary patient and on the frog, whose burst appears 50 units higher:
// 321 against 271 for the remover, 331 against 281 for the other two.
INSTANTIATE_TEST_SUITE_P(Phase1, LayerBurst,
                         ::testing::Values(BurstCase{1, Remover, {512, 271}}, BurstCase{3, Remover, {512, 321}},
                                           BurstCase{2, Brush, {512, 281}}, BurstCase{3, Brush, {512, 331}},
                                           BurstCase{4, Drill, {512, 281}}, BurstCase{3, Drill, {512, 331}}),
                         [](const auto& i) {
                             return casenames::caseName("Patient", i.param.patient, "Tool", i.param.tool);
                         });
