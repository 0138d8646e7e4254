// The moves between scenes: triggers, targets, transitions and their
// durations, and the back keys.
#include <functional>
#include <type_traits>

#include "GameHarness.h"
#include "phases/feeding/Phase6.h"
#include "phases/mouth_inspection/Phase5.h"
#include "phases/teeth/HelloWorld.h"
#include "phases/tongue_care/Tongue_View.h"
#include "phases/tongue_cleaning/Toungue_Cleaner.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"
#include "shell/LevelScreen.h"
#include "shell/MainScreen.h"
#include "shell/SplashActivity.h"
#include "tests/CaseNames.h"
#include "toolkit/QorButton.h"
#include "toolkit/QorImage.h"

using gametest::GameHarness;
using gametest::Presentation;

namespace {

// Shared steps for the scene-flow tests. A test puts a scene on screen with startAt(), sends
// touches or keys, and reads presented(), the list of moves asked for since then. Members are
// public because the actions in moves() and backCases() are plain functions that get a FlowTest&
// from outside the class.
class FlowTest : public GameHarness {
public:
    void SetUp() override {
        GameHarness::SetUp();
        for (const char* name : {"play_portrait.png", "play.png", "hippo.png", "elephant.png", "frog.png", "jiraf.png",
                                 "back.png", "setting_next.png", "setting_menu.png"})
            needPicture(name, 120, 100);
    }

    // Shows the phase, then presses its Next or Menu button.
    template <class Phase>
    void press(bool next) {
        // The asserts here leave only press(), not the test that called it. The caller still
        // fails, since startAt() emptied presented() and no move has been added to it.
        Phase* phase = startAt<Phase>();
        QorButton* button = next ? phase->nextButton() : phase->menuButton();
        ASSERT_NE(button, nullptr);
        ASSERT_FALSE(button->getChildren().empty());
        // The touch is aimed at the button's first child, so the button must have one.
        tapNode(button->getChildren().front());
    }

    // Boots, then shows the scene of T without a transition (a phase with
    // the hippo as the patient).
    template <class T>
    T* startAt() {
        // Booting on each call lets one test call startAt() several times, each time from a fresh
        // game.
        boot();
        // The splash, main menu and patient selection come before a patient is chosen, so
        // select_char is left as boot() set it. A test that touches too early relies on this when
        // it expects 0.
        if constexpr (!std::is_same_v<T, SplashActivity> && !std::is_same_v<T, MainScreen> &&
                      !std::is_same_v<T, LevelScreen>)
            select_char = 1;
        // The new scene runs only from the next frame, hence the step before the layer is looked
        // up. Moves and log lines made on the way here are then dropped, so a test sees only what
        // its own input causes.
        director().replaceScene(T::scene());
        step();
        presented().clear();
        log().clear();
        T* layer = runningLayer<T>();
        // A function that returns a value cannot use ASSERT, so a wrong scene is recorded as a
        // failure and the layer is returned anyway.
        EXPECT_TRUE(layer && showing<T>());
        return layer;
    }

    // Steps until the running transition (or the one about to start) has
    // ended and the new scene runs; returns the frames the transition took
    // (-1 if none ran or it never ended).
    int transitionFrames() {
        // The reference keeps the transition alive after the director has let go of it, because
        // its elapsed time is read once it has ended.
        engine::RefPtr<engine::TransitionScene> t = runningTransition();
        if (!t) {
            // A move just presented becomes the running transition on the next frame, so one step
            // is given before concluding that there is none.
            step();
            t = runningTransition();
        }
        if (!t) return -1;
        // The limit of 600 frames, ten times a normal one-second move, keeps a transition that
        // never ends from hanging the test.
        for (int i = 0; i < 600 && runningTransition() == t.get(); ++i) step();
        if (runningTransition() == t.get()) return -1;
        // The time comes from the transition itself, so frames stepped before this call count too.
        // Rounding absorbs float error: a sum of 59.9999 frames gives 60, where a plain cast would
        // give 59.
        return static_cast<int>(std::lround(t->getElapsed() / gametest::kFrame));
    }

