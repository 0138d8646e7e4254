#include "engine/audio/Decoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/CutCheck.h"
#include "engine/audio/FfmpegInput.h"
#include "engine/audio/FfmpegLibrary.h"
#include "engine/base/Format.h"

namespace engine {

namespace {
// Consecutive undecodable packets before a file is given up as broken.
constexpr int kMaxErrorsInRow = 64;
// Encoder padding at either end is quieter than this (-48 dB) ...
constexpr float kQuietLevel = 1.0f / 256.0f;
// ... and shorter than this (AAC priming is 1024 to 2112 source frames).
constexpr double kMaxTrimSeconds = 0.05;
// Passes over a looping file within one read(); real loops need one or two.
constexpr int kMaxPassesPerRead = 32;
// A first pass shorter than the file states by more than both of these is
// cut short; encoder delay and padding account for a few tens of ms.
constexpr double kMissingSeconds = 0.1;
constexpr double kMissingFraction = 0.1;

// The length the container states in its header or index; 0 when FFmpeg
// only estimates it from the bit rate and the file size (which shrink
// together when a file is cut).
double statedSeconds(const AVFormatContext* format, const AVStream* stream) {
    if (format->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE) return 0;
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        return static_cast<double>(stream->duration) * av_q2d(stream->time_base);
    if (format->duration != AV_NOPTS_VALUE && format->duration > 0)
        return static_cast<double>(format->duration) / AV_TIME_BASE;
    return 0;
}
}  // namespace

// Converts decoded frames of any layout, format and rate to stereo float
// at the output rate. Rebuilt only when the input parameters change.
struct Decoder::Resampler {
    SwrContext* swr = nullptr;
    AVChannelLayout inLayout{};
    int inRate = 0;
    int inFormat = -1;

