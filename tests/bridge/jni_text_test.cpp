// Text conversions between the game's UTF-8 and the VM's encodings.
#include <gtest/gtest.h>

#include "engine/platform/JniText.h"

using namespace engine::jni_text;

TEST(JniText, ModifiedUtf8IsRecognised) {
    struct Case {
        std::string text;
        bool modified;
    };
    const Case cases[] = {
        {"plain", true},
        {"", true},
        {"\xC3\xA4", true},               // two bytes
        {"\xE2\x82\xAC", true},           // three bytes
        {"\xC0\x80", true},               // the modified form of NUL
        {std::string("a\0b", 3), false},  // a real NUL byte
        {"\xF0\x9F\x98\x80", false},      // four bytes
        {"\xC3", false},                  // cut
        {"\x80", false},                  // stray continuation byte
        {"\xE2\x82", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isModifiedUtf8(c.text), c.modified) << c.text;
}

TEST(JniText, Utf8RoundTripsThroughUtf16) {
    const std::string texts[] = {"Image_Save.png", "Z\xC3\xA4hne \xE2\x82\xAC", "\xF0\x9F\xA6\x9B hippo",
                                 std::string("a\0b", 3)};
    for (const std::string& t : texts) EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(t)), t);
    EXPECT_EQ(utf8ToUtf16("\xF0\x9F\x98\x80"), (std::u16string{0xD83D, 0xDE00}));
}

TEST(JniText, BrokenInputBecomesReplacementCharacters) {
    EXPECT_EQ(utf8ToUtf16("a\xC3"), (std::u16string{u'a', 0xFFFD}));
    EXPECT_EQ(utf8ToUtf16("\xFF\xFE"), (std::u16string{0xFFFD, 0xFFFD}));
    EXPECT_EQ(utf16ToUtf8(std::u16string{0xD800, u'x'}), "\xEF\xBF\xBDx");  // lone surrogate
}
