// Sprite throughput of the engine on Mesa llvmpipe: N alpha-blended
// 32-pixel sprites of one texture, moving at fractional positions or put on
// whole pixels (the second argument, 1 = aligned). Every frame ends so that
// its drawing is done inside it: presented on a display, or, headless,
// where presenting draws nothing, with one pixel read back.
//
//   BM_EnginePrepare   the engine's CPU cost to prepare a frame (move the
//                      sprites, visit the scene, build and batch the quads)
//                      with a renderer that copies quads as the GLES2 one
//                      does but calls no GL: us_per_sprite.
//   BM_EngineFrame     whole frames on GL: fps, draw calls per frame and
//                      the draw calls sampled nearest (pixel-exact).
//   BM_EngineFrameAlwaysLinear   aligned sprites with nearest sampling of
//                      pixel-exact batches turned off: what it saves.
//   BM_EngineFrameSubmitAtEnd    moving sprites handed to the driver only
//                      when the frame ends, not every few thousand quads:
//                      what handing them over early saves.
//   BM_FillRate        full-screen alpha-blended quads: the blending limit.
//
// The window is headless (SDL's offscreen driver) unless SDL_VIDEODRIVER
// is x11, as bench/sprites_compare.py runs it next to its peers
// (bench_sprites_sdl, bench_sprites_sfml, bench/love), which draw the
// same workload and end their frames the same way.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "bench/SpriteField.h"
#include "engine/director/Director.h"
#include "engine/platform/desktop/SdlWindow.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gles2/GLES2Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// Copies quads into a preallocated array as the GLES2 renderer does and
// stops there: what is left is the engine's own CPU work.
class CopyRenderer : public Renderer {
public:
    CopyRenderer() : batch_(GLES2Renderer::kMaxBatchQuads) {}
    void setViewport(Size, Size) override {}
    void beginFrame(Color4F) override { ++stats_.frames; }
    void endFrame() override { flush(); }
    void drawQuads(Texture2D* t, BlendFunc b, std::span<const Quad> q) override {
        if (n_ && (t != tex_ || !(b == blend_))) flush();
        tex_ = t;
        blend_ = b;
        stats_.quads += static_cast<int>(q.size());
        while (!q.empty()) {
            size_t k = std::min(q.size(), batch_.size() - n_);
            std::memcpy(&batch_[n_], q.data(), k * sizeof(Quad));
            n_ += k;
            q = q.subspan(k);
            if (n_ == batch_.size()) flush();
        }
    }
    void drawMesh(Texture2D*, BlendFunc, std::span<const Vertex3>, std::span<const uint16_t>, bool) override {}
    void flush() override {
        if (n_) ++stats_.drawCalls;
        benchmark::DoNotOptimize(batch_.data());
        n_ = 0;
    }
    void setColorMask(bool, bool, bool, bool) override {}
    void pushScissor(const Rect&) override {}
    void popScissor() override {}
    uint32_t createTexture(int, int, const uint8_t*) override { return 1; }
    void updateTexture(uint32_t, int, int, const uint8_t*) override {}
    void deleteTexture(uint32_t) override {}
    void bindRenderTarget(RenderTarget*) override {}
    RenderTarget* boundRenderTarget() const override { return nullptr; }
    bool readPixels(int, int, int, int, uint8_t*) override { return true; }

private:
    std::vector<Quad> batch_;
    size_t n_ = 0;
    Texture2D* tex_ = nullptr;
    BlendFunc blend_{};
};

SdlWindow* window() {
    static std::unique_ptr<SdlWindow> w;
    if (!w) {
        w = std::make_unique<SdlWindow>();
        std::string error;
        if (!w->open(768, 1024, !bench::onDisplay(), &error)) {
            fprintf(stderr, "no headless GL window: %s\n", error.c_str());
            w.reset();
            return nullptr;
        }
        w->renderer()->setRenderEveryFrame(true);
        SDL_GL_SetSwapInterval(0);  // as fast as it draws, like the peers
    }
    return w.get();
}

struct Field {
    Scene* scene = nullptr;
    std::vector<Sprite*> sprites;
    std::vector<bench::Mover> movers;

