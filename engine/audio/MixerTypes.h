#pragma once
// The messages between the game thread and the mixer. Plain data, so they
// cross threads without allocation.
#include <cstdint>

namespace engine {

struct SoundData;
class MusicStream;

struct MixerCommand {
    enum class Op : uint8_t {
        PlayEffect,
        PauseEffect,
        ResumeEffect,
        StopEffect,
        PauseAllEffects,
        ResumeAllEffects,
        StopAllEffects,
        SetEffectsVolume,
        SetMusic,
        PauseMusic,
        ResumeMusic,
        SetMusicVolume,
    };
    Op op;
    unsigned id = 0;                  // effect id
    const SoundData* data = nullptr;  // PlayEffect; kept alive by the engine until EffectEnded
    MusicStream* stream = nullptr;    // SetMusic; null stops the music
    float value = 0.0f;               // volumes, the effect's own gain
    bool loop = false;
};

struct MixerEvent {
    enum class Kind : uint8_t {
        EffectEnded,    // the voice is gone (played out or stopped)
        EffectEvicted,  // the voice was dropped to make room for a newer one
        MusicEnded,     // a music stream played out
        MusicReleased,  // the mixer no longer reads that music stream
    };
    Kind kind;
    unsigned id = 0;
    uint32_t generation = 0;
};

// What one voice contributed to the mix, for the null output's records.
struct VoiceLevel {
    unsigned id = 0;  // effect id; 0 for the music
    bool music = false;
    float peak = 0.0f;
    double sumSquares = 0.0;
    uint64_t samples = 0;
};

}  // namespace engine