    void chooseHippo(LevelScreen* level) {
        wait(0.5);  // the animals appear
        // Patient selection ignores touches for its first half second, so the wait above must come
        // before the tap. The tap itself only starts a delayed move, and callers have to wait for
        // it.
        ASSERT_NE(level->animal(1), nullptr);
        tapNode(level->animal(1));
    }
};

}  // namespace

TEST_F(FlowTest, SplashTouchEndingOnPlayOpensTheMainMenuAtOnce) {
    auto* splash = startAt<SplashActivity>();
    (void)splash;
    // The divisions turn a layer point into the units tap() takes: 398 / 0.75 is about 530.7 and
    // 177 / 1.333 is 132.75.
    tap(398.0f / 0.75f, 177.0f / (1024.0f / 768.0f));  // the play picture's centre
    // The move is recorded during the tap, before any frame is stepped. A kind of -1 with duration
    // 0 stands for a scene replaced without a transition.
    EXPECT_EQ(presented(), (std::vector<Presentation>{{"MainScreen", -1, 0.0f}}));
    EXPECT_TRUE(log().contains("method called"));
    step();
    EXPECT_TRUE(showing<MainScreen>());
}

TEST_F(FlowTest, SplashTouchOutsidePlayOnlyLogsItsPosition) {
    startAt<SplashActivity>();
    tap(100, 700);
    step(3);
    EXPECT_TRUE(presented().empty());
    EXPECT_TRUE(showing<SplashActivity>());
    // This line in the log proves that the touch did reach the splash, so the empty presented() is
    // not just a touch that got lost.
    EXPECT_TRUE(log().contains("ccp(POSX*75,POSY*933)"));
    EXPECT_FALSE(log().contains("method called"));
}

TEST_F(FlowTest, TouchesOnPatientSelectionDoNothingForHalfASecond) {
    startAt<LevelScreen>();
    tap(268, 474);  // where the hippo will be
    wait(0.2);
    EXPECT_EQ(select_char, 0);
    EXPECT_TRUE(presented().empty());
}

TEST_F(FlowTest, ChoosingAPatientMovesToPhaseOneHalfASecondLater) {
    auto* level = startAt<LevelScreen>();
    chooseHippo(level);
    EXPECT_EQ(select_char, 1);
    // The two waits bracket the delay: nothing has moved after 0.45 s, and the move is there after
    // 0.55 s.
    wait(0.45);
    EXPECT_TRUE(presented().empty()) << "the move waits 0.5 s";
    wait(0.1);
    EXPECT_EQ(presented(), (std::vector<Presentation>{{"HelloWorld", QorTransitionSlideInRight, 1.0f}}));
}

TEST_F(FlowTest, ASecondChoiceWhileTheMoveIsPendingChangesThePatientButNotTheTime) {
    auto* level = startAt<LevelScreen>();
    chooseHippo(level);
    wait(0.25);
    tapNode(level->animal(3));
    EXPECT_EQ(select_char, 3);
    // This is 0.5 s after the first choice but only 0.25 s after the second. Had the second choice
    // restarted the delay, the move would be due at 0.75 s and the list would still be empty here.
    wait(0.25);
    EXPECT_EQ(presented().size(), 1u) << "the move keeps the first choice's time";
}

TEST_F(FlowTest, BackKeyWhileTheMoveIsPendingGoesToTheMainMenuOnly) {
    auto* level = startAt<LevelScreen>();
    chooseHippo(level);
    back();
    // Twice the pending delay, so a move to phase 1 that outlived its scene would show up as a
    // second entry.
    wait(1.0);
    EXPECT_EQ(presented(), (std::vector<Presentation>{{"MainScreen", -1, 0.0f}}));
    EXPECT_TRUE(showing<MainScreen>());
}

