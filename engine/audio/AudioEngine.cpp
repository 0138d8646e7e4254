/*
 * Plays sound effects through a mixer that an audio output drives, and keeps the state of each
 * sound by id. Calls from the game change that state under mutex_ and submit commands to the
 * mixer; the mixer answers with events, which pollEvents turns into ended, evicted or released
 * sounds. Most calls poll before they act, so they decide on fresh state, and update does the same
 * when no other call comes. Decoded effects are shared between the cache and the effects using
 * them, and an effect lets go of its data only once the mixer has reported it finished.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/MusicStream.h"
#include "engine/audio/Volume.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
// Finished effects whose state can still be asked for.
constexpr size_t kKeepFinished = 1024;

std::unique_ptr<AudioEngine>& sharedSlot() {
    static std::unique_ptr<AudioEngine> engine;
    return engine;
}
bool onGameClock = false;
}  // namespace

const char* toString(SoundState state) {
    switch (state) {
        case SoundState::Unknown:
            return "unknown";
        case SoundState::Playing:
            return "playing";
        case SoundState::Paused:
            return "paused";
        case SoundState::Stopped:
            return "stopped";
        case SoundState::Ended:
            return "ended";
        case SoundState::Failed:
            return "failed";
    }
    return "unknown";
}

AudioEngine& AudioEngine::shared() {
    auto& slot = sharedSlot();
    if (!slot)
        slot = std::make_unique<AudioEngine>(onGameClock ? createGameClockAudioOutput() : createDefaultAudioOutput());
    return *slot;
}

// The flag is read only when shared() creates the engine, so set it before first use; an engine
// already open keeps its output.
void AudioEngine::openOnGameClock(bool on) {
    onGameClock = on;
}

void AudioEngine::advanceSharedClock(double seconds) {
    if (AudioEngine* open = sharedSlot().get()) open->output().advance(seconds);
}

AudioEngine* AudioEngine::sharedIfOpen() {
    return sharedSlot().get();
}

// The old engine goes first, so its output has stopped before the new one starts. References from
// an earlier shared() are invalid afterwards.
AudioEngine& AudioEngine::resetShared(std::unique_ptr<AudioOutput> output) {
    auto& slot = sharedSlot();
    slot.reset();
    slot = std::make_unique<AudioEngine>(std::move(output));
    return *slot;
}

void AudioEngine::destroyShared() {
    sharedSlot().reset();
}

// The sample rate is read before output is moved away, so mixer_ must stay declared ahead of
// output_. The output starts last, when the mixer it will use exists.
AudioEngine::AudioEngine(std::unique_ptr<AudioOutput> output)
    : mixer_(std::make_unique<Mixer>(output->sampleRate())), output_(std::move(output)) {
    output_->start(*mixer_);
}

AudioEngine::~AudioEngine() {
    // The output stops touching the mixer first; then streams and decoded
    // effects can go.
    output_->stop();
}

void AudioEngine::setRecording(bool on) {
    std::lock_guard lock(mutex_);
    recording_ = on;
}

std::vector<std::string> AudioEngine::recordedCalls() {
    std::lock_guard lock(mutex_);
    return calls_;
}

void AudioEngine::clearRecordedCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

void AudioEngine::update() {
    std::lock_guard lock(mutex_);
    pollEvents();
}

// Keyed by file, not by message: after one report, other problems with the same file stay silent
// until unloadEffect clears the entry.
void AudioEngine::reportOnce(const std::string& file, const std::string& line) {
    if (reported_.insert(file).second) logError("%s", line);
}

EncodedBytes AudioEngine::readSound(const std::string& file, const char* what) {
    const std::string path = FileUtils::instance().fullPathForFilename(file);
    auto bytes = FileUtils::exists(path) ? FileUtils::instance().readFile(path) : std::nullopt;
    if (!bytes) {
        reportOnce(file, format("audio: cannot load %s \"%s\": no such file (%s)", what, file, path));
        return nullptr;
    }
    return std::make_shared<const std::vector<uint8_t>>(std::move(*bytes));
}

// Runs when the mixer reports an effect ended or evicted, and only then drops the effect's data,
// which the mixer used through a plain pointer. A state of Stopped is kept; only Playing or Paused
// becomes Ended. The eviction notice is logged once per engine.
void AudioEngine::finishEffect(unsigned id, bool evicted) {
    std::erase(live_, id);
    auto it = effects_.find(id);
    if (it == effects_.end()) return;
    Effect& e = it->second;
    e.data.reset();
    if (e.state == SoundState::Playing || e.state == SoundState::Paused) e.state = SoundState::Ended;
    if (evicted && !evictionReported_) {
        evictionReported_ = true;
        log("audio: more than %d effects at once; the oldest are cut short", Mixer::kMaxVoices);
    }
    finished_.push_back(id);
    // Forgets the oldest ids, whose state then reads Unknown. This is a loop because playEffect
    // also adds failed ids, without trimming.
    while (finished_.size() > kKeepFinished) {
        effects_.erase(finished_.front());
        finished_.pop_front();
    }
}

void AudioEngine::pollEvents() {
    MixerEvent ev;
    while (mixer_->nextEvent(ev)) {
        switch (ev.kind) {
            case MixerEvent::Kind::EffectEnded:
                finishEffect(ev.id, false);
                break;
            case MixerEvent::Kind::EffectEvicted:
                finishEffect(ev.id, true);
                break;
            case MixerEvent::Kind::MusicEnded:
                // An end event may still arrive from a stream that has since been replaced; the
                // generation check keeps it from ending the current music.
                if (music_ && music_->generation() == ev.generation) {
                    if (music_->failed()) log("audio: music \"%s\" stopped early: %s", musicFile_, music_->error());
                    if (musicState_ == SoundState::Playing || musicState_ == SoundState::Paused)
                        musicState_ = SoundState::Ended;
                }
                break;
            case MixerEvent::Kind::MusicReleased:
                retired_.erase(ev.generation);
                break;
        }
    }
    reportMusicDamage();
}

// The generation is marked only once damage is found, so a stream without any so far is checked
// again on later polls. Playing the same file again does not repeat the message, as reportOnce
// goes by file.
void AudioEngine::reportMusicDamage() {
    if (!music_ || music_->generation() == damageCheckedGeneration_ || !music_->damaged()) return;
    damageCheckedGeneration_ = music_->generation();
    reportOnce(musicFile_, format("audio: music \"%s\" is cut short or damaged (%s); playing what decodes", musicFile_,
                                  music_->damage()));
}

// Decodes the whole file once at the mixer's sample rate and shares the result from the cache. A
// failure is not cached, so the next call tries the file again. Damaged or overlong files still
// give a usable result, cached like any other.
std::shared_ptr<const SoundData> AudioEngine::loadEffect(const std::string& file) {
    if (auto it = cache_.find(file); it != cache_.end()) return it->second;
    auto bytes = readSound(file, "effect");
    if (!bytes) return nullptr;
    std::string error;
    bool truncated = false;
    std::string damage;
    auto data =
        Decoder::decodeAll(std::move(bytes), mixer_->sampleRate(), kMaxEffectSeconds, &error, &truncated, &damage);
    if (!data) {
        reportOnce(file, format("audio: cannot load effect \"%s\": %s", file, error));
        return nullptr;
    }
    if (!damage.empty())
        reportOnce(file,
                   format("audio: effect \"%s\" is cut short or damaged (%s); playing what decodes", file, damage));
    if (truncated) log("audio: effect \"%s\" is longer than %.0f s; only its start is kept", file, kMaxEffectSeconds);
    auto shared = std::make_shared<const SoundData>(std::move(*data));
    cache_.emplace(file, shared);
    return shared;
}

// Gives nullptr for unknown, failed, stopped and ended ids, so pausing, resuming or stopping them
// does nothing.
AudioEngine::Effect* AudioEngine::liveEffect(unsigned id) {
    auto it = effects_.find(id);
    if (it == effects_.end()) return nullptr;
    auto s = it->second.state;
    return (s == SoundState::Playing || s == SoundState::Paused) ? &it->second : nullptr;
}

// Always returns a new id, even when loading fails; the caller learns of that through effectState,
// which then gives Failed.
unsigned AudioEngine::playEffect(std::string_view fileView, bool loop, float gain) {
    std::lock_guard lock(mutex_);
    pollEvents();
    std::string file(fileView);
    record(loop ? "playEffect %s loop" : "playEffect %s", file);
    const unsigned id = nextId_++;
    logDebug(loop ? "sound: play \"%s\" loop id %u" : "sound: play \"%s\" id %u", file, id);
    Effect e;
    e.file = file;
    e.loop = loop;
    e.data = loadEffect(file);
    if (!e.data) {
        e.state = SoundState::Failed;
        effects_.emplace(id, std::move(e));
        finished_.push_back(id);
        return id;
    }
    e.state = SoundState::Playing;
    MixerCommand c{MixerCommand::Op::PlayEffect};
    c.id = id;
    // The mixer gets a plain pointer, so the effect must own the data for as long as the voice may
    // read it. Moving e into effects_ keeps the pointer valid, since the shared data itself does
    // not move.
    c.data = e.data.get();
    c.loop = loop;
    c.value = clampVolume(gain);
    effects_.emplace(id, std::move(e));
    live_.push_back(id);
    mixer_->submit(c);
    return id;
}

// Polling first means an effect that has just ended is not marked Paused. Only a Playing effect
// sends a command, so a second pause has no effect.
void AudioEngine::pauseEffect(unsigned id) {
    std::lock_guard lock(mutex_);
    pollEvents();
    record("pauseEffect %u", id);
    if (auto* e = liveEffect(id); e && e->state == SoundState::Playing) {
        e->state = SoundState::Paused;
        logDebug("sound: pause id %u", id);
        mixer_->submit({MixerCommand::Op::PauseEffect, id});
    }
}

void AudioEngine::resumeEffect(unsigned id) {
    std::lock_guard lock(mutex_);
    pollEvents();
    record("resumeEffect %u", id);
    if (auto* e = liveEffect(id); e && e->state == SoundState::Paused) {
        e->state = SoundState::Playing;
        logDebug("sound: resume id %u", id);
        mixer_->submit({MixerCommand::Op::ResumeEffect, id});
    }
}

// The state changes at once, but the id stays in live_ and the data stays held until the mixer
// reports the effect finished.
void AudioEngine::stopEffect(unsigned id) {
    std::lock_guard lock(mutex_);
    pollEvents();
    record("stopEffect %u", id);
    if (auto* e = liveEffect(id)) {
        e->state = SoundState::Stopped;
        logDebug("sound: stop id %u", id);
        mixer_->submit({MixerCommand::Op::StopEffect, id});
    }
}

void AudioEngine::pauseAllEffects() {
    std::lock_guard lock(mutex_);
    pollEvents();
    record("pauseAllEffects");
    logDebug("sound: pause all");
    for (unsigned id : live_)
        if (auto* e = liveEffect(id); e && e->state == SoundState::Playing) e->state = SoundState::Paused;
    mixer_->submit({MixerCommand::Op::PauseAllEffects});
}

// Also resumes effects that were paused one by one, since the state does not tell how a pause came
// about.
void AudioEngine::resumeAllEffects() {
    std::lock_guard lock(mutex_);
    pollEvents();
    record("resumeAllEffects");
    logDebug("sound: resume all");
    for (unsigned id : live_)
        if (auto* e = liveEffect(id); e && e->state == SoundState::Paused) e->state = SoundState::Playing;
    mixer_->submit({MixerCommand::Op::ResumeAllEffects});
}

void AudioEngine::stopAllEffects() {
    std::lock_guard lock(mutex_);
    pollEvents();
    record("stopAllEffects");
    logDebug("sound: stop all");
    for (unsigned id : live_)
        if (auto* e = liveEffect(id)) e->state = SoundState::Stopped;
    mixer_->submit({MixerCommand::Op::StopAllEffects});
}

void AudioEngine::preloadEffect(std::string_view file) {
    std::lock_guard lock(mutex_);
    pollEvents();
    record("preloadEffect %s", std::string(file));
    loadEffect(std::string(file));
}

void AudioEngine::unloadEffect(std::string_view fileView) {
    std::lock_guard lock(mutex_);
    pollEvents();
    std::string file(fileView);
    record("unloadEffect %s", file);
    // Voices still playing it hold their own reference.
    cache_.erase(file);
    // Lets the next load report its problems again, for example after the file has been replaced.
    reported_.erase(file);
}

void AudioEngine::unloadUnusedEffects() {
    std::lock_guard lock(mutex_);
    // Polling first releases the data of effects that have finished; otherwise their references
    // would keep those sounds in the cache.
    pollEvents();
    // A playing (or paused) effect holds its own reference until the mixer
    // lets go of it.
    std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

float AudioEngine::getEffectsVolume() {
    std::lock_guard lock(mutex_);
    return effectsVolume_;
}

void AudioEngine::setEffectsVolume(float volume) {
    std::lock_guard lock(mutex_);
    pollEvents();
    // The clamped value is what gets stored, recorded and sent, so getEffectsVolume may differ
    // from the number passed in.
    effectsVolume_ = clampVolume(volume);
    record("setEffectsVolume %s", volumeText(effectsVolume_));
    MixerCommand c{MixerCommand::Op::SetEffectsVolume};
    c.value = effectsVolume_;
    mixer_->submit(c);
}

SoundState AudioEngine::effectState(unsigned id) {
    std::lock_guard lock(mutex_);
    pollEvents();
    auto it = effects_.find(id);
    return it == effects_.end() ? SoundState::Unknown : it->second.state;
}

std::string AudioEngine::effectFile(unsigned id) {
    std::lock_guard lock(mutex_);
    auto it = effects_.find(id);
    return it == effects_.end() ? std::string() : it->second.file;
}

bool AudioEngine::effectLoops(unsigned id) {
    std::lock_guard lock(mutex_);
    auto it = effects_.find(id);
    return it != effects_.end() && it->second.loop;
}

// live_ can still hold stopped effects the mixer has not reported yet, so the state is checked
// too. Ids come in the order they were started.
std::vector<unsigned> AudioEngine::activeEffects() {
    std::lock_guard lock(mutex_);
    pollEvents();
    std::vector<unsigned> ids;
    for (unsigned id : live_)
        if (liveEffect(id)) ids.push_back(id);
    return ids;
}

// Looks only at the cache: after unloadEffect it gives false even while the effect is still
// playing.
bool AudioEngine::isEffectLoaded(std::string_view file) {
    std::lock_guard lock(mutex_);
    return cache_.count(std::string(file)) > 0;
}

}  // namespace engine
