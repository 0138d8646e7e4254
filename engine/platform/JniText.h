#pragma once
// Text conversions between the game's UTF-8 and what the VM takes: modified
// UTF-8 (no NUL bytes, characters beyond the BMP as surrogate pairs) and
// UTF-16. Broken UTF-8 becomes U+FFFD rather than reaching the VM.
#include <string>
#include <string_view>

namespace engine::jni_text {

bool isModifiedUtf8(std::string_view s);
std::u16string utf8ToUtf16(std::string_view s);
std::string utf16ToUtf8(std::u16string_view s);

}  // namespace engine::jni_text
