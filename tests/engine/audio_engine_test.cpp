// The audio engine as the game sees it: ids, states, volumes, loops,
// pause and resume, stop, missing files and the call record. Sounds are
// WAV tones written here; the null output is pumped by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "audio_support.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/null/NullOutput.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

using namespace engine;
using namespace audio_test;

namespace {

// Runs a real engine on a null output, so sound advances only when a test calls pump. Most tests
// let a change settle, clear the recording and then pump a stretch to measure.
class AudioEngineTest : public ::testing::Test {
protected:
    // Writes the shared sounds once for the whole suite. The last two arguments of writeToneWav
    // are the pitch and the amplitude, and the peaks expected in the tests follow from that
    // amplitude.
    static void SetUpTestSuite() {
        const auto& d = fixtureDir();
        writeToneWav(d / "short.wav", 0.25, 440, 0.5);
        writeToneWav(d / "long.wav", 1.0, 440, 0.5);
        writeToneWav(d / "other.wav", 1.0, 660, 0.5);
        // 480 Hz at 48 kHz: exactly 100 samples a period, 48 periods.
        writeToneWav(d / "loop.wav", 0.1, 480, 0.5);
        // The only tone at 0.8, so that music at half volume peaks at 0.4 and is not mistaken for
        // an effect at 0.5.
        writeToneWav(d / "music.wav", 2.0, 220, 0.8);
        // Two kinds of bad file: one with bytes that are no sound, and one that exists but is
        // empty.
        writeBytes(d / "broken.ogg", std::vector<uint8_t>(3000, 0x5a));
        writeBytes(d / "empty.mp3", {});
    }
    void SetUp() override {
        FileUtils::instance().setResourceRoot(fixtureDir().string());
        Log::setStderrEnabled(false);
        auto out = std::make_unique<NullOutput>();
        // Taken before the move, because the unique_ptr is empty afterwards. The engine then owns
        // the output.
        null = out.get();
        audio = std::make_unique<AudioEngine>(std::move(out));
    }
    // The stderr switch is global, so it is turned back on for the tests that follow.
    void TearDown() override { Log::setStderrEnabled(true); }

    // The level covers what was recorded since the last clearRecording, not the whole life of the
    // effect.
    float effectPeak(unsigned id) const { return null->effectLevels(id).peak; }
    void pump(double seconds) { null->pumpSeconds(seconds); }

