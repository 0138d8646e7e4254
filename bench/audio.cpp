// Audio costs: mixing eight effects, the delay from playEffect to the first
// mixed sample, and decoding a 30 s sound of each format.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/Decoder.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/null/NullOutput.h"
#include "engine/audio/sdl/SdlOutput.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The folder is made on the first call. Files written there are not removed at the end, so the
// decode benchmark can use its encoded sounds again in a later run.
const fs::path& benchDir() {
    static const fs::path d = [] {
        fs::path p = fs::temp_directory_path() / "ad_bench_audio";
        fs::create_directories(p);
        return p;
    }();
    return d;
}

// Interleaved stereo, so one second is 96,000 floats. The top 24 bits of the generator give a
// value from 0 up to 1, which is shifted and scaled to about -0.4 to 0.4; the same seed gives the
// same sound in every run.
SoundData noise(double seconds, uint32_t seed) {
    SoundData d;
    d.sampleRate = 48000;
    d.samples.resize(size_t(seconds * 48000) * 2);
    for (auto& s : d.samples) {
        seed = seed * 1664525u + 1013904223u;
        s = (float(seed >> 8) / float(1u << 24) - 0.5f) * 0.8f;
    }
    return d;
}

// CPU time to mix one second of eight looping stereo effects, pulled in
// 512-frame buffers as the SDL callback does.
void BM_MixOneSecondOfEightEffects(benchmark::State& state) {
    Mixer mixer(48000);
    std::vector<SoundData> sounds;
    // All eight sounds are built before a command takes the address of one: growing the vector
    // later could move them and leave the mixer with dangling pointers. Their lengths run from 0.7
    // to 1.4 s, so they loop at different times.
    for (uint32_t i = 0; i < 8; ++i) sounds.push_back(noise(0.7 + 0.1 * i, i + 1));
    for (unsigned i = 0; i < 8; ++i) {
        MixerCommand c{MixerCommand::Op::PlayEffect};
        c.id = i + 1;
        c.data = &sounds[i];
        c.loop = true;
        c.value = 1.0f;
        mixer.submit(c);
    }
    std::vector<float> buf(512 * 2);
    for (auto _ : state) {
        // 48000 / 512 is 93 in whole numbers, so 94 buffers are mixed: 48,128 frames, slightly
        // more than a second.
        for (int b = 0; b < 48000 / 512 + 1; ++b) mixer.mix(buf.data(), 512);
        benchmark::DoNotOptimize(buf.data());
    }
    state.SetLabel("per second of sound");
}
BENCHMARK(BM_MixOneSecondOfEightEffects)->Unit(benchmark::kMillisecond);

