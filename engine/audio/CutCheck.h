#pragma once
// Checks of a sound file's own framing that the demuxers pass over
// quietly: an Ogg or WAV file cut short still opens and plays its start,
// and nothing else would say it was cut. Each returns why the file looks
// cut short, or "" when its framing is whole.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Ogg pages follow each other to the last byte, and the last one closes
// the stream.
std::string oggCutReason(const std::vector<uint8_t>& bytes);

// The data chunk holds the bytes its header states (a writer that did not
// know the length, stating 0 or 0xFFFFFFFF, is taken at its word).
std::string wavCutReason(const std::vector<uint8_t>& bytes);

}  // namespace engine