TEST_F(FlowTest, BackPictureBuildsAPatientSelectionButShowsTheMainMenu) {
    auto* level = startAt<LevelScreen>();
    wait(0.5);
    tapNode(level->backPicture());
    // One tap presents two scenes before a frame passes. The order matters, as the later one
    // replaces the earlier and only its transition runs.
    EXPECT_EQ(presented(), (std::vector<Presentation>{{"LevelScreen", QorTransitionFade, 1.0f},
                                                      {"MainScreen", QorTransitionProgressInOut, 1.0f}}));
    step();
    EXPECT_NE(runningLayer<MainScreen>(), nullptr) << "the second presentation wins";
    EXPECT_EQ(transitionFrames(), 60);
    EXPECT_TRUE(showing<MainScreen>());
}

// Every presented move lasts exactly 1.0 s: 60 frames of 1/60 s.
struct Move {
    const char* name;
    std::function<void(FlowTest&)> act;  // from the scene the case starts in
    Presentation expected;
};

// The parameter is an index into moves(). run() performs the move, checks that it was the only one
// presented, then lets the transition play out and checks which scene is left running.
class PresentedMoves : public FlowTest, public ::testing::WithParamInterface<int> {
public:
    void run(const Move& m) {
        m.act(*this);
        ASSERT_EQ(presented(), (std::vector<Presentation>{m.expected})) << m.name;
        // The transition starts on this frame. It has to be running before its duration can be
        // read.
        step();
        ASSERT_NE(runningTransition(), nullptr) << m.name;
        EXPECT_EQ(runningTransition()->getDuration(), 1.0f);
        EXPECT_EQ(transitionFrames(), 60) << m.name;
        // transitionFrames() has stepped past the end, so the running scene is now the one brought
        // in and no longer the transition.
        EXPECT_EQ(gametest::layerName(director().getRunningScene()), m.expected.layer) << m.name;
    }
    template <class Phase>
    static std::function<void(FlowTest&)> pressNext() {
        return [](FlowTest& t) { t.press<Phase>(true); };
    }
    template <class Phase>
    static std::function<void(FlowTest&)> pressMenu() {
        return [](FlowTest& t) { t.press<Phase>(false); };
    }
};

// The order of the rows is part of the contract: kBackDuringSlides refers to them by index, so a
// row inserted in the middle shifts those cases to other moves. New rows belong at the end.
const std::vector<Move>& moves() {
    static const std::vector<Move> all = {
        {"main menu play",
         [](FlowTest& t) {
             auto* menu = t.startAt<MainScreen>();
             (void)menu;
             t.GameHarness::tap(512, 160);
         },
         {"LevelScreen", QorTransitionProgressInOut, 1.0f}},
        {"patient chosen",
         [](FlowTest& t) {
             auto& self = t;
             self.chooseHippo(self.startAt<LevelScreen>());
             // run() looks at presented() as soon as the action returns, so the action must last
             // until the delayed move has been made.
             self.wait(0.5);
         },
         {"HelloWorld", QorTransitionSlideInRight, 1.0f}},
        {"phase 1 next", PresentedMoves::pressNext<HelloWorld>(), {"Tongue_View", QorTransitionSlideInRight, 1.0f}},
        {"phase 2 next",
         PresentedMoves::pressNext<Tongue_View>(),
         {"Toungue_Cleaner", QorTransitionSlideInRight, 1.0f}},
        {"phase 3 next",
         PresentedMoves::pressNext<Toungue_Cleaner>(),
         {"Toungue_Treatment", QorTransitionSlideInRight, 1.0f}},
        {"phase 4 next", PresentedMoves::pressNext<Toungue_Treatment>(), {"Phase5", QorTransitionSlideInRight, 1.0f}},
        {"phase 5 next", PresentedMoves::pressNext<Phase5>(), {"Phase6", QorTransitionSlideInRight, 1.0f}},
        {"phase 2 menu", PresentedMoves::pressMenu<Tongue_View>(), {"LevelScreen", QorTransitionSlideInLeft, 1.0f}},
        {"phase 3 menu", PresentedMoves::pressMenu<Toungue_Cleaner>(), {"LevelScreen", QorTransitionSlideInLeft, 1.0f}},
        {"phase 4 menu",
         PresentedMoves::pressMenu<Toungue_Treatment>(),
         {"LevelScreen", QorTransitionSlideInLeft, 1.0f}},
        {"phase 6 menu", PresentedMoves::pressMenu<Phase6>(), {"LevelScreen", QorTransitionSlideInLeft, 1.0f}},
    };
    return all;
}

