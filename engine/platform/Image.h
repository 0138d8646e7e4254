#pragma once
// Decoded pictures: straight-alpha RGBA8, top row first.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }

    static constexpr uint32_t kLargestSide = 8192;  // beyond what phones' GL can hold
    // The most pixels a picture may have: 16 MB of texture (2048 x 2048),
    // five times the game's largest picture (768 x 1024). A larger one is
    // refused from its header, before anything is decoded: a 261 KB file
    // can claim 8192 x 8192 pixels, 256 MB of memory.
    static constexpr uint64_t kLargestPixels = 2048u * 2048u;

    // A PNG picture from memory / a resource name; anything else, or a
    // picture wider or taller than kLargestSide or of more pixels than
    // `largestPixels`, is refused with `error`.
    static std::optional<Image> decode(std::span<const uint8_t> bytes, std::string* error = nullptr,
                                       uint64_t largestPixels = kLargestPixels);
    // A resource name is read as an asset (FileUtils::readAsset: inside the
    // resource folder, a regular file, at most the picture limit); an
    // absolute path (a file the engine or a test wrote) as a regular file
    // of at most the same size.
    static std::optional<Image> load(const std::string& nameOrPath, std::string* error = nullptr);
    // Encodes as PNG, RGBA or RGB (alpha dropped), and writes atomically.
    bool savePng(const std::string& path, bool withAlpha, std::string* error = nullptr) const;
    std::vector<uint8_t> encodePng(bool withAlpha) const;
};

}  // namespace engine
