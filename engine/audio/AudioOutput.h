#pragma once
// Where mixed sound goes. Two backends: sdl/ (the audio device, pulled by
// SDL's audio thread) and null/ (nothing plays; tests pump it by hand and
// read what was mixed).
#include <memory>

namespace engine {

class Mixer;

class AudioOutput {
public:
    static constexpr int kDefaultRate = 48000;

    virtual ~AudioOutput() = default;
    virtual const char* name() const = 0;
    // The mixer runs at this rate, stereo.
    virtual int sampleRate() const { return kDefaultRate; }
    // Frames per device buffer: how long a started sound can wait before
    // it is heard.
    virtual int bufferFrames() const = 0;
    // Starts pulling from the mixer, which outlives the output's running.
    virtual bool start(Mixer& mixer) = 0;
    // After stop() returns the mixer is no longer touched.
    virtual void stop() = 0;
    // An output on the game's clock (the null one) mixes this many seconds
    // of sound now, so that what plays follows the frames and not the wall
    // clock; a device pulls in real time on its own and ignores it.
    virtual void advance(double seconds) {}
};

// The SDL device when one opens (SDL_AUDIODRIVER=dummy works headless),
// otherwise the null output.
std::unique_ptr<AudioOutput> createDefaultAudioOutput();
// A null output that records nothing, for a frame loop that advances it
// with the game's clock (headless runs).
std::unique_ptr<AudioOutput> createGameClockAudioOutput();

}  // namespace engine