TEST_P(PresentedMoves, LastExactlyOneSecond) {
    run(moves()[static_cast<size_t>(GetParam())]);
}

// The end of the range is excluded, so 0 to 11 covers indices 0 to 10, the eleven rows of moves().
// A row added there runs only if this number grows with it.
INSTANTIATE_TEST_SUITE_P(SceneFlow, PresentedMoves, ::testing::Range(0, 11),
                         [](const auto& i) { return casenames::caseName(moves()[static_cast<size_t>(i.param)].name); });

TEST_F(FlowTest, NextSlidesInFromTheRightAndMenuFromTheLeft) {
    auto* phase = startAt<Tongue_View>();
    tapNode(phase->nextButton()->getChildren().front());
    // One frame starts the slide and the rest take it to about half of its 60 frames. The incoming
    // scene is then still well off centre, and the sign of its x tells the side it comes from.
    step(31);
    ASSERT_NE(runningTransition(), nullptr);
    EXPECT_GT(runningTransition()->getInScene()->getPositionX(), 0.0f);

    // This boots the game again, so the slide still running from the first half does not carry
    // over.
    auto* other = startAt<Toungue_Cleaner>();
    tapNode(other->menuButton()->getChildren().front());
    step(31);
    ASSERT_NE(runningTransition(), nullptr);
    EXPECT_LT(runningTransition()->getInScene()->getPositionX(), 0.0f);
}

// These gaps are why moves() has no menu row for phases 1 and 5 and no next row for phase 6.
TEST_F(FlowTest, PhaseOneHasNoVisibleMenuAndPhaseFiveNone) {
    EXPECT_TRUE(!startAt<HelloWorld>()->menuButton()->isVisible());
    EXPECT_EQ(startAt<Phase5>()->menuButton(), nullptr);
    EXPECT_EQ(startAt<Phase6>()->nextButton(), nullptr);
}

// Back keys: patient selection and every phase go to their target at once.
struct BackCase {
    const char* name;
    std::function<void(FlowTest&)> start;
    const char* target;
    // Whether an effect that was playing before the back key has stopped once the target scene is
    // shown. Phase 1 is the one row that lets it go on.
    bool stopsEffects;
};

class BackKeys : public FlowTest, public ::testing::WithParamInterface<int> {};

// Wraps startAt() to drop the layer it returns, for cases that need just the scene on screen.
template <class T>
std::function<void(FlowTest&)> startIn() {
    return [](FlowTest& t) { t.startAt<T>(); };
}

const std::vector<BackCase>& backCases() {
    static const std::vector<BackCase> all = {
        {"patient selection", startIn<LevelScreen>(), "MainScreen", true},
        {"phase 1", startIn<HelloWorld>(), "LevelScreen", false},
        {"phase 2", startIn<Tongue_View>(), "LevelScreen", true},
        {"phase 3", startIn<Toungue_Cleaner>(), "LevelScreen", true},
        {"phase 4", startIn<Toungue_Treatment>(), "LevelScreen", true},
        {"phase 5", startIn<Phase5>(), "LevelScreen", true},
        {"phase 6", startIn<Phase6>(), "LevelScreen", true},
    };
    return all;
}

TEST_P(BackKeys, ReplaceTheSceneAtOnce) {
    const BackCase& c = backCases()[static_cast<size_t>(GetParam())];
    c.start(*this);
    needSound("Click.ogg");
    unsigned effect = engine::AudioEngine::shared().playEffect("Click.ogg", true);
    // Without this check an effect that never started would pass for one stopped by the back key,
    // since any state other than Playing counts as stopped below.
    ASSERT_EQ(engine::AudioEngine::shared().effectState(effect), engine::SoundState::Playing);
    back();
    EXPECT_EQ(presented(), (std::vector<Presentation>{{c.target, -1, 0.0f}})) << c.name;
    step();
    EXPECT_EQ(gametest::layerName(director().getRunningScene()), c.target) << c.name;
    bool stopped = engine::AudioEngine::shared().effectState(effect) != engine::SoundState::Playing;
    EXPECT_EQ(stopped, c.stopsEffects) << c.name;
}

