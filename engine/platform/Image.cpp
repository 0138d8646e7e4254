#include "engine/platform/Image.h"

#include <png.h>

#include <cstring>

#include "engine/base/Format.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// The game's pictures are PNG files. Their header gives the size, which is
// checked before the decoder allocates for it: a broken or hostile file can
// claim 60000 x 60000 pixels in a few bytes. The chunks must reach the end
// chunk within the bytes.
std::string refusePicture(std::span<const uint8_t> bytes, uint64_t largestPixels) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0) return "not a PNG picture";
    auto be32 = [&](size_t at) {
        return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
               uint32_t{bytes[at + 3]};
    };
    if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return "not a PNG picture (no header chunk)";
    uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0 || w > Image::kLargestSide || h > Image::kLargestSide) return "picture too large";
    if (uint64_t{w} * h > largestPixels)
        return format("a picture of %u x %u pixels, more than the %llu a texture may take", w, h,
                      static_cast<unsigned long long>(largestPixels));
    // Every chunk lies within the bytes, up to the end chunk: a cut file is
    // refused with its reason before the decoder sees it.
    size_t at = 8;
    for (;;) {
        if (bytes.size() - at < 12) return "picture cut short (no end chunk)";
        const uint32_t length = be32(at);
        if (length > bytes.size() - at - 12) return "picture cut short (a chunk runs past the end)";
        if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) return {};
        at += 12 + size_t{length};
    }
}

}  // namespace

std::optional<Image> Image::decode(std::span<const uint8_t> bytes, std::string* error, uint64_t largestPixels) {
    if (std::string why = refusePicture(bytes, largestPixels); !why.empty()) {
        if (error) *error = why;
        return std::nullopt;
    }
    // libpng's simplified reader converts every PNG kind (palette, grey,
    // 16 bits, with or without alpha) to RGBA8 straight into our buffer.
    // Both calls free libpng's state when they fail; finish_read also when
    // it succeeds.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        if (error) *error = png.message;
        return std::nullopt;
    }
    // A 16-bit picture without colour-space chunks is sRGB like the rest,
    // not linear light.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    png.format = PNG_FORMAT_RGBA;
    Image img;
    img.width = static_cast<int>(png.width);
    img.height = static_cast<int>(png.height);
    img.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, img.rgba.data(), 0, nullptr)) {
        if (error) *error = png.message;
        return std::nullopt;
    }
    return img;
}

std::optional<Image> Image::load(const std::string& nameOrPath, std::string* error) {
    using Status = FileUtils::ReadStatus;
    std::string bytes, why;
    const Status status = FileUtils::instance().readAssetOrFile(nameOrPath, FileUtils::AssetKind::Picture, bytes, why);
    if (status != Status::Read) {
        if (error) *error = status == Status::Absent ? std::string("file not found") : why;
        return std::nullopt;
    }
    return decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, error);
}

std::vector<uint8_t> Image::encodePng(bool withAlpha) const {
    std::vector<uint8_t> out;
    if (empty()) return out;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb;
    const uint8_t* pixels = rgba.data();
    if (!withAlpha) {
        rgb.resize(static_cast<size_t>(width) * height * 3);
        for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i)
            std::memcpy(&rgb[i * 3], &rgba[i * 4], 3);
        pixels = rgb.data();
    }
    // Asked once for the size, then written into memory, so that the file
    // itself is written in one atomic step.
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(png, size, 0, pixels, 0, nullptr)) return out;
    out.resize(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, pixels, 0, nullptr)) return {};
    out.resize(size);
    return out;
}

bool Image::savePng(const std::string& path, bool withAlpha, std::string* error) const {
    auto bytes = encodePng(withAlpha);
    if (bytes.empty()) {
        if (error) *error = "cannot encode PNG";
        return false;
    }
    return FileUtils::writeFileAtomically(path, bytes, error);
}

}  // namespace engine
