// The main menu: its pictures and their animations, the music and the
// sound button, the play press, the share's blocking and the back key.
#include "screens_fixture.h"
#include "shell/GameState.h"
#include "shell/LevelScreen.h"
#include "shell/MainScreen.h"
#include "shell/SplashActivity.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorNavigation.h"

using screenstest::ScreensTest;

namespace {

class MainMenuTest : public ScreensTest {
public:
    // Boots and goes from the splash to the main menu as a player would;
    // the audio record keeps what the main menu's build did.
    MainScreen* enterFromSplash() {
        boot();
        audio().clearRecordedCalls();
        tap(398.0f / 0.75f, 177.0f * 0.75f);  // the splash's play picture
        step();
        MainScreen* menu = runningLayer<MainScreen>();
        EXPECT_NE(menu, nullptr);
        return menu;
    }
};

TEST_F(MainMenuTest, StartsWithSoundOnAndTheMusicAtHalfVolume) {
    MainScreen* menu = enterFromSplash();
    ASSERT_NE(menu, nullptr);
    auto calls = audioCalls();
    EXPECT_GE(indexOf(calls, "playBackgroundMusic Bg.ogg loop"), 0);
    EXPECT_GT(indexOf(calls, "setBackgroundMusicVolume 0.5"), indexOf(calls, "playBackgroundMusic Bg.ogg loop"));
    EXPECT_GE(indexOf(calls, "setEffectsVolume 1.0"), 0);
    EXPECT_EQ(indexOf(calls, "resumeAllEffects"), 0) << "effects are resumed before the music starts";
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 1.0f);
    EXPECT_EQ(shows(menu->soundPicture()), "sound-on.png");
}

TEST_F(MainMenuTest, SoundOffSurvivesPatientSelectionAndBack) {
    MainScreen* menu = enterFromSplash();
    ASSERT_NE(menu, nullptr);
    menu->func_sound();
    ASSERT_EQ(music, 0);
    EXPECT_EQ(shows(menu->soundPicture()), "sound-off.png");

    // To patient selection and back with its back picture.
    menu->func_play();
    wait(1.1);
    LevelScreen* level = runningLayer<LevelScreen>();
    ASSERT_NE(level, nullptr);
    wait(0.5);
    audio().clearRecordedCalls();
    tapNode(level->backPicture());
    wait(1.1);
    MainScreen* again = runningLayer<MainScreen>();
    ASSERT_TRUE(again && showing<MainScreen>());
    ASSERT_NE(again, menu);

    auto calls = audioCalls();
    EXPECT_EQ(indexOf(calls, "playBackgroundMusic Bg.ogg loop"), -1) << "the music is not started";
    EXPECT_GE(indexOf(calls, "setBackgroundMusicVolume 0.0"), 0);
    EXPECT_GE(indexOf(calls, "setEffectsVolume 0.0"), 0);
    EXPECT_EQ(shows(again->soundPicture()), "sound-off.png");
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 0.0f);

    // Sound on again: the music this menu never started starts, and is
    // heard.
    audio().clearRecordedCalls();
    again->func_sound();
    calls = audioCalls();
    EXPECT_EQ(music, 1);
    EXPECT_GE(indexOf(calls, "playBackgroundMusic Bg.ogg loop"), 0);
    EXPECT_GT(indexOf(calls, "setBackgroundMusicVolume 0.5"), indexOf(calls, "playBackgroundMusic Bg.ogg loop"));
    EXPECT_GE(indexOf(calls, "setEffectsVolume 1.0"), 0);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.5f);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().backgroundMusicFile(), "Bg.ogg");
    EXPECT_EQ(shows(again->soundPicture()), "sound-on.png");
}

TEST_F(MainMenuTest, SoundOffAndOnInOneVisitPausesAndResumesTheMusic) {
    MainScreen* menu = enterFromSplash();
    ASSERT_NE(menu, nullptr);
    menu->func_sound();
    EXPECT_EQ(audio().backgroundMusicState(), engine::SoundState::Paused);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.5f) << "sound off keeps the music volume";
    audio().clearRecordedCalls();
    menu->func_sound();
    auto calls = audioCalls();
    EXPECT_GE(indexOf(calls, "resumeBackgroundMusic"), 0);
    EXPECT_EQ(indexOf(calls, "playBackgroundMusic Bg.ogg loop"), -1) << "resumed, not started again";
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.5f);
}

TEST_F(MainMenuTest, SoundPressClicksBeforeTheEffectsGoSilent) {
    MainScreen* menu = startAt<MainScreen>();
    wait(3.0);  // the sound button has come up
    tapNode(menu->soundPicture());
    auto calls = audioCalls();
    long click = indexOf(calls, "playEffect btnpress.mp3");
    long silent = indexOf(calls, "setEffectsVolume 0.0");
    ASSERT_GE(click, 0);
    ASSERT_GE(silent, 0);
    EXPECT_LT(click, silent);
    EXPECT_GE(indexOf(calls, "pauseBackgroundMusic"), 0);
    EXPECT_EQ(music, 0);
}

