// Picture decoding refuses what the game never ships before decoding it,
// and pictures cut short.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/platform/Image.h"

using namespace engine;

namespace {
// A real 3 x 2 PNG with its header's size changed to w x h (the header's
// checksum is then wrong, which the size check must not need to see).
std::vector<uint8_t> pngClaiming(uint32_t w, uint32_t h) {
    Image img;
    img.width = 3;
    img.height = 2;
    img.rgba.assign(3 * 2 * 4, 200);
    std::vector<uint8_t> png = img.encodePng(true);
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<uint8_t>(w >> (24 - 8 * i));
        png[20 + i] = static_cast<uint8_t>(h >> (24 - 8 * i));
    }
    return png;
}
}  // namespace

TEST(PictureDecode, RefusesHugeClaimsAndOtherFormatsBeforeDecoding) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    std::vector<uint8_t> bmp(64, 0);
    std::memcpy(bmp.data(), "BM", 2);
    const Case cases[] = {
        {"60000 x 60000", pngClaiming(60000, 60000), "too large"},
        {"8193 wide", pngClaiming(8193, 1), "too large"},
        {"zero high", pngClaiming(5, 0), "too large"},
        {"a BMP", bmp, "not a PNG"},
        {"eight bytes", std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}, "not a PNG"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Image::decode(c.bytes, &error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
    auto good = Image::decode(pngClaiming(3, 2));
    ASSERT_TRUE(good);
    EXPECT_EQ(good->width, 3);
    EXPECT_EQ(good->rgba.size(), 3u * 2u * 4u);
}

TEST(PictureDecode, RefusesPicturesCutShort) {
    Image img;
    img.width = 3;
    img.height = 2;
    img.rgba.assign(3 * 2 * 4, 200);
    const std::vector<uint8_t> png = img.encodePng(true);
    auto first = [&](size_t n) { return std::vector<uint8_t>(png.begin(), png.begin() + static_cast<long>(n)); };
    // A 6 x 6 picture whose background chunk claims 31238 bytes of an 87-byte
    // file: libpng read it again and again for ever (found by fuzzing).
    const uint8_t kLoopingBackground[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x06, 0x00, 0x00, 0x00, 0x06, 0x08, 0x06, 0x00, 0x00, 0x00, 0xe0, 0xcc, 0xef, 0x48, 0x00, 0x00, 0x7a,
        0x06, 0x62, 0x4b, 0x47, 0x44, 0x00, 0xff, 0x00, 0xff, 0x00, 0xff, 0xa0, 0xbd, 0x95, 0x93, 0x00, 0x00, 0x00,
        0x0c, 0x49, 0x44, 0x41, 0x54, 0x08, 0x99, 0x63, 0x60, 0x8b, 0x8c, 0x00, 0x00, 0x00, 0x96, 0x00, 0x01, 0xe6,
        0x28, 0x3f, 0x3b, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"background chunk past the end", {std::begin(kLoopingBackground), std::end(kLoopingBackground)}},
        {"header chunk only", first(33)},
        {"half", first(png.size() / 2)},
        {"all but the end chunk", first(png.size() - 12)},
        {"one byte short", first(png.size() - 1)},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Image::decode(c.bytes, &error)) << c.name;
        EXPECT_NE(error.find("cut short"), std::string::npos) << c.name << ": " << error;
    }
    EXPECT_TRUE(Image::decode(png));
}