    // Not owned: valid only as long as `audio` is alive.
    NullOutput* null = nullptr;
    std::unique_ptr<AudioEngine> audio;
};

// Files that cannot be played use up an id as well. Three rounds of four plays must give twelve
// different ids.
TEST_F(AudioEngineTest, IdsAreNeverZeroAndNeverReused) {
    std::set<unsigned> seen;
    for (int round = 0; round < 3; ++round) {
        for (const char* f : {"short.wav", "long.wav", "missing.wav", "broken.ogg"}) {
            unsigned id = audio->playEffect(f);
            EXPECT_NE(id, 0u) << f;
            EXPECT_TRUE(seen.insert(id).second) << "id " << id << " given out twice";
        }
        // Ending everything between rounds frees whatever the engine may reuse, which is when an
        // old id would be most likely to return.
        audio->stopAllEffects();
        pump(0.3);  // everything ends; the ids must still not come back
    }
}

// The file lasts 0.25 s: at 0.1 s it is still sounding, and at 0.3 s it has ended by itself and
// left the list of active effects.
TEST_F(AudioEngineTest, EffectPlaysThenEnds) {
    unsigned id = audio->playEffect("short.wav");
    EXPECT_EQ(audio->effectState(id), SoundState::Playing);
    EXPECT_EQ(audio->effectFile(id), "short.wav");
    pump(0.1);
    EXPECT_NEAR(effectPeak(id), 0.5f, 0.01f);
    EXPECT_EQ(audio->effectState(id), SoundState::Playing);
    pump(0.2);
    EXPECT_EQ(audio->effectState(id), SoundState::Ended);
    EXPECT_TRUE(audio->activeEffects().empty());
    // Without this the tone itself would still be in the recording, and the check for silence
    // would fail.
    null->clearRecording();
    pump(0.05);
    EXPECT_EQ(null->mixLevels().peak, 0.0f);
}

// Two loops: one whose end runs straight into its start (48 whole periods)
// and one cut in the middle of a wave, which would click at every join
// unless crossfaded.
TEST_F(AudioEngineTest, LoopsJoinWithoutGapOrClick) {
    writeToneWav(fixtureDir() / "cut.wav", 0.1025, 440, 0.5);
    struct Case {
        const char* file;
        double hz;
        float maxStep;
    };
    // A sine of amplitude 0.5 moves at most 0.5·2π·f/48000 between samples
    // (0.031 at 480 Hz, 0.029 at 440 Hz); the crossfade adds a little.
    const Case cases[] = {{"loop.wav", 480, 0.034f}, {"cut.wav", 440, 0.05f}};
    for (const auto& c : cases) {
        null->clearRecording();
        unsigned id = audio->playEffect(c.file, true);
        pump(0.35);  // over three joins
        EXPECT_EQ(audio->effectState(id), SoundState::Playing);
        const auto& s = null->samples();
        ASSERT_EQ(s.size(), size_t(0.35 * 48000) * 2);
        float maxStep = 0.0f;
        for (size_t i = 2; i < s.size(); i += 2) maxStep = std::max(maxStep, std::fabs(s[i] - s[i - 2]));
        EXPECT_LT(maxStep, c.maxStep) << c.file;
        // No gap: every 5 ms window holds the tone at nearly full level.
        for (size_t w = 0; w + 240 <= s.size() / 2; w += 240)
            ASSERT_GT(peak(s, 2 * w, 2 * (w + 240)), 0.4f) << c.file << " at frame " << w;
        EXPECT_NEAR(frequency(s, 48000), c.hz, 0.02 * c.hz) << c.file;
        audio->stopEffect(id);
        pump(0.01);
    }
    // Played once, the cut sound keeps every one of its frames.
    null->clearRecording();
    unsigned once = audio->playEffect("cut.wav");
    pump(0.2);
    EXPECT_EQ(audio->effectState(once), SoundState::Ended);
    EXPECT_EQ(null->effectLevels(once).samples, 4920u * 2);
}

// Two sounds run side by side so that pausing one can be seen to leave the other alone.
TEST_F(AudioEngineTest, PauseAndResumeOneEffectById) {
    unsigned a = audio->playEffect("long.wav");
    unsigned b = audio->playEffect("other.wav");
    pump(0.3);
    audio->pauseEffect(a);
    EXPECT_EQ(audio->effectState(a), SoundState::Paused);
    pump(0.01);  // the pause fades out over 2 ms
    // Cleared after the fade, or its last samples would break the check for exact silence.
    null->clearRecording();
    pump(0.7);
    EXPECT_EQ(effectPeak(a), 0.0f);
    EXPECT_NEAR(effectPeak(b), 0.5f, 0.01f);
    EXPECT_EQ(audio->effectState(b), SoundState::Ended);  // 1.01 s have passed for b

    audio->resumeEffect(a);
    EXPECT_EQ(audio->effectState(a), SoundState::Playing);
    // a had about 0.69 s left when it was paused: it picks up where it was.
    pump(0.6);
    EXPECT_EQ(audio->effectState(a), SoundState::Playing);
    EXPECT_NEAR(effectPeak(a), 0.5f, 0.01f);
    // Together with the 0.6 s before, this makes 0.75 s, more than the roughly 0.69 s that were
    // left.
    pump(0.15);
    EXPECT_EQ(audio->effectState(a), SoundState::Ended);
}

// Effect c is paused on its own first. Pausing all must accept that, and resuming all wakes it
// along with the rest.
TEST_F(AudioEngineTest, PauseResumeAndStopAll) {
    unsigned a = audio->playEffect("long.wav", true);
    unsigned b = audio->playEffect("other.wav", true);
    unsigned c = audio->playEffect("long.wav");
    audio->pauseEffect(c);
    audio->pauseAllEffects();
    for (unsigned id : {a, b, c}) EXPECT_EQ(audio->effectState(id), SoundState::Paused);
    pump(0.01);
    null->clearRecording();
    pump(0.1);
    EXPECT_EQ(null->mixLevels().peak, 0.0f);

    audio->resumeAllEffects();
    for (unsigned id : {a, b, c}) EXPECT_EQ(audio->effectState(id), SoundState::Playing);
    pump(0.1);
    // One tone alone reaches at most 0.5, so a higher peak proves that several are sounding
    // together.
    EXPECT_GT(null->mixLevels().peak, 0.5f);

    audio->stopAllEffects();
    for (unsigned id : {a, b, c}) EXPECT_EQ(audio->effectState(id), SoundState::Stopped);
    EXPECT_TRUE(audio->activeEffects().empty());
    pump(0.01);
    null->clearRecording();
    pump(0.1);
    EXPECT_EQ(null->mixLevels().peak, 0.0f);
    // Asked again after the voices have died away: the state must stay Stopped and not turn into
    // Ended.
    for (unsigned id : {a, b, c}) EXPECT_EQ(audio->effectState(id), SoundState::Stopped);
}

// The game may keep ids long after their sounds are over, so late calls must neither log nor
// change a state.
TEST_F(AudioEngineTest, CallsOnFinishedOrUnknownIdsDoNothingQuietly) {
    unsigned ended = audio->playEffect("short.wav");
    unsigned stopped = audio->playEffect("long.wav");
    audio->stopEffect(stopped);
    pump(0.3);
    ASSERT_EQ(audio->effectState(ended), SoundState::Ended);
    LogCapture logs;
    // One id that ended by itself, one that was stopped, and two that were never given out.
    for (unsigned id : {ended, stopped, 0u, 12345u}) {
        audio->resumeEffect(id);
        audio->pauseEffect(id);
        audio->stopEffect(id);
    }
    EXPECT_TRUE(logs.lines().empty());
    // Stopping a sound that has already ended does not rewrite its history to Stopped.
    EXPECT_EQ(audio->effectState(ended), SoundState::Ended);
    EXPECT_EQ(audio->effectState(stopped), SoundState::Stopped);
    EXPECT_EQ(audio->effectState(12345u), SoundState::Unknown);
    null->clearRecording();
    pump(0.1);
    EXPECT_EQ(null->mixLevels().peak, 0.0f);
}

TEST_F(AudioEngineTest, VolumesAreClamped) {
    struct Case {
        float in, out;
    };
    const Case cases[] = {{0.5f, 0.5f},  {0.0f, 0.0f}, {1.0f, 1.0f},
                          {-0.3f, 0.0f}, {1.7f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& c : cases) {
        audio->setEffectsVolume(c.in);
        audio->setBackgroundMusicVolume(c.in);
        EXPECT_EQ(audio->getEffectsVolume(), c.out) << c.in;
        EXPECT_EQ(audio->getBackgroundMusicVolume(), c.out) << c.in;
    }
}

// Changes the volume after the effect has started, so the new value has to reach a voice that
// already exists: 0.5 of amplitude 0.5 is 0.25.
TEST_F(AudioEngineTest, EffectsVolumeScalesPlayingEffects) {
    unsigned id = audio->playEffect("long.wav");
    audio->setEffectsVolume(0.5f);
    pump(0.01);  // the change ramps over 2 ms
    // Samples from the ramp are louder than 0.25 and would spoil the peak.
    null->clearRecording();
    pump(0.2);
    EXPECT_NEAR(effectPeak(id), 0.25f, 0.005f);
}

// Silence must not be taken as a reason to skip the sound: it gets an id, counts as active and
// keeps running, so it can become audible later.
TEST_F(AudioEngineTest, EffectStartedAtVolumeZeroIsStartedAndSilent) {
    audio->setEffectsVolume(0.0f);
    unsigned id = audio->playEffect("long.wav", true);
    EXPECT_NE(id, 0u);
    EXPECT_EQ(audio->effectState(id), SoundState::Playing);
    EXPECT_EQ(audio->activeEffects(), std::vector<unsigned>{id});
    pump(0.3);
    EXPECT_EQ(null->mixLevels().peak, 0.0f);
    EXPECT_EQ(audio->effectState(id), SoundState::Playing);
    // The same id is heard as soon as the volume comes back.
    audio->setEffectsVolume(1.0f);
    // Includes the ramp up, which does no harm, as the peak only needs the full level to be
    // reached once.
    pump(0.1);
    EXPECT_NEAR(effectPeak(id), 0.5f, 0.01f);
    audio->stopEffect(id);
    EXPECT_EQ(audio->effectState(id), SoundState::Stopped);
}

// Takes one looping track through its whole life, checking the reported state and the sound at
// each stage.
TEST_F(AudioEngineTest, MusicPlaysPausesResumesAndStops) {
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // Nothing has been loaded yet, so there is no music that could play.
    EXPECT_FALSE(audio->willPlayBackgroundMusic());
    audio->playBackgroundMusic("music.wav", true);
    EXPECT_EQ(audio->backgroundMusicFile(), "music.wav");
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->willPlayBackgroundMusic());
    audio->setBackgroundMusicVolume(0.5f);
    pump(0.05);
    null->clearRecording();
    pump(0.5);
    // Amplitude 0.8 at volume 0.5.
    EXPECT_NEAR(null->musicLevels().peak, 0.4f, 0.01f);

    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->backgroundMusicState(), SoundState::Paused);
    pump(0.01);
    null->clearRecording();
    pump(0.2);
    EXPECT_EQ(null->mixLevels().peak, 0.0f);

    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // About 0.55 s were played before the pause, so this passes the 2 s mark and has to cross the
    // join.
    pump(2.5);  // past the end of the file: it loops
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_NEAR(null->musicLevels().peak, 0.4f, 0.01f);
    // A full 2.5 s of stereo samples, 240000 in all. A gap while the file restarts would leave the
    // count short even if the peak were right.
    EXPECT_EQ(null->musicLevels().samples, size_t(2.5 * 48000) * 2) << "the music ran dry";
    EXPECT_EQ(audio->mixer().musicUnderruns(), 0u);