    ~Resampler() {
        ffmpeg().swr_free(&swr);
        ffmpeg().av_channel_layout_uninit(&inLayout);
    }
    bool matches(const AVChannelLayout& layout, int rate, int format) const {
        return swr && rate == inRate && format == inFormat &&
               ffmpeg().av_channel_layout_compare(&layout, &inLayout) == 0;
    }
    bool setup(const AVChannelLayout& layoutIn, int rate, int format, int outRate, std::string* error) {
        ffmpeg().swr_free(&swr);
        ffmpeg().av_channel_layout_uninit(&inLayout);
        AVChannelLayout layout{};
        if (layoutIn.order == AV_CHANNEL_ORDER_UNSPEC || layoutIn.nb_channels <= 0)
            ffmpeg().av_channel_layout_default(&layout, std::max(1, layoutIn.nb_channels));
        else
            ffmpeg().av_channel_layout_copy(&layout, &layoutIn);
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        int rc = ffmpeg().swr_alloc_set_opts2(&swr, &stereo, AV_SAMPLE_FMT_FLT, outRate, &layout,
                                              static_cast<AVSampleFormat>(format), rate, 0, nullptr);
        if (rc >= 0 && layout.nb_channels == 1) {
            // A mono effect plays at full level on both sides rather than
            // the -3 dB of a centre channel.
            const double matrix[2] = {1.0, 1.0};
            rc = ffmpeg().swr_set_matrix(swr, matrix, 1);
        }
        if (rc >= 0) rc = ffmpeg().swr_init(swr);
        if (rc < 0) {
            if (error) *error = "cannot convert the sound (" + ffmpegError(rc) + ")";
            ffmpeg().av_channel_layout_uninit(&layout);
            ffmpeg().swr_free(&swr);
            return false;
        }
        inLayout = layout;
        inRate = rate;
        inFormat = format;
        return true;
    }
};

Decoder::Decoder(EncodedBytes bytes, int outRate)
    : bytes_(std::move(bytes)),
      outRate_(outRate),
      resampler_(std::make_unique<Resampler>()),
      leadBudget_(static_cast<size_t>(kMaxTrimSeconds * outRate)) {
    frame_ = ffmpeg().av_frame_alloc();
    packet_ = ffmpeg().av_packet_alloc();
}

Decoder::~Decoder() {
    ffmpeg().av_frame_free(&frame_);
    ffmpeg().av_packet_free(&packet_);
}

std::unique_ptr<Decoder> Decoder::open(EncodedBytes bytes, int outRate, std::string* error) {
    auto input = FfmpegInput::open(bytes, error);
    if (!input) return nullptr;
    std::unique_ptr<Decoder> d(new Decoder(std::move(bytes), outRate));
    if (!d->frame_ || !d->packet_) {
        if (error) *error = "out of memory";
        return nullptr;
    }
    // Formats that may carry unsignalled encoder padding.
    const std::string demuxer = input->format->iformat->name;
    d->trimPadding_ = demuxer == "aac" || demuxer == "mp3";
    if (!d->trimPadding_) d->leadBudget_ = 0;
    d->statedSeconds_ = statedSeconds(input->format, input->format->streams[input->stream]);
    if (demuxer == "ogg") d->damage_ = oggCutReason(*d->bytes_);
    if (demuxer == "wav") d->damage_ = wavCutReason(*d->bytes_);
    d->input_ = std::move(input);
    return d;
}

std::string Decoder::description() const {
    if (!input_) return {};
    return std::string(input_->format->iformat->name) + "/" + input_->codec->codec->name;
}

size_t Decoder::read(float* out, size_t maxFrames) {
    size_t written = 0;
    passesThisRead_ = 0;
    while (written < maxFrames) {
        if (pendingPos_ < pending_.size()) {
            size_t n = std::min(maxFrames - written, (pending_.size() - pendingPos_) / 2);
            std::memcpy(out + written * 2, pending_.data() + pendingPos_, n * 2 * sizeof(float));
            pendingPos_ += n * 2;
            written += n;
            continue;
        }
        if (!produce()) break;
    }
    return written;
}

bool Decoder::convert(const AVFrame* frame) {
    if (frame->nb_samples <= 0) return true;
    if (!resampler_->matches(frame->ch_layout, frame->sample_rate, frame->format) &&
        !resampler_->setup(frame->ch_layout, frame->sample_rate, frame->format, outRate_, &error_))
        return false;
    int cap = ffmpeg().swr_get_out_samples(resampler_->swr, frame->nb_samples);
    if (cap <= 0) return true;
    pending_.resize(static_cast<size_t>(cap) * 2);
    auto* dst = reinterpret_cast<uint8_t*>(pending_.data());
    int got = ffmpeg().swr_convert(resampler_->swr, &dst, cap, const_cast<const uint8_t**>(frame->extended_data),
                                   frame->nb_samples);
    if (got < 0) {
        error_ = "cannot convert the sound (" + ffmpegError(got) + ")";
        return false;
    }
    pending_.resize(static_cast<size_t>(got) * 2);
    return true;
}

void Decoder::flushResampler() {
    pending_.clear();
    pendingPos_ = 0;
    if (!resampler_->swr) return;
    int cap = static_cast<int>(ffmpeg().swr_get_delay(resampler_->swr, outRate_)) + 64;
    pending_.resize(static_cast<size_t>(cap) * 2);
    auto* dst = reinterpret_cast<uint8_t*>(pending_.data());
    int got = ffmpeg().swr_convert(resampler_->swr, &dst, cap, nullptr, 0);
    pending_.resize(static_cast<size_t>(std::max(got, 0)) * 2);
}

// Drops quiet frames at the start of a pass and holds back a quiet run at
// the end of what was decoded so far, until louder sound shows it was a
// pause rather than the end.
void Decoder::trimQuiet() {
    if (!trimPadding_) return;
    const size_t cap = static_cast<size_t>(kMaxTrimSeconds * outRate_);
    auto loud = [this](size_t f) {
        return std::fabs(pending_[2 * f]) >= kQuietLevel || std::fabs(pending_[2 * f + 1]) >= kQuietLevel;
    };
    size_t frames = pending_.size() / 2;
    if (leadBudget_ > 0) {
        size_t k = 0;
        while (k < frames && k < leadBudget_ && !loud(k)) ++k;
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(2 * k));
        frames -= k;
        leadBudget_ = (frames == 0) ? leadBudget_ - k : 0;
        if (frames == 0) return;
    }
    size_t last = frames;
    while (last > 0 && !loud(last - 1)) --last;
    if (last == 0) {
        quietTail_.insert(quietTail_.end(), pending_.begin(), pending_.end());
        pending_.clear();
        if (quietTail_.size() / 2 > cap) pending_.swap(quietTail_);  // a real silence: play it
        return;
    }
    std::vector<float> tail(pending_.begin() + static_cast<std::ptrdiff_t>(2 * last), pending_.end());
    pending_.resize(2 * last);
    pending_.insert(pending_.begin(), quietTail_.begin(), quietTail_.end());
    if (tail.size() / 2 > cap) {
        auto keepFrom = tail.end() - static_cast<std::ptrdiff_t>(2 * cap);
        pending_.insert(pending_.end(), tail.begin(), keepFrom);
        tail.erase(tail.begin(), keepFrom);
    }
    quietTail_.swap(tail);
}

