#pragma once
// The engine's audio: one background music stream and any number of sound
// effects, each effect known by an id.
//
// Contract:
// - Files are resource names ("Bg.ogg", "btnpress.mp3"), found through
//   FileUtils. The format comes from the content (Ogg Vorbis, MP3, AAC in
//   MP4, raw ADTS AAC, WAV, FLAC), never from the name.
// - playEffect returns a fresh id, never 0 and never reused in a run. A
//   missing or broken file gets one log line (once per name) and an id whose
//   state is Failed; calls with it do nothing.
// - An effect started while the effects volume is 0.0 is started all the
//   same: it runs silently, keeps its id and is heard once the volume rises.
// - Pausing, resuming or stopping an id that has ended, was stopped or was
//   never given out does nothing and logs nothing.
// - Volumes are clamped to 0.0..1.0 and apply to sounds already playing.
// - Effects are decoded once and cached by name; music is decoded a little
//   ahead of playback, never whole.
// - Every play, and every pause, resume or stop that changes something,
//   writes one debug line on the game thread: `sound: play "Laser.ogg" loop
//   id 12`, `sound: pause id 12`, `sound: stop all`, `sound: play music
//   "Bg.ogg" loop`, `sound: resume music`. A file that cannot be loaded
//   gives an error line; so does one cut short or damaged (once it is
//   found so), which plays what decodes.
// - All calls come from the game thread; the output mixes on its own.
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Decoder.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Format.h"

namespace engine {

class MusicStream;

enum class SoundState { Unknown, Playing, Paused, Stopped, Ended, Failed };
const char* toString(SoundState state);

class AudioEngine {
public:
    // Effects longer than this are cut (a music file played as an effect
    // must not take hundreds of megabytes).
    static constexpr double kMaxEffectSeconds = 60.0;

    // The process-wide engine, created on first use with the default output.
    static AudioEngine& shared();
    // The process-wide engine if something has used it, else null: never
    // opens the device.
    static AudioEngine* sharedIfOpen();
    // Replaces the process-wide engine, e.g. with a NullOutput in tests.
    static AudioEngine& resetShared(std::unique_ptr<AudioOutput> output);
    // Closes the process-wide engine and its device (before SDL_Quit); the
    // next shared() opens a new one.
    static void destroyShared();
    // Headless runs: the process-wide engine, when it opens, mixes on the
    // game's clock (createGameClockAudioOutput) instead of a device that
    // pulls in real time, so that a script plays the same sounds, and logs
    // the same lines, on a fast machine and a slow one.
    static void openOnGameClock(bool on);
    // The game's clock moved on: an open engine's output on that clock
    // mixes as much sound. Opens nothing.
    static void advanceSharedClock(double seconds);

    explicit AudioEngine(std::unique_ptr<AudioOutput> output);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Background music.
    void preloadBackgroundMusic(std::string_view file);
    void playBackgroundMusic(std::string_view file, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // Plays the current music again from its start.
    void rewindBackgroundMusic();
    // Whether music is loaded and ready: preloaded, playing or paused.
    bool willPlayBackgroundMusic();
    bool isBackgroundMusicPlaying();
    float getBackgroundMusicVolume();
    void setBackgroundMusicVolume(float volume);

    // Effects. `gain` scales this one voice (0.0..1.0) under the effects volume.
    unsigned playEffect(std::string_view file, bool loop = false, float gain = 1.0f);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void preloadEffect(std::string_view file);
    void unloadEffect(std::string_view file);
    // Drops every decoded effect that no voice is playing now; the next
    // play decodes it again. Not recorded: it changes memory, not sound.
    void unloadUnusedEffects();
    float getEffectsVolume();
    void setEffectsVolume(float volume);

    // What the game has done, for tests and diagnostics.
    SoundState effectState(unsigned id);
    std::string effectFile(unsigned id);
    bool effectLoops(unsigned id);
    std::vector<unsigned> activeEffects();  // playing or paused, oldest first
    bool isEffectLoaded(std::string_view file);
    std::string backgroundMusicFile();  // the last music asked for
    SoundState backgroundMusicState();
    // Music streams still held: the current one, a preloaded one and those
    // the mixer may still be reading.
    size_t musicStreamsHeld();

    // When on, every call that changes something is kept as one line:
    // "playEffect btnpress.mp3", "playBackgroundMusic Bg.ogg loop",
    // "setEffectsVolume 0.0", "stopEffect 3".
    void setRecording(bool on);
    std::vector<std::string> recordedCalls();
    void clearRecordedCalls();

    // Takes in what the mixer reported (ended sounds). Every call does this
    // too; the frame loop may call it so finished sounds free their memory.
    void update();

    AudioOutput& output() { return *output_; }
    Mixer& mixer() { return *mixer_; }

private:
    struct Effect {
        std::string file;
        SoundState state = SoundState::Unknown;
        bool loop = false;
        std::shared_ptr<const SoundData> data;  // held until the mixer lets go
    };

    void pollEvents();
    void reportMusicDamage();
    void finishEffect(unsigned id, bool evicted);
    std::shared_ptr<const SoundData> loadEffect(const std::string& file);
    EncodedBytes readSound(const std::string& file, const char* what);
    void reportOnce(const std::string& file, const std::string& line);
    Effect* liveEffect(unsigned id);
    template <class... Args>
    void record(const char* fmt, const Args&... args) {
        if (recording_) calls_.push_back(format(fmt, args...));
    }

    std::shared_ptr<MusicStream> makeStream(const std::string& file, bool loop);
    void startStream(std::shared_ptr<MusicStream> stream);
    void retireMusic();
    void handMusicToMixer(MusicStream* stream);

    std::mutex mutex_;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<AudioOutput> output_;

    unsigned nextId_ = 1;
    std::unordered_map<unsigned, Effect> effects_;
    std::deque<unsigned> live_;      // ids handed to the mixer, oldest first
    std::deque<unsigned> finished_;  // ended ids whose state is still kept
    std::unordered_map<std::string, std::shared_ptr<const SoundData>> cache_;
    std::unordered_set<std::string> reported_;
    float effectsVolume_ = 1.0f;
    bool evictionReported_ = false;

    std::string musicFile_;
    bool musicLoop_ = false;
    SoundState musicState_ = SoundState::Unknown;
    std::shared_ptr<MusicStream> music_;
    std::shared_ptr<MusicStream> preloaded_;
    std::string preloadedFile_;
    EncodedBytes musicBytes_;
    std::string musicBytesFile_;
    std::unordered_map<uint32_t, std::shared_ptr<MusicStream>> retired_;
    uint32_t nextGeneration_ = 1;
    uint32_t damageCheckedGeneration_ = 0;  // the music whose damage was reported
    float musicVolume_ = 1.0f;

    bool recording_ = false;
    std::vector<std::string> calls_;
};

}  // namespace engine