    audio->stopBackgroundMusic();
    EXPECT_EQ(audio->backgroundMusicState(), SoundState::Stopped);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // Resume works on paused music only, and stopped music has given up its place.
    audio->resumeBackgroundMusic();  // stopped music does not come back
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    null->clearRecording();
    pump(0.2);
    EXPECT_EQ(null->mixLevels().peak, 0.0f);
}

// Preloading makes the music available without starting it, which is how willPlay and isPlaying
// come to differ.
TEST_F(AudioEngineTest, MusicWithoutLoopEndsAndRewindStartsItAgain) {
    audio->preloadBackgroundMusic("music.wav");
    EXPECT_TRUE(audio->willPlayBackgroundMusic());
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->playBackgroundMusic("music.wav");
    pump(2.1);
    EXPECT_EQ(audio->backgroundMusicState(), SoundState::Ended);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // 2.1 s were pumped but only the 2.0 s of the file count as music; the silence after it does
    // not.
    EXPECT_EQ(null->musicLevels().samples, size_t(2.0 * 48000) * 2);

    // Rewinding finished music also starts it, with no further play call.
    audio->rewindBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    null->clearRecording();
    pump(1.0);
    EXPECT_NEAR(null->musicLevels().peak, 0.8f, 0.01f);
}

// The file name changes at once, without waiting for the output to be pumped.
TEST_F(AudioEngineTest, PlayingNewMusicReplacesTheOld) {
    audio->playBackgroundMusic("music.wav", true);
    pump(0.1);
    audio->playBackgroundMusic("long.wav");
    EXPECT_EQ(audio->backgroundMusicFile(), "long.wav");
    // Cleared right after the switch, so the measured stretch starts with the handover itself.
    null->clearRecording();
    pump(0.5);
    // Only the new tone (440 Hz) is heard, not the old one (220 Hz).
    EXPECT_NEAR(frequency(null->samples(), 48000), 440.0, 5.0);
    EXPECT_NEAR(null->musicLevels().peak, 0.5f, 0.01f);
}

