// Start-up, the game-wide state, background and foreground, back keys on
// the first two scenes.
#include "GameHarness.h"
#include "shell/MainScreen.h"
#include "shell/SplashActivity.h"
#include "tests/CaseNames.h"
#include "toolkit/QorSound.h"

using gametest::GameHarness;

namespace {
// Boots the game and checks what start-up leaves behind: director settings, saved defaults, global
// state and the splash as running scene. Further tests send back keys and move the game to the
// background and return, comparing scene, clock and volumes before and after. Values that start-up
// must set are first given different ones, so a setting that was merely left alone would fail. The
// globals music, select_char and ScalePixels outlive a scene, which is why they have a reset of
// their own.
class StartupTest : public GameHarness {};
}  // namespace

TEST_F(StartupTest, StartUpConfiguresTheDirectorAndRunsTheSplash) {
    // These three differ from what is expected after boot, so the checks below prove that start-up
    // sets them itself.
    director().setAnimationInterval(0.5);
    director().setDisplayStats(true);
    director().setProjection(1);
    boot();
    EXPECT_EQ(director().getProjection(), 0);
    EXPECT_EQ(director().getWinSize().width, 768);
    EXPECT_EQ(director().getWinSize().height, 1024);
    EXPECT_FALSE(director().isDisplayStats());
    EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 60.0);
    EXPECT_TRUE(showing<SplashActivity>());
    EXPECT_TRUE(presented().empty()) << "the first scene is run, not presented";
}

TEST_F(StartupTest, EveryStartResetsTheScreenFittingDefaultsAndFlushesThem) {
    defaults().setFloatForKey("Scale_Ratio", 0.5f);
    defaults().setBoolForKey("Ad_Gravity_Bottom", true);
    int flushesBefore = defaults().flushCount();
    boot();
    // The fallback of -1 makes a missing key fail here; the next check uses true for the same
    // reason.
    EXPECT_FLOAT_EQ(defaults().getFloatForKey("Scale_Ratio", -1), 1.0f);
    EXPECT_FALSE(defaults().getBoolForKey("Ad_Gravity_Bottom", true));
    EXPECT_EQ(defaults().flushCount() - flushesBefore, 2);
    // Written to the file, not only kept in memory.
    std::string path = defaults().path();
    // Emptying the memory before loading means the values below can only come from the file.
    defaults().clear();
    defaults().load(path);
    EXPECT_FLOAT_EQ(defaults().getFloatForKey("Scale_Ratio", -1), 1.0f);
    // Asks for the key itself, because a stored false could be mistaken for a missing entry.
    EXPECT_TRUE(defaults().hasKey("Ad_Gravity_Bottom"));
}

TEST_F(StartupTest, ANewProcessStartsWithSoundOnNoPatientAndFullScale) {
    music = 0;
    select_char = 3;
    ScalePixels = 42;
    // Has to run before boot, as it would in a new process; the checks then cover the reset and
    // start-up together.
    GameState::resetForNewProcess();
    boot();
    EXPECT_EQ(music, 1);
    EXPECT_EQ(select_char, 0);
    EXPECT_FLOAT_EQ(ScalePixels, 100.0f);
}

TEST_F(StartupTest, BackKeyOnTheSplashChangesNothing) {
    boot();
    engine::Scene* splash = director().getRunningScene();
    back();
    // Five frames give a scene change caused by the key time to show.
    step(5);
    EXPECT_EQ(director().getRunningScene(), splash);
    EXPECT_TRUE(presented().empty());
}

TEST_F(StartupTest, BackKeyOnTheMainMenuLogsAndStays) {
    boot();
    director().replaceScene(MainScreen::scene());
    step();
    engine::Scene* menu = director().getRunningScene();
    // Drops the lines from start-up and from opening the menu, so the ones found below come from
    // the key press.
    log().clear();
    back();
    step(5);
    EXPECT_EQ(director().getRunningScene(), menu);
    EXPECT_TRUE(presented().empty());
    EXPECT_TRUE(log().contains("Open Web View......"));
    EXPECT_TRUE(log().contains("Back Key Click"));
}

TEST_F(StartupTest, BackgroundStopsDrawingAndForegroundRestartsIt) {
    boot();
    toBackground();
    EXPECT_FALSE(director().isAnimating());
    // Taken after entering the background, so the ten steps that follow must add exactly nothing
    // to the clock.
    double before = director().totalTime();
    step(10);
    EXPECT_EQ(director().totalTime(), before) << "nothing advances in the background";
    toForeground();
    EXPECT_TRUE(director().isAnimating());
}

struct VolumeCase {
    // Sound switch: 1 for on, 0 for off.
    int music;
    float musicInBackground, effectsInBackground;
    float musicInForeground, effectsInForeground;
};

class VolumeRules : public GameHarness, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(VolumeRules, AroundTheBackground) {
    const VolumeCase& c = GetParam();
    boot();
    // Music is started even when sound is off, so the muted case also has a track that must keep
    // its playing state.
    QorSound::playMusic("Bg.ogg", true);
    QorSound::applyMusicVolume(c.music ? 0.5f : 0.0f);
    QorSound::applyEffectsVolume(c.music ? 1.0f : 0.0f);
    // The global switch is set to agree with the two volumes above before the game leaves the
    // foreground.
    music = c.music;
    bool wasPlaying = QorSound::checkMusicPlaying();

    toBackground();
    EXPECT_FLOAT_EQ(QorSound::fetchMusicVolume(), c.musicInBackground);
    EXPECT_FLOAT_EQ(QorSound::fetchEffectsVolume(), c.effectsInBackground);
    EXPECT_EQ(QorSound::checkMusicPlaying(), wasPlaying) << "the music is silenced, not paused";

    toForeground();
    // With sound on, the volumes return from 0 to 0.5 and 1.0. With sound off they stay at 0, so
    // coming back must not make a muted game audible.
    EXPECT_FLOAT_EQ(QorSound::fetchMusicVolume(), c.musicInForeground);
    EXPECT_FLOAT_EQ(QorSound::fetchEffectsVolume(), c.effectsInForeground);
}

INSTANTIATE_TEST_SUITE_P(SoundOnAndOff, VolumeRules,
                         ::testing::Values(VolumeCase{1, 0.0f, 0.0f, 0.5f, 1.0f},
                                           VolumeCase{0, 0.0f, 0.0f, 0.0f, 0.0f}),
                         [](const auto& i) {
                             return i.param.music ? std::string("SoundOn") : std::string("SoundOff");
                         });
