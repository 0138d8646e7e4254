// The background music half of AudioEngine.
#include "engine/audio/AudioEngine.h"
#include "engine/audio/MusicStream.h"
#include "engine/audio/Volume.h"
#include "engine/base/Log.h"

namespace engine {

// Expects mutex_ to be held. The encoded bytes of the last music file read stay in musicBytes_, so
// a replay or rewind of the same file opens a fresh decoder without reading it again. A failed
// read leaves both fields empty, and the next request reads anew.
std::shared_ptr<MusicStream> AudioEngine::makeStream(const std::string& file, bool loop) {
    if (!musicBytes_ || musicBytesFile_ != file) {
        musicBytes_ = readSound(file, "music");
        musicBytesFile_ = musicBytes_ ? file : std::string();
        if (!musicBytes_) return nullptr;
    }
    std::string error;
    auto decoder = Decoder::open(musicBytes_, mixer_->sampleRate(), &error);
    if (!decoder) {
        reportOnce(file, format("audio: cannot load music \"%s\": %s", file, error));
        return nullptr;
    }
    auto stream = std::make_shared<MusicStream>(std::move(decoder), loop, nextGeneration_++);
    // Decoded ahead here so the first buffer after play already has music.
    stream->fill();
    return stream;
}

// Leaves musicState_ alone; the caller sets it. The stream moves to retired_ under its generation,
// the key by which it is dropped later.
void AudioEngine::retireMusic() {
    if (!music_) return;
    mixer_->removeStream(music_.get());
    // The mixer may still be reading it; it goes when the mixer says so.
    retired_.emplace(music_->generation(), std::move(music_));
    music_.reset();
}

// Generations count from 1, so a result of 0 means nothing was withdrawn.
void AudioEngine::handMusicToMixer(MusicStream* stream) {
    // A stream the mixer never took can go now; no release will come for it.
    if (uint32_t withdrawn = mixer_->setMusic(stream)) retired_.erase(withdrawn);
}

// The old stream has to be in retired_ before the new one is handed over: handMusicToMixer may
// erase it from there, and an entry added afterwards would stay, with no release coming for it.
void AudioEngine::startStream(std::shared_ptr<MusicStream> stream) {
    retireMusic();
    music_ = std::move(stream);
    mixer_->addStream(music_);
    handMusicToMixer(music_.get());
    musicState_ = SoundState::Playing;
    reportMusicDamage();  // what the first buffers showed
}

void AudioEngine::preloadBackgroundMusic(std::string_view fileView) {
    std::lock_guard lock(mutex_);
    pollEvents();
    std::string file(fileView);
    record("preloadBackgroundMusic %s", file);
    if (preloaded_ && preloadedFile_ == file) return;
    // Preloaded as not looping, so a later play with loop set does not match it and builds a
    // second stream. After preloading "Bg.ogg", playing "Bg.ogg" with loop decodes from the start
    // again but reuses musicBytes_.
    preloaded_ = makeStream(file, false);
    preloadedFile_ = preloaded_ ? file : std::string();
}

void AudioEngine::playBackgroundMusic(std::string_view fileView, bool loop) {
    std::lock_guard lock(mutex_);
    pollEvents();
    std::string file(fileView);
    record(loop ? "playBackgroundMusic %s loop" : "playBackgroundMusic %s", file);
    logDebug(loop ? "sound: play music \"%s\" loop" : "sound: play music \"%s\"", file);
    std::shared_ptr<MusicStream> stream;
    if (preloaded_ && preloadedFile_ == file && preloaded_->looping() == loop)
        stream = std::move(preloaded_);
    else
        stream = makeStream(file, loop);
    // A preload serves at most one play; one that did not match is dropped here too.
    preloaded_.reset();
    preloadedFile_.clear();
    // Set before the failure check, so backgroundMusicFile() names the file asked for even when it
    // could not be loaded.
    musicFile_ = file;
    musicLoop_ = loop;
    if (!stream) {
        // Asked for other music: the old one does not go on instead.
        if (music_) {
            retireMusic();
            handMusicToMixer(nullptr);
        }
        musicState_ = SoundState::Failed;
        return;
    }
    startStream(std::move(stream));
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    std::lock_guard lock(mutex_);
    pollEvents();
    record(releaseData ? "stopBackgroundMusic release" : "stopBackgroundMusic");
    if (music_) {
        retireMusic();
        handMusicToMixer(nullptr);
    }
    // Failed and Unknown stay as they are, so stopping then logs nothing.
    if (musicState_ == SoundState::Playing || musicState_ == SoundState::Paused || musicState_ == SoundState::Ended) {
        musicState_ = SoundState::Stopped;
        logDebug("sound: stop music");
    }
    if (releaseData) {
        preloaded_.reset();
        preloadedFile_.clear();
        musicBytes_.reset();
        musicBytesFile_.clear();
    }
}

void AudioEngine::pauseBackgroundMusic() {
    std::lock_guard lock(mutex_);
    pollEvents();
    record("pauseBackgroundMusic");
    // The call is recorded even when it changes nothing; only a real change is logged and sent to
    // the mixer.
    if (musicState_ != SoundState::Playing) return;
    musicState_ = SoundState::Paused;
    logDebug("sound: pause music");
    mixer_->submit({MixerCommand::Op::PauseMusic});
}

void AudioEngine::resumeBackgroundMusic() {
    std::lock_guard lock(mutex_);
    pollEvents();
    record("resumeBackgroundMusic");
    if (musicState_ != SoundState::Paused) return;
    musicState_ = SoundState::Playing;
    logDebug("sound: resume music");
    mixer_->submit({MixerCommand::Op::ResumeMusic});
}

void AudioEngine::rewindBackgroundMusic() {
    std::lock_guard lock(mutex_);
    pollEvents();
    record("rewindBackgroundMusic");
    if (musicState_ != SoundState::Playing && musicState_ != SoundState::Paused && musicState_ != SoundState::Ended)
        return;
    logDebug("sound: rewind music");
    // Rewinding swaps in a new stream instead of seeking. If none can be made, the current stream
    // and its state stay untouched. Paused music comes out of this as Playing.
    if (auto stream = makeStream(musicFile_, musicLoop_)) startStream(std::move(stream));
}

bool AudioEngine::willPlayBackgroundMusic() {
    std::lock_guard lock(mutex_);
    pollEvents();
    // A preloaded stream counts even after the music was stopped or failed; music that has ended
    // does not count by itself.
    return preloaded_ != nullptr || musicState_ == SoundState::Playing || musicState_ == SoundState::Paused;
}

bool AudioEngine::isBackgroundMusicPlaying() {
    std::lock_guard lock(mutex_);
    pollEvents();
    return musicState_ == SoundState::Playing;
}

float AudioEngine::getBackgroundMusicVolume() {
    std::lock_guard lock(mutex_);
    return musicVolume_;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    std::lock_guard lock(mutex_);
    pollEvents();
    // Clamped first, so the record, the mixer and the getter agree: 1.5 becomes 1.0 in all three.
    musicVolume_ = clampVolume(volume);
    record("setBackgroundMusicVolume %s", volumeText(musicVolume_));
    MixerCommand c{MixerCommand::Op::SetMusicVolume};
    c.value = musicVolume_;
    mixer_->submit(c);
}

std::string AudioEngine::backgroundMusicFile() {
    std::lock_guard lock(mutex_);
    return musicFile_;
}

SoundState AudioEngine::backgroundMusicState() {
    std::lock_guard lock(mutex_);
    pollEvents();
    return musicState_;
}

size_t AudioEngine::musicStreamsHeld() {
    std::lock_guard lock(mutex_);
    pollEvents();
    // One track playing, another preloaded and an earlier one not yet released by the mixer give
    // 3.
    return (music_ ? 1 : 0) + (preloaded_ ? 1 : 0) + retired_.size();
}

}  // namespace engine