// Music changed while nothing pulls the mixer (no device, a paused one, a
// benchmark building menus) keeps only the stream asked for last; once the
// mixer runs, a replaced stream goes when the mixer lets go of it.
TEST_F(AudioEngineTest, MusicStartedWhileTheMixerStandsStillIsNotKept) {
    for (int i = 0; i < 1000; ++i) audio->playBackgroundMusic(i % 2 ? "long.wav" : "music.wav", true);
    EXPECT_EQ(audio->musicStreamsHeld(), 1u);
    pump(0.5);
    // The last one asked for plays: "long.wav", 440 Hz.
    EXPECT_NEAR(frequency(null->samples(), 48000), 440.0, 5.0);

    audio->playBackgroundMusic("music.wav", true);
    EXPECT_EQ(audio->musicStreamsHeld(), 2u);  // the mixer still reads the old one
    pump(0.02);
    EXPECT_EQ(audio->musicStreamsHeld(), 1u);
    audio->stopBackgroundMusic();
    pump(0.02);
    EXPECT_EQ(audio->musicStreamsHeld(), 0u);
}

// Unloading what is unused keeps an effect that is playing and drops the
// ones that ended; a dropped one plays again from a fresh decode.
TEST_F(AudioEngineTest, UnusedEffectsAreUnloadedPlayingOnesKept) {
    audio->playEffect("short.wav");
    const unsigned playing = audio->playEffect("long.wav", true);
    pump(0.5);  // "short.wav" (0.25 s) has ended
    audio->unloadUnusedEffects();
    EXPECT_FALSE(audio->isEffectLoaded("short.wav"));
    EXPECT_TRUE(audio->isEffectLoaded("long.wav"));
    EXPECT_EQ(audio->effectState(playing), SoundState::Playing);
    const unsigned again = audio->playEffect("short.wav");
    EXPECT_EQ(audio->effectState(again), SoundState::Playing);
    EXPECT_TRUE(audio->isEffectLoaded("short.wav"));
}

