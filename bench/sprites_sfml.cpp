// Peer of bench_sprites: the same sprites as one sf::VertexArray of quads
// drawn by SFML (Debian's libsfml-dev), the texture smooth (linear) as the
// engine samples. SFML needs an X display; bench/sprites_compare.py runs it
// on Xvfb. Each frame is presented, as the other programs on a display end
// theirs.
#include <benchmark/benchmark.h>

#ifndef AD_NO_SFML
#include <SFML/Graphics.hpp>
#include <cstdlib>
#include <memory>

#include "bench/SpriteField.h"

namespace {

struct SfmlPeer {
    std::unique_ptr<sf::RenderWindow> window;
    sf::Texture texture;
    bool ok = false;
    SfmlPeer() {
        if (!std::getenv("DISPLAY")) return;
        window = std::make_unique<sf::RenderWindow>(sf::VideoMode(768, 1024), "bench", sf::Style::None);
        window->setVerticalSyncEnabled(false);
        auto px = bench::dotPixels();
        sf::Image img;
        img.create(32, 32, px.data());
        ok = texture.loadFromImage(img);
        texture.setSmooth(true);
    }
};

SfmlPeer& peer() {
    static SfmlPeer p;
    return p;
}

void BM_SfmlVertexArray(benchmark::State& state) {
    SfmlPeer& p = peer();
    if (!p.ok) return state.SkipWithError("no X display (run under xvfb-run)");
    auto n = static_cast<int>(state.range(0));
    const bool aligned = state.range(1) != 0;
    auto movers = bench::makeMovers(n);
    sf::VertexArray va(sf::Quads, static_cast<size_t>(n) * 4);
    const sf::Color c(255, 255, 255, 200);
    for (auto _ : state) {
        bench::step(movers, 1.0f / 60.0f);
        for (int q = 0; q < n; ++q) {
            const bench::Mover& m = movers[static_cast<size_t>(q)];
            float x = bench::place(m.x, aligned) - 16, y = 1024 - bench::place(m.y, aligned) - 16;
            size_t b = static_cast<size_t>(q) * 4;
            va[b] = sf::Vertex({x, y}, c, {0, 0});
            va[b + 1] = sf::Vertex({x + 32, y}, c, {32, 0});
            va[b + 2] = sf::Vertex({x + 32, y + 32}, c, {32, 32});
            va[b + 3] = sf::Vertex({x, y + 32}, c, {0, 32});
        }
        p.window->clear(sf::Color(20, 30, 60));
        p.window->draw(va, sf::RenderStates(&p.texture));
        p.window->display();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_SfmlVertexArray)
    ->ArgsProduct({{1000, 10000, 50000}, {0, 1}})
    ->ArgNames({"sprites", "aligned"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
#else
static void BM_SfmlVertexArray(benchmark::State& state) {
    state.SkipWithError("built without libsfml-dev");
}
BENCHMARK(BM_SfmlVertexArray);
#endif
BENCHMARK_MAIN();
