#pragma once
// Our mixer: up to kMaxVoices effect voices and one music voice summed into
// interleaved stereo float, then through a limiter so loud sums never clip.
//
// Threads: the game thread submit()s commands and reads events; the output
// calls mix() (on the audio thread for SDL) and service() from a thread that
// may block (music decoding). mix() never allocates, never logs and never
// waits: it only try-locks the command list and skips to the next buffer
// when the game thread holds it.
#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/Limiter.h"
#include "engine/audio/MixerTypes.h"
#include "engine/audio/SpscRing.h"

namespace engine {

class Mixer {
public:
    static constexpr int kMaxVoices = 64;
    static constexpr size_t kBlockFrames = 1024;
    // Volume and pause changes ramp over this many frames (2 ms at 48 kHz)
    // so they never click.
    static constexpr int kRampFrames = 96;

    explicit Mixer(int sampleRate);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int sampleRate() const { return sampleRate_; }

    // Game thread.
    void submit(const MixerCommand& command);
    // Hands over the music stream to play from now on (null: none). A
    // hand-over still waiting in the queue is withdrawn: the mixer never
    // read that stream, so its generation is returned (0 when there was
    // none) and its owner may free it at once. Without this, a game thread
    // that changes music while nothing pulls the mixer would keep every
    // stream it ever started.
    uint32_t setMusic(MusicStream* stream);
    bool nextEvent(MixerEvent& event) { return events_.pop(event); }
    void addStream(std::shared_ptr<MusicStream> stream);
    void removeStream(const MusicStream* stream);

    // Audio thread: writes `frames` stereo frames to `out`.
    void mix(float* out, size_t frames);
    // Any thread but the audio one: decodes music ahead.
    void service();

    // Per-voice levels of the last mix() call, gathered only when enabled;
    // entries with no samples took no part.
    void setLevelsEnabled(bool on) { levelsEnabled_ = on; }
    const std::array<VoiceLevel, kMaxVoices + 1>& lastLevels() const { return levels_; }
    // The id of the effect whose first samples were mixed last; lets a
    // benchmark see when a started sound reaches the output.
    unsigned lastFirstMixedId() const { return firstMixedId_.load(std::memory_order_acquire); }
    // Buffers in which the music had nothing decoded in time.
    uint64_t musicUnderruns() const { return underruns_.load(std::memory_order_relaxed); }

private:
    struct Voice {
        unsigned id = 0;  // 0: free slot
        const SoundData* data = nullptr;
        size_t pos = 0;
        float gain = 1.0f;
        float level = 0.0f;  // gain applied right now, ramps to the target
        bool loop = false;
        bool paused = false;
        bool stopping = false;
        bool done = false;    // ended, its event not yet delivered
        bool heard = false;   // its first samples were mixed
        bool inJoin = false;  // playing the sound's loop crossfade
    };
    struct Music {
        MusicStream* stream = nullptr;
        float level = 0.0f;
        bool paused = false;
        bool endReported = false;
    };

    void applyCommands();
    void apply(const MixerCommand& c);
    void startEffect(const MixerCommand& c);
    Voice* findVoice(unsigned id);
    void finishVoice(Voice& v);
    size_t renderVoice(Voice& v, float* buf, size_t frames);
    size_t renderMusic(float* buf, size_t frames);
    void accumulate(const float* buf, size_t frames, float* out, VoiceLevel& level);
    void mixBlock(float* out, size_t frames);

    int sampleRate_;
    float rampStep_;
    std::array<Voice, kMaxVoices> voices_{};
    Music music_;
    float effectsVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    Limiter limiter_;
    std::vector<float> voiceBuf_;

    std::mutex commandMutex_;
    std::vector<MixerCommand> commands_;
    SpscRing<MixerEvent> events_{1024};

    std::mutex streamMutex_;
    std::vector<std::shared_ptr<MusicStream>> streams_;

    bool levelsEnabled_ = false;
    std::array<VoiceLevel, kMaxVoices + 1> levels_{};
    std::atomic<uint64_t> underruns_{0};
    std::atomic<unsigned> firstMixedId_{0};
};

}  // namespace engine