// Going to the background silences both volumes while the music goes on;
// coming back with sound on restores music 0.5 and effects 1.0.
TEST_F(AudioEngineTest, BackgroundAndForegroundVolumes) {
    // Music and a looping effect both run, to show that volume zero silences them without pausing
    // or ending either.
    audio->playBackgroundMusic("music.wav", true);
    audio->setBackgroundMusicVolume(0.5f);
    audio->setEffectsVolume(1.0f);
    unsigned loop = audio->playEffect("long.wav", true);
    pump(0.1);

    audio->setBackgroundMusicVolume(0.0f);
    audio->setEffectsVolume(0.0f);
    pump(0.01);
    null->clearRecording();
    pump(0.5);
    // Exactly zero, so a volume of zero is true silence and not just very quiet.
    EXPECT_EQ(null->mixLevels().peak, 0.0f);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->effectState(loop), SoundState::Playing);
    // A sound started while muted is treated like any other and takes its normal course.
    unsigned click = audio->playEffect("short.wav");  // while in the background
    EXPECT_EQ(audio->effectState(click), SoundState::Playing);

    audio->setBackgroundMusicVolume(0.5f);
    audio->setEffectsVolume(1.0f);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.5f);
    EXPECT_EQ(audio->getEffectsVolume(), 1.0f);
    pump(0.01);
    null->clearRecording();
    pump(0.3);
    EXPECT_NEAR(null->musicLevels().peak, 0.4f, 0.01f);
    EXPECT_NEAR(effectPeak(loop), 0.5f, 0.01f);
}

TEST_F(AudioEngineTest, MissingAndBrokenFilesLogOnceAndGiveInertIds) {
    LogCapture logs;
    for (const char* f : {"missing.wav", "broken.ogg", "empty.mp3"}) {
        unsigned first = audio->playEffect(f);
        unsigned second = audio->playEffect(f, true);
        EXPECT_NE(first, 0u);
        EXPECT_EQ(audio->effectState(first), SoundState::Failed) << f;
        EXPECT_EQ(audio->effectState(second), SoundState::Failed) << f;
        audio->pauseEffect(first);
        audio->resumeEffect(first);
        audio->stopEffect(first);
        EXPECT_EQ(audio->effectState(first), SoundState::Failed);
        int mentions = 0;
        for (const auto& l : logs.lines())
            mentions += l.level == LogLevel::Error && l.text.find(f) != std::string::npos;
        EXPECT_EQ(mentions, 1) << f;
    }
    EXPECT_TRUE(logs.contains("audio: cannot load effect \"missing.wav\": no such file"));
    EXPECT_TRUE(audio->activeEffects().empty());

    audio->playBackgroundMusic("music.wav", true);
    audio->playBackgroundMusic("missing-music.ogg", true);
    EXPECT_EQ(audio->backgroundMusicState(), SoundState::Failed);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(logs.contains("audio: cannot load music \"missing-music.ogg\""));
    null->clearRecording();
    pump(0.2);
    EXPECT_EQ(null->mixLevels().peak, 0.0f);  // the old music does not play on
}

