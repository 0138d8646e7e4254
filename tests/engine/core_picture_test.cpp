// Picture decoding refuses what the game never ships before decoding it.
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