TEST_F(MainMenuTest, PicturesComeToRestAfterTheirEntrance) {
    MainScreen* menu = startAt<MainScreen>();
    // At the start the title and animals are above the screen, the sound
    // button below it.
    EXPECT_GT(menu->titlePicture()->getPositionY(), 1024.0f);
    EXPECT_GT(menu->hippoPicture()->getPositionY(), 1024.0f);
    EXPECT_LT(menu->soundPicture()->getPositionY(), 0.0f);
    // Every picture runs what its entrance and idle life need: the title a
    // drop and a liquid loop, the animals also their frames.
    EXPECT_EQ(menu->titlePicture()->numberOfRunningActions(), 2u);
    EXPECT_EQ(menu->hippoPicture()->numberOfRunningActions(), 3u);
    EXPECT_EQ(menu->giraffePicture()->numberOfRunningActions(), 3u);
    EXPECT_EQ(menu->soundPicture()->numberOfRunningActions(), 2u);
    EXPECT_EQ(menu->playPicture()->numberOfRunningActions(), 1u);
    EXPECT_EQ(menu->sharePicture()->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(menu->sharePicture()->getScale(), 1.0f);

    wait(2.1);
    struct Rest {
        const char* name;
        QorImage* picture;
        float X, Y;
    };
    for (const Rest& r :
         {Rest{"title", menu->titlePicture(), 512, 434}, Rest{"hippo", menu->hippoPicture(), 148, 465},
          Rest{"giraffe", menu->giraffePicture(), 853, 465}, Rest{"sound", menu->soundPicture(), 850, 100}}) {
        EXPECT_NEAR(r.picture->getPositionX(), at(r.X, r.Y).x, 0.01f) << r.name;
        EXPECT_NEAR(r.picture->getPositionY(), at(r.X, r.Y).y, 0.01f) << r.name;
    }
    // The liquid loops and the frames go on for ever.
    EXPECT_EQ(menu->titlePicture()->numberOfRunningActions(), 1u);
    EXPECT_EQ(menu->hippoPicture()->numberOfRunningActions(), 2u);
}

TEST_F(MainMenuTest, AnimalsBlinkThroughTheirFrames) {
    MainScreen* menu = startAt<MainScreen>();
    EXPECT_EQ(shows(menu->hippoPicture()), "hippo1.png");
    EXPECT_EQ(shows(menu->giraffePicture()), "giraffe1.png");
    // The hippo's frames start after 1.0 s, the giraffe's after 1.2 s, at
    // 0.1 s each: at 1.45 s the hippo shows its fifth frame, the giraffe its
    // third.
    wait(1.45);
    EXPECT_EQ(shows(menu->hippoPicture()), "hippo5.png");
    EXPECT_EQ(shows(menu->giraffePicture()), "giraffe3.png");
    wait(1.0);  // both sequences have ended on frame 1
    EXPECT_EQ(shows(menu->hippoPicture()), "hippo1.png");
    EXPECT_EQ(shows(menu->giraffePicture()), "giraffe1.png");
}

TEST_F(MainMenuTest, PlayPressSquashesAndPresentsPatientSelection) {
    MainScreen* menu = startAt<MainScreen>();
    unsigned before = menu->playPicture()->numberOfRunningActions();
    tapNode(menu->playPicture());
    EXPECT_EQ(presented(), (std::vector<gametest::Presentation>{{"LevelScreen", QorTransitionProgressInOut, 1.0f}}));
    EXPECT_EQ(countOf(audioCalls(), "playEffect btnpress.mp3"), 1);
    EXPECT_EQ(menu->playPicture()->numberOfRunningActions(), before + 1) << "the squash runs beside the breathing";
}

TEST_F(MainMenuTest, ASecondShareWithinHalfASecondIsIgnored) {
    MainScreen* menu = startAt<MainScreen>();
    tapNode(menu->sharePicture());
    // The grown-ups' gate opens; the back key closes it at once, so the
    // second press below meets the menu itself.
    ASSERT_NE(menu->shareGate(), nullptr);
    back();
    ASSERT_EQ(menu->shareGate(), nullptr);
    wait(0.2);
    tapNode(menu->sharePicture());
    EXPECT_EQ(countOf(audioCalls(), "playEffect touch-sound.m4a"), 1);
    EXPECT_EQ(menu->shareGate(), nullptr) << "no gate for the ignored press";
    wait(0.4);  // the block has ended
    tapNode(menu->sharePicture());
    EXPECT_EQ(countOf(audioCalls(), "playEffect touch-sound.m4a"), 2);
    EXPECT_NE(menu->shareGate(), nullptr);
    EXPECT_EQ(log().count("gate: open"), 2);
    // Every picture is back once a share is done.
    for (QorImage* p : {menu->sharePicture(), menu->soundPicture(), menu->playPicture()}) EXPECT_TRUE(p->isVisible());
}

TEST_F(MainMenuTest, BackKeyLogsAndAsksTheHostForItsInstanceOnly) {
    startAt<MainScreen>();
    back();
    step(2);
    EXPECT_TRUE(log().contains("Open Web View......"));
    EXPECT_TRUE(log().contains("Back Key Click"));
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"getInstance"}));
    EXPECT_TRUE(presented().empty());
    EXPECT_TRUE(showing<MainScreen>());
}

TEST_F(MainMenuTest, SplashPlayPictureFollowsTheWidth) {
    SplashActivity* splash = startAt<SplashActivity>();
    (void)splash;
    tap(398.0f / 0.75f, 177.0f * 0.75f);
    EXPECT_TRUE(log().contains("method called"));
    EXPECT_TRUE(log().contains("ccp(POSX*398,POSY*177)"));
}

}  // namespace
