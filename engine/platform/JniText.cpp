/*
 * Converts text by hand between UTF-8 and UTF-16, and tests whether bytes already have the shape
 * modified UTF-8 needs. The three functions share no state, only the continuation-byte test.
 * Neither conversion fails: input that cannot be decoded turns into U+FFFD and the scan goes on.
 */
#include "engine/platform/JniText.h"

#include <cstdint>

namespace engine::jni_text {
namespace {
bool isCont(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
}  // namespace

// Walks from lead byte to lead byte and checks only the shape. The pair C0 80 (modified UTF-8's
// NUL) and surrogates written as three bytes each pass, while a raw zero byte, a cut-off sequence
// or a four-byte form fails. Empty text passes.
bool isModifiedUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c == 0) return false;
        if (c < 0x80) {
            ++i;
        } else if ((c & 0xE0) == 0xC0) {
            if (i + 1 >= s.size() || !isCont(static_cast<unsigned char>(s[i + 1]))) return false;
            i += 2;
        } else if ((c & 0xF0) == 0xE0) {
            if (i + 2 >= s.size() || !isCont(static_cast<unsigned char>(s[i + 1])) ||
                !isCont(static_cast<unsigned char>(s[i + 2])))
                return false;
            i += 3;
        } else {
            return false;  // four-byte forms and stray bytes
        }
    }
    return true;
}

std::u16string utf8ToUtf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // These defaults stand for a bad sequence: one U+FFFD, then on by a single byte, so no
        // valid byte after it is swallowed. A cut-off E2 82 thus gives two U+FFFD.
        uint32_t cp = 0xFFFD;
        size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else {
            size_t need = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
            bool ok = need > 0 && i + need <= s.size();
            for (size_t k = 1; ok && k < need; ++k) ok = isCont(static_cast<unsigned char>(s[i + k]));
            if (ok) {
                cp = need == 2 ? (c & 0x1F) : need == 3 ? (c & 0x0F) : (c & 0x07);
                for (size_t k = 1; k < need; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
                len = need;
                if (cp > 0x10FFFF) cp = 0xFFFD;
            }
        }
        i += len;
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600: the top ten bits (0x3D) give D83D and the low ten (0x200)
            // give DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        uint32_t cp = s[i];
        // Joins a pair and steps over its second half: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
        // U+1F600, written below as F0 9F 98 80.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp < 0xE000) {
            cp = 0xFFFD;  // lone surrogate
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace engine::jni_text
