// Phase 6's food: the packet, the menu of nine foods, the chosen food's
// flight and the belch, Menu over the food menu, and no Next.
#include "engine/audio/AudioEngine.h"
#include "engine/base/Format.h"
#include "phase6_fixture.h"
#include "toolkit/QorNavigation.h"
#include "toolkit/QorSound.h"

using gametest::kFoodCells;
using gametest::kPacket;
using gametest::Phase6Test;

namespace {

// The recorded calls tell that a sound was started, not that it still sounds. This looks at the
// live effects, and also at their state, because being listed does not by itself mean playing.
bool playing(const char* file) {
    auto& audio = engine::AudioEngine::shared();
    for (unsigned id : audio.activeEffects())
        if (audio.effectFile(id) == file && audio.effectState(id) == engine::SoundState::Playing) return true;
    return false;
}

}  // namespace

// The tap follows the packet's moving item, so it is refused because of the time and not because
// it missed. That it makes no press sound lets the later count of 1 stand for the opening tap
// alone.
TEST_F(Phase6Test, ThePacketOpensTheMenuOnlyOnceItHasLanded) {
    start(1);
    wait(2.7);  // on its way in
    tapNode(p6->packetItem());
    EXPECT_EQ(recorded("playEffect btnpress.mp3"), 0);
    EXPECT_FALSE(p6->closeMenu()->isEnabled());
    wait(0.6);  // landed at 3.2 s; the last bottles were not stopped on their way up
    EXPECT_TRUE(near(p6->packetMenu()->getPosition(), ref(900, 250)));
    for (int b = 1; b <= 7; ++b)
        EXPECT_TRUE(near(p6->bottleMenu(b)->getPosition(),
                         ref(gametest::kBottleHomes[b - 1].X, gametest::kBottleHomes[b - 1].Y)))
            << b;
    openFoodMenu();
    EXPECT_EQ(recorded("playEffect btnpress.mp3"), 1);
    EXPECT_TRUE(p6->closeMenu()->isEnabled());
    EXPECT_FALSE(p6->packetMenu()->isEnabled());
    for (int b = 1; b <= 7; ++b) EXPECT_FALSE(p6->bottleMenu(b)->isEnabled()) << b;
    // A bottle cannot be taken while the menu is open.
    takeBottle(1);
    EXPECT_FALSE(log().contains("BOTTLE_TAG:"));
}

// Food 5 is tapped twice at the same place, about 1.1 s and 2.1 s after opening. The first tap
// finds it not yet grown and logs nothing, so the single line afterwards belongs to the second.
TEST_F(Phase6Test, FoodsAreHitOnlyOnceTheyHaveGrown) {
    startReady(1);
    openFoodMenu();
    wait(1.1);
    chooseFood(5);
    EXPECT_FALSE(log().contains("FOOD TAG:"));
    wait(1.0);
    EXPECT_TRUE(near(p6->foodBack()->getPosition(), ref(512, 384)));
    EXPECT_FLOAT_EQ(p6->foodItem(5)->getScale(), ScreenFitting::pictureScale());
    chooseFood(5);
    EXPECT_EQ(log().count("FOOD TAG:"), 1);
    EXPECT_TRUE(log().contains("FOOD TAG:5"));
}

namespace {
// The parameter is the patient first and the food second.
class Feeding : public Phase6Test, public ::testing::WithParamInterface<std::tuple<int, int>> {};
}  // namespace