INSTANTIATE_TEST_SUITE_P(SceneFlow, BackKeys, ::testing::Range(0, 7), [](const auto& i) {
    return casenames::caseName(backCases()[static_cast<size_t>(i.param)].name);
});

// The back key pressed during a slide is not lost: while the slide runs it
// does nothing (no scene is built, the host is asked for nothing), and once
// the slide has ended it acts once, in the scene the slide brought in.
struct BackDuringSlide {
    const char* name;
    size_t move;         // into moves()
    double seconds;      // into the slide
    const char* backTo;  // where the back key leads from the scene brought in
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const BackDuringSlide& c, std::ostream* os) {
    *os << c.name;
}

// The target depends on the scene brought in, not the one left: move 5 brings in phase 5, which
// goes back to patient selection, while move 7 brings in patient selection, which goes back to the
// main menu. The times must stay below the slide's 1.0 s; the latest press comes at about 0.92 s,
// counting the frame that starts the slide.
const BackDuringSlide kBackDuringSlides[] = {
    {"MainMenuPlayAt0_3", 0, 0.3, "MainScreen"},   {"PatientChosenAt0_3", 1, 0.3, "LevelScreen"},
    {"PatientChosenAt0_9", 1, 0.9, "LevelScreen"}, {"Phase1NextAt0_3", 2, 0.3, "LevelScreen"},
    {"Phase1NextAt0_7", 2, 0.7, "LevelScreen"},    {"Phase4NextAt0_5", 5, 0.5, "LevelScreen"},
    {"Phase2MenuAt0_2", 7, 0.2, "MainScreen"},     {"Phase6MenuAt0_6", 10, 0.6, "MainScreen"},
};

class BackKeyDuringSlides : public FlowTest, public ::testing::WithParamInterface<BackDuringSlide> {};

TEST_P(BackKeyDuringSlides, WaitForTheSlideThenActOnce) {
    const BackDuringSlide& c = GetParam();
    const Move& m = moves()[c.move];
    m.act(*this);
    step();
    ASSERT_NE(runningTransition(), nullptr);
    wait(c.seconds);
    ASSERT_NE(runningTransition(), nullptr);
    // The move itself and the building of its scene have left entries in both lists. They are
    // cleared so that whatever appears from here on comes from the back key.
    presented().clear();
    clearHostCalls();
    back();
    // The checks come before each step, so the first pass covers the key press itself. The frame
    // that ends the slide also ends the loop, which leaves the move made on that frame for the
    // check after it.
    for (int frame = 0; runningTransition() && frame < 120; ++frame) {
        ASSERT_TRUE(presented().empty()) << "frame " << frame << " of the slide";
        ASSERT_TRUE(hostCalls().empty()) << ::testing::PrintToString(hostCalls());
        step();
    }
    ASSERT_EQ(runningTransition(), nullptr);
    EXPECT_EQ(presented(), (std::vector<Presentation>{{c.backTo, -1, 0.0f}}));
    // Long enough for a repeated back action to show up as a second entry.
    wait(1.5);
    EXPECT_EQ(presented().size(), 1u);
    EXPECT_EQ(gametest::layerName(director().getRunningScene()), c.backTo);
    // The scene left and the scene brought in must both be gone; one still held by the finished
    // slide would raise the count.
    EXPECT_EQ(engine::Scene::liveCount(), 1);
}

// The names are used as they are, so each must be unique and made of letters, digits and
// underscores, hence 0_3 for 0.3.
INSTANTIATE_TEST_SUITE_P(SceneFlow, BackKeyDuringSlides, ::testing::ValuesIn(kBackDuringSlides),
                         [](const auto& info) { return std::string(info.param.name); });
