// Sound files cut to half their size, as a broken copy or download leaves
// them: what decodes still plays, and the log names the file once, played
// as an effect and as looping music. The whole files log nothing.
#include <gtest/gtest.h>

#include "audio_support.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/CutCheck.h"
#include "engine/audio/Decoder.h"
#include "engine/audio/null/NullOutput.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

using namespace engine;
using namespace audio_test;

namespace {

struct CutFile {
    const char* file;
    const char* ffmpegArgs;  // nullptr: a PCM WAV written here
};

const CutFile kCutFiles[] = {
    {"cut.mp3", "-c:a libmp3lame"},                // its LAME header states the length
    {"cut.m4a", "-c:a aac -movflags +faststart"},  // its sample index comes first
    // Pages of 0.1 s, as the game's own files have: half the file then
    // holds more than the headers and the first page.
    {"cut.ogg", "-c:a libvorbis -q:a 10 -page_duration 100000"},
    {"cut.wav", nullptr},
    {"cut.acc", "-c:a aac -f adts"},
};

int errorsNaming(const LogCapture& logs, const std::string& file) {
    int n = 0;
    for (const auto& l : logs.lines()) n += l.level == LogLevel::Error && l.text.find(file) != std::string::npos;
    return n;
}

class AudioCutFileTest : public ::testing::TestWithParam<CutFile> {
protected:
    void SetUp() override {
        AUDIO_REQUIRE_FFMPEG();
        whole = GetParam().file;
        half = std::string("half-") + GetParam().file;
        const fs::path path = fixtureDir() / whole;
        if (GetParam().ffmpegArgs)
            ASSERT_TRUE(makeEncodedTone(path, GetParam().ffmpegArgs, 2.0)) << "ffmpeg could not make " << path;
        else
            writeToneWav(path, 2.0, 440, 0.5, 44100);
        const auto bytes = readBytes(path);
        writeBytes(fixtureDir() / half, {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2)});
        FileUtils::instance().setResourceRoot(fixtureDir().string());
        Log::setStderrEnabled(false);
        freshEngine();
    }
    // Each engine names a broken file once.
    void freshEngine() {
        audio.reset();
        auto out = std::make_unique<NullOutput>();
        null = out.get();
        audio = std::make_unique<AudioEngine>(std::move(out));
    }
    void TearDown() override { Log::setStderrEnabled(true); }

    std::string whole, half;
    NullOutput* null = nullptr;
    std::unique_ptr<AudioEngine> audio;
};

TEST_P(AudioCutFileTest, TheDecoderPlaysTheFirstHalfAndSaysWhy) {
    std::string error, damage;
    auto data = Decoder::decodeAll(std::make_shared<const std::vector<uint8_t>>(readBytes(fixtureDir() / half)), 48000,
                                   10.0, &error, nullptr, &damage);
    ASSERT_TRUE(data) << error;
    // About the first half of the 2 s tone (the headers take a share of
    // the bytes).
    EXPECT_GT(data->seconds(), 0.7);
    EXPECT_LT(data->seconds(), 1.1);
    EXPECT_NEAR(peak(data->samples), 0.5f, 0.06f);
    EXPECT_FALSE(damage.empty());

    damage.clear();
    data = Decoder::decodeAll(std::make_shared<const std::vector<uint8_t>>(readBytes(fixtureDir() / whole)), 48000,
                              10.0, &error, nullptr, &damage);
    ASSERT_TRUE(data) << error;
    EXPECT_NEAR(data->seconds(), 2.0, 0.06);
    EXPECT_EQ(damage, "");
}

TEST_P(AudioCutFileTest, OneLineNamesTheFileAsEffectAndAsMusic) {
    LogCapture logs;
    unsigned id = audio->playEffect(half);
    EXPECT_EQ(audio->effectState(id), SoundState::Playing);
    null->pumpSeconds(0.3);
    EXPECT_NEAR(null->effectLevels(id).peak, 0.5f, 0.06f);
    audio->playEffect(half);  // cached: no second line
    EXPECT_EQ(errorsNaming(logs, half), 1);

    freshEngine();
    logs.clear();
    audio->playBackgroundMusic(half, true);
    null->pumpSeconds(2.5);  // past the end of the first pass
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(errorsNaming(logs, half), 1);
}

TEST_P(AudioCutFileTest, TheWholeFileLogsNoError) {
    LogCapture logs;
    audio->playEffect(whole);
    audio->playBackgroundMusic(whole, true);
    null->pumpSeconds(2.5);
    for (const auto& l : logs.lines()) EXPECT_NE(l.level, LogLevel::Error) << l.text;
}

INSTANTIATE_TEST_SUITE_P(Formats, AudioCutFileTest, ::testing::ValuesIn(kCutFiles), [](const auto& info) {
    std::string n = info.param.file;
    return n.substr(n.find('.') + 1);
});

// The framing checks on their own: where the cut falls, and WAV writers
// that did not know the length.
TEST(AudioCutCheck, OggPagesAndWavDataChunk) {
    AUDIO_REQUIRE_FFMPEG();
    const fs::path oggPath = fixtureDir() / "pages.ogg";
    ASSERT_TRUE(makeEncodedTone(oggPath, "-c:a libvorbis -page_duration 100000", 1.0));
    const auto ogg = readBytes(oggPath);
    const std::string text(ogg.begin(), ogg.end());
    const size_t lastPage = text.rfind("OggS");
    ASSERT_GT(lastPage, 0u);
    EXPECT_EQ(oggCutReason(ogg), "");
    EXPECT_EQ(oggCutReason({ogg.begin(), ogg.begin() + static_cast<std::ptrdiff_t>(lastPage)}),
              "its last Ogg page does not close the stream");
    EXPECT_NE(oggCutReason({ogg.begin(), ogg.end() - 1}).find("it stops inside an Ogg page"), std::string::npos);
    EXPECT_EQ(oggCutReason({ogg.begin(), ogg.begin() + static_cast<std::ptrdiff_t>(lastPage) + 10}),
              "it stops inside an Ogg page header");

    // 0.1 s of 48 kHz 16-bit stereo: 19200 bytes of data after a 44-byte header.
    const fs::path wavPath = fixtureDir() / "chunk.wav";
    writeToneWav(wavPath, 0.1, 440, 0.5);
    auto wav = readBytes(wavPath);
    ASSERT_EQ(wav.size(), 44u + 19200u);
    EXPECT_EQ(wavCutReason(wav), "");
    EXPECT_EQ(wavCutReason({wav.begin(), wav.begin() + 1000}), "its data chunk states 19200 bytes but 956 are there");
    for (uint8_t unknown : {0x00, 0xFF}) {
        std::fill(wav.begin() + 40, wav.begin() + 44, unknown);  // the data chunk's length
        EXPECT_EQ(wavCutReason({wav.begin(), wav.begin() + 1000}), "") << int(unknown);
    }
}

}  // namespace
