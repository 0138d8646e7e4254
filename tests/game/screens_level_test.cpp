// Patient selection: its nodes, the delayed animals, the selection, the
// pending move to phase 1 and the two ways back.
#include "screens_fixture.h"
#include "shell/GameState.h"
#include "shell/LevelScreen.h"
#include "shell/MainScreen.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorNavigation.h"
#include "toolkit/QorParticle.h"

using gametest::Presentation;
using screenstest::ScreensTest;

namespace {

class PatientSelectionTest : public ScreensTest {
public:
    // Patient selection with its animals out (0.5 s after it starts).
    LevelScreen* withAnimals() {
        LevelScreen* level = startAt<LevelScreen>();
        wait(0.5);
        EXPECT_NE(level->animal(1), nullptr);
        return level;
    }
    // k·f as the design forms it: k from the window, the product with the
    // factor in double precision, then rounded to a float.
    static float kTimes(double f) {
        engine::Size w = engine::Director::instance().getWinSize();
        const float k = (w.width / 1024.0f + w.height / 768.0f) / 2.0f;
        return static_cast<float>(f * static_cast<double>(k));
    }
    static int indexOfChild(const engine::Node* parent, const engine::Node* child) {
        const auto& c = parent->getChildren();
        for (size_t i = 0; i < c.size(); ++i)
            if (c[i] == child) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(PatientSelectionTest, SparklesAndToolsFrameSitAboveTheAnimals) {
    LevelScreen* level = startAt<LevelScreen>();
    ASSERT_NE(level->sparkles(), nullptr);
    ASSERT_NE(level->toolsFrame(), nullptr);
    EXPECT_FALSE(level->sparkles()->isVisible());
    EXPECT_EQ(level->sparkles()->getZOrder(), 50);
    EXPECT_EQ(level->toolsFrame()->getZOrder(), 50);
    EXPECT_EQ(level->sparkles()->getScale(), kTimes(1.2));
    EXPECT_EQ(shows(level->toolsFrame()), "level_tools.png");
    EXPECT_EQ(level->animal(1), nullptr) << "the animals come later";

    wait(0.5);
    // Drawn in child order after the sort by z: the animals first, then the
    // sparkles, then the tools frame.
    level->sortAllChildren();
    int sparkles = indexOfChild(level, level->sparkles());
    int frame = indexOfChild(level, level->toolsFrame());
    EXPECT_LT(sparkles, frame);
    struct Animal {
        int n;
        const char* file;
        float X, Y;
    };
    for (const Animal& a : {Animal{1, "hippo.png", 268, 474}, Animal{2, "elephant.png", 753, 474},
                            Animal{3, "frog.png", 278, 194}, Animal{4, "jiraf.png", 733, 199}}) {
        QorImage* picture = level->animal(a.n);
        ASSERT_NE(picture, nullptr) << a.file;
        EXPECT_EQ(shows(picture), a.file);
        EXPECT_LT(indexOfChild(level, picture), sparkles) << a.file;
        EXPECT_FLOAT_EQ(picture->getPositionX(), at(a.X, a.Y).x) << a.file;
        EXPECT_FLOAT_EQ(picture->getPositionY(), at(a.X, a.Y).y) << a.file;
        EXPECT_EQ(picture->getScale(), kTimes(0.85)) << a.file;
    }
    EXPECT_EQ(shows(level->nosePicture()), "elephantnose.png");
    EXPECT_EQ(level->nosePicture()->getScale(), kTimes(0.85));
    EXPECT_EQ(shows(level->backPicture()), "back.png");
}

TEST_F(PatientSelectionTest, TouchesInTheFirstHalfSecondDoNothing) {
    startAt<LevelScreen>();
    for (engine::Vec2 ref : {engine::Vec2{268, 474}, engine::Vec2{753, 474}, engine::Vec2{802, 650}}) {
        tap(ref.x, ref.y);
        step();
    }
    wait(0.2);
    EXPECT_EQ(select_char, 0);
    EXPECT_TRUE(presented().empty());
    EXPECT_EQ(countOf(audioCalls(), "playEffect btnpress.mp3"), 0);
}

TEST_F(PatientSelectionTest, SelectionPopsTheAnimalAndShowsTheSparklesOnIt) {
    LevelScreen* level = withAnimals();
    tapNode(level->animal(4));
    // The scene stays, so the sparkles can be watched to the end.
    level->unschedule(schedule_selector(LevelScreen::func_play_game));
    EXPECT_EQ(select_char, 4);
    EXPECT_EQ(countOf(audioCalls(), "playEffect btnpress.mp3"), 1);
    EXPECT_EQ(level->sparkles()->getPosition(), at(733, 199)) << "the sparkles come from the giraffe";
    EXPECT_FALSE(level->sparkles()->isVisible()) << "shown after 0.2 s";
    step(17);  // 0.3 s after the touch (one frame passed inside the tap): the peak
    EXPECT_TRUE(level->sparkles()->isVisible());
    EXPECT_NEAR(level->animal(4)->getScale(), ScreenFitting::pictureScale(1.2), 1e-3f);
    wait(0.35);
    EXPECT_FLOAT_EQ(level->animal(4)->getScale(), k()) << "comes to rest at k, larger than at the start";
    wait(2.5);  // 3.15 s after the touch
    EXPECT_TRUE(level->sparkles()->isVisible());
    wait(0.1);
    EXPECT_FALSE(level->sparkles()->isVisible()) << "shown for 3.0 s";
}

// The chosen animal swells past its cushion: it is drawn in front of the
// tools frame's ring, its sparkles in front of it; a later choice takes its
// place there and the first goes back behind the frame.
TEST_F(PatientSelectionTest, TheChosenAnimalStandsInFrontOfTheFrame) {
    LevelScreen* level = withAnimals();
    auto drawnBefore = [&](const engine::Node* a, const engine::Node* b) {
        level->sortAllChildren();
        return indexOfChild(level, a) < indexOfChild(level, b);
    };
    struct Case {
        int n;
        float X, Y;
    };
    for (const Case& c : {Case{2, 753, 474}, Case{1, 268, 474}, Case{3, 278, 194}, Case{4, 733, 199}}) {
        tapNode(level->animal(c.n));
        level->unschedule(schedule_selector(LevelScreen::func_play_game));
        EXPECT_TRUE(drawnBefore(level->toolsFrame(), level->animal(c.n))) << c.n;
        EXPECT_TRUE(drawnBefore(level->animal(c.n), level->sparkles())) << c.n;
        EXPECT_EQ(level->sparkles()->getPosition(), at(c.X, c.Y)) << c.n;
        for (int other = 1; other <= 4; ++other)
            if (other != c.n) EXPECT_TRUE(drawnBefore(level->animal(other), level->toolsFrame())) << c.n << other;
        if (c.n == 2)
            EXPECT_TRUE(drawnBefore(level->animal(2), level->nosePicture())) << "the trunk stays on the elephant";
        else
            EXPECT_TRUE(drawnBefore(level->nosePicture(), level->toolsFrame())) << c.n;
        wait(0.7);
    }
}

TEST_F(PatientSelectionTest, TheElephantsNosePopsWithIt) {
    LevelScreen* level = withAnimals();
    tapNode(level->animal(2));
    EXPECT_EQ(select_char, 2);
    wait(0.3);
    EXPECT_NEAR(level->nosePicture()->getScale(), level->animal(2)->getScale(), 1e-4f);
    EXPECT_GT(level->nosePicture()->getScale(), k());
}

TEST_F(PatientSelectionTest, ASecondAnimalWhileTheMoveIsPendingBecomesThePatient) {
    LevelScreen* level = withAnimals();
    tapNode(level->animal(1));  // the first choice (one frame inside the tap)
    wait(0.25);
    tapNode(level->animal(3));
    EXPECT_EQ(select_char, 3);
    EXPECT_EQ(countOf(audioCalls(), "playEffect btnpress.mp3"), 2);
    // The move keeps the first choice's time: 0.5 s after it, not after the
    // second.
    step(30 - 1 - 15 - 1 - 1);
    EXPECT_TRUE(presented().empty());
    step(1);
    EXPECT_EQ(presented(), (std::vector<Presentation>{{"HelloWorld", QorTransitionSlideInRight, 1.0f}}));
    wait(0.5);
    EXPECT_EQ(presented().size(), 1u) << "the move comes once";
    EXPECT_EQ(select_char, 3);
}

TEST_F(PatientSelectionTest, BackKeyWhileTheMoveIsPendingGoesToTheMainMenuOnly) {
    LevelScreen* level = withAnimals();
    tapNode(level->animal(1));
    back();
    EXPECT_GE(indexOf(audioCalls(), "stopAllEffects"), 0);
    EXPECT_EQ(presented(), (std::vector<Presentation>{{"MainScreen", -1, 0.0f}}));
    wait(2.0);
    EXPECT_EQ(presented().size(), 1u) << "phase 1 never comes";
    EXPECT_TRUE(showing<MainScreen>());
}

TEST_F(PatientSelectionTest, NoseOutsideTheElephantSelectsNothing) {
    LevelScreen* level = withAnimals();
    engine::Rect elephant = level->animal(2)->boundingBox();
    engine::Rect nose = level->nosePicture()->boundingBox();
    // Just above the elephant's box, inside the nose's.
    engine::Vec2 point{elephant.origin.x + elephant.size.width / 2, elephant.origin.y + elephant.size.height + 2};
    ASSERT_TRUE(nose.containsPoint(point)) << "the nose reaches above the elephant's box";
    ASSERT_FALSE(elephant.containsPoint(point));
    tap(point.x * 1024.0f / 768.0f, point.y * 768.0f / 1024.0f);
    wait(0.6);
    EXPECT_EQ(select_char, 0);
    EXPECT_TRUE(presented().empty());
}

TEST_F(PatientSelectionTest, BackPicturePresentsTwiceInOneFrame) {
    LevelScreen* level = withAnimals();
    tapNode(level->backPicture());
    EXPECT_EQ(presented(), (std::vector<Presentation>{{"LevelScreen", QorTransitionFade, 1.0f},
                                                      {"MainScreen", QorTransitionProgressInOut, 1.0f}}));
    // The discarded patient selection still makes its build's host calls.
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"mainScreenFalse", "showInterstitialAd", "showMore",
                                                     "mainScreenTrue", "showMore"}));
    EXPECT_EQ(countOf(audioCalls(), "playEffect btnpress.mp3"), 1);
    EXPECT_GE(level->backPicture()->numberOfRunningActions(), 1u);
    wait(1.1);
    EXPECT_TRUE(showing<MainScreen>());
}

}  // namespace

namespace {
// On a window where the float 0.85f and the double 0.85 round k·0.85 to
// different floats, the animals still get the double product.
TEST_F(PatientSelectionTest, AnimalScalesAreFormedFromTheExactFactor) {
    boot();
    director().setDesignResolutionSize(600, 1024, engine::ResolutionPolicy::ExactFit);
    ASSERT_NE(static_cast<float>(0.85 * static_cast<double>(ScreenFitting::pictureScale())),
              static_cast<float>(static_cast<double>(0.85f) * static_cast<double>(ScreenFitting::pictureScale())))
        << "the window must tell the two products apart";
    director().replaceScene(LevelScreen::scene());
    step();
    LevelScreen* level = runningLayer<LevelScreen>();
    ASSERT_NE(level, nullptr);
    wait(0.5);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(level->animal(n)->getScale(), kTimes(0.85)) << n;
    EXPECT_EQ(level->nosePicture()->getScale(), kTimes(0.85));
    EXPECT_EQ(level->sparkles()->getScale(), kTimes(1.2));
}
}  // namespace