// Unloading removes the sound from the cache only. The voice holds its own reference and plays to
// the end, passing the 1.0 s of the file after 1.1 s.
TEST_F(AudioEngineTest, EffectsAreCachedAndUnloadWaitsForPlayingVoices) {
    audio->preloadEffect("long.wav");
    EXPECT_TRUE(audio->isEffectLoaded("long.wav"));
    unsigned id = audio->playEffect("long.wav");
    audio->unloadEffect("long.wav");
    EXPECT_FALSE(audio->isEffectLoaded("long.wav"));
    pump(0.5);  // still plays from its own reference
    EXPECT_NEAR(effectPeak(id), 0.5f, 0.01f);
    pump(0.6);
    EXPECT_EQ(audio->effectState(id), SoundState::Ended);
    // Playing an unloaded file simply loads it into the cache again.
    audio->playEffect("long.wav");
    EXPECT_TRUE(audio->isEffectLoaded("long.wav"));
}

// Starts six loops more than there are voices. The newest must always be heard, so the first six
// give way.
TEST_F(AudioEngineTest, TooManyVoicesCutTheOldestShort) {
    LogCapture logs;
    std::vector<unsigned> ids;
    for (int i = 0; i < Mixer::kMaxVoices + 6; ++i) ids.push_back(audio->playEffect("long.wav", true));
    pump(0.05);
    // Ids were collected in starting order, so the first six are the oldest. They count as Ended,
    // since nobody called stop on them.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(audio->effectState(ids[i]), SoundState::Ended) << i;
    for (size_t i = 6; i < ids.size(); ++i) EXPECT_EQ(audio->effectState(ids[i]), SoundState::Playing) << i;
    // Six sounds were cut, but the message comes only once, so a busy scene does not flood the
    // log.
    EXPECT_EQ(logs.count("audio: more than 64 effects at once"), 1);
    // Added up without a limit, 64 tones of 0.5 would reach 32.
    EXPECT_LE(null->mixLevels().peak, 0.9801f);  // 64 tones in phase, limited
}

TEST_F(AudioEngineTest, RecordsTheCallsThatChangeSomething) {
    audio->setRecording(true);
    audio->playBackgroundMusic("music.wav", true);
    audio->setBackgroundMusicVolume(0.5f);
    unsigned id = audio->playEffect("btnpress.mp3");
    audio->playEffect("long.wav", true);
    audio->stopEffect(id);
    audio->setEffectsVolume(0.0f);
    audio->pauseBackgroundMusic();
    audio->isBackgroundMusicPlaying();  // a query: not recorded
    audio->stopAllEffects();
    const std::vector<std::string> expected = {"playBackgroundMusic music.wav loop",
                                               "setBackgroundMusicVolume 0.5",
                                               "playEffect btnpress.mp3",
                                               "playEffect long.wav loop",
                                               "stopEffect " + std::to_string(id),
                                               "setEffectsVolume 0.0",
                                               "pauseBackgroundMusic",
                                               "stopAllEffects"};
    EXPECT_EQ(audio->recordedCalls(), expected);
    audio->clearRecordedCalls();
    audio->setRecording(false);
    audio->playEffect("long.wav");
    EXPECT_TRUE(audio->recordedCalls().empty());
}

// Replaces the process-wide engine by one that can be pumped by hand.
TEST_F(AudioEngineTest, SharedEngineCanBeGivenANullOutput) {
    AudioEngine& shared = AudioEngine::resetShared(std::make_unique<NullOutput>());
    EXPECT_EQ(&shared, &AudioEngine::shared());
    EXPECT_STREQ(shared.output().name(), "null");
    unsigned id = shared.playEffect("short.wav");
    // The cast is valid because resetShared was just given a NullOutput, as the name check above
    // confirms.
    static_cast<NullOutput&>(shared.output()).pumpSeconds(0.1);
    EXPECT_NEAR(static_cast<NullOutput&>(shared.output()).effectLevels(id).peak, 0.5f, 0.01f);
    // The shared engine outlives the test unless it is destroyed here, and later tests would
    // inherit its state.
    AudioEngine::destroyShared();
}

