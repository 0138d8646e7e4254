/*
 * Compares a loaded picture with its listed size and shrinks it in place when it is far too large.
 * The listing comes from PicturePlaceholder, and a name without an entry or an empty image passes
 * through untouched. scaledDown() does the shrinking by averaging blocks of source pixels, and
 * firstTime() keeps the warnings to one per name.
 */
#include "engine/render/PictureFit.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/render/PicturePlaceholder.h"

namespace engine {

// The image must be at least 1 x 1, or the clamps have no valid range. It never enlarges: a side
// asked for beyond the source keeps the source's length.
Image scaledDown(const Image& image, int w, int h) {
    w = std::clamp(w, 1, image.width);
    h = std::clamp(h, 1, image.height);
    Image out;
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    const double sx = static_cast<double>(image.width) / w, sy = static_cast<double>(image.height) / h;
    for (int y = 0; y < h; ++y) {
        // Each output row averages source rows y0 up to but not including y1. From 5 rows to 2 the
        // step is 2.5, giving rows 0-1 and 2-4, with no gap or overlap.
        const int y0 = static_cast<int>(y * sy), y1 = std::max(y0 + 1, static_cast<int>((y + 1) * sy));
        for (int x = 0; x < w; ++x) {
            const int x0 = static_cast<int>(x * sx), x1 = std::max(x0 + 1, static_cast<int>((x + 1) * sx));
            // Colours weighted by their alpha, so that clear pixels (whose
            // colour is meaningless) do not darken the edges.
            double r = 0, g = 0, b = 0, a = 0;
            for (int yy = y0; yy < y1; ++yy) {
                const uint8_t* p = &image.rgba[(static_cast<size_t>(yy) * image.width + x0) * 4];
                for (int xx = x0; xx < x1; ++xx, p += 4) {
                    r += p[0] * p[3];
                    g += p[1] * p[3];
                    b += p[2] * p[3];
                    a += p[3];
                }
            }
            const double n = static_cast<double>(x1 - x0) * (y1 - y0);
            uint8_t* q = &out.rgba[(static_cast<size_t>(y) * w + x) * 4];
            // Colour is divided by the summed alpha, but alpha by the pixel count: one opaque red
            // and one clear pixel give red 255 with alpha 128. A fully clear block has a sum of 0
            // and must not be divided.
            q[0] = a > 0 ? static_cast<uint8_t>(std::lround(r / a)) : 0;
            q[1] = a > 0 ? static_cast<uint8_t>(std::lround(g / a)) : 0;
            q[2] = a > 0 ? static_cast<uint8_t>(std::lround(b / a)) : 0;
            q[3] = static_cast<uint8_t>(std::lround(a / n));
        }
    }
    return out;
}

namespace {
// Said once per picture in a run: a scene visited again loads it again.
bool firstTime(const std::string& name) {
    static std::unordered_set<std::string> said;
    return said.insert(name).second;
}
}  // namespace

PictureFit fitPictureToListing(const std::string& name, Image& image, bool say) {
    auto listed = PicturePlaceholder::expectedSize(name);
    if (!listed || image.empty()) return PictureFit::Unlisted;
    const int lw = static_cast<int>(listed->width), lh = static_cast<int>(listed->height);
    // One side is enough, and the bounds are strict: for a listed width of 100, 201 is too large
    // and 49 too small, while 200 and 50 pass.
    const bool tooLarge = image.width > kFarFactor * lw || image.height > kFarFactor * lh;
    const bool tooSmall = image.width * kFarFactor < lw || image.height * kFarFactor < lh;
    // firstTime() comes last because it records the name; asked earlier, a silent check or a
    // fitting picture would use up the name's only warning.
    say = say && (tooLarge || tooSmall) && firstTime(name);
    if (tooLarge) {
        if (say)
            logWarning("Picture \"%s\" is %d x %d, far larger than its listed %d x %d: scaled down to that", name,
                       image.width, image.height, lw, lh);
        image = scaledDown(image, lw, lh);
        return PictureFit::ScaledDown;
    }
    if (tooSmall) {
        if (say)
            logWarning("Picture \"%s\" is %d x %d, far smaller than its listed %d x %d", name, image.width,
                       image.height, lw, lh);
        return PictureFit::TooSmall;
    }
    return PictureFit::AsListed;
}

}  // namespace engine
