/*
 * Opens an audio decoder over a file held in memory: open() builds FFmpeg's I/O object, demuxer
 * and codec context in turn, and two callbacks serve the demuxer from the shared bytes and a read
 * position. Each step stores its result in the object at once, so an early return lets the
 * destructor release whatever it holds so far. FFmpeg keeps the object's address for the
 * callbacks, so the object must not move.
 */
#include "engine/audio/FfmpegInput.h"

#include <algorithm>
#include <cstring>

#include "engine/audio/FfmpegLibrary.h"

namespace engine {

namespace {
// Audio containers only: no playlists, no concatenation, no images.
constexpr const char* kAllowedFormats = "ogg,mp3,mov,aac,wav,flac";
constexpr int kIoBufferSize = 16 * 1024;
}  // namespace

std::string ffmpegError(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    ffmpeg().av_strerror(code, buf, sizeof buf);
    return buf;
}

int FfmpegInput::readPacket(void* opaque, uint8_t* buf, int size) {
    auto* self = static_cast<FfmpegInput*>(opaque);
    const auto& data = *self->bytes_;
    // The end has to be reported as AVERROR_EOF, not as 0 bytes. For 20000 bytes and requests of
    // 16384, the calls return 16384, 3616 and then AVERROR_EOF.
    if (self->pos_ >= data.size()) return AVERROR_EOF;
    size_t n = std::min(static_cast<size_t>(size), data.size() - self->pos_);
    std::memcpy(buf, data.data() + self->pos_, n);
    self->pos_ += n;
    return static_cast<int>(n);
}

int64_t FfmpegInput::seek(void* opaque, int64_t offset, int whence) {
    auto* self = static_cast<FfmpegInput*>(opaque);
    const auto size = static_cast<int64_t>(self->bytes_->size());
    int64_t target;
    // AVSEEK_FORCE is a flag mixed into whence, so it is masked off first. AVSEEK_SIZE only asks
    // for the length and leaves the position alone.
    switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE:
            return size;
        case SEEK_SET:
            target = offset;
            break;
        case SEEK_CUR:
            target = static_cast<int64_t>(self->pos_) + offset;
            break;
        case SEEK_END:
            target = size + offset;
            break;
        default:
            return AVERROR(EINVAL);
    }
    // Exactly the end is a valid target: the next readPacket() then reports the end of file.
    if (target < 0 || target > size) return AVERROR(EINVAL);
    self->pos_ = static_cast<size_t>(target);
    return target;
}

std::unique_ptr<FfmpegInput> FfmpegInput::open(std::shared_ptr<const std::vector<uint8_t>> bytes, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return nullptr;
    };
    std::string why;
    if (!FfmpegLibrary::load(&why)) return fail("no decoder (" + why + ")");
    if (!bytes || bytes->empty()) return fail("empty file");

    // Created only after load() succeeded, because the destructor calls through the function table
    // too.
    std::unique_ptr<FfmpegInput> in(new FfmpegInput);
    in->bytes_ = std::move(bytes);
    auto* ioBuf = static_cast<unsigned char*>(ffmpeg().av_malloc(kIoBufferSize));
    if (!ioBuf) return fail("out of memory");
    in->io_ = ffmpeg().avio_alloc_context(ioBuf, kIoBufferSize, 0, in.get(), &FfmpegInput::readPacket, nullptr,
                                          &FfmpegInput::seek);
    if (!in->io_) {
        // No I/O object owns the buffer yet, so the destructor would not find it.
        ffmpeg().av_free(ioBuf);
        return fail("out of memory");
    }
    in->format = ffmpeg().avformat_alloc_context();
    if (!in->format) return fail("out of memory");
    in->format->pb = in->io_;
    in->format->flags |= AVFMT_FLAG_CUSTOM_IO;

    AVDictionary* opts = nullptr;
    ffmpeg().av_dict_set(&opts, "format_whitelist", kAllowedFormats, 0);
    // No file name: the content alone decides the format.
    int rc = ffmpeg().avformat_open_input(&in->format, "", nullptr, &opts);
    // Options that were not used are left in opts, so it is freed on success and failure alike. A
    // failed open also frees the format context and nulls the pointer, which the destructor
    // accepts.
    ffmpeg().av_dict_free(&opts);
    if (rc < 0) return fail("not a sound file (" + ffmpegError(rc) + ")");
    rc = ffmpeg().avformat_find_stream_info(in->format, nullptr);
    if (rc < 0) return fail("unreadable stream (" + ffmpegError(rc) + ")");

    const AVCodec* codec = nullptr;
    in->stream = ffmpeg().av_find_best_stream(in->format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (in->stream < 0 || !codec) return fail("no audio stream");
    in->codec = ffmpeg().avcodec_alloc_context3(codec);
    if (!in->codec) return fail("out of memory");
    rc = ffmpeg().avcodec_parameters_to_context(in->codec, in->format->streams[in->stream]->codecpar);
    if (rc < 0) return fail("bad codec parameters (" + ffmpegError(rc) + ")");
    in->codec->thread_count = 1;  // effects are short; no thread per sound
    rc = ffmpeg().avcodec_open2(in->codec, codec, nullptr);
    if (rc < 0) return fail(std::string("cannot open the ") + codec->name + " decoder (" + ffmpegError(rc) + ")");
    return in;
}

FfmpegInput::~FfmpegInput() {
    ffmpeg().avcodec_free_context(&codec);
    // With custom I/O the context does not own the I/O object.
    ffmpeg().avformat_close_input(&format);
    if (io_) {
        // FFmpeg may have replaced the buffer since open(), so the one io_ holds now is freed.
        // This comes after the format is closed, as the format reads through io_.
        ffmpeg().av_freep(&io_->buffer);
        ffmpeg().avio_context_free(&io_);
    }
}

}  // namespace engine