// The game's clock drives the output: 1/60 s is 800 frames at 48 kHz,
// every frame, with no drift; no sound starts or ends between frames.
TEST_F(AudioEngineTest, AnOutputOnTheGameClockMixesAFramesWorthPerFrame) {
    for (int frame = 1; frame <= 600; ++frame) {
        null->advance(1.0 / 60.0);
        ASSERT_EQ(null->framesMixed(), static_cast<uint64_t>(frame) * 800) << "frame " << frame;
    }
    null->advance(0);
    null->advance(-1);
    null->advance(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(null->framesMixed(), 480000u) << "10 s; no time, no sound";
}

// Headless runs: the shared engine opens on the game's clock, and an
// effect of 0.25 s ends after 15 frames of 1/60 s whatever the wall clock
// did meanwhile. Seventy effects 2 frames apart never fill the 64 voices.
TEST_F(AudioEngineTest, TheSharedEngineOnTheGameClockEndsEffectsWithTheFrames) {
    LogCapture logs;
    AudioEngine::destroyShared();
    AudioEngine::openOnGameClock(true);
    AudioEngine& shared = AudioEngine::shared();
    AudioEngine::openOnGameClock(false);
    EXPECT_STREQ(shared.output().name(), "null");
    EXPECT_EQ(logs.count("audio: no device; sound is mixed on the game's clock, 48000 Hz"), 1);
    const unsigned id = shared.playEffect("short.wav");
    for (int frame = 1; frame <= 14; ++frame) AudioEngine::advanceSharedClock(1.0 / 60.0);
    EXPECT_EQ(shared.effectState(id), SoundState::Playing) << "0.233 s";
    AudioEngine::advanceSharedClock(1.0 / 60.0);
    AudioEngine::advanceSharedClock(1.0 / 60.0);
    EXPECT_EQ(shared.effectState(id), SoundState::Ended) << "0.267 s";
    for (int tap = 0; tap < 70; ++tap) {
        shared.playEffect("short.wav");
        AudioEngine::advanceSharedClock(1.0 / 60.0);
        AudioEngine::advanceSharedClock(1.0 / 60.0);
    }
    EXPECT_EQ(logs.count("audio: more than 64 effects at once"), 0);
    EXPECT_LE(shared.activeEffects().size(), 8u) << "0.25 s of effects 1/30 s apart";
    AudioEngine::destroyShared();
    AudioEngine::advanceSharedClock(1.0 / 60.0);  // nothing open: nothing happens
    EXPECT_EQ(AudioEngine::sharedIfOpen(), nullptr);
}

}  // namespace

namespace {

// Every play, and every pause, resume and stop that changes something,
// is one debug line that scripts can expect; calls that change nothing
// write none.
TEST_F(AudioEngineTest, SoundsAreVisibleInTheLog) {
    LogCapture logs;
    unsigned loop = audio->playEffect("loop.wav", true);
    unsigned once = audio->playEffect("short.wav");
    audio->pauseEffect(loop);
    audio->pauseEffect(loop);  // already paused
    audio->resumeEffect(loop);
    audio->stopEffect(once);
    audio->stopEffect(once);  // already stopped
    audio->pauseAllEffects();
    audio->resumeAllEffects();
    audio->stopAllEffects();
    audio->playBackgroundMusic("music.wav", true);
    audio->pauseBackgroundMusic();
    audio->resumeBackgroundMusic();
    audio->stopBackgroundMusic();
    audio->stopBackgroundMusic();  // nothing playing
    std::vector<std::string> lines;
    for (const auto& l : logs.lines()) {
        EXPECT_EQ(l.level, LogLevel::Debug) << l.text;
        lines.push_back(l.text);
    }
    const std::string L = std::to_string(loop), O = std::to_string(once);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "sound: play \"loop.wav\" loop id " + L, "sound: play \"short.wav\" id " + O,
                         "sound: pause id " + L, "sound: resume id " + L, "sound: stop id " + O, "sound: pause all",
                         "sound: resume all", "sound: stop all", "sound: play music \"music.wav\" loop",
                         "sound: pause music", "sound: resume music", "sound: stop music"}));
}

}  // namespace
