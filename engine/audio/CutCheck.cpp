/*
 * Walks the length fields of a sound file held in memory and returns a reason when they do not fit
 * the bytes present. Decoder::open picks the check by demuxer name and keeps the reason as damage
 * text, while the file still opens and plays. Only the framing is looked at, not the audio itself.
 */
#include "engine/audio/CutCheck.h"

#include <cstring>

#include "engine/base/Format.h"

namespace engine {

namespace {
// Built byte by byte, so neither alignment nor the host's byte order matters.
uint32_t le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
}  // namespace

std::string oggCutReason(const std::vector<uint8_t>& bytes) {
    constexpr size_t kHeader = 27;  // up to the segment count
    constexpr uint8_t kEndOfStream = 0x04;
    const size_t size = bytes.size();
    size_t pos = 0;
    bool closed = false;
    while (pos < size) {
        const uint8_t* page = bytes.data() + pos;
        const size_t left = size - pos;
        if (left >= 4 && std::memcmp(page, "OggS", 4) != 0)
            return format("byte %zu is not the start of an Ogg page", pos);
        if (left < kHeader) return "it stops inside an Ogg page header";
        const size_t segments = page[26];
        if (left < kHeader + segments) return "it stops inside an Ogg page header";
        size_t body = 0;
        // The table holds one size per segment: sizes 255 and 10 give a body of 265 and a page of
        // 27 + 2 + 265 = 294 bytes.
        for (size_t i = 0; i < segments; ++i) body += page[kHeader + i];
        const size_t length = kHeader + segments + body;
        if (left < length) return format("it stops inside an Ogg page: %zu of its %zu bytes are there", left, length);
        closed = (page[5] & kEndOfStream) != 0;
        pos += length;
    }
    // Each page overwrites the flag, so only the last one decides; an empty file ends up here too.
    if (!closed) return "its last Ogg page does not close the stream";
    return {};
}

std::string wavCutReason(const std::vector<uint8_t>& bytes) {
    const size_t size = bytes.size();
    // Content that is not RIFF/WAVE gets no verdict.
    if (size < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return {};
    size_t pos = 12;
    while (size - pos >= 8) {
        const uint8_t* chunk = bytes.data() + pos;
        const uint32_t stated = le32(chunk + 4);
        const size_t left = size - pos - 8;
        if (std::memcmp(chunk, "data", 4) == 0) {
            if (stated != 0 && stated != 0xFFFFFFFFu && stated > left)
                return format("its data chunk states %u bytes but %zu are there", stated, left);
            return {};
        }
        if (stated > left) return {};  // an odd chunk before the data: the demuxer decides
        pos += 8 + size_t(stated) + (stated & 1);
    }
    return {};
}

}  // namespace engine
