#include "engine/render/PicturePlaceholder.h"

#include <sstream>
#include <unordered_map>

#include "engine/base/Format.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr int kLargestSide = 4096;  // no picture of the game is larger
constexpr int kFrame = 6;           // the frame's width in pixels

struct SizeTable {
    std::string root;
    std::unordered_map<std::string, Size> sizes;
};

// The reference is to one shared table that is refilled when the root changes, so it should not be
// kept across calls.
const SizeTable& table() {
    static SizeTable t;
    const std::string& root = FileUtils::instance().resourceRoot();
    if (t.root == root && !t.root.empty()) return t;
    // Set before the read, so a missing or unreadable list is remembered as an empty table and not
    // tried again for the same non-empty root.
    t.root = root;
    t.sizes.clear();
    std::string text, why;
    if (FileUtils::instance().readAsset(PicturePlaceholder::kSizesFile, FileUtils::AssetKind::Table, text, why) !=
        FileUtils::ReadStatus::Read)
        return t;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // "hero.png", a tab and "64 32" give 64 x 32. Lines without a tab, or with a side outside
        // 1 to kLargestSide, are skipped; for a repeated name the last valid line wins.
        auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        std::istringstream dims(line.substr(tab + 1));
        int w = 0, h = 0;
        if (!(dims >> w >> h) || w < 1 || h < 1 || w > kLargestSide || h > kLargestSide) continue;
        t.sizes[line.substr(0, tab)] = Size(static_cast<float>(w), static_cast<float>(h));
    }
    return t;
}

// Pale yellow with a bright orange frame: plainly a stand-in, friendly to
// look at, and readable on a dark or a light background.
Image placeholderImage(int w, int h) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    // A quarter of the shorter side, held between 1 and kFrame: 100 x 40 gets 6 pixels, 12 x 12
    // gets 3, and 1 x 1 is all frame.
    const int frame = std::min(kFrame, std::max(1, std::min(w, h) / 4));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool edge = x < frame || y < frame || x >= w - frame || y >= h - frame;
            uint8_t* p = &img.rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
            const uint8_t fill[4] = {255, 240, 170, 210};
            const uint8_t line[4] = {245, 130, 30, 255};
            const uint8_t* c = edge ? line : fill;
            p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = c[3];
        }
    }
    return img;
}

}  // namespace

std::optional<Size> PicturePlaceholder::expectedSize(const std::string& name) {
    const SizeTable& t = table();
    auto it = t.sizes.find(name);
    if (it == t.sizes.end()) return std::nullopt;
    return it->second;
}

Texture2D* PicturePlaceholder::textureFor(const std::string& name) {
    auto size = expectedSize(name);
    if (!size) return nullptr;
    int w = static_cast<int>(size->width), h = static_cast<int>(size->height);
    auto& cache = TextureCache::instance();
    // The key holds only the size, so two missing pictures of 64 x 32 share one texture.
    std::string key = format("#placeholder %dx%d", w, h);
    if (Texture2D* t = cache.textureForKey(key)) return t;
    return cache.addImage(placeholderImage(w, h), key);
}

}  // namespace engine
