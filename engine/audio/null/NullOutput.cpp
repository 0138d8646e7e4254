/*
 * Stands in for a device by pulling buffers from the mixer on the caller's own thread. Both
 * advance() and pump() end in pumpBuffer(), which services the mixer, mixes, and adds the results
 * to running totals when recording. Without a mixer, between stop() and start(), pumping does
 * nothing.
 */
#include "engine/audio/null/NullOutput.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Mixer.h"

namespace engine {

namespace {
void add(NullOutput::Levels& to, float peak, double sumSquares, uint64_t samples) {
    to.peak = std::max(to.peak, peak);
    to.sumSquares += sumSquares;
    to.samples += samples;
}
}  // namespace

double NullOutput::Levels::rms() const {
    return samples ? std::sqrt(sumSquares / double(samples)) : 0.0;
}

bool NullOutput::start(Mixer& mixer) {
    mixer_ = &mixer;
    mixer_->setLevelsEnabled(record_);
    return true;
}

void NullOutput::stop() {
    mixer_ = nullptr;
}

void NullOutput::pump(size_t frames) {
    // Buffer by buffer, as a device would pull, with the music decoded
    // ahead between buffers.
    while (frames > 0 && mixer_) {
        // A buffer size of zero or less counts as 1, so every pass makes progress and the loop
        // ends.
        size_t n = std::min(frames, static_cast<size_t>(std::max(bufferFrames_, 1)));
        pumpBuffer(n);
        frames -= n;
    }
}

void NullOutput::advance(double seconds) {
    // Written this way round so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0)) return;
    clockSeconds_ += seconds;
    // The running total is rounded, not each step. At 48000 Hz, steps of 1/144 s are worth 333.33
    // frames; the totals 333, 667, 1000 mix 333, 334, 333.
    const auto due = static_cast<uint64_t>(std::llround(clockSeconds_ * rate_));
    if (due <= clockFrames_) return;
    const uint64_t frames = due - clockFrames_;
    // Counted even when no mixer is attached, so time spent stopped is not mixed later in a burst.
    clockFrames_ = due;
    pump(static_cast<size_t>(frames));
}

void NullOutput::pumpBuffer(size_t frames) {
    mixer_->service();
    buffer_.resize(frames * 2);
    mixer_->mix(buffer_.data(), frames);
    framesMixed_ += frames;
    if (!record_) return;
    for (const auto& l : mixer_->lastLevels()) {
        if (l.samples == 0) continue;
        add(l.music ? music_ : effects_[l.id], l.peak, l.sumSquares, l.samples);
    }
    float peak = 0.0f;
    double sum = 0.0;
    for (float s : buffer_) {
        peak = std::max(peak, std::fabs(s));
        sum += double(s) * s;
    }
    add(mix_, peak, sum, buffer_.size());
    if (keepSamples_) samples_.insert(samples_.end(), buffer_.begin(), buffer_.end());
}

NullOutput::Levels NullOutput::effectLevels(unsigned id) const {
    auto it = effects_.find(id);
    return it == effects_.end() ? Levels{} : it->second;
}

void NullOutput::clearRecording() {
    samples_.clear();
    effects_.clear();
    music_ = {};
    mix_ = {};
    framesMixed_ = 0;
}

}  // namespace engine
