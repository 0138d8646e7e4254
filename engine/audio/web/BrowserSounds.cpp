/*
 * Bridges the engine to the page's script, which holds the decoded sounds and hands out integer
 * handles. decodeBrowserSounds() must come first, since it sets the rate that each lookup is
 * checked against; a handle from findBrowserSound() then serves the length and copy calls.
 */
#include "engine/audio/web/BrowserSounds.h"

#include "engine/base/Format.h"

extern "C" {
void ad_web_decode_sounds(const char* folder, int rate);
int ad_web_sounds_pending();
int ad_web_sound_find(int length, uint32_t hash);
int ad_web_sound_frames(int handle);
int ad_web_sound_error(int handle, char* out, int size);
void ad_web_sound_copy(int handle, int from, int count, float* out);
}

namespace engine::web {
namespace {
// Zero until decoding is requested, so a lookup at a real rate before that fails with a reason.
int g_rate = 0;
}

uint32_t fnv1a(const std::vector<uint8_t>& bytes) {
    uint32_t h = 0x811c9dc5u;
    // The product wraps modulo 2^32, which the hash relies on.
    for (uint8_t b : bytes) h = (h ^ b) * 0x01000193u;
    return h;
}

void decodeBrowserSounds(const std::string& folder, int rate) {
    g_rate = rate;
    ad_web_decode_sounds(folder.c_str(), rate);
}

int browserSoundsPending() {
    return ad_web_sounds_pending();
}

int findBrowserSound(const std::vector<uint8_t>& bytes, int rate, std::string& why) {
    if (rate != g_rate) {
        why = format("the page decoded its sounds at %d Hz, the mixer runs at %d Hz", g_rate, rate);
        return 0;
    }
    const int handle = ad_web_sound_find(static_cast<int>(bytes.size()), fnv1a(bytes));
    if (!handle) {
        why = "not a sound the page decoded";
        return 0;
    }
    // Having a handle is not enough: a positive result here marks a refused sound, and the
    // buffer's text becomes the reason.
    char error[256] = {0};
    if (ad_web_sound_error(handle, error, sizeof error) > 0) {
        why = error;
        return 0;
    }
    return handle;
}

size_t browserSoundFrames(int sound) {
    return static_cast<size_t>(ad_web_sound_frames(sound));
}

void copyBrowserSound(int sound, size_t from, size_t count, float* out) {
    ad_web_sound_copy(sound, static_cast<int>(from), static_cast<int>(count), out);
}

}  // namespace engine::web