// The choice starts a flight of about 3 s; at its end the food has shrunk to nothing at the mouth,
// and the sounds and the particle begin. Waiting 2.1 s first lets the foods grow enough to be hit.
TEST_P(Feeding, FliesIntoTheMouthAndTheBelchFollowsThreeSecondsLater) {
    const auto [patient, n] = GetParam();
    const bool frog = patient == 3;
    startReady(patient);
    openFoodMenu();
    wait(2.1);
    // Clearing here leaves the counts below with the sounds of this choice alone.
    audio().clearRecordedCalls();
    chooseFood(n);
    EXPECT_TRUE(log().contains(engine::format("FOOD TAG:%d", n)));
    EXPECT_EQ(recorded("playEffect Click.ogg"), 1);
    EXPECT_TRUE(shows(p6->chosenFood(), engine::format("food%dbig.png", n)));
    EXPECT_TRUE(p6->chosenFood()->isVisible());
    EXPECT_TRUE(near(p6->chosenFood()->getPosition(), ref(212, frog ? 289 : 184)));
    // The menu closes and the bottles may be taken again.
    for (int b = 1; b <= 7; ++b) EXPECT_TRUE(p6->bottleMenu(b)->isEnabled()) << b;

    // Food 1 brings the fire and foods 2 to 9 the puff; the other particle has to stay hidden.
    QorParticle* shown = n == 1 ? p6->fire() : p6->puff();
    QorParticle* other = n == 1 ? p6->puff() : p6->fire();
    // The checks at 2.9 s and 3.05 s bracket the landing.
    wait(2.9);
    EXPECT_FALSE(shown->isVisible());
    EXPECT_EQ(recorded("playEffect Belch 2.ogg"), 0);
    wait(0.15);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(other->isVisible());
    const engine::Vec2 from = n == 1 ? ref(520, frog ? 385 : 280) : ref(520, frog ? 355 : 250);
    EXPECT_TRUE(near(shown->getPosition(), from));
    EXPECT_EQ(recorded("playEffect Belch 2.ogg"), 1);
    EXPECT_EQ(recorded("playEffect Eat.ogg"), 1);
    EXPECT_TRUE(near(p6->chosenFood()->getPosition(), ref(520, frog ? 345 : 250)));
    // The eaten food is taken out of sight by its scale.
    EXPECT_FLOAT_EQ(p6->chosenFood()->getScale(), 0);
    // The chewing goes on through the belch.
    EXPECT_TRUE(playing("Eat.ogg"));
    EXPECT_TRUE(playing("Belch 2.ogg"));
    // Counted from the choice, the particle is still there at 4.95 s and gone at 5.1 s, so it
    // shows for about 2 s.
    wait(1.9);
    EXPECT_TRUE(shown->isVisible());
    wait(0.15);
    EXPECT_FALSE(shown->isVisible());
}

// Range stops before 10, so four patients and nine foods make 36 cases.
INSTANTIATE_TEST_SUITE_P(Phase6, Feeding, ::testing::Combine(::testing::Values(1, 2, 3, 4), ::testing::Range(1, 10)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return engine::format("patient%d_food%d", std::get<0>(info.param),
                                                   std::get<1>(info.param));
                         });

// No time passes between these calls, so the click cannot have run out by itself: it was stopped.
// The chewing starts before the belch, and a belch that silenced every effect would cut it off.
TEST_F(Phase6Test, TheBelchLeavesTheChewingThatStartsWithIt) {
    startReady(1);
    const unsigned click = QorSound::playEffect("Click.ogg");
    p6->func_Eat_Sound();
    p6->func_Belch_Sound();
    EXPECT_TRUE(playing("Eat.ogg"));
    EXPECT_TRUE(playing("Belch 2.ogg"));
    EXPECT_NE(audio().effectState(click), engine::SoundState::Playing);
}

