#pragma once
// The sounds the browser decoded for the web build (web-library.js):
// every sound file of the resource folder, decoded once before the game
// starts, at the mixer's rate, stereo. A sound is found by its file's
// bytes (their length and FNV-1a hash), so the engine reads the file as it
// does on every platform and the decoder asks for what the page made of it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::web {

// Starts decoding every sound file in `folder` at `rate`.
void decodeBrowserSounds(const std::string& folder, int rate);
// How many are still being decoded.
int browserSoundsPending();

// The sound decoded from these bytes: a handle (never 0), or 0 with `why`
// set (not decoded, or refused by the browser).
int findBrowserSound(const std::vector<uint8_t>& bytes, int rate, std::string& why);
size_t browserSoundFrames(int sound);
// Copies `count` stereo frames from frame `from` to `out` (2 floats each).
void copyBrowserSound(int sound, size_t from, size_t count, float* out);

uint32_t fnv1a(const std::vector<uint8_t>& bytes);

}  // namespace engine::web
