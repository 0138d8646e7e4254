/*
 * Carries decoded sound from the decoder through a scratch buffer into the ring that the mixer
 * empties. End, failure and damage cross threads as flags, each raised with a release store after
 * the data it announces is in place.
 */
#include "engine/audio/MusicStream.h"

#include <algorithm>

namespace engine {

MusicStream::MusicStream(std::unique_ptr<Decoder> decoder, bool loop, uint32_t generation, size_t aheadFrames)
    : decoder_(std::move(decoder)), loop_(loop), generation_(generation), ring_(aheadFrames * 2), scratch_(4096 * 2) {
    decoder_->setLooping(loop);
}

void MusicStream::fill() {
    if (inputDone_.load(std::memory_order_relaxed)) return;
    for (;;) {
        size_t room = ring_.writeAvailable() / 2;
        if (room == 0) return;
        size_t want = std::min(room, scratch_.size() / 2);
        size_t got = decoder_->read(scratch_.data(), want);
        ring_.write(scratch_.data(), got * 2);
        if (!damaged_.load(std::memory_order_relaxed) && !decoder_->damage().empty()) {
            damage_ = decoder_->damage();
            damaged_.store(true, std::memory_order_release);
        }
        // failed_ goes up before inputDone_, so a thread that sees the end can also see the
        // failure.
        if (got == 0) {
            if (decoder_->failed()) failed_.store(true, std::memory_order_release);
            inputDone_.store(true, std::memory_order_release);
            return;
        }
    }
}

size_t MusicStream::read(float* dst, size_t frames) {
    return ring_.read(dst, frames * 2) / 2;
}

bool MusicStream::finished() const {
    // The flag is loaded first: once it is set no more writes follow, so an empty ring really
    // means the end.
    return inputDone_.load(std::memory_order_acquire) && ring_.readAvailable() == 0;
}

std::string MusicStream::error() const {
    return failed() ? decoder_->error() : std::string();
}

}  // namespace engine