// Foods 1 and 3 end in different particles, fire and puff, so it is clear whose landing arrives.
// The action is called directly, as the menu is closed and its foods cannot be tapped.
TEST_F(Phase6Test, AFoodChosenAgainInFlightReplacesTheFirst) {
    startReady(1);
    p6->func_foodtouch_Action(p6->foodItem(1));
    wait(1.0);
    p6->func_foodtouch_Action(p6->foodItem(3));
    EXPECT_TRUE(shows(p6->chosenFood(), "food3big.png"));
    // Now 3.1 s have passed since the first choice but 2.1 s since the second. A landing left over
    // from the first would already have sounded; the second is due within the next second.
    wait(2.1);  // the first food's landing time has passed
    EXPECT_EQ(recorded("playEffect Eat.ogg"), 0);
    EXPECT_EQ(recorded("playEffect Belch 2.ogg"), 0);
    EXPECT_FALSE(p6->fire()->isVisible());
    wait(1.0);
    EXPECT_EQ(recorded("playEffect Eat.ogg"), 1);
    EXPECT_EQ(recorded("playEffect Belch 2.ogg"), 1);
    EXPECT_TRUE(p6->puff()->isVisible());
    EXPECT_FALSE(p6->fire()->isVisible());
    // This outlasts the puff and would also reveal a late second landing.
    wait(5.0);
    EXPECT_EQ(recorded("playEffect Eat.ogg"), 1);
    EXPECT_EQ(recorded("playEffect Belch 2.ogg"), 1);
    EXPECT_FALSE(p6->puff()->isVisible());
}

// At 3.5 s the fire is in the middle of its 3 s to 5 s showing. The new choice must hide it at
// once, and food 2, which ends in the puff, must not bring it back.
TEST_F(Phase6Test, AFoodChosenDuringTheBelchHidesIt) {
    startReady(1);
    p6->func_foodtouch_Action(p6->foodItem(1));
    wait(3.5);
    EXPECT_TRUE(p6->fire()->isVisible());
    p6->func_foodtouch_Action(p6->foodItem(2));
    EXPECT_FALSE(p6->fire()->isVisible());
    wait(5.0);
    EXPECT_FALSE(p6->fire()->isVisible());
}

// 0 and 10 are the nearest values outside the valid 1 to 9. The direct call skips the menu, so the
// action itself has to refuse them.
TEST_F(Phase6Test, NumbersOutsideTheMenuChooseNoFood) {
    startReady(1);
    for (int tag : {0, 10, -3}) {
        QorButtonImage* stray = QorButtonImage::imageAdd("food1.png", "food1.png");
        stray->setTag(tag);
        p6->func_foodtouch_Action(stray);
    }
    EXPECT_FALSE(log().contains("FOOD TAG:"));
    EXPECT_FALSE(p6->chosenFood()->isVisible());
}

// The press sound counts the steps: 1 for opening, 2 for closing, 3 for opening again. The tap at
// 1.35 s leaves it at 2 and the one at 1.55 s raises it. The bottles do not share this rest and
// are free at once.
TEST_F(Phase6Test, ThePacketRestsForOneAndAHalfSecondsAfterClosing) {
    startReady(1);
    openFoodMenu();
    wait(2.1);
    tapNode(p6->closeMenu()->getChildren().front());
    EXPECT_EQ(recorded("playEffect btnpress.mp3"), 2);
    EXPECT_FALSE(p6->closeMenu()->isEnabled());
    for (int b = 1; b <= 7; ++b) EXPECT_TRUE(p6->bottleMenu(b)->isEnabled()) << b;
    wait(1.35);
    openFoodMenu();
    EXPECT_EQ(recorded("playEffect btnpress.mp3"), 2);
    wait(0.2);
    openFoodMenu();
    EXPECT_EQ(recorded("playEffect btnpress.mp3"), 3);
}

TEST_F(Phase6Test, ClosingWhileTheMenuOpensLeavesNoFoodBehind) {
    startReady(1);
    openFoodMenu();
    wait(0.6);
    tapNode(p6->closeMenu()->getChildren().front());
    // Unless the close was really pressed, the checks below would say nothing about closing.
    ASSERT_EQ(recorded("playEffect btnpress.mp3"), 2);
    wait(2.5);
    EXPECT_FLOAT_EQ(p6->foodBack()->getScale(), 0);
    EXPECT_TRUE(near(p6->foodBack()->getPosition(), ref(900, 250)));
    for (int n = 1; n <= 9; ++n) EXPECT_FLOAT_EQ(p6->foodItem(n)->getScale(), 0) << n;
}

