// Decoding of the four formats the game ships (Ogg Vorbis, MP3, AAC in
// MP4, raw ADTS AAC named ".acc"), by content, and safety against broken
// files. The fixtures are tones encoded here with the ffmpeg command line.
#include <gtest/gtest.h>

#include <cmath>

#include "audio_support.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/Decoder.h"
#include "engine/audio/null/NullOutput.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

using namespace engine;
using namespace audio_test;

namespace {

struct Format {
    const char* file;
    const char* ffmpegArgs;
    const char* expectDemuxer;  // part of Decoder::description()
    const char* expectCodec;
};

const Format kFormats[] = {
    {"tone.ogg", "-c:a libvorbis", "ogg", "vorbis"},
    {"tone.mp3", "-c:a libmp3lame", "mp3", "mp3"},
    {"tone.m4a", "-c:a aac", "mov", "aac"},
    {"tone.acc", "-c:a aac -f adts", "aac", "aac"},
};

EncodedBytes bytesOf(const fs::path& p) {
    return std::make_shared<const std::vector<uint8_t>>(readBytes(p));
}

class AudioDecoderTest : public ::testing::TestWithParam<Format> {
protected:
    void SetUp() override {
        AUDIO_REQUIRE_FFMPEG();
        path = fixtureDir() / GetParam().file;
        ASSERT_TRUE(makeEncodedTone(path, GetParam().ffmpegArgs)) << "ffmpeg could not make " << path;
        Log::setStderrEnabled(false);
    }
    void TearDown() override { Log::setStderrEnabled(true); }
    fs::path path;
};

TEST_P(AudioDecoderTest, DecodesTheToneAtTheMixerRate) {
    std::string error;
    auto data = Decoder::decodeAll(bytesOf(path), 48000, 10.0, &error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->sampleRate, 48000);
    // 0.5 s at 44.1 kHz; lossy codecs may add a few ms of priming/padding.
    EXPECT_NEAR(data->seconds(), 0.5, 0.06);
    EXPECT_NEAR(peak(data->samples), 0.5f, 0.06f);
    EXPECT_NEAR(frequency(data->samples, 48000), 440.0, 440.0 * 0.03);
    // Both sides carry the same tone (joint-stereo coding may differ a little).
    float maxDiff = 0.0f;
    for (size_t i = 0; i < data->frames(); ++i)
        maxDiff = std::max(maxDiff, std::fabs(data->samples[2 * i] - data->samples[2 * i + 1]));
    EXPECT_LT(maxDiff, 0.01f);
}

TEST_P(AudioDecoderTest, FindsTheFormatFromTheContentNotTheName) {
    // The same bytes under a misleading name decode the same way.
    auto decoder = Decoder::open(bytesOf(path), 48000);
    ASSERT_TRUE(decoder);
    EXPECT_NE(decoder->description().find(GetParam().expectDemuxer), std::string::npos) << decoder->description();
    EXPECT_NE(decoder->description().find(GetParam().expectCodec), std::string::npos) << decoder->description();

    fs::path misnamed = fixtureDir() / (std::string("misnamed-") + GetParam().file + ".wav");
    fs::copy_file(path, misnamed, fs::copy_options::overwrite_existing);
    FileUtils::instance().setResourceRoot(fixtureDir().string());
    auto out = std::make_unique<NullOutput>();
    NullOutput* null = out.get();
    AudioEngine audio(std::move(out));
    unsigned id = audio.playEffect(misnamed.filename().string());
    EXPECT_EQ(audio.effectState(id), SoundState::Playing);
    null->pumpSeconds(0.3);
    EXPECT_NEAR(null->effectLevels(id).peak, 0.5f, 0.06f);
}

// No pass is followed by a silent gap: every 20 ms window has the tone
// (skipping the first, which may hold the codec's priming).
void expectNoSilentWindow(const std::vector<float>& s) {
    for (size_t w = 1; w < s.size() / 2 / 960; ++w)
        ASSERT_GT(peak(s, w * 1920, (w + 1) * 1920), 0.3f) << "silent window at " << w * 20 << " ms";
}

TEST_P(AudioDecoderTest, LoopsWithoutGapsAsMusicAndAsEffect) {
    FileUtils::instance().setResourceRoot(fixtureDir().string());
    auto out = std::make_unique<NullOutput>();
    NullOutput* null = out.get();
    AudioEngine audio(std::move(out));
    audio.playBackgroundMusic(GetParam().file, true);
    null->pumpSeconds(1.6);  // three passes over the 0.5 s file, streamed
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    expectNoSilentWindow(null->samples());

    audio.stopBackgroundMusic();
    null->pumpSeconds(0.01);
    null->clearRecording();
    unsigned id = audio.playEffect(GetParam().file, true);
    null->pumpSeconds(1.6);  // the same from memory
    EXPECT_EQ(audio.effectState(id), SoundState::Playing);
    expectNoSilentWindow(null->samples());
}

// Truncated and corrupted copies of every format: no crash, no endless
// loop, and whatever comes out is finite.
TEST_P(AudioDecoderTest, SurvivesBrokenFiles) {
    const auto good = readBytes(path);
    struct Damage {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Damage> damaged;
    damaged.push_back({"first 10%", {good.begin(), good.begin() + good.size() / 10}});
    damaged.push_back({"first half", {good.begin(), good.begin() + good.size() / 2}});
    auto garbled = good;
    for (size_t i = good.size() / 3; i < good.size() / 3 + 400 && i < good.size(); ++i) garbled[i] = uint8_t(i * 131);
    damaged.push_back({"garbled middle", garbled});
    auto noisy = good;
    for (size_t i = 64; i < noisy.size(); i += 7) noisy[i] ^= 0xA5;
    damaged.push_back({"bit flips everywhere", noisy});
    damaged.push_back({"header only", {good.begin(), good.begin() + std::min<size_t>(good.size(), 40)}});

    for (auto& d : damaged) {
        std::string error;
        auto data = Decoder::decodeAll(std::make_shared<const std::vector<uint8_t>>(d.bytes), 48000, 10.0, &error);
        if (!data) {
            EXPECT_FALSE(error.empty()) << d.name;
            continue;
        }
        EXPECT_LT(data->seconds(), 2.0) << d.name;
        for (float v : data->samples) ASSERT_TRUE(std::isfinite(v)) << d.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, AudioDecoderTest, ::testing::ValuesIn(kFormats), [](const auto& info) {
    std::string n = info.param.file;
    return n.substr(n.find('.') + 1);
});

TEST(AudioDecoder, RejectsWhatIsNotSound) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const std::string playlist = "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\nfile:///etc/passwd\n";
    const std::string concat = "ffconcat version 1.0\nfile /etc/passwd\n";
    const Case cases[] = {
        {"empty", {}},
        {"zeros", std::vector<uint8_t>(4096, 0)},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"HLS playlist", {playlist.begin(), playlist.end()}},
        {"concat list", {concat.begin(), concat.end()}},
    };
    for (const auto& c : cases) {
        std::string error;
        auto data = Decoder::decodeAll(std::make_shared<const std::vector<uint8_t>>(c.bytes), 48000, 10.0, &error);
        EXPECT_FALSE(data) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST(AudioDecoder, ConvertsRateAndChannels) {
    // A mono 22.05 kHz tone comes out stereo at 48 kHz, same length and
    // pitch, at full level on both sides.
    const fs::path p = fixtureDir() / "mono22k.wav";
    writeToneWav(p, 0.5, 440, 0.5, 22050, 1);
    std::string error;
    auto data = Decoder::decodeAll(bytesOf(p), 48000, 10.0, &error);
    ASSERT_TRUE(data) << error;
    EXPECT_NEAR(data->seconds(), 0.5, 0.005);
    EXPECT_NEAR(frequency(data->samples, 48000), 440.0, 3.0);
    EXPECT_NEAR(peak(data->samples), 0.5f, 0.01f);
    for (size_t i = 0; i < data->frames(); ++i) ASSERT_FLOAT_EQ(data->samples[2 * i], data->samples[2 * i + 1]);
}

TEST(AudioDecoder, CutsOverlongEffects) {
    const fs::path p = fixtureDir() / "three-seconds.wav";
    writeToneWav(p, 3.0, 440, 0.5);
    bool truncated = false;
    auto data = Decoder::decodeAll(bytesOf(p), 48000, 1.0, nullptr, &truncated);
    ASSERT_TRUE(data);
    EXPECT_TRUE(truncated);
    EXPECT_EQ(data->frames(), 48000u);
    truncated = true;
    data = Decoder::decodeAll(bytesOf(p), 48000, 5.0, nullptr, &truncated);
    ASSERT_TRUE(data);
    EXPECT_FALSE(truncated);
    EXPECT_EQ(data->frames(), 3u * 48000u);
}

}  // namespace

namespace {

// Looping files that give (almost) nothing per pass must end, not reopen
// the file forever: a near-silent AAC shorter than its padding, and a WAV
// of ten frames.
TEST(AudioDecoder, LoopsOfAlmostNothingEnd) {
    AUDIO_REQUIRE_FFMPEG();
    const fs::path hush = fixtureDir() / "hush.acc";
    ASSERT_TRUE(makeEncodedTone(hush, "-c:a aac -f adts", 0.02, 44100, 0.0));
    const fs::path tiny = fixtureDir() / "tiny.wav";
    writeToneWav(tiny, 10.0 / 48000, 440, 0.5);
    for (const auto& p : {hush, tiny}) {
        auto decoder = Decoder::open(bytesOf(p), 48000);
        ASSERT_TRUE(decoder) << p;
        decoder->setLooping(true);
        std::vector<float> buf(4096 * 2);
        size_t total = 0;
        int reads = 0;
        while (reads < 100) {
            ++reads;
            size_t n = decoder->read(buf.data(), 4096);
            total += n;
            if (n == 0) break;
        }
        EXPECT_LT(reads, 100) << p << " never ended";
        EXPECT_LE(total, 4096u) << p;
    }
}

}  // namespace
