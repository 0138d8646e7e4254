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

    // A PNG picture from memory / a resource name; anything else, or a
    // picture wider or taller than kLargestSide, is refused with `error`.
    static std::optional<Image> decode(std::span<const uint8_t> bytes, std::string* error = nullptr);
    static std::optional<Image> load(const std::string& nameOrPath, std::string* error = nullptr);
    // Encodes as PNG, RGBA or RGB (alpha dropped), and writes atomically.
    bool savePng(const std::string& path, bool withAlpha, std::string* error = nullptr) const;
    std::vector<uint8_t> encodePng(bool withAlpha) const;
};

}  // namespace engine