// Decodes until some converted frames are pending. Returns false at the
// end of the sound or on a fatal error.
bool Decoder::produce() {
    pending_.clear();
    pendingPos_ = 0;
    while (!finished_ && input_) {
        int rc = ffmpeg().avcodec_receive_frame(input_->codec, frame_);
        if (rc == 0) {
            bool ok = convert(frame_);
            ffmpeg().av_frame_unref(frame_);
            if (!ok) break;
            errorsInRow_ = 0;
            framesThisPass_ += pending_.size() / 2;
            trimQuiet();
            emittedThisPass_ += pending_.size() / 2;
            if (!pending_.empty()) return true;
            continue;
        }
        if (rc == AVERROR(EAGAIN)) {
            rc = ffmpeg().av_read_frame(input_->format, packet_);
            if (rc < 0) {
                // End of the data (or unreadable rest): drain the decoder.
                ffmpeg().avcodec_send_packet(input_->codec, nullptr);
                input_->draining = true;
                continue;
            }
            if (packet_->stream_index == input_->stream) {
                rc = ffmpeg().avcodec_send_packet(input_->codec, packet_);
                if (rc < 0 && rc != AVERROR(EAGAIN)) {
                    ++brokenPackets_;
                    if (++errorsInRow_ > kMaxErrorsInRow) error_ = "too many broken packets (" + ffmpegError(rc) + ")";
                }
            }
            ffmpeg().av_packet_unref(packet_);
            if (!error_.empty()) break;
            continue;
        }
        if (rc == AVERROR_EOF) {
            checkFirstPass();
            // The quiet end is padding, unless the whole sound is quiet.
            std::vector<float> held;
            held.swap(quietTail_);
            const bool allQuiet = emittedThisPass_ == 0;
            const bool gaveSound = !allQuiet || !held.empty();
            if (looping_ && gaveSound && passesThisRead_ < kMaxPassesPerRead) {
                // Back to the start with a fresh demuxer; the resampler
                // keeps its state so the join has no gap.
                ++passesThisRead_;
                framesThisPass_ = emittedThisPass_ = 0;
                leadBudget_ = trimPadding_ ? static_cast<size_t>(kMaxTrimSeconds * outRate_) : 0;
                input_ = FfmpegInput::open(bytes_, &error_);
                if (allQuiet) {
                    pending_.swap(held);
                    return true;
                }
                continue;
            }
            // A pass of a few frames (a broken file, mostly) would have us
            // reopen the file thousands of times for one buffer.
            if (looping_ && gaveSound) error_ = "too short to loop";
            finished_ = true;
            flushResampler();
            if (allQuiet)
                pending_.insert(pending_.begin(), held.begin(), held.end());
            else
                trimQuiet();
            quietTail_.clear();
            return !pending_.empty();
        }
        // A decoder error that is not about one packet.
        ++brokenPackets_;
        if (++errorsInRow_ > kMaxErrorsInRow) {
            error_ = "cannot decode (" + ffmpegError(rc) + ")";
            break;
        }
    }
    finished_ = true;
    return false;
}

void Decoder::checkFirstPass() {
    if (firstPassDone_) return;
    firstPassDone_ = true;
    if (!damage_.empty()) return;
    const double decoded = static_cast<double>(framesThisPass_) / outRate_;
    if (brokenPackets_ > 0)
        damage_ = format("%d of its packets do not decode", brokenPackets_);
    else if (statedSeconds_ - decoded > kMissingSeconds && statedSeconds_ - decoded > kMissingFraction * statedSeconds_)
        damage_ = format("it ends at %.2f s of the %.2f s it states", decoded, statedSeconds_);
}

std::optional<SoundData> Decoder::decodeAll(EncodedBytes bytes, int outRate, double maxSeconds, std::string* error,
                                            bool* truncated, std::string* damage) {
    auto d = open(std::move(bytes), outRate, error);
    if (!d) return std::nullopt;
    SoundData data;
    data.sampleRate = outRate;
    const size_t maxFrames = static_cast<size_t>(std::max(0.0, maxSeconds) * outRate);
    constexpr size_t kChunk = 4096;
    if (truncated) *truncated = false;
    for (;;) {
        size_t have = data.frames();
        if (have >= maxFrames) {
            float probe[2];
            if (truncated) *truncated = d->read(probe, 1) > 0;
            break;
        }
        size_t want = std::min(kChunk, maxFrames - have);
        data.samples.resize((have + want) * 2);
        size_t got = d->read(data.samples.data() + have * 2, want);
        data.samples.resize((have + got) * 2);
        if (got == 0) break;
    }
    if (d->failed() && data.frames() == 0) {
        if (error) *error = d->error();
        return std::nullopt;
    }
    if (data.frames() == 0) {
        if (error) *error = "no sound in the file";
        return std::nullopt;
    }
    // Broken after some sound: what decoded plays.
    if (damage) *damage = d->failed() && d->damage().empty() ? d->error() : d->damage();
    data.samples.shrink_to_fit();
    data.prepareLoopJoin();
    return data;
}

}  // namespace engine
