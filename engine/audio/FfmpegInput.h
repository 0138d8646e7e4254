#pragma once
// Internal to the decoder: an FFmpeg demuxer and audio decoder reading
// encoded bytes from memory.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace engine {

std::string ffmpegError(int code);

class FfmpegInput {
public:
    // Returns nullptr and sets `error` when no audio stream can be decoded.
    static std::unique_ptr<FfmpegInput> open(std::shared_ptr<const std::vector<uint8_t>> bytes, std::string* error);
    ~FfmpegInput();
    FfmpegInput(const FfmpegInput&) = delete;
    FfmpegInput& operator=(const FfmpegInput&) = delete;

    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    int stream = -1;
    bool draining = false;  // the demuxer is done; the decoder is being flushed

private:
    FfmpegInput() = default;
    static int readPacket(void* opaque, uint8_t* buf, int size);
    static int64_t seek(void* opaque, int64_t offset, int whence);

    std::shared_ptr<const std::vector<uint8_t>> bytes_;
    size_t pos_ = 0;
    AVIOContext* io_ = nullptr;
};

}  // namespace engine