// Two things keep the packet shut here, its rest after closing and the held bottle. The rest ends
// first, at 1.5 s, and must not open the packet on its own; the drop away from the mouth does.
TEST_F(Phase6Test, ABottleTakenWhileThePacketRestsKeepsThePacketShut) {
    startReady(1);
    openFoodMenu();
    wait(2.1);
    tapNode(p6->closeMenu()->getChildren().front());
    takeBottle(1);
    wait(1.6);  // the packet's rest is over while the bottle is held
    EXPECT_FALSE(p6->packetMenu()->isEnabled());
    up(900, 600);
    EXPECT_TRUE(p6->packetMenu()->isEnabled());
}

// With the food menu open the button itself takes no touches, yet a tap at its place must still
// leave. The second press sound belongs to that tap, the first to the packet.
TEST_F(Phase6Test, MenuThroughTheOverlayAlsoOverTheFoodMenu) {
    startReady(1);
    openFoodMenu();
    wait(2.1);
    EXPECT_FALSE(p6->menuButton()->isTouchEnabled());
    tap(120, 600);
    // The size is asserted first because the next line reads element 0.
    ASSERT_EQ(presented().size(), 1u);
    EXPECT_EQ(presented()[0], (gametest::Presentation{"LevelScreen", QorTransitionSlideInLeft, 1.0f}));
    EXPECT_EQ(recorded("playEffect btnpress.mp3"), 2);
}

TEST_F(Phase6Test, MenuLeavesOnceAndThereIsNoNext) {
    startReady(2);
    EXPECT_EQ(p6->nextButton(), nullptr);
    tap(945, 384);
    EXPECT_TRUE(presented().empty());
    tap(120, 600);
    ASSERT_EQ(presented().size(), 1u);
    EXPECT_EQ(presented()[0].layer, "LevelScreen");
}

// By 3.1 s the belch has begun, so there are sounds to stop. The back key leaves without the
// one-second slide that the Menu tap uses: its transition is -1 and its duration 0.
TEST_F(Phase6Test, TheBackKeyStopsTheSoundsAndLeavesAtOnce) {
    startReady(3);
    p6->func_foodtouch_Action(p6->foodItem(4));
    wait(3.1);
    ASSERT_EQ(recorded("playEffect Belch 2.ogg"), 1);
    back();
    EXPECT_EQ(recorded("stopAllEffects"), 1);
    ASSERT_EQ(presented().size(), 1u);
    EXPECT_EQ(presented()[0], (gametest::Presentation{"LevelScreen", -1, 0.0f}));
}

TEST_F(Phase6Test, ThePatientLooksAroundBlinksAndShutsItsEyesOnADoubleTap) {
    startReady(4);
    QorImage* lid = p6->eye(figure::LeftNormal);
    engine::Texture2D* open = engine::TextureCache::instance().addImage("Char4_L_Side_Normal1.png");
    wait(0.8);  // a look every 2 s: the pupils glide at 4 s
    EXPECT_GT(p6->eye(figure::RightPupil)->numberOfRunningActions(), 0u);
    wait(2.2);  // a blink every 3 s: one is running at 6.3 s
    EXPECT_GT(lid->numberOfRunningActions(), 0u);
    wait(1.1);
    // The blink is over and has to leave the open lid's picture behind.
    EXPECT_EQ(lid->getTexture(), open);
    tap(600, 450);
    // The short gap of three frames lets the two taps count as one double tap.
    step(3);
    tap(600, 450);
    wait(0.3);
    EXPECT_TRUE(p6->eye(figure::LeftClosed)->isVisible());
    EXPECT_TRUE(p6->eye(figure::RightClosed)->isVisible());
    // The closed lids go away again by themselves, within 0.8 s of the second tap.
    wait(0.5);
    EXPECT_FALSE(p6->eye(figure::LeftClosed)->isVisible());
}
