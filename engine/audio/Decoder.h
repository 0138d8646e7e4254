#pragma once
// Decodes a sound file's bytes with FFmpeg into interleaved stereo float
// frames at a chosen rate. On the web the browser's own decoders do it
// (audio/web/BrowserDecoder.cpp): the same calls over sounds the page
// decoded before the game started. The format is found from the content, never the
// file name: the game's raw AAC files are named ".acc", for instance.
//
// For raw AAC (ADTS) and MP3, near-silence at the start and end of the
// sound (below -48 dB, at most 50 ms at each end) is dropped: their
// encoders pad both ends and these containers may not say by how much, so a
// looped ".acc" would otherwise pause at every join. Ogg, MP4 and PCM files
// are exact and kept whole; quiet stretches inside a sound are always kept.
//
// Only audio demuxers are allowed and the bytes come from memory, so a
// broken or hostile file can neither open other files nor the network; bad
// packets are skipped, and too many bad packets in a row end the sound with
// an error instead of spinning.
//
// A file cut short or damaged plays what decodes; damage() then says why it
// looks so: an Ogg or WAV file's framing at open, packets that did not
// decode or a first pass well short of the length the file states at the
// end of that pass.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/SoundData.h"

struct AVFrame;
struct AVPacket;

namespace engine {

class FfmpegInput;
using EncodedBytes = std::shared_ptr<const std::vector<uint8_t>>;

class Decoder {
public:
    // Returns nullptr and sets `error` when the bytes hold no decodable audio.
    static std::unique_ptr<Decoder> open(EncodedBytes bytes, int outRate, std::string* error = nullptr);
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // When looping, the end of the file joins its start without a gap (the
    // resampler's state carries over the join).
    void setLooping(bool loop) { looping_ = loop; }

    // Writes up to maxFrames stereo frames (2 floats each). Returns the
    // number written; 0 only at the end of the sound or after an error.
    size_t read(float* out, size_t maxFrames);

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    // Why the file looks cut short or damaged, once known; "" while it
    // looks whole. Set once, by the thread that reads.
    const std::string& damage() const { return damage_; }
    // "ogg/vorbis", "mp3/mp3float", "mov,mp4,m4a,3gp,3g2,mj2/aac", "aac/aac".
    std::string description() const;
    int outRate() const { return outRate_; }

    // Decodes everything (at most maxSeconds; `truncated` tells whether the
    // sound was longer, `damage` gets damage()).
    static std::optional<SoundData> decodeAll(EncodedBytes bytes, int outRate, double maxSeconds,
                                              std::string* error = nullptr, bool* truncated = nullptr,
                                              std::string* damage = nullptr);

private:
    struct Resampler;
    Decoder(EncodedBytes bytes, int outRate);
    bool produce();
    bool convert(const AVFrame* frame);
    void flushResampler();
    void trimQuiet();
    void checkFirstPass();

    EncodedBytes bytes_;
    int outRate_;
    bool looping_ = false;
    std::unique_ptr<FfmpegInput> input_;
    std::unique_ptr<Resampler> resampler_;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    std::vector<float> pending_;
    size_t pendingPos_ = 0;
    size_t framesThisPass_ = 0;   // decoded in this pass over the file
    size_t emittedThisPass_ = 0;  // handed out after trimming
    bool trimPadding_ = false;
    size_t leadBudget_ = 0;         // leading quiet frames that may still be dropped
    std::vector<float> quietTail_;  // quiet frames held back: the end, or a pause?
    int errorsInRow_ = 0;
    int brokenPackets_ = 0;  // in the first pass
    bool firstPassDone_ = false;
    double statedSeconds_ = 0;  // the length the file states; 0 when only estimated
    std::string damage_;
    int passesThisRead_ = 0;
    bool finished_ = false;
    std::string error_;
    int browserSound_ = 0;  // the web: the page's decoded sound
};

}  // namespace engine
