/*
 * Passes music and effect requests straight on to the engine's shared audio engine. Nothing is
 * stored here: playing state, volumes and effect ids live in that engine, so calls from different
 * screens act on the same music and effects. An effect is steered by the id that playEffect
 * returned, while the music calls take no id because they address the one background track.
 */
#include "toolkit/QorSound.h"

#include "engine/audio/AudioEngine.h"

namespace {
engine::AudioEngine& audio() {
    return engine::AudioEngine::shared();
}
}  // namespace

void QorSound::applyPreloadMusic(const std::string& file) {
    audio().preloadBackgroundMusic(file);
}
void QorSound::playMusic(const std::string& file, bool loop) {
    audio().playBackgroundMusic(file, loop);
}
void QorSound::stopMusic(bool release) {
    audio().stopBackgroundMusic(release);
}
void QorSound::pauseMusic() {
    audio().pauseBackgroundMusic();
}
void QorSound::resumeMusic() {
    audio().resumeBackgroundMusic();
}
void QorSound::rewindMusic() {
    audio().rewindBackgroundMusic();
}
bool QorSound::checkPlayMusic() {
    return audio().willPlayBackgroundMusic();
}
bool QorSound::checkMusicPlaying() {
    return audio().isBackgroundMusicPlaying();
}
bool QorSound::checkMusicPaused() {
    // Stopped music gives false here too, so this is not the opposite of checkMusicPlaying.
    return audio().backgroundMusicState() == engine::SoundState::Paused;
}
float QorSound::fetchMusicVolume() {
    return audio().getBackgroundMusicVolume();
}
void QorSound::applyMusicVolume(float volume) {
    audio().setBackgroundMusicVolume(volume);
}
float QorSound::fetchEffectsVolume() {
    return audio().getEffectsVolume();
}
void QorSound::applyEffectsVolume(float volume) {
    audio().setEffectsVolume(volume);
}
unsigned QorSound::playEffect(const std::string& file, bool loop) {
    return audio().playEffect(file, loop);
}
void QorSound::pauseEffect(unsigned id) {
    audio().pauseEffect(id);
}
void QorSound::resumeEffect(unsigned id) {
    audio().resumeEffect(id);
}
void QorSound::stopEffect(unsigned id) {
    audio().stopEffect(id);
}
void QorSound::pauseAllEffects() {
    audio().pauseAllEffects();
}
void QorSound::resumeAllEffects() {
    audio().resumeAllEffects();
}
void QorSound::stopAllEffects() {
    audio().stopAllEffects();
}
void QorSound::stopAllEffectsExcept(unsigned keep) {
    // With ids 3, 5 and 8 active and keep = 5, this stops 3 and 8. A keep that is no longer active
    // matches nothing, so every active effect stops.
    for (unsigned id : audio().activeEffects())
        if (id != keep) audio().stopEffect(id);
}
void QorSound::preloadEffect(const std::string& file) {
    audio().preloadEffect(file);
}
void QorSound::unloadEffect(const std::string& file) {
    audio().unloadEffect(file);
}
