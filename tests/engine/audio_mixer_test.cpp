// The mixer on its own: limiting, click-free changes, per-voice gain, the
// command handoff across threads; and the SDL output with the dummy driver.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "audio_support.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundData.h"
#include "engine/audio/null/NullOutput.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

using namespace engine;
using namespace audio_test;

namespace {

SoundData constant(float value, double seconds) {
    SoundData d;
    d.sampleRate = 48000;
    d.samples.assign(size_t(seconds * 48000) * 2, value);
    return d;
}

SoundData square(float amplitude, double seconds, int period = 96) {
    SoundData d = constant(0.0f, seconds);
    for (size_t f = 0; f < d.frames(); ++f)
        d.samples[2 * f] = d.samples[2 * f + 1] = (f / (period / 2)) % 2 ? -amplitude : amplitude;
    return d;
}

MixerCommand play(unsigned id, const SoundData& d, bool loop = false, float gain = 1.0f) {
    MixerCommand c{MixerCommand::Op::PlayEffect};
    c.id = id;
    c.data = &d;
    c.loop = loop;
    c.value = gain;
    return c;
}

std::vector<float> mixFrames(Mixer& m, size_t frames) {
    std::vector<float> out(frames * 2);
    m.mix(out.data(), frames);
    return out;
}

float maxStep(const std::vector<float>& s) {
    float m = 0.0f;
    for (size_t i = 2; i < s.size(); ++i) m = std::max(m, std::fabs(s[i] - s[i - 2]));
    return m;
}

TEST(AudioMixer, LoudSumsAreLimitedNotWrapped) {
    Mixer m(48000);
    SoundData loud = square(0.9f, 1.0);
    for (unsigned id = 1; id <= 8; ++id) m.submit(play(id, loud));
    auto out = mixFrames(m, 24000);
    float top = 0.0f;
    for (size_t f = 0; f < 24000; ++f) {
        top = std::max(top, std::fabs(out[2 * f]));
        // The sum (7.2) is squeezed, never folded over to the other sign.
        ASSERT_EQ(out[2 * f] > 0.0f, loud.samples[2 * f] > 0.0f) << "frame " << f;
    }
    EXPECT_LE(top, 0.9801f);
    EXPECT_GT(top, 0.95f);

    // Once the loud voices are gone the gain comes back: a quiet voice is
    // heard at its own level again within half a second.
    m.submit({MixerCommand::Op::StopAllEffects});
    SoundData quiet = constant(0.3f, 2.0);
    m.submit(play(100, quiet));
    mixFrames(m, 24000);
    auto later = mixFrames(m, 4800);
    EXPECT_NEAR(later[later.size() - 2], 0.3f, 0.005f);
}

TEST(AudioMixer, PauseStopAndVolumeChangesRampInsteadOfClicking) {
    Mixer m(48000);
    SoundData dc = constant(0.8f, 2.0);
    const float allowed = 0.8f / Mixer::kRampFrames + 1e-6f;
    struct Case {
        const char* name;
        MixerCommand change;
        float settlesAt;
    };
    const Case cases[] = {
        {"pause", {MixerCommand::Op::PauseEffect, 1}, 0.0f},
        {"stop", {MixerCommand::Op::StopEffect, 1}, 0.0f},
        {"effects volume", {MixerCommand::Op::SetEffectsVolume, 0, nullptr, nullptr, 0.25f}, 0.2f},
    };
    for (const auto& c : cases) {
        m.submit({MixerCommand::Op::StopAllEffects});
        m.submit({MixerCommand::Op::SetEffectsVolume, 0, nullptr, nullptr, 1.0f});
        mixFrames(m, 480);
        m.submit(play(1, dc));
        auto before = mixFrames(m, 480);
        ASSERT_FLOAT_EQ(before.back(), 0.8f) << c.name;
        m.submit(c.change);
        auto after = mixFrames(m, 480);
        EXPECT_LE(maxStep(after), allowed) << c.name;
        EXPECT_FLOAT_EQ(after[2 * Mixer::kRampFrames + 2], c.settlesAt) << c.name;
        EXPECT_FLOAT_EQ(after.back(), c.settlesAt) << c.name;
    }
}

TEST(AudioMixer, EachVoiceHasItsOwnGain) {
    Mixer m(48000);
    SoundData dc = constant(0.4f, 1.0);
    m.submit(play(1, dc, false, 0.5f));
    m.submit(play(2, dc, false, 0.25f));
    m.setLevelsEnabled(true);
    mixFrames(m, 480);
    EXPECT_FLOAT_EQ(m.lastLevels()[0].peak, 0.2f);
    EXPECT_FLOAT_EQ(m.lastLevels()[1].peak, 0.1f);
}

// A sound is announced as reaching the output once, in the buffer that
// holds its first frame, even when it ends within that buffer.
TEST(AudioMixer, AnnouncesEachVoicesFirstSamplesOnce) {
    Mixer m(48000);
    SoundData longer = constant(0.1f, 1.0);
    m.submit(play(1, longer));  // slot 0
    m.submit(play(2, longer));  // slot 1
    mixFrames(m, 512);
    m.submit({MixerCommand::Op::StopEffect, 1});
    mixFrames(m, 512);  // 1 fades out and frees slot 0
    EXPECT_EQ(m.lastFirstMixedId(), 2u);
    m.submit(play(3, longer));  // slot 0 again
    m.submit({MixerCommand::Op::StopEffect, 2});
    mixFrames(m, 512);  // 3 starts while 2 ends after it in the same buffer
    EXPECT_EQ(m.lastFirstMixedId(), 3u) << "an ending voice was announced again";
    mixFrames(m, 512);
    EXPECT_EQ(m.lastFirstMixedId(), 3u);
}

// The game thread plays and stops effects while another thread mixes, as
// SDL's audio thread would: every play is answered by exactly one end.
TEST(AudioMixer, CommandsCrossThreadsWhileMixing) {
    Mixer m(48000);
    SoundData blip = constant(0.1f, 0.002);
    std::atomic<bool> quit{false};
    std::thread audioThread([&] {
        std::vector<float> buf(512 * 2);
        while (!quit) m.mix(buf.data(), 512);
    });
    constexpr unsigned kPlays = 2000;
    std::vector<int> ends(kPlays + 1, 0);
    unsigned received = 0;
    auto drain = [&] {
        MixerEvent e;
        while (m.nextEvent(e)) {
            ASSERT_TRUE(e.kind == MixerEvent::Kind::EffectEnded || e.kind == MixerEvent::Kind::EffectEvicted);
            ASSERT_LE(e.id, kPlays);
            ++ends[e.id];
            ++received;
        }
    };
    for (unsigned id = 1; id <= kPlays; ++id) {
        m.submit(play(id, blip, id % 3 == 0));
        if (id % 3 == 0) m.submit({MixerCommand::Op::StopEffect, id});
        drain();
    }
    for (int i = 0; i < 2000 && received < kPlays; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        drain();
    }
    quit = true;
    audioThread.join();
    drain();
    EXPECT_EQ(received, kPlays);
    for (unsigned id = 1; id <= kPlays; ++id) ASSERT_EQ(ends[id], 1) << "id " << id;
}

// The engine's own choice of output: with SDL's dummy driver a device
// opens and sounds end in real time, pulled by SDL's thread.
TEST(AudioSdlOutput, PlaysThroughTheDummyDevice) {
    // Never a real device: the dummy driver unless told otherwise.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (std::string(std::getenv("SDL_AUDIODRIVER")) != "dummy")
        GTEST_SKIP() << "SDL_AUDIODRIVER is set to another driver; this test only uses the dummy one";
    const auto dir = fixtureDir();
    writeToneWav(dir / "blip.wav", 0.05, 440, 0.5);
    writeToneWav(dir / "bgm.wav", 0.3, 220, 0.5);
    FileUtils::instance().setResourceRoot(dir.string());
    AudioEngine audio(createDefaultAudioOutput());
    ASSERT_STREQ(audio.output().name(), "sdl");
    EXPECT_LE(audio.output().bufferFrames(), 1024);
    unsigned id = audio.playEffect("blip.wav");
    // The device runs on its own thread: on a busy machine the 50 ms blip
    // may already be over when its state is read.
    SoundState started = audio.effectState(id);
    EXPECT_TRUE(started == SoundState::Playing || started == SoundState::Ended) << toString(started);
    audio.playBackgroundMusic("bgm.wav");
    for (int i = 0; i < 300 && (audio.effectState(id) != SoundState::Ended || audio.isBackgroundMusicPlaying()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(audio.effectState(id), SoundState::Ended);
    EXPECT_EQ(audio.backgroundMusicState(), SoundState::Ended);
    EXPECT_EQ(audio.mixer().musicUnderruns(), 0u);
}

}  // namespace