    explicit Field(int n) : movers(bench::makeMovers(n)) {
        Image img;
        img.width = img.height = 32;
        img.rgba = bench::dotPixels();
        Texture2D* tex = TextureCache::instance().addImage(img, "bench_dot");
        scene = Scene::create();  // over the frame's clear, as the peers draw
        for (int i = 0; i < n; ++i) {
            Sprite* s = Sprite::createWithTexture(tex);
            s->setOpacity(200);
            scene->addChild(s);
            sprites.push_back(s);
        }
        Director::instance().runWithScene(scene);
        Director::instance().mainLoop(0);
    }
    ~Field() {
        Director::instance().reset();
        TextureCache::instance().removeAllTextures();
    }
    void move(bool aligned = false) {
        bench::step(movers, 1.0f / 60.0f);
        for (size_t i = 0; i < sprites.size(); ++i)
            sprites[i]->setPosition(bench::place(movers[i].x, aligned), bench::place(movers[i].y, aligned));
    }
};

void BM_EnginePrepare(benchmark::State& state) {
    Director::instance().setRenderer(std::make_unique<CopyRenderer>());
    auto n = static_cast<int>(state.range(0));
    {
        Field field(n);
        Renderer& r = Director::instance().renderer();
        double us = 0;
        for (auto _ : state) {
            auto t0 = std::chrono::steady_clock::now();
            field.move();
            Director::instance().drawScene();
            us += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        }
        state.counters["us_per_sprite"] = us / (static_cast<double>(state.iterations()) * n);
        state.counters["draw_calls"] = static_cast<double>(r.stats().drawCalls) / static_cast<double>(r.stats().frames);
    }
    Director::instance().setRenderer(nullptr);
}

struct FrameOptions {
    bool nearestWhenExact = true;
    bool submitAtEnd = false;
};

void measureFrames(benchmark::State& state, FrameOptions options) {
    SdlWindow* w = window();
    if (!w) return state.SkipWithError("no GL context");
    auto n = static_cast<int>(state.range(0));
    const bool aligned = state.range(1) != 0;
    GLES2Renderer* gl = w->renderer();
    const int submitEvery = gl->submitEvery();
    gl->setNearestWhenExact(options.nearestWhenExact);
    if (options.submitAtEnd) gl->setSubmitEvery(0);
    Field field(n);
    Renderer& r = Director::instance().renderer();
    r.resetStats();
    const bool readBack = !bench::onDisplay();
    uint8_t px[4];
    for (auto _ : state) {
        field.move(aligned);
        Director::instance().drawScene();
        if (readBack) {
            r.readPixels(384, 512, 1, 1, px);
            benchmark::DoNotOptimize(px);
        }
        w->swap();
    }
    gl->setNearestWhenExact(true);
    gl->setSubmitEvery(submitEvery);
    const double frames = static_cast<double>(std::max(1, r.stats().frames));
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = static_cast<double>(r.stats().drawCalls) / frames;
    state.counters["exact_draws"] = static_cast<double>(r.stats().exactDraws) / frames;
}

void BM_EngineFrame(benchmark::State& state) {
    measureFrames(state, {});
}

void BM_EngineFrameAlwaysLinear(benchmark::State& state) {
    measureFrames(state, {.nearestWhenExact = false});
}

void BM_EngineFrameSubmitAtEnd(benchmark::State& state) {
    measureFrames(state, {.submitAtEnd = true});
}

// K full-screen, half-transparent quads a frame.
void BM_FillRate(benchmark::State& state) {
    if (!window()) return state.SkipWithError("no GL context");
    auto k = static_cast<int>(state.range(0));
    Scene* scene = Scene::create();
    for (int i = 0; i < k; ++i) {
        auto* layer = ColorLayer::create({static_cast<uint8_t>(i * 20), 100, 200, 128});
        scene->addChild(layer);
    }
    Director::instance().runWithScene(scene);
    Director::instance().mainLoop(0);
    uint8_t px[4];
    for (auto _ : state) {
        Director::instance().drawScene();
        Director::instance().renderer().readPixels(384, 512, 1, 1, px);
        benchmark::DoNotOptimize(px);
    }
    double pixels = 768.0 * 1024.0 * k * static_cast<double>(state.iterations());
    state.counters["Mpix_per_s"] = benchmark::Counter(pixels / 1e6, benchmark::Counter::kIsRate);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    Director::instance().reset();
}

}  // namespace

BENCHMARK(BM_EnginePrepare)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineFrame)
    ->ArgsProduct({{1000, 10000, 50000}, {0, 1}})
    ->ArgNames({"sprites", "aligned"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_EngineFrameAlwaysLinear)
    ->ArgsProduct({{1000, 10000, 50000}, {1}})
    ->ArgNames({"sprites", "aligned"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_EngineFrameSubmitAtEnd)
    ->ArgsProduct({{1000, 10000, 50000}, {0}})
    ->ArgNames({"sprites", "aligned"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_FillRate)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
