/*
 * Mixes effects and one music stream into stereo float blocks. Commands queue under one mutex and
 * are applied at the start of mix(), which then renders each active voice into a scratch buffer,
 * adds it to the output, adds the music and limits the sum. Results travel back as events through
 * a ring, and a voice slot stays taken until its end event has been delivered. Decoding ahead
 * happens in service() under a second mutex, so it never holds up the commands.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/MusicStream.h"
#include "engine/audio/SoundData.h"

namespace engine {

namespace {
// Moves level towards target by at most step and lands exactly on it, which lets the callers
// compare the two with == to see that a ramp is over.
float approach(float level, float target, float step) {
    return level < target ? std::min(level + step, target) : std::max(level - step, target);
}
}  // namespace

// A full change from 0 to 1 takes about 96 frames, one from 0.5 to 0 about 48. The scratch buffer
// holds one block of 1024 frames, or 2048 floats.
Mixer::Mixer(int sampleRate)
    : sampleRate_(sampleRate), rampStep_(1.0f / kRampFrames), limiter_(sampleRate), voiceBuf_(kBlockFrames * 2) {
    // Room for a burst of commands without the game thread reallocating.
    commands_.reserve(256);
}

Mixer::~Mixer() = default;

void Mixer::submit(const MixerCommand& command) {
    std::lock_guard lock(commandMutex_);
    commands_.push_back(command);
}

uint32_t Mixer::setMusic(MusicStream* stream) {
    std::lock_guard lock(commandMutex_);
    uint32_t withdrawn = 0;
    // Removal and the new entry share one lock, so the audio thread cannot take the old stream in
    // between. If a stream of generation 3 is still queued, 3 is returned and no MusicReleased
    // event follows for it.
    std::erase_if(commands_, [&](const MixerCommand& c) {
        if (c.op != MixerCommand::Op::SetMusic) return false;
        if (c.stream) withdrawn = c.stream->generation();
        return true;
    });
    MixerCommand c{MixerCommand::Op::SetMusic};
    c.stream = stream;
    commands_.push_back(c);
    return withdrawn;
}

void Mixer::addStream(std::shared_ptr<MusicStream> stream) {
    std::lock_guard lock(streamMutex_);
    streams_.push_back(std::move(stream));
}

// Waits for a running service() pass, as both take streamMutex_; after the return, service() no
// longer fills this stream.
void Mixer::removeStream(const MusicStream* stream) {
    std::lock_guard lock(streamMutex_);
    std::erase_if(streams_, [&](const auto& s) { return s.get() == stream; });
}

void Mixer::service() {
    std::lock_guard lock(streamMutex_);
    for (auto& s : streams_) s->fill();
}

void Mixer::applyCommands() {
    // Never wait on the game thread: if it is adding a command right now,
    // this buffer plays with the old state and the next one catches up.
    std::unique_lock lock(commandMutex_, std::try_to_lock);
    if (!lock.owns_lock()) return;
    // A command raises at most two events (an eviction, a released
    // stream); when the event queue is that full the rest waits for the
    // next buffer, so no event is ever dropped.
    size_t done = 0;
    while (done < commands_.size() && events_.writeAvailable() >= 2) apply(commands_[done++]);
    // Erasing keeps the capacity: no allocation here.
    commands_.erase(commands_.begin(), commands_.begin() + static_cast<std::ptrdiff_t>(done));
}

// Skips voices that have ended but still wait to deliver their event, so a late command for one
// has no effect.
Mixer::Voice* Mixer::findVoice(unsigned id) {
    for (auto& v : voices_)
        if (v.id == id && !v.done) return &v;
    return nullptr;
}

void Mixer::startEffect(const MixerCommand& c) {
    Voice* slot = nullptr;
    for (auto& v : voices_)
        if (v.id == 0) {
            slot = &v;
            break;
        }
    if (!slot) {
        // Full: take a voice that is fading out, else the oldest one.
        for (auto& v : voices_)
            if (v.stopping && !v.done) {
                slot = &v;
                break;
            }
        if (!slot) {
            // Lower ids count as older: with 7, 9 and 12 playing, 7 gives way. Ended voices are
            // passed over because their id is still needed for the pending event.
            for (auto& v : voices_)
                if (!v.done && (!slot || v.id < slot->id)) slot = &v;
        }
        // With no voice to take, the new effect itself is reported as evicted, so its owner still
        // hears about it.
        if (!slot || !events_.push({MixerEvent::Kind::EffectEvicted, slot->id, 0})) {
            events_.push({MixerEvent::Kind::EffectEvicted, c.id, 0});
            return;
        }
    }
    *slot = Voice{};
    slot->id = c.id;
    slot->data = c.data;
    slot->gain = c.value;
    // Starts at the full target level, not at 0, so the ramp does not soften the attack of the
    // sound.
    slot->level = c.value * effectsVolume_;
    slot->loop = c.loop;
}

void Mixer::apply(const MixerCommand& c) {
    using Op = MixerCommand::Op;
    switch (c.op) {
        case Op::PlayEffect:
            startEffect(c);
            break;
        case Op::PauseEffect:
            if (auto* v = findVoice(c.id)) v->paused = true;
            break;
        case Op::ResumeEffect:
            if (auto* v = findVoice(c.id)) v->paused = false;
            break;
        case Op::StopEffect:
            // Only marks the voice: renderVoice() fades it out and then frees the slot.
            if (auto* v = findVoice(c.id)) v->stopping = true;
            break;
        case Op::PauseAllEffects:
            // Free slots are marked as well, which is harmless because startEffect() resets a slot
            // before using it.
            for (auto& v : voices_) v.paused = true;
            break;
        case Op::ResumeAllEffects:
            for (auto& v : voices_) v.paused = false;
            break;
        case Op::StopAllEffects:
            for (auto& v : voices_) v.stopping = true;
            break;
        case Op::SetEffectsVolume:
            effectsVolume_ = c.value;
            break;
        case Op::SetMusic:
            // Tells the owner that the mixer has let go of the old stream. The reset below also
            // clears the pause and the end-reported flag, so new music starts unpaused at the
            // current volume.
            if (music_.stream) events_.push({MixerEvent::Kind::MusicReleased, 0, music_.stream->generation()});
            music_ = Music{};
            music_.stream = c.stream;
            music_.level = musicVolume_;
            break;
        case Op::PauseMusic:
            music_.paused = true;
            break;
        case Op::ResumeMusic:
            music_.paused = false;
            break;
        case Op::SetMusicVolume:
            musicVolume_ = c.value;
            break;
    }
}

// Resetting the voice sets its id to 0 and frees the slot. If the event queue is full, the voice
// stays done and mixBlock() tries again in the next block.
void Mixer::finishVoice(Voice& v) {
    v.done = true;
    if (events_.push({MixerEvent::Kind::EffectEnded, v.id, 0})) v = Voice{};
}

// Returns the number of frames covered, fewer when the voice ends or is paused. The caller must
// clear buf first, since silent stretches are not written. Each turn of the loop handles one run,
// up to the end of the buffer, the section or the ramp.
size_t Mixer::renderVoice(Voice& v, float* buf, size_t frames) {
    const SoundData& d = *v.data;
    const bool crossfade = v.loop && !d.loopJoin.empty();
    const float target = (v.paused || v.stopping) ? 0.0f : v.gain * effectsVolume_;
    size_t i = 0;
    while (i < frames) {
        // A looping voice with a prepared join plays [0, n - J), the join,
        // then [J, n - J) again and again.
        const float* src = v.inJoin ? d.loopJoin.data() : d.samples.data();
        size_t total = v.inJoin ? SoundData::kJoinFrames : d.frames() - (crossfade ? SoundData::kJoinFrames : 0);
        if (v.pos >= total) {
            if (v.inJoin) {
                v.inJoin = false;
                // The join has already taken the place of the first J frames. For 1000 frames and
                // a J of 100, the voice plays 0 to 899, the join, then 100 to 899, so each further
                // round lasts 900 frames.
                v.pos = SoundData::kJoinFrames;
                continue;
            }
            // An empty sound must end here even when looping, or the loop would never advance.
            if (v.loop && total > 0) {
                v.inJoin = crossfade;
                v.pos = 0;  // the next sample follows the last one directly
                continue;
            }
            finishVoice(v);
            break;
        }
        if (v.level == target && target == 0.0f) {
            // Checked before the pause, so stopping a paused voice ends it instead of leaving it
            // in its slot.
            if (v.stopping) {
                finishVoice(v);
                break;
            }
            if (v.paused) break;  // holds its place until resumed
        }
        size_t n = std::min(frames - i, total - v.pos);
        const float* s = src + v.pos * 2;
        float* o = buf + i * 2;
        // At volume 0 nothing is written but the position still moves on, so a muted sound ends on
        // time.
        if (v.level == target) {
            const float g = target;
            if (g != 0.0f)
                for (size_t k = 0; k < n * 2; ++k) o[k] = s[k] * g;
        } else {
            size_t k = 0;
            for (; k < n && v.level != target; ++k) {
                v.level = approach(v.level, target, rampStep_);
                o[2 * k] = s[2 * k] * v.level;
                o[2 * k + 1] = s[2 * k + 1] * v.level;
            }
            // Only the ramped frames count; the next turn plays the rest at constant gain.
            n = k;
        }
        i += n;
        v.pos += n;
    }
    return i;
}

size_t Mixer::renderMusic(float* buf, size_t frames) {
    if (!music_.stream) return 0;
    const float target = music_.paused ? 0.0f : musicVolume_;
    // The stream is read until the fade to 0 is over and then left alone, so it resumes from where
    // it stopped.
    if (music_.paused && music_.level == 0.0f) return 0;
    size_t got = music_.stream->read(buf, frames);
    if (got < frames) {
        if (music_.stream->finished()) {
            // The flag is set only if the event was queued, so a full queue means another try in
            // the next block, and the end is reported once.
            if (!music_.endReported)
                music_.endReported = events_.push({MixerEvent::Kind::MusicEnded, 0, music_.stream->generation()});
        } else {
            underruns_.fetch_add(1, std::memory_order_relaxed);
        }
    }
    for (size_t k = 0; k < got; ++k) {
        if (music_.level != target) music_.level = approach(music_.level, target, rampStep_);
        buf[2 * k] *= music_.level;
        buf[2 * k + 1] *= music_.level;
    }
    return got;
}

// Levels are taken before the limiter and add up over all blocks of one mix() call; samples counts
// both channels, so 1024 frames add 2048.
void Mixer::accumulate(const float* buf, size_t frames, float* out, VoiceLevel& level) {
    for (size_t k = 0; k < frames * 2; ++k) out[k] += buf[k];
    if (!levelsEnabled_) return;
    for (size_t k = 0; k < frames * 2; ++k) {
        float a = std::fabs(buf[k]);
        level.peak = std::max(level.peak, a);
        level.sumSquares += double(buf[k]) * buf[k];
    }
    level.samples += frames * 2;
}

void Mixer::mixBlock(float* out, size_t frames) {
    std::fill(out, out + frames * 2, 0.0f);
    for (size_t i = 0; i < voices_.size(); ++i) {
        Voice& v = voices_[i];
        if (v.done) finishVoice(v);  // retry an event that found the queue full
        if (v.id == 0 || v.done) continue;
        // Kept aside because renderVoice() may end the voice and reset its slot, while the id is
        // still needed for the levels and firstMixedId_.
        const unsigned id = v.id;
        const bool first = !v.heard;
        std::fill(voiceBuf_.begin(), voiceBuf_.begin() + frames * 2, 0.0f);
        // The slot may be free again after this (the voice ended).
        size_t n = renderVoice(v, voiceBuf_.data(), frames);
        if (first && n > 0) {
            if (v.id == id) v.heard = true;
            firstMixedId_.store(id, std::memory_order_release);
        }
        levels_[i].id = id;
        accumulate(voiceBuf_.data(), n, out, levels_[i]);
    }
    // The buffer needs no clearing here: only the n frames the stream delivered are added.
    size_t n = renderMusic(voiceBuf_.data(), frames);
    accumulate(voiceBuf_.data(), n, out, levels_[kMaxVoices]);
    limiter_.process(out, frames);
}

void Mixer::mix(float* out, size_t frames) {
    applyCommands();
    if (levelsEnabled_) {
        levels_.fill(VoiceLevel{});
        levels_[kMaxVoices].music = true;
    }
    while (frames > 0) {
        // Larger requests are split to fit the scratch buffer: 2500 frames become blocks of 1024,
        // 1024 and 452.
        size_t n = std::min(frames, kBlockFrames);
        mixBlock(out, n);
        out += n * 2;
        frames -= n;
    }
}

}  // namespace engine
