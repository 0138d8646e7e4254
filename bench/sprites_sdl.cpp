// Peer of bench_sprites: the same sprites drawn with SDL2's own renderer,
// SDL_RenderGeometry (one batched draw of all quads), with its GL ES 2
// backend and linear filtering as the engine samples; on the offscreen
// driver, or on X11 when SDL_VIDEODRIVER says so. Each frame is presented;
// headless, where presenting draws nothing, one pixel is read back first.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/SpriteField.h"

namespace {

struct SdlPeer {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    bool ok = false;

    SdlPeer() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");  // unless SDL_VIDEODRIVER names one
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        // No depth buffer, which SDL would ask for and its 2D renderer never
        // uses: the window is what the engine draws into.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        // Shown on a display, as the engine's and the other peers' windows
        // are: the X server then takes each presented frame, as it does theirs.
        window = SDL_CreateWindow("bench", 0, 0, 768, 1024,
                                  (bench::onDisplay() ? 0 : SDL_WINDOW_HIDDEN) | SDL_WINDOW_OPENGL);
        if (!window) return;
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer) return;
        auto px = bench::dotPixels();
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 32, 32);
        SDL_UpdateTexture(texture, nullptr, px.data(), 32 * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        ok = texture != nullptr;
    }
    ~SdlPeer() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

SdlPeer& peer() {
    // Built on the first call and kept until exit, so the runs with different sprite counts share
    // one window and texture.
    static SdlPeer p;
    return p;
}

void BM_SdlRenderGeometry(benchmark::State& state) {
    SdlPeer& p = peer();
    if (!p.ok) return state.SkipWithError(SDL_GetError());
    auto n = static_cast<int>(state.range(0));
    const bool aligned = state.range(1) != 0;
    auto movers = bench::makeMovers(n);
    std::vector<SDL_Vertex> v(static_cast<size_t>(n) * 4);
    std::vector<int> idx(static_cast<size_t>(n) * 6);
    for (int q = 0; q < n; ++q) {
        int b = q * 4;
        int* o = &idx[static_cast<size_t>(q) * 6];
        o[0] = b;
        o[1] = b + 1;
        o[2] = b + 2;
        o[3] = b + 1;
        o[4] = b + 3;
        o[5] = b + 2;
    }
    const SDL_Color c{255, 255, 255, 200};
    const bool readBack = !bench::onDisplay();
    uint8_t px[4];
    for (auto _ : state) {
        bench::step(movers, 1.0f / 60.0f);
        for (int q = 0; q < n; ++q) {
            const bench::Mover& m = movers[static_cast<size_t>(q)];
            float x = bench::place(m.x, aligned) - 16, y = 1024 - bench::place(m.y, aligned) - 16;
            SDL_Vertex* o = &v[static_cast<size_t>(q) * 4];
            o[0] = {{x, y + 32}, c, {0, 1}};
            o[1] = {{x + 32, y + 32}, c, {1, 1}};
            o[2] = {{x, y}, c, {0, 0}};
            o[3] = {{x + 32, y}, c, {1, 0}};
        }
        SDL_SetRenderDrawColor(p.renderer, 20, 30, 60, 255);
        SDL_RenderClear(p.renderer);
        SDL_RenderGeometry(p.renderer, p.texture, v.data(), n * 4, idx.data(), n * 6);
        if (readBack) {
            SDL_Rect one{384, 512, 1, 1};
            SDL_RenderReadPixels(p.renderer, &one, SDL_PIXELFORMAT_ABGR8888, px, 4);
            benchmark::DoNotOptimize(px);
        }
        SDL_RenderPresent(p.renderer);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_SdlRenderGeometry)
    ->ArgsProduct({{1000, 10000, 50000}, {0, 1}})
    ->ArgNames({"sprites", "aligned"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_MAIN();
