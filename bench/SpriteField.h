#pragma once
// The sprite benchmarks' workload, shared by the engine and its peers: N
// sprites of 32 x 32 pixels with fixed pseudo-random starts and speeds,
// bouncing inside the 768 x 1024 area. Moving sprites sit at fractional
// positions; aligned ones are put on whole pixels (their corners too, the
// sprite being 32 pixels wide), so each texel covers one pixel.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace bench {

// On a display (SDL_VIDEODRIVER=x11, as bench/sprites_compare.py runs them)
// a frame is presented; otherwise the window is headless, presenting draws
// nothing, and a frame ends by reading one pixel back.
inline bool onDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && std::string_view(driver) == "x11";
}

struct Mover {
    float x, y, vx, vy;
};

inline std::vector<Mover> makeMovers(int n) {
    std::vector<Mover> m(static_cast<size_t>(n));
    uint32_t s = 12345;
    auto rnd = [&] {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / 16777216.0f;
    };
    for (auto& v : m) v = {rnd() * 768.0f, rnd() * 1024.0f, (rnd() - 0.5f) * 400.0f, (rnd() - 0.5f) * 400.0f};
    return m;
}

inline void step(std::vector<Mover>& m, float dt) {
    for (auto& v : m) {
        v.x += v.vx * dt;
        v.y += v.vy * dt;
        if (v.x < 0 || v.x > 768) v.vx = -v.vx;
        if (v.y < 0 || v.y > 1024) v.vy = -v.vy;
    }
}

// Where a sprite's centre is drawn in a frame.
inline float place(float v, bool aligned) {
    return aligned ? std::floor(v) : v;
}

// A soft white dot, straight alpha, RGBA8.
inline std::vector<uint8_t> dotPixels() {
    std::vector<uint8_t> px(32 * 32 * 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            float dx = static_cast<float>(x) - 15.5f, dy = static_cast<float>(y) - 15.5f;
            float a = 1.0f - (dx * dx + dy * dy) / 256.0f;
            uint8_t* p = &px[static_cast<size_t>(y * 32 + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>((a < 0 ? 0 : a) * 255.0f);
        }
    return px;
}

}  // namespace bench
