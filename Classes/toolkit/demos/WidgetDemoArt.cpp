/*
 * Paints rounded rectangles pixel by pixel into RGBA images and hands them out as sprites or as
 * texture-cache keys. Both routes go through roundedTexture, which looks its key up first and
 * paints only on a miss. Sprites share one white texture per size and radius and take their colour
 * from setColor, whereas a named picture has the colour painted in, so each colour is a cache
 * entry of its own.
 */
#include "toolkit/demos/WidgetDemoArt.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Format.h"
#include "engine/render/TextureCache.h"

namespace WidgetDemoArt {
namespace {

// Distance from the rounded rectangle's edge (negative inside).
float roundedDistance(float x, float y, float w, float h, float r) {
    // qx and qy are measured from the centres of the corner circles. In a 100x100 shape with
    // radius 20, the middle gives -30 on both axes and a result of -50; the point (100, 50) gives
    // 20 and -30, hence 0, on the edge.
    float qx = std::fabs(x - w / 2) - (w / 2 - r);
    float qy = std::fabs(y - h / 2) - (h / 2 - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

engine::Texture2D* roundedTexture(int w, int h, int r, engine::Color3B tint = {255, 255, 255}) {
    std::string key =
        engine::format("widget-demo-rounded-%dx%d-%d-%02x%02x%02x.png", w, h, r, int(tint.r), int(tint.g), int(tint.b));
    auto& cache = engine::TextureCache::instance();
    if (engine::Texture2D* t = cache.textureForKey(key)) return t;
    engine::Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<size_t>(w) * h * 4);
    const float rim = std::max(2.0f, r * 0.18f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float d = roundedDistance(x + 0.5f, y + 0.5f, static_cast<float>(w), static_cast<float>(h),
                                      static_cast<float>(r));
            float alpha = std::clamp(0.5f - d, 0.0f, 1.0f);  // one pixel of anti-aliasing
            // A darker rim and a light top half give a friendly, toy-like look.
            float shade = d > -rim ? 0.72f : (y < h * 0.45f ? 1.0f : 0.9f);
            uint8_t* p = &img.rgba[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(tint.r * shade);
            p[1] = static_cast<uint8_t>(tint.g * shade);
            p[2] = static_cast<uint8_t>(tint.b * shade);
            p[3] = static_cast<uint8_t>(255 * alpha);
        }
    return cache.addImage(img, key);
}

}  // namespace

engine::Sprite* roundedRect(float width, float height, float radius, engine::Color3B color) {
    int w = std::max(1, static_cast<int>(width)), h = std::max(1, static_cast<int>(height));
    int r = std::clamp(static_cast<int>(radius), 1, std::min(w, h) / 2);
    engine::Texture2D* tex = roundedTexture(w, h, r);
    engine::Sprite* s = tex ? engine::Sprite::createWithTexture(tex) : engine::Sprite::create();
    s->setColor(color);
    return s;
}

std::string roundedPictureName(int width, int height, int radius, engine::Color3B color) {
    engine::Texture2D* tex = roundedTexture(width, height, radius, color);
    // Must stay the same format as the key in roundedTexture, or the returned name finds no
    // texture.
    return tex ? engine::format("widget-demo-rounded-%dx%d-%d-%02x%02x%02x.png", width, height, radius, int(color.r),
                                int(color.g), int(color.b))
               : std::string();
}

engine::Sprite* disc(float diameter, engine::Color3B color) {
    return roundedRect(diameter, diameter, diameter / 2, color);
}

}  // namespace WidgetDemoArt
