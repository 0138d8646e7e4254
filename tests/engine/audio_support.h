#pragma once
// Shared by the audio tests: tones written as WAV files, fixture files
// made with the ffmpeg command line, and simple signal measurements.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace audio_test {

namespace fs = std::filesystem;
constexpr double kPi = 3.14159265358979323846;

// A folder of fixture files for this test program, removed at exit.
inline const fs::path& fixtureDir() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("ad_audio_" + std::to_string(::getpid()));
        fs::create_directories(d);
        static struct Cleanup {
            fs::path p;
            ~Cleanup() {
                std::error_code ec;
                fs::remove_all(p, ec);
            }
        } cleanup{d};
        return d;
    }();
    return dir;
}

// Writes a 16-bit PCM WAV of a sine tone.
inline void writeToneWav(const fs::path& path, double seconds, double hz, double amplitude, int rate = 48000,
                         int channels = 2) {
    const auto frames = static_cast<uint32_t>(seconds * rate + 0.5);
    std::vector<int16_t> pcm(size_t(frames) * channels);
    for (uint32_t i = 0; i < frames; ++i) {
        double v = amplitude * std::sin(2.0 * kPi * hz * i / rate);
        for (int c = 0; c < channels; ++c) pcm[size_t(i) * channels + c] = int16_t(std::lround(v * 32767.0));
    }
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t dataBytes = uint32_t(pcm.size() * 2);
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(uint16_t(channels));
    u32(uint32_t(rate));
    u32(uint32_t(rate * channels * 2));
    u16(uint16_t(channels * 2));
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    out.write(reinterpret_cast<const char*>(pcm.data()), dataBytes);
}

inline void writeBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline std::vector<uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

inline bool haveFfmpeg() {
    static const bool have = std::system("command -v ffmpeg >/dev/null 2>&1") == 0;
    return have;
}

// Encodes a generated 440 Hz tone with the ffmpeg command line (its sine
// source has an amplitude of 1/8, hence the volume filter). Returns
// false when ffmpeg fails (the caller skips).
inline bool makeEncodedTone(const fs::path& path, const std::string& codecArgs, double seconds = 0.5, int rate = 44100,
                            double amplitude = 0.5) {
    if (fs::exists(path)) return true;
    std::string cmd =
        "ffmpeg -nostdin -v error -y -f lavfi -i \"sine=frequency=440:sample_rate=" + std::to_string(rate) +
        ":duration=" + std::to_string(seconds) + "\" -af \"volume=" + std::to_string(amplitude * 8.0) +
        ",pan=stereo|c0=c0|c1=c0\" " + codecArgs + " \"" + path.string() + "\" 2>/dev/null";
    return std::system(cmd.c_str()) == 0 && fs::exists(path);
}

#define AUDIO_REQUIRE_FFMPEG()                                                                   \
    do {                                                                                         \
        if (!audio_test::haveFfmpeg())                                                           \
            GTEST_SKIP() << "the ffmpeg command line is not installed (Debian package ffmpeg); " \
                            "it makes the encoded fixture files";                                \
    } while (0)

// Measurements over interleaved stereo samples.
inline float peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    float p = 0.0f;
    for (size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

// Zero crossings of the left channel per second.
inline double frequency(const std::vector<float>& s, int rate) {
    size_t crossings = 0;
    size_t frames = s.size() / 2;
    for (size_t i = 1; i < frames; ++i)
        if ((s[2 * (i - 1)] < 0.0f) != (s[2 * i] < 0.0f)) ++crossings;
    return frames ? crossings / 2.0 / (double(frames) / rate) : 0.0;
}

}  // namespace audio_test
