#pragma once
// QorSound: music and sound effects on the engine's shared audio engine.
// None of these looks at the game's sound flag; the callers do.
#include <string>

struct QorSound {
    static void applyPreloadMusic(const std::string& file);
    static void playMusic(const std::string& file, bool loop);
    static void playMusic(const std::string& file) { playMusic(file, false); }
    static void stopMusic(bool release);
    static void stopMusic() { stopMusic(false); }
    static void pauseMusic();
    static void resumeMusic();
    static void rewindMusic();
    static bool checkPlayMusic();
    static bool checkMusicPlaying();
    static bool checkMusicPaused();
    static float fetchMusicVolume();
    static void applyMusicVolume(float volume);
    static float fetchEffectsVolume();
    static void applyEffectsVolume(float volume);
    static unsigned playEffect(const std::string& file, bool loop);
    static unsigned playEffect(const std::string& file) { return playEffect(file, false); }
    static void pauseEffect(unsigned id);
    static void resumeEffect(unsigned id);
    static void stopEffect(unsigned id);
    static void pauseAllEffects();
    static void resumeAllEffects();
    static void stopAllEffects();
    // Stops every effect that plays or is paused except the one with id
    // `keep` (0 keeps none).
    static void stopAllEffectsExcept(unsigned keep);
    static void preloadEffect(const std::string& file);
    static void unloadEffect(const std::string& file);
};