// Writes a 16-bit stereo WAV file with the same sine in both channels. The sine starts at exactly
// 0, which the null-output benchmark allows for when it looks for the first audible frame.
void writeTone(const fs::path& p, double seconds) {
    const uint32_t frames = uint32_t(seconds * 48000);
    std::vector<int16_t> pcm(size_t(frames) * 2);
    for (uint32_t i = 0; i < frames; ++i) pcm[2 * i] = pcm[2 * i + 1] = int16_t(12000 * std::sin(i * 0.0576));
    std::ofstream out(p, std::ios::binary);
    // Copies the integer as it lies in memory, which matches WAV's little-endian fields on a
    // little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus 4 bytes a
    // frame. For 0.2 s that is 9,600 frames and 38,436.
    u32(36 + frames * 4);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(2);
    u32(48000);
    u32(48000 * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(frames * 4);
    out.write(reinterpret_cast<const char*>(pcm.data()), std::streamsize(pcm.size() * 2));
}

// Real time from playEffect (effect preloaded) to its first samples being
// mixed by SDL's audio thread, dummy driver, 512-frame (10.7 ms) buffers.
void BM_PlayToFirstMixedSample(benchmark::State& state) {
    Log::setStderrEnabled(false);
    // The file must exist and the resource root must point at its folder before preloadEffect
    // looks it up by its bare name.
    writeTone(benchDir() / "click.wav", 0.2);
    FileUtils::instance().setResourceRoot(benchDir().string());
    auto sdl = SdlOutput::open();
    if (!sdl) {
        state.SkipWithError("no SDL audio device (set SDL_AUDIODRIVER=dummy)");
        return;
    }
    // Worked out before the output is moved into the audio engine, since sdl cannot be used after
    // that.
    const double bufferMs = 1000.0 * sdl->bufferFrames() / sdl->sampleRate();
    AudioEngine audio(std::move(sdl));
    audio.preloadEffect("click.wav");
    std::vector<double> times;
    uint32_t seed = 12345;
    for (auto _ : state) {
        // Start at a random point of the device's period, as a touch would.
        seed = seed * 1664525u + 1013904223u;
        // Waits from 0 to 10.999 ms, a little more than one buffer period, so the starts spread
        // over the whole period. The clock is read after the sleep, which keeps the wait out of
        // the result.
        std::this_thread::sleep_for(std::chrono::microseconds(seed % 11000));
        auto t0 = std::chrono::steady_clock::now();
        unsigned id = audio.playEffect("click.wav");
        // Polled gently: a spinning thread would compete with SDL's.
        while (audio.mixer().lastFirstMixedId() != id) std::this_thread::sleep_for(std::chrono::microseconds(50));
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        times.push_back(ms);
        // With manual time the benchmark reports only this value, so the sleep above and the stop
        // below do not count.
        state.SetIterationTime(ms / 1000.0);
        audio.stopEffect(id);
    }
    std::sort(times.begin(), times.end());
    // Needs the sorted times. The index is rounded down: with 200 samples, 0.5 picks index 99,
    // 0.99 picks 197 and 1.0 picks 199, the slowest.
    auto pct = [&](double p) { return times.empty() ? 0.0 : times[size_t(p * double(times.size() - 1))]; };
    state.counters["p50_ms"] = pct(0.5);
    state.counters["p99_ms"] = pct(0.99);
    state.counters["max_ms"] = pct(1.0);
    state.counters["buffer_ms"] = bufferMs;
}
BENCHMARK(BM_PlayToFirstMixedSample)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

// The same with the null output: how many frames into the next buffer the
// sound starts (0 means at its first frame).
void BM_PlayToFirstMixedSampleNull(benchmark::State& state) {
    Log::setStderrEnabled(false);
    writeTone(benchDir() / "click.wav", 0.2);
    FileUtils::instance().setResourceRoot(benchDir().string());
    auto out = std::make_unique<NullOutput>(48000, 512);
    // The unique_ptr moves into the audio engine, so this plain pointer is kept to pump buffers by
    // hand; it must not outlive the engine's output.
    NullOutput* null = out.get();
    null->setKeepSamples(false);
    AudioEngine audio(std::move(out));
    audio.preloadEffect("click.wav");
    size_t worstOffset = 0;
    for (auto _ : state) {
        unsigned id = audio.playEffect("click.wav");
        null->pump(512);
        const auto& b = null->lastBuffer();
        // Looks at the left channel only. A sound starting at the first frame gives f = 1 and an
        // offset of 0; a fully silent buffer stops at 512 and counts as 511.
        size_t f = 0;
        while (f < 512 && b[2 * f] == 0.0f) ++f;
        // The tone's first sample is 0; its second is not.
        worstOffset = std::max(worstOffset, f > 0 ? f - 1 : 0);
        audio.stopEffect(id);
        // Each iteration pumps two buffers, and both are part of the reported time.
        null->pump(512);
    }
    state.counters["worst_frame_offset"] = double(worstOffset);
}
BENCHMARK(BM_PlayToFirstMixedSampleNull)->Unit(benchmark::kMicrosecond);

// Decoding a 30 s stereo 44.1 kHz tone into memory at 48 kHz.
void BM_DecodeThirtySeconds(benchmark::State& state, const char* name, const char* args) {
    Log::setStderrEnabled(false);
    const fs::path p = benchDir() / name;
    // An existing file is used as it is, so after a change to the encoder arguments the old file
    // has to be deleted or the name changed.
    if (!fs::exists(p)) {
        std::string cmd =
            "ffmpeg -nostdin -v error -y -f lavfi -i \"sine=frequency=440:sample_rate=44100:duration=30\""
            " -af \"volume=4,pan=stereo|c0=c0|c1=c0\" " +
            std::string(args) + " \"" + p.string() + "\"";
        if (std::system(cmd.c_str()) != 0 || !fs::exists(p)) {
            state.SkipWithError("the ffmpeg command line is needed to make the 30 s file");
            return;
        }
    }
    std::ifstream in(p, std::ios::binary);
    // The whole file is in memory before the loop starts, so disk reads are not timed.
    auto bytes = std::make_shared<const std::vector<uint8_t>>(std::istreambuf_iterator<char>(in),
                                                              std::istreambuf_iterator<char>());
    double seconds = 0.0;
    for (auto _ : state) {
        auto data = Decoder::decodeAll(bytes, 48000, 60.0);
        if (!data) {
            state.SkipWithError("decode failed");
            return;
        }
        seconds = data->seconds();
        benchmark::DoNotOptimize(data->samples.data());
    }
    // Length of the last decoded sound, which shows whether the full 30 s came out.
    state.counters["sound_s"] = seconds;
}
BENCHMARK_CAPTURE(BM_DecodeThirtySeconds, ogg, "long.ogg", "-c:a libvorbis")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeThirtySeconds, mp3, "long.mp3", "-c:a libmp3lame")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeThirtySeconds, m4a, "long.m4a", "-c:a aac")->Unit(benchmark::kMillisecond);
// The -f option names the ADTS container outright, because ffmpeg otherwise chooses one from the
// file extension.
BENCHMARK_CAPTURE(BM_DecodeThirtySeconds, acc, "long.acc", "-c:a aac -f adts")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
